#pragma once
// What our own compositor needs of a software renderer's texture to blend
// copies of it into the headless target: per row, runs of fully opaque and
// partly transparent pixels over the texture's own RGBA32 pixels (straight
// alpha, as uploaded); fully transparent runs are left out. A picture of one
// colour (a tint, a panel) keeps only that colour, premultiplied, and can be
// drawn at any scale.
//
// The pixels are the software texture's own when it is an RGBA32 streaming
// texture (the software renderer hands out its surface when locked, and
// never moves it), so nothing is copied beside them; other textures get a
// copy.
//
// Kept by texture in a store (the software backend owns one); every upload
// to a kept texture goes through Keep, and whoever destroys one goes through
// DestroyTexture (or Forget) so a later texture at the same address is never
// mistaken for it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/software/TexelView.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SoftwarePixels {
 public:
  enum class Run : uint8_t { Clear, Opaque, Partial };
  struct Span {
    int32_t begin, end;  // pixels [begin, end) of the row
    Run run;
  };

  // Runs over `surface`'s pixels, converted to RGBA32 and copied when
  // `pixels` is null, or over `pixels` (RGBA32 rows `pitch` bytes apart, the
  // surface's image, living as long as this). Empty when the surface cannot
  // be read.
  explicit SoftwarePixels(const SDL_Surface& surface, const uint8_t* pixels = nullptr, int pitch = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool ok() const { return width_ > 0 && height_ > 0; }
  // Row y's runs, left to right, Clear ones left out (none when uniform).
  const Span* spansBegin(int y) const { return spans_.data() + rowStart_[y]; }
  const Span* spansEnd(int y) const { return spans_.data() + rowStart_[y + 1]; }
  // Row y's pixels, straight RGBA (not for uniform pictures).
  const uint8_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
  // Every pixel is this one colour (premultiplied); no pixels are held.
  bool uniform() const { return uniform_; }
  const uint8_t* colour() const { return colour_; }
  // The picture's texels: its straight pixels, or the one premultiplied
  // colour (pitch 0) of a uniform picture. Good until the texture is
  // uploaded again, forgotten or destroyed.
  TexelView texels() const;
  // Memory this holds beside the texture.
  std::size_t bytes() const;

 private:
  int width_ = 0, height_ = 0;
  bool uniform_ = false;
  uint8_t colour_[4] = {0, 0, 0, 0};
  const uint8_t* pixels_ = nullptr;
  int pitch_ = 0;
  std::vector<uint8_t> copy_;  // the pixels, when they are not the texture's
  std::vector<Span> spans_;
  std::vector<uint32_t> rowStart_;
};

class SoftwarePixelStore {
 public:
  SoftwarePixelStore() = default;
  SoftwarePixelStore(const SoftwarePixelStore&) = delete;
  SoftwarePixelStore& operator=(const SoftwarePixelStore&) = delete;

  // Uploads `surface` into `texture` (converted to the texture's format) and
  // keeps its runs, replacing what was kept for it.
  void Keep(SDL_Texture* texture, const SDL_Surface& surface);
  void Forget(SDL_Texture* texture);
  // Null when nothing is kept for the texture.
  const SoftwarePixels* Find(SDL_Texture* texture) const;
  void DestroyTexture(SDL_Texture* texture);
  std::size_t keptCount() const;
  // Memory the kept runs and copies hold.
  std::size_t keptBytes() const;

 private:
  std::unordered_map<SDL_Texture*, std::unique_ptr<SoftwarePixels>> kept_;
};

}  // namespace engine
