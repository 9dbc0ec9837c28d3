#pragma once
// The ad settings record: application keys, units, placements and switches.
// Loaded from the "ads" section of the game's settings; keys and ids have no
// built-in values in code (an empty key or a zero placement means "not set").
#include <string>

struct AdsSettings {
  std::string AndroidAppID;          // the mediation SDK's application key on Android (and desktop)
  std::string IOSAppID;              // the same on iOS
  float _interstitialCooldown = 15;  // seconds between interstitials; remote "ad_timer" replaces it
  bool TestMode = false;             // a test run: metadata "is_test_suite" and the SDK test suite
  bool UseBanner = false;
  std::string BannerADUnit;
  bool CrossPromoEnabled = true;
  bool PrioritizeKidsNetwork = false;
  int KidsInterstitialID = 0;
  int KidsRewardedVideoID = 0;

  float GetInterstitialCooldown() const { return _interstitialCooldown; }
  void SetInterstitialCooldown(float value) { _interstitialCooldown = value; }

  // The record as the current settings describe it ("ads.app_key.android", ...).
  static AdsSettings Load();
};
