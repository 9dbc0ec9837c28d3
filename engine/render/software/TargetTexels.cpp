/*
 * Keeps the last texels published for a texture, stamped with the version number the texture had
 * then. Find compares that stamp with the current version and drops the entry once they differ. A
 * change must therefore be reported to TextureVersions before Publish, not after it.
 */
#include "engine/render/software/TargetTexels.h"

#include <unordered_map>
#include <utility>

#include "engine/render/software/TextureVersions.h"

namespace engine::TargetTexels {

namespace {
struct Entry {
  Published published;
  uint64_t version = 0;
};

std::unordered_map<SDL_Texture*, Entry>& Entries() {
  static std::unordered_map<SDL_Texture*, Entry> entries;
  return entries;
}
}  // namespace

bool Holds(SDL_Texture* texture) { return Find(texture) != nullptr; }

void Publish(SDL_Texture* texture, const TexelView& texels, uint64_t content, bool unbroken,
             std::vector<SDL_Rect> changed) {
  if (!texture) return;
  // A new entry starts with content 0, so a canvas with any other number has its whole first
  // picture marked as changed.
  Entry& e = Entries()[texture];
  // Another canvas, or a break in the publications: nothing is known to be
  // as it was.
  if (!unbroken || e.published.content != content) changed = {{0, 0, texels.width, texels.height}};
  e.published.texels = texels;
  e.published.content = content;
  ++e.published.serial;
  e.published.changed = std::move(changed);
  e.version = TextureVersions::Of(texture);
}

void Withdraw(SDL_Texture* texture) { Entries().erase(texture); }

const Published* Find(SDL_Texture* texture) {
  auto& entries = Entries();
  auto it = entries.find(texture);
  if (it == entries.end()) return nullptr;
  if (it->second.version != TextureVersions::Of(texture)) {
    entries.erase(it);
    return nullptr;
  }
  return &it->second.published;
}

}  // namespace engine::TargetTexels
