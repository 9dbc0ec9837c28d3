// The language a new profile starts in, from the device locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/progress/DeviceLanguage.h"
#include "game/progress/ManagerUser.h"

namespace {

// One row of the table: the tag handed to the device as its locale, and the game language code
// that must come back for it.
struct LocaleCase {
  const char* tag;
  const char* code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failing row then prints as es-MX -> la instead of as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.tag << " -> " << c.code; }

class DeviceLanguageTest : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override {
    // The sink captures the fixture's pointer and appends to its lines, so it has to be removed
    // before the fixture is destroyed.
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink);
    // The locale outlives the fixture; the reset keeps one row's tag from reaching the next test.
    engine::Device::Reset();
  }
  std::vector<std::string> lines;
  int sink = 0;
};

TEST_P(DeviceLanguageTest, DeviceLocaleGivesTheStartingLanguage) {
  engine::Device::SetLocale(GetParam().tag);
  EXPECT_EQ(ManagerUser::GetUserLanguage(), GetParam().code);
  // Comparing the whole vector also requires that the lookup logs this one line and nothing else.
  EXPECT_EQ(lines, std::vector<std::string>{std::string("Final language: ") + GetParam().code});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeviceLanguageTest,
    ::testing::Values(
        // One named language each.
        LocaleCase{"en-US", "en"}, LocaleCase{"en-GB", "en"}, LocaleCase{"fr-FR", "fr"}, LocaleCase{"fr-CA", "fr"},
        LocaleCase{"de-DE", "de"}, LocaleCase{"de-AT", "de"}, LocaleCase{"ko-KR", "ko"}, LocaleCase{"pt-BR", "pt"},
        LocaleCase{"pt-PT", "pt"}, LocaleCase{"ru-RU", "ru"}, LocaleCase{"uk-UA", "ru"}, LocaleCase{"be-BY", "ru"},
        LocaleCase{"eu-ES", "es"}, LocaleCase{"ca-ES", "es"},
        // Spanish: the Americas' cultures, then the rest.
        LocaleCase{"es-AR", "la"}, LocaleCase{"es-BO", "la"}, LocaleCase{"es-CL", "la"}, LocaleCase{"es-CO", "la"},
        LocaleCase{"es-CR", "la"}, LocaleCase{"es-DO", "la"}, LocaleCase{"es-EC", "la"}, LocaleCase{"es-GT", "la"},
        LocaleCase{"es-HN", "la"}, LocaleCase{"es-MX", "la"}, LocaleCase{"es-NI", "la"}, LocaleCase{"es-PA", "la"},
        LocaleCase{"es-PE", "la"}, LocaleCase{"es-PR", "la"}, LocaleCase{"es-PY", "la"}, LocaleCase{"es-SV", "la"},
        LocaleCase{"es-US", "la"}, LocaleCase{"es-UY", "la"}, LocaleCase{"es-VE", "la"}, LocaleCase{"es_mx", "la"},
        LocaleCase{"es-ES", "es"}, LocaleCase{"es", "es"}, LocaleCase{"es-419", "es"}, LocaleCase{"es-GQ", "es"},
        // Languages without a platform name, told apart by the culture.
        LocaleCase{"quz-PE", "la"}, LocaleCase{"quz-BO", "la"}, LocaleCase{"quz-EC", "la"}, LocaleCase{"quz", "en"},
        LocaleCase{"gl", "es"}, LocaleCase{"gl-ES", "es"}, LocaleCase{"fa", "fa"}, LocaleCase{"fa-IR", "fa"},
        LocaleCase{"fa-AF", "en"},
        // Everything else, Italian included.
        LocaleCase{"it-IT", "en"}, LocaleCase{"it", "en"}, LocaleCase{"ja-JP", "en"}, LocaleCase{"zh-Hant-TW", "en"},
        LocaleCase{"sv-SE", "en"}),
    [](const ::testing::TestParamInfo<LocaleCase>& row) {
      // Parameter names must be unique and made of letters, digits or underscores, so the
      // separators become x: es-419 turns into esx419. The rows es-MX and es_mx stay apart by case
      // alone, as esxMX and esxmx.
      std::string name = row.param.tag;
      for (char& c : name)
        if (c == '-' || c == '_') c = 'x';
      return name;
    });

// Calls the lookup directly, so a language can be paired with a culture that does not belong to
// it. English with fa-IR stops at the language and gives en; Italian with fa-IR has no language
// row to stop at, falls through to the culture and gives fa. Unknown with an empty culture ends at
// en.
TEST(DeviceLanguageRows, FirstMatchingRowWinsAndCulturesMatchExactly) {
  struct Row {
    const char* language;
    const char* culture;
    const char* code;
  };
  for (const Row& row : {
           Row{"English", "fa-IR", "en"},                                   // the language row comes first
           Row{"Spanish", "quz-PE", "es"}, Row{"Italian", "quz-PE", "la"},  // any other language, named or not
           Row{"Italian", "gl-ES", "es"}, Row{"Italian", "fa-IR", "fa"},
           Row{"Spanish", "es-mx", "es"},  // case-sensitive culture names
           Row{"Unknown", "FA-IR", "en"}, Row{"Unknown", "", "en"},
           Row{"spanish", "es-MX", "en"},  // language names too
       })
    EXPECT_EQ(DeviceLanguage::CodeFor(row.language, row.culture), row.code) << row.language << " " << row.culture;
}

}  // namespace
