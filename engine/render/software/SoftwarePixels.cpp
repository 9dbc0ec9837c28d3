/*
 * Turns a picture into runs of opaque and partly transparent pixels per row, or into one
 * premultiplied colour when the whole picture matches it. The store uploads a surface into its
 * texture first, then builds these runs over the texture's own memory or over a converted copy,
 * and files the result under the texture pointer. An upload that cannot be prepared or scanned
 * drops the old entry, so lookups don't return runs of an earlier picture.
 */
#include "engine/render/software/SoftwarePixels.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {
SoftwarePixels::Run RunOf(uint8_t alpha) {
  if (alpha == 0) return SoftwarePixels::Run::Clear;
  return alpha == 255 ? SoftwarePixels::Run::Opaque : SoftwarePixels::Run::Partial;
}

// Rounded down, as SDL's blitters premultiply.
inline uint8_t Premultiply(uint32_t c, uint32_t a) {
  // Equals c * a / 255 without a division. For 255 * 255, v is 65025 and v >> 8 is 254, so 65280
  // >> 8 gives 255; without the + 1 it would give 254.
  const uint32_t v = c * a;
  return static_cast<uint8_t>((v + 1 + (v >> 8)) >> 8);
}

// Comparing after premultiplying lets fully transparent pixels match whatever their hidden RGB.
bool SamePremultiplied(const uint8_t* p, const uint8_t (&colour)[4]) {
  const uint32_t a = p[3];
  return a == colour[3] && Premultiply(p[0], a) == colour[0] && Premultiply(p[1], a) == colour[1] &&
         Premultiply(p[2], a) == colour[2];
}
}  // namespace

SoftwarePixels::SoftwarePixels(const SDL_Surface& surface, const uint8_t* pixels, int pitch) {
  if (surface.w <= 0 || surface.h <= 0) return;
  if (!pixels) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    copy_.resize(rowBytes * static_cast<size_t>(rgba->h));
    // Row by row, because SDL may pad its rows while the copy is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(copy_.data() + rowBytes * static_cast<size_t>(y),
                  static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    pixels = copy_.data();
    pitch = static_cast<int>(rowBytes);
  }
  // Set only once there are pixels to read, so ok() stays false after either early return.
  width_ = surface.w;
  height_ = surface.h;
  pixels_ = pixels;
  pitch_ = pitch;

  const uint8_t a0 = pixels[3];
  const uint8_t first[4] = {Premultiply(pixels[0], a0), Premultiply(pixels[1], a0), Premultiply(pixels[2], a0), a0};
  uniform_ = true;
  rowStart_.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* line = row(y);
    // Row y's spans lie between rowStart_[y] and rowStart_[y + 1]. Alphas 0, 0, 255, 255, 128 add
    // {2, 4, Opaque} and {4, 5, Partial}.
    rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
    int x = 0;
    while (x < width_) {
      const Run run = RunOf(line[x * 4 + 3]);
      int end = x + 1;
      while (end < width_ && RunOf(line[end * 4 + 3]) == run) ++end;
      if (run != Run::Clear) spans_.push_back({x, end, run});
      x = end;
    }
    for (int i = 0; uniform_ && i < width_; ++i) uniform_ = SamePremultiplied(line + i * 4, first);
  }
  // The closing entry gives the last row its end.
  rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
  if (uniform_) {
    std::memcpy(colour_, first, 4);
    pixels_ = nullptr;
    pitch_ = 0;
    copy_ = {};
    spans_ = {};
    // All zeros, so every row's begin and end coincide.
    rowStart_.assign(static_cast<size_t>(height_) + 1, 0);
  }
  spans_.shrink_to_fit();
  rowStart_.shrink_to_fit();
}

TexelView SoftwarePixels::texels() const {
  // Points into this object; pitch 0 makes every row read the same four bytes.
  if (uniform_) return {colour_, 0, width_, height_, true};
  return {pixels_, pitch_, width_, height_, false};
}

size_t SoftwarePixels::bytes() const {
  return sizeof(*this) + copy_.capacity() + spans_.capacity() * sizeof(Span) + rowStart_.capacity() * sizeof(uint32_t);
}

void SoftwarePixelStore::Keep(SDL_Texture* texture, const SDL_Surface& surface) {
  if (!texture) return;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || w != surface.w || h != surface.h) {
    Forget(texture);
    return;
  }
  SDL_Surface* converted = nullptr;
  if (surface.format->format != format) {
    converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), format, 0);
    if (!converted) {
      Forget(texture);
      return;
    }
  }
  const SDL_Surface& upload = converted ? *converted : surface;
  // Must come before the scan below, which may read the texture's own pixels.
  SDL_UpdateTexture(texture, nullptr, upload.pixels, upload.pitch);
  if (converted) SDL_FreeSurface(converted);

  // The software renderer's streaming textures lock to their own pixels.
  const uint8_t* pixels = nullptr;
  int pitch = 0;
  void* locked = nullptr;
  if (format == SDL_PIXELFORMAT_RGBA32 && access == SDL_TEXTUREACCESS_STREAMING &&
      SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
    pixels = static_cast<const uint8_t*>(locked);
    SDL_UnlockTexture(texture);
  }
  // With null pixels the constructor makes its own RGBA32 copy from the surface.
  auto kept = std::make_unique<SoftwarePixels>(surface, pixels, pitch);
  if (kept->ok())
    kept_[texture] = std::move(kept);
  else
    Forget(texture);
}

void SoftwarePixelStore::Forget(SDL_Texture* texture) { kept_.erase(texture); }

const SoftwarePixels* SoftwarePixelStore::Find(SDL_Texture* texture) const {
  auto it = kept_.find(texture);
  return it == kept_.end() ? nullptr : it->second.get();
}

void SoftwarePixelStore::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  // Dropped first, since the entry may point into the texture's memory.
  Forget(texture);
  SDL_DestroyTexture(texture);
}

size_t SoftwarePixelStore::keptCount() const { return kept_.size(); }

size_t SoftwarePixelStore::keptBytes() const {
  size_t n = 0;
  for (const auto& [texture, kept] : kept_) n += kept->bytes();
  return n;
}

}  // namespace engine
