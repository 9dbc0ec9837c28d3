#include "game/progress/DeviceLanguage.h"

#include <algorithm>
#include <array>

namespace DeviceLanguage {
namespace {

// Spanish-speaking cultures of the Americas: they get Latin-American Spanish.
constexpr std::array<std::string_view, 19> kLatinAmericanSpanish = {
    "es-AR", "es-BO", "es-CL", "es-CO", "es-CR", "es-DO", "es-EC", "es-GT", "es-HN", "es-MX",
    "es-NI", "es-PA", "es-PE", "es-PR", "es-PY", "es-SV", "es-US", "es-UY", "es-VE"};

template <size_t N>
bool OneOf(std::string_view value, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The first matching row wins. Italian is deliberately not detected: Italian
// devices start in English and reach Italian through the language screen.
std::string CodeFor(std::string_view systemLanguage, std::string_view cultureName) {
  const std::string_view lang = systemLanguage;
  if (lang == "English") return "en";
  if (lang == "French") return "fr";
  if (lang == "German") return "de";
  if (lang == "Korean") return "ko";
  if (lang == "Portuguese") return "pt";
  if (lang == "Russian" || lang == "Ukrainian" || lang == "Belarusian") return "ru";
  if (lang == "Basque" || lang == "Catalan") return "es";
  if (lang == "Spanish") return OneOf(cultureName, kLatinAmericanSpanish) ? "la" : "es";
  // Languages the platform may not name are told apart by the culture alone.
  if (OneOf(cultureName, std::array<std::string_view, 3>{"quz-PE", "quz-BO", "quz-EC"})) return "la";
  if (OneOf(cultureName, std::array<std::string_view, 2>{"gl", "gl-ES"})) return "es";
  if (OneOf(cultureName, std::array<std::string_view, 2>{"fa", "fa-IR"})) return "fa";
  return "en";
}

}  // namespace DeviceLanguage
