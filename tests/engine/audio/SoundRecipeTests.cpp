// The shipped sounds, as the build rendered and encoded them, decoded by the
// real mixer (SDL's dummy driver) and checked by number: nobody can listen
// here, so these stand in for the ear.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/engine/audio/AudioFixture.h"

using namespace engine;
using audiotest::AudioTest;

namespace {

struct Expected {
  // The bare file name: the test puts "sound/" in front for loading and expects the loaded clip's
  // asset name to end in ".ogg".
  const char* name;
  // Compared to the exact sample, not with a tolerance, so changing a recipe's duration means
  // changing its row too.
  double seconds;
  // Picks which end checks apply: a one-shot has to fade in and out, a loop has to join up and
  // must not fade.
  bool loop;
};

const Expected kSounds[] = {
    {"click", 0.12, false},
    {"pop", 0.2, false},
    {"success", 1.5, false},
    {"wrong", 0.75, false},
    {"star", 0.9, false},
    {"whoosh", 0.6, false},
    {"jingle", 3.0, false},
    {"music_menu", 19.2, true},
    {"good_answer", 1.0, false},
    {"wrong_answer", 0.6, false},
    {"click_menu", 0.12, false},
    {"stars_use", 0.8, false},
    {"star_burst", 1.4, false},
    {"coin", 0.5, false},
    {"crowd", 2.5, false},
    {"lose_game", 1.2, false},
    {"countdown_tick", 0.25, false},
    {"countdown_go", 0.8, false},
    {"title_bg", 10.0, true},
    {"music_game", 16.0, true},
    {"tetris_put", 0.3, false},
    {"memory_flip", 0.25, false},
    {"rushhour_beep", 0.45, false},
    {"rushhour_vroom", 0.6, false},
    {"rushhour_drive_off", 1.4, false},
    {"subway_step_1", 0.16, false},
    {"subway_step_2", 0.16, false},
    {"subway_bump_1", 0.45, false},
    {"subway_bump_2", 0.5, false},
    {"dentist_tweezers", 0.45, false},
    {"dentist_scraper", 1.2, true},
    {"dentist_brush", 1.0, true},
    {"dentist_scanner", 1.4, false},
    {"dentist_drill", 1.0, true},
    {"dentist_water", 1.0, true},
    {"dentist_paste", 0.5, false},
    {"dentist_laser", 1.0, true},
    {"dentist_polish", 1.0, true},
    {"dentist_germ", 0.6, false},
    {"teeth_hose", 1.0, true},
    {"teeth_pour", 1.2, false},
    {"teeth_gargle", 1.0, true},
    {"teeth_spit", 0.7, false},
    {"teeth_sparkle", 1.2, false},
    {"pizza_dough", 0.4, false},
    {"pizza_topping", 0.22, false},
    {"pizza_sauce", 0.6, false},
    {"pizza_peel", 0.35, false},
    {"pizza_trash", 0.7, false},
    {"pizza_oven", 1.5, false},
    {"pizza_bowl", 0.45, false},
    {"pizza_into_bowl", 0.5, false},
    {"pizza_eating", 0.6, true},
    {"pizza_door", 0.8, false},
    {"medical_tweezers", 0.4, false},
    {"medical_stethoscope", 0.5, false},
    {"medical_eyetool", 0.6, false},
    {"medical_click", 0.12, false},
    {"medical_pump", 0.35, false},
    {"medical_measure", 1.2, false},
    {"medical_heartbeat", 0.9, false},
    {"medical_cough", 0.7, false},
    {"medical_brush", 0.8, true},
    {"medical_polish", 1.0, true},
};

// Samples split by channel, as ch[channel][frame]. Decode fills the channels in step, so the
// length of the first one stands for all of them.
struct Channels {
  std::vector<std::vector<double>> ch;
  size_t frames() const { return ch.empty() ? 0 : ch[0].size(); }
};

// Expects interleaved signed 16-bit samples and scales them to the range from -1 to just under 1,
// so the limits in the test are fractions of full scale.
Channels Decode(Mix_Chunk* chunk, int channels) {
  Channels out;
  out.ch.resize(static_cast<size_t>(channels));
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  // alen counts bytes, and a frame takes two bytes per channel: 0.12 s in stereo is 21168 bytes,
  // which gives 5292 frames.
  const size_t frames = chunk->alen / (2 * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) out.ch[static_cast<size_t>(c)].push_back(samples[i * channels + c] / 32768.0);
  return out;
}

// Covers from up to but not including to, and gives 0 for an empty range.
double MaxAbs(const std::vector<double>& x, size_t from, size_t to) {
  double m = 0;
  for (size_t i = from; i < to; ++i) m = std::max(m, std::abs(x[i]));
  return m;
}

// The range must not be empty, since the sum is divided by its length.
double Rms(const std::vector<double>& x, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += x[i] * x[i];
  return std::sqrt(s / static_cast<double>(to - from));
}

class ShippedSoundTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
    // Opened with false for the real mixer: the checks need decoded samples in a Mix_Chunk, not
    // just the timing of a silent device.
    ASSERT_TRUE(AudioDevice::Open(*rt, false));
  }
};

