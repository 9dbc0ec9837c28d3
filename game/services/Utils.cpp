/*
 * Builds index and filled arrays, draws random vectors, walks object hierarchies and maps
 * interface points into the world. The functions keep no state of their own; the random ones draw
 * from engine::Random.
 */
#include "game/services/Utils.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Lumora {

std::vector<int> Utils::IndexedArray(int length) {
  // A negative length counts as 0; cast straight to size_t it would ask for a huge vector.
  std::vector<int> out(static_cast<size_t>(std::max(0, length)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

std::vector<int> Utils::ShuffledIndexArray(int length) {
  std::vector<int> out = IndexedArray(length);
  ShuffleArray(out);
  return out;
}

std::vector<int> Utils::PopulatedArray(int length, int value) {
  return std::vector<int>(static_cast<size_t>(std::max(0, length)), value);
}

std::vector<engine::Color> Utils::ColoredArray(engine::Color color, int length) {
  return std::vector<engine::Color>(static_cast<size_t>(std::max(0, length)), color);
}

// Gives the index of the first match, so compare the result with -1: 0 is a hit.
int Utils::ContainsInt(const std::vector<int>& arr, int item) {
  for (size_t i = 0; i < arr.size(); ++i)
    if (arr[i] == item) return static_cast<int>(i);
  return -1;
}

engine::Vector3 Utils::RandomVector3Unsigned(float range) {
  float x = engine::Random::Range(0.0f, range);
  float y = engine::Random::Range(0.0f, range);
  float z = engine::Random::Range(0.0f, range);
  return {x, y, z};
}

engine::Vector3 Utils::RandomVector3(float range, int flag) {
  if (flag != 0 && flag != 1) return {};
  float x = engine::Random::Range(-range, range);
  float y = engine::Random::Range(-range, range);
  // Returning before z is drawn means flag 1 uses two random numbers and flag 0 three.
  if (flag == 1) return {x, y, 0};
  float z = engine::Random::Range(-range, range);
  return {x, y, z};
}

engine::Vector2 Utils::RandomVector2(int range) {
  // The integer Range leaves out its upper bound, so a range of 3 gives 0, 1 or 2.
  float a = static_cast<float>(engine::Random::Range(0, range));
  float b = static_cast<float>(engine::Random::Range(0, range));
  return {a, b};
}

bool Utils::CheckActiveHerarchy(const engine::GameObject& object) {
  const engine::Transform* t = &object.transform();
  // An object is tested only while it has a parent, so an inactive root passed in directly still
  // yields true.
  while (t->parent()) {
    if (!t->gameObject().activeSelf()) return false;
    t = t->parent();
  }
  return true;
}

engine::GameObject* Utils::GetLastActive(const engine::GameObject& parent) {
  const auto& children = parent.transform().children();
  // Walking backwards makes the first hit the last active child; only direct children's own flags
  // count.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->gameObject().activeSelf()) return &(*it)->gameObject();
  return nullptr;
}

void Utils::ChangeLayerRecursive(engine::GameObject& object, int layer) {
  object.layer = layer;
  for (engine::Transform* c : object.transform().children()) ChangeLayerRecursive(c->gameObject(), layer);
}

engine::Vector3 Utils::UI2world(const engine::RectTransform& rt) {
  // Maps the rectangle's centre rather than its pivot, so an off-centre pivot doesn't shift the
  // result.
  engine::Vector2 canvas = rt.localToCanvas().Apply(rt.rect().center());
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  engine::Vector3 world = camera->DesignToWorldPoint(canvas);
  return {world.x, world.y, 0};
}

std::unique_ptr<engine::Texture2D> Utils::GetSubtexture(const engine::Sprite& sprite) {
  return engine::Texture2D::FromSprite(sprite);
}

}  // namespace Lumora
