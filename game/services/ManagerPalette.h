#pragma once
// The game's shared colours, and conversions between colours and the
// hexadecimal forms designers write them in.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Math.h"

class ManagerPalette {
 public:
  static constexpr engine::Color TransparentWhite{1, 1, 1, 0};
  static constexpr engine::Color Transparent1{1, 1, 1, 0.1f};
  static constexpr engine::Color TransparentBlack{0, 0, 0, 0};

  static constexpr std::array<engine::Color, 4> Colors{{
      {0.4f, 0.7f, 0.2f, 1},
      {0.4f, 0, 0.5f, 1},
      {0, 0.7f, 0.64f, 1},
      {0.85f, 0.7f, 0.23f, 1},
  }};

  // The brand colours, in this order; ColorsPantone names the same ones.
  static const std::array<std::string, 11>& ColorsHex();
  static const std::map<std::string, uint32_t>& ColorsPantone();

  // From a 24-bit 0xRRGGBB value.
  static engine::Color Hex2Color(uint32_t hex, float alpha);
  // From six hexadecimal digits RRGGBB (no '#'), opaque. Anything else is
  // logged and gives opaque black.
  static engine::Color Hex2Color(const std::string& hex);
  // "#RRGGBB", upper case.
  static std::string Color2Hex(engine::Color color);
};
