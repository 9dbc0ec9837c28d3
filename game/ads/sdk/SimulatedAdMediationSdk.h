#pragma once
// The ad mediation SDK as it runs here: no network, a full-screen test advert
// for interstitials and rewarded videos, and every outcome taken from the
// settings under a prefix the owner names (see docs/ads.md):
//   init_delay, init_failures         seconds to answer Init; how many Inits fail first
//   load_delay                        seconds to answer a load (fill or no fill)
//   interstitial_fill, rewarded_fill, banner_fill   whether loads fill
//   show_fails                        every show fails
//   interstitial_seconds, rewarded_seconds          the advert's countdown
// Metadata flags are recorded and readable back.
#include <map>
#include <string>
#include <vector>

#include "game/ads/sdk/AdMediationSdk.h"
#include "game/ads/sdk/SimulatedAds.h"

class SimulatedAdMediationSdk final : public IAdMediationSdk {
 public:
  // `host` runs the SDK's delays and must outlive it (usually its owner).
  SimulatedAdMediationSdk(engine::Component& host, std::string settingsPrefix, std::string advertPrefix);
  ~SimulatedAdMediationSdk() override;

  void SetMetaData(const std::string& key, const std::string& value) override;
  std::string MetaData(const std::string& key) const override;

  void Init(const std::string& appKey, const std::string& userId, const std::vector<AdFormat>& formats) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return initialised_ && interstitialReady_; }
  void ShowInterstitial() override;

  void LoadRewarded() override;
  bool IsRewardedAvailable() const override { return initialised_ && rewardedReady_; }
  void ShowRewarded() override;

  void CreateBanner(const std::string& adUnit, BannerPosition position, bool respectSafeArea) override;
  void LoadBanner() override;
  bool HasBanner() const override { return hasBanner_; }
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerVisible() const override { return bannerVisible_; }

  void ValidateIntegration() override;
  void LaunchTestSuite() override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }

  // What the simulation has seen (tests, the debug overlay).
  int initAttempts() const { return initAttempts_; }
  bool initialised() const { return initialised_; }
  const std::string& appKey() const { return appKey_; }
  const std::string& bannerUnit() const { return bannerUnit_; }
  bool testSuiteLaunched() const { return testSuiteLaunched_; }
  bool paused() const { return paused_; }

 private:
  double Setting(const char* key, double fallback) const;
  bool Flag(const char* key, bool fallback) const;
  void ShowAdvert(bool rewarded);

  SimulatedAdTimer timer_;
  std::string prefix_;
  std::string advertPrefix_;
  std::map<std::string, std::string> metadata_;
  std::string appKey_;
  std::string bannerUnit_;
  int initAttempts_ = 0;
  bool initialising_ = false;
  bool initialised_ = false;
  bool interstitialLoading_ = false, interstitialReady_ = false;
  bool rewardedLoading_ = false, rewardedReady_ = false;
  bool hasBanner_ = false, bannerLoading_ = false, bannerLoaded_ = false, bannerVisible_ = false;
  bool showing_ = false;
  bool testSuiteLaunched_ = false;
  bool paused_ = false;
};
