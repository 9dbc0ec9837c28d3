#pragma once
// Pictures that arrive as bytes (a downloaded icon or banner, or one read
// back from a disk cache). The bytes are decoded before anything uses them:
// PNG, JPEG or SVG, at most kMaxSide pixels a side, checked from the file's
// header before any pixels are made, so a small file cannot claim a huge
// picture; only the decoder of the kind the header names reads the bytes. A
// picture that decodes to that size is added to the picture library under
// the given name; one that does not is refused and nothing is added.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class HttpPicture {
 public:
  static constexpr int kMaxSide = 4096;

  // True when `bytes` decoded and now stand under `name` (replacing an older
  // picture of that name). On failure the reason is in `error`.
  static bool Add(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  static bool Add(std::string_view name, std::string_view bytes, std::string* error = nullptr);

  // The side lengths a PNG or JPEG header announces, or an SVG's own size;
  // false when the bytes are none of these.
  static bool PeekSize(std::span<const std::uint8_t> bytes, Vector2& size);
};

}  // namespace engine
