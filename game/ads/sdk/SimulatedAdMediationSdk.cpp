/*
 * Stands in for an ad network with settings and timers: Init and the loads set a busy flag, wait
 * on timer_ and then raise their answer, while the shows raise their events inside the call and
 * hand over to a TestAdvert. Init has to succeed before a load can fill, and each delayed answer
 * checks initialised_ when it fires, not when the load was asked for. A fill sets a ready flag
 * that a successful show uses up, so each full-screen advert needs its own load. showing_ is
 * shared by both full-screen formats and stays set until the advert closes.
 */
#include "game/ads/sdk/SimulatedAdMediationSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

void Note(const std::string& text) { Log::Info("AdMediation: " + text); }

}  // namespace

SimulatedAdMediationSdk::SimulatedAdMediationSdk(Component& host, std::string settingsPrefix, std::string advertPrefix)
    : timer_(host), prefix_(std::move(settingsPrefix)), advertPrefix_(std::move(advertPrefix)) {}

SimulatedAdMediationSdk::~SimulatedAdMediationSdk() = default;

// Joins prefix and key with a dot, so prefix "sim" and key "load_delay" read "sim.load_delay". The
// value is looked up at each call and not kept.
double SimulatedAdMediationSdk::Setting(const char* key, double fallback) const {
  return Settings::Number(prefix_ + "." + key, fallback);
}

bool SimulatedAdMediationSdk::Flag(const char* key, bool fallback) const {
  return Settings::Bool(prefix_ + "." + key, fallback);
}

void SimulatedAdMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
  metadata_[key] = value;
  Note("metadata " + key + " = " + value);
}

std::string SimulatedAdMediationSdk::MetaData(const std::string& key) const {
  auto it = metadata_.find(key);
  return it == metadata_.end() ? std::string() : it->second;
}

// A call while an attempt is running, or after one has succeeded, does nothing and raises no
// event. After a failure Init may be called again: with init_failures at 2, attempts 1 and 2 fail
// and attempt 3 succeeds.
void SimulatedAdMediationSdk::Init(const std::string& appKey, const std::string&, const std::vector<AdFormat>&) {
  if (initialising_ || initialised_) return;
  initialising_ = true;
  appKey_ = appKey;
  int attempt = ++initAttempts_;
  Note("initialising, attempt " + std::to_string(attempt));
  timer_.After(Setting("init_delay", 0.5), [this, attempt] {
    // Cleared before the events, so a listener can call Init again from inside onInitFailed.
    initialising_ = false;
    // An empty key fails every attempt, whatever init_failures says.
    if (appKey_.empty()) {
      onInitFailed.Raise("no application key");
    } else if (attempt <= Setting("init_failures", 0)) {
      onInitFailed.Raise("simulated initialisation failure " + std::to_string(attempt));
    } else {
      initialised_ = true;
      Note("initialised");
      onInitSuccess.Raise();
    }
  });
}

void SimulatedAdMediationSdk::LoadInterstitial() {
  // A repeated load is dropped without an event: either the pending answer is still to come, or
  // the advert is already there to show.
  if (interstitialLoading_ || interstitialReady_) return;
  interstitialLoading_ = true;
  timer_.After(Setting("load_delay", 1), [this] {
    // Cleared before the outcome is raised, so a listener can start another load from inside
    // onInterstitialLoadFailed.
    interstitialLoading_ = false;
    if (!initialised_) {
      onInterstitialLoadFailed.Raise("not initialised");
    } else if (Flag("interstitial_fill", true)) {
      interstitialReady_ = true;
      onInterstitialReady.Raise("simulated interstitial");
    } else {
      onInterstitialLoadFailed.Raise("no fill");
    }
  });
}

void SimulatedAdMediationSdk::ShowInterstitial() {
  if (!IsInterstitialReady() || showing_) {
    onInterstitialShowFailed.Raise(showing_ ? "an advert is on screen" : "no interstitial loaded");
    return;
  }
  // This failure leaves the advert loaded, so a later show can use it without another load.
  if (Flag("show_fails", false)) {
    onInterstitialShowFailed.Raise("simulated show failure");
    return;
  }
  // Used up before the opened event, so a listener that loads the next interstitial from there
  // isn't turned away by the ready check.
  interstitialReady_ = false;
  Note("showing interstitial");
  onInterstitialOpened.Raise();
  ShowAdvert(false);
}

