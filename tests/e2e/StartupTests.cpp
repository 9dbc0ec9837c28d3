/*
 * Boots with a French locale in the harness, then checks two kinds of evidence: the profile file
 * read back from disk, and the order of the lines in the harness's log. The file is read before
 * the test runs any further time, so it shows what loading the first scene has already written.
 * The log and object checks need the menu to be active first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/progress/UserFile.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// Index of the first log line containing `text` at or after `from`; -1 if none.
int FindLine(const std::vector<std::string>& log, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(log.size()); ++i)
    if (log[static_cast<size_t>(i)].find(text) != std::string::npos) return i;
  return -1;
}

TEST(StartupTest, FromTheStartUpSceneToTheMenuWithAFreshFrenchProfile) {
  game::RegisterScenes();
  HarnessOptions options;
  options.locale = "fr-FR";
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Boot"));
  // The new profile is on disk before the splash shows anything.
  auto path = UserFile::PathIn(Device::dataFolder(), "Sunvale");
  ASSERT_TRUE(std::filesystem::exists(path));
  UserFile::LoadResult stored = UserFile::Load(path);
  ASSERT_EQ(stored.status, UserFile::Status::Loaded);
  EXPECT_EQ(stored.user.Language, "fr");
  EXPECT_EQ(stored.user.starsAmount, 5000);
  EXPECT_EQ(stored.user.stickerPlaced.size(), 115u);
  EXPECT_EQ(std::count(stored.user.stickerPlaced.begin(), stored.user.stickerPlaced.end(), true), 0);

  // The test doesn't ask for the splash to be skipped, so 20 s must cover its 16-odd seconds of
  // game time.
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::GetActiveScene().name() == "Menu"; }, 20));
  h.RunSeconds(1);  // the cover fades out and removes itself
  const auto& log = h.log();
  // Each search starts at the line the previous one found, so an earlier copy of a message can't
  // stand in for a later step.
  int awake = FindLine(log, "####### MAIN AWAKE #######");
  int language = FindLine(log, "LANGUAGE: fr", awake);
  int start = FindLine(log, "Transition: Start", language);
  int done = FindLine(log, "Transition: Completed!", start);
  EXPECT_GE(awake, 0);
  EXPECT_GT(language, awake);
  EXPECT_GT(start, language);
  EXPECT_GT(done, start);
  EXPECT_EQ(GameObject::Find("Transition"), nullptr);
  EXPECT_NE(GameObject::Find("OptionsButton"), nullptr);
}

}  // namespace
