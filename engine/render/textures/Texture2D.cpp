/*
 * Keeps an RGBA32 surface that callers read and write in bottom-up blocks, and publishes it under
 * a generated picture name. Edits touch only the CPU surface; Apply then raises the version,
 * refreshes the GPU copy when there is a renderer, and hands the pixels to the picture library.
 * Block access goes through bounds checks first and At afterwards, which turns bottom-up rows into
 * SDL's top-down ones. Pictures from elsewhere come in through ReadPicture as a separate copy.
 */
#include "engine/render/textures/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {
namespace {

// One counter for all textures, starting at 1, so two textures do not share a version.
uint64_t NextVersion() {
  static uint64_t version = 0;
  return ++version;
}

// RGBA32 means the bytes lie in the order R, G, B, A on every platform, which At, ToColor and
// Store rely on.
SurfacePtr NewSurface(int width, int height) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (s) SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h));
  return s;
}

// Pixel (x, y) of an RGBA32 surface, y counted from the bottom row.
inline uint8_t* At(SDL_Surface& s, int x, int y) {
  // In a surface of 4 rows, y 0 is row 3 in memory. Rows are stepped by pitch, as they may be
  // padded beyond width * 4, and the wide type keeps the product from overflowing int.
  return static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(s.h - 1 - y) * s.pitch + x * 4;
}
inline const uint8_t* At(const SDL_Surface& s, int x, int y) {
  return static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(s.h - 1 - y) * s.pitch + x * 4;
}

inline Color ToColor(const uint8_t* p) { return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}; }
inline void Store(uint8_t* p, Color c) {
  p[0] = c.R8();
  p[1] = c.G8();
  p[2] = c.B8();
  p[3] = c.A8();
}

// A picture's pixels at its natural size, as an RGBA32 copy.
SurfacePtr ReadPicture(std::string_view name) {
  // Live textures are looked up first, because the library holds only what was last applied while
  // the surface has the current pixels.
  if (const LivePicture* live = Texture2DRegistry::Find(name)) {
    if (live->kind == LivePicture::Kind::Pixels && live->pixels)
      return SurfacePtr(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(live->pixels), SDL_PIXELFORMAT_RGBA32, 0));
    Log::Error("Texture2D: '" + std::string(name) + "' is a render texture: read it with RenderTexture::ReadPixels");
    return nullptr;
  }
  const PictureSource& source = Pictures::Get(name);
  if (!source.ok) {
    Log::Error("Texture2D: cannot read picture '" + std::string(name) + "'");
    return nullptr;
  }
  // Converting makes a new surface even when the format already matches, so the caller owns the
  // result and may outlive the source.
  if (!source.svg) return SurfacePtr(SDL_ConvertSurfaceFormat(source.pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Rounded, and at least one pixel: a side of 0.4 would otherwise become 0.
  int w = std::max(1, static_cast<int>(std::lround(source.size.x)));
  int h = std::max(1, static_cast<int>(std::lround(source.size.y)));
  SurfacePtr s = Pictures::RasterizeSvg(source, w, h);
  if (!s) Log::Error("Texture2D: cannot rasterise picture '" + std::string(name) + "'");
  return s;
}

// An SDL_RWops that appends what is written to a byte vector.
struct ByteSink {
  // Only the vector's address is kept, so the vector must outlive the returned stream.
  static SDL_RWops* Open(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(Bytes(r).size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
      // Only telling the position is needed by encoders that write forwards.
      if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return static_cast<Sint64>(Bytes(r).size());
      return SDL_SetError("seek not supported");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts objects, not bytes: size * count bytes are appended but count is returned.
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
      const auto* p = static_cast<const uint8_t*>(data);
      Bytes(r).insert(Bytes(r).end(), p, p + size * count);
      return count;
    };
    // Frees the stream alone; the bytes stay with the caller.
    rw->close = [](SDL_RWops* r) -> int {
      SDL_FreeRW(r);
      return 0;
    };
    return rw;
  }
  static std::vector<uint8_t>& Bytes(SDL_RWops* r) {
    return *static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
  }
};

}  // namespace

