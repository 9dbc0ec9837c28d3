/*
 * Forwards the menus' requests to the ad manager when there is one, and otherwise lets the menu
 * carry on without it.
 */
#include "game/menus/MenuAds.h"

#include "game/ads/AdsManager.h"

namespace MenuAds {

void TriggerAdWaterfall(std::function<void()> continuation) {
  if (auto* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(std::move(continuation));
  else if (continuation)
    continuation();
}

void ShowMoreAppsButton() {
  if (auto* ads = AdsManager::Instance()) ads->ShowMoreAppsButton();
}

void HideMoreAppsButton() {
  if (auto* ads = AdsManager::Instance()) ads->HideMoreAppsButton();
}

bool IsMoreAppsPanelOpen() {
  auto* ads = AdsManager::Instance();
  return ads && ads->IsMoreAppsPanelOpen();
}

}  // namespace MenuAds
