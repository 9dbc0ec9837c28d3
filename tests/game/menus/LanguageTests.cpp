#include <algorithm>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/Main.h"
#include "game/services/Dict.h"
#include "game/services/Overlay.h"

using namespace engine;

namespace {

using languagetest::LanguageTest;

constexpr double kFrame = 1.0 / 60.0;

Rect CanvasRect(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  if (!go || !go->GetComponent<RectTransform>()) return {};
  return go->GetComponent<RectTransform>()->canvasRect();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(LanguageTest, OpensOverTheMenuWithTheFlagSetTheNarrationAndTheTintFadingIn) {
  Language& screen = OpenScreen();
  EXPECT_EQ(&screen.gameObject().scene(), menu.get());  // merged, so it goes with the menu
  EXPECT_EQ(screen.subsceneParent.get(), &screen.gameObject());
  EXPECT_TRUE(Overlay::overlayOpened());
  EXPECT_TRUE(NarrationPlaying("language_choose"));
  EXPECT_TRUE(screen.animator->IsInState("In"));  // the panel pops in

  // The fade starts from color1 on the frame the screen starts, never goes
  // back, and settles on exactly the picture's colour.
  EXPECT_GT(screen.color2.a, 0);
  EXPECT_LT(screen.color2.a, 1);
  EXPECT_EQ(screen.tintImage->color, screen.color1);
  float last = 0;
  for (double t = 0; t < screen.tintTime - 2 * kFrame; t += kFrame) {
    h->Step();
    EXPECT_GE(screen.tintImage->color.a, last);
    EXPECT_LT(screen.tintImage->color.a, screen.color2.a);
    last = screen.tintImage->color.a;
  }
  h->RunSeconds(3 * kFrame);
  EXPECT_EQ(screen.tintImage->color, screen.color2);
  h->RunSeconds(0.5);
  EXPECT_EQ(screen.tintImage->color, screen.color2);
  EXPECT_TRUE(screen.animator->IsInState("Shown"));
  EXPECT_TRUE(Screen());  // it stays until closed
}

TEST_F(LanguageTest, ShowsEveryLanguageAsATapTargetNamedByItsCode) {
  OpenScreen();
  h->RunSeconds(0.5);
  std::vector<Rect> targets;
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    GameObject* button = GameObject::Find(code);
    ASSERT_TRUE(button && button->GetComponent<Button>());
    auto* name = GameObject::Find("Language/Panel/" + code + "/Name")->GetComponent<Text>();
    EXPECT_EQ(name->text, code == "fa" ? std::string("فارسی") : Lumora::Dict::FromCode(code));
    targets.push_back(CanvasRect(code));
  }
  targets.push_back(CanvasRect("CloseButton"));
  const Rect canvas = Canvas::Of(*GameObject::Find("Language"))->rect();
  for (size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(targets[i].width, 100);
    EXPECT_GE(targets[i].height, 100);
    EXPECT_TRUE(canvas.Contains({targets[i].x, targets[i].y}) &&
                canvas.Contains({targets[i].xMax(), targets[i].yMax()}));
    for (size_t j = i + 1; j < targets.size(); ++j) EXPECT_FALSE(Overlap(targets[i], targets[j])) << j;
    // Each target is what a tap on its centre reaches (the badge and labels let it through).
    GameObject* hit = FindPointerTarget(targets[i].center(), std::nullopt);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->GetComponent<Button>()) << hit->name;
  }
}

TEST_F(LanguageTest, TheLanguageInUseIsMarked) {
  for (const char* current : {"de", "fa", "en"}) {
    SCOPED_TRACE(current);
    ManagerUser::UserInfo().Language = current;
    OpenScreen();
    for (const std::string& code : Main::Languages) {
      SCOPED_TRACE(code);
      const bool inUse = code == current;
      GameObject* button = GameObject::Find("Language/Panel/" + code);
      ASSERT_NE(button, nullptr);
      Transform* mark = button->transform().Find("Current");  // found while hidden too
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->gameObject().activeSelf(), inUse);
      EXPECT_EQ(button->GetComponent<Image>()->sprite.picture,
                inUse ? "art/language/language_button_current.svg" : "art/language/language_button.svg");
    }
    Screen()->Close();
    h->RunSeconds(0.5);
  }
}

