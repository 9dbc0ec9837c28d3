#include "game/scenes/BootScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManagerBuilder.h"
#include "game/frame/FadeBuilder.h"
#include "game/frame/LoadingGif.h"
#include "game/menus/Splash.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/services/ManagerSoundSource.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int kCoverOrder = 100;  // over both pages, in their layer
// A splash page: the sky background filling the view and its pictures, placed
// by design-pixel offsets from the centre (y down) and fitted into their boxes.
GameObject& Page(Scene& scene, GameObject& parent, const std::string& name, int order,
                 const std::vector<std::pair<std::string, Rect>>& art) {
  GameObject& page = scene.CreateObject(name, &parent.transform());
  GameObject& bg = scene.CreateObject("Background", &page.transform());
  auto& sky = bg.AddComponent<SpriteRenderer>();
  sky.sprite = Sprite("art/splash/splash_background.svg");
  sky.sortingLayer = "Background";
  sky.sortingOrder = order;
  bg.AddComponent<Background>();
  for (auto& [picture, box] : art) {
    GameObject& item = scene.CreateObject(picture, &page.transform());
    auto& sr = item.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite(picture);
    sr.sortingLayer = "Background";
    sr.sortingOrder = order + 1;
    Vector2 natural = sr.sprite.pixelSize();
    float fit = natural.x > 0 && natural.y > 0 ? std::min(box.width / natural.x, box.height / natural.y) : 1;
    item.transform().SetLocalPosition({box.x / Graphics::kPixelsPerUnit, -box.y / Graphics::kPixelsPerUnit});
    item.transform().SetLocalScale(fit);
  }
  return page;
}

void BuildSplash(Scene& scene) {
  GameObject& root = scene.CreateObject("Splash");
  auto& splash = root.AddComponent<Menu::Splash>();
  // Skipped, the splash shows nothing but the camera's white, so its pages,
  // cover and sounds are never made: rasterising and drawing them was most of
  // the way to the menu.
  if (App::skipSplash()) return;
  splash.panel1 = Page(scene, root, "MakerPage", 0, {{"art/splash/lumora_logo.svg", {0, -10, 640, 420}}});
  splash.panel2 = Page(scene, root, "TitlePage", 10,
                       {{"art/splash/sunvale_title.svg", {0, -150, 900, 350}},
                        {"art/heroes/orrin.svg", {-330, 190, 240, 290}},
                        {"art/heroes/sprocket.svg", {-160, 200, 220, 265}},
                        {"art/heroes/lila.svg", {0, 190, 240, 290}},
                        {"art/heroes/nutmeg.svg", {180, 205, 260, 230}},
                        {"art/heroes/hollis.svg", {345, 190, 240, 290}}});
  // The white cover sits over the pages; the wallet's stars are drawn over it.
  GameObject& cover = scene.CreateObject("Cover", &root.transform());
  auto& white = cover.AddComponent<SpriteRenderer>();
  white.sprite = Sprite("art/frame/white.svg");
  white.sortingLayer = "Background";
  white.sortingOrder = kCoverOrder;
  cover.AddComponent<Background>();
  splash.foreground = white;
  splash.lumoraJingle = Sound("jingle");
  splash.introAudio = Voice("splash_title");
  splash.bg = Sound("title_bg");
}

// Coins fly from where they are won through the middle of the screen to the stars counter.
WalletSetup WalletSetupFor(Main& main) {
  WalletSetup setup;
  if (Animator* cloud = main.starsCloud.get()) {
    setup.scoreObject = cloud->GetComponent<RectTransform>();
    GameObject& counterCanvas = cloud->transform().parent()->gameObject();  // the counter's canvas
    GameObject& mid = UiChild(counterCanvas, "CoinMidPoint");
    mid.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    setup.midPoint = mid.GetComponent<RectTransform>();
  }
  return setup;
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::White();
  Main& main = BuildMainObject(scene);
  BuildAdsManager(scene);
  BuildFade(scene);
  BuildWallet(&main.transform(), WalletSetupFor(main));
  BuildSplash(scene);
  scene.CreateObject("Config").AddComponent<Config>();
}

std::vector<std::string> Assets() {
  return {"art/splash/splash_background.svg",
          "art/splash/lumora_logo.svg",
          "art/splash/sunvale_title.svg",
          "art/frame/stars_cloud.svg",
          "art/ui/icon_star.svg",
          "art/frame/white.svg",
          "art/heroes/orrin.svg",
          "art/heroes/lila.svg",
          "art/heroes/hollis.svg",
          "art/heroes/sprocket.svg",
          "art/heroes/nutmeg.svg"};
}

}  // namespace

void RegisterBootScene() { SceneRegistry::Instance().Register(kBootScene, SceneBuilder{Build, Assets}); }

}  // namespace scenes
