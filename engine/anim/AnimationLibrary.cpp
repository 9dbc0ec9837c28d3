/*
 * Hands out shared clips and controllers from two static caches, one per type. Load turns the name
 * into a full asset name, looks it up, and parses the document on a miss. A change of the asset
 * generation empties a cache at its next use.
 */
#include "engine/anim/AnimationLibrary.h"

#include <string>
#include <unordered_map>

#include "engine/anim/AnimationJson.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

namespace engine::AnimationLibrary {
namespace {

template <class T>
struct Cache {
  uint64_t generation = ~uint64_t{0};
  std::unordered_map<std::string, std::shared_ptr<const T>> items;

  // Clearing drops only the cache's own references; animators still holding an item keep it alive
  // and go on with the old data.
  std::unordered_map<std::string, std::shared_ptr<const T>>& Current() {
    if (generation != Assets::generation()) {
      items.clear();
      generation = Assets::generation();
    }
    return items;
  }
};

template <class T>
std::shared_ptr<const T> Load(Cache<T>& cache, std::string_view name) {
  // The full name is the key, so "walk" and "anim/walk.json" share one entry.
  std::string asset = animjson::AssetName(name, "anim");
  auto& items = cache.Current();
  if (auto it = items.find(asset); it != items.end()) return it->second;
  const nlohmann::json& doc = Assets::JsonRef(asset);
  std::shared_ptr<const T> item;
  if (doc.is_null()) {
    // The empty item is cached as well, so a missing asset is not asked for again until the
    // generation changes.
    auto empty = std::make_shared<T>();
    empty->name = asset;
    item = std::move(empty);
  } else {
    item = T::FromJson(doc, asset);
  }
  // The clip loader may have loaded others meanwhile; look the slot up again.
  return cache.Current()[asset] = std::move(item);
}

Cache<AnimationClip>& Clips() {
  static Cache<AnimationClip> cache;
  return cache;
}

Cache<AnimatorController>& Controllers() {
  static Cache<AnimatorController> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const AnimationClip> Clip(std::string_view name) { return Load(Clips(), name); }

std::shared_ptr<const AnimatorController> Controller(std::string_view name) { return Load(Controllers(), name); }

}  // namespace engine::AnimationLibrary
