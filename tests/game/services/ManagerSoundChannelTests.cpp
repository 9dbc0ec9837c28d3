// How a new sound meets its channel: at once, queued behind the head, or after
// clearing the channel; and how category and channel stops empty the lists.
#include <functional>

#include "tests/game/services/SoundFixture.h"

using namespace engine;
using soundtest::Sound;
using soundtest::SoundTest;

namespace {

using Starter = std::function<Sound(const ManagerSound::Clip&)>;

// One pair of sounds started back to back on the same channel, with what must hold right after the
// second start and again one frame before the first clip would end.
struct QueueCase {
  const char* name;
  Starter first, second;
  int channel;
  bool secondAtOnce;   // else it waits for the first
  bool firstSurvives;  // the second leaves the first playing
  bool secondAtHead;
};

const Starter kEffect = [](const ManagerSound::Clip& c) { return ManagerSound::PlayEffect(c); };
const Starter kNarration = [](const ManagerSound::Clip& c) { return ManagerSound::PlayNarration(c); };
const Starter kBackground = [](const ManagerSound::Clip& c) { return ManagerSound::PlayBackground(c); };
// Names channel 1 itself, where kEffect's sounds also land, so the two meet in one queue.
const Starter kLowLoop = [](const ManagerSound::Clip& c) {
  return ManagerSound::PlaySound(c, true, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
};
// PlaySound takes the clip as given, so the narration is looked up by name here first.
const Starter kHighNarration = [](const ManagerSound::Clip& c) {
  return ManagerSound::PlaySound(ManagerSound::FindNarration(c), false, 2, ManagerSound::FLAG_PRIORITY_HIGH,
                                 ManagerSound::TYPE_NARRATION);
};

const QueueCase kQueueCases[] = {
    {"effects overlap, the newest at the head", kEffect, kEffect, 1, true, true, true},
    {"a narration waits for the one ahead", kNarration, kNarration, 2, false, true, false},
    {"a looping low-priority effect waits for the effect ahead", kEffect, kLowLoop, 1, false, true, false},
    {"a high-priority narration goes first", kNarration, kHighNarration, 2, true, true, true},
    {"a new background replaces the music", kBackground, kBackground, 0, true, false, true},
};

TEST_F(SoundTest, NewSoundsStartQueueOrClearTheirChannel) {
  // The first clip lasts 0.25 s (15 frames), the second 0.5 s. Narrations are
  // looked up by name, so the scene's clips only lend their names.
  auto bye = AudioClip::Load("Narrations/en/bye");
  auto hello = AudioClip::Load("Narrations/en/hello");
  for (const QueueCase& c : kQueueCases) {
    SCOPED_TRACE(c.name);
    Sound first = c.first(bye);
    Sound second = c.second(hello);
    ASSERT_TRUE(first && second);
    // Kept as a reference because the same list is read again after the frames have run.
    const auto& queue = ManagerSound::Channels()[static_cast<size_t>(c.channel)];
    EXPECT_EQ(Playing(second), c.secondAtOnce);
    EXPECT_EQ(queue.front() == second, c.secondAtHead);
    // One frame short of the first clip's 15, so a first sound that is gone by now was stopped by
    // the second and did not run out.
    Step(14);
    EXPECT_EQ(Playing(first), c.firstSurvives);
    EXPECT_EQ(Playing(second), c.secondAtOnce);
    Step();
    // The first ended on this frame; a queued sound starts on the same frame.
    EXPECT_FALSE(first);
    // Started at once, the second has 15 of its 30 frames left; queued, it has only just begun.
    // Either way it must be playing and alone in the channel.
    EXPECT_TRUE(Playing(second));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front(), second);
    // Also ends the looping sound, which would never finish by itself. The objects are counted
    // after a frame has run, and the next case needs an empty start.
    ManagerSound::StopAll();
    Step();
    EXPECT_EQ(SoundObjects(), 0);
  }
}

TEST_F(SoundTest, ClearChannelStopsEverythingThereAndNoFlagStaysSilent) {
  auto a = Clip("a", 1), b = Clip("b", 1), c = Clip("c", 1);
  Sound playing = ManagerSound::PlaySound(a, false, 3, ManagerSound::FLAG_PRIORITY_LOW);
  // Same channel and low priority, so it waits behind the first; the clearing start below must
  // remove the waiting sound as well as the playing one.
  Sound queued = ManagerSound::PlaySound(b, false, 3, ManagerSound::FLAG_PRIORITY_LOW);
  // Plays the same clip on another channel, to show that clearing goes by channel and not by clip.
  Sound other = ManagerSound::PlaySound(a, false, 4, ManagerSound::FLAG_PRIORITY_LOW);
  Sound cleared = ManagerSound::PlaySound(c, false, 3, ManagerSound::FLAG_CLEAR_CHANNEL);
  EXPECT_FALSE(Playing(playing));
  EXPECT_FALSE(Playing(queued));
  EXPECT_TRUE(Playing(cleared));
  EXPECT_TRUE(Playing(other));
  ASSERT_EQ(ManagerSound::Channels()[3].size(), 1u);
  EXPECT_EQ(ManagerSound::Channels()[3].front(), cleared);
  // Both stopped sounds fell silent at once, but their handles are only expected to be empty after
  // the next frame.
  Step();
  EXPECT_FALSE(playing);
  EXPECT_FALSE(queued);

  // With no flag the sound object exists but joins no channel list. It still belongs to the
  // effects, the category it gets when none is named, and that is how StopType reaches it below.
  Sound idle = ManagerSound::PlaySound(b, false, 5, 0);
  ASSERT_TRUE(idle);
  Step(90);  // longer than its clip: an unplayed sound never ends by itself
  EXPECT_TRUE(idle);
  EXPECT_FALSE(Playing(idle));
  EXPECT_TRUE(ManagerSound::Channels()[5].empty());
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  Step();
  EXPECT_FALSE(idle);
  EXPECT_EQ(SoundObjects(), 0);
}

TEST_F(SoundTest, RefusedRequestsCreateNothingAndLogNothing) {
  auto a = Clip("a", 1);
  // Drops what was logged so far, so the check for an empty log covers the refused requests alone.
  logLines.clear();
  // A missing clip, then the channels just outside both ends of the valid range, which runs from 0
  // to MAX_CHANNELS - 1.
  const struct {
    ManagerSound::Clip clip;
    int channel;
  } refused[] = {{nullptr, 1}, {a, -1}, {a, ManagerSound::MAX_CHANNELS}};
  for (const auto& r : refused) EXPECT_FALSE(ManagerSound::PlaySound(r.clip, false, r.channel));
  EXPECT_FALSE(ManagerSound::PlayNarration(AudioClip::Load("sound/a")));  // no narration of that name
  EXPECT_FALSE(ManagerSound::PlayNarration(ManagerSound::Clip{}));
  EXPECT_EQ(SoundObjects(), 0);
  EXPECT_TRUE(logLines.empty());
  EXPECT_TRUE(ManagerSound::EffectsL().empty());
  EXPECT_TRUE(ManagerSound::NarrationsL().empty());
}

// A way of stopping and what must outlive it. narrationsStay speaks for both the narration being
// played and the one queued behind it.
struct StopCase {
  const char* name;
  std::function<void()> stop;
  bool backgroundStays, effectStays, narrationsStay;
};

TEST_F(SoundTest, CategoryAndChannelStopsAreImmediateAndTakeQueuedSounds) {
  const StopCase cases[] = {
      {"narrations (a duration does not fade)", [] { ManagerSound::StopType(ManagerSound::TYPE_NARRATION, 1); }, true,
       true, false},
      {"effects", [] { ManagerSound::StopType(ManagerSound::TYPE_EFFECT); }, true, false, true},
      {"background", [] { ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND); }, false, true, true},
      {"an unknown category", [] { ManagerSound::StopType(3); }, true, true, true},
      {"the narration channel", [] { ManagerSound::StopChannel(2, 1); }, true, true, false},
      {"every channel", [] { ManagerSound::StopAll(); }, false, false, false},
  };
  auto music = Clip("music", 1), effect = Clip("effect", 1);
  auto hello = AudioClip::Load("Narrations/en/hello");
  auto bye = AudioClip::Load("Narrations/en/bye");
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sound bg = ManagerSound::PlayBackground(music);
    // Looped, so that only a stop can end it while the frames below run.
    Sound fx = ManagerSound::PlaySound(effect, true, 1, ManagerSound::FLAG_PRIORITY_HIGH);
    Sound spoken = ManagerSound::PlayNarration(hello);
    Sound waiting = ManagerSound::PlayNarration(bye);
    Step();
    c.stop();
    // Read before any frame runs, which is what proves the stop immediate.
    EXPECT_EQ(Playing(bg), c.backgroundStays);
    EXPECT_EQ(Playing(fx), c.effectStays);
    EXPECT_EQ(Playing(spoken), c.narrationsStay);
    EXPECT_EQ(ManagerSound::NarrationsL().size(), c.narrationsStay ? 2u : 0u);
    // With the frame before the stop this makes 36: the first narration ends at 30, and the second
    // is then about 6 frames into its 15. A stopped pair must stay silent over the same time, so
    // the first handle is empty in every case.
    Step(35);  // past the first narration (0.5 s), within the second (0.25 s more)
    EXPECT_EQ(static_cast<bool>(bg), c.backgroundStays);
    EXPECT_EQ(static_cast<bool>(fx), c.effectStays);
    EXPECT_FALSE(spoken);
    EXPECT_EQ(Playing(waiting), c.narrationsStay);  // a stopped queue never plays
    ManagerSound::StopAll();
    Step();
    EXPECT_EQ(SoundObjects(), 0);
  }
}

TEST_F(SoundTest, FirstFreeChannelFollowsStartsOnIt) {
  // No frame runs in this test, so no sound ends and frees its channel.
  auto a = Clip("a", 1);
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 1);
  ManagerSound::PlayEffect(a);
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 2);
  ManagerSound::PlaySound(a, true, 2);
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 3);
  ManagerSound::PlaySound(a, true, 4);  // not the first free one: no search
  // Taking channel 3, the first free one, starts the search again; it passes over 4, already in
  // use, and gives 5.
  ManagerSound::PlaySound(a, true, 3);
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 5);
  // Each turn takes the channel that is first free at that moment, so the answer moves up by one
  // until the last start leaves nothing to find and it falls back to 1.
  for (int ch = 5; ch < ManagerSound::MAX_CHANNELS; ++ch) ManagerSound::PlaySound(a, true, ch);
  EXPECT_EQ(ManagerSound::CH_FIRST_FREE(), 1);  // none empty
}

}  // namespace
