/*
 * Checks the profile record and its conversion to and from the .NET binary format. A file written
 * by .NET pins the layout, and round trips cover extreme values. Documents built by hand stand for
 * files that the current writer would not produce, such as ones with additional, absent or
 * mistyped members. Cut files and files of another kind must give an error and no profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NrbfList.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "engine/platform/TempFolder.h"
#include "game/progress/User.h"

namespace nrbf = engine::nrbf;

namespace {

const std::filesystem::path kFixture =
    std::filesystem::path(SUNVALE_SOURCE_DIR) / "tests/fixtures/profile-dotnet.binary";

// The order counts as well: the names are compared with the members of a saved file in sequence.
const std::vector<std::string> kMembers = {"Language",          "FirstTime",     "Muted",           "Advertisement",
                                           "difficulty",        "starsAmount",   "gamesCompleted",  "gamesUnlocked",
                                           "stickersUnblocked", "stickerPlaced", "buildGameVehicle"};

// Must describe the same profile as the fixture file, with which it is compared as a whole.
// Members not set here have their default value in that file too.
User FixtureProfile() {
  User u;
  u.Language = "fr";
  u.starsAmount = 123456;
  u.gamesCompleted = {"Counting", "Dentist"};
  u.gamesUnlocked = {"Counting", "Dentist", "Areas"};
  u.stickersUnblocked = 2;
  u.stickerPlaced[1] = true;
  u.buildGameVehicle = 9;
  return u;
}

User Load(const std::vector<std::uint8_t>& bytes) {
  UserParseResult parsed = DeserializeUser(bytes);
  // Turns a parse error into a failed test that shows its text, so callers can use the result
  // directly.
  if (!parsed.user) throw std::runtime_error(parsed.error);
  return *parsed.user;
}

TEST(User, NewProfileHasTheListedDefaults) {
  User u;
  EXPECT_EQ(u.Language, "en");
  EXPECT_TRUE(u.FirstTime);
  EXPECT_FALSE(u.Muted);
  EXPECT_TRUE(u.Advertisement);
  EXPECT_EQ(u.difficulty, 1);
  EXPECT_EQ(u.starsAmount, 5000);
  EXPECT_TRUE(u.gamesCompleted.empty() && u.gamesUnlocked.empty());
  EXPECT_EQ(u.stickersUnblocked, 0);
  EXPECT_EQ(u.stickerPlaced, std::vector<bool>(115, false));
  EXPECT_EQ(u.buildGameVehicle, 0);
}

TEST(User, ReadsTheFileDotNetWrote) {
  std::vector<std::uint8_t> bytes = enginetest::ReadBytes(kFixture);
  // Stops here if the fixture could not be read, instead of failing later with a parse error.
  ASSERT_FALSE(bytes.empty()) << kFixture;
  User u = Load(bytes);
  EXPECT_EQ(u.Language, "fr");
  EXPECT_TRUE(u.FirstTime);
  EXPECT_FALSE(u.Muted);
  EXPECT_TRUE(u.Advertisement);
  EXPECT_EQ(u.difficulty, 1);
  EXPECT_EQ(u.starsAmount, 123456);
  EXPECT_EQ(u.gamesCompleted, (std::vector<std::string>{"Counting", "Dentist"}));
  EXPECT_EQ(u.gamesUnlocked, (std::vector<std::string>{"Counting", "Dentist", "Areas"}));
  EXPECT_EQ(u.stickersUnblocked, 2);
  std::vector<bool> placed(115, false);
  placed[1] = true;
  EXPECT_EQ(u.stickerPlaced, placed);
  EXPECT_EQ(u.buildGameVehicle, 9);
  EXPECT_EQ(u, FixtureProfile());

  // Our writer produces the same layout, byte for byte, up to where .NET shared
  // the second list's strings with the first; only the lists' change counters
  // (the history of each list) differ.
  std::vector<std::uint8_t> ours = SerializeUser(u);
  const std::size_t sharedStringsAt = 0x3A3;
  // Makes sure our output reaches past the compared range, as std::equal does not check the length
  // of its second range.
  ASSERT_GT(ours.size(), sharedStringsAt);
  // Copies the two four-byte counters from the .NET file into our bytes, so the comparison ignores
  // them. The first covers 0x2DD to 0x2E0.
  for (std::size_t version : {0x2DDu, 0x2F3u})
    for (std::size_t i = version; i < version + 4; ++i) ours[i] = bytes[i];
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + sharedStringsAt, ours.begin()));
}

TEST(User, OwnFileRoundTripsToAnEqualRecord) {
  User full;
  full.Language = "fa";
  full.FirstTime = false;
  full.Muted = true;
  full.Advertisement = false;
  full.difficulty = -3;
  // The largest value that a 32-bit int can hold.
  full.starsAmount = 2147483647;
  for (int i = 0; i < 300; ++i) full.gamesCompleted.push_back("Game" + std::to_string(i) + (i % 2 ? "ñandú" : ""));
  // Mixes characters of two, three and four UTF-8 bytes with an empty string. The one of 200
  // characters needs two length bytes in this format, as a single byte reaches only to 127.
  full.gamesUnlocked = {"Ünïcödé", "汉字", "خداحافظ", "😀", "", std::string(200, 'x')};
  full.stickersUnblocked = 115;
  // Sets flags 0, 3, 6 and so on up to 114, the last one, which makes 39 of the 115.
  for (std::size_t i = 0; i < full.stickerPlaced.size(); i += 3) full.stickerPlaced[i] = true;
  full.buildGameVehicle = 41;

  User sizes;  // list lengths around the capacity steps of the list
  // 200 flags are more than the default 115, so the loaded length has to come from the file.
  sizes.stickerPlaced.assign(200, true);
  for (const User& u : {User{}, full, sizes, FixtureProfile()}) EXPECT_EQ(Load(SerializeUser(u)), u);
  // A .NET list grows its array to 4, 8 and then 16 slots. Lengths 4 and 8 fill it exactly, while
  // 1, 5 and 9 leave spare slots that must not come back as entries.
  for (std::size_t n : {1u, 4u, 5u, 8u, 9u}) {
    sizes.gamesUnlocked.assign(n, "Areas");
    EXPECT_EQ(Load(SerializeUser(sizes)), sizes) << n;
  }
}

TEST(User, OlderLayoutWithTwoMoreBooleansLoadsAndSavesInTheCurrentLayout) {
  const User expected = FixtureProfile();
  nrbf::Document doc;
  nrbf::ClassObject record{"User", "Sunvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", {}};
  auto boolean = nrbf::TypeInfo::ForPrimitive(nrbf::PrimitiveType::Boolean);
  auto int32 = nrbf::TypeInfo::ForPrimitive(nrbf::PrimitiveType::Int32);
  record.Add("Language", nrbf::TypeInfo::ForString(), doc.AddString(expected.Language));
  record.Add("FirstTime", boolean, nrbf::Primitive::Boolean(expected.FirstTime));
  record.Add("Muted", boolean, nrbf::Primitive::Boolean(expected.Muted));
  record.Add("Advertisement", boolean, nrbf::Primitive::Boolean(expected.Advertisement));
  // The two additional members sit in the middle, so a reader going by position would be off by
  // two from difficulty onwards; members have to be found by name.
  record.Add("Vibration", boolean, nrbf::Primitive::Boolean(true));
  record.Add("Notifications", boolean, nrbf::Primitive::Boolean(false));
  record.Add("difficulty", int32, nrbf::Primitive::Int32(expected.difficulty));
  record.Add("starsAmount", int32, nrbf::Primitive::Int32(expected.starsAmount));
  record.Add("gamesCompleted", nrbf::StringListType(), nrbf::AddStringList(doc, expected.gamesCompleted));
  record.Add("gamesUnlocked", nrbf::StringListType(), nrbf::AddStringList(doc, expected.gamesUnlocked));
  record.Add("stickersUnblocked", int32, nrbf::Primitive::Int32(expected.stickersUnblocked));
  std::vector<nrbf::Value> flags;
  for (bool placed : expected.stickerPlaced) flags.emplace_back(nrbf::Primitive::Boolean(placed));
  record.Add("stickerPlaced", nrbf::TypeInfo::ForPrimitiveArray(nrbf::PrimitiveType::Boolean),
             doc.AddArray(boolean, flags));
  record.Add("buildGameVehicle", int32, nrbf::Primitive::Int32(expected.buildGameVehicle));
  // The root can be set only now, because the record gets its id when it is added.
  doc.rootId = doc.Add(record).id;

  User loaded = Load(nrbf::Write(doc));
  EXPECT_EQ(loaded, expected);

  std::vector<std::uint8_t> saved = SerializeUser(loaded);
  nrbf::ReadResult again = nrbf::Read(saved);
  ASSERT_TRUE(again) << again.error;
  std::vector<std::string> names;
  for (const nrbf::Member& m : again.document->RootClass()->members) names.push_back(m.name);
  EXPECT_EQ(names, kMembers);
  // The additional members leave no trace: the bytes equal those of a profile that never had them.
  EXPECT_EQ(saved, SerializeUser(expected));
}

TEST(User, MissingOrMistypedMembersKeepTheirDefaults) {
  nrbf::Document doc;
  // Neither the class name nor the assembly matches the usual one, and the record must load all
  // the same.
  nrbf::ClassObject record{"Renamed.User", "Another, Version=2.0.0.0", {}};
  // A narrower integer is accepted when its value fits, so 77 arrives in the int member.
  record.Add("starsAmount", nrbf::TypeInfo::ForPrimitive(nrbf::PrimitiveType::Int16), nrbf::Primitive::Int16(77));
  record.Add("Language", nrbf::TypeInfo::ForString(), doc.AddString("pt"));
  record.Add("Muted", nrbf::TypeInfo::ForString(), doc.AddString("yes"));             // not a Boolean
  record.Add("difficulty", nrbf::TypeInfo::ForPrimitive(nrbf::PrimitiveType::Int64),  // does not fit an int
             nrbf::Primitive::Int64(1ll << 40));
  // A null in place of the list leaves the default empty list.
  record.Add("gamesCompleted", nrbf::TypeInfo::ForObject(), nrbf::Null{});
  doc.rootId = doc.Add(record).id;

  User expected;
  expected.Language = "pt";
  expected.starsAmount = 77;
  EXPECT_EQ(Load(nrbf::Write(doc)), expected);
}

TEST(User, CutOrForeignFilesAreErrors) {
  const std::vector<std::uint8_t> bytes = SerializeUser(FixtureProfile());
  // Tries each length from 0 to one byte short of the whole file; none may yield a partly filled
  // profile.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    UserParseResult parsed = DeserializeUser(std::span(bytes).first(length));
    EXPECT_FALSE(parsed.user) << "cut at " << length;
    EXPECT_FALSE(parsed.error.empty());
  }
  nrbf::Document text;
  // This is a well-formed document, but its root is a string, so the error has to come from the
  // missing class and not from the parsing.
  text.rootId = text.AddString("not a profile").id;
  UserParseResult parsed = DeserializeUser(nrbf::Write(text));
  EXPECT_FALSE(parsed.user);
  EXPECT_NE(parsed.error.find("class"), std::string::npos);
}

}  // namespace
