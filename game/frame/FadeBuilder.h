#pragma once
// Makes the screen fader: a "Fade" object with a Canvas over every other
// one, holding the two full-screen pictures (drawn normally and added to the
// scene) the Fade component animates. Both start switched off.
namespace engine {
class Scene;
}
class Fade;

// Drawn over everything else, the transition cover and the top bar included.
constexpr int kFadeCanvasOrder = 1000;

Fade& BuildFade(engine::Scene& scene);