Texture2D::Texture2D(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) + " made 1 x 1 at least");
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  pixels_ = NewSurface(width, height);
  if (!pixels_) {
    Log::Error(std::string("Texture2D: cannot allocate pixels: ") + SDL_GetError());
    // The sizes follow the one-pixel fallback, so later bounds checks match the surface that
    // really exists.
    pixels_ = NewSurface(1, 1);
    width = height = 1;
  }
  name_ = Texture2DRegistry::NewName("texture2d");
  live_.kind = LivePicture::Kind::Pixels;
  live_.width = width;
  live_.height = height;
  // Borrowed from pixels_, which is not replaced after construction, so the pointer holds until
  // the destructor.
  live_.pixels = pixels_.get();
  live_.version = NextVersion();
  Texture2DRegistry::Register(name_, &live_);
  // Gives the name a size and a blank picture before the first Apply.
  Pictures::Add(name_, pixels_.get());
}

// Lookups by name must end before live_ and the surface go; the library's copy is left in place.
Texture2D::~Texture2D() { Texture2DRegistry::Unregister(name_); }

std::unique_ptr<Texture2D> Texture2D::FromPicture(std::string_view picture) {
  SurfacePtr s = ReadPicture(picture);
  if (!s) return nullptr;
  auto t = std::make_unique<Texture2D>(s->w, s->h);
  CopyBlock(*s, 0, 0, t->pixels(), 0, 0, s->w, s->h);
  t->Apply();
  return t;
}

std::unique_ptr<Texture2D> Texture2D::FromSprite(const Sprite& sprite) {
  SurfacePtr s = ReadPicture(sprite.picture);
  if (!s) return nullptr;
  // A sprite without a rectangle shows the whole picture.
  Rect r = sprite.rect.value_or(Rect{0, 0, static_cast<float>(s->w), static_cast<float>(s->h)});
  int x = static_cast<int>(r.x), top = static_cast<int>(r.y);
  int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  // The sprite's rectangle counts rows from the top; blocks from the bottom.
  int y = s->h - top - h;
  // In a picture 100 high, a rectangle with top 10 and height 30 gives y 60, its lowest row
  // counted from the bottom.
  if (w < 1 || h < 1 || x < 0 || y < 0 || x + w > s->w || y + h > s->h) {
    Log::Error("Texture2D: the sprite's rectangle is outside picture '" + sprite.picture + "'");
    return nullptr;
  }
  auto t = std::make_unique<Texture2D>(w, h);
  CopyBlock(*s, x, y, t->pixels(), 0, 0, w, h);
  t->Apply();
  return t;
}

Sprite Texture2D::ToSprite(Vector2 pivot, float pixelsPerUnit) const {
  Sprite s(name_, pivot);
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

// With a width of 100 and a block 30 wide, x may be at most 70. The size is tested before it is
// subtracted.
bool Texture2D::Inside(int x, int y, int w, int h, const char* what) const {
  // Written so that huge values cannot overflow.
  if (w >= 1 && h >= 1 && x >= 0 && y >= 0 && x <= width() - w && y <= height() - h) return true;
  Log::Error(std::string("Texture2D: ") + what + " block at (" + std::to_string(x) + ", " + std::to_string(y) +
             ") of " + std::to_string(w) + " x " + std::to_string(h) + " is outside the " + std::to_string(width()) +
             " x " + std::to_string(height()) + " texture; refused");
  return false;
}

// Checks nothing itself: both surfaces must be RGBA32 and the block must already be known to fit
// in each.
void Texture2D::CopyBlock(const SDL_Surface& from, int fromX, int fromY, SDL_Surface& to, int toX, int toY, int w,
                          int h) {
  for (int row = 0; row < h; ++row)
    std::memmove(At(to, toX, toY + row), At(from, fromX, fromY + row), static_cast<size_t>(w) * 4);
}

// Reads the CPU pixels, so edits show here before they are applied.
Color Texture2D::GetPixel(int x, int y) const {
  if (!Inside(x, y, 1, 1, "GetPixel")) return Color::Clear();
  return ToColor(At(*pixels_, x, y));
}

bool Texture2D::SetPixel(int x, int y, Color color) {
  if (!Inside(x, y, 1, 1, "SetPixel")) return false;
  Store(At(*pixels_, x, y), color);
  return true;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width(), height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  if (!Inside(x, y, w, h, "GetPixels")) return {};
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int row = 0; row < h; ++row) {
    // Found anew for each row, since going up in y means going back in memory.
    const uint8_t* p = At(*pixels_, x, y + row);
    for (int col = 0; col < w; ++col, p += 4) out.push_back(ToColor(p));
  }
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) { return SetPixels(0, 0, width(), height(), pixels); }

