#include <cmath>
#include <span>

#include "engine/assets/Pictures.h"
#include "engine/platform/HttpPicture.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {

// Downloaded bytes become a picture only when their header names a PNG, JPEG
// or SVG within the size limit, and the picture made is the size the header
// announced: no decoder gets to make one the check did not see.
std::string Picture(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  engine::Pictures::Clear();  // so a refused picture cannot find the last one added
  engine::Vector2 peeked;
  const bool known = engine::HttpPicture::PeekSize(bytes, peeked);
  const bool fits = known && peeked.x >= 1 && peeked.y >= 1 && peeked.x <= engine::HttpPicture::kMaxSide &&
                    peeked.y <= engine::HttpPicture::kMaxSide;
  std::string error;
  const bool added = engine::HttpPicture::Add("download/fuzz", bytes, &error);
  const engine::PictureSource& picture = engine::Pictures::Get("download/fuzz");
  if (!added) {
    if (error.empty()) return "refused without a reason";
    return picture.ok ? "refused, yet a picture stands under its name" : "";
  }
  if (!error.empty()) return "added, with an error";
  if (!fits) return "added, though its header is no picture within the size limit";
  if (!picture.ok) return "added, yet no picture stands under its name";
  // An SVG's size may hold a fraction of a pixel; it is drawn at the whole pixels.
  if (picture.size.x != std::trunc(peeked.x) || picture.size.y != std::trunc(peeked.y))
    return "decoded to another size than its header said";
  return {};
}

}  // namespace fuzz
