#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Pictures.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;
using enginetest::AnimTest;
using enginetest::NearColor;

namespace {

// An arm of three bones, two slots, and animations for every kind of key.
const char* kArm = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 50, "scale": 2},
    {"name": "tip", "parent": "hand", "x": 10}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "red"},
    {"name": "front", "bone": "root", "attachment": "white"}
  ],
  "attachments": {
    "back": {"red": {"picture": "art/red.svg"}, "blue": {"picture": "art/blue.svg"}},
    "front": {"white": {"picture": "art/white.svg", "pivot": [50, 50]}}
  },
  "events": {"hit": {"int": 3, "string": "default"}},
  "animations": {
    "a": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": -90}]}},
          "events": [{"time": 0.5, "name": "hit", "string": "half"}]},
    "b": {"duration": 1},
    "c": {"duration": 1},
    "zero": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]}}},
    "hold": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 30}]}}},
    "swap": {"slots": {
      "back": {"attachment": [{"time": 0, "name": "blue"}, {"time": 0.5, "name": null}]},
      "front": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#00000000"}]}}},
    "lift": {"bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 0, "y": 40}]}}}
  }
})";

class SkeletonTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    WriteAsset("rigs/arm.json", kArm);
  }
  SkeletonAnimation& MakeRig(const std::string& rigName = "arm", Vector2 at = {}) {
    GameObject& g = GameObject::Create("Dino");
    g.transform().SetPosition(at);
    auto& s = g.AddComponent<SkeletonAnimation>();
    s.rig = rigName;
    return s;
  }
};

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

TEST_F(SkeletonTest, BoneHierarchyGivesWorldPositions) {
  SkeletonAnimation& s = MakeRig("arm", {1, 2});
  s.transform().SetLocalScale(2);  // 100 rig pixels per unit, doubled: 50 pixels per unit
  struct Case {
    const char* bone;
    Vector2 world;
  };
  // arm at (100, 0) turned 90 degrees; hand 50 along it, scaled 2; tip 10 along the hand (20 after scale).
  const Case setup[] = {{"root", {1, 2}}, {"arm", {3, 2}}, {"hand", {3, 3}}, {"tip", {3, 3.4f}}};
  for (const Case& c : setup) EXPECT_TRUE(Near(s.GetBoneWorldPosition(c.bone), c.world)) << c.bone;
  EXPECT_NEAR(s.GetBoneWorldRotation("hand"), 90, 1e-3f);

  // Halfway through "a" the arm has turned back by 45 degrees.
  s.SetAnimation(0, "a", false);
  s.Advance(0.5f);
  float h = 50 * std::sqrt(0.5f) * 0.02f;
  EXPECT_TRUE(Near(s.GetBoneWorldPosition("hand"), {3 + h, 2 + h}));
  // Global, track and entry time scales multiply.
  s.SetAnimation(0, "c", false)->timeScale = 3;
  s.timeScale = 2;
  s.SetTrackTimeScale(0, 0.5f);
  s.Advance(0.1f);
  EXPECT_NEAR(s.GetCurrent(0)->trackTime(), 0.3f, 1e-5f);
  // A stepped key holds until the next one.
  s.SetAnimation(0, "lift", false);
  s.timeScale = 1;
  s.SetTrackTimeScale(0, 1);
  s.Advance(0.75f);
  EXPECT_TRUE(Near(s.GetBoneWorldPosition("hand"), {3, 3}));
  s.Advance(0.25f);
  EXPECT_TRUE(Near(s.GetBoneWorldPosition("hand"), {3 - 0.8f, 3}));
}

TEST_F(SkeletonTest, QueuedEntriesStartCompleteAndEndInOrder) {
  SkeletonAnimation& s = MakeRig();
  int frame = 0;
  std::vector<std::string> journal;
  auto note = [&](const std::string& what, TrackEntry& e) {
    journal.push_back(std::to_string(frame) + " " + what + " " + e.name() + "@" + std::to_string(e.trackIndex()));
  };
  s.onStart.Add([&](TrackEntry& e) { note("start", e); });
  s.onComplete.Add([&](TrackEntry& e) { note("complete", e); });
  s.onEnd.Add([&](TrackEntry& e) { note("end", e); });
  s.onEvent.Add([&](TrackEntry& e, const SkeletonEvent& ev) {
    note("event " + ev.name + "(" + ev.stringValue + "," + std::to_string(ev.intValue) + ")", e);
  });

  Handle<TrackEntry> a = s.SetAnimation(0, "a", false);
  a->onEnd = [&](TrackEntry& e) { note("own end", e); };
  s.AddAnimation(0, "b", false, 0);     // when "a" ends
  s.AddAnimation(0, "c", true, 0.5f);   // half a second into "b"
  s.AddAnimation(1, "b", false, 0.5f);  // an empty track waits the delay
  for (frame = 1; frame <= 14; ++frame) {
    // As "c" begins its second loop: queued to follow that loop.
    if (frame == 11) s.AddAnimation(0, "a", false, 0);
    s.Advance(0.25f);
  }
  const std::vector<std::string> expected = {
      "1 start a@0",     "2 event hit(half,3) a@0",
      "2 start b@1",     "4 complete a@0",
      "4 own end a@0",   "4 end a@0",
      "4 start b@0",     "6 end b@0",
      "6 start c@0",     "6 complete b@1",
      "10 complete c@0", "14 complete c@0",
      "14 end c@0",      "14 start a@0",
  };
  EXPECT_EQ(journal, expected);
  EXPECT_FALSE(a);  // ended and let go
  Handle<TrackEntry> now = s.GetCurrent(0);
  ASSERT_TRUE(now);
  EXPECT_EQ(now->name(), "a");
  EXPECT_FALSE(now->loop);
  EXPECT_FALSE(now->complete());
  // Track 1's "b" completed and stays current, holding its end.
  EXPECT_TRUE(s.GetCurrent(1)->complete());
  s.ClearTrack(1);
  EXPECT_FALSE(s.GetCurrent(1));
  EXPECT_EQ(journal.back(), "15 end b@1");
}

