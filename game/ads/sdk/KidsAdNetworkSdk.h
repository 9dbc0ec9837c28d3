#pragma once
// A child-directed ad network: interstitials and videos by integer placement
// id. Every ad event reaches the listeners with the placement it concerns.
#include "engine/core/Event.h"

enum class KidsAdEvent { Loaded, LoadFailed, AlreadyLoaded, Shown, ShowFailed, Clicked, Ended, Closed };

struct KidsVideoOptions {
  bool smallClickButton = false;
  bool closeButton = true;
  bool warnOnClose = true;  // the close button asks before it closes
  bool closeAtEnd = false;  // closes by itself when the video ends
  bool landscape = true;
};

class IKidsAdNetworkSdk {
 public:
  virtual ~IKidsAdNetworkSdk() = default;

  virtual void Initialise(bool loggingEnabled) = 0;

  virtual void SetInterstitialProduction(bool production) = 0;
  virtual void LoadInterstitial(int placement) = 0;
  virtual bool HasInterstitialAvailable(int placement) const = 0;
  virtual void PlayInterstitial(int placement) = 0;
  engine::Event<int, KidsAdEvent> onInterstitialEvent;

  virtual void SetVideoOptions(const KidsVideoOptions& options) = 0;
  virtual void LoadVideo(int placement) = 0;
  virtual bool HasVideoAvailable(int placement) const = 0;
  virtual void PlayVideo(int placement) = 0;
  engine::Event<int, KidsAdEvent> onVideoEvent;
};