bool Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& pixels) {
  if (!Inside(x, y, w, h, "SetPixels")) return false;
  // The count must match exactly. Both checks come before the first write, so a refused call
  // leaves the pixels unchanged.
  if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    Log::Error("Texture2D: SetPixels got " + std::to_string(pixels.size()) + " colours for a block of " +
               std::to_string(w) + " x " + std::to_string(h) + "; refused");
    return false;
  }
  // Colours run from the bottom row up: in a 2 x 2 block the first two fill the lower row and the
  // last two the upper.
  const Color* c = pixels.data();
  for (int row = 0; row < h; ++row) {
    uint8_t* p = At(*pixels_, x, y + row);
    for (int col = 0; col < w; ++col, p += 4) Store(p, *c++);
  }
  return true;
}

// Takes the source's current pixels, applied or not, and changes only the CPU side here until
// Apply.
bool Texture2D::CopyFrom(const Texture2D& source, int sx, int sy, int w, int h, int dx, int dy) {
  if (!source.Inside(sx, sy, w, h, "CopyFrom source") || !Inside(dx, dy, w, h, "CopyFrom destination")) return false;
  CopyBlock(*source.pixels_, sx, sy, *pixels_, dx, dy, w, h);
  return true;
}

bool Texture2D::CopyFrom(std::string_view picture, int sx, int sy, int w, int h, int dx, int dy) {
  // Converts or rasterises the whole picture on each call, however small the block. To take many
  // blocks from one picture, read it once with FromPicture and use the other overload.
  SurfacePtr s = ReadPicture(picture);
  if (!s) return false;
  if (w < 1 || h < 1 || sx < 0 || sy < 0 || sx > s->w - w || sy > s->h - h) {
    Log::Error("Texture2D: CopyFrom block at (" + std::to_string(sx) + ", " + std::to_string(sy) + ") of " +
               std::to_string(w) + " x " + std::to_string(h) + " is outside picture '" + std::string(picture) + "' (" +
               std::to_string(s->w) + " x " + std::to_string(s->h) + "); refused");
    return false;
  }
  if (!Inside(dx, dy, w, h, "CopyFrom destination")) return false;
  CopyBlock(*s, sx, sy, *pixels_, dx, dy, w, h);
  return true;
}

// Setting and copying pixels do not call this, so many edits can share one upload. Without a
// renderer the GPU step is skipped, but the library still gets the new pixels.
void Texture2D::Apply() {
  live_.version = NextVersion();
  if (Graphics* g = Graphics::Current(); g && g->renderer()) g->textures().Live(name_);
  Pictures::Add(name_, pixels_.get());
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> bytes;
  SDL_RWops* rw = ByteSink::Open(bytes);
  // The 0 tells SDL_image to leave the stream open, so it is closed below on success and failure
  // alike.
  if (!rw || IMG_SavePNG_RW(pixels_.get(), rw, 0) != 0) {
    Log::Error(std::string("Texture2D: cannot encode PNG: ") + IMG_GetError());
    // An encoder may have written part of the file before failing; clearing keeps the promise of
    // an empty result.
    bytes.clear();
  }
  if (rw) SDL_RWclose(rw);
  return bytes;
}

// Saves the CPU pixels, including edits not yet applied, and needs no drawing device.
bool Texture2D::SaveToPNG(const std::string& path) const {
  if (IMG_SavePNG(pixels_.get(), path.c_str()) == 0) return true;
  Log::Error("Texture2D: cannot save PNG '" + path + "': " + IMG_GetError());
  return false;
}

}  // namespace engine
