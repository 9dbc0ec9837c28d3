#pragma once
// The child-directed ad network as it runs here: the same test advert, with
// outcomes from the settings under the owner's prefix (see docs/ads.md):
//   load_delay                         seconds to answer a load
//   interstitial_fill, video_fill      whether loads fill
//   interstitial_seconds, video_seconds   the advert's countdown
// Placement 0 is not a placement: its loads fail.
#include <set>
#include <string>

#include "game/ads/sdk/KidsAdNetworkSdk.h"
#include "game/ads/sdk/SimulatedAds.h"

class SimulatedKidsAdNetworkSdk final : public IKidsAdNetworkSdk {
 public:
  SimulatedKidsAdNetworkSdk(engine::Component& host, std::string settingsPrefix, std::string advertPrefix);
  ~SimulatedKidsAdNetworkSdk() override;

  void Initialise(bool loggingEnabled) override;

  void SetInterstitialProduction(bool production) override { production_ = production; }
  void LoadInterstitial(int placement) override { Load(placement, false); }
  bool HasInterstitialAvailable(int placement) const override { return interstitials_.count(placement) > 0; }
  void PlayInterstitial(int placement) override { Play(placement, false); }

  void SetVideoOptions(const KidsVideoOptions& options) override { videoOptions_ = options; }
  void LoadVideo(int placement) override { Load(placement, true); }
  bool HasVideoAvailable(int placement) const override { return videos_.count(placement) > 0; }
  void PlayVideo(int placement) override { Play(placement, true); }

  bool initialised() const { return initialised_; }
  bool production() const { return production_; }
  const KidsVideoOptions& videoOptions() const { return videoOptions_; }

 private:
  void Load(int placement, bool video);
  void Play(int placement, bool video);
  void Raise(bool video, int placement, KidsAdEvent event);

  SimulatedAdTimer timer_;
  std::string prefix_;
  std::string advertPrefix_;
  bool initialised_ = false;
  bool logging_ = false;
  bool production_ = false;
  bool showing_ = false;
  KidsVideoOptions videoOptions_;
  std::set<int> interstitials_, videos_;                // loaded placements
  std::set<int> loadingInterstitials_, loadingVideos_;  // placements being loaded
};
