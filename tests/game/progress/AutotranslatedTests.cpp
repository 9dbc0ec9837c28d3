/*
 * Checks three components that swap an object's picture or text for a translation, and above all
 * the frame in which each does it. Every test hands Load a function that fills one item; Load sets
 * the profile language, builds a throwaway scene and returns before the first step, so the test
 * can read the item as built and again after stepping. The image changes on its start and the
 * texts a frame after starting or waking, while UpdateText acts at once and cancels a change still
 * pending. Warnings are compared as whole lists, which works because Load clears the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/AutotranslatedImage.h"
#include "game/progress/AutotranslatedRichText.h"
#include "game/progress/ManagerUser.h"
#include "game/services/AutotranslatedLegacyText.h"

using namespace engine;

namespace {

// What the item holds as built; the variants all differ from it and from each other, so the
// picture shown tells which entry was taken.
const char* const kSceneArt = "art/demo/star.svg";
const char* const kFrenchArt = "art/demo/sun.svg";
const char* const kGermanArt = "art/demo/cloud.svg";
const char* const kSecondGermanArt = "art/demo/dino.svg";

// One localised object in a scene of its own, built by `fill`, in a profile
// whose language is `language`.
class AutotranslatedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    // No hub runs in these scenes, so the profile is loaded here; Load then overwrites its
    // language.
    ManagerUser::DataLoad();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  // Loads the scene; the object has been built and woken, not started.
  GameObject& Load(const std::string& language, std::function<void(GameObject&)> fill) {
    ManagerUser::UserInfo().Language = language;
    // A new name each time: loading the active scene's name would find it loaded.
    const std::string name = "Localised" + std::to_string(++loads_);
    // The registry keeps this builder after Load returns, so `fill` is captured by value. What a
    // test's own lambda captures by reference only has to last until LoadScene has built the
    // scene.
    SceneRegistry::Instance().Register(name, [fill](Scene& scene) {
      GameObject& root = scene.CreateObject("Canvas");
      root.AddComponent<Canvas>();
      GameObject& item = GameObject::Create("Item", &root.transform());
      item.AddComponent<RectTransform>();
      fill(item);
    });
    EXPECT_TRUE(h->LoadScene(name)) << h->lastError();
    // Drops what loading logged, so Warnings holds only later messages.
    h->ClearLog();
    GameObject* item = GameObject::Find("Canvas/Item");
    if (!item) throw std::runtime_error("no localised object");
    return *item;
  }

  static std::string Label(const GameObject& item) { return item.GetComponent<Text>()->text; }
  // Warnings of the localised components since the scene loaded.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    // rfind with position 0 only matches at the start of the line. The prefix is 10 characters
    // long, so "[warning] Language: de" becomes "Language: de".
    for (const std::string& line : h->log())
      if (line.rfind("[warning] ", 0) == 0) out.push_back(line.substr(10));
    return out;
  }

  std::unique_ptr<TestHarness> h;

 private:
  int loads_ = 0;
};

using Strings = std::vector<std::string>;

TEST_F(AutotranslatedTest, ImageTakesTheFirstVariantOfTheProfileLanguageWhenItStarts) {
  // German is listed twice so that the first match can be told from the last.
  const std::vector<AutotranslatedImage::Translation> entries = {
      {"fr", Sprite(kFrenchArt)}, {"de", Sprite(kGermanArt)}, {"de", Sprite(kSecondGermanArt)}};
  struct Case {
    const char* language;
    bool spriteRenderer;  // the picture is a world sprite, not a UI image
    std::vector<AutotranslatedImage::Translation> translations;
    const char* shown;
    const char* warning;
  };
  // The image warns in every case: with the language it found, or with NOPE when no entry fits or
  // the list is empty, and then the scene's own picture stays.
  const Case cases[] = {
      {"de", false, entries, kGermanArt, "Language: de"},  {"fr", true, entries, kFrenchArt, "Language: fr"},
      {"it", false, entries, kSceneArt, "Language: NOPE"}, {"it", true, entries, kSceneArt, "Language: NOPE"},
      {"de", false, {}, kSceneArt, "Language: NOPE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << (c.spriteRenderer ? " sprite" : " image"));
    GameObject& item = Load(c.language, [c](GameObject& go) {
      if (c.spriteRenderer)
        go.AddComponent<SpriteRenderer>().sprite = Sprite(kSceneArt);
      else
        go.AddComponent<Image>(Sprite(kSceneArt));
      go.AddComponent<AutotranslatedImage>().translations = c.translations;
    });
    auto picture = [&item, &c] {
      return c.spriteRenderer ? item.GetComponent<SpriteRenderer>()->sprite.picture
                              : item.GetComponent<Image>()->sprite.picture;
    };
    EXPECT_EQ(picture(), kSceneArt);
    h->Step();
    EXPECT_EQ(picture(), c.shown);
    EXPECT_EQ(Warnings(), Strings{c.warning});
  }
}

TEST_F(AutotranslatedTest, RichTextChangesOneFrameAfterItStartsOrWarnsAndKeepsItsText) {
  const std::vector<AutotranslatedRichText::Translation> entries = {
      {"fr", "Bonjour"}, {"de", "Hallo"}, {"de", "Guten Tag"}};
  struct Case {
    const char* language;
    const char* shown;
    Strings warnings;
  };
  const Case cases[] = {
      {"de", "Hallo", {}},
      {"fr", "Bonjour", {}},
      {"ko", "Hello", {"AutotranslatedRichText: Language not found (ko)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    GameObject& item = Load(c.language, [&entries](GameObject& go) {
      go.AddComponent<Text>("Hello");
      go.AddComponent<AutotranslatedRichText>().translations = entries;
    });
    h->Step();  // starts, and waits
    // Started and still unchanged: even a missing language is not reported until the next frame.
    ASSERT_TRUE(item.GetComponent<AutotranslatedRichText>()->started());
    EXPECT_EQ(Label(item), "Hello");
    EXPECT_TRUE(Warnings().empty());
    h->Step();
    EXPECT_EQ(Label(item), c.shown);
    // Three more frames must neither change the text again nor repeat the warning.
    h->Step(3);
    EXPECT_EQ(Label(item), c.shown);
    EXPECT_EQ(Warnings(), c.warnings);
  }
}

TEST_F(AutotranslatedTest, RichTextUpdateTextAppliesAtOnceAndCancelsThePendingStart) {
  GameObject& item = Load("de", [](GameObject& go) {
    go.AddComponent<Text>("Hello");
    go.AddComponent<AutotranslatedRichText>().translations = {{"fr", "Bonjour"}, {"de", "Hallo"}};
  });
  // This step starts the component and leaves its change pending for the next frame.
  h->Step();
  auto& localised = *item.GetComponent<AutotranslatedRichText>();
  localised.UpdateText();
  EXPECT_EQ(Label(item), "Hallo");
  // Had the start still been pending, it would now pick the French text.
  ManagerUser::UserInfo().Language = "fr";
  h->Step(3);
  EXPECT_EQ(Label(item), "Hallo");
  localised.UpdateText();
  EXPECT_EQ(Label(item), "Bonjour");
  ManagerUser::UserInfo().Language = "it";
  localised.UpdateText();
  // A missing language keeps the last text shown, not the one the scene had. The single warning
  // also shows that the two updates before it found theirs.
  EXPECT_EQ(Label(item), "Bonjour");
  EXPECT_EQ(Warnings(), Strings{"AutotranslatedRichText: Language not found (it)"});
}

TEST_F(AutotranslatedTest, LegacyTextAlwaysShowsEnglishOneFrameAfterWakingUnlessMarked) {
  struct Case {
    const char* what;
    std::vector<AdvertisingManager::AutotranslatedLegacyText::Translation> translations;
    bool marked;
    const char* shown;
  };
  // The profile is German, yet the first English entry wins: "Advert" over "Ad" and over
  // "Werbung". With no English entry the label stays and nothing is logged.
  const Case cases[] = {
      {"English among others", {{"de", "Werbung"}, {"en", "Advert"}, {"en", "Ad"}}, false, "Advert"},
      {"no English", {{"de", "Werbung"}, {"es", "Anuncio"}}, false, "Label"},
      {"marked in the scene", {{"en", "Advert"}}, true, "Label"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& item = Load("de", [&c](GameObject& go) {
      go.AddComponent<Text>("Label");
      auto& legacy = go.AddComponent<AdvertisingManager::AutotranslatedLegacyText>();
      legacy.translations = c.translations;
      legacy.marked = c.marked;
    });
    EXPECT_EQ(Label(item), "Label");  // woken in the loading frame
    h->Step();
    EXPECT_EQ(Label(item), c.shown);
    h->Step(3);
    EXPECT_EQ(Label(item), c.shown);
    EXPECT_TRUE(Warnings().empty());
  }
}

TEST_F(AutotranslatedTest, LegacyTextUpdateTextMarksAppliesAtOnceAndCancelsThePendingChange) {
  // The profile language has an entry of its own here, so "Advert" cannot come from a fallback.
  GameObject& item = Load("es", [](GameObject& go) {
    go.AddComponent<Text>("Label");
    go.AddComponent<AdvertisingManager::AutotranslatedLegacyText>().translations = {{"es", "Anuncio"},
                                                                                    {"en", "Advert"}};
  });
  auto& legacy = *item.GetComponent<AdvertisingManager::AutotranslatedLegacyText>();
  // Called before any step, while the change from waking is still pending.
  legacy.UpdateText();
  EXPECT_TRUE(legacy.marked);
  EXPECT_EQ(Label(item), "Advert");
  // The change pending since it woke would write "Advert" over this.
  item.GetComponent<Text>()->text = "Edited";
  h->Step(3);
  EXPECT_EQ(Label(item), "Edited");
}

}  // namespace