TEST_F(SkeletonTest, EventsOncePerLoopOnTwoTracksWithSlotKeys) {
  SkeletonAnimation& s = MakeRig();
  int hits = 0;
  s.onEvent.Add([&](TrackEntry&, const SkeletonEvent& e) { hits += e.name == "hit"; });
  s.SetAnimation(0, "a", true);
  s.SetAnimation(1, "swap", false);
  s.SetSlotColor("back", {1, 0, 0, 0.5f});
  s.Advance(0.25f);
  // Both tracks pose at once: the arm turns, the slots follow their keys.
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 90 - 22.5f, 1e-3f);
  EXPECT_EQ(s.skeleton()->slots[0].attachment, s.skeleton()->data().FindAttachment(0, "blue"));
  EXPECT_TRUE(NearColor(s.GetSlotColor("front"), {0.75f, 0.75f, 0.75f}, 1e-4f));
  EXPECT_NEAR(s.GetSlotColor("front").a, 0.75f, 1e-4f);
  EXPECT_EQ(s.GetSlotColor("back"), (Color{1, 0, 0, 0.5f}));  // not keyed: the game's colour stays
  s.Advance(0.5f);
  EXPECT_EQ(s.skeleton()->slots[0].attachment, -1);
  for (int i = 0; i < 5; ++i) s.Advance(0.25f);  // t = 2.0
  EXPECT_EQ(hits, 2);
  // A higher track wins on the bone both key.
  s.SetAnimation(1, "hold", true);
  s.Advance(0.25f);
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 120, 1e-3f);
  // Cleared, the slots go back to their bases and the rig's setup.
  s.ClearTrack(1);
  s.Advance(0.25f);
  EXPECT_EQ(s.skeleton()->slots[0].attachment, s.skeleton()->data().FindAttachment(0, "red"));
  EXPECT_EQ(s.GetSlotColor("front"), Color::White());
}

TEST_F(SkeletonTest, ReplacingCrossfadesOverTheMixDuration) {
  SkeletonAnimation& s = MakeRig();
  s.SetDefaultMix(0.5f);
  s.SetAnimation(0, "zero", true);
  s.Advance(0.1f);
  s.SetAnimation(0, "hold", true);
  s.Advance(0.25f);
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 105, 1e-3f);
  s.Advance(0.25f);
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 120, 1e-3f);
  // The empty animation fades the track out, then clears it.
  s.SetEmptyAnimation(0, 0.5f);
  s.Advance(0.25f);
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 105, 1e-3f);
  s.Advance(0.25f);
  EXPECT_NEAR(s.GetBoneWorldRotation("arm"), 90, 1e-3f);
  EXPECT_FALSE(s.GetCurrent(0));
}

