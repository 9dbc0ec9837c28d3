/*
 * Opens a hub's games and sells the locked ones. Start sets up the top bar, narration, music and
 * padlocks. EnterGame takes a tap and either opens an unlocked game through LoadGame or, with
 * enough stars, starts UnLockPadlock, which pays, saves, waits and then opens it. `loading` is
 * raised on both ways and makes Busy() refuse further taps.
 */
#include "game/menus/SubMenu.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/menus/Desplegable.h"
#include "game/menus/MenuControler.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "game/services/Overlay.h"

namespace {

// Unlock checks, the star count and a new unlock go through here, so they follow the same choice
// of profile: Main's if it has one, else ManagerUser's.
User& Profile() {
  Main* main = Main::Instance();
  return main && main->UserInfo ? *main->UserInfo : ManagerUser::UserInfo();
}

}  // namespace

bool SubMenu::IsReady(const std::string& scene) { return engine::SceneRegistry::Instance().Contains(scene); }

bool SubMenu::IsUnlocked(const std::string& scene) {
  const auto& unlocked = Profile().gamesUnlocked;
  return std::find(unlocked.begin(), unlocked.end(), scene) != unlocked.end();
}

bool SubMenu::Busy() const { return loading || Overlay::overlayOpened(); }

engine::GameObject* SubMenu::PadlockDisplay(int k) const {
  if (k < 0 || static_cast<size_t>(k) >= subMenusCoins.size()) return nullptr;
  engine::GameObject* button = subMenusCoins[static_cast<size_t>(k)].get();
  if (!button || button->transform().childCount() == 0) return nullptr;
  engine::Transform* first = button->transform().GetChild(0);
  return first ? &first->gameObject() : nullptr;
}

void SubMenu::Start() {
  if (Desplegable* bar = Desplegable::Instance()) bar->SetMode(Desplegable::BACK);
  // A reference, so clearing it changes the run-wide flag and the narration is not repeated on the
  // next visit.
  bool& introToPlay = SubMenuIntro();
  if (introToPlay) {
    introToPlay = false;
    ManagerSound::PlayNarration(intro);
  }
  if (!MenuControler::playingBgMusic()) {
    ManagerSound::PlayBackground(menuBg);
    MenuControler::playingBgMusic() = true;
  }
  for (size_t k = 0; k < subMenusCoins.size() && k < namesScenes.size(); ++k) {
    const std::string& name = namesScenes[k];
    // A padlock shows just on a game that can be bought: one that is not ready gets none, even
    // while it is not unlocked.
    if (engine::GameObject* padlock = PadlockDisplay(static_cast<int>(k)))
      padlock->SetActive(IsReady(name) && !IsUnlocked(name));
  }
}

void SubMenu::EnterGame(int scene) {
  if (Busy()) return;
  if (scene < 0 || static_cast<size_t>(scene) >= namesScenes.size()) {
    engine::Log::Warning("Hub: no game button " + std::to_string(scene));
    return;
  }
  const std::string name = namesScenes[static_cast<size_t>(scene)];
  // Never charge for, or try to open, a game this build does not have.
  if (!IsReady(name)) {
    engine::Log::Info("Hub: '" + name + "' is not ready yet");
    return;
  }
  if (IsUnlocked(name)) {
    loading = true;
    engine::Log::Info("Hub: opening '" + name + "'");
    LoadGame(name);
    return;
  }
  Main* main = Main::Instance();
  // Without Main the price is 0. A balance equal to the price is enough: at price 5, 4 stars are
  // refused and 5 accepted.
  int price = main ? static_cast<int>(main->gamePrice) : 0;
  if (price > Profile().starsAmount) {
    engine::Log::Info("Hub: too few stars for '" + name + "'");
    return;
  }
  // Raised before the routine starts, so a second tap during the wait cannot pay twice.
  loading = true;
  StartRoutine(UnLockPadlock(scene));
}

engine::Routine SubMenu::UnLockPadlock(int scene) {
  const std::string name = namesScenes[static_cast<size_t>(scene)];
  engine::Log::Info("Hub: unlocking '" + name + "'");
  if (static_cast<size_t>(scene) < padlocks.size())
    if (auto* padlock = padlocks[static_cast<size_t>(scene)].get()) padlock->SetAnimation(0, "open", false);
  Main* main = Main::Instance();
  if (main) main->PayStars(static_cast<int>(main->gamePrice));
  Profile().gamesUnlocked.push_back(name);
  // Saved now: the first star landing would save it too, but an unlock must
  // not depend on a flight finishing (no counter, or the app closing).
  ManagerUser::DataSave();
  co_await engine::Seconds{kUnlockWait};
  // Hidden after the wait, which leaves the opening animation time to be seen.
  if (engine::GameObject* padlock = PadlockDisplay(scene)) padlock->SetActive(false);
  co_await engine::NextFrame{};
  engine::Log::Info("Hub: opening '" + name + "'");
  LoadGame(name);
}
