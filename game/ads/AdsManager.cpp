/*
 * Chooses adverts from a mediation SDK, a kids ad network and cross-promotion, and resumes the
 * game's continuation once they close or fail. OnAwakeCallback creates the SDK objects, and Start
 * then configures them and connects their events. A display request parks its callbacks in shared
 * slots, and a later SDK event or cross-promotion close picks them up. The slots, enable flags and
 * interstitial cooldown belong to a runtime service rather than to the manager, with one slot for
 * each kind of callback.
 */
#include "game/ads/AdsManager.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/sdk/SimulatedAdMediationSdk.h"
#include "game/ads/sdk/SimulatedKidsAdNetworkSdk.h"

namespace {

// Where the simulated SDKs read their outcomes and the advert its pictures.
const std::string kMediationSimulation = "ads.simulation.mediation";
const std::string kKidsSimulation = "ads.simulation.kids";
const std::string kAdvertLook = "ads.simulation.advert";
// The log message in MediationInitFailed spells out this number, so the two change together.
constexpr double kInitRetrySeconds = 5.0;
// A kids-network unit that fails to load is tried again after 1 s, then 2, 4,
// ... up to 64 s between tries, and from 1 s again once it has loaded.
constexpr double kKidsRetryFirstSeconds = 1.0;
constexpr double kKidsRetryMaxSeconds = 64.0;

// %g drops trailing zeros, so 2.0 is logged as 2.
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", s);
  return text;
}

