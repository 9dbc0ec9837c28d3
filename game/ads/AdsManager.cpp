#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/KidsAdNetworkSdk.h"
#include "game/ads/CrossPromoManager.h"

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::PrintInfo(const std::string& message) { engine::Log::Info("<color=green>[ADS]</color> " + message); }
void AdsManager::PrintWarning(const std::string& message) {
  engine::Log::Warning("<color=yellow>[ADS]</color> " + message);
}
void AdsManager::PrintError(const std::string& message) { engine::Log::Error("<color=red>[ADS]</color> " + message); }

void AdsManager::OnAwakeCallback() { _adsSettings = AdsSettings::Load(); }
void AdsManager::Start() {}
void AdsManager::OnDestroy() {}

void AdsManager::TriggerAdWaterfall(Callback continuation) {
  PrintInfo("Attempting to show an AD");
  if (continuation) continuation();
}
bool AdsManager::IsRewardedVideoReady() { return false; }
bool AdsManager::DisplayRewardedVideo(Callback, std::string, Callback) { return false; }
void AdsManager::ShowMoreAppsButton() {}
void AdsManager::HideMoreAppsButton() {}
bool AdsManager::IsMoreAppsPanelOpen() { return false; }
void AdsManager::OverrideInterstitialCooldown(float seconds) { _adsSettings.SetInterstitialCooldown(seconds); }
void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}
void AdsManager::OnCloseCrossPromotion(CrossPromoGoal goal) {
  if (goal == CrossPromoGoal::Rewarded && RewardCallback) RewardCallback();
  if (goal == CrossPromoGoal::Interstitial && InterstitialCallback) InterstitialCallback();
}
std::string AdsManager::GetAndroidAdvertiserId() { return ""; }
void AdsManager::SetCrossPromoSource(std::unique_ptr<CrossPromoSource> source) {
  crossPromoOverride_ = std::move(source);
}