TEST_F(ShippedSoundTest, RenderedRecipesHaveTheirLengthsAndPassTheChecks) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
  // The expected sample counts and the millisecond below are worked out for this rate, so at
  // another rate the remaining checks would mean nothing.
  ASSERT_EQ(freq, 44100);
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto clip = AudioClip::Load(std::string("sound/") + e.name);
    ASSERT_TRUE(clip->loaded());
    EXPECT_EQ(clip->assetName(), std::string("sound/") + e.name + ".ogg");
    // Rounded, not cut off: a product such as 0.12 * 44100 may land a hair below 5292 in floating
    // point.
    EXPECT_EQ(clip->samples(), std::llround(e.seconds * 44100));
    Mix_Chunk* chunk = clip->Chunk(1.0f);
    ASSERT_NE(chunk, nullptr);
    const Channels pcm = Decode(chunk, channels);
    const size_t n = pcm.frames();
    EXPECT_EQ(static_cast<long long>(n), clip->samples());  // the file's stamp matches the decoded sound
    const size_t ms = 44;                                   // one millisecond of frames
    for (const auto& x : pcm.ch) {
      // Stops here for a sound that is too short, because the unsigned n - 50 * ms and n - 2 - i
      // below would wrap around. It also keeps the two 50 ms end windows apart.
      ASSERT_GT(n, 100 * ms);
      EXPECT_LE(MaxAbs(x, 0, n), 0.95) << "clips";
      EXPECT_GE(Rms(x, 0, n), 0.03) << "almost silent";
      double mean = 0;
      for (double v : x) mean += v;
      // The average should sit near zero. The limit of 0.005 is about 164 steps of a 16-bit
      // sample.
      EXPECT_LE(std::abs(mean / static_cast<double>(n)), 0.005) << "DC offset";
      if (!e.loop) {
        // Faded in and out: no click at either end.
        EXPECT_LE(std::abs(x[0]), 0.01) << "starts with a click";
        // The start window is only 11 frames with a looser limit, so a sharp attack still passes,
        // while the end has to stay below 0.02 for a whole millisecond.
        EXPECT_LE(MaxAbs(x, 0, ms / 4), 0.05) << "starts with a click";
        EXPECT_LE(std::abs(x[n - 1]), 0.01) << "ends with a click";
        EXPECT_LE(MaxAbs(x, n - ms, n), 0.02) << "ends with a click";
      } else {
        // Seamless: the step from the last sample to the first is no bigger
        // than the steps around it, and neither end is faded out.
        double local = 0;
        // Takes the largest of the 63 steps at each end, as i runs from 0 to 62.
        for (size_t i = 0; i + 1 < 64; ++i)
          local = std::max({local, std::abs(x[i + 1] - x[i]), std::abs(x[n - 1 - i] - x[n - 2 - i])});
        // With a largest nearby step of 0.01 the jump may reach 0.032. The added 0.002 leaves some
        // room when both ends are almost flat.
        EXPECT_LE(std::abs(x[0] - x[n - 1]), 3 * local + 0.002) << "jumps at the loop point";
        const double whole = Rms(x, 0, n);
        // Compares the first 50 ms with the sound's own level, so quiet loops are judged like loud
        // ones: at an overall 0.2 the start must exceed 0.05.
        EXPECT_GT(Rms(x, 0, 50 * ms), 0.25 * whole) << "fades in";
        EXPECT_GT(Rms(x, n - 50 * ms, n), 0.25 * whole) << "fades out";
      }
    }
  }
}

// The tool itself: an exact length, the same bytes every time, and a misspelt
// field reported by name.
TEST(SoundToolTest, RendersRepeatablyAndNamesMistakes) {
  // The tool is looked up beside the assets directory, not inside it.
  const std::filesystem::path tool = std::filesystem::path(SUNVALE_TEST_ASSETS).parent_path() / "sunvale_sound";
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "sunvale_sound_tool";
  // Cleared first, so that output left by an earlier run that stopped halfway cannot satisfy the
  // checks.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool reads it.
  std::ofstream(dir / "beep.json") << R"({"duration": 0.25, "layers": [
      {"wave": "square", "notes": "C5:0.5 x:0.5 -:0.5 E5+G5", "step": 0.25},
      {"wave": "noise", "length": 0.05, "gain": 0.3, "filter": {"type": "bandpass", "cutoff": [[0, 500], [0.1, 4000]]}}],
    "effects": [{"type": "echo", "delay": 0.05}]})";
  std::ofstream(dir / "typo.json") << R"({"duration": 0.25, "layers": [{"wave": "sine", "freq": "A4", "gian": 2}]})";
  auto run = [&](const std::string& recipe, const std::string& out) {
    // Each run overwrites stderr.txt, so reading it shows the messages of the latest run only.
    const std::string cmd = tool.string() + " " + (dir / recipe).string() + " " + (dir / out).string() + " 2> " +
                            (dir / "stderr.txt").string();
    return std::system(cmd.c_str());
  };
  // Reads in binary mode to compare exact bytes. A file that could not be opened reads as an empty
  // string.
  auto read = [&](const std::string& file) {
    std::ifstream in(dir / file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  ASSERT_EQ(run("beep.json", "a.wav"), 0) << read("stderr.txt");
  ASSERT_EQ(run("beep.json", "b.wav"), 0);
  const std::string a = read("a.wav");
  EXPECT_EQ(a, read("b.wav"));
  // A 44-byte header and 11025 frames of 4 bytes make 44144. This also rules out that the
  // comparison above matched two empty files.
  EXPECT_EQ(a.size(), 44u + 4u * 11025u);  // 0.25 s of 16-bit stereo
  EXPECT_NE(run("typo.json", "c.wav"), 0);
  EXPECT_NE(read("stderr.txt").find("unknown field 'gian'"), std::string::npos) << read("stderr.txt");
  std::filesystem::remove_all(dir);
}

}  // namespace
