#pragma once
// A CPU copy of a software renderer's texture, kept so copies can be blended
// into the headless target by our own compositor: premultiplied RGBA bytes
// (R, G, B, A in memory, as the RGBA32 target) and, per row, runs of fully
// transparent, fully opaque and partly transparent pixels.
//
// Copies are kept by texture; whoever destroys a kept texture goes through
// DestroyTexture (or Forget) so a later texture at the same address is never
// mistaken for it.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SoftwarePixels {
 public:
  enum class Run : uint8_t { Clear, Opaque, Partial };
  struct Span {
    int32_t begin, end;  // source pixels [begin, end) of the row
    Run run;
  };

  // Empty when the surface cannot be read.
  explicit SoftwarePixels(const SDL_Surface& surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool ok() const { return width_ > 0 && height_ > 0; }
  // Row y's bytes (4 per pixel) and its runs, left to right, Clear ones left out.
  const uint8_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_ * 4; }
  const Span* spansBegin(int y) const { return spans_.data() + rowStart_[y]; }
  const Span* spansEnd(int y) const { return spans_.data() + rowStart_[y + 1]; }

  // Keeps a copy of `surface` for `texture` (replacing an older one).
  static void Keep(SDL_Texture* texture, const SDL_Surface& surface);
  static void Forget(SDL_Texture* texture);
  // Null when nothing is kept for the texture.
  static const SoftwarePixels* Find(SDL_Texture* texture);
  static void DestroyTexture(SDL_Texture* texture);
  static std::size_t keptCount();

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<Span> spans_;
  std::vector<uint32_t> rowStart_;
};

}  // namespace engine
