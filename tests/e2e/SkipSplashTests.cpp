#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/app/TestHarness.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/RegisterScenes.h"

namespace {

bool MenuIsActive() { return engine::SceneManager::GetActiveScene().name() == "Menu"; }

// The splash shows for over 16 s of game time; skipped, the menu comes within
// the transition's few frames. Without the flag it is still there after 5 s.
TEST(SkipSplashTest, StartUpGoesStraightToTheMenuOnlyWithTheFlag) {
  for (bool skip : {true, false}) {
    engine::SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    engine::App::SetSkipSplash(skip);
    {
      engine::TestHarness h;
      ASSERT_TRUE(h.LoadScene("Boot"));
      EXPECT_EQ(h.RunUntil(MenuIsActive, 5), skip) << "skip " << skip;
    }
    engine::App::SetSkipSplash(false);
  }
  engine::SceneRegistry::Instance().Clear();
}

}  // namespace
