#pragma once
// A locale as managed runtimes (.NET, Unity) describe it to their programs:
// the system language as an English name ("Spanish"), and the culture name
// ("es-MX"). Game code that decides by these names reads the same on every
// platform.
#include <string>
#include <string_view>

namespace engine {

struct LocaleInfo {
  // What the platform reports for a language it has no name for (Persian,
  // Galician, Quechua, ...).
  static constexpr std::string_view kUnknownLanguage = "Unknown";

  std::string languageName;  // "English", "Spanish", ..., or kUnknownLanguage
  std::string cultureName;   // "es-MX", "fa", ...; empty for text that is no tag

  // For a tag in any common spelling ("es_MX", "es-mx", "iw-IL").
  static LocaleInfo ForTag(std::string_view tag);
  // For the device locale (Device::locale()).
  static LocaleInfo Current();

  bool operator==(const LocaleInfo&) const = default;
};

}  // namespace engine
