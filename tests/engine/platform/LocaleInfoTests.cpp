/*
 * Checks how LocaleInfo turns a locale tag into a language name and a culture name, first through
 * ForTag with a table of tags, then through Current with the locale set on Device. The two names
 * are independent: a language without a name reads as "Unknown" but keeps its culture name, and a
 * malformed tag empties the culture name too.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/LocaleInfo.h"

using engine::LocaleInfo;

namespace {

TEST(LocaleInfo, TagsGiveTheLanguageNameAndCultureNameManagedRuntimesReport) {
  struct Case {
    const char* tag;
    const char* language;
    const char* culture;
  };
  // Culture names are normalised: "es_mx" becomes "es-MX", and "zh-hant-tw" becomes "zh-Hant-TW".
  // Chinese is told apart by script or region, and bare "zh" stays plain "Chinese". Old codes are
  // replaced before both lookups, so "iw-IL" gives Hebrew and "he-IL".
  for (const Case& c : {
           Case{"es-MX", "Spanish", "es-MX"},
           Case{"es_mx", "Spanish", "es-MX"},
           Case{"es", "Spanish", "es"},
           Case{"en-US", "English", "en-US"},
           Case{"pt-BR", "Portuguese", "pt-BR"},
           Case{"uk-UA", "Ukrainian", "uk-UA"},
           Case{"be-BY", "Belarusian", "be-BY"},
           Case{"ca-ES", "Catalan", "ca-ES"},
           Case{"eu-ES", "Basque", "eu-ES"},
           Case{"it-IT", "Italian", "it-IT"},
           Case{"ko-KR", "Korean", "ko-KR"},
           Case{"nb-NO", "Norwegian", "nb-NO"},
           Case{"hr-HR", "SerboCroatian", "hr-HR"},
           // Languages the runtimes have no name for.
           Case{"fa-IR", "Unknown", "fa-IR"},
           Case{"gl-ES", "Unknown", "gl-ES"},
           Case{"quz-PE", "Unknown", "quz-PE"},
           // Chinese by its writing.
           Case{"zh", "Chinese", "zh"},
           Case{"zh-CN", "ChineseSimplified", "zh-CN"},
           Case{"zh-Hans-SG", "ChineseSimplified", "zh-Hans-SG"},
           Case{"zh-HK", "ChineseTraditional", "zh-HK"},
           Case{"zh-hant-tw", "ChineseTraditional", "zh-Hant-TW"},
           // Old codes still reported by some systems.
           Case{"iw-IL", "Hebrew", "he-IL"},
           Case{"in_ID", "Indonesian", "id-ID"},
           Case{"ji", "Unknown", "yi"},
           // No tag at all.
           Case{"", "Unknown", ""},
           Case{"not a tag", "Unknown", ""},
       }) {
    const LocaleInfo info = LocaleInfo::ForTag(c.tag);
    EXPECT_EQ(info.languageName, c.language) << c.tag;
    EXPECT_EQ(info.cultureName, c.culture) << c.tag;
  }
}

TEST(LocaleInfo, CurrentFollowsTheDeviceLocale) {
  engine::Device::SetLocale("de-AT");
  EXPECT_EQ(LocaleInfo::Current(), (LocaleInfo{"German", "de-AT"}));
  engine::Device::SetLocale("fa");
  EXPECT_EQ(LocaleInfo::Current(), (LocaleInfo{"Unknown", "fa"}));
  // The locale is static state on Device, so it is put back before other tests run.
  engine::Device::Reset();
}

}  // namespace
