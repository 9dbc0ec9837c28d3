#pragma once
// What the menus ask of the advertising layer: an interstitial between a hub
// and its game, and the cross-promotion button of the main menu. Without an
// ad manager (a scene opened alone) the continuation runs at once and no
// cross-promotion panel is open.
#include <functional>

namespace MenuAds {
// Shows an interstitial when one is due; `continuation` always runs, once.
void TriggerAdWaterfall(std::function<void()> continuation);
void ShowMoreAppsButton();
void HideMoreAppsButton();
bool IsMoreAppsPanelOpen();
}  // namespace MenuAds
