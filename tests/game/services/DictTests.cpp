/*
 * Checks the lookup from a language code to that language's own name, including codes that must
 * give "Missing", and the exact bytes of the Russian name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/Dict.h"

namespace {

using Lumora::Dict;

TEST(DictTest, NamesEveryCodeInItsOwnLanguageAndMissingOtherwise) {
  struct Case {
    const char* code;
    const char* name;
  };
  // Codes match exactly: capitals or a trailing space are not forgiven, so "EN" and "en " are both
  // missing.
  const Case cases[] = {
      {"en", "ENGLISH"},  {"pt", "PORTUGUÊS"}, {"de", "DEUTSCH"},        {"fr", "FRANÇAIS"}, {"ru", "Pусский"},
      {"it", "ITALIANO"}, {"es", "ESPAÑOL"},   {"la", "ESPAÑOL LATINO"}, {"ko", "한국어"},   {"fa", "Missing"},
      {"", "Missing"},    {"EN", "Missing"},   {"xx", "Missing"},        {"en ", "Missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(Dict::FromCode(c.code), c.name) << '"' << c.code << '"';
  // Checked after the lookups, so a failed one that added its key to the table would show.
  EXPECT_EQ(Dict::lenguages.size(), 9u);
  EXPECT_EQ(Dict::lenguages.count("fa"), 0u);
}

TEST(DictTest, RussianStartsWithALatinCapitalPFollowedByCyrillic) {
  const std::string name = Dict::FromCode("ru");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name[0], 'P');  // U+0050, one byte
  // "усский": U+0443 U+0441 U+0441 U+043A U+0438 U+0439, two bytes each.
  EXPECT_EQ(name.substr(1), "\u0443\u0441\u0441\u043A\u0438\u0439");
  EXPECT_NE(name, "\u0420\u0443\u0441\u0441\u043A\u0438\u0439");  // not the Cyrillic Р
}

}  // namespace
