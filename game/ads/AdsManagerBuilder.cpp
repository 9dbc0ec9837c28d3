#include "game/ads/AdsManagerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossPromoManager.h"

AdsManager& BuildAdsManager(engine::Scene& scene) {
  engine::GameObject& go = scene.CreateObject("AdsManager");
  auto& ads = go.AddComponent<AdsManager>();
  ads._crossPromoManager = go.AddComponent<CrossPromoManager>();
  return ads;
}