// Takes the continuation out before running it, so it runs once even if it
// starts another request that sets a new one.
void RunAndClear(AdsManager::Callback& slot) {
  AdsManager::Callback continuation = std::move(slot);
  slot = nullptr;
  if (continuation) continuation();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The CrossPromoManager beside the manager, read through its handle on every call.
class ManagerCrossPromo final : public CrossPromoSource {
 public:
  // Keeps a reference to the manager's handle, not a copy, so a CrossPromoManager assigned after
  // construction is seen. The handle must outlive this object.
  explicit ManagerCrossPromo(const engine::Handle<CrossPromoManager>& manager) : manager_(manager) {}
  // Without a CrossPromoManager the questions answer false and the commands do nothing, so callers
  // need no check of their own.
  bool IsCrossPromoReady() override { return manager_ && manager_->IsCrossPromoReady(); }
  void ShowFullScreenBanner(CrossPromoGoal goal) override {
    if (manager_) manager_->ShowFullScreenBanner(goal);
  }
  void ShowMoreAppsButton() override {
    if (manager_) manager_->ShowMoreAppsButton();
  }
  void HideMoreAppsButton() override {
    if (manager_) manager_->HideMoreAppsButton();
  }
  bool IsMoreAppsPanelOpen() override { return manager_ && manager_->IsMoreAppsPanelOpen(); }

 private:
  const engine::Handle<CrossPromoManager>& manager_;
};

engine::Routine Cooldown(float seconds) {
  AdsManager::IsInterstitialOnCooldown() = true;
  // Starting again sets the shared count back to the full length, even if an earlier cooldown is
  // still running. It is counted in game time, unlike the load retries, which wait in real
  // seconds.
  AdsManager::InterstitialCdCountdown() = seconds;
  // The countdown is shared: every running cooldown takes its frame time off it.
  while (AdsManager::InterstitialCdCountdown() > 0) {
    AdsManager::InterstitialCdCountdown() -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  AdsManager::IsInterstitialOnCooldown() = false;
  AdsManager::PrintInfo("Interstitial cooldown ready!");
}

// Both parameters are taken by value because a coroutine keeps its own copies across the wait; a
// reference to a caller's temporary would be gone by the time fn runs.
engine::Routine AfterRealSeconds(double seconds, std::function<void()> fn) {
  co_await engine::RealSeconds{seconds};
  fn();
}

}  // namespace

// The two kids units have separate back-offs, so failing videos do not lengthen the wait for
// interstitials. The default cross-promotion source is bound to this manager's own handle.
AdsManager::AdsManager()
    : crossPromoDefault_(std::make_unique<ManagerCrossPromo>(_crossPromoManager)),
      kidsInterstitialRetry_{RetryBackoff(kKidsRetryFirstSeconds, kKidsRetryMaxSeconds), {}},
      kidsVideoRetry_{RetryBackoff(kKidsRetryFirstSeconds, kKidsRetryMaxSeconds), {}} {}
AdsManager::~AdsManager() = default;

namespace {
// Ads start enabled and off cooldown; the first cooldown begins once mediation has initialised.
struct SharedAdsState {
  bool adsEnabled = true;
  bool skipAdsEnabled = false;
  bool interstitialOnCooldown = false;
  float interstitialCdCountdown = 0;
  bool rewardVideoSuccess = false;
  AdsManager::Callback interstitialCallback, rewardCallback, onRewardedFailOrClosed;
  std::string currentRewardedOrigin;
};

// Looked up through the current runtime at each call, so the state is tied to that runtime and not
// to a manager's lifetime.
SharedAdsState& Shared() { return engine::Runtime::Current().Service<SharedAdsState>(); }
}  // namespace

bool& AdsManager::AdsEnabled() { return Shared().adsEnabled; }
bool& AdsManager::SkipAdsEnabled() { return Shared().skipAdsEnabled; }
bool& AdsManager::IsInterstitialOnCooldown() { return Shared().interstitialOnCooldown; }
float& AdsManager::InterstitialCdCountdown() { return Shared().interstitialCdCountdown; }
bool& AdsManager::_rewardVideoSuccess() { return Shared().rewardVideoSuccess; }
AdsManager::Callback& AdsManager::InterstitialCallback() { return Shared().interstitialCallback; }
AdsManager::Callback& AdsManager::RewardCallback() { return Shared().rewardCallback; }
AdsManager::Callback& AdsManager::OnRewardedFailOrClosed() { return Shared().onRewardedFailOrClosed; }
std::string& AdsManager::_currentRewardedOrigin() { return Shared().currentRewardedOrigin; }

void AdsManager::PrintInfo(const std::string& message) { engine::Log::Info("<color=green>[ADS]</color> " + message); }
void AdsManager::PrintWarning(const std::string& message) {
  engine::Log::Warning("<color=yellow>[ADS]</color> " + message);
}
void AdsManager::PrintError(const std::string& message) { engine::Log::Error("<color=red>[ADS]</color> " + message); }

// ---------------------------------------------------------------- start-up

void AdsManager::OnAwakeCallback() {
  _adsSettings = AdsSettings::Load();
  // Created before Start, which does nothing while mediation_ is null. The settings are loaded
  // first because the later set-up reads its ids and switches from them.
  mediation_ = std::make_unique<SimulatedAdMediationSdk>(*this, kMediationSimulation, kAdvertLook);
  kids_ = std::make_unique<SimulatedKidsAdNetworkSdk>(*this, kKidsSimulation, kAdvertLook);
}

void AdsManager::Start() {
  // A manager that is not the Instance connects no listeners and requests no adverts.
  if (Instance() != this || !mediation_) return;
  // The metadata is set before Init so that it is already in place when the SDK starts.
  mediation_->SetMetaData("is_child_directed", "true");
  mediation_->SetMetaData("do_not_sell", "true");
  if (_adsSettings.TestMode) mediation_->SetMetaData("is_test_suite", "enable");
  InitMediation();
  // These listeners are added here and not in InitMediation, which runs again after a failure and
  // would otherwise add them twice.
  SetupInterstitialListeners();
  SetupRewardedListeners();
  kids_->Initialise(true);
  SetupKidsNetworkUnits();
}

void AdsManager::OnDestroy() {
  if (mediation_) {
    mediation_->onInitSuccess.RemoveOwner(this);
    mediation_->onInitFailed.RemoveOwner(this);
  }
}

void AdsManager::InitMediation() {
  // Listeners are set once however often start-up is retried.
  mediation_->onInitSuccess.RemoveOwner(this);
  mediation_->onInitFailed.RemoveOwner(this);
  // Init only begins the work. Loading, the banner and the first cooldown wait for the success
  // event.
  mediation_->onInitSuccess.Add(this, [this] { OnMediationInitialized(); });
  mediation_->onInitFailed.Add(this, [this](const std::string& error) { MediationInitFailed(error); });
  // There is no iOS build yet; desktop runs as Android does.
  mediation_->Init(_adsSettings.AndroidAppID, "", {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded});
}

void AdsManager::OnMediationInitialized() {
  PrintInfo("Mediation initialised");
  LoadInterstitial();
  LoadRewarded();
  if (_adsSettings.UseBanner) {
    // Removed before they are added again, so another success event does not leave two banner
    // listeners.
    mediation_->onBannerLoaded.RemoveOwner(this);
    mediation_->onBannerLoadFailed.RemoveOwner(this);
    mediation_->CreateBanner(_adsSettings.BannerADUnit, BannerPosition::BottomCenter, false);
    mediation_->onBannerLoaded.Add(this, [this] {
      _isBannerLoaded = true;
      // A loaded banner stays hidden until ShowBanner is called, which tests the flag set here.
      mediation_->HideBanner();
    });
    mediation_->onBannerLoadFailed.Add(
        this, [](const std::string& error) { PrintError("Banner failed to load. Error: " + error); });
    mediation_->LoadBanner();
  }
  if (_adsSettings.TestMode) {
    mediation_->ValidateIntegration();
    mediation_->LaunchTestSuite();
  }
  // Counted from initialisation, so an interstitial is held back for a full cooldown even if it
  // has loaded by then.
  StartInterstitialCooldown();
}

void AdsManager::MediationInitFailed(const std::string& error) {
  PrintError("Mediation initialisation failed, retrying in 5 seconds. Error: " + error);
  // The wait may outlast the manager, so the routine holds a handle and does nothing once the
  // object is gone. If the retry fails too, the failure event leads back here and another wait
  // starts.
  StartRoutine(AfterRealSeconds(kInitRetrySeconds, [h = engine::Handle<AdsManager>(this)] {
    if (h) h->InitMediation();
  }));
}

void AdsManager::SetupInterstitialListeners() {
  auto& sdk = *mediation_;
  sdk.onInterstitialReady.Add(
      this, [](const std::string& info) { engine::Log::Info("[ADS] Interstitial Ready, info: " + info); });
  sdk.onInterstitialLoadFailed.Add(this, [this](const std::string& error) {
    engine::Log::Info("[ADS] Interstitial Faild To Load, info: " + error);
    mediation_->LoadInterstitial();
  });
  sdk.onInterstitialShowFailed.Add(this, [this](const std::string& error) {
    PrintWarning("Interstitial failed to show: " + error);
    StartInterstitialCooldown();
    OnInterstitialShowFailed();
  });
  sdk.onInterstitialClosed.Add(this, [this] {
    engine::Log::Info("Inter ok!");
    // The game goes on first. OnInterstitialShown is raised here after the advert has closed,
    // whereas the kids network raises it when its advert comes up.
    RunAndClear(InterstitialCallback());
    LoadInterstitial();
    StartInterstitialCooldown();
    OnInterstitialShown.Raise();
  });
}

void AdsManager::SetupRewardedListeners() {
  auto& sdk = *mediation_;
  sdk.onRewardedAvailable.Add(
      this, [](const std::string& info) { engine::Log::Info("[ADS] Rewarded Ready, info: " + info); });
  sdk.onRewardedUnavailable.Add(this, [this] { LoadRewarded(); });
  sdk.onRewarded.Add(this, [] {
    engine::Log::Info("[ADS] Rewarded Completed!");
    // Only noted here. The reward is paid in OnRewardedClosed, when the advert is gone and the
    // game is back on screen.
    _rewardVideoSuccess() = true;
  });
  sdk.onRewardedClosed.Add(this, [this] {
    OnRewardedClosed();
    LoadRewarded();
  });
  sdk.onRewardedShowFailed.Add(this, [this](const std::string& error) {
    engine::Log::Info("[ADS] Rewarded Failed to show " + error);
    if (OnRewardedFailOrClosed()) OnRewardedFailOrClosed()();
    LoadRewarded();
  });
}

void AdsManager::SetupKidsNetworkUnits() {
  PrintInfo("Setting up the kids ad network");
  kids_->SetInterstitialProduction(true);
  // The options are handed over before the first video load, so that load is made with them in
  // place.
  KidsVideoOptions options;
  options.smallClickButton = false;
  options.closeButton = true;
  options.warnOnClose = true;
  options.closeAtEnd = false;
  options.landscape = true;
  kids_->SetVideoOptions(options);
  LoadKidsInterstitial();
  LoadKidsVideo();
  kids_->onInterstitialEvent.Add(
      this, [this](int placement, KidsAdEvent event) { OnKidsInterstitialEvent(placement, event); });
  kids_->onVideoEvent.Add(this, [this](int placement, KidsAdEvent event) { OnKidsVideoEvent(placement, event); });
}

// ---------------------------------------------------------------- loading and pacing

void AdsManager::LoadInterstitial() {
  PrintInfo("Trying to load Interstitial");
  if (mediation_) mediation_->LoadInterstitial();
}

void AdsManager::LoadRewarded() {
  PrintInfo("Trying to load Rewarded");
  if (mediation_) mediation_->LoadRewarded();
}

// The length is read as the cooldown starts, so OverrideInterstitialCooldown affects later
// cooldowns and leaves the running count as it is.
void AdsManager::StartInterstitialCooldown() { StartRoutine(Cooldown(_adsSettings.GetInterstitialCooldown())); }

void AdsManager::OverrideInterstitialCooldown(float seconds) { _adsSettings.SetInterstitialCooldown(seconds); }

bool AdsManager::IsMediationInterstitialLoaded() { return mediation_ && mediation_->IsInterstitialReady(); }
bool AdsManager::IsMediationRewardLoaded() { return mediation_ && mediation_->IsRewardedAvailable(); }
bool AdsManager::IsKidsInterstitialAvailable() {
  // Asks the SDK directly, while isKidsInterstitialReady is kept by load and show events.
  // DisplayInterstitial uses the flag for the prioritised choice and this for the fallback.
  return kids_ && kids_->HasInterstitialAvailable(_adsSettings.KidsInterstitialID);
}

// The cooldown and the need for a loaded advert hold for both uses; actAsRewarded lifts just the
// AdsEnabled condition.
bool AdsManager::IsInterstitialReady(bool actAsRewarded) {
  if (IsInterstitialOnCooldown()) return false;
  if (!IsMediationInterstitialLoaded() && !IsKidsInterstitialAvailable()) return false;
  return AdsEnabled() || actAsRewarded;
}

// The default is made in the constructor, so there is a source to return even without an override,
// and callers use the result without a null check.
CrossPromoSource* AdsManager::crossPromo() {
  if (crossPromoOverride_) return crossPromoOverride_.get();
  return crossPromoDefault_.get();
}

void AdsManager::SetCrossPromoSource(std::unique_ptr<CrossPromoSource> source) {
  // Passing null drops the override and brings the default source back.
  crossPromoOverride_ = std::move(source);
}

// ---------------------------------------------------------------- interstitials

void AdsManager::TriggerAdWaterfall(Callback continuation) {
  PrintInfo("Attempting to show an AD");
  // Stored before a source is tried, because a cooldown or an empty waterfall runs it straight
  // away.
  InterstitialCallback() = std::move(continuation);
  DisplayAdFromWaterfall();
}

void AdsManager::DisplayAdFromWaterfall() {
  // The cooldown is tested first, so it holds back cross-promotion as well. With ads disabled,
  // IsInterstitialReady is false and a ready cross-promotion is reached, but DisplayCrossPromotion
  // then shows nothing and runs the continuation.
  if (IsInterstitialOnCooldown()) {
    PrintInfo("Interstitial on cooldown, triggering callback");
    RunAndClear(InterstitialCallback());
  } else if (IsInterstitialReady(false)) {
    DisplayInterstitial(false);
  } else if (_adsSettings.CrossPromoEnabled && crossPromo()->IsCrossPromoReady()) {
    DisplayCrossPromotion(CrossPromoGoal::Interstitial);
  } else {
    PrintError("The whole waterfall failed, triggering callback");
    RunAndClear(InterstitialCallback());
    // Asks for an advert now so that a later request may find one.
    LoadInterstitial();
  }
}

void AdsManager::ShowKidsInterstitial() {
  PrintInfo("Showing interstitial from the kids ad network");
  // A loaded unit is spent by playing it. The flag comes back with the next Loaded event.
  isKidsInterstitialReady = false;
  kids_->PlayInterstitial(_adsSettings.KidsInterstitialID);
}

// Returns true when an SDK advert was requested or ads are disabled, and false when neither SDK
// had one, even if cross-promotion was shown instead.
bool AdsManager::DisplayInterstitial(bool actAsRewardedBackfill) {
  if (!AdsEnabled()) {
    PrintWarning("Called Interstitial with AdsEnabled set as false");
    RunAndClear(InterstitialCallback());
    return true;
  }
  // The show-failed event does not say what the advert was for, so the purpose is kept here for
  // OnInterstitialShowFailed.
  interstitialIsBackfill_ = actAsRewardedBackfill;
  bool prioritizeKids = _adsSettings.PrioritizeKidsNetwork;
  if (prioritizeKids && !isKidsInterstitialReady) PrintInfo("Kids ad network interstitial not ready, skipping it");
  // With priority on, a flagged kids advert comes first. Otherwise mediation is tried, and then
  // the kids network again through a live query, which also serves when priority is off.
  if (prioritizeKids && isKidsInterstitialReady) {
    ShowKidsInterstitial();
  } else if (IsMediationInterstitialLoaded()) {
    PrintInfo(actAsRewardedBackfill ? "Showing interstitial as rv backfill" : "Showing interstitial");
    mediation_->ShowInterstitial();
  } else if (IsKidsInterstitialAvailable()) {
    ShowKidsInterstitial();
  } else {
    PrintInfo("Interstital not loaded, showing crosspromo as backfill");
    if (_adsSettings.CrossPromoEnabled && crossPromo()->IsCrossPromoReady()) {
      // The goal travels with the banner and decides which slot is run when it closes.
      DisplayCrossPromotion(actAsRewardedBackfill ? CrossPromoGoal::Rewarded : CrossPromoGoal::Interstitial);
      StartInterstitialCooldown();
    } else if (!actAsRewardedBackfill) {
      RunAndClear(InterstitialCallback());
    }
    LoadInterstitial();
    return false;
  }
  StartInterstitialCooldown();
  return true;
}

void AdsManager::DisplayCrossPromotion(CrossPromoGoal goal) {
  // Disabled ads stop interstitial banners but not rewarded ones.
  if (_adsSettings.CrossPromoEnabled && (AdsEnabled() || goal == CrossPromoGoal::Rewarded)) {
    crossPromo()->ShowFullScreenBanner(goal);
    return;
  }
  // Reached when no banner was shown, so no close will follow and the waiting continuation has to
  // run now.
  if (goal == CrossPromoGoal::Rewarded) RunAndClear(RewardCallback());
  if (goal == CrossPromoGoal::Interstitial) RunAndClear(InterstitialCallback());
}

// The other half of DisplayCrossPromotion: the goal given at the start selects the slot to run. A
// rewarded banner pays on closing, without looking at the video success flag.
void AdsManager::OnCloseCrossPromotion(CrossPromoGoal goal) {
  if (goal == CrossPromoGoal::Rewarded) RunAndClear(RewardCallback());
  if (goal == CrossPromoGoal::Interstitial) RunAndClear(InterstitialCallback());
}

void AdsManager::OnInterstitialShowFailed() {
  // No advert came up, so nobody will close one: play goes on now. A backfill
  // for a reward that never showed counts as a failed video, not as a reward.
  if (interstitialIsBackfill_) {
    // For a backfill this slot holds the reward continuation that DisplayRewardedVideo put there,
    // so it is dropped without being run.
    InterstitialCallback() = nullptr;
    if (OnRewardedFailOrClosed()) OnRewardedFailOrClosed()();
  } else {
    RunAndClear(InterstitialCallback());
  }
}

// ---------------------------------------------------------------- rewarded videos

bool AdsManager::IsRewardedVideoReady() {
  return IsMediationRewardLoaded() || (kids_ && kids_->HasVideoAvailable(_adsSettings.KidsRewardedVideoID)) ||
         IsInterstitialReady(true) || crossPromo()->IsCrossPromoReady();
}

void AdsManager::ShowKidsRewarded() {
  PrintInfo("Showing rewarded video from the kids ad network");
  // Cleared as the video starts, so it cannot be chosen again until another Loaded event.
  isKidsRewardedReady = false;
  kids_->PlayVideo(_adsSettings.KidsRewardedVideoID);
}

// Tries a prioritised kids video, mediation, a kids video, an interstitial as backfill and then
// cross-promotion. True means that a rewarded video was requested; the last two return false,
// although they can still lead to the reward.
bool AdsManager::DisplayRewardedVideo(Callback afterReward, std::string origin, Callback onFailedOrClosed) {
  _currentRewardedOrigin() = std::move(origin);
  // Cleared before anything is shown, so a success left by an earlier video cannot pay for this
  // one.
  _rewardVideoSuccess() = false;
  // Copied rather than moved, because the backfill branch below still needs both callbacks.
  RewardCallback() = afterReward;
  OnRewardedFailOrClosed() = onFailedOrClosed;
  if (_adsSettings.PrioritizeKidsNetwork && isKidsRewardedReady) {
    ShowKidsRewarded();
    return true;
  }
  if (IsMediationRewardLoaded()) {
    PrintInfo("Showing Rewarded");
    mediation_->ShowRewarded();
    return true;
  }
  if (isKidsRewardedReady) {
    ShowKidsRewarded();
    return true;
  }
  if (IsInterstitialReady(true)) {
    PrintWarning("Shown Interstitial because Reward was not avaliable");
    // An interstitial has no reward event; its close runs this slot, so the reward is paid from
    // there.
    InterstitialCallback() = std::move(afterReward);
    OnRewardedFailOrClosed() = std::move(onFailedOrClosed);
    DisplayInterstitial(true);
  } else {
    PrintWarning("Rewarded not loaded, showing CrossPromo");
    if (_adsSettings.CrossPromoEnabled && crossPromo()->IsCrossPromoReady())
      DisplayCrossPromotion(CrossPromoGoal::Rewarded);
  }
  LoadRewarded();
  LoadRewarded();
  return false;
}

void AdsManager::OnRewardedClosed() {
  engine::Log::Info(std::string("[ADS] Rewarded closed! reward? ") + TrueFalse(_rewardVideoSuccess()));
  // Shared by both video sources. The success flag, set earlier by the reward or Ended event,
  // decides between the reward and the failure callback.
  if (_rewardVideoSuccess()) {
    RunAndClear(RewardCallback());
    OnRewardedShown.Raise(_currentRewardedOrigin());
  } else if (OnRewardedFailOrClosed()) {
    OnRewardedFailOrClosed()();
  }
}

// ---------------------------------------------------------------- kids ad network events

void AdsManager::OnKidsInterstitialEvent(int placement, KidsAdEvent event) {
  switch (event) {
    case KidsAdEvent::Loaded:
      isKidsInterstitialReady = true;
      // A success ends the run of failures, so the next failed load waits 1 second again rather
      // than going on from, say, 16.
      kidsInterstitialRetry_.backoff.Reset();
      PrintInfo("Kids ad network interstitial loaded, placement " + std::to_string(placement));
      break;
    case KidsAdEvent::LoadFailed: {
      isKidsInterstitialReady = false;
      // Moves the back-off on as well as reading it, so it is called once per failure and the
      // result is used for both the log and the wait.
      const double wait = kidsInterstitialRetry_.backoff.AfterFailure();
      PrintWarning("Kids ad network interstitial failed to load, placement " + std::to_string(placement) +
                   "; next try in " + Seconds(wait) + " s");
      RetryKidsLoad(kidsInterstitialRetry_, wait, &AdsManager::LoadKidsInterstitial);
      break;
    }
    case KidsAdEvent::Shown: OnInterstitialShown.Raise(); break;
    case KidsAdEvent::ShowFailed:
      isKidsInterstitialReady = false;
      // Handled as for mediation: play resumes, or a backfill counts as failed. A fresh unit is
      // then requested.
      OnInterstitialShowFailed();
      LoadKidsInterstitial();
      break;
    case KidsAdEvent::Closed:
      // The game's continuation runs first, then the used unit is marked as gone and the next one
      // is requested.
      RunAndClear(InterstitialCallback());
      isKidsInterstitialReady = false;
      LoadKidsInterstitial();
      break;
    default: break;
  }
}

void AdsManager::OnKidsVideoEvent(int placement, KidsAdEvent event) {
  switch (event) {
    case KidsAdEvent::Loaded:
      isKidsRewardedReady = true;
      kidsVideoRetry_.backoff.Reset();
      PrintInfo("Kids ad network video loaded, placement " + std::to_string(placement));
      break;
    case KidsAdEvent::LoadFailed: {
      const double wait = kidsVideoRetry_.backoff.AfterFailure();
      PrintWarning("Kids ad network video failed to load, placement " + std::to_string(placement) + "; next try in " +
                   Seconds(wait) + " s");
      RetryKidsLoad(kidsVideoRetry_, wait, &AdsManager::LoadKidsVideo);
      break;
    }
    case KidsAdEvent::Shown: OnRewardedShown.Raise(_currentRewardedOrigin()); break;
    case KidsAdEvent::ShowFailed:
      if (OnRewardedFailOrClosed()) OnRewardedFailOrClosed()();
      break;
    // Marks the video as watched to the end; the reward waits for Closed. A video closed without
    // this event takes the failure path in OnRewardedClosed.
    case KidsAdEvent::Ended: _rewardVideoSuccess() = true; break;
    case KidsAdEvent::Closed:
      OnRewardedClosed();
      // The next video is requested after the result of this one has been delivered.
      LoadKidsVideo();
      break;
    default: break;
  }
}

// A load asked for now takes the place of a retry still waiting, so each unit
// has one load or one wait at a time.
void AdsManager::LoadKidsInterstitial() {
  StopRoutine(kidsInterstitialRetry_.pending);
  kids_->LoadInterstitial(_adsSettings.KidsInterstitialID);
}

void AdsManager::LoadKidsVideo() {
  StopRoutine(kidsVideoRetry_.pending);
  kids_->LoadVideo(_adsSettings.KidsRewardedVideoID);
}

// Serves both kids units: retry selects whose wait is replaced, and load is the member function
// called when the time is up. That function stops its unit's pending wait as well, so a manual
// load and a retry do not pile up.
void AdsManager::RetryKidsLoad(KidsRetry& retry, double seconds, void (AdsManager::*load)()) {
  StopRoutine(retry.pending);
  retry.pending = StartRoutine(AfterRealSeconds(seconds, [h = engine::Handle<AdsManager>(this), load] {
    // The manager may have been destroyed during the wait, in which case the retry lapses.
    if (h) (h.get()->*load)();
  }));
}

// ---------------------------------------------------------------- more apps and banner

void AdsManager::ShowMoreAppsButton() { crossPromo()->ShowMoreAppsButton(); }
void AdsManager::HideMoreAppsButton() { crossPromo()->HideMoreAppsButton(); }
bool AdsManager::IsMoreAppsPanelOpen() { return crossPromo()->IsMoreAppsPanelOpen(); }

void AdsManager::ShowBanner() {
  // Needs a banner that has finished loading, because the loaded handler hides it and would undo
  // an earlier show.
  if (_adsSettings.UseBanner && _isBannerLoaded && mediation_ && mediation_->HasBanner()) mediation_->ShowBanner();
}

void AdsManager::HideBanner() {
  // Hiding does not depend on the loaded flag or the UseBanner setting, just on a banner having
  // been created.
  if (mediation_ && mediation_->HasBanner()) mediation_->HideBanner();
}

std::string AdsManager::GetAndroidAdvertiserId() {
  // This platform has no advertising-id service.
  return "";
}
