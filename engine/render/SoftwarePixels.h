#pragma once
// A CPU copy of a software renderer's texture, kept so copies can be blended
// into the headless target by our own compositor: per row, runs of fully
// opaque and partly transparent pixels with their premultiplied RGBA bytes
// (R, G, B, A in memory, as the RGBA32 target); fully transparent runs are
// left out and hold no memory. A picture of one colour (a tint, a panel)
// keeps only that colour, and can be drawn at any scale.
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
    uint32_t offset;     // of pixel `begin` in data()
    Run run;
  };

  // Empty when the surface cannot be read.
  explicit SoftwarePixels(const SDL_Surface& surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool ok() const { return width_ > 0 && height_ > 0; }
  // Row y's runs, left to right, Clear ones left out (none when uniform).
  const Span* spansBegin(int y) const { return spans_.data() + rowStart_[y]; }
  const Span* spansEnd(int y) const { return spans_.data() + rowStart_[y + 1]; }
  const uint8_t* data() const { return pixels_.data(); }
  // Every pixel is this one colour (premultiplied); nothing else is kept.
  bool uniform() const { return uniform_; }
  const uint8_t* colour() const { return pixels_.data(); }
  std::size_t bytes() const { return pixels_.size() + spans_.size() * sizeof(Span) + rowStart_.size() * 4; }

  // Keeps a copy of `surface` for `texture` (replacing an older one).
  static void Keep(SDL_Texture* texture, const SDL_Surface& surface);
  static void Forget(SDL_Texture* texture);
  // Null when nothing is kept for the texture.
  static const SoftwarePixels* Find(SDL_Texture* texture);
  static void DestroyTexture(SDL_Texture* texture);
  static std::size_t keptCount();
  // Memory the kept copies hold.
  static std::size_t keptBytes();

 private:
  int width_ = 0, height_ = 0;
  bool uniform_ = false;
  std::vector<uint8_t> pixels_;
  std::vector<Span> spans_;
  std::vector<uint32_t> rowStart_;
};

}  // namespace engine
