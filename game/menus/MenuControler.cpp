/*
 * Handles the main menu's choices, from the tap to the change of scene. A choice is first checked
 * against whatever blocks the menu and against the scene registry; then the characters react, and
 * the transition follows after a short delay. Starting the menu also sets the top bar's mode, the
 * music, the spoken intro and the cross-promotion button.
 */
#include "game/menus/MenuControler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/OutsideLinks.h"
#include "game/ads/ParentalControl.h"
#include "game/frame/Transition.h"
#include "game/menus/Desplegable.h"
#include "game/menus/MenuAds.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"
#include "game/services/Overlay.h"
#include "game/services/Routines.h"

namespace {

constexpr float kChoiceDelay = 0.3f;  // real seconds between the reaction and the transition
const char* const kGateScene = ParentalControl::kSceneName;

void Play(const MenuControler::Rig& rig, const char* animation) {
  if (auto* r = rig.get()) r->SetAnimation(0, animation, false);
}

}  // namespace

// The names are keys into the scene registry and must match it exactly; an empty string means
// there is no such choice.
std::string MenuControler::SceneFor(int index) {
  switch (index) {
    case ORRIN: return "Orrin&Sprocket";
    case HOLLIS: return "Hollis&Pumble";
    case LILA: return "Lila&Nutmeg";
    case STICKERS: return "Stickers";
    default: return "";
  }
}

void MenuControler::Start() {
  MenuAds::ShowMoreAppsButton();
  if (Desplegable* bar = Desplegable::Instance()) bar->SetMode(Desplegable::OPTIONS);
  // Cleared through the returned reference, so a later Start that finds the flag false skips the
  // narration; the music flag below likewise keeps a running tune from being started again.
  if (menuIntro()) {
    menuIntro() = false;
    ManagerSound::PlayNarration(narration);
  }
  if (!playingBgMusic()) {
    ManagerSound::PlayBackground(bgMusic);
    playingBgMusic() = true;
  }
  if (Main* main = Main::Instance()) main->EnableStars(true);
}

void MenuControler::OnDisable() { MenuAds::HideMoreAppsButton(); }

bool MenuControler::Ignoring() const {
  return loadingScene || MenuAds::IsMoreAppsPanelOpen() || Overlay::overlayOpened();
}

void MenuControler::LoadSubmenu(int index) {
  if (Ignoring()) return;
  std::string scene = SceneFor(index);
  if (scene.empty()) {
    engine::Log::Warning("Menu: no choice " + std::to_string(index));
    return;
  }
  // A scene that is not in this build yet keeps the child in the menu.
  if (!engine::SceneRegistry::Instance().Contains(scene)) {
    engine::Log::Info("Menu: '" + scene + "' is not ready yet");
    return;
  }
  // Comes after the checks, so a refused choice does not cut off the narration, and before the
  // switch, so it does not silence the sticker narration started there.
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  Main* main = Main::Instance();
  switch (index) {
    case ORRIN:
      if (main) main->WinOrrinVoice();
      Play(sprocketAnim, "action");
      Play(orrinAnim, "hat");
      break;
    case HOLLIS:
      if (main) main->WinHollisVoice();
      Play(hollisAnim, "ok2");
      Play(pumbleAnim, "happy");
      break;
    case LILA:
      if (main) main->WinLilaVoice();
      Play(lilaAnim, "dance");
      Play(nutmegAnim, "idle2");
      break;
    default: ManagerSound::PlayNarration(stickerAudio); break;
  }
  // The choice's button has clicked already.
  loadingScene = true;
  engine::Log::Info("Menu: opening '" + scene + "'");
  // The scene name is captured by value because the local string is gone by the time the delay
  // ends.
  StartRoutine(Lumora::Routines::Do(kChoiceDelay, [scene] { Transition::Load(scene); }));
}

void MenuControler::OpenPrivacy() {
  if (Ignoring()) return;
  // Without the gate's scene in the registry the link is not opened at all.
  if (!engine::SceneRegistry::Instance().Contains(kGateScene)) {
    engine::Log::Info(std::string("Menu: '") + kGateScene + "' is not ready yet");
    return;
  }
  engine::Log::Info("Menu: opening the parental gate");
  if (auto* link = privacyPolicy.get()) link->OpenPrivacyLink();
}
