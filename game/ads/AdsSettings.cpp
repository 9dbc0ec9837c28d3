/*
 * Fills a fresh record from the settings, key by key, and returns it by value, so later changes to
 * the settings need another Load.
 */
#include "game/ads/AdsSettings.h"

#include "engine/platform/Settings.h"

using engine::Settings;

AdsSettings AdsSettings::Load() {
  AdsSettings s;
  s.AndroidAppID = Settings::String("ads.app_key.android", "");
  s.IOSAppID = Settings::String("ads.app_key.ios", "");
  // The member's own initial value is passed as the fallback, so a missing key leaves the cooldown
  // at 15 seconds.
  s._interstitialCooldown = static_cast<float>(Settings::Number("ads.interstitial_cooldown", s._interstitialCooldown));
  s.TestMode = Settings::Bool("ads.test_mode", s.TestMode);
  s.UseBanner = Settings::Bool("ads.use_banner", s.UseBanner);
  s.BannerADUnit = Settings::String("ads.banner_ad_unit", "");
  s.CrossPromoEnabled = Settings::Bool("ads.cross_promo_enabled", s.CrossPromoEnabled);
  s.PrioritizeKidsNetwork = Settings::Bool("ads.prioritize_kids_network", s.PrioritizeKidsNetwork);
  s.KidsInterstitialID = Settings::Int("ads.kids.interstitial_placement", 0);
  s.KidsRewardedVideoID = Settings::Int("ads.kids.video_placement", 0);
  return s;
}