void SimulatedAdMediationSdk::LoadRewarded() {
  if (rewardedLoading_ || rewardedReady_) return;
  rewardedLoading_ = true;
  timer_.After(Setting("load_delay", 1), [this] {
    rewardedLoading_ = false;
    if (initialised_ && Flag("rewarded_fill", true)) {
      rewardedReady_ = true;
      onRewardedAvailable.Raise("simulated rewarded video");
    } else {
      // One event covers both causes, no fill and not initialised; unlike the interstitial's it
      // carries no reason.
      onRewardedUnavailable.Raise();
    }
  });
}

void SimulatedAdMediationSdk::ShowRewarded() {
  if (!IsRewardedAvailable() || showing_) {
    onRewardedShowFailed.Raise(showing_ ? "an advert is on screen" : "no rewarded video loaded");
    return;
  }
  if (Flag("show_fails", false)) {
    onRewardedShowFailed.Raise("simulated show failure");
    return;
  }
  rewardedReady_ = false;
  Note("showing rewarded video");
  onRewardedOpened.Raise();
  // The one loaded video is now spent, so listeners hear that none is available until the next
  // load fills.
  onRewardedUnavailable.Raise();
  ShowAdvert(true);
}

// Runs the test advert for either format. A rewarded video watched to the end raises onRewarded
// and later onRewardedClosed; one closed early raises onRewardedClosed alone, so the closed event
// by itself is no proof of a reward.
void SimulatedAdMediationSdk::ShowAdvert(bool rewarded) {
  showing_ = true;
  TestAdvertOptions options = AdvertLook(advertPrefix_);
  options.seconds = Setting(rewarded ? "rewarded_seconds" : "interstitial_seconds", rewarded ? 10 : 5);
  if (rewarded) {
    // The advert lives on its own object and can outlast this SDK. Guard turns its callbacks into
    // no-ops then, so the captured `this` is not used after the SDK has gone.
    options.onEnded = timer_.Guard([this] {
      Note("rewarded video watched to the end");
      onRewarded.Raise();
    });
  }
  auto closed = timer_.Guard([this, rewarded] {
    // Cleared before the closed event, so a listener may show the next advert from inside it.
    showing_ = false;
    if (rewarded)
      onRewardedClosed.Raise();
    else
      onInterstitialClosed.Raise();
  });
  auto closedEarly = timer_.Guard([] { Note("rewarded video closed early"); });
  // Captures the guarded functions and not `this`, since this outer function has no guard of its
  // own.
  options.onClosed = [closed, closedEarly, rewarded](bool watched) {
    if (rewarded && !watched) closedEarly();
    closed();
  };
  TestAdvert::Show(std::move(options));
}

void SimulatedAdMediationSdk::CreateBanner(const std::string& adUnit, BannerPosition, bool) {
  hasBanner_ = true;
  bannerUnit_ = adUnit;
  // A new banner starts unloaded and hidden, even when it replaces one that was on screen.
  bannerLoaded_ = bannerVisible_ = false;
}

void SimulatedAdMediationSdk::LoadBanner() {
  // A banner that is already loaded may be loaded again, unlike the full-screen formats. If that
  // reload fails, the loaded and visible flags stay as they were.
  if (!hasBanner_ || bannerLoading_) return;
  bannerLoading_ = true;
  timer_.After(Setting("load_delay", 1), [this] {
    bannerLoading_ = false;
    if (initialised_ && Flag("banner_fill", true)) {
      bannerLoaded_ = true;
      bannerVisible_ = true;  // banners show themselves when they load
      onBannerLoaded.Raise();
    } else {
      onBannerLoadFailed.Raise(initialised_ ? "no fill" : "not initialised");
    }
  });
}

void SimulatedAdMediationSdk::ShowBanner() {
  // Before a fill the call has no effect and isn't remembered.
  if (hasBanner_ && bannerLoaded_) bannerVisible_ = true;
}

void SimulatedAdMediationSdk::HideBanner() { bannerVisible_ = false; }

void SimulatedAdMediationSdk::ValidateIntegration() { Note("integration check passed"); }

void SimulatedAdMediationSdk::LaunchTestSuite() {
  testSuiteLaunched_ = true;
  Note("test suite opened");
}
