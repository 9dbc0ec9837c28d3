// The album scene headless, with the game hub, its top bar and wallet
// running, driven by scripted drags and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Desplegable.h"
#include "game/menus/MenuControler.h"
#include "game/menus/StickerPlace.h"
#include "game/menus/StickersController.h"
#include "game/menus/WindowSticker.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

// The scene registry is shared by the whole process, so it is cleared on the way in and out;
// otherwise one test's scenes would still be registered in the next.
class StickersAlbumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    // The tests read Main, the wallet's stars and the stars counter after the album has loaded, so
    // the hub's objects outlive the change of scene.
    SceneRegistry::Instance().Register("AlbumHub", [](Scene& s) {
      Main& main = scenes::BuildMainObject(s);
      BuildWallet(&main.transform());
    });
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    ASSERT_TRUE(h->LoadScene("AlbumHub")) << h->lastError();
    ASSERT_TRUE(h->RunUntil([] { return Desplegable::Instance() && Desplegable::Instance()->started(); }, 5));
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  // Opens the album with `won` stickers won and the given ones placed.
  Stickers::Controller& Open(int won, std::initializer_list<int> placed = {}) {
    // `won` is a count, not an index: 3 means that stickers 0, 1 and 2 are won. The profile
    // changes before the scene loads, so the album finds it when it starts. Places are only set,
    // not cleared, so a second Open would add to the first.
    ManagerUser::UserInfo().stickersUnblocked = won;
    for (int n : placed) ManagerUser::UserInfo().stickerPlaced[static_cast<size_t>(n)] = true;
    return Reopen();
  }
  // Loads the album with the profile as it stands. A missing album throws because gtest's ASSERT
  // macros need a void function and this one returns a reference.
  Stickers::Controller& Reopen() {
    EXPECT_TRUE(h->LoadScene("Stickers")) << h->lastError();
    h->Step(2);
    auto* album = Stickers::Sticker::cc().get();
    if (!album || !album->started()) throw std::runtime_error("the album did not start");
    return *album;
  }

  static SpriteRenderer& Render(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    if (!g) throw std::runtime_error("no active " + name);
    return *g->GetComponent<SpriteRenderer>();
  }
  // Shown as the sticker itself, not in its locked or place look.
  static bool ShowsSticker(const std::string& name) {
    // A place on the page carries Sticker and a piece in the panel WindowSticker; the object must
    // have one of them. False can mean a hidden object or another look; Active tells the two
    // apart.
    GameObject* g = GameObject::Find(name);
    if (!g) return false;
    const Sprite& picture = g->GetComponent<Stickers::Sticker>() ? g->GetComponent<Stickers::Sticker>()->picture
                                                                 : g->GetComponent<Stickers::WindowSticker>()->picture;
    return g->GetComponent<SpriteRenderer>()->sprite == picture;
  }
  static bool Active(const std::string& name) { return GameObject::Find(name) != nullptr; }
  // Matches by clip, so an earlier sound of the same clip that is still in the list counts too.
  // Entries can be null and are skipped.
  static bool EffectPlaying(const Main::Clip& clip) {
    return std::any_of(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(),
                       [&](const ManagerSound::Sound& s) { return s && s->clip == clip; });
  }
  // Reads the save file, not the profile in memory, so it shows what was really written.
  static User Stored() {
    UserFile::LoadResult r = UserFile::Load(ManagerUser::SavePath());
    EXPECT_EQ(r.status, UserFile::Status::Loaded);
    return r.user;
  }
  bool Drag(const std::string& from, const std::string& to) { return h->Drag(from, to, 0.3); }

  std::unique_ptr<TestHarness> h;
};

