/*
 * Answers the loads and plays of an ad network from settings and timers. Interstitials and videos
 * share Load, Play and Raise, where a flag picks the sets and the event to use. A placement enters
 * the loading set, moves to the loaded set on a fill and leaves that when played, so each play
 * needs its own load. showing_ covers both kinds, so an interstitial on screen also blocks a
 * video.
 */
#include "game/ads/sdk/SimulatedKidsAdNetworkSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

using namespace engine;

SimulatedKidsAdNetworkSdk::SimulatedKidsAdNetworkSdk(Component& host, std::string settingsPrefix,
                                                     std::string advertPrefix)
    : timer_(host), prefix_(std::move(settingsPrefix)), advertPrefix_(std::move(advertPrefix)) {}

SimulatedKidsAdNetworkSdk::~SimulatedKidsAdNetworkSdk() = default;

void SimulatedKidsAdNetworkSdk::Initialise(bool loggingEnabled) {
  initialised_ = true;
  logging_ = loggingEnabled;
  if (logging_) Log::Info("KidsAdNetwork: initialised");
}

void SimulatedKidsAdNetworkSdk::Raise(bool video, int placement, KidsAdEvent event) {
  (video ? onVideoEvent : onInterstitialEvent).Raise(placement, event);
}

void SimulatedKidsAdNetworkSdk::Load(int placement, bool video) {
  auto& loaded = video ? videos_ : interstitials_;
  auto& loading = video ? loadingVideos_ : loadingInterstitials_;
  if (loaded.count(placement)) {
    // Goes through the timer even with no delay, so the listener hears of it after this call has
    // returned, as with a real load.
    timer_.After(0, [this, video, placement] { Raise(video, placement, KidsAdEvent::AlreadyLoaded); });
    return;
  }
  // insert reports false when the placement is already being loaded; the first request's answer
  // then serves both.
  if (!loading.insert(placement).second) return;
  timer_.After(Settings::Number(prefix_ + ".load_delay", 1), [this, video, placement] {
    (video ? loadingVideos_ : loadingInterstitials_).erase(placement);
    // Checked when the delay is over, so a load asked for before Initialise can still fill if that
    // call comes in time.
    bool fill = initialised_ && placement != 0 &&
                Settings::Bool(prefix_ + (video ? ".video_fill" : ".interstitial_fill"), true);
    if (fill) (video ? videos_ : interstitials_).insert(placement);
    // Raised once both sets are up to date, so a listener can play the placement or load it again
    // from inside the event.
    Raise(video, placement, fill ? KidsAdEvent::Loaded : KidsAdEvent::LoadFailed);
  });
}

void SimulatedKidsAdNetworkSdk::Play(int placement, bool video) {
  auto& loaded = video ? videos_ : interstitials_;
  // A placement refused because another advert is on screen stays loaded for a later try.
  if (showing_ || !loaded.count(placement)) {
    Raise(video, placement, KidsAdEvent::ShowFailed);
    return;
  }
  loaded.erase(placement);
  // Set before Shown is raised: a listener that plays another placement from there gets
  // ShowFailed, and one that reloads this placement starts a new load instead of hearing
  // AlreadyLoaded.
  showing_ = true;
  if (logging_)
    Log::Info(std::string("KidsAdNetwork: showing ") + (video ? "video " : "interstitial ") +
              std::to_string(placement));
  Raise(video, placement, KidsAdEvent::Shown);
  TestAdvertOptions options = AdvertLook(advertPrefix_);
  options.seconds = Settings::Number(prefix_ + (video ? ".video_seconds" : ".interstitial_seconds"), video ? 10 : 5);
  // An interstitial doesn't close by itself; at zero it waits to be closed.
  options.closeAtEnd = video && videoOptions_.closeAtEnd;
  if (video) options.onEnded = timer_.Guard([this, placement] { Raise(true, placement, KidsAdEvent::Ended); });
  auto closed = timer_.Guard([this, video, placement] {
    // Cleared first, so a listener may play the next advert from inside Closed.
    showing_ = false;
    Raise(video, placement, KidsAdEvent::Closed);
  });
  auto closedEarly = timer_.Guard([this] {
    if (logging_) Log::Info("KidsAdNetwork: video closed early");
  });
  options.onClosed = [closed, closedEarly, video](bool watched) {
    if (video && !watched) closedEarly();
    closed();
  };
  TestAdvert::Show(std::move(options));
}
