#pragma once
// The shipped scenes on the headless harness with a fresh profile in English,
// the sound manager playing the shipped narrations, and the language screen
// opened the way the top bar opens it: merged into the menu.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/ManagerScenes.h"
#include "game/menus/Language.h"
#include "game/menus/MenuControler.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/RegisterScenes.h"
#include "game/scenes/TransitionScene.h"
#include "game/services/ManagerSound.h"
#include "game/services/ManagerSoundSource.h"

namespace languagetest {

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    if (!engine::SceneRegistry::Instance().Contains("Transition")) scenes::RegisterTransitionScene();
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    // Half the design size: the same layout in design pixels, drawn faster.
    options.width = 667;
    options.height = 375;
    h = std::make_unique<engine::TestHarness>(options);
    ManagerScenes::Initialize();
    ManagerUser::DataLoad();
    engine::GameObject& model = engine::GameObject::Create("SoundSource");
    engine::SceneManager::DontDestroyOnLoad(model);
    auto& source = model.AddComponent<engine::AudioSource>();
    model.AddComponent<ManagerSoundSource>().source = &source;
    ManagerSound::Init(engine::Handle<engine::GameObject>(model));
    ManagerSound::LoadNarrations("en");
    MenuControler::menuIntro() = false;
  }
  void TearDown() override {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
  }

  // The menu with the language screen merged into it, once the screen has started.
  Language& OpenScreen() {
    // A fresh menu even when one is open already.
    engine::Handle<engine::Scene> before(h->runtime().scenes().active);
    engine::SceneManager::LoadScene("Menu");
    EXPECT_TRUE(h->RunUntil(
        [&] {
          engine::Scene* s = h->runtime().scenes().active;
          return s && s->name() == "Menu" && s != before.get();
        },
        10));
    menu = engine::Handle<engine::Scene>(h->runtime().scenes().active);
    // The menu's greeting (once per run) would hold the screen's prompt in
    // the narration queue; these tests are about the screen, so it has been heard.
    h->Step();
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    ManagerScenes::LoadSceneAdditiveMerge("Language");
    EXPECT_TRUE(h->RunUntil([] { return Screen() && Screen()->started(); }, 5));
    if (!Screen()) throw std::runtime_error("the language screen did not open");
    return *Screen();
  }

  static Language* Screen() {
    engine::GameObject* root = engine::GameObject::Find("Language");
    return root ? root->GetComponent<Language>() : nullptr;
  }

  static bool NarrationPlaying(const std::string& clip) {
    for (const auto& sound : ManagerSound::NarrationsL())
      if (sound && sound->clip && sound->clip->name() == clip && sound->source && sound->source->isPlaying())
        return true;
    return false;
  }

  // Index of the first log line containing `text`, or -1.
  int LogIndex(const std::string& text) const {
    const auto& lines = h->log();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<engine::TestHarness> h;
  engine::Handle<engine::Scene> menu;
};

}  // namespace languagetest
