/*
 * Creates a named object under a parent and puts a configured sprite on an object, returning
 * references so that scene builders can go on setting them up.
 */
#include "game/games/care/CareSceneParts.h"

using namespace engine;

namespace CareSceneParts {

GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vector3 at) {
  GameObject& go = scene.CreateObject(name, &parent.transform());
  // The position is relative to the parent, so the child moves along with it.
  go.transform().SetLocalPosition(at);
  return go;
}

SpriteRenderer& AddSprite(GameObject& go, const std::string& picture, int order, Vector2 pivot) {
  auto& s = go.AddComponent<SpriteRenderer>();
  s.sprite = Sprite(picture, pivot);
  s.sortingOrder = order;
  return s;
}

}  // namespace CareSceneParts
