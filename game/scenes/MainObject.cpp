/*
 * Builds the object that carries Main: the clips it plays, a switched-off sound source object and
 * a canvas with the stars counter. BuildMainObject adds the Main component first, because
 * BuildStarsCounter hangs its canvas under Main's transform and writes the counter's parts back
 * into Main's fields. The small clip helpers turn short names into asset paths, and the menu scene
 * uses them too.
 */
#include "game/scenes/MainObject.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/JackpotBuilder.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSoundSource.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int kStarsCanvasOrder = 40;  // under the top bar, over scene UI
const Color kPlum = Color::Rgb(0x4B2B4F);

}  // namespace

Main::Clip Sound(const std::string& name) { return AudioClip::Load("sound/" + name); }
// Spoken lines are named by clip; the sound manager finds them in the player's language.
Main::Clip Voice(const std::string& name) { return AudioClip::Load("Narrations/en/" + name); }
// Clip numbers start at 1 and are not padded: Voices("orrin_win_", 3) loads orrin_win_1,
// orrin_win_2 and orrin_win_3. A count of zero gives an empty list.
std::vector<Main::Clip> Voices(const std::string& prefix, int count) {
  std::vector<Main::Clip> out;
  for (int i = 1; i <= count; ++i) out.push_back(Voice(prefix + std::to_string(i)));
  return out;
}

// Adds the RectTransform at once, so that callers can use GetComponent<RectTransform>() without a
// null check, as BuildStarsCounter does.
GameObject& UiChild(GameObject& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.AddComponent<RectTransform>();
  return go;
}

static void BuildStarsCounter(Main& main) {
  GameObject& canvas = GameObject::Create("StarsCanvas", &main.transform());
  canvas.AddComponent<Canvas>().sortingOrder = kStarsCanvasOrder;
  GameObject& cloud = UiChild(canvas, "StarsCloud");
  // Anchor and pivot both have x = 1, so the cloud's right edge stays 24 pixels inside the
  // canvas's right edge whatever the screen width.
  cloud.GetComponent<RectTransform>()->Place({1, 0}, {-24, 18}, {300, 120});
  cloud.GetComponent<RectTransform>()->pivot = {1, 0};
  cloud.AddComponent<Image>(Sprite("art/frame/stars_cloud.svg"));
  auto& cloudAnim = cloud.AddComponent<Animator>();
  cloudAnim.controller = "anim/stars_cloud";
  GameObject& icon = UiChild(cloud, "StarIcon");
  icon.GetComponent<RectTransform>()->Place({0, 0}, {28, 44}, {68, 68});
  icon.GetComponent<RectTransform>()->pivot = {0, 0};
  icon.AddComponent<Image>(Sprite("art/ui/icon_star.svg"));
  GameObject& number = UiChild(cloud, "StarsText");
  // Across the cloud's 300 pixels the icon takes 28 to 96 and the number 120 to 275, so the two
  // don't overlap; bestFit below keeps a long total inside that box.
  number.GetComponent<RectTransform>()->Place({0, 0}, {120, 34}, {155, 80});
  number.GetComponent<RectTransform>()->pivot = {0, 0};
  auto& text = number.AddComponent<Text>("0");
  text.fontSize = 44;
  text.color = kPlum;
  text.alignment = TextAlign::Center;
  text.verticalAlignment = VerticalAlign::Middle;
  text.bestFit = true;
  auto& textAnim = number.AddComponent<Animator>();
  textAnim.controller = "anim/stars_text";
  // The number and the cloud have separate animators, so Main can animate one without the other.
  main.starsText = text;
  main.starsTextAnim = textAnim;
  main.starsCloud = cloudAnim;
  main.jackpot = BuildJackpot(canvas);
}

Main& BuildMainObject(Scene& scene) {
  GameObject& go = scene.CreateObject("Main");
  auto& main = go.AddComponent<Main>();
  main.goodAnswer = Sound("good_answer");
  main.wrongAnswer = Sound("wrong_answer");
  main.crowd = Sound("crowd");
  // A list, unlike the single clips around it; more losing sounds can go inside the braces.
  main.loseGame = {Sound("lose_game")};
  main.clickButtonMenu = Sound("click_menu");
  main.starsUse = Sound("stars_use");
  // The count is the highest clip number asked for: a fifth congrats clip would be loaded only
  // after raising the 4.
  main.congratLevelVoice = Voices("congrats_", 4);
  main.congratLevelVoiceOrrin = Voices("orrin_win_", 3);
  main.congratLevelVoiceLila = Voices("lila_win_", 3);
  main.congratLevelVoiceHollis = Voices("hollis_win_", 3);
  main.wrongLevelVoiceOrrin = Voices("orrin_wrong_", 2);
  main.wrongLevelVoiceLila = Voices("lila_wrong_", 2);
  main.wrongLevelVoiceHollis = Voices("hollis_wrong_", 2);
  main.gamePrice = 100;

  GameObject& model = GameObject::Create("SoundSource", &go.transform());
  model.AddComponent<AudioSource>();
  model.AddComponent<ManagerSoundSource>();
  // Main receives this object inactive, as a model rather than a source already at work in the
  // scene.
  model.SetActive(false);
  main.SoundSource = model;
  BuildStarsCounter(main);
  return main;
}

}  // namespace scenes
