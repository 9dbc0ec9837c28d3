#include "engine/render/SoftwarePixels.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>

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
  if (!rgba) return;
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  rowStart_.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const auto* in = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    uint8_t* out = pixels_.data() + static_cast<size_t>(y) * width_ * 4;
    for (int x = 0; x < width_ * 4; x += 4) {
      const uint32_t a = in[x + 3];
      for (int c = 0; c < 3; ++c) {
        // Rounded down, as SDL's blitters premultiply.
        const uint32_t v = in[x + c] * a;
        out[x + c] = static_cast<uint8_t>((v + 1 + (v >> 8)) >> 8);
      }
      out[x + 3] = static_cast<uint8_t>(a);
    }
    rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
    int x = 0;
    while (x < width_) {
      const Run run = RunOf(out[x * 4 + 3]);
      int end = x + 1;
      while (end < width_ && RunOf(out[end * 4 + 3]) == run) ++end;
      if (run != Run::Clear) spans_.push_back({x, end, run});
      x = end;
    }
  }
  rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
  SDL_FreeSurface(rgba);
}

void SoftwarePixels::Keep(SDL_Texture* texture, const SDL_Surface& surface) {
  if (!texture) return;
  auto copy = std::make_unique<SoftwarePixels>(surface);
  if (copy->ok())
    Kept()[texture] = std::move(copy);
  else
    Forget(texture);
}

void SoftwarePixels::Forget(SDL_Texture* texture) { Kept().erase(texture); }

const SoftwarePixels* SoftwarePixels::Find(SDL_Texture* texture) {
  auto it = Kept().find(texture);
  return it == Kept().end() ? nullptr : it->second.get();
}

void SoftwarePixels::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  Forget(texture);
  SDL_DestroyTexture(texture);
}

size_t SoftwarePixels::keptCount() { return Kept().size(); }

}  // namespace engine
