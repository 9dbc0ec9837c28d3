#pragma once
// What the three heroes' hubs share: a button per game, each behind a
// padlock until the child pays `Main.gamePrice` stars once for it, for good.
// The three lists (buttons, scene names, padlocks) run in the same order; a
// button's first child is its padlock display. A game that is not in this
// build yet keeps its button, and a tap on it is ignored.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/menus/MenuRun.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

class SubMenu : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  Clip intro, menuBg;
  std::vector<engine::Handle<engine::GameObject>> subMenusCoins;
  std::vector<std::string> namesScenes;
  std::vector<engine::Handle<engine::SkeletonAnimation>> padlocks;
  bool loading = false;

  static constexpr double kUnlockWait = 2.0;  // seconds from the padlock opening to the game

  void Start() override;
  // Bound to game button `scene` (an index into the lists).
  void EnterGame(int scene);
  engine::Routine UnLockPadlock(int scene);
  // Starts the named game scene, each hub its own way.
  virtual void LoadGame(const std::string& scene) = 0;

  // The game is in this build (its scene is registered).
  static bool IsReady(const std::string& scene);
  static bool IsUnlocked(const std::string& scene);

 protected:
  // This hub's "intro narration still to play" flag.
  virtual bool& SubMenuIntro() = 0;
  // Taps are ignored while a game opens and while the language screen is open.
  bool Busy() const;
  // The padlock display of button k, or null.
  engine::GameObject* PadlockDisplay(int k) const;
};