TEST_F(StickersAlbumTest, OpensOnTheFirstPageWithTheBackButtonAndNoStarsCounter) {
  // Set to true first, so that the false below can only come from opening the album.
  MenuControler::playingBgMusic() = true;
  Stickers::Controller& album = Open(3);
  EXPECT_FALSE(MenuControler::playingBgMusic());
  EXPECT_TRUE(Active("BackButton"));
  EXPECT_FALSE(Active("OptionsButton"));
  EXPECT_EQ(album.indexPage, 0);
  EXPECT_EQ(album.stickerHover, -1);
  // Places and panel stickers are numbered across pages in album order.
  ASSERT_EQ(album.centralPages.size(), 10u);
  int n = 0;
  for (size_t p = 0; p < album.centralPages.size(); ++p) {
    // `true` takes in inactive objects as well; without it the pages not on show would come back
    // empty.
    auto places = album.centralPages[p]->GetComponentsInChildren<Stickers::Sticker>(true);
    auto panel = album.leftWindows[p]->GetComponentsInChildren<Stickers::WindowSticker>(true);
    ASSERT_EQ(places.size(), panel.size());
    for (size_t k = 0; k < places.size(); ++k, ++n) {
      EXPECT_EQ(places[k]->index, n);
      EXPECT_EQ(panel[k]->index, n);
      EXPECT_EQ(places[k]->gameObject().name, "Sticker" + std::to_string(n));
      EXPECT_EQ(panel[k]->gameObject().name, "PanelSticker" + std::to_string(n));
    }
  }
  EXPECT_EQ(n, Stickers::Controller::stickers);
  // Three are won and none placed, so pieces 0 to 2 show their picture and no place on the page
  // does.
  for (int k = 0; k < 12; ++k) {
    const std::string id = std::to_string(k);
    EXPECT_EQ(ShowsSticker("PanelSticker" + id), k < 3) << k;
    EXPECT_FALSE(ShowsSticker("Sticker" + id)) << k;
  }
  EXPECT_FALSE(Active("Sticker12"));
  EXPECT_TRUE(Main::Instance()->starsCloud->IsInState("Popup_Out"));
  // Leaving the album brings the stars counter back.
  ASSERT_TRUE(h->LoadScene("AlbumHub"));
  EXPECT_FALSE(Main::Instance()->starsCloud->IsInState("Popup_Out"));
}

// Design pixels (y down) covered by a sprite, or by a UI element of the hub.
Rect DesignBounds(const SpriteRenderer& sr) {
  // One world unit is 100 design pixels and the world origin lies at (667, 375). World y grows
  // upwards, so the top edge comes from yMax: a box from (-1, -0.5) to (1, 0.5) becomes x 567, y
  // 325, width 200, height 100.
  const Rect w = sr.worldBounds();
  return {w.x * 100 + 667, 375 - w.yMax() * 100, w.width * 100, w.height * 100};
}
// Strict comparisons: boxes that only share an edge do not overlap. If a ends at x 100 and b
// starts there, 100 < 100 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(StickersAlbumTest, TheStarsCounterAndTheBackButtonStayClearOfTheBookAndPanel) {
  // Where the hub draws them when shown (the counter comes back on leaving).
  struct Ui {
    const char* name;
    Rect at;
  };
  std::vector<Ui> ui;
  // The rectangle is stored at once, by value, so it outlasts the scene it was measured in. A
  // failed ASSERT leaves only this lambda, which is why the number of entries is checked
  // afterwards.
  auto find = [&](const char* name) {
    GameObject* g = GameObject::Find(name);
    ASSERT_TRUE(g && g->GetComponent<RectTransform>()) << name;
    ui.push_back({name, g->GetComponent<RectTransform>()->canvasRect()});
  };
  // Measured before the album opens, since the album sends the counter away.
  find("StarsCloud");
  Open(12);
  find("BackButton");
  ASSERT_EQ(ui.size(), 2u);
  // The left arrow is missing from the list because it is hidden on the first page, where Render
  // would throw.
  std::vector<std::string> album = {"Book", "SidePanel", "RightArrow"};
  for (int n = 0; n < 12; ++n) {
    album.push_back("Sticker" + std::to_string(n));
    album.push_back("PanelSticker" + std::to_string(n));
  }
  for (const Ui& u : ui)
    for (const std::string& name : album)
      EXPECT_FALSE(Overlap(u.at, DesignBounds(Render(name)))) << u.name << " covers " << name;
  // Stickers on the page stay big enough to recognise and to touch.
  EXPECT_GE(DesignBounds(Render("Sticker0")).width, 110);
  EXPECT_TRUE(h->Screenshot(::testing::TempDir() + "album_layout.png"));
}

