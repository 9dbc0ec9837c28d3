#pragma once
// The single door between the game and advertising. Starts the ad mediation
// SDK and the child-directed ad network, keeps an interstitial and a rewarded
// video loaded, spaces interstitials by a cooldown, and falls back to the
// cross-promotion banner when no paid ad is ready; when nothing can be shown the
// caller's continuation simply runs, so play never waits on an ad.
//
// The manager lives on a persistent object of the start-up scene. `Instance()`
// is null when there is none (a scene opened alone in a test, or before
// start-up): callers then run their continuation at once, for example
//   if (auto* ads = AdsManager::Instance()) ads->TriggerAdWaterfall(reload); else reload();
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/CrossPromoGoal.h"
#include "game/ads/RetryBackoff.h"
#include "game/frame/Singleton.h"

class CrossPromoManager;
class IAdMediationSdk;
class IKidsAdNetworkSdk;
enum class KidsAdEvent;

// What the manager asks of cross-promotion. By default it is the
// CrossPromoManager beside the manager (`_crossPromoManager`).
class CrossPromoSource {
 public:
  virtual ~CrossPromoSource() = default;
  virtual bool IsCrossPromoReady() = 0;
  virtual void ShowFullScreenBanner(CrossPromoGoal goal) = 0;
  virtual void ShowMoreAppsButton() = 0;
  virtual void HideMoreAppsButton() = 0;
  virtual bool IsMoreAppsPanelOpen() = 0;
};

class AdsManager : public Singleton<AdsManager> {
 public:
  using Callback = std::function<void()>;

  // Shared state of the engine run; each run starts as listed.
  static bool& AdsEnabled();                     // true; false: no interstitials; cross-promotion only for rewards
  static bool& SkipAdsEnabled();                 // false
  static bool& IsInterstitialOnCooldown();       // false
  static float& InterstitialCdCountdown();       // seconds left; 0
  static bool& _rewardVideoSuccess();            // the current rewarded video was watched to the end
  static Callback& InterstitialCallback();       // continuation of the current interstitial request
  static Callback& RewardCallback();             // what a earned reward runs
  static Callback& OnRewardedFailOrClosed();     // what a failed or early-closed video runs
  static std::string& _currentRewardedOrigin();  // the screen that asked ("Finish Screen")

  // Scene data. `_adsSettings` is loaded from the settings when the manager wakes.
  AdsSettings _adsSettings;
  engine::Handle<CrossPromoManager> _crossPromoManager;

  engine::Event<> OnInterstitialShown;
  engine::Event<std::string> OnRewardedShown;
  bool isKidsRewardedReady = false;
  bool isKidsInterstitialReady = false;
  bool _isBannerLoaded = false;

  AdsManager();
  ~AdsManager() override;

  // --- Used by the game ---
  // An interstitial if one is due, else the cross-promotion banner, else
  // nothing; `continuation` runs exactly once, when the ad is over or at once.
  void TriggerAdWaterfall(Callback continuation);
  // A rewarded video, a backfill interstitial or a cross-promotion banner can be shown.
  bool IsRewardedVideoReady();
  // Shows a rewarded video (or a backfill). `afterReward` runs when the reward is
  // earned, `onFailedOrClosed` when the video fails or is closed early. True when
  // a video was started.
  bool DisplayRewardedVideo(Callback afterReward, std::string origin, Callback onFailedOrClosed = nullptr);
  void ShowMoreAppsButton();
  void HideMoreAppsButton();
  bool IsMoreAppsPanelOpen();
  // The remote "ad_timer": seconds between interstitials from now on.
  void OverrideInterstitialCooldown(float seconds);
  void ShowBanner();
  void HideBanner();
  bool IsBannerEnabled() const { return _adsSettings.UseBanner; }
  // Called by cross-promotion when its full-screen banner closes: runs the reward
  // continuation for Rewarded, the interstitial one for Interstitial. Every
  // continuation is taken out before it runs, so none runs twice.
  static void OnCloseCrossPromotion(CrossPromoGoal goal);
  // The device's advertising id, or "" when it cannot be read.
  static std::string GetAndroidAdvertiserId();

  // --- Seams for the platform and for tests (the SDKs exist once the manager has woken) ---
  // Replaces the cross-promotion the manager asks (null goes back to `_crossPromoManager`).
  void SetCrossPromoSource(std::unique_ptr<CrossPromoSource> source);
  IAdMediationSdk& mediation() { return *mediation_; }
  IKidsAdNetworkSdk& kidsNetwork() { return *kids_; }

  // Log lines with the advertising tag.
  static void PrintInfo(const std::string& message);
  static void PrintWarning(const std::string& message);
  static void PrintError(const std::string& message);

  void OnAwakeCallback() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitMediation();
  void OnMediationInitialized();
  void MediationInitFailed(const std::string& error);
  void SetupInterstitialListeners();
  void SetupRewardedListeners();
  void SetupKidsNetworkUnits();
  void LoadInterstitial();
  void LoadRewarded();
  void StartInterstitialCooldown();
  bool IsInterstitialReady(bool actAsRewarded = false);
  bool IsMediationInterstitialLoaded();
  bool IsMediationRewardLoaded();
  bool IsKidsInterstitialAvailable();
  void OnInterstitialShowFailed();
  bool DisplayInterstitial(bool actAsRewardedBackfill = false);
  void DisplayAdFromWaterfall();
  void DisplayCrossPromotion(CrossPromoGoal goal);
  void ShowKidsInterstitial();
  void ShowKidsRewarded();
  void OnRewardedClosed();
  // A kids-network unit's failed loads wait longer and longer before the next try.
  struct KidsRetry {
    RetryBackoff backoff;
    engine::RoutineHandle pending;  // the wait before the next try, while one runs
  };
  void LoadKidsInterstitial();
  void LoadKidsVideo();
  void RetryKidsLoad(KidsRetry& retry, double seconds, void (AdsManager::*load)());
  void OnKidsInterstitialEvent(int placement, KidsAdEvent event);
  void OnKidsVideoEvent(int placement, KidsAdEvent event);
  CrossPromoSource* crossPromo();

  std::unique_ptr<IAdMediationSdk> mediation_;
  std::unique_ptr<IKidsAdNetworkSdk> kids_;
  std::unique_ptr<CrossPromoSource> crossPromoOverride_;
  std::unique_ptr<CrossPromoSource> crossPromoDefault_;
  bool interstitialIsBackfill_ = false;  // the interstitial on screen stands in for a rewarded video
  KidsRetry kidsInterstitialRetry_, kidsVideoRetry_;
};
