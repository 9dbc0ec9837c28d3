// The six shipped character rigs, loaded from the build's assets: every rig
// carries the animations scenes ask for by name, every picture exists, every
// animation moves, loops join up, one-shots come back to rest, and the moods
// show the faces scenes rely on. A pose sheet of the whole cast is drawn too
// (written as PNGs when SUNVALE_RIG_SHOTS names a folder, to look at).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

// TheCastDrawsInsideTheViewInEveryPose divides the view by six, so a rig added here needs its
// spacing changed too.
const char* const kCast[] = {"orrin", "hollis", "lila", "sprocket", "pumble", "nutmeg"};
const char* const kAnimations[] = {"idle", "ok",    "wrong", "idle_wrong", "action", "hat",
                                   "ok2",  "happy", "dance", "idle2",      "walk"};
// Compares with the camera colour set in TheCastDrawsInsideTheViewInEveryPose; the two must be
// kept equal. The margin of 0.02 is about 5 steps of 255 per channel.
bool NearBackground(Color c) {
  return std::fabs(c.r - 0.83f) < 0.02f && std::fabs(c.g - 0.95f) < 0.02f && std::fabs(c.b - 0.99f) < 0.02f;
}
// Decides which end pose is demanded: these must meet their own first frame, the rest must return
// to the setup pose.
bool Loops(const std::string& animation) {
  return animation == "idle" || animation == "idle_wrong" || animation == "happy" || animation == "dance" ||
         animation == "idle2" || animation == "walk";
}

class CastRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset root outlives a test, so it is kept here and put back in TearDown; assets are
    // cleared at each change so none from another root linger.
    previousRoot_ = AssetPaths::Root();
    AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
    Assets::Clear();
    rt = std::make_unique<Runtime>(std::make_unique<ManualClock>());
    graphics = std::make_unique<Graphics>();
    // At 100 pixels a unit this view is 13.34 by 7.5 units, the figures the placing and bounds
    // checks rely on.
    ASSERT_TRUE(graphics->Init({.headless = true, .width = 1334, .height = 750}));
    graphics->Attach(*rt);
    AnimationSystem::Install(*rt);
    sink_ = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) problems.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must go before the fixture's members do.
    Log::RemoveSink(sink_);
    graphics.reset();
    rt.reset();
    Assets::Clear();
    AssetPaths::SetRoot(previousRoot_);
  }

  SkeletonAnimation& Make(const std::string& rig, Vector2 at = {}, float scale = 1) {
    GameObject& g = GameObject::Create(rig);
    g.transform().SetPosition(at);
    g.transform().SetLocalScale(scale);
    auto& s = g.AddComponent<SkeletonAnimation>();
    s.rig = rig;
    // With no mix a new animation shows its own pose at once, not a blend with the previous one,
    // so samples are exact.
    s.SetDefaultMix(0);
    return s;
  }

  // Every bone's origin and axis end in rig pixels: two bones that move
  // differently give different numbers.
  static std::vector<Vector2> Pose(SkeletonAnimation& s) {
    Skeleton& k = *s.skeleton();
    k.UpdateWorldTransform();
    std::vector<Vector2> out;
    for (size_t i = 0; i < k.bones.size(); ++i) {
      const Affine2D& m = k.BoneWorld(static_cast<int>(i));
      out.push_back({m.tx, m.ty});
      // The second point catches a bone turning about a fixed origin, which the first would miss:
      // a turn of 0.1 radians moves it by about 4 px.
      out.push_back({m.tx + 40 * m.a, m.ty + 40 * m.b});  // 40 px along the bone
    }
    return out;
  }
  // The largest shift of one point, not a sum or average, so a single moving bone is enough to
  // show motion and a single stray one to fail a seam.
  static float Distance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::hypot(a[i].x - b[i].x, a[i].y - b[i].y));
    return d;
  }
  std::string SlotAttachment(SkeletonAnimation& s, const char* slot) {
    const SkeletonData& d = s.skeleton()->data();
    int i = d.FindSlot(slot);
    // Distinct from the empty string, which means the slot exists but shows nothing; a misspelt
    // slot therefore can't satisfy a case that expects no attachment.
    if (i < 0) return "<no slot>";
    int a = s.skeleton()->slots[i].attachment;
    return a < 0 ? "" : d.attachments[a].name;
  }

  std::unique_ptr<Runtime> rt;
  std::unique_ptr<Graphics> graphics;
  std::vector<std::string> problems;

 private:
  std::string previousRoot_;
  int sink_ = 0;
};

