#pragma once
// The advertising object of the start-up scene: the ad manager with the
// cross-promotion manager beside it. It persists for the whole run.
namespace engine {
class Scene;
}
class AdsManager;

AdsManager& BuildAdsManager(engine::Scene& scene);
