// A sound's life after it starts: fades, volumes and mute, the narrations of
// the user's language, scene changes, and the two ways scene data plays sounds.
#include <functional>

#include "engine/core/Time.h"
#include "game/services/AnimationSoundEvent.h"
#include "tests/game/services/SoundFixture.h"

using namespace engine;
using soundtest::Sound;
using soundtest::SoundTest;

namespace {

// Both sounds sit on channel 3, so the second is queued behind the first and starts only when the
// fade has removed it. The fade runs linearly from the current volume to zero: a quarter second of
// game time into the half-second fade, 0.8 has dropped to 0.4.
TEST_F(SoundTest, FadeFallsLinearlyOverGameTimeThenTheQueuedSoundStarts) {
  ManagerSound::SetEffectVolume(0.8f);
  Sound fading = ManagerSound::PlaySound(Clip("loop", 1), true, 3, ManagerSound::FLAG_PRIORITY_LOW);
  Sound queued = ManagerSound::PlaySound(Clip("next", 1), false, 3, ManagerSound::FLAG_PRIORITY_LOW);
  Step();
  Time::timeScale = 0.5f;  // game time at half speed: the 0.5 s fade spans about 60 frames
  fading->Stop(0.5f);
  float t = 0;
  int frames = 0;
  // Time::deltaTime already includes the time scale, so each 1/60 s frame adds 1/120 s to t and
  // the loop needs about 60 steps. The frame that reaches 0.5 skips the volume check, because the
  // sound is gone by then and Volume would read through an empty handle.
  while (t < 0.5f) {
    ASSERT_TRUE(fading);
    EXPECT_FALSE(Playing(queued));
    Step();
    ++frames;
    t += Time::deltaTime;
    if (t < 0.5f) {
      EXPECT_NEAR(Volume(fading), 0.8f * (1 - t / 0.5f), 1e-5f) << "frame " << frames;
    }
  }
  // One frame of tolerance, since 1/120 has no exact float form and the sum may cross 0.5 a frame
  // early or late.
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_FALSE(fading);
  EXPECT_TRUE(Playing(queued));
  ASSERT_EQ(ManagerSound::Channels()[3].size(), 1u);
  ManagerSound::StopSound(fading);  // already gone: ignored
  Time::timeScale = 1;
}

// Up to and including 1 a value is a fraction; above 1 it is divided by 100 and then held at 1. So
// 1.5 becomes 0.015 while 1 stays full volume, 250 becomes 2.5 and ends at 1, and negative values
// end at 0.
TEST_F(SoundTest, ClampedVolumeReadsValuesAboveOneAsPercentages) {
  const struct {
    float in, out;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {1.5f, 0.015f}, {50, 0.5f}, {99, 0.99f}, {100, 1}, {250, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ManagerSound::ClampedVolume(c.in), c.out) << c.in;
}

// A sound's volume is its category's maximum times the category's setting times the global volume.
// The maxima follow the same percentage rule, so 60 means 0.6 and the music starts at 0.6 * 0.5 =
// 0.3.
TEST_F(SoundTest, VolumesScaleByTheirMaximaAndReachLiveSoundsOfTheirCategory) {
  ManagerSound::Init(model, /*backgroundMax*/ 60, /*effectMax*/ 1, /*narrationMax*/ 0.5f, /*globalMax*/ 0.5f);
  Sound bg = ManagerSound::PlayBackground(Clip("music", 1));
  Sound fx = ManagerSound::PlayEffect(Clip("fx", 1));
  Sound spoken = ManagerSound::PlayNarration("hello");
  // The steps build on each other, so their order matters. Effects at 80 percent give 0.8 * 0.5 =
  // 0.4. Doubling the global maximum of 0.5 gives 1, which lifts the same effects to 0.8 and the
  // music to 0.6.
  const struct {
    const char* step;
    std::function<void()> change;
    float bg, fx, spoken;
  } steps[] = {
      {"as started", [] {}, 0.3f, 0.5f, 0.25f},
      {"effects at 80 percent", [] { ManagerSound::SetEffectVolume(80); }, 0.3f, 0.4f, 0.25f},
      {"global doubled, held at 1", [] { ManagerSound::SetGlobalVolume(2); }, 0.6f, 0.8f, 0.5f},
      {"narrations halved", [] { ManagerSound::SetNarrationVolume(0.5f); }, 0.6f, 0.8f, 0.25f},
      {"music muted", [] { EXPECT_TRUE(ManagerSound::Mute()); }, 0, 0.8f, 0.25f},
      {"music back at its maximum", [] { EXPECT_FALSE(ManagerSound::Mute()); }, 0.6f, 0.8f, 0.25f},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.change();
    EXPECT_FLOAT_EQ(Volume(bg), s.bg);
    EXPECT_FLOAT_EQ(Volume(fx), s.fx);
    EXPECT_FLOAT_EQ(Volume(spoken), s.spoken);
    EXPECT_TRUE(Playing(bg) && Playing(fx) && Playing(spoken));  // muting never stops anything
  }
  // Mute toggles and returns the new state. This third call mutes again, so the next background
  // sound has to pick the state up when it is created.
  ManagerSound::Mute();
  EXPECT_FLOAT_EQ(Volume(ManagerSound::PlayBackground(Clip("music2", 1))), 0);  // new music starts muted
  EXPECT_TRUE(ManagerSound::MUTED());

  // A new engine run starts with the music on.
  AudioDevice::Close();
  // The old runtime is destroyed before the next is built. Assigning straight to rt would
  // construct the new one while the old one still existed.
  rt.reset();
  rt = std::make_unique<Runtime>(std::make_unique<ManualClock>());
  // The new run needs its own model object, and Init without maxima leaves every category at 1,
  // which the last check relies on.
  ManagerSound::Init(Model());
  EXPECT_FALSE(ManagerSound::MUTED());
  EXPECT_TRUE(ManagerSound::BackgroundsL().empty());
  EXPECT_FLOAT_EQ(Volume(ManagerSound::PlayBackground(Clip("music3", 1))), 1);
}

// A caller may hold a clip from one language's folder; the manager uses only its name to find the
// clip loaded for the current language. In English that lookup ends at the very same clip.
TEST_F(SoundTest, NarrationsFollowTheLanguageByClipName) {
  auto asked = AudioClip::Load("Narrations/en/hello");  // what the scene holds
  Sound en = ManagerSound::PlayNarration(asked);
  ASSERT_TRUE(en);
  EXPECT_EQ(en->clip, asked);
  ManagerSound::StopAll();

  // Changing the provider does not swap the clips by itself: the old set has to be unloaded and
  // the new one loaded. Between the two calls no narration can be found.
  ManagerSound::LanguageProvider() = [] { return std::string("es"); };
  ManagerSound::UnloadNarrations();
  EXPECT_FALSE(ManagerSound::FindNarration(asked));
  ManagerSound::LoadNarrations();
  Sound es = ManagerSound::PlayNarration(asked);
  ASSERT_TRUE(es);
  EXPECT_EQ(es->clip->assetName(), "Narrations/es/hello.wav");
  EXPECT_FALSE(ManagerSound::PlayNarration("bye"));  // only the English folder has it
  // 0.75 s is 45 frames at 60 a second, so the narration still plays after 44 and is gone after
  // the next.
  Step(44);                                          // the Spanish clip lasts 0.75 s
  EXPECT_TRUE(Playing(es));
  Step();
  EXPECT_FALSE(es);
}

// Sound objects live in the persistent scene, so unloading the scene that started them does not
// touch them. An effect that ends leaves its category list and its channel and destroys its
// object, with no call from outside.
TEST_F(SoundTest, SoundsOutliveSceneChangesAndRemoveThemselvesWhenTheyEnd) {
  for (const char* name : {"Game", "Menu"})
    SceneRegistry::Instance().Register(name, [name](Scene& s) { s.CreateObject(std::string(name) + "Root"); });
  SceneManager::LoadSceneAsync("Game");
  Step(3);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Game");
  // At half a second the music is shorter than the effect, so it must have looped to be still
  // playing after the effect has ended.
  Sound music = ManagerSound::PlayBackground(Clip("music", 0.5));
  Sound fx = ManagerSound::PlayEffect(Clip("fx", 1));
  EXPECT_EQ(&fx->gameObject().scene(), &SceneManager::PersistentScene());
  SceneManager::LoadSceneAsync("Menu");
  Step(3);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  ASSERT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
  EXPECT_TRUE(Playing(music) && Playing(fx));
  Step(56);  // 59 frames in: the 1 s effect still plays
  EXPECT_TRUE(Playing(fx));
  Step();
  EXPECT_FALSE(fx);
  EXPECT_TRUE(ManagerSound::EffectsL().empty());
  EXPECT_TRUE(ManagerSound::Channels()[1].empty());
  EXPECT_TRUE(Playing(music));  // music loops until it is stopped
  EXPECT_EQ(SoundObjects(), 1);
}

// One sound category as seen from both entry points: its value in each enum, the list and channel
// its sounds must land in, and the setter that changes its volume.
struct TypeCase {
  ManagerSound::Type type;
  AnimationSoundEvent::Type eventType;
  const ManagerSound::SoundList* list;
  int channel;
  std::function<void(float)> setCategoryVolume;
};

// Pins these enum values to their numbers, so that reordering the enumerators fails the build
// instead of changing what a stored number selects.
static_assert(static_cast<int>(ManagerSound::Type::Narration) == 1 &&
              static_cast<int>(ManagerSound::Type::Background) == 2 &&
              static_cast<int>(AnimationSoundEvent::Type::Background) == 2);

// Each category is played twice, through a Setup and through an AnimationSoundEvent, and both must
// reach the same list and channel. All three use narration clips, because a narration is looked up
// by name among the loaded ones.
TEST_F(SoundTest, SceneDataPlaysByTypeThroughTheMatchingCategory) {
  const TypeCase cases[] = {
      {ManagerSound::Type::Effect, AnimationSoundEvent::Type::Effect, &ManagerSound::EffectsL(), 1,
       ManagerSound::SetEffectVolume},
      {ManagerSound::Type::Narration, AnimationSoundEvent::Type::Narration, &ManagerSound::NarrationsL(), 2,
       ManagerSound::SetNarrationVolume},
      {ManagerSound::Type::Background, AnimationSoundEvent::Type::Background, &ManagerSound::BackgroundsL(), 0,
       ManagerSound::SetBackgroundVolume},
  };
  auto hello = AudioClip::Load("Narrations/en/hello");
  auto bye = AudioClip::Load("Narrations/en/bye");
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The pairs are ranges for pitch and volume. Equal ends fix the pitch at 1.25, while the
    // volume is drawn and can only be checked against its bounds.
    ManagerSound::Setup setup{hello, c.type, {1.25f, 1.25f}, {0.2f, 0.4f}};
    Sound s = setup.Play();
    ASSERT_TRUE(s);
    EXPECT_EQ(c.list->back(), s);
    EXPECT_EQ(s->channel, c.channel);
    EXPECT_GE(Volume(s), 0.2f);
    EXPECT_LE(Volume(s), 0.4f);
    EXPECT_FLOAT_EQ(s->source->pitch, 1.25f);
    c.setCategoryVolume(1);  // the next change of the category replaces the drawn volume
    EXPECT_FLOAT_EQ(Volume(s), 1);
    ManagerSound::StopAll();

    auto& event = GameObject::Create("Animated").AddComponent<AnimationSoundEvent>();
    event.sound = hello;
    event.sound2 = bye;
    event.type = c.eventType;
    // Each method plays its own clip with the one shared type. The newest sound is at the back of
    // the list, so back() tells which of the two clips was used.
    event.PlaySound();
    EXPECT_EQ(c.list->back()->clip->name(), "hello");
    event.PlaySound2();
    EXPECT_EQ(c.list->back()->clip->name(), "bye");
    EXPECT_EQ(c.list->back()->channel, c.channel);
    ManagerSound::StopAll();
    Step();
    EXPECT_EQ(SoundObjects(), 0);
  }
}

}  // namespace