TEST_F(CastRigTest, EveryRigHasTheCastsAnimationsAndItsPictures) {
  for (const char* rig : kCast) {
    SCOPED_TRACE(rig);
    SkeletonAnimation& probe = Make(rig);
    // Stops here when the rig didn't load, as the skeleton is dereferenced next.
    ASSERT_TRUE(probe.valid());
    const SkeletonData& data = probe.skeleton()->data();
    EXPECT_GE(data.bones.size(), 8u);
    for (const AttachmentData& a : data.attachments)
      EXPECT_TRUE(std::filesystem::is_regular_file(AssetPaths::Resolve(a.picture))) << a.picture;
    for (const char* animation : kAnimations) EXPECT_TRUE(probe.HasAnimation(animation)) << animation;
  }
  // Any line above Info level logged since set-up fails the test. The first is shown, and front()
  // is asked for only when there is one.
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? std::string() : problems.front());
}

// Each animation on a fresh figure (no crossfade), sampled through one pass.
TEST_F(CastRigTest, AnimationsMoveLoopsJoinAndOneShotsComeBackToRest) {
  // The whole pass is sampled because its ends say nothing about motion: a good loop finishes
  // where it began.
  constexpr int kSamples = 24;
  for (const char* rig : kCast) {
    for (const char* animation : kAnimations) {
      SCOPED_TRACE(std::string(rig) + " " + animation);
      SkeletonAnimation& s = Make(rig);
      ASSERT_TRUE(s.valid());
      s.Advance(0);
      // Taken before any animation is set, so this is the rig's rest pose.
      std::vector<Vector2> setup = Pose(s);
      float duration = s.GetAnimationDuration(animation);
      ASSERT_GT(duration, 0.3f);
      // Looping is off even for loops, so the last sample holds the final frame; wrapping would
      // return to the first and hide a jump at the seam.
      ASSERT_TRUE(s.SetAnimation(0, animation, false).get());
      s.Advance(0);
      std::vector<Vector2> first = Pose(s);
      float moved = 0;
      for (int i = 1; i <= kSamples; ++i) {
        s.Advance(duration / kSamples);
        moved = std::max(moved, Distance(Pose(s), setup));
      }
      // The 24 equal steps add up to one full duration, so this is the end pose. A loop is
      // compared with its first frame, which may differ from rest.
      std::vector<Vector2> last = Pose(s);
      EXPECT_GT(moved, 4.f) << "nothing moves by more than 4 px";
      if (Loops(animation))
        EXPECT_LT(Distance(last, first), 0.5f) << "the loop jumps at its seam";
      else
        EXPECT_LT(Distance(last, setup), 0.5f) << "does not end at rest";
    }
  }
}

TEST_F(CastRigTest, MoodsShowTheirFaces) {
  struct Case {
    const char* animation;
    float at;  // fraction of the animation
    const char* slot;
    const char* shows;
  };
  const Case cases[] = {
      {"idle", 0.3f, "mouth", "smile"},
      {"idle", 0.3f, "eyes", "eyes_open"},
      {"wrong", 0.5f, "mouth", "sad"},
      {"wrong", 0.5f, "eyes_sad", "eyes_sad"},
      {"idle_wrong", 0.2f, "mouth", "sad"},
      {"idle_wrong", 0.7f, "eyes_sad", "eyes_sad"},
      {"happy", 0.5f, "eyes_happy", "eyes_happy"},
      {"ok", 0.4f, "eyes_happy", "eyes_happy"},
      {"ok", 0.4f, "mouth", "open"},
      {"dance", 0.5f, "eyes_happy", "eyes_happy"},
      {"wrong", 0.99f, "eyes_sad", ""},
      {"idle", 0.3f, "eyes_sad", ""},
  };
  for (const char* rig : kCast) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rig) + " " + c.animation + " " + c.slot);
      SkeletonAnimation& s = Make(rig);
      ASSERT_TRUE(s.SetAnimation(0, c.animation, false).get());
      s.Advance(0);
      s.Advance(s.GetAnimationDuration(c.animation) * c.at);
      EXPECT_EQ(SlotAttachment(s, c.slot), c.shows);
    }
    // A sad or happy face hides the open eyes by alpha, so a blink track never reopens them.
    SkeletonAnimation& s = Make(rig);
    s.SetAnimation(0, "idle_wrong", true);
    // The blink runs on a second track over the mood, and a second of both is played before the
    // alpha is read.
    s.SetAnimation(1, "blink", true);
    s.Advance(0);
    s.Advance(1);
    EXPECT_LT(s.GetSlotColor("eyes").a, 0.01f) << rig;
  }
}

