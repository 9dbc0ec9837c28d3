#pragma once
// The main menu: three heroes with their dinosaurs and the sticker album.
// Touching a hero plays their voice and a little show, then opens their hub
// through the transition. Its two run-wide flags (MenuRun) are shared with the
// hubs and the album: the intro narration plays once per run, and the menu
// music restarts only after a play or the album cleared `playingBgMusic`.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/menus/MenuRun.h"

class PrivacyPolicy;
namespace engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

class MenuControler : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Rig = engine::Handle<engine::SkeletonAnimation>;

  enum Choice { ORRIN = 0, HOLLIS = 1, LILA = 2, STICKERS = 3 };

  static bool& menuIntro() { return MenuRun::Current().menuIntro; }
  static bool& playingBgMusic() { return MenuRun::Current().playingBgMusic; }

  Clip narration, bgMusic, stickerAudio;
  // The figures standing in the menu; a figure drawn as a flat picture has none.
  Rig sprocketAnim, orrinAnim, lilaAnim, nutmegAnim, hollisAnim, pumbleAnim;
  std::vector<engine::Handle<engine::Collider2D>> butCol;
  bool loadingScene = false;
  engine::Handle<PrivacyPolicy> privacyPolicy;  // the link behind the privacy button

  void Start() override;
  void OnDisable() override;

  // Bound to the four choices (see Choice).
  void LoadSubmenu(int index);
  // Bound to the privacy button: the parental gate, the only way to the
  // privacy page.
  void OpenPrivacy();

  // The scene a choice opens ("" for an unknown index).
  static std::string SceneFor(int index);

 private:
  bool Ignoring() const;
};
