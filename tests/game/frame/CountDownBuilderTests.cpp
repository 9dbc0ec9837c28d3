/*
 * Plays the built count-down from the tap to its disappearance and checks what a player would see
 * and hear. The fixture registers a hub scene and a game scene, loads them in that order through a
 * TestHarness and keeps the CountDown it finds. The test taps the play button and steps frame by
 * frame, collecting label texts, effect clips and narration clips until the count-down object is
 * destroyed. The collected lists and the number of start events are compared at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/frame/CountDownBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

// The count-down as the builder makes it, in a game scene behind the frame.
class CountDownBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    SceneRegistry::Instance().Register("HubStart", [](Scene& s) { scenes::BuildMainObject(s); });
    SceneRegistry::Instance().Register("CountGame", [](Scene& s) {
      GameObject& cam = s.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);
      Lumora::CountDownBuilder::Add(s);
    });
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    ASSERT_TRUE(h->LoadScene("HubStart"));
    ASSERT_TRUE(h->LoadScene("CountGame")) << h->lastError();
    h->Step(2);
    countdown = GameObject::Find(Lumora::CountDownBuilder::kObjectName)->GetComponent<CountDown>();
    ASSERT_NE(countdown, nullptr);
  }
  void TearDown() override {
    // The harness goes first, while the scene builders it loaded from are still registered.
    h.reset();
    SceneRegistry::Instance().Clear();
  }
  void Shot(const std::string& name) {
    // Without SUNVALE_SHOTS in the environment this does nothing, so ordinary runs write no
    // pictures.
    if (const char* folder = std::getenv("SUNVALE_SHOTS")) {
      ASSERT_TRUE(h->Screenshot(std::string(folder) + "/" + name));
    }
  }
  // Names of the clips of the live sounds in a list.
  static std::vector<std::string> Playing(const ManagerSound::SoundList& list) {
    std::vector<std::string> names;
    // Entries that are dead or have no clip are skipped, since a sound list may hold both.
    for (const auto& s : list)
      if (s && s->clip) names.push_back(s->clip->name());
    return names;
  }
  static bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  std::unique_ptr<TestHarness> h;
  CountDown* countdown = nullptr;
};

// Tapping the play button counts 3, 2, 1, "GO!" a second each on the badge,
// ticking and saying each number, then starts the game once and goes.
TEST_F(CountDownBuilderTest, ThePlayButtonCountsDownThenStartsTheGameOnce) {
  Shot("countdown_ready.png");
  // A handle turns false once its object is destroyed, which the raw countdown pointer cannot
  // show.
  Handle<GameObject> root(countdown->gameObject());
  GameObject* counter = GameObject::Find(Lumora::CountDownBuilder::kCounterName);
  EXPECT_EQ(counter, nullptr);  // hidden until the count
  int started = 0;
  // The event is static and the callback refers to a local, so it has to be removed before the
  // test returns.
  int id = CountDown::OnGameStart().Add([&] { ++started; });
  ASSERT_TRUE(h->Tap(Lumora::CountDownBuilder::kButtonName)) << h->lastError();
  Text* label = countdown->counter.get();
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(countdown->playButton->activeSelf());
  std::vector<std::string> shown, ticks, voices;
  // At most 300 frames, five seconds at 60 a second, which leaves a second to spare after the
  // four-second count.
  for (int frame = 0; frame < 5 * 60 && root; ++frame) {
    // A text is noted when it differs from the last one, so a number shown for 60 frames is listed
    // once.
    if (label && label->gameObject().activeInHierarchy() && (shown.empty() || shown.back() != label->text)) {
      shown.push_back(label->text);
      if (label->text == "2") Shot("countdown_two.png");
      if (label->text == "GO!") Shot("countdown_go.png");
    }
    for (const std::string& n : Playing(ManagerSound::EffectsL()))
      if (ticks.empty() || ticks.back() != n) ticks.push_back(n);
    // Each voice is kept at its first appearance, so the list gives the order in which they began.
    for (const std::string& n : Playing(ManagerSound::NarrationsL()))
      if (!Has(voices, n)) voices.push_back(n);
    h->Step();
    if (!root) label = nullptr;
  }
  CountDown::OnGameStart().Remove(id);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(root);  // the whole count-down, button and badge, is gone
  EXPECT_TRUE(Has(ticks, "countdown_tick"));
  EXPECT_TRUE(Has(ticks, "countdown_go"));
  EXPECT_EQ(voices, (std::vector<std::string>{"number_3", "number_2", "number_1"}));
  h->RunSeconds(1);
  EXPECT_EQ(started, 1);
}

}  // namespace
