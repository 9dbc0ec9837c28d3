#pragma once
// What the journeys through Lila's hub share: a player's game started in a
// language (an Italian device starts in English, so the language screen
// chooses Italian), the menu, the hub, and at the end the way from the
// finish screen back to the hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace lilajourney {

inline bool Active(const std::string& scene) { return engine::SceneManager::GetActiveScene().name() == scene; }

inline bool Shown(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// `make soak` sets this; the CI plays English and Persian only.
inline bool Long() {
  const char* soak = std::getenv("SUNVALE_SOAK_FRAMES");
  return soak && *soak;
}

// The game from its start to Lila's hub, in `language`, reading
// `settingsFile` (none when empty). Use with ASSERT_NO_FATAL_FAILURE.
inline void OpenLilasHub(const std::string& language, const std::string& settingsFile,
                         std::unique_ptr<engine::TestHarness>& out) {
  engine::HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  // A device in Latin-American Spanish is a Spanish one of the Americas.
  options.locale = language == "la" ? "es-MX" : language == "it" ? "it-IT" : language;
  options.settingsFile = settingsFile;
  out = std::make_unique<engine::TestHarness>(options);
  engine::TestHarness& h = *out;
  ASSERT_TRUE(h.LoadScene("Boot"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 30));
  h.RunSeconds(1.5);
  if (language == "it") {
    ASSERT_TRUE(h.Tap("LanguageButton"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("it"); }, 5));
    h.RunSeconds(1);
    ASSERT_TRUE(h.Tap("it"));
    ASSERT_TRUE(h.RunUntil([&] { return h.HasLog("Language changed to: it"); }, 5));
    h.RunSeconds(1);
    ASSERT_TRUE(h.RunUntil([] { return Active("Menu") && Shown("Lila"); }, 10));
    h.RunSeconds(1.5);
  }
  ASSERT_TRUE(h.Tap("Lila"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Lila&Nutmeg"); }, 10));
  h.RunSeconds(1.5);
}

// From the finish screen back to the hub, taking the sticker after a
// victory. Use with ASSERT_NO_FATAL_FAILURE.
inline void BackToTheHub(engine::TestHarness& h, bool victory) {
  if (victory) {
    ASSERT_TRUE(h.RunUntil([] { return Shown("StickerPanel"); }, 15));
    ASSERT_TRUE(h.RunUntil([] { return Shown("RewardButton"); }, 15));
    ASSERT_TRUE(h.Tap("RewardButton"));
  }
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReturnButton"); }, 15));
  h.RunSeconds(3);
  ASSERT_TRUE(h.Tap("ReturnButton"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Lila&Nutmeg"); }, 10));
  h.RunSeconds(1);
}

}  // namespace lilajourney
