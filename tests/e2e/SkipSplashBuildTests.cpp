#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/menus/Splash.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// Colour of the pixel at (x, y) of a saved screenshot.
SDL_Color PixelOf(const std::string& file, int x, int y) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  EXPECT_NE(loaded, nullptr) << file;
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
  SDL_Color c{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return c;
}

// The skipped splash makes neither its pages nor its cover, yet shows the same
// plain white the cover showed until the menu comes; played, it has them all.
TEST(SkipSplashBuildTest, OnlyThePlayedSplashBuildsItsPagesTheSkippedOneShowsWhite) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped" : "played");
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    App::SetSkipSplash(skip);
    {
      TestHarness h;
      ASSERT_TRUE(h.LoadScene("Boot"));
      if (skip) {
        // The first frame, before the wallet's stars burst on the way to the
        // menu: white under the UI, as the white cover showed it.
        const std::string shot = h.dataDir() + "/boot.png";
        ASSERT_TRUE(h.Screenshot(shot));
        for (auto [x, y] : {std::pair{10, 400}, std::pair{300, 650}, std::pair{1300, 700}}) {
          SDL_Color c = PixelOf(shot, x, y);
          EXPECT_EQ((std::array<int, 3>{c.r, c.g, c.b}), (std::array<int, 3>{255, 255, 255})) << x << "," << y;
        }
      }
      h.Step(2);
      GameObject* root = GameObject::Find("Splash");
      ASSERT_NE(root, nullptr);
      const Menu::Splash* splash = root->GetComponent<Menu::Splash>();
      ASSERT_NE(splash, nullptr);
      EXPECT_EQ(splash->panel1.get() != nullptr, !skip);
      EXPECT_EQ(splash->panel2.get() != nullptr, !skip);
      EXPECT_EQ(splash->foreground.get() != nullptr, !skip);
      EXPECT_EQ(h.RunUntil([] { return SceneManager::GetActiveScene().name() == "Menu"; }, 3), skip);
    }
    App::SetSkipSplash(false);
  }
  SceneRegistry::Instance().Clear();
}

}  // namespace
