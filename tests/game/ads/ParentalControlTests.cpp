/*
 * Drives the multiplication question that stands between a link button and the page it opens,
 * using taps on a headless harness. GateTest builds a small host scene with three link buttons. A
 * test taps one through OpenWith, which waits for the gate and fixes its question, then answers on
 * the gate's own number keys. Results are read back from the list of opened URLs, the gate's
 * fields and the static state of ParentalControl. That static state outlives a single gate, so
 * several tests open a second gate to check what the first one left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Key.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/OutsideLinks.h"
#include "game/ads/ParentalControl.h"
#include "game/frame/ManagerScenes.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/ParentalControlScene.h"
#include "game/services/ManagerSound.h"
#include "game/services/ManagerSoundSource.h"

using namespace engine;

namespace {

// The two addresses differ, so the list of opened URLs shows which button's action ran and in what
// order.
const char* const kLinkA = "https://a.sunvale.example/one";
const char* const kLinkB = "https://b.sunvale.example/two";

// Callers pass left values 180 apart (20, 200, 380) for buttons 120 wide, which leaves a gap of
// 60, so a tap by name cannot land on a neighbour.
GameObject& AddButtonObject(GameObject& canvas, const std::string& name, float left) {
  GameObject& go = GameObject::Create(name, &canvas.transform());
  go.AddComponent<RectTransform>().Place({0, 0}, {left, 600}, {120, 120});
  go.AddComponent<Image>(Sprite("art/frame/white.svg"));
  return go;
}

class GateTest : public ::testing::Test {
 protected:
  // Both scenes must be registered before the harness loads Host. The gate's scene is needed as
  // well, because a tap loads it by name from the same registry.
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    scenes::RegisterParentalControlScene();
    SceneRegistry::Instance().Register("Host", [](Scene& scene) {
      GameObject& canvas = scene.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& privacy = AddButtonObject(canvas, "Privacy", 20);
      auto& policy = privacy.AddComponent<PrivacyPolicy>();
      Handle<PrivacyPolicy> p(policy);
      privacy.AddComponent<Button>().onClick.Add([p] { p->OpenPrivacyLink(); });
      AddButtonObject(canvas, "LinkA", 200).AddComponent<UrlButton>().url = kLinkA;
      AddButtonObject(canvas, "LinkB", 380).AddComponent<UrlButton>().url = kLinkB;
    });
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ManagerScenes::Initialize();
    ASSERT_TRUE(h->LoadScene("Host"));
    h->Step();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  // Looks the gate up afresh on each call and gives null when there is none, so it can be polled
  // while a gate loads or closes. A reference obtained earlier must not be used once its gate has
  // closed.
  static ParentalControl* Gate() {
    GameObject* go = GameObject::Find(ParentalControl::kSceneName);
    return go ? go->GetComponent<ParentalControl>() : nullptr;
  }
  // Taps a link button and waits for its gate; the question is set to 7 x 8.
  ParentalControl& OpenWith(const std::string& button) {
    EXPECT_TRUE(h->Tap(button)) << h->lastError();
    // The question is replaced only after the gate has started, so nothing done during its start
    // can overwrite 7 x 8.
    EXPECT_TRUE(h->RunUntil([] { return Gate() && Gate()->started(); }, 5));
    ParentalControl* gate = Gate();
    // ASSERT macros need a void function and this one returns a reference, so a missing gate ends
    // the test by an exception instead.
    if (!gate) throw std::runtime_error("no gate after tapping " + button);
    gate->op = Lumora::Operation(7, 8, 56);
    gate->ShowOperation();
    return *gate;
  }
  // Taps one key per character: "56" taps Key5, then Key6, and an empty string taps nothing. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void Type(const std::string& keys) {
    for (char k : keys) ASSERT_TRUE(h->Tap(std::string("Key") + k)) << h->lastError();
  }
  static const std::string& Typed(ParentalControl& gate) { return gate.awnser->text; }

  std::unique_ptr<TestHarness> h;
};

TEST_F(GateTest, ARightAnswerOpensThePage042SecondsLaterAndCloses) {
  ParentalControl& gate = OpenWith("Privacy");
  EXPECT_TRUE(ParentalControl::parentalControlOpened());
  EXPECT_EQ(gate.firstNumb->text, "7");
  EXPECT_EQ(gate.secondNumb->text, "8");
  Type("56");
  EXPECT_EQ(Typed(gate), "56");
  ASSERT_TRUE(h->Tap("KeyOk"));
  // The delay is bracketed: nothing may have opened after 0.4 s, and the page must be open after
  // 0.45 s in total.
  h->RunSeconds(0.4);
  EXPECT_TRUE(Device::openedURLs().empty());
  EXPECT_NE(Gate(), nullptr);
  h->RunSeconds(0.05);
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{Settings::String("links.privacyPolicyUrl", "")}));
  // The comparison above would also hold if both sides were the same unusable text. Searching
  // backwards from position 0 makes this a prefix test.
  EXPECT_EQ(Device::openedURLs()[0].rfind("https://", 0), 0u);
  h->Step();
  EXPECT_EQ(Gate(), nullptr);
  EXPECT_FALSE(ParentalControl::parentalControlOpened());
  // A solved gate drops its action, whereas a gate that is merely closed keeps it (see
  // ClosingOpensNothing).
  EXPECT_FALSE(ParentalControl::solutionCallback());
}

// The four inputs are a near miss, the right number with a leading zero, the right digits with one
// too many, and nothing at all. Since "056" must fail, equal numeric value is not enough.
TEST_F(GateTest, AWrongAnswerAsksANewQuestionWithAnEmptyField) {
  for (const char* typed : {"55", "056", "560", ""}) {
    SCOPED_TRACE(typed);
    // A wrong answer leaves the gate up, so only the first pass has to open one.
    ParentalControl& gate = Gate() ? *Gate() : OpenWith("Privacy");
    // 56 as a question that is never drawn (14 is out of range), so a new draw shows.
    const Lumora::Operation asked(14, 4, 56);
    gate.op = asked;
    gate.ShowOperation();
    Type(typed);
    ASSERT_TRUE(h->Tap("KeyOk"));
    // Longer than the delay after a right answer, so a page opened by mistake would show up in the
    // check below.
    h->RunSeconds(0.5);
    EXPECT_TRUE(Device::openedURLs().empty());
    ASSERT_EQ(Gate(), &gate);  // still open
    EXPECT_EQ(Typed(gate), "");
    EXPECT_NE(gate.op, asked);
    EXPECT_EQ(gate.op.z, gate.op.x * gate.op.y);
    EXPECT_EQ(gate.firstNumb->text, std::to_string(gate.op.x));
    EXPECT_EQ(gate.secondNumb->text, std::to_string(gate.op.y));
  }
}

// Seven values, 3 to 9, give 7 x 6 = 42 ordered pairs without doubles. The smallest product is 3 x
// 4 = 12 and the largest 8 x 9 = 72, hence two digits.
TEST_F(GateTest, QuestionsTakeTwoDifferentOperandsFromThreeToNineSoEveryAnswerHasTwoDigits) {
  ParentalControl& gate = OpenWith("Privacy");
  std::map<std::pair<int, int>, int> drawn;
  for (int i = 0; i < 4200; ++i) {
    gate.SetOperation();
    const Lumora::Operation op = gate.op;
    ASSERT_NE(op.x, op.y);
    ASSERT_GE(std::min(op.x, op.y), 3);
    ASSERT_LE(std::max(op.x, op.y), 9);
    ASSERT_EQ(op.z, op.x * op.y);
    ASSERT_GE(op.z, 10);
    ++drawn[{op.x, op.y}];
  }
  // Every ordered pair comes up, about equally often (100 each on average).
  EXPECT_EQ(drawn.size(), 42u);
  // With 4200 draws over 42 pairs the standard deviation of a count is about 10, so the limits lie
  // some five deviations from 100 and an even draw hardly ever crosses them.
  for (const auto& [pair, count] : drawn) {
    EXPECT_GT(count, 50) << pair.first << " x " << pair.second;
    EXPECT_LT(count, 150) << pair.first << " x " << pair.second;
  }
}

TEST_F(GateTest, TheTitleIsWrittenAndSpokenInThePlayersLanguage) {
  ManagerUser::DataLoad();
  GameObject& model = GameObject::Create("SoundSource");
  // The sound manager is handed this object, so it has to survive scene loads.
  SceneManager::DontDestroyOnLoad(model);
  model.AddComponent<ManagerSoundSource>().source = &model.AddComponent<AudioSource>();
  ManagerSound::Init(Handle<GameObject>(model));
  struct Case {
    const char* code;
    const char* title;
  };
  for (const Case& c :
       {Case{"de", "Frag einen Erwachsenen"}, Case{"ko", "어른에게 부탁해요"}, Case{"en", "Ask a grown-up"}}) {
    SCOPED_TRACE(c.code);
    // The written language and the loaded narrations are set separately, and both must be in place
    // before the gate opens.
    ManagerUser::UserInfo().Language = c.code;
    ManagerSound::LoadNarrations(c.code);
    OpenWith("Privacy");
    h->Step(2);
    EXPECT_EQ(GameObject::Find("ParentalControl/Panel/Title")->GetComponent<Text>()->text, c.title);
    bool spoken = false;
    // Sources without a clip are skipped. For "de" the clip sought is
    // "Narrations/de/parental_gate.ogg".
    for (const auto& sound : ManagerSound::NarrationsL())
      spoken |= sound && sound->clip &&
                sound->clip->assetName() == std::string("Narrations/") + c.code + "/parental_gate.ogg";
    EXPECT_TRUE(spoken);
    ASSERT_TRUE(h->Tap("KeyClose"));
    // Stopped so that this language's narration does not run on into the next case.
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    h->Step();
  }
}

TEST_F(GateTest, ClosingOpensNothing) {
  struct Case {
    const char* name;
    bool useEscape;
  };
  for (const Case& c : {Case{"the back key", true}, Case{"the close key", false}}) {
    SCOPED_TRACE(c.name);
    OpenWith("LinkA");
    // The right answer is typed but not confirmed, so closing has to discard it.
    Type("56");
    if (c.useEscape) {
      ASSERT_TRUE(h->Key(engine::Key::Escape));
    } else {
      ASSERT_TRUE(h->Tap("KeyClose"));
    }
    h->Step();
    EXPECT_EQ(Gate(), nullptr);
    EXPECT_FALSE(ParentalControl::parentalControlOpened());
    h->RunSeconds(1);
    EXPECT_TRUE(Device::openedURLs().empty());
    EXPECT_TRUE(ParentalControl::solutionCallback());  // kept until the next caller replaces it
  }
}

TEST_F(GateTest, TheClearKeyEmptiesTheFieldAndEachButtonOpensItsOwnPage) {
  ParentalControl& gate = OpenWith("LinkA");
  Type("9");
  ASSERT_TRUE(h->Tap("KeyClear"));
  EXPECT_EQ(Typed(gate), "");
  // Had the 9 survived the clear key, the field would now read 956 and the answer would be
  // refused.
  Type("56");
  ASSERT_TRUE(h->Tap("KeyOk"));
  ASSERT_TRUE(h->RunUntil([] { return Gate() == nullptr; }, 2));

  OpenWith("LinkB");
  Type("56");
  ASSERT_TRUE(h->Tap("KeyOk"));
  ASSERT_TRUE(h->RunUntil([] { return Gate() == nullptr; }, 2));
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{kLinkA, kLinkB}));
}

// Requests arrive at two stages: LinkB is tapped without waiting for LinkA's gate, and a third
// comes from code once a gate has started.
TEST_F(GateTest, OpeningTwiceKeepsOneGateWithTheLatestAction) {
  ASSERT_TRUE(h->Tap("LinkA"));
  ASSERT_TRUE(h->Tap("LinkB"));
  ASSERT_TRUE(h->RunUntil([] { return Gate() && Gate()->started(); }, 5));
  ParentalControl::Open([] { Device::OpenURL(kLinkB); });
  h->Step(30);
  int gates = 0;
  // Every loaded scene is searched, because a surplus gate could sit in a scene of its own.
  // Objects already marked for destruction do not count.
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects())
      gates += root->name == ParentalControl::kSceneName && !root->pendingDestroy();
  EXPECT_EQ(gates, 1);
  ParentalControl& gate = *Gate();
  // Only the operation is changed, not the labels, so the answer is checked against op. A product
  // of 6 also shows that a single digit is accepted.
  gate.op = Lumora::Operation(2, 3, 6);
  Type("6");
  ASSERT_TRUE(h->Tap("KeyOk"));
  ASSERT_TRUE(h->RunUntil([] { return Gate() == nullptr; }, 2));
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{kLinkB}));
}

TEST_F(GateTest, AGateThatCouldNotOpenDoesNotBlockTheNextOne) {
  SceneRegistry::Instance().Clear();  // as in a build without the gate
  h->ClearLog();
  ASSERT_TRUE(h->Tap("LinkA"));
  h->Step(30);
  EXPECT_TRUE(h->HasLog("unknown scene 'ParentalControl'"));
  EXPECT_EQ(Gate(), nullptr);
  scenes::RegisterParentalControlScene();
  OpenWith("LinkB");
  Type("56");
  ASSERT_TRUE(h->Tap("KeyOk"));
  ASSERT_TRUE(h->RunUntil([] { return Gate() == nullptr; }, 2));
  // LinkA's action is replaced by LinkB's, not queued behind it.
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{kLinkB}));
}

TEST_F(GateTest, KeysAreBigAndTheQuestionIsLaidOverTheScene) {
  OpenWith("Privacy");
  std::vector<std::string> keys{"KeyOk", "KeyClear", "KeyClose"};
  for (int d = 0; d <= 9; ++d) keys.push_back("Key" + std::to_string(d));
  for (const std::string& name : keys) {
    SCOPED_TRACE(name);
    GameObject* key = GameObject::Find(name);
    ASSERT_NE(key, nullptr);
    Rect r = key->GetComponent<RectTransform>()->canvasRect();
    EXPECT_GE(r.width, 100);
    EXPECT_GE(r.height, 100);
  }
  // Merged into the host scene, so it closes with it.
  EXPECT_EQ(&Gate()->gameObject().scene(), &SceneManager::GetActiveScene());
  // Checks only that the picture could be taken; its contents are not compared.
  EXPECT_TRUE(h->Screenshot(::testing::TempDir() + "parental_gate.png"));
}

}  // namespace
