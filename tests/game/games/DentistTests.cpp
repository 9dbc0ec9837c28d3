/*
 * Plays the dentist visit from start to end in its real scene, and takes single phases apart:
 * rubbing, the scan, the button bar and the paste. Open writes a settings file, starts a harness,
 * loads the start-up objects and then the visit, and makes a DentistChild to play the parts a test
 * is not about. Tests read the controller, the log and a few screen pixels. The usual order is
 * Open, then ReachTool or PlayUntil to get to a phase, then exact finger moves; the controller
 * exists only after Open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/EngineHost.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Device.h"
#include "game/frame/FadeBuilder.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/games/care/Dentist/Bacteria.h"
#include "game/games/care/Dentist/BigTooth.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/ToolsMovement.h"
#include "game/games/care/Dentist/Tooth.h"
#include "game/games/care/Dentist/WhiteHoleArea.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/WalletBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/DentistChild.h"

using namespace engine;
using Dentist::Controller;
using dentisttest::DentistChild;

namespace {

// Settings that keep the shipped cleaning times but skip the long waits
// between the phases, and settings where everything is quick.
const char* const kShortWaits = R"("openingTime": 1, "chairTime": 1,
  "tempNarrations": [0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3])";
// Begins with a comma because it is joined on after kShortWaits inside the same JSON object; it is
// not usable alone.
const char* const kQuickWork = R"(, "cleanTime": 0.4, "secondPhaseTime": 0.4, "scannerTime": 1)";

class DentistTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The harness is taken down first, while the scene builders and the settings file it was
    // started with still exist.
    h.reset();
    SceneRegistry::Instance().Clear();
    std::filesystem::remove(settings_);
  }

  // The scene after the start-up objects, with these "dentist" settings. Unlike
  // GameSceneTest's, they include the fader and the wallet: the scan ends in a
  // white flash and the visit is told by its star bursts.
  void Open(const std::string& dentistSettings, double fixedDt = 1.0 / 60.0) {
    // A test may call Open several times, so the registrations of the last run are dropped before
    // they are made again.
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    SceneRegistry::Instance().Register("HubStart", [](Scene& s) {
      Main& main = scenes::BuildMainObject(s);
      BuildFade(s);
      BuildWallet(&main.transform());
    });
    SceneRegistry::Instance().Register("Blank", [](Scene&) {});
    // The process id keeps test programs running side by side from writing over each other's
    // settings.
    settings_ =
        std::filesystem::path(::testing::TempDir()) / ("dentist-settings-" + std::to_string(getpid()) + ".json");
    std::ofstream(settings_) << "{\"dentist\": {" << dentistSettings << "}}";
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.settingsFile = settings_.string();
    options.fixedDt = fixedDt;
    h = std::make_unique<TestHarness>(options);
    // This scene comes first because it builds the main object, the fader and the wallet that the
    // visit then relies on.
    ASSERT_TRUE(h->LoadScene("HubStart"));
    ASSERT_TRUE(h->LoadScene("Dentist")) << h->lastError();
    // The child holds a reference to the harness, so each new harness needs a new child.
    child = std::make_unique<DentistChild>(*h);
  }

  // Looks the controller up on every call, so it follows scene reloads, but it must not be called
  // while the dentist scene is not loaded.
  static Controller& c() { return *DentistChild::Game(); }
  // currPhase can be ahead of the tool: the tool is out only once index has reached the same phase
  // and the object is visible.
  static bool ToolOut(int phase) {
    Controller& g = c();
    return g.start && g.currPhase == phase && g.index == phase && g.currTool && g.currTool->activeInHierarchy();
  }
  // The phase's tool is out and has slid to its place.
  void ReachTool(int phase) {
    ASSERT_TRUE(child->PlayUntil([phase] { return ToolOut(phase); }, 120)) << "phase " << phase;
    // Time for the tool to slide in. A position read earlier would be somewhere on its way, and a
    // press there could miss.
    h->RunSeconds(1.1);
  }
  Vector2 At(Vector3 world) const { return DentistChild::Design(world); }
  Vector2 ToolAt() const { return At(c().currTool->transform().position()); }
  static bool HandShown() { return c().hand && c().hand->gameObject().activeSelf(); }
  // Counts the log lines that contain the text. "Dentist: 5 stars" does not match "Dentist: 15
  // stars", because the prefix stands right before the number.
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : h->log()) n += l.find(line) != std::string::npos;
    return n;
  }

  std::unique_ptr<TestHarness> h;
  std::unique_ptr<DentistChild> child;
  std::filesystem::path settings_;
};

// Each burst belongs to the phase whose tool came out last before it.
std::map<int, std::vector<int>> StarsByPhase(const std::vector<std::string>& log) {
  // After "Dentist: phase 4", a line "Dentist: 15 stars" puts 15 in the list of phase 4. A burst
  // before any phase line would land under -1 and show up as an extra entry.
  std::map<int, std::vector<int>> stars;
  int phase = -1;
  for (const std::string& line : log) {
    const auto at = line.find("Dentist: ");
    if (at == std::string::npos) continue;
    // Skips the nine characters of "Dentist: ", so the number of stars comes first and stoi stops
    // at the blank after it.
    const std::string what = line.substr(at + 9);
    if (what.rfind("phase ", 0) == 0) phase = std::stoi(what.substr(6));
    if (what.find(" stars") != std::string::npos) stars[phase].push_back(std::stoi(what));
  }
  return stars;
}

TEST_F(DentistTest, SpeaksItsLinesInEveryLanguageAndTheBackKeyLeadsToTheHub) {
  Open(kShortWaits);
  ManagerScenes::Initialize();
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    ManagerUser::ChangeLanguage(code);
    ASSERT_TRUE(h->LoadScene("Blank"));  // so the visit begins anew
    ASSERT_TRUE(h->LoadScene("Dentist")) << h->lastError();
    h->Step();
    ASSERT_FALSE(ManagerSound::NarrationsL().empty());
    const ManagerSound::Sound& said = ManagerSound::NarrationsL().back();
    ASSERT_TRUE(said && said->clip);
    EXPECT_EQ(said->clip->name(), "dentist_instruction");
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the folder of the language.
    EXPECT_EQ(said->clip->assetName().rfind("Narrations/" + code + "/", 0), 0u) << said->clip->assetName();
    for (const auto& line : c().narrations) {
      const auto spoken = ManagerSound::FindNarration(line);
      ASSERT_TRUE(spoken) << line->name();
      EXPECT_EQ(spoken->assetName().rfind("Narrations/" + code + "/", 0), 0u) << spoken->assetName();
      EXPECT_GT(spoken->length(), 0.5);  // spoken, not a silent clip
    }
  }
  // Emptied first, so that the name read after the key press can only come from that press.
  Transition::sceneToLoad() = "";
  ASSERT_TRUE(h->Key(Key::Escape));
  h->Step();
  EXPECT_EQ(Transition::sceneToLoad(), "Lila&Nutmeg");
  EXPECT_TRUE(ManagerSound::NarrationsL().empty());  // the visit fell silent first
}

// ---- rubbing

class DentistRubbing : public DentistTest, public ::testing::WithParamInterface<double> {};

TEST_P(DentistRubbing, ATartarToothIsCleanAfterAboutTwoPointFourSecondsOfRubbingAndNoSooner) {
  Open(kShortWaits, GetParam());
  ReachTool(Controller::SARRO);
  Handle<Dentist::Tooth> tooth(c().sarro.front().get());
  // timer runs down from cleanTime, so the first value below it marks the moment the rubbing
  // begins to count.
  const float full = c().cleanTime;
  h->Press(ToolAt());
  h->Move(At(tooth->transform().position()));
  // Rubbing counts in physics steps, whatever the frame rate.
  ASSERT_TRUE(h->RunUntil([&] { return tooth->timer < full; }, 2));
  // The clock starts at the first counted contact and not at the press, which leaves the way from
  // the tool's place to the tooth out of the 2.4 s.
  const double touched = Time::timeAsDouble;
  ASSERT_TRUE(h->RunUntil([&] { return tooth->cleaned; }, 4));
  EXPECT_NEAR(Time::timeAsDouble - touched, 2.4, 0.06);
  EXPECT_LT(tooth->spriteSarro->color.a, 0.01f);
  EXPECT_EQ(Count("Dentist: 5 stars"), 1);
  EXPECT_FALSE(HandShown());
  h->Release(At(tooth->transform().position()));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DentistRubbing, ::testing::Values(1.0 / 60.0, 1.0 / 30.0));

TEST_F(DentistTest, LiftingMidRubKeepsWhatWasRubbedAndRubbingAgainFinishesItSooner) {
  Open(kShortWaits);
  ReachTool(Controller::SARRO);
  Handle<Dentist::Tooth> tooth(c().sarro.front().get());
  const Vector2 onTooth = At(tooth->transform().position());
  h->Press(ToolAt());
  h->Move(onTooth);
  ASSERT_TRUE(h->RunUntil([&] { return tooth->timer <= 1.5f; }, 4));
  h->Release(onTooth);
  h->RunSeconds(1);
  // Let go in the mouth: the scraper stays on the tooth, which keeps its half-rubbed tartar.
  EXPECT_NEAR(ToolAt().x, onTooth.x, 1);
  EXPECT_NEAR(tooth->spriteSarro->color.a, 0.5f, 0.03f);
  EXPECT_FALSE(tooth->cleaned);
  // Touched again it fades from where it was by the time already spent: at once to a quarter.
  h->Press(ToolAt());
  h->Step(3);
  EXPECT_NEAR(tooth->spriteSarro->color.a, 0.25f, 0.04f);
  const double again = Time::timeAsDouble;
  ASSERT_TRUE(h->RunUntil([&] { return tooth->cleaned; }, 2));
  // Far below the 2.4 s of a full rub, so the time spent before the lift must have been kept.
  EXPECT_LT(Time::timeAsDouble - again, 0.45);
  h->Release(onTooth);
}

TEST_F(DentistTest, AToolLetGoOutsideTheMouthGoesBackToItsPlaceAndStaysWhereLetGoInside) {
  Open(kShortWaits);
  ReachTool(Controller::SARRO);
  // Read once, before the first drag, as the place both outside drops must return to. Each drag
  // then starts from wherever the tool lies.
  const Vector2 home = ToolAt();
  struct Case {
    const char* where;
    Vector2 drop;
    bool back;
  };
  const Case cases[] = {
      {"by the tray", {170, 640}, true},
      {"high on the left", {150, 120}, true},
      {"between the teeth rows", {667, 385}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.where);
    ASSERT_TRUE(h->Drag(ToolAt(), k.drop, 0.4));
    // Long enough for the slide home to end; inside the mouth the tool must still lie where it was
    // dropped after the same wait.
    h->RunSeconds(0.8);
    const Vector2 expected = k.back ? home : k.drop;
    EXPECT_NEAR(ToolAt().x, expected.x, 2);
    EXPECT_NEAR(ToolAt().y, expected.y, 2);
    EXPECT_FALSE(c().dragging);
  }
}

TEST_F(DentistTest, OneFingerHoldsAToolASecondOnItChangesNothing) {
  Open(kShortWaits);
  ReachTool(Controller::SARRO);
  // The events are pushed by hand because the test needs two finger ids at once. They wait in the
  // input system until the next step.
  auto finger = [](InputEvent::Type type, int id, Vector2 at) {
    InputSystem::Current()->Push(InputEvent::Pointer(type, id, at));  // the harness window is the design size
  };
  const Vector2 tool = ToolAt();
  finger(InputEvent::Type::PointerDown, 0, tool);
  h->Step();
  finger(InputEvent::Type::PointerDown, 1, tool);
  h->Step();
  for (int i = 1; i <= 10; ++i) {
    // The fingers part ways, the first 200 pixels to the left and the second 200 down. The tool's
    // final place therefore shows which of them it followed.
    finger(InputEvent::Type::PointerMove, 0, tool + Vector2{-20.0f * static_cast<float>(i), 0});
    finger(InputEvent::Type::PointerMove, 1, tool + Vector2{0, 20.0f * static_cast<float>(i)});
    h->Step();
  }
  h->Step();
  EXPECT_NEAR(ToolAt().x, tool.x - 200, 2);  // with the first finger only
  EXPECT_NEAR(ToolAt().y, tool.y, 2);
  // Lifting the second finger must not end the drag; only the lift of the finger that took the
  // tool does.
  finger(InputEvent::Type::PointerUp, 1, tool + Vector2{0, 200});
  h->Step(2);
  EXPECT_TRUE(c().dragging);
  finger(InputEvent::Type::PointerUp, 0, tool + Vector2{-200, 0});
  h->Step(2);
  EXPECT_FALSE(c().dragging);
}

// ---- the scan

TEST_F(DentistTest, ScanTimeAddsUpAcrossTouchesThenAWhiteFlashTheXRayAndTheCariesInSight) {
  // Only the cleaning is made quick. The scanner keeps its own time, so that the touches of 6 s
  // and 4 s below can be told apart.
  Open(std::string(kShortWaits) + R"(, "cleanTime": 0.4)");
  ReachTool(Controller::RADIOGRAPHY);
  Dentist::Tooth* carious = nullptr;
  for (auto& t : c().dirties)
    if (t->hasCaries) carious = t.get();
  ASSERT_NE(carious, nullptr);
  SpriteRenderer& mark = *carious->caries;
  EXPECT_EQ(mark.maskInteraction, SpriteMaskInteraction::VisibleInsideMask);  // only through the lens
  const Vector2 onTooth = At(carious->transform().position());

  h->Press(ToolAt());
  h->Move(onTooth);
  ASSERT_TRUE(h->RunUntil([] { return c().currScannerTime >= 6; }, 8));
  h->Release(onTooth);
  h->RunSeconds(2);
  // Two seconds pass with the finger up, and the time gathered must still be 6.
  EXPECT_NEAR(c().currScannerTime, 6, 0.05);  // lifted: nothing gathers
  h->Press(ToolAt());
  const double again = Time::timeAsDouble;
  // Held by itself, so the wait watches this scanner whatever currTool changes to when the scan
  // ends.
  GameObject* scanner = c().currTool.get();
  ASSERT_TRUE(h->RunUntil([&] { return !scanner->activeSelf(); }, 6));
  // Six of ten seconds were gathered before the lift, so four are left. A scan that began again
  // would overrun the 6 s limit above.
  EXPECT_NEAR(Time::timeAsDouble - again, 4, 0.1);
  h->Release(onTooth);

  // The flash, the caries in plain sight, the x-ray opened and closed, then the bar.
  h->RunSeconds(0.12);
  const Color flash = h->host().graphics().ReadPixel(667, 700);
  // Three channels of at most 1 add up to 3, so 2.7 means nearly pure white.
  EXPECT_GT(flash.r + flash.g + flash.b, 2.7f);
  EXPECT_EQ(mark.maskInteraction, SpriteMaskInteraction::None);
  GameObject& xray = c().radiographyImage->gameObject();
  ASSERT_TRUE(h->RunUntil([&] { return xray.activeSelf(); }, 1));
  EXPECT_EQ(c().radiographyImage->currentStateTag(), "1");
  ASSERT_TRUE(h->RunUntil([&] { return !xray.activeSelf(); }, 6));
  ASSERT_TRUE(h->RunUntil([] { return HandShown(); }, 3));
  EXPECT_EQ(c().currPhase, Controller::TALADRO);
}

// ---- the button bar

TEST_F(DentistTest, TheBarOpensOnlyTheCurrentPhase) {
  Open(std::string(kShortWaits) + kQuickWork);
  // The phase number alone is not enough: the hand shows that the bar is there and waiting for a
  // tap.
  ASSERT_TRUE(child->PlayUntil([] { return c().currPhase == Controller::TALADRO && HandShown(); }, 120));
  for (const char* later : {"WaterButton", "PasteButton", "LaserButton", "PolishButton"}) {
    SCOPED_TRACE(later);
    ASSERT_TRUE(h->Tap(later));
    h->RunSeconds(0.5);
    EXPECT_FALSE(c().secondPhase->activeSelf());
    EXPECT_TRUE(HandShown());
    // A tap on a later button must not move the visit's spoken lines on either.
    EXPECT_EQ(c().indexAudio, 5);
  }
  ASSERT_TRUE(h->Tap("DrillButton"));
  h->Step();
  EXPECT_TRUE(c().secondPhase->activeSelf());
  ASSERT_TRUE(h->RunUntil([this] { return h->HasLog("Dentist: phase 4"); }, 2));
}

// ---- the whole visit

TEST_F(DentistTest, TheVisitEndsWonWithEachPhasesStarsAndItsToolsWork) {
  Open(std::string(kShortWaits) + kQuickWork);
  std::map<int, size_t> vibrations;  // how many so far, by the phase they came in
  auto watch = [&] {
    // The device's list only grows, so the last value written for a phase is the total when that
    // phase ended. The check runs between gestures and on every frame of a hold.
    vibrations[c().currPhase] = Device::vibrations().size();
    return c().gameFinished;
  };
  ASSERT_TRUE(child->PlayUntil(watch, 240));
  EXPECT_TRUE(c().victory);
  EXPECT_TRUE(h->HasLog("Level End (won)"));

  const auto stars = StarsByPhase(h->log());

  // Whole maps are compared, so a burst in a phase not listed here, such as the scan, fails the
  // test as well. The tooth counts are read from the game because they can differ from play to
  // play.
  const std::map<int, std::vector<int>> expected = {
      {Controller::RESTOS, {10, 10, 10}},
      {Controller::SARRO, std::vector<int>(c().sarro.size(), 5)},
      {Controller::BRUSH, std::vector<int>(c().dirties.size(), 5)},
      {Controller::TALADRO, {5, 5, 5, 5, 15}},  // one burst a drilled spot, none between teeth
      {Controller::PISTOLA, {15}},
      {Controller::PASTE, {15}},
      {Controller::LASER, {5, 15}},  // between the teeth, then the last
      {Controller::PULIR, {15, 15}},
  };
  EXPECT_EQ(stars, expected);

  // The drill and the polisher shake the device; the other tools do not.
  EXPECT_GT(vibrations[Controller::TALADRO], vibrations[Controller::RADIOGRAPHY]);
  // Equal totals after the drill and after the paste mean that neither the water nor the paste
  // added a vibration.
  EXPECT_EQ(vibrations[Controller::PASTE], vibrations[Controller::TALADRO]);
  EXPECT_GT(vibrations[Controller::PULIR], vibrations[Controller::LASER]);
  // Every germ hit went dizzy and was washed out of sight; every tooth is polished white.
  for (auto& germs : c().bacteriasList)
    for (Transform* g : germs->transform().children()) {
      // Passing true also finds inactive objects, which is needed because the rig is expected to
      // be switched off by now.
      auto* rig = g->gameObject().GetComponentInChildren<SkeletonAnimation>(true);
      ASSERT_NE(rig->GetCurrent(0), nullptr);
      EXPECT_EQ(rig->GetCurrent(0)->name(), "idle_rip");
      EXPECT_TRUE(rig->GetCurrent(0)->loop);
      EXPECT_FALSE(rig->gameObject().activeSelf());
    }
  for (auto& tooth : c().bigTooth) {
    const Color white = tooth->sprite->color;
    EXPECT_GT(white.r + white.g + white.b, 2.98f);
  }
}

TEST_F(DentistTest, AWildChildStillFinishesTheVisitAndNothingCountsTwice) {
  Open(std::string(kShortWaits) + kQuickWork);
  // Anywhere below the top bar (its back button would leave the game, as it should).
  auto any = [] { return Vector2{Random::Range(0.0f, 1334.0f), Random::Range(150.0f, 750.0f)}; };
  // Pushes events past the harness's own finger, so a second finger can be used between the
  // child's gestures.
  auto finger = [](InputEvent::Type type, int id, Vector2 at) {
    InputSystem::Current()->Push(InputEvent::Pointer(type, id, at));
  };
  // Between the child's own gestures: taps anywhere, drags, holds let go elsewhere, a second finger.
  auto wild = [&] {
    switch (Random::Range(0, 5)) {
      case 0: h->Tap(any()); break;
      case 1: h->Drag(any(), any(), Random::Range(0.05f, 0.4f)); break;
      case 2:
        // Let go at another random place without a move in between, so the game sees a jump on
        // release.
        h->Press(any());
        h->Step(Random::Range(2, 20));
        h->Release(any());
        break;
      case 3: {
        const Vector2 a = any(), b = any();
        finger(InputEvent::Type::PointerDown, 1, a);
        // Steps stand between the events so that the press, the move and the release are seen in
        // different frames.
        h->Step(Random::Range(1, 10));
        finger(InputEvent::Type::PointerMove, 1, b);
        h->Step();
        finger(InputEvent::Type::PointerUp, 1, b);
        h->Step();
        break;
      }
      default: h->Step(Random::Range(1, 20)); break;
    }
  };
  const double deadline = Time::realtimeAsDouble + 400;
  while (!c().gameFinished && Time::realtimeAsDouble < deadline) {
    // About three turns in ten are wild. The others are the child's, called without PlayUntil, so
    // its holds end only by their own condition or time.
    if (Random::Range(0, 100) < 30)
      wild();
    else
      child->Act();
  }
  ASSERT_TRUE(c().gameFinished) << "stuck in phase " << c().currPhase;
  EXPECT_TRUE(c().victory);
  // The harness keeps errors in the log, and a line counts as one only if it starts with the error
  // mark.
  for (const std::string& line : h->log()) EXPECT_EQ(line.rfind("[error] ", 0), std::string::npos) << line;
  const auto stars = StarsByPhase(h->log());
  // at() throws if a phase earned no stars at all, so a missing phase fails here too and is not
  // read as an empty list.
  EXPECT_EQ(stars.at(Controller::RESTOS).size(), c().allRestos.size());
  EXPECT_EQ(stars.at(Controller::SARRO).size(), c().sarro.size());
  EXPECT_EQ(stars.at(Controller::BRUSH).size(), c().dirties.size());
  EXPECT_EQ(stars.at(Controller::TALADRO), (std::vector<int>{5, 5, 5, 5, 15}));
  EXPECT_EQ(stars.at(Controller::LASER), (std::vector<int>{5, 15}));
  EXPECT_EQ(stars.at(Controller::PULIR), (std::vector<int>{15, 15}));
  // Stray taps around the last tooth must not end the game a second time.
  EXPECT_EQ(Count("Level End (won)"), 1);
}

TEST_F(DentistTest, TheHandTracesOnlyTheEnlargedToothsOwnPath) {
  Open(std::string(kShortWaits) + kQuickWork);
  ReachTool(Controller::TALADRO);
  ASSERT_TRUE(h->RunUntil([] { return c().toolReady; }, 3));
  std::vector<Vector2> path;
  // The points are offsets from the enlarged tooth, so its position is added before they are
  // turned into design pixels.
  for (Vector2 p : c().handSecondPhasePos)
    path.push_back(At(c().bigToothGO[0]->transform().position() + Vector3{p.x, p.y, 0}));
  // If the hand used the longer list here, it would run past the end of this path and be caught
  // below. With equal lengths the test could not show that.
  ASSERT_LT(path.size(), c().handPositions.size());  // the small tooth's path is the longer
  // Held at its place, off the spots: the hand travels to the tooth, then traces.
  h->Press(ToolAt());
  // Time for the hand to travel from the tool to the tooth. Before that it is rightly far from the
  // path.
  h->RunSeconds(2.1);
  // Shortest distance from a point to the line through all path points. The clamp keeps the
  // nearest point on each piece: for a piece from (0,0) to (10,0) and the point (12,3), t is 1.2,
  // cut to 1, and the distance is measured to (10,0), about 3.6.
  auto distanceToPath = [&](Vector2 p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const Vector2 a = path[i], b = path[i + 1], ab = b - a;
      const float t = std::clamp(Vector2::Dot(p - a, ab) / Vector2::Dot(ab, ab), 0.0f, 1.0f);
      best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
  };
  for (int frame = 0; frame < 240; ++frame) {
    h->Step();
    ASSERT_TRUE(HandShown());
    // Compared without At(), since the hand's own position is already in design pixels.
    const Vector3 hand = c().hand->position();
    ASSERT_LT(distanceToPath({hand.x, hand.y}), 3) << "frame " << frame;
  }
  h->Release(ToolAt());
}

TEST_F(DentistTest, APhaseWithNothingToWorkOnPassesByItself) {
  struct Case {
    int phase;
    const char* next;  // logged once it has passed
  };
  const Case cases[] = {
      {Controller::RESTOS, "Dentist: phase 1"},
      {Controller::SARRO, "Dentist: phase 2"},
      {Controller::RADIOGRAPHY, "Dentist: phase 4"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.phase);
    Open(std::string(kShortWaits) + kQuickWork);
    // The mouth must be built before anything can be taken out of it, and the change has to come
    // before the first phase starts.
    ASSERT_TRUE(h->RunUntil([] { return c().patientRig->gameObject().activeSelf(); }, 3));
    h->Step(2);
    // The mouth loses what this phase works on before the phase begins.
    Controller& g = c();
    switch (k.phase) {
      case Controller::RESTOS:
        // Both steps are needed: hiding takes the pieces out of sight, and clearing the list
        // leaves the phase with nothing to count.
        for (auto& piece : g.allRestos) piece->SetActive(false);
        g.allRestos.clear();
        break;
      case Controller::SARRO:
        for (auto& tooth : g.sarro) {
          tooth->hasSarro = false;
          tooth->spriteSarro->gameObject().SetActive(false);
          // Without tartar the tooth must go straight to its dirt layer, so that the brush phase
          // after this one still has something to clean.
          tooth->currCleaning = tooth->spriteDirty;
        }
        g.sarro.clear();
        break;
      default:
        for (auto& tooth : g.dirties) {
          tooth->hasCaries = false;
          tooth->caries->gameObject().SetActive(false);
        }
        g.toothCaries.clear();
        break;
    }
    // The child works the other phases; this one has nothing to do.
    ASSERT_TRUE(child->PlayUntil([&] { return h->HasLog(k.next); }, 90));
    // Assigning a new harness in Open would build it before the old one was destroyed. Letting go
    // here keeps two from being alive at once.
    h.reset();
    SceneRegistry::Instance().Clear();
  }
}

TEST_F(DentistTest, EveryPlayHasTartar) {
  struct Case {
    int asked, teeth;
    bool warned;
  };
  // A visit has at least one tartar tooth and at most eight: 0 becomes 1 and 20 becomes 8, both
  // with a log line, while 3 is used as it is.
  for (const Case& k : {Case{0, 1, true}, Case{3, 3, false}, Case{20, 8, true}}) {
    SCOPED_TRACE(k.asked);
    Open(std::string(kShortWaits) + ", \"tartarTeeth\": " + std::to_string(k.asked));
    ASSERT_TRUE(h->RunUntil([] { return c().patientRig->gameObject().activeSelf(); }, 3));
    h->Step(2);
    EXPECT_EQ(static_cast<int>(c().sarro.size()), k.teeth);
    EXPECT_EQ(h->HasLog("dentist.tartarTeeth"), k.warned);
    h.reset();
    SceneRegistry::Instance().Clear();
  }
}

// ---- paste

TEST_F(DentistTest, PasteBlobsComeByDistanceNoneWhileAToothSlidesAndShowOnlyInTheirHole) {
  Open(std::string(kShortWaits) + kQuickWork);
  ReachTool(Controller::PASTE);
  ASSERT_TRUE(h->RunUntil([] { return c().toolReady; }, 3));
  // Counts the blobs dropped for hole k by the children of its pasteTrash object.
  auto blobs = [](int k) { return c().whiteHoleAreas[static_cast<size_t>(k)]->pasteTrash->transform().childCount(); };
  const Vector3 start = c().currTool->transform().position();
  h->Press(At(start));
  struct Step {
    float left;  // world units from where the gun was taken
    int blobs;
  };
  // Distance is counted from the last blob. At 0.6 the first one falls; 0.95 is only 0.35 further
  // and adds none; 1.2 is 0.6 beyond the first and brings the second.
  for (const Step& s : {Step{0.3f, 0}, Step{0.6f, 1}, Step{0.95f, 1}, Step{1.2f, 2}}) {
    h->Move(At(start - Vector3{s.left, 0, 0}));
    h->Step();
    EXPECT_EQ(blobs(0), s.blobs) << s.left;
  }
  // Every point of the first hole covered: the next tooth slides in, and no blob comes meanwhile.
  for (auto& dot : c().whiteHoleAreas[0]->pasteDots) {
    // The hop of 0.65 is longer than the 0.6 that brought a blob above, so each dot is sure to get
    // one.
    h->Move(At(dot->transform().position() + Vector3{0.65f, 0, 0}));
    h->Move(At(dot->transform().position()));
  }
  h->Step();
  ASSERT_EQ(c().indexCaries, 1);
  // toolReady drops only when the slide starts, a little after the index has moved on, so blobs
  // are not counted before then.
  ASSERT_TRUE(h->RunUntil([] { return !c().toolReady; }, 1));
  const int atSlide = blobs(1);  // any made before the slide began lie off in the next tooth's hole
  for (int hop = 0; hop < 6 && !c().toolReady; ++hop) {
    // Moves a whole unit sideways each time, enough for a blob on every hop if the gun were
    // working.
    h->Move(At(start - Vector3{static_cast<float>(hop % 2), 1, 0}));
    h->Step(5);
  }
  EXPECT_EQ(blobs(1), atSlide);
  ASSERT_TRUE(h->RunUntil([] { return c().toolReady; }, 2));
  // Gives the gun a frame with the new tooth in place before the next move is judged.
  h->Step();
  // A blob dropped on the hole's edge shows inside the hole only.
  Dentist::WhiteHoleArea& hole = *c().whiteHoleAreas[1];
  const Vector3 edge = hole.transform().position() + Vector3{0.7f, -0.1f, 0};
  // Blobs may already lie in this hole's object, so the test looks for one more and not for a
  // fixed number.
  const int before = blobs(1);
  h->Move(At(edge));
  h->Step(2);
  ASSERT_EQ(blobs(1), before + 1);
  auto pixel = [this](Vector3 world) {
    const Vector2 p = At(world);
    return h->host().graphics().ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // The paste is told from tooth and mouth by its colour: green has to lead both other channels by
  // more than 0.15.
  auto green = [](Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
  // The blob's centre is 0.7 to the right of the hole's. The points lie 0.5 and 1.0 from the
  // hole's centre, one on each side of its rim.
  const Color inside = pixel(edge - Vector3{0.2f, 0, 0}), outside = pixel(edge + Vector3{0.3f, 0, 0});
  EXPECT_TRUE(green(inside)) << inside.r << " " << inside.g << " " << inside.b;
  EXPECT_FALSE(green(outside)) << outside.r << " " << outside.g << " " << outside.b;
  h->Release(At(edge));
}

}  // namespace