TEST_F(StickersAlbumTest, TheBackButtonLeadsToTheMenu) {
  Open(0);
  ASSERT_TRUE(h->Tap("BackButton")) << h->lastError();
  EXPECT_TRUE(h->RunUntil([] { return SceneManager::GetActiveScene().name() == "Menu"; }, 10));
}

TEST_F(StickersAlbumTest, AWonStickerStaysOnlyOnItsOwnPlaceAndIsSaved) {
  Stickers::Controller& album = Open(3);
  struct Case {
    const char* from;
    const char* to;
    bool stays;
  };
  // The rows run in order on one open album and build on each other: the last needs sticker 1 to
  // have been placed by the one before it.
  const Case cases[] = {
      {"PanelSticker1", "Sticker2", false},   // another sticker's place
      {"PanelSticker1", "SidePanel", false},  // not on a place at all
      {"PanelSticker1", "Sticker1", true},
      {"PanelSticker2", "Sticker1", false},  // a place already taken by another
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    ASSERT_TRUE(Drag(c.from, c.to)) << h->lastError();
    // However the drop ends, the drag must be wound up: nothing held, nothing hovered, and the
    // dragged piece still active but without a picture.
    EXPECT_FALSE(album.isDragging);
    EXPECT_EQ(album.stickerHover, -1);
    EXPECT_TRUE(Render("DraggingPiece").sprite.empty());
    EXPECT_EQ(Active(c.from), !c.stays);
    EXPECT_EQ(EffectPlaying(album.returnStickerSound), !c.stays);
    // Without the pause, the return sound of the second row could still be listed in the third,
    // which expects none.
    h->RunSeconds(1);  // let the sounds end
  }
  EXPECT_TRUE(ShowsSticker("Sticker1"));
  EXPECT_FALSE(ShowsSticker("Sticker2"));
  EXPECT_TRUE(ShowsSticker("PanelSticker2"));
  User stored = Stored();
  EXPECT_EQ(std::count(stored.stickerPlaced.begin(), stored.stickerPlaced.end(), true), 1);
  EXPECT_TRUE(stored.stickerPlaced[1]);

  // A new visit shows it on its place and no longer in the panel.
  Reopen();
  EXPECT_TRUE(ShowsSticker("Sticker1"));
  EXPECT_FALSE(Active("PanelSticker1"));
  EXPECT_TRUE(ShowsSticker("PanelSticker0"));
  EXPECT_FALSE(ShowsSticker("Sticker0"));
  EXPECT_TRUE(h->Screenshot(::testing::TempDir() + "album_first_page.png"));
}

TEST_F(StickersAlbumTest, PlacingBurstsStarsAtTheFinger) {
  Open(1);
  ParticleSystem* stars = Wallet::instance()->starsPS.get();
  ASSERT_NE(stars, nullptr);
  // Compared with the count before the drag, so particles already there do not matter.
  const int before = stars->particleCount();
  ASSERT_TRUE(Drag("PanelSticker0", "Sticker0"));
  EXPECT_EQ(stars->particleCount(), before + 15);
  EXPECT_TRUE(EffectPlaying(Main::Instance()->goodAnswer));
}

