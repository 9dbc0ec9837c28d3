#pragma once
// An ad mediation SDK: interstitials, rewarded videos and a banner behind one
// application key, with metadata flags set before initialisation. Completions
// and ad events arrive on the main thread as events.
#include <string>
#include <vector>

#include "engine/core/Event.h"

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

class IAdMediationSdk {
 public:
  virtual ~IAdMediationSdk() = default;

  // Metadata flags ("is_child_directed", "do_not_sell", "is_test_suite").
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  // The value recorded for a flag, or "" when it was never set.
  virtual std::string MetaData(const std::string& key) const = 0;

  // Starts the SDK; ends in onInitSuccess or onInitFailed(error).
  virtual void Init(const std::string& appKey, const std::string& userId, const std::vector<AdFormat>& formats) = 0;
  engine::Event<> onInitSuccess;
  engine::Event<std::string> onInitFailed;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  engine::Event<std::string> onInterstitialReady;       // ad info
  engine::Event<std::string> onInterstitialLoadFailed;  // error
  engine::Event<> onInterstitialOpened;
  engine::Event<std::string> onInterstitialShowFailed;  // error
  engine::Event<> onInterstitialClosed;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded() = 0;
  engine::Event<std::string> onRewardedAvailable;  // ad info
  engine::Event<> onRewardedUnavailable;
  engine::Event<> onRewardedOpened;
  engine::Event<> onRewarded;  // watched to the end
  engine::Event<> onRewardedClosed;
  engine::Event<std::string> onRewardedShowFailed;  // error

  // One banner; created hidden or shown-when-loaded, moved nowhere else.
  virtual void CreateBanner(const std::string& adUnit, BannerPosition position, bool respectSafeArea) = 0;
  virtual void LoadBanner() = 0;
  virtual bool HasBanner() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerVisible() const = 0;
  engine::Event<> onBannerLoaded;
  engine::Event<std::string> onBannerLoadFailed;  // error

  // Test runs: checks the integration and opens the SDK's test suite.
  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;

  virtual void OnApplicationPause(bool paused) = 0;
};
