#pragma once
// Building blocks every care game's scene builder uses: a named child at a
// local position, and a sprite on an object.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace CareSceneParts {

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 at = {});
engine::SpriteRenderer& AddSprite(engine::GameObject& go, const std::string& picture, int order,
                                  engine::Vector2 pivot = {0.5f, 0.5f});

}  // namespace CareSceneParts