TEST_F(StickersAlbumTest, AStickerNotWonCannotBePickedUp) {
  Stickers::Controller& album = Open(3);
  ASSERT_TRUE(h->Tap("PanelSticker3"));
  EXPECT_TRUE(EffectPlaying(album.takeStickerSound));
  EXPECT_FALSE(album.isDragging);
  // Dragged to its own place, so only its not being won can be what refuses it.
  ASSERT_TRUE(Drag("PanelSticker3", "Sticker3"));
  EXPECT_TRUE(Active("PanelSticker3"));
  EXPECT_FALSE(ShowsSticker("PanelSticker3"));
  EXPECT_FALSE(ShowsSticker("Sticker3"));
  EXPECT_FALSE(ManagerUser::UserInfo().stickerPlaced[3]);
}

TEST_F(StickersAlbumTest, ArrowsTurnThePagesAndHideAtTheEnds) {
  Stickers::Controller& album = Open(20);
  EXPECT_FALSE(Active("LeftArrow"));
  ASSERT_TRUE(h->Tap("RightArrow"));
  EXPECT_EQ(album.indexPage, 1);
  EXPECT_TRUE(EffectPlaying(album.newPageSound));
  EXPECT_TRUE(Active("LeftArrow"));
  EXPECT_FALSE(Active("Sticker0"));
  EXPECT_FALSE(Active("PanelSticker0"));
  // The second page shows its own stickers: 12 to 19 are won.
  for (int n = 12; n < 24; ++n) EXPECT_EQ(ShowsSticker("PanelSticker" + std::to_string(n)), n < 20) << n;
  ASSERT_TRUE(Drag("PanelSticker13", "Sticker13"));
  EXPECT_TRUE(ManagerUser::UserInfo().stickerPlaced[13]);

  // The album is on page index 1 here, so eight taps lead to 9, the last of the ten pages.
  for (int page = 2; page < 10; ++page) ASSERT_TRUE(h->Tap("RightArrow")) << page;
  EXPECT_EQ(album.indexPage, 9);
  EXPECT_FALSE(Active("RightArrow"));
  EXPECT_TRUE(Active("Sticker114"));
  for (int page = 8; page >= 0; --page) ASSERT_TRUE(h->Tap("LeftArrow")) << page;
  EXPECT_EQ(album.indexPage, 0);
  EXPECT_FALSE(Active("LeftArrow"));
  EXPECT_TRUE(Active("RightArrow"));
  EXPECT_TRUE(Active("Sticker0"));
}

TEST_F(StickersAlbumTest, WithAllStickersWonEveryOneCanBePlaced) {
  Stickers::Controller& album = Open(Stickers::Controller::stickers, {0, 57, 113});
  for (int page = 0; page < 10; ++page) {
    // The tap at the end of each turn keeps the open page in step with `page`. That matters
    // because ShowsSticker and Active find nothing on a hidden page.
    auto panel = album.leftWindows[static_cast<size_t>(page)]->GetComponentsInChildren<Stickers::WindowSticker>(true);
    for (auto* w : panel) {
      const std::string n = std::to_string(w->index);
      const bool placed = w->index == 0 || w->index == 57 || w->index == 113;
      EXPECT_EQ(ShowsSticker("Sticker" + n), placed) << n;
      EXPECT_EQ(Active("PanelSticker" + n), !placed) << n;
      EXPECT_TRUE(placed || ShowsSticker("PanelSticker" + n)) << n;
    }
    if (page == 9) {
      ASSERT_TRUE(Drag("PanelSticker114", "Sticker114"));
      ASSERT_TRUE(Drag("PanelSticker112", "Sticker112"));
      EXPECT_TRUE(h->Screenshot(::testing::TempDir() + "album_last_page.png"));
    } else {
      ASSERT_TRUE(h->Tap("RightArrow"));
    }
  }
  User stored = Stored();
  // Three placed by Open plus the two dragged here.
  EXPECT_EQ(std::count(stored.stickerPlaced.begin(), stored.stickerPlaced.end(), true), 5);
  EXPECT_TRUE(stored.stickerPlaced[114]);
  EXPECT_TRUE(stored.stickerPlaced[112]);
}

}  // namespace
