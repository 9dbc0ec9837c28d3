/*
 * Turns a surface into premultiplied RGBA rows cut into runs by opacity, packing the bytes of the
 * runs that are not clear into one array. A picture of a single colour is then collapsed to four
 * bytes. The copies live in a process-wide map keyed by texture address, so an entry has to go
 * before its texture does.
 */
#include "engine/render/SoftwarePixels.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/render/TextureVersions.h"

namespace engine {

namespace {
std::unordered_map<SDL_Texture*, std::unique_ptr<SoftwarePixels>>& Kept() {
  static std::unordered_map<SDL_Texture*, std::unique_ptr<SoftwarePixels>> kept;
  return kept;
}

SoftwarePixels::Run RunOf(uint8_t alpha) {
  if (alpha == 0) return SoftwarePixels::Run::Clear;
  return alpha == 255 ? SoftwarePixels::Run::Opaque : SoftwarePixels::Run::Partial;
}
}  // namespace

SoftwarePixels::SoftwarePixels(const SDL_Surface& surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0);
  // Width and height stay 0, so ok() is false.
  if (!rgba) return;
  width_ = rgba->w;
  height_ = rgba->h;
  std::vector<uint8_t> line(static_cast<size_t>(width_) * 4);
  uint8_t first[4] = {0, 0, 0, 0};
  uniform_ = true;
  rowStart_.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const auto* in = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < width_ * 4; x += 4) {
      const uint32_t a = in[x + 3];
      for (int c = 0; c < 3; ++c) {
        // Rounded down, as SDL's blitters premultiply.
        const uint32_t v = in[x + c] * a;
        // At alpha 0 this zeroes the colour, so transparent pixels compare equal whatever colour
        // they hid.
        line[x + c] = static_cast<uint8_t>((v + 1 + (v >> 8)) >> 8);
      }
      line[x + 3] = static_cast<uint8_t>(a);
    }
    if (y == 0) std::memcpy(first, line.data(), 4);
    rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
    int x = 0;
    while (x < width_) {
      const Run run = RunOf(line[x * 4 + 3]);
      int end = x + 1;
      while (end < width_ && RunOf(line[end * 4 + 3]) == run) ++end;
      if (run != Run::Clear) {
        // The offset is in bytes and is taken before the insert: a run [2, 5) appends 12 bytes
        // starting there.
        spans_.push_back({x, end, static_cast<uint32_t>(pixels_.size()), run});
        pixels_.insert(pixels_.end(), line.begin() + x * 4, line.begin() + end * 4);
      }
      x = end;
    }
    for (int i = 0; uniform_ && i < width_ * 4; ++i) uniform_ = line[i] == first[i % 4];
  }
  // Closes the last row, since spansEnd(y) reads entry y + 1.
  rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
  SDL_FreeSurface(rgba);
  if (uniform_) {
    pixels_.assign(first, first + 4);
    pixels_.shrink_to_fit();
    spans_.clear();
    spans_.shrink_to_fit();
    // Equal entries make every row's span range empty, now that spans_ is.
    rowStart_.assign(static_cast<size_t>(height_) + 1, 0);
  }
}

void SoftwarePixels::Keep(SDL_Texture* texture, const SDL_Surface& surface) {
  if (!texture) return;
  TextureVersions::Changing(texture);
  auto copy = std::make_unique<SoftwarePixels>(surface);
  // A failed conversion drops the older copy too, so its outdated pixels are not found for the
  // texture.
  if (copy->ok())
    Kept()[texture] = std::move(copy);
  else
    Forget(texture);
}

void SoftwarePixels::Forget(SDL_Texture* texture) { Kept().erase(texture); }

// The pointer holds until the texture's copy is replaced or forgotten.
const SoftwarePixels* SoftwarePixels::Find(SDL_Texture* texture) {
  auto it = Kept().find(texture);
  return it == Kept().end() ? nullptr : it->second.get();
}

void SoftwarePixels::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  TextureVersions::Destroying(texture);
  Forget(texture);
  SDL_DestroyTexture(texture);
}

size_t SoftwarePixels::keptCount() { return Kept().size(); }

size_t SoftwarePixels::keptBytes() {
  size_t n = 0;
  for (const auto& [texture, copy] : Kept()) n += copy->bytes();
  return n;
}

}  // namespace engine
