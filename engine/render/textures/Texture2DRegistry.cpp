/*
 * Maps names to pictures it does not own, in one table for the whole program; a picture must be
 * unregistered before it dies, because Find returns the stored pointer.
 */
#include "engine/render/textures/Texture2DRegistry.h"

#include <unordered_map>

#include "engine/render/Graphics.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {
namespace {
std::unordered_map<std::string, const LivePicture*>& Names() {
  static std::unordered_map<std::string, const LivePicture*> names;
  return names;
}
}  // namespace

std::string Texture2DRegistry::NewName(std::string_view prefix) {
  // One count serves every prefix, so "a:1" is followed by "b:2".
  static uint64_t next = 1;
  return std::string(prefix) + ":" + std::to_string(next++);
}

void Texture2DRegistry::Register(const std::string& name, const LivePicture* picture) { Names()[name] = picture; }

void Texture2DRegistry::Unregister(const std::string& name) {
  Names().erase(name);
  // Forget also changes the cache's generation, so holders of the texture ask again.
  if (Graphics* g = Graphics::Current(); g && g->renderer()) g->textures().Forget(name);
}

const LivePicture* Texture2DRegistry::Find(std::string_view name) {
  auto& names = Names();
  // Saves building a string key when nothing is registered.
  if (names.empty()) return nullptr;
  auto it = names.find(std::string(name));
  return it == names.end() ? nullptr : it->second;
}

}  // namespace engine
