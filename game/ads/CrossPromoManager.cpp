#include "game/ads/CrossPromoManager.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"

bool CrossPromoManager::IsCrossPromoReady() const { return false; }

void CrossPromoManager::ShowFullScreenBanner(CrossPromoGoal goal) {
  engine::Log::Warning("ShowBanner");
  currentGoal = goal;
  engine::Log::Warning("Banner app was null");
  if (AdsManager::InterstitialCallback) {
    std::function<void()> continuation = std::move(AdsManager::InterstitialCallback);
    AdsManager::InterstitialCallback = nullptr;
    continuation();
  }
}

void CrossPromoManager::ShowMoreAppsButton() {}

void CrossPromoManager::HideMoreAppsButton() {}
