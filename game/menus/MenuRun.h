#pragma once
// What the menus remember for one engine run, as a fresh launch starts it:
// the intro narrations of the menu and of each hub still to be played, and
// whether the menu's music is on. A play's start (Level::OnStart) turns the
// music flag off, so the menu starts its music again afterwards.
struct MenuRun {
  bool menuIntro = true;
  bool playingBgMusic = false;
  bool orrinIntro = true, lilaIntro = true, hollisIntro = true;

  MenuRun();
  ~MenuRun();
  MenuRun(const MenuRun&) = delete;
  MenuRun& operator=(const MenuRun&) = delete;

  static MenuRun& Current();
};
