/*
 * Creates one object holding both managers, and hands the ad manager its cross-promotion only
 * after the interface of that cross-promotion has been built.
 */
#include "game/ads/AdsManagerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/CrossPromoManagerBuilder.h"

AdsManager& BuildAdsManager(engine::Scene& scene) {
  engine::GameObject& go = scene.CreateObject("AdsManager");
  auto& ads = go.AddComponent<AdsManager>();
  auto& crossPromo = go.AddComponent<CrossPromoManager>();
  BuildCrossPromo(crossPromo);
  ads._crossPromoManager = crossPromo;
  return ads;
}
