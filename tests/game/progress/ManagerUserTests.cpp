// The profile's load, save, erase and print, and the language change.
#include "engine/core/CoreFixture.h"
#include "tests/game/progress/ManagerUserFixture.h"

using enginetest::ReadBytes;
using enginetest::WriteBytes;
using usertest::ManagerUserTest;

namespace {

// DataLoad finds no file in the scratch folder, so it builds a fresh profile, takes its language
// from the device locale (fr-FR gives fr) and saves it before returning. That is why Stored() can
// read the file without a DataSave here.
TEST_F(ManagerUserTest, FirstRunMakesAProfileInTheDeviceLanguageAndSavesIt) {
  engine::Device::SetLocale("fr-FR");
  ManagerUser::UserInfo().starsAmount = 3;  // left over in memory: not carried into the new profile
  User& user = ManagerUser::DataLoad();

  // The returned reference is the one shared profile, not a copy. The other tests rely on this:
  // they edit through it and then call DataSave, which takes no argument.
  EXPECT_EQ(&user, &ManagerUser::UserInfo());
  EXPECT_EQ(user.Language, "fr");
  EXPECT_EQ(user.starsAmount, 5000);
  EXPECT_TRUE(user.gamesCompleted.empty());
  EXPECT_TRUE(user.gamesUnlocked.empty());
  EXPECT_EQ(user.stickerPlaced, std::vector<bool>(115, false));
  EXPECT_EQ(Stored(), user);
  EXPECT_EQ(Count("Final language: fr"), 1u);
  EXPECT_EQ(logLines.back(), "LANGUAGE: fr");

  // The sound manager's narrations follow the profile from now on.
  ASSERT_TRUE(ManagerSound::LanguageProvider());
  // The provider looks the language up each time it is called, so an edit in memory shows at once,
  // with no save or reload between.
  user.Language = "es";
  EXPECT_EQ(ManagerSound::LanguageProvider()(), "es");
}

// A readable file wins over the device: the German locale leaves the stored pt alone, and every
// field comes back as it was saved.
TEST_F(ManagerUserTest, StoredProfileLoadsAsItIsWhateverTheDevice) {
  User saved;
  saved.Language = "pt";
  saved.starsAmount = 42;
  saved.gamesCompleted = {"Memory", "Counting"};
  saved.gamesUnlocked = {"Puzzle"};
  saved.stickerPlaced = {true, false, true};  // shorter than the album: kept, not padded
  ASSERT_TRUE(UserFile::Save(SaveFile(), saved));
  engine::Device::SetLocale("de-DE");

  EXPECT_EQ(ManagerUser::DataLoad(), saved);
  EXPECT_EQ(Count("Final language:"), 0u);  // the device is not asked
  EXPECT_EQ(logLines.back(), "LANGUAGE: pt");
  EXPECT_EQ(ManagerSound::LanguageProvider()(), "pt");
}

TEST_F(ManagerUserTest, UnreadableFileIsKeptAsideAndANewProfileSaved) {
  std::filesystem::create_directories(SaveFile().parent_path());
  const std::vector<std::uint8_t> garbage = {0x00, 0x01, 0x02, 0xff, 0x13, 0x37};
  WriteBytes(SaveFile(), garbage);
  engine::Device::SetLocale("es-MX");

  User& user = ManagerUser::DataLoad();
  // The region matters here: es-MX gives la, not es, while fr-FR gives plain fr.
  EXPECT_EQ(user.Language, "la");
  EXPECT_EQ(user.starsAmount, 5000);
  EXPECT_EQ(Stored(), user);
  // The suffix goes after the full name, giving UserInfo_Sunvale.binary.bad, and the bytes must
  // survive unchanged. The new profile then takes the original path.
  EXPECT_EQ(ReadBytes(SaveFile().string() + ".bad"), garbage);
  EXPECT_EQ(Count(".binary.bad; starting a new profile"), 1u);
  EXPECT_EQ(logLines.back(), "LANGUAGE: la");
}

TEST_F(ManagerUserTest, WithoutADataFolderTheProfileLivesInMemory) {
  engine::Device::SetDataFolder("");
  engine::Device::SetLocale("ko-KR");
  EXPECT_EQ(ManagerUser::DataLoad().Language, "ko");
  EXPECT_FALSE(ManagerUser::DataSave());
  // Unlike the message for a failing save, this one repeats: the load and the explicit save
  // together leave two lines.
  EXPECT_EQ(Count("ManagerUser: no data folder"), 2u);
  EXPECT_EQ(ManagerUser::SavePath(), std::filesystem::path());
}

TEST_F(ManagerUserTest, SavesThatStartFailingKeepTheProgressSayItOnceAndTryAgainEachTime) {
  User& user = ManagerUser::DataLoad();
  // The first save has to succeed, so that the failures below are a change from a working state.
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  // The save folder becomes a plain file: no save can reach it, not even as root.
  std::filesystem::remove_all(SaveFile().parent_path());
  std::ofstream(SaveFile().parent_path()) << "in the way";
  for (int stars : {4900, 4800, 4700}) {
    user.starsAmount = stars;
    EXPECT_FALSE(ManagerUser::DataSave());
  }
  // Three failed saves give one line, because the message marks the change from working to failing
  // and not each attempt. Every call still tries again and returns false.
  EXPECT_EQ(Count("ManagerUser: cannot save the profile: "), 1u);
  EXPECT_EQ(ManagerUser::UserInfo().starsAmount, 4700);

  // This only frees the name. Nothing here makes the folder again, so the next DataSave has to
  // create it before writing.
  std::filesystem::remove(SaveFile().parent_path());
  user.starsAmount = 4600;
  EXPECT_TRUE(ManagerUser::DataSave());
  EXPECT_EQ(Stored(), user);
  EXPECT_EQ(Count("ManagerUser: the profile is saved again"), 1u);
  // A later failure is news again.
  std::filesystem::remove_all(SaveFile().parent_path());
  std::ofstream(SaveFile().parent_path()) << "in the way";
  EXPECT_FALSE(ManagerUser::DataSave());
  EXPECT_EQ(Count("ManagerUser: cannot save the profile: "), 2u);
}

TEST_F(ManagerUserTest, SaveRewritesTheWholeFileAndEraseLeavesMemoryAlone) {
  User& user = ManagerUser::DataLoad();
  user.starsAmount = 4750;
  user.gamesCompleted.push_back("Counting");
  user.stickersUnblocked = 2;
  user.stickerPlaced[1] = true;
  ASSERT_TRUE(ManagerUser::DataSave());
  EXPECT_EQ(Stored(), user);

  // This must be a copy. A reference would follow the shared profile, and the comparison after the
  // erase would hold whatever DataErase did to it.
  const User before = user;
  ManagerUser::DataErase();
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(ManagerUser::UserInfo(), before);
  ManagerUser::DataErase();  // nothing left to erase: harmless

  // The next launch finds no file and starts over.
  EXPECT_EQ(ManagerUser::DataLoad(), User{});
}

TEST_F(ManagerUserTest, PrintUserInfoWritesOneLinePerField) {
  User& user = ManagerUser::DataLoad();
  user.Language = "de";
  user.Muted = true;
  user.Advertisement = false;
  user.gamesCompleted = {"Counting", "Memory"};
  // Drops the lines DataLoad wrote, since the whole log is compared below.
  logLines.clear();

  ManagerUser::PrintUserInfo();
  // Each list entry is followed by "; ", the last one too, so two games end in "Memory; " and an
  // empty list leaves just the label and its space. FirstTime was not set here and shows its
  // default.
  EXPECT_EQ(logLines,
            (std::vector<std::string>{"Language: de", "FirstTime: True", "Muted: True", "Advertisement: False",
                                      "Games Completed: Counting; Memory; ", "Games Unlocked: "}));
}

TEST_F(ManagerUserTest, ChangeLanguageRefusesCodesNotExactlySupported) {
  ManagerUser::DataLoad();
  // With the file gone, a refused change that saved anyway would be caught by its reappearing.
  ManagerUser::DataErase();
  // English has two narrations and Spanish one, so the count of 2 at the end also shows that no
  // refused code unloaded or swapped them.
  ManagerSound::LoadNarrations("en");
  const size_t analyticsBefore = AnalyticsLines().size();

  // Wrong case, an unknown code, an empty one, a leading space and full locales are all refused.
  // es-MX is understood as a device locale in DataLoad, but ChangeLanguage does no such mapping.
  for (const char* code : {"EN", "Es", "xx", "", " en", "en-US", "es-MX"}) {
    logLines.clear();
    ManagerUser::ChangeLanguage(code);
    EXPECT_EQ(logLines, std::vector<std::string>{"Language not found!"}) << code;
  }
  EXPECT_EQ(ManagerUser::UserInfo().Language, "en");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(AnalyticsLines().size(), analyticsBefore);
  EXPECT_EQ(ManagerSound::Narrations().size(), 2u);
}

TEST_F(ManagerUserTest, ChangeLanguageLogsReportsSavesAndReloadsNarrationsEvenForTheSameCode) {
  ManagerUser::DataLoad();
  ASSERT_EQ(ManagerUser::UserInfo().Language, "en");
  // Starting with no narrations makes the en to en step prove a reload; otherwise clips loaded
  // earlier could pass for it.
  ManagerSound::UnloadNarrations();

  struct Step {
    const char* code;
    const char* from;
    std::vector<std::string> narrations;
  };
  for (const Step& step : {Step{"en", "en", {"bye", "hello"}}, Step{"es", "en", {"hello"}}}) {
    // Erasing before each step means the profile read by Stored() below can only have been written
    // by this ChangeLanguage call.
    ManagerUser::DataErase();
    logLines.clear();
    ManagerUser::ChangeLanguage(step.code);

    const std::string change = std::string("Changing language from ") + step.from + " to " + step.code + ".";
    const std::string event = std::string("Analytics: language_change from=") + step.from + " to=" + step.code;
    // Only the first two lines are fixed, and in this order; others may follow them.
    ASSERT_GE(logLines.size(), 2u) << step.code;
    EXPECT_EQ(logLines[0], change);
    EXPECT_EQ(logLines[1], event);
    EXPECT_EQ(AnalyticsLines().back()["name"], "language_change");
    EXPECT_EQ(AnalyticsLines().back()["params"], (nlohmann::json{{"from", step.from}, {"to", step.code}}));
    EXPECT_EQ(ManagerUser::UserInfo().Language, step.code);
    EXPECT_EQ(Stored().Language, step.code);
    std::vector<std::string> loaded;
    for (const auto& clip : ManagerSound::Narrations()) loaded.push_back(clip->name());
    EXPECT_EQ(loaded, step.narrations) << step.code;
  }
  // The Spanish "hello" is what narrations now play.
  ASSERT_TRUE(ManagerSound::FindNarration("hello"));
  // Both languages have a clip named hello, so the check goes by length instead of name.
  EXPECT_NEAR(ManagerSound::FindNarration("hello")->length(), 0.75, 1e-3);
}

class ManagerUserRunTest : public enginetest::CoreTest {};

// The profile belongs to the engine run, not to the process: the 1 written in the first run is
// gone once a new Runtime exists.
TEST_F(ManagerUserRunTest, EachEngineRunStartsWithADefaultProfile) {
  ManagerUser::PrintUserInfo();
  ManagerUser::UserInfo().starsAmount = 1;
  ManagerUser::PrintUserInfo();
  EXPECT_EQ(ManagerUser::UserInfo().starsAmount, 1);  // same run: kept

  // The old runtime is destroyed before the next is built. Assigning alone would construct the new
  // one while the old was still alive.
  rt.reset();
  rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
  ManagerUser::PrintUserInfo();
  EXPECT_EQ(ManagerUser::UserInfo(), User{});
}

}  // namespace
