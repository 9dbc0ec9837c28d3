#include "engine/core/GameObject.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/menus/HollisSubMenu.h"
#include "game/menus/LilaSubMenu.h"
#include "game/menus/MenuAds.h"
#include "game/menus/OrrinSubMenu.h"
#include "game/services/ManagerSound.h"

// How each hub starts a game. The game buttons click as they are tapped, so
// opening a game adds no click of its own.

namespace {
void AfterAnAdvert(const std::string& scene) {
  MenuAds::TriggerAdWaterfall([scene] { ManagerScenes::LoadScene(scene); });
}
}  // namespace

void OrrinSubMenu::LoadGame(const std::string& scene) { AfterAnAdvert(scene); }

void HollisSubMenu::LoadGame(const std::string& scene) { AfterAnAdvert(scene); }

void LilaSubMenu::LoadGame(const std::string& scene) { Transition::Load(scene); }

void LilaSubMenu::TogglePopUp(bool open) {
  if (Busy()) return;
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  if (open) ManagerSound::PlayNarration(popUpIntro);
  if (auto* panel = popUp.get()) panel->SetActive(open);
  if (auto* buttons = buttonsParent.get()) buttons->SetActive(!open);
}
