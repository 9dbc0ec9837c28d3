/*
 * Keeps one static table from texture to texel view, each entry stamped with the texture's version
 * when published, which a lookup compares with the current version.
 */
#include "engine/render/TargetTexels.h"

#include <cstdint>
#include <unordered_map>

#include "engine/render/TextureVersions.h"

namespace engine::TargetTexels {

namespace {
struct Entry {
  TexelView texels;
  uint64_t version = 0;
};

std::unordered_map<SDL_Texture*, Entry>& Published() {
  static std::unordered_map<SDL_Texture*, Entry> published;
  return published;
}
}  // namespace

void Publish(SDL_Texture* texture, const TexelView& texels) {
  if (texture) Published()[texture] = {texels, TextureVersions::Of(texture)};
}

void Withdraw(SDL_Texture* texture) { Published().erase(texture); }

bool Find(SDL_Texture* texture, TexelView& texels) {
  auto& published = Published();
  auto it = published.find(texture);
  if (it == published.end()) return false;
  // A stale entry is dropped here, so a texture that has changed stays unfindable until it is
  // published again.
  if (it->second.version != TextureVersions::Of(texture)) {
    published.erase(it);
    return false;
  }
  texels = it->second.texels;
  return true;
}

}  // namespace engine::TargetTexels
