#include "engine/platform/HttpPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <sstream>
#include <string>

#include "engine/assets/Pictures.h"

namespace engine {
namespace {

enum class Kind { None, Png, Jpeg, Svg };

// Each byte is widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit a
// signed int. The caller makes sure that four bytes are there.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

bool PngSize(std::span<const std::uint8_t> b, Vector2& size) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
  // width at 16 and height at 20.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
    return false;
  size = {static_cast<float>(Be32(b.data() + 16)), static_cast<float>(Be32(b.data() + 20))};
  return true;
}

// Walks the JPEG markers the way the decoder reads them, up to the first
// start-of-frame, which holds the size. A marker the decoder would not simply
// step over refuses the file, so both always reach the same frame.
bool JpegSize(std::span<const std::uint8_t> b, Vector2& size) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 2 <= b.size()) {
    if (b[i] != 0xFF) return false;
    const std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // restart and TEM markers have no length
      i += 2;
      continue;
    }
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    const bool segment = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD ||
                         (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    if (!startOfFrame && !segment) return false;
    if (startOfFrame) {
      if (i + 9 > b.size()) return false;
      size = {static_cast<float>(Be16(b.data() + i + 7)), static_cast<float>(Be16(b.data() + i + 5))};
      return true;
    }
    if (i + 4 > b.size()) return false;
    const std::uint32_t length = Be16(b.data() + i + 2);
    if (length < 2) return false;
    i += 2 + length;
  }
  return false;
}

// An SVG is text: the decoder reads it only up to its first zero byte.
bool LooksLikeSvg(std::span<const std::uint8_t> b) {
  std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
  return text.find('\0') == std::string_view::npos &&
         text.substr(0, std::min<size_t>(text.size(), 1024)).find("<svg") != std::string_view::npos;
}

Kind Sniff(std::span<const std::uint8_t> b, Vector2& size) {
  if (PngSize(b, size)) return Kind::Png;
  if (JpegSize(b, size)) return Kind::Jpeg;
  if (LooksLikeSvg(b)) {
    std::string_view text(reinterpret_cast<const char*>(b.data()), b.size());
    if (Pictures::ParseSvgSize(text, size)) return Kind::Svg;
  }
  return Kind::None;
}

// The SVG decoder takes its size from the last <svg> element it meets, and
// fails (losing memory) on a document in which it finds none. An empty
// element naming the size checked ends the document it is given, so it always
// has one and draws exactly that size. The '>' first closes any tag left open.
SDL_Surface* DecodeSvg(std::span<const std::uint8_t> bytes, int width, int height) {
  std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  text += "><svg width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"/>";
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return s;
}

// The decoder of the kind sniffed, never one SDL_image would guess from the
// bytes: a JPEG header followed by SVG text must not decode as the SVG.
SDL_Surface* Decode(Kind kind, std::span<const std::uint8_t> bytes, int width, int height) {
  if (kind == Kind::Svg) return DecodeSvg(bytes, width, height);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = kind == Kind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  return s;
}

std::string Pixels(float side) {
  std::ostringstream out;
  out << side;  // any float, even one no integer holds
  return out.str();
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

bool HttpPicture::PeekSize(std::span<const std::uint8_t> bytes, Vector2& size) {
  return Sniff(bytes, size) != Kind::None;
}

bool HttpPicture::Add(std::string_view name, std::string_view bytes, std::string* error) {
  return Add(name, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

bool HttpPicture::Add(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error) {
  Vector2 size;
  const Kind kind = Sniff(bytes, size);
  if (kind == Kind::None) return Fail(error, "not a PNG, JPEG or SVG picture");
  // Written so that NaN is refused too.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= kMaxSide && size.y <= kMaxSide))
    return Fail(error, "a picture of " + Pixels(size.x) + " x " + Pixels(size.y) + " pixels is refused");
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  SurfacePtr surface(Decode(kind, bytes, width, height));
  if (!surface) return Fail(error, std::string("cannot be decoded: ") + IMG_GetError());
  if (surface->w > width || surface->h > height)
    return Fail(error, "decodes to " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                           " pixels, more than its header says");
  Pictures::Add(name, surface.get());
  if (!Pictures::Get(name).ok) return Fail(error, "cannot be converted");
  return true;
}

}  // namespace engine
