#pragma once
// The maker's cross-promotion: a full-screen banner of another app that the
// ad manager shows in place of an ad, and the menu's more-apps button and panel.
// This is the part the ad manager calls; until the feed is read no banner is ready.
#include "engine/core/Component.h"
#include "game/ads/CrossPromoGoal.h"

class CrossPromoManager : public engine::Component {
 public:
  // A banner app has been chosen, so ShowFullScreenBanner has something to show.
  bool IsCrossPromoReady() const;
  // Shows the full-screen banner; its closing calls AdsManager::OnCloseCrossPromotion(goal).
  // With no banner app it runs (and clears) the ad manager's interstitial continuation.
  void ShowFullScreenBanner(CrossPromoGoal goal);

  void ShowMoreAppsButton();
  void HideMoreAppsButton();
  bool IsMoreAppsPanelOpen() const { return _isMoreAppsPanelOpen; }

  CrossPromoGoal currentGoal = CrossPromoGoal::None;

 private:
  bool _isMoreAppsPanelOpen = false;
};
