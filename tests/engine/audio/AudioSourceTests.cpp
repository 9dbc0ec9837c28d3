#include <gtest/gtest.h>

#include "tests/engine/audio/AudioFixture.h"

using namespace engine;
using audiotest::AudioTest;

namespace {

class SilentAudioTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_TRUE(AudioDevice::Open(*rt, true));
    ASSERT_TRUE(AudioDevice::silent());
  }
};

// Frames are 1/60 s; a clip of `seconds` at `pitch` plays for `frames` frames.
TEST_F(SilentAudioTest, PlaysForExactlyItsLengthOverThePitch) {
  struct Case {
    double seconds;
    float pitch;
    int frames;
  };
  const Case cases[] = {{0.5, 1, 30}, {1.0, 2, 30}, {1.0, 0.5, 120}, {0.25, 1, 15}, {0.1, 1, 6}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at pitch " << c.pitch);
    auto& source = Source(Clip("clip" + std::to_string(index++), c.seconds));
    source.pitch = c.pitch;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    Step(c.frames - 1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), (c.frames - 1) * kDt * c.pitch, 1e-9);
    Step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
  }
}

TEST_F(SilentAudioTest, TimeFollowsRealTimeNotTheGameTimeScale) {
  auto& source = Source(Clip("tune", 1.0));
  Time::timeScale = 0;  // a paused game still hears its sounds end
  source.Play();
  Step(60);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, LoopKeepsPlayingAndWrapsItsTime) {
  auto& source = Source(Clip("loop", 0.5));
  source.loop = true;
  source.Play();
  Step(75);  // two and a half times through
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25, 1e-9);
  source.loop = false;  // taken at Play: this one goes on looping
  Step(60);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, StopPauseAndUnPause) {
  auto& source = Source(Clip("step", 0.5));
  source.Play();
  Step(10);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  Step(100);  // held: no time passes for it
  EXPECT_NEAR(source.time(), 10 * kDt, 1e-9);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  Step(19);
  EXPECT_TRUE(source.isPlaying());
  Step();
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  Step(5);
  source.Play();  // restarts
  EXPECT_EQ(source.time(), 0.0);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
  source.UnPause();  // nothing to go on with
  EXPECT_FALSE(source.isPlaying());
  source.Pause();
  EXPECT_FALSE(source.isPaused());
}

TEST_F(SilentAudioTest, ListenerPauseHoldsEverySource) {
  auto clip = Clip("both", 0.5);
  auto& a = Source(clip, "A");
  auto& b = Source(clip, "B");
  a.Play();
  b.Play();
  Step(10);
  AudioListener::pause = true;
  Step(100);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_NEAR(b.time(), 10 * kDt, 1e-9);
  AudioListener::pause = false;
  Step(20);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
}

TEST_F(SilentAudioTest, StopsWhenDisabledDeactivatedOrDestroyed) {
  auto clip = Clip("long", 10.0);
  auto& parent = GameObject::Create("Parent");
  auto& child = GameObject::Create("Child", &parent.transform());
  auto& source = child.AddComponent<AudioSource>();
  source.clip = clip;
  source.loop = true;

  source.Play();
  parent.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  logLines.clear();
  source.Play();  // refused while inactive
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Logged("AudioSource: cannot play on 'Child'"));
  parent.SetActive(true);
  EXPECT_FALSE(source.isPlaying());  // does not come back by itself

  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.SetEnabled(true);

  source.Play();
  Handle<AudioSource> handle(source);
  Destroy(&child);
  Step();
  EXPECT_FALSE(handle);
  Step();  // the device no longer visits it
}

TEST_F(SilentAudioTest, PlayOnAwakeStartsWheneverTheSourceWakes) {
  auto clip = Clip("awake", 0.5);
  auto& object = GameObject::Create("Jukebox");
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());

  // Instantiate copies the settings and the copy starts on its own.
  Step(10);
  GameObject& copy = Instantiate(object);
  auto* copied = copy.GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->clip, clip);
  EXPECT_TRUE(copied->isPlaying());
  EXPECT_EQ(copied->time(), 0.0);
  EXPECT_NEAR(source.time(), 10 * kDt, 1e-9);
}

// A tap handled earlier in the same input stage (a hook that joined the frame
// before the device) starts a sound that only plays from the next frame.
TEST_F(AudioTest, ASoundStartedDuringInputCountsFromTheNextFrame) {
  AudioSource* pending = nullptr;
  rt->AddHook(FrameStage::Input, [&pending] {
    if (pending) pending->Play();
    pending = nullptr;
  });
  ASSERT_TRUE(AudioDevice::Open(*rt, true));
  auto& source = Source(Clip("tap", 0.5));
  pending = &source;
  Step();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
  Step(29);
  EXPECT_TRUE(source.isPlaying());
  Step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayingBeforeTheDeviceOpensUsesTheSilentDevice) {
  ASSERT_FALSE(AudioDevice::isOpen());
  auto& source = Source(Clip("early", 0.5));
  source.Play();
  EXPECT_TRUE(AudioDevice::isOpen());
  EXPECT_TRUE(AudioDevice::silent());
  Step(29);
  EXPECT_TRUE(source.isPlaying());
  Step();
  EXPECT_FALSE(source.isPlaying());

  // A later runtime (the next test, a restarted app) is joined afresh.
  rt.reset();
  rt = std::make_unique<Runtime>(std::make_unique<ManualClock>());
  auto& again = Source(Clip("later", 0.5));
  again.Play();
  Step(30);
  EXPECT_FALSE(again.isPlaying());
}

// The real mixer on SDL's dummy driver: its own clock decides when sounds end,
// so only what does not depend on wall time is checked here.
TEST_F(AudioTest, RealDevicePlaysStopsPausesAndChangesPitch) {
  ASSERT_TRUE(AudioDevice::Open(*rt, false));
  auto& source = Source(Clip("real", 20.0));  // far longer than the test runs
  source.loop = true;
  source.Play();
  source.pitch = 1.5f;  // set right after Play: the mixer starts at this rate
  source.volume = 0.5f;
  EXPECT_TRUE(source.isPlaying());
  Step(2);
  EXPECT_TRUE(source.isPlaying());
  source.pitch = 0.75f;  // mid-sound: goes on from the same place at the new rate
  Step(2);
  EXPECT_TRUE(source.isPlaying());
  source.Pause();
  Step();
  EXPECT_TRUE(source.isPaused());
  source.UnPause();
  AudioListener::volume = 0.2f;
  Step();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  Step();
  EXPECT_FALSE(source.isPlaying());

  // More sounds at once than the mixer starts with.
  std::vector<AudioSource*> many;
  for (int i = 0; i < 40; ++i) {
    auto& s = Source(AudioClip::Load("sound/real.wav"), "Many" + std::to_string(i));
    s.Play();
    many.push_back(&s);
  }
  Step();
  for (AudioSource* s : many) EXPECT_TRUE(s->isPlaying());
  AudioDevice::Close();
  for (AudioSource* s : many) EXPECT_FALSE(s->isPlaying());
}

}  // namespace