TEST_F(LanguageTest, BackKeyOrCloseButtonFadesOutAndRemovesTheScreenAfterTheDelay) {
  struct Case {
    const char* how;
    bool key;
  };
  for (const Case& c : {Case{"back key", true}, Case{"close button", false}}) {
    SCOPED_TRACE(c.how);
    Language& screen = OpenScreen();
    h->RunSeconds(0.5);
    Handle<GameObject> root(screen.gameObject());
    const float tintTime = screen.tintTime, removeDelay = screen.removeDelay;
    const Vector2 corner{10, 740};  // only the tint is there
    ASSERT_EQ(FindPointerTarget(corner, std::nullopt), GameObject::Find("Language/Tint"));

    Transform& panel = screen.animator->transform();
    EXPECT_TRUE(screen.animator->IsInState("Shown"));
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);

    ASSERT_TRUE(c.key ? h->Key(Key::Escape) : h->Tap("CloseButton")) << h->lastError();
    const double closedAt = Time::realtimeAsDouble;
    EXPECT_TRUE(screen.closing());
    EXPECT_TRUE(screen.animator->IsInState("Out"));
    EXPECT_FALSE(Overlay::overlayOpened());
    // The menu underneath takes touches again from now on.
    EXPECT_EQ(FindPointerTarget(corner, std::nullopt), nullptr);
    // A second close while it goes changes nothing: the fade goes on.
    h->Step();  // a tap closes on its release, the last frame of Tap
    const float fading = screen.tintImage->color.a;
    ASSERT_LT(fading, screen.color2.a);
    ASSERT_TRUE(h->Key(Key::Escape));
    EXPECT_LT(screen.tintImage->color.a, fading);

    ASSERT_TRUE(h->RunUntil([&] { return Time::realtimeAsDouble - closedAt >= tintTime + 2 * kFrame; }, 1));
    ASSERT_TRUE(root);
    EXPECT_EQ(screen.tintImage->color, screen.color1);
    EXPECT_NEAR(panel.localScale().x, 0, 1e-3f);  // "Out" has shrunk it away
    ASSERT_TRUE(h->RunUntil([&] { return !root; }, 1));
    // Removed at the end of the frame its 0.42 s wait ran out in (the close
    // came up to two frames before closedAt: the tap or key takes two).
    EXPECT_NEAR(Time::realtimeAsDouble - closedAt, removeDelay, 2.5 * kFrame);
    EXPECT_FALSE(Overlay::overlayOpened());
    EXPECT_EQ(menu.get(), &SceneManager::GetActiveScene());
  }
}

TEST_F(LanguageTest, ChoosingALanguageChangesTheProfileTellsListenersAndReloadsTheMenu) {
  struct Case {
    std::string code;
    bool tap;  // on the screen's button, or the callback of a code no button has
    std::string languageAfter;
    bool refused;
  };
  const Case cases[] = {{"de", true, "de", false}, {"xx", false, "en", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ManagerUser::ChangeLanguage("en");
    Language& screen = OpenScreen();
    ASSERT_TRUE(NarrationPlaying("language_choose"));
    h->ClearLog();
    std::vector<std::string> heard;
    Language::OnLanguageChange().Add([&](const std::string& code) {
      heard.push_back(code);
      // Raised after the profile changed and before the screen's own line.
      EXPECT_EQ(ManagerUser::UserInfo().Language, c.languageAfter);
      EXPECT_FALSE(h->HasLog("Language changed to: "));
    });

    if (c.tap)
      ASSERT_TRUE(h->Tap(c.code)) << h->lastError();
    else
      screen.CallbackLenguageButton(c.code);

    EXPECT_EQ(heard, std::vector<std::string>{c.code});
    EXPECT_EQ(ManagerUser::UserInfo().Language, c.languageAfter);
    EXPECT_FALSE(NarrationPlaying("language_choose"));
    EXPECT_FALSE(Overlay::overlayOpened());
    const int changed = LogIndex("[info] Language changed to: " + c.code);
    ASSERT_GE(changed, 0);
    const int profile = LogIndex(c.refused ? "[error] Language not found!" : "Changing language from en to " + c.code);
    ASSERT_GE(profile, 0);
    EXPECT_LT(profile, changed);

    // Not closed by itself: the transition replaces the menu, and the screen with it.
    EXPECT_FALSE(screen.closing());
    ASSERT_TRUE(h->RunUntil([&] { return !menu && SceneManager::GetActiveScene().name() == "Menu"; }, 5));
    EXPECT_FALSE(Screen());
    Language::OnLanguageChange().Clear();
  }
}

TEST_F(LanguageTest, TintRoutinesBlendOnGameTimeAndEndOnExactlyTheirTarget) {
  Language& screen = OpenScreen();
  h->RunSeconds(0.5);
  screen.color1 = Color{0.2f, 0.4f, 0.6f, 0.1f};
  screen.color2 = Color{0.9f, 0.7f, 0.3f, 0.8f};
  struct Case {
    bool in;
    float time;
  };
  for (const Case& c : {Case{true, 0.5f}, Case{false, 0.5f}, Case{true, 0}, Case{false, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.in ? "in " : "out ") << c.time);
    const Color from = c.in ? screen.color1 : screen.color2, to = c.in ? screen.color2 : screen.color1;
    screen.tintImage->color = Color::White();
    RoutineHandle fade = screen.StartRoutine(c.in ? screen.TintRoutineIn(c.time) : screen.TintRoutineOut(c.time));
    if (c.time == 0) {
      EXPECT_FALSE(fade.IsRunning());
      EXPECT_EQ(screen.tintImage->color, to);
      continue;
    }
    EXPECT_EQ(screen.tintImage->color, from);
    h->RunSeconds(c.time / 2);
    const Color half = Color::Lerp(from, to, 0.5f);
    EXPECT_NEAR(screen.tintImage->color.a, half.a, 0.02f);
    EXPECT_NEAR(screen.tintImage->color.r, half.r, 0.02f);
    ASSERT_TRUE(h->RunUntil([&] { return !fade.IsRunning(); }, 1));
    EXPECT_EQ(screen.tintImage->color, to);
  }
}

}  // namespace
