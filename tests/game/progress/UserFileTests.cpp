/*
 * Checks how a profile is kept on disk: a first run without a file, replacing and erasing, a save
 * that stops halfway, and a damaged file. Each test works on one path inside its own temporary
 * folder. Damage is made by writing bytes directly to the profile or its temporary, and the
 * fixture collects error log lines to tell a silent recovery from a reported one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/TempFolder.h"
#include "game/progress/UserFile.h"

using engine::AtomicFile;
using enginetest::ReadBytes;
using enginetest::WriteBytes;

namespace {

class UserFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
    sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override { engine::Log::RemoveSink(sink); }

  User Profile(int stars) {
    User u;
    u.Language = "es";
    u.starsAmount = stars;
    u.gamesCompleted = {"Counting"};
    return u;
  }

  enginetest::TempFolder data;
  // Built from data, which therefore has to be declared before it.
  const std::filesystem::path file = UserFile::PathIn(data.path(), "Sunvale");
  std::vector<std::string> errors;
  int sink = 0;
};

TEST_F(UserFileTest, FirstRunFindsNoFileAndMakesTheFolder) {
  EXPECT_EQ(file, data.path() / "Saves" / "UserInfo_Sunvale.binary");
  UserFile::LoadResult r = UserFile::Load(file);
  EXPECT_EQ(r.status, UserFile::Status::Missing);
  EXPECT_EQ(r.user, User{});
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "Saves"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(UserFileTest, SaveLoadAndErase) {
  ASSERT_TRUE(UserFile::Save(file, Profile(10)));
  // The second save goes over an existing file, and the load below must return 11 stars, not 10.
  ASSERT_TRUE(UserFile::Save(file, Profile(11)));
  UserFile::LoadResult r = UserFile::Load(file);
  EXPECT_EQ(r.status, UserFile::Status::Loaded);
  EXPECT_EQ(r.user, Profile(11));
  EXPECT_TRUE(UserFile::Erase(file));
  // Nothing is left to erase, which is reported as false.
  EXPECT_FALSE(UserFile::Erase(file));
  EXPECT_EQ(UserFile::Load(file).status, UserFile::Status::Missing);
}

TEST_F(UserFileTest, SaveInterruptedAtAnyByteKeepsThePreviousProfile) {
  ASSERT_TRUE(UserFile::Save(file, Profile(10)));
  const std::vector<std::uint8_t> next = SerializeUser(Profile(20));
  // The cuts run from an empty temporary to a complete one. Even the complete one is dropped on
  // load, since only the rename makes it the profile.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, next.size() / 2, next.size() - 1, next.size()}) {
    // The process dies while (or right after) writing the temporary, before the rename.
    WriteBytes(AtomicFile::TempPath(file), std::vector<std::uint8_t>(next.begin(), next.begin() + cut));
    UserFile::LoadResult r = UserFile::Load(file);
    EXPECT_EQ(r.status, UserFile::Status::Loaded) << cut;
    EXPECT_EQ(r.user, Profile(10)) << cut;
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(file))) << cut;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(UserFileTest, UnreadableFileIsKeptAsideAndLogged) {
  ASSERT_TRUE(UserFile::Save(file, Profile(10)));
  std::vector<std::uint8_t> bytes = ReadBytes(file);
  bytes.resize(bytes.size() - 7);  // say, a disk that lost the end of the file
  WriteBytes(file, bytes);

  UserFile::LoadResult r = UserFile::Load(file);
  EXPECT_EQ(r.status, UserFile::Status::Unreadable);
  EXPECT_EQ(r.user, User{});
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(r.keptAside, data.path() / "Saves" / "UserInfo_Sunvale.binary.bad");
  // The copy must hold the damaged bytes unchanged.
  EXPECT_EQ(ReadBytes(r.keptAside), bytes);
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("UserInfo_Sunvale.binary.bad"), std::string::npos) << errors[0];

  // The caller starts over; the copy aside survives the new save.
  ASSERT_TRUE(UserFile::Save(file, r.user));
  EXPECT_EQ(UserFile::Load(file).status, UserFile::Status::Loaded);
  EXPECT_EQ(ReadBytes(r.keptAside), bytes);
}

}  // namespace