// The cast side by side in a few poses: every figure draws inside the view
// with its feet on its ground line, and opaque at its middle.
TEST_F(CastRigTest, TheCastDrawsInsideTheViewInEveryPose) {
  GameObject& cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = {0.83f, 0.95f, 0.99f, 1};
  const char* shotFolder = std::getenv("SUNVALE_RIG_SHOTS");
  struct Pose {
    const char* animation;
    float at;  // seconds
  };
  const Pose poses[] = {{"idle", 0},       {"idle", 2.05f}, {"ok", 0.38f}, {"wrong", 0.4f},  {"idle_wrong", 1.5f},
                        {"action", 0.45f}, {"hat", 0.5f},   {"ok2", 0.5f}, {"happy", 0.25f}, {"dance", 0.4f},
                        {"dance", 1.2f},   {"idle2", 1.0f}, {"walk", 0.2f}};
  std::vector<SkeletonAnimation*> cast;
  // Each figure gets 13.34 / 6, about 2.22 units. The ground at -2.6 is screen row 635.
  const float spacing = 13.34f / 6, ground = -2.6f, scale = 0.62f;
  int i = 0;
  // The half puts each figure in the middle of its share: the first stands at about -5.56 and the
  // last at about 5.56.
  for (const char* rig : kCast) cast.push_back(&Make(rig, {-6.67f + spacing * (i++ + 0.5f), ground}, scale));
  for (const Pose& p : poses) {
    for (SkeletonAnimation* s : cast) {
      s->SetAnimation(0, p.animation, false);
      s->Advance(0);
      s->Advance(p.at);
    }
    // A frame of zero length draws the poses without moving them on from the chosen time.
    rt->Frame(0);
    for (SkeletonAnimation* s : cast) {
      SCOPED_TRACE(s->rig + " " + p.animation + " at " + std::to_string(p.at));
      Rect b = s->GetWorldBounds();
      EXPECT_GT(b.width, 1.2f);
      EXPECT_GT(b.height, 1.4f);
      // Half a share plus 0.3, so about 1.41 units either side: a raised arm may reach a little
      // into the neighbour's space.
      EXPECT_GT(b.x, s->transform().position().x - spacing / 2 - 0.3f);
      EXPECT_LT(b.xMax(), s->transform().position().x + spacing / 2 + 0.3f);
      EXPECT_GT(b.y, ground - 0.1f) << "below the ground";
      // The top edge of the view, half of 7.5 units.
      EXPECT_LT(b.yMax(), 3.75f);
      // The body's bone is 100 screen pixels per unit from the screen's centre.
      Vector2 body = s->GetBoneWorldPosition("body");
      EXPECT_FALSE(NearBackground(
          graphics->ReadPixel(static_cast<int>(667 + body.x * 100), static_cast<int>(375 - body.y * 100))));
    }
    // The time in hundredths is part of the name, so the two idle and two dance poses don't
    // overwrite each other; idle_wrong at 1.5 s ends in _150.png.
    if (shotFolder)
      graphics->SaveScreenshot(std::string(shotFolder) + "/" + p.animation + "_" +
                               std::to_string(static_cast<int>(p.at * 100)) + ".png");
  }
}

}  // namespace
