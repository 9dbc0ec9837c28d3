#pragma once
// The main menu's controller. Its two run-wide flags are shared with the hubs
// and the level frame: the intro narration plays once per run, and the menu
// music restarts only after a game cleared `playingBgMusic`.
class MenuControler {
 public:
  static inline bool menuIntro = true;
  static inline bool playingBgMusic = false;
};
