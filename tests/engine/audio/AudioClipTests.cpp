#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioFixture.h"

using namespace engine;
using audiotest::AudioTest;
using audiotest::WriteWav;

namespace {

TEST_F(AudioTest, WavClipLengthIsExactForEveryFormat) {
  struct Case {
    int rate, channels, bits, frames;
  };
  // Length is frames divided by rate: 11025 at 22050 Hz is 0.5 s, and 12345 at 8000 Hz is 1.543125
  // s. The single frame at 48000 Hz shows that very short clips are not rounded to zero.
  const Case cases[] = {{44100, 2, 16, 44100}, {22050, 1, 16, 11025}, {48000, 2, 8, 1}, {8000, 1, 8, 12345}};
  for (const Case& c : cases) {
    const std::string name =
        "w" + std::to_string(c.rate) + "_" + std::to_string(c.channels) + "_" + std::to_string(c.bits);
    WriteWav(scratch / "sound" / (name + ".wav"), c.rate, c.channels, c.bits, c.frames);
    auto clip = AudioClip::Load("sound/" + name);  // the extension may be left out
    SCOPED_TRACE(name);
    ASSERT_TRUE(clip->loaded());
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->assetName(), "sound/" + name + ".wav");
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
  }
}

TEST_F(AudioTest, ClipsAreCachedByNameUntilUnloaded) {
  auto a = Clip("tap", 0.1);
  // The same object must come back with or without the extension, so both spellings share one
  // cache entry.
  EXPECT_EQ(AudioClip::Load("sound/tap.wav"), a);
  EXPECT_EQ(AudioClip::Load("sound/tap"), a);
  // Unloading by the short name drops the entry that was loaded with its extension, so the next
  // Load builds a new object.
  AudioClip::Unload("sound/tap");
  auto b = AudioClip::Load("sound/tap.wav");
  EXPECT_NE(b, a);
  EXPECT_DOUBLE_EQ(a->length(), b->length());  // the old clip stays usable for whoever holds it
}

TEST_F(AudioTest, MissingOrBrokenClipsAreLoggedByNameAndPlayNothing) {
  std::ofstream(scratch / "sound" / "garbage.ogg") << "definitely not audio";
  const char truncated[] = "RIFF\x10\0\0\0WAVEfmt ";
  // The text contains zero bytes, so its length comes from sizeof, less the terminator. That
  // writes 16 bytes, and the file stops right after the "fmt " tag.
  std::ofstream(scratch / "sound" / "truncated.wav", std::ios::binary).write(truncated, sizeof truncated - 1);
  std::ofstream(scratch / "sound" / "empty.wav");
  for (std::string name :
       {"sound/nothing_here.ogg", "sound/garbage.ogg", "sound/truncated.wav", "sound/empty.wav", "../outside.wav"}) {
    SCOPED_TRACE(name);
    logLines.clear();
    auto clip = AudioClip::Load(name);
    // Load gives back an object even on failure, so callers can use the clip without a null check
    // and ask loaded() when it matters.
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->loaded());
    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_TRUE(Logged("Asset: cannot load sound '" + name + "': ")) << (logLines.empty() ? "" : logLines[0]);
    // Reported once: the stand-in is cached.
    logLines.clear();
    AudioClip::Load(name);
    EXPECT_TRUE(logLines.empty());

    auto& source = Source(clip, "Broken");
    // Looping would keep a normal sound going for good; with a clip of length 0 the source must
    // still not count as playing.
    source.loop = true;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    Step();
  }
}

