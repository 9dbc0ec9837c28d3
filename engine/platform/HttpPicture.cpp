/*
 * Turns downloaded bytes into a library picture in two stages. Sniff recognises the format from
 * the content and reads the announced size without decoding; PeekSize stops there. Add then checks
 * that size against the limits, lets SDL_image decode from memory and passes the surface to
 * Pictures. Each failure leaves through Fail, which fills in the reason if the caller asked for
 * one.
 */
#include "engine/platform/HttpPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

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

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool JpegSize(std::span<const std::uint8_t> b, Vector2& size) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return false;
    const std::uint8_t marker = b[i + 1];
    // Extra 0xFF bytes may pad the space before a marker, so move on by one and look again.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const std::uint32_t length = Be16(b.data() + i + 2);
    // C4, C8 and CC lie within the start-of-frame range but do not begin a frame, so they are
    // skipped like other segments.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // After the marker and length come one byte of precision, the height at i + 5 and the width
      // at i + 7, so the frame must reach i + 9.
      if (i + 9 > b.size()) return false;
      size = {static_cast<float>(Be16(b.data() + i + 7)), static_cast<float>(Be16(b.data() + i + 5))};
      return true;
    }
    if (length < 2) return false;
    // The length counts its own two bytes but not the two of the marker: a segment at 2 with
    // length 16 puts the next marker at 20.
    i += 2 + length;
  }
  return false;
}

bool LooksLikeSvg(std::span<const std::uint8_t> b) {
  // The tag may follow an XML declaration or comments, so the first 1024 bytes are searched, not
  // just the start.
  std::string_view head(reinterpret_cast<const char*>(b.data()), std::min<size_t>(b.size(), 1024));
  return head.find("<svg") != std::string_view::npos;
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
  // The lower bound also keeps a fractional SVG side from becoming 0 in the integer casts below.
  if (size.x < 1 || size.y < 1 || size.x > kMaxSide || size.y > kMaxSide)
    return Fail(error, "a picture of " + std::to_string(static_cast<long>(size.x)) + " x " +
                           std::to_string(static_cast<long>(size.y)) + " pixels is refused");
  // SDL reads straight from the caller's bytes without copying them, so the stream must be closed
  // before they go away.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Fail(error, SDL_GetError());
  SDL_Surface* decoded = kind == Kind::Svg ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(size.x), static_cast<int>(size.y))
                                           : IMG_Load_RW(rw, 0);
  // IMG_Load_RW was told with 0 not to close the stream, so this one close serves both decoders.
  SDL_RWclose(rw);
  SurfacePtr surface(decoded);
  if (!surface) return Fail(error, std::string("cannot be decoded: ") + IMG_GetError());
  Pictures::Add(name, surface.get());
  // The library's own entry shows whether the decoded surface was accepted.
  if (!Pictures::Get(name).ok) return Fail(error, "cannot be converted");
  return true;
}

}  // namespace engine
