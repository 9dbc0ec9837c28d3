/*
 * Holds the shared colour tables and converts between colours and hexadecimal text. Both tables
 * are built on first use and returned by reference. They repeat the same values, so an edit to one
 * must be made in the other.
 */
#include "game/services/ManagerPalette.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

const std::array<std::string, 11>& ManagerPalette::ColorsHex() {
  static const std::array<std::string, 11> values{"#046A38", "#009639", "#40C1AC", "#F4DA40", "#9BCBEB", "#407EC9",
                                                  "#0033A0", "#041E42", "#E4002B", "#ED8B00", "#F1C400"};
  return values;
}

const std::map<std::string, uint32_t>& ManagerPalette::ColorsPantone() {
  // The map sorts by name, so iterating it does not follow the order of ColorsHex.
  static const std::map<std::string, uint32_t> values{
      {"PANTONE 349C", 0x046A38}, {"PANTONE 355C", 0x009639}, {"PANTONE 7465C", 0x40C1AC}, {"PANTONE 7404C", 0xF4DA40},
      {"PANTONE 291C", 0x9BCBEB}, {"PANTONE 660C", 0x407EC9}, {"PANTONE 286C", 0x0033A0},  {"PANTONE 282C", 0x041E42},
      {"PANTONE 185C", 0xE4002B}, {"PANTONE 144C", 0xED8B00}, {"PANTONE 7406C", 0xF1C400}};
  return values;
}

engine::Color ManagerPalette::Hex2Color(uint32_t hex, float alpha) { return engine::Color::Rgb(hex, alpha); }

engine::Color ManagerPalette::Hex2Color(const std::string& hex) {
  // Entries of ColorsHex carry a '#', so they have seven characters and fail this test.
  bool valid = hex.size() == 6;
  // Checked by hand because std::stoul would accept "0x12AB" and throw on text without digits. The
  // cast matters since std::isxdigit is undefined for negative values.
  for (char c : hex) valid = valid && std::isxdigit(static_cast<unsigned char>(c));
  if (!valid) {
    engine::Log::Warning("ManagerPalette: '" + hex + "' is not a colour RRGGBB");
    return engine::Color::Black();
  }
  return engine::Color::Rgb(static_cast<uint32_t>(std::stoul(hex, nullptr, 16)), 1);
}

std::string ManagerPalette::Color2Hex(engine::Color color) {
  // Room for '#', six digits and the terminator; alpha is dropped.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color.R8(), color.G8(), color.B8());
  return text;
}
