/*
 * Turns a locale tag into a normalised culture name and an English language name. ForTag has
 * Device normalise the tag, replaces outdated language codes, then names Chinese by script or
 * region and other languages from a table. The subtag helpers compare exact letters and so rely on
 * that normalised form. Text that is no tag gives an empty culture name and kUnknownLanguage.
 */
#include "engine/platform/LocaleInfo.h"

#include <array>
#include <utility>

#include "engine/platform/Device.h"

namespace engine {
namespace {

// Language subtag to the name the managed runtimes give it. Languages they
// do not name are missing on purpose.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kLanguageNames{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},    {"zh", "Chinese"},
}};

// Older codes some systems (Android among them) still report.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kRenamedLanguages{{
    {"iw", "he"},
    {"in", "id"},
    {"ji", "yi"},
}};

// Counts from 0: in "zh-Hant-TW", index 2 steps to 3, then to 8, and gives "TW". An index past the
// last subtag gives an empty view.
std::string_view Subtag(std::string_view tag, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = tag.find('-', start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  // When no separator follows, find gives npos; the difference is then a huge count, which substr
  // cuts to the end of the tag.
  return tag.substr(start, tag.find('-', start) - start);
}

bool HasSubtag(std::string_view tag, std::string_view wanted) {
  // Starts at 1 to leave out the language. A normalised tag has no empty subtags, so an empty one
  // marks the end.
  for (size_t i = 1;; ++i) {
    std::string_view part = Subtag(tag, i);
    if (part.empty()) return false;
    if (part == wanted) return true;
  }
}

// Chinese is named by its writing: traditional where the script or the
// region says so, simplified otherwise.
std::string_view ChineseName(std::string_view culture) {
  // A bare "zh" says nothing about the writing, so it gets the neutral name.
  if (Subtag(culture, 1).empty()) return "Chinese";
  if (HasSubtag(culture, "Hant") || HasSubtag(culture, "TW") || HasSubtag(culture, "HK") || HasSubtag(culture, "MO"))
    return "ChineseTraditional";
  return "ChineseSimplified";
}

}  // namespace

LocaleInfo LocaleInfo::ForTag(std::string_view tag) {
  LocaleInfo info;
  // Stays in place when the tag is invalid or the table has no name for its language.
  info.languageName = kUnknownLanguage;
  info.cultureName = Device::NormalizeLocaleTag(tag);
  if (info.cultureName.empty()) return info;

  std::string_view language = Subtag(info.cultureName, 0);
  for (const auto& [old, current] : kRenamedLanguages) {
    if (language != old) continue;
    // Only the language changes and the rest is kept: "iw-IL" becomes "he" plus "-IL".
    info.cultureName = std::string(current) + info.cultureName.substr(old.size());
    // language is a view into cultureName, which was just replaced, so it has to be taken again.
    language = Subtag(info.cultureName, 0);
    break;
  }
  // Chinese returns before the table lookup, which would give the neutral name whatever the script
  // or region.
  if (language == "zh") {
    info.languageName = ChineseName(info.cultureName);
    return info;
  }
  for (const auto& [code, name] : kLanguageNames)
    if (code == language) info.languageName = name;
  return info;
}

// The device locale is already normalised, and normalising it again leaves it unchanged.
LocaleInfo LocaleInfo::Current() { return ForTag(Device::locale()); }

}  // namespace engine
