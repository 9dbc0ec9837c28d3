// The narrations the build rendered, loaded folder by folder the way the sound
// manager loads a language ("Narrations/<code>"), decoded by the real mixer on
// SDL's dummy driver and checked by number: nobody can listen here.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/narration/NarrationTools.h"

using namespace narrationtest;

namespace {

class RenderedNarrations : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // never a real sound card
    previousRoot = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
  }
  void TearDown() override {
    engine::AudioDevice::Close();
    engine::AudioClip::UnloadAll();
    rt.reset();
    engine::AssetPaths::SetRoot(previousRoot);
  }

  std::string previousRoot;
  std::unique_ptr<engine::Runtime> rt;
};

TEST_F(RenderedNarrations, EveryLanguageFolderHoldsExactlyItsTablesClips) {
  engine::AudioDevice::Open(*rt, true);  // names only: nothing to decode
  const auto english = ClipNames(SourceDir() / "assets/narration/en.json");
  ASSERT_GT(english.size(), 100u);
  for (const auto& code : kLanguages) {
    SCOPED_TRACE(code);
    EXPECT_EQ(ClipNames(SourceDir() / "assets/narration" / (code + ".json")), english);
    std::vector<std::string> names;
    for (const auto& clip : engine::AudioClip::LoadFolder("Narrations/" + code)) names.push_back(clip->name());
    EXPECT_EQ(names, english);
    engine::AudioClip::UnloadAll();
  }
}

TEST_F(RenderedNarrations, EveryClipIsLongEnoughLoudEnoughAndNeverClips) {
  ASSERT_TRUE(engine::AudioDevice::Open(*rt, false));
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  ASSERT_EQ(format, AUDIO_S16SYS);
  const size_t ms = static_cast<size_t>(freq / 1000) * static_cast<size_t>(channels);  // samples per millisecond

  int checked = 0;
  for (const auto& code : kLanguages) {
    for (const auto& clip : engine::AudioClip::LoadFolder("Narrations/" + code)) {
      SCOPED_TRACE(code + "/" + clip->name());
      ASSERT_TRUE(clip->loaded());
      EXPECT_GT(clip->length(), 0.3);
      EXPECT_LT(clip->length(), 10.0);  // a sentence, not a runaway text
      Mix_Chunk* chunk = clip->Chunk(1.0f);
      ASSERT_NE(chunk, nullptr);
      const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
      const size_t n = chunk->alen / 2;
      ASSERT_GT(n, 300 * ms);
      int peak = 0;
      for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
      EXPECT_LT(peak, 32767) << "clips";
      EXPECT_GT(peak, 0.7 * 32768) << "not normalised";  // about -1 dBFS is the aim
      // Trimmed and faded: silence at both ends, but only a short pad of it.
      int edge = 0;
      for (size_t i = 0; i < 2 * ms; ++i)
        edge = std::max({edge, std::abs(static_cast<int>(samples[i])), std::abs(static_cast<int>(samples[n - 1 - i]))});
      EXPECT_LT(edge, 0.02 * 32768) << "clicks at an end";
      size_t lead = 0;
      while (lead < n && std::abs(static_cast<int>(samples[lead])) < 0.05 * peak) ++lead;
      EXPECT_LT(lead, 150 * ms) << "silence left at the start";
      ++checked;
    }
    engine::AudioClip::UnloadAll();
  }
  EXPECT_EQ(checked, static_cast<int>(kLanguages.size() * ClipNames(SourceDir() / "assets/narration/en.json").size()));
}

}  // namespace
