#pragma once
// The game's scenes on the headless harness with the shipped assets, and
// short ways to reach the top bar and its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Desplegable.h"
#include "game/scenes/RegisterScenes.h"

namespace menustest {

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<engine::TestHarness>(options);
  }
  void TearDown() override {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
  }

  // Loads the top bar and lets it start.
  Desplegable& LoadBar(const std::string& scene = "Desplegable") {
    EXPECT_TRUE(h->LoadScene(scene)) << h->lastError();
    h->Step();
    Desplegable* bar = Desplegable::Instance();
    if (!bar) throw std::runtime_error("no top bar after loading " + scene);
    EXPECT_TRUE(bar->started());
    return *bar;
  }

  // Steps until the slide is over; the number of frames it took.
  int FinishSlide(Desplegable& bar) {
    int frames = 0;
    while (bar.moving && frames < 600) {
      h->Step();
      ++frames;
    }
    return frames;
  }

  static bool Active(const engine::GameObject& g) { return g.activeInHierarchy(); }
  static engine::GameObject& Object(const engine::Component& c) { return c.gameObject(); }

  std::unique_ptr<engine::TestHarness> h;
};

}  // namespace menustest