TEST_F(AudioTest, FolderLoadGivesSoundFilesSortedByName) {
  std::filesystem::create_directories(scratch / "Narrations" / "en");
  // The names are written out of order so that the sorted result below cannot come from creation
  // order.
  for (const char* n : {"b_hello", "a_welcome", "c_bye"})
    WriteWav(scratch / "Narrations" / "en" / (std::string(n) + ".wav"), 22050, 1, 16, 2205);
  std::ofstream(scratch / "Narrations" / "en" / "notes.txt") << "not a sound";
  auto clips = AudioClip::LoadFolder("Narrations/en");
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->name(), "a_welcome");
  EXPECT_EQ(clips[1]->name(), "b_hello");
  EXPECT_EQ(clips[2]->name(), "c_bye");
  // Folder loading fills the same cache as Load, so a later load by name gives the identical
  // object.
  EXPECT_EQ(AudioClip::Load("Narrations/en/b_hello.wav"), clips[1]);
  // A missing folder gives an empty list.
  EXPECT_TRUE(AudioClip::LoadFolder("Narrations/xx").empty());
}

// With the real mixer (on SDL's dummy driver here) the decoded sound has
// exactly the length the clip reports from the file alone.
TEST_F(AudioTest, RealDeviceDecodesTheLengthTheClipReports) {
  ASSERT_TRUE(AudioDevice::Open(*rt, false)) << "SDL's dummy audio driver should always open";
  EXPECT_FALSE(AudioDevice::silent());
  auto clip = Clip("second", 1.0);
  Mix_Chunk* chunk = clip->Chunk(1.0f);
  ASSERT_NE(chunk, nullptr);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  // alen is in bytes, and a 16-bit frame takes channels * 2 of them. The clip's frames are scaled
  // to the mixer's rate: 44100 frames at 44100 Hz would become 48000 on a mixer running at 48000
  // Hz.
  EXPECT_EQ(static_cast<long long>(chunk->alen) / (channels * 2), clip->samples() * freq / clip->frequency());
  // A playback rate of 2 halves the samples.
  Mix_Chunk* fast = clip->Chunk(2.0f);
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->alen, chunk->alen / 2);
  // The chunk made for a rate is kept, so asking again returns the same pointer and does not
  // convert the sound twice.
  EXPECT_EQ(clip->Chunk(2.0f), fast);  // made once
}

// With the real mixer a clip is decoded while something plays it, and a
// while after; music streams from its file while the one stream is free.
TEST_F(AudioTest, ClipsAreDecodedOnlyWhileTheyAreHeardAndMusicStreams) {
  ASSERT_TRUE(AudioDevice::Open(*rt, false));
  auto speech = Clip("speech", 3.0);
  EXPECT_FALSE(speech->decoded());
  auto& voice = Source(speech, "Voice");
  voice.Play();
  Step(2);
  EXPECT_TRUE(speech->decoded());
  const int pastTheLimit = static_cast<int>((AudioClip::kKeptDecodedSeconds + 2) / kDt);
  voice.Pause();  // held, so still heard
  Step(pastTheLimit);
  EXPECT_TRUE(speech->decoded());
  voice.Stop();
  Step(pastTheLimit);
  EXPECT_FALSE(speech->decoded());
  voice.Play();
  Step();
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_TRUE(speech->decoded());

  // Music: streamed, never decoded; a second long sound meanwhile is
  // decoded, and once the stream is free again it streams.
  const double minute = AudioClip::kStreamedSeconds + 2;
  auto& music = Source(Clip("music", minute), "Music");
  music.loop = true;
  music.Play();
  auto& other = Source(Clip("ambience", minute), "Ambience");
  other.Play();
  Step(2);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(other.isPlaying());
  EXPECT_FALSE(music.clip->decoded());
  EXPECT_TRUE(other.clip->decoded());
  music.Pause();
  Step(2);
  EXPECT_TRUE(music.isPaused());
  music.Stop();
  other.Stop();
  Step(pastTheLimit);
  EXPECT_FALSE(other.clip->decoded());
  other.Play();
  Step(2);
  EXPECT_TRUE(other.isPlaying());
  EXPECT_FALSE(other.clip->decoded());
  // At another pitch it is decoded (the stream plays at pitch 1 only).
  other.pitch = 1.5f;
  Step(2);
  EXPECT_TRUE(other.isPlaying());
  EXPECT_TRUE(other.clip->decoded());
}

}  // namespace