TEST_F(SkeletonTest, DrawsSlotsInOrderTintedBySlotAndSkeleton) {
  MakeCamera();
  SkeletonAnimation& s = MakeRig();
  const Vector2 centre{667, 375};
  Step();
  EXPECT_TRUE(NearColor(Pixel(centre), Color::White()));  // "front" is over "back"
  s.SetSlotColor("front", {0, 1, 0});
  s.SetColor({0.5f, 0.5f, 0.5f});
  Step();
  EXPECT_TRUE(NearColor(Pixel(centre), {0, 0.5f, 0}));
  s.SetAttachment("front", "");
  s.SetColor(Color::White());
  Step();
  EXPECT_TRUE(NearColor(Pixel(centre), {1, 0, 0}));
  // It sorts with sprites: a sprite in a later order covers it.
  GameObject& g = GameObject::Create("Over");
  auto& sprite = g.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite("art/blue.svg");
  sprite.sortingOrder = 1;
  g.transform().SetLocalScale(2);
  Step();
  EXPECT_TRUE(NearColor(Pixel(centre), {0, 0, 1}));
  s.sortingOrder = 2;
  Step();
  EXPECT_TRUE(NearColor(Pixel(centre), {1, 0, 0}));
  EXPECT_TRUE(NearColor(Pixel({centre.x + 60, centre.y}), {0, 0, 1}));
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  SkeletonAnimation& s = MakeRig("arm", {1, 2});
  s.SetAnimation(0, "a", true);
  EXPECT_FALSE(s.SetAnimation(0, "nope", false));
  EXPECT_FALSE(s.AddAnimation(1, "nope", true, 0));
  s.SetSlotColor("ghost", Color::Black());
  EXPECT_TRUE(Near(s.GetBoneWorldPosition("phantom"), {1, 2}));
  EXPECT_FALSE(s.SetAttachment("back", "missing"));
  Step(3);
  EXPECT_EQ(s.GetCurrent(0)->name(), "a");
  EXPECT_EQ(CountLog({"Dino", "no animation 'nope'"}), 1);
  EXPECT_EQ(CountLog({"no slot 'ghost'"}), 1);
  EXPECT_EQ(CountLog({"no bone 'phantom'"}), 1);
  EXPECT_EQ(CountLog({"no attachment 'missing'"}), 1);

  // Faulty parts of a rig are logged by name and skipped; the rest works.
  WriteAsset("rigs/broken.json", R"({"bones": [{"name": "root"}, {"name": "leg", "parent": "hip"}],
    "slots": [{"name": "shoe", "bone": "leg"}, {"name": "hat", "bone": "root"}],
    "animations": {"wave": {"bones": {"leg": {"rotate": [{"time": 0, "angle": 5}]}}, "duration": 1}}})");
  SkeletonAnimation& broken = MakeRig("broken");
  EXPECT_TRUE(broken.SetAnimation(0, "wave", true));
  EXPECT_TRUE(broken.HasSlot("hat"));
  EXPECT_EQ(CountLog({"rig 'rigs/broken.json'", "unknown parent 'hip'"}), 1);
  EXPECT_EQ(CountLog({"slot 'shoe'", "unknown bone 'leg'"}), 1);
  EXPECT_EQ(CountLog({"animation 'wave'", "unknown bone 'leg'"}), 1);

  // A rig that is not there draws nothing and plays nothing.
  SkeletonAnimation& lost = MakeRig("nowhere");
  EXPECT_FALSE(lost.SetAnimation(0, "idle", true));
  Step(2);
  EXPECT_FALSE(lost.valid());
  EXPECT_GE(CountLog({"rigs/nowhere.json"}), 1);
}

TEST_F(SkeletonTest, SprocketRigLoadsWholeAndPlaysOnTwoTracks) {
  AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
  Assets::Clear();
  MakeCamera();
  SkeletonAnimation& s = MakeRig("sprocket", {0, -3});
  ASSERT_TRUE(s.valid());
  for (const AttachmentData& a : s.skeleton()->data().attachments)
    EXPECT_TRUE(Pictures::Get(a.picture).ok) << a.picture;
  for (const char* name : {"idle", "action", "happy", "walk", "blink"}) EXPECT_TRUE(s.HasAnimation(name)) << name;
  std::vector<float> roars;
  s.onEvent.Add([&](TrackEntry& e, const SkeletonEvent& ev) {
    if (ev.name == "roar") roars.push_back(e.trackTime());
  });
  s.SetAnimation(0, "action", false);
  s.AddAnimation(0, "idle", true);
  s.SetAnimation(1, "blink", true);
  // The roar comes at the top of the jump, once.
  float ground = s.GetBoneWorldPosition("hip").y;
  float peak = ground;
  for (int i = 0; i < 90; ++i) {
    Step();
    peak = std::max(peak, s.GetBoneWorldPosition("hip").y);
  }
  ASSERT_EQ(roars.size(), 1u);
  EXPECT_NEAR(roars[0], 0.45f, 1.0f / 60);
  EXPECT_GT(peak, ground + 0.5f);
  EXPECT_EQ(s.GetCurrent(0)->name(), "idle");
  // Blinking on track 1 swaps the eyes while track 0 plays on.
  int eyes = s.skeleton()->data().FindSlot("eyes");
  int closed = s.skeleton()->data().FindAttachment(eyes, "eyes_closed");
  int closedFrames = 0;
  for (int i = 90; i < 180; ++i) {
    Step();
    closedFrames += s.skeleton()->slots[eyes].attachment == closed;
  }
  EXPECT_GT(closedFrames, 5);
  EXPECT_LT(closedFrames, 15);
  // About the size of the model sheet (300 x 360 pixels), standing on its origin.
  Rect bounds = s.GetWorldBounds();
  EXPECT_NEAR(bounds.width, 2.5f, 0.2f);
  EXPECT_NEAR(bounds.height, 3.45f, 0.2f);
  EXPECT_NEAR(bounds.y, -3, 0.1f);
  EXPECT_EQ(CountLog({"Skeleton"}), 0);
  EXPECT_EQ(CountLog({"Asset"}), 0);
}

}  // namespace
