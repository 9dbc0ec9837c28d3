/*
 * Supplies the audio tests with sound files of known length and with time that moves when told to.
 * A test writes a clip into the scratch folder, attaches it to a source on a new object, and calls
 * Step to advance frames of 1/60 s. SetUp points the process-wide asset root at the scratch folder
 * and resets the clip cache and listener, and TearDown puts these back. The device is opened by
 * the test itself or by the first Play, so a test can choose the silent or the real one.
 */
#pragma once
// A runtime on a manual clock with the audio device open, a scratch asset
// folder for generated sound files, and the log lines of the test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace audiotest {

// A PCM WAV of `frames` frames of a quiet sine.
inline void WriteWav(const std::filesystem::path& path, int rate, int channels, int bits, int frames) {
  std::vector<char> out;
  // WAV stores numbers with the lowest byte first, so the value is written byte by byte from the
  // low end, whatever the machine's own order.
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  // A block is one frame across all channels: stereo at 16 bits takes 4 bytes.
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t data = block * static_cast<uint32_t>(frames);
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte head, so the 44 header bytes count as 36. One second
  // of 16-bit stereo at 44100 Hz has 176400 data bytes and gives 176436 here.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  // Format 1 means uncompressed PCM.
  put(1, 2);
  put(static_cast<uint32_t>(channels), 2);
  put(static_cast<uint32_t>(rate), 4);
  put(static_cast<uint32_t>(rate) * block, 4);
  put(block, 2);
  put(static_cast<uint32_t>(bits), 2);
  tag("data");
  put(data, 4);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const double v = 0.25 * std::sin(i * 0.05);
      // 8-bit WAV samples are unsigned with silence at 128, so a quarter of full scale runs from
      // 97 to 159. 16-bit samples are signed around 0 and stay within 8191 either way.
      if (bits == 8)
        put(static_cast<uint32_t>(128 + static_cast<int>(v * 127)), 1);
      else
        put(static_cast<uint32_t>(static_cast<int16_t>(v * 32767)), 2);
    }
  std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

class AudioTest : public ::testing::Test {
 protected:
  // At this step 30 frames make half a second, which lets tests state playing times as whole frame
  // counts.
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    // Never reach for a real sound card, even when run outside ctest.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Saved before SetRoot below replaces it, so that TearDown can restore it for tests that read
    // the real assets.
    previousRoot = engine::AssetPaths::Root();
    // The test's name in the path keeps tests apart, and removing the folder first clears what an
    // interrupted run left behind.
    scratch = std::filesystem::path(::testing::TempDir()) /
              ("sunvale_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch / "sound");
    engine::AssetPaths::SetRoot(scratch.string());
    // Clips are cached by asset name, so a "sound/tap.wav" from an earlier test would otherwise be
    // returned in place of this test's file.
    engine::AudioClip::UnloadAll();
    engine::AudioListener::volume = 1;
    engine::AudioListener::pause = false;
    // The sink captures this, so TearDown must remove it before the fixture is destroyed.
    sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
  }

  void TearDown() override {
    // Closed first, while the runtime it was opened on still exists.
    engine::AudioDevice::Close();
    rt.reset();
    engine::AudioClip::UnloadAll();
    engine::Log::RemoveSink(sink);
    engine::AssetPaths::SetRoot(previousRoot);
    engine::AudioListener::volume = 1;
    engine::AudioListener::pause = false;
    std::filesystem::remove_all(scratch);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->Frame(kDt);
  }

  // A stereo 16-bit clip of exactly `seconds` at 44100 Hz.
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    // Rounding matters because a product a hair below a whole number would lose a frame if cut
    // off, and tests count on exact lengths.
    WriteWav(scratch / "sound" / (name + ".wav"), 44100, 2, 16, static_cast<int>(std::lround(seconds * 44100)));
    return engine::AudioClip::Load("sound/" + name + ".wav");
  }

  // The source is returned without being started, so a test can set loop or pitch first. The game
  // object owns it, and the reference is valid as long as that component lives.
  engine::AudioSource& Source(const std::shared_ptr<engine::AudioClip>& clip, const std::string& name = "Sound") {
    auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
    source.clip = clip;
    return source;
  }

  // Matches part of a line, so callers can leave out the log level or the reason at the end.
  bool Logged(const std::string& text) const {
    for (const auto& l : logLines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path scratch;
  std::string previousRoot;
  std::vector<std::string> logLines;
  int sink = 0;
  std::unique_ptr<engine::Runtime> rt;
};

}  // namespace audiotest
