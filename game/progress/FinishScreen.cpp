/*
 * Runs the end of a game as one coroutine, Run, that branches on the level's result. A defeat
 * opens the replay panel at once; a victory goes through the hero, the sticker and the reward
 * panel, and GetCoins then opens the replay panel. Panels change places through the animator state
 * "Out": HideObj plays it and switches the object off later, and Show can bring the object back in
 * between. The level handle lives in a runtime service outside the component and must be set
 * before Start, because Run destroys the screen without it.
 */
#include "game/progress/FinishScreen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Level.h"
#include "game/frame/Transition.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/User.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"
#include "game/services/Routines.h"

using engine::GameObject;
using engine::Handle;

namespace {

// A handle, since the level can be gone by the time a button is tapped; the readers below check
// it.
struct LastPlay {
  Handle<Level> level;
};

bool RewardedVideoReady() {
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsRewardedVideoReady();
}

// Every rig of a figure (the hero and its dinosaur) plays the same queue.
void QueueOnFigure(GameObject& figure, const char* animation, float delay) {
  std::vector<GameObject*> parts{&figure};
  // The list grows while it is walked, which visits all descendants level by level. Indexing is
  // required: push_back may move the storage and would invalidate iterators.
  for (size_t i = 0; i < parts.size(); ++i) {
    for (int c = 0; c < parts[i]->transform().childCount(); ++c)
      parts.push_back(&parts[i]->transform().GetChild(c)->gameObject());
    auto* rig = parts[i]->GetComponent<engine::SkeletonAnimation>();
    if (!rig) continue;
    // Each rig opens with its own pose (its start animation), then goes on
    // to the shared one.
    if (!rig->GetCurrent(0) && !rig->startAnimation.empty()) rig->SetAnimation(0, rig->startAnimation, false);
    rig->AddAnimation(0, animation, true, delay);
  }
}

GameObject* ChildObject(GameObject* parent, int index) {
  // A null parent or too few children gives null, so callers need only one check.
  if (!parent || index >= parent->transform().childCount()) return nullptr;
  return &parent->transform().GetChild(index)->gameObject();
}

void SetX(GameObject& obj, float x) {
  engine::Vector3 p = obj.transform().localPosition();
  // Keeps y but forces z to 0, which NoAd relies on.
  obj.transform().SetLocalPosition({x, p.y, 0});
}

// Shows an object, bringing it back from a running "Out".
void Show(GameObject* obj) {
  if (!obj) return;
  // An object that is already showing is left alone, so a repeated call does not replay its
  // entrance.
  if (obj->activeSelf()) {
    auto* anim = obj->GetComponent<engine::Animator>();
    if (anim && anim->IsInState("Out")) anim->Play("In");
    return;
  }
  obj->SetActive(true);
}

}  // namespace

// Returns a reference into the service, so callers can assign the level through it as well as read
// it.
Handle<Level>& FinishScreen::level() { return engine::Runtime::Current().Service<LastPlay>().level; }

// The text goes straight to Transition::Load, so it must match the hub's name exactly.
std::string FinishScreen::HubOf(int character) {
  switch (character) {
    case 1: return "Orrin&Sprocket";
    case 2: return "Lila&Nutmeg";
    case 3: return "Hollis&Pumble";
    default: return {};
  }
}

void FinishScreen::Start() { StartRoutine(Run()); }

GameObject* FinishScreen::HeroPanel() const {
  engine::SpriteRenderer* panel = bgImage.get();
  return panel ? &panel->gameObject() : nullptr;
}

int FinishScreen::HeroIndex() const {
  Level* lv = level().get();
  int character = lv ? static_cast<int>(lv->character) : 1;
  // Character 3 gives 2; 0 gives -1, clamped to 0; a missing level counts as character 1. Callers
  // still compare the result with their list's size, since a list may be shorter.
  return std::clamp(character - 1, 0, 2);
}

bool FinishScreen::Victory() const {
  Level* lv = level().get();
  return lv && lv->victory;
}

engine::Routine FinishScreen::Run() {
  // Noted once as the screen opens; ShowCoins uses it to decide whether the video button appears.
  hasAD = RewardedVideoReady();
  if (hasAD) {
    engine::Log::Info("I HAVE REWARDED VIDEO!!!!!!!!!");
  } else {
    engine::Log::Info("I DON'T HAVE AN AD TO SHOW!!!!");
    NoAd();
  }
  if (!level()) {
    engine::Destroy(&gameObject());
    co_return;
  }
  const bool win = Victory();
  const int hero = HeroIndex();
  if (win) ManagerSound::PlayEffect(audioBg);

  GameObject* panel = HeroPanel();
  // Saved before SetX moves the panel to the centre, because MoveCharacter brings it back to this
  // x.
  if (panel) initialCharacterPosX = panel->transform().localPosition().x;
  if (auto* bg = bgImage.get(); bg && hero < static_cast<int>(characterBackgrounds.size()))
    bg->sprite = characterBackgrounds[static_cast<size_t>(hero)];

  auto figure = [this](int index) -> GameObject* {
    return index < static_cast<int>(characterAnims.size()) ? characterAnims[static_cast<size_t>(index)].get() : nullptr;
  };

  if (!win) {
    ActiveLastObj();
    if (text) text->gameObject().SetActive(false);
    // Defeat figures follow the three victory ones, so hero 2 uses entry 5.
    if (GameObject* sad = figure(hero + 3)) {
      sad->SetActive(true);
      QueueOnFigure(*sad, "idle_wrong", 2.0f);
    }
    // Switched off first, so HideObj finds the panel inactive and plays no "Out" for a sticker
    // that was not won.
    if (stickerParent) stickerParent->SetActive(false);
    FinishStickerAnimation(false);
    co_return;
  }

  if (text && hero < static_cast<int>(charactersColors.size()))
    text->color = charactersColors[static_cast<size_t>(hero)];
  if (panel) SetX(*panel, 0);
  if (GameObject* happy = figure(hero)) {
    happy->SetActive(true);
    QueueOnFigure(*happy, "idle", 1.75f);
  }
  co_await engine::Seconds{0.5};

  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(kVictoryStars);
  co_await engine::Seconds{1.5};

  if (auto* ps = starsPS.get()) ps->Play();
  Handle<GameObject> panelHandle(panel);
  // The count of stickers already won is also the index of the next one: with 4 won, stickers[4]
  // is the fifth. Once the count reaches the list's size the album is full, and the reward follows
  // without a sticker.
  const int next = ManagerUser::UserInfo().stickersUnblocked;
  if (next >= 0 && next < static_cast<int>(stickers.size())) {
    if (!wonStickers.empty())
      ManagerSound::PlayNarration(
          wonStickers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wonStickers.size())))]);
    // Not awaited, so the hero slides aside while the sticker spins in.
    StartRoutine(MoveCharacter(panelHandle, 1));
    if (auto* img = stickerImg.get()) img->sprite = stickers[static_cast<size_t>(next)];
    co_await PuzleAnimation();
    FinishStickerAnimation(true);
    // Raised only after the sticker has been shown, and before DataSave, so that the saved profile
    // includes it.
    ++ManagerUser::UserInfo().stickersUnblocked;
    ManagerUser::DataSave();
  } else {
    StartRoutine(MoveCharacter(panelHandle, 1));
    FinishStickerAnimation(true);
  }
}

void FinishScreen::NoAd() {
  GameObject* coins = coinsParent.get();
  if (GameObject* plain = ChildObject(coins, 0)) {
    // Alone, the plain button stands in the middle of its panel.
    auto* panel = coins->GetComponent<engine::RectTransform>();
    // A panel 600 wide puts the button at x 300.
    if (auto* rt = plain->GetComponent<engine::RectTransform>(); rt && panel)
      rt->anchoredPosition.x = panel->sizeDelta.x / 2;
    SetX(*plain, plain->transform().localPosition().x);  // z back to 0
  }
  if (GameObject* video = ChildObject(coins, 1)) video->SetActive(false);
}

engine::Routine FinishScreen::MoveCharacter(Handle<GameObject> character, float animTime) {
  if (!character) co_return;
  const float start = character->transform().localPosition().x;
  // Run must have stored this x before the move starts.
  const float target = initialCharacterPosX;
  float t = 0;
  while (t < animTime) {
    // Checked on every pass, because the object may be destroyed between two frames.
    if (!character) co_return;
    SetX(*character, start + std::clamp(t / animTime, 0.0f, 1.0f) * (target - start));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  // The loop ends without drawing the last step, so the exact target is set here. An animTime of 0
  // skips the loop, and its division, and jumps straight here.
  if (character) SetX(*character, target);
}

engine::Routine FinishScreen::PuzleAnimation() {
  if (stickerParent) stickerParent->SetActive(true);
  // Scale and turn grow together: with rotation 2, f = 0.5 shows the sticker at half size after
  // one full turn.
  auto pose = [this](float f) {
    if (auto* img = stickerImg.get()) {
      img->transform().SetLocalRotation(f * rotation * 360);
      img->transform().SetLocalScale(f);
    }
    if (auto* bg = stickerBg.get()) bg->transform().SetLocalScale(f);
  };
  float t = 0;
  while (t < animationTime) {
    pose(std::clamp(t / animationTime, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  pose(1);
  // A rotation that is not a whole number of turns, such as 1.5, would otherwise leave the sticker
  // upside down.
  if (auto* img = stickerImg.get()) img->transform().SetLocalRotation(0);
  // Run awaits this routine, so the hold also delays the reward panel.
  co_await engine::Seconds{kStickerHold};
}

void FinishScreen::PlayOut(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return;
  if (auto* anim = obj->GetComponent<engine::Animator>()) anim->Play("Out");
}

void FinishScreen::HideObj(GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return;
  PlayOut(obj);
  Handle<GameObject> target(obj);
  // The delay gives "Out" time to play before the object disappears. An object without an animator
  // is simply switched off when it ends.
  StartRoutine(Lumora::Routines::Do(kHideDelay, [target] {
    GameObject* o = target.get();
    if (!o) return;
    // Shown again meanwhile (it left "Out"): it stays.
    auto* anim = o->GetComponent<engine::Animator>();
    if (anim && !anim->IsInState("Out")) return;
    o->SetActive(false);
  }));
}

void FinishScreen::FinishStickerAnimation(bool win) {
  HideObj(stickerParent.get());
  if (!win) {
    ActiveLastObj();
    return;
  }
  // The reward takes the sticker's place; the hero stays beside it.
  ShowCoins();
}

void FinishScreen::ShowCoins() {
  GameObject* coins = coinsParent.get();
  Show(coins);
  if (GameObject* video = ChildObject(coins, 1)) video->SetActive(hasAD);
  if (auto* t = reward.get()) t->text = std::to_string(Main::base_reward());
  if (auto* t = adReward.get()) t->text = std::to_string(Main::bonus_reward());
}

void FinishScreen::ActiveLastObj() {
  Show(replayParent.get());
  // After a defeat the hero panel is not brought up here.
  if (Victory()) Show(HeroPanel());
  const int hero = HeroIndex();
  if (hero < static_cast<int>(charactersColors.size())) {
    engine::Color c = charactersColors[static_cast<size_t>(hero)];
    for (auto* image : {backBg.get(), replayBg.get(), decoration.get()})
      if (image) image->color = c;
  }
  if (auto* screen = screenImg.get(); screen && hero < static_cast<int>(characterScreens.size()))
    screen->sprite = characterScreens[static_cast<size_t>(hero)];
}

void FinishScreen::GetCoins(bool isAd) {
  // The panel stays active while "Out" plays, so a second tap could otherwise pay the reward
  // again.
  if (coinGot) return;
  coinGot = true;
  engine::Vector2 touch = engine::Input::pointerDesignPosition();
  if (!isAd) {
    if (Main* main = Main::Instance()) main->Collect(Main::base_reward(), touch);
  } else if (RewardedVideoReady()) {
    // Instance() needs no check of its own, as RewardedVideoReady has just found it non-null. The
    // callback captures nothing from this screen and reads the pointer afresh, so it does not
    // depend on the screen still existing.
    AdsManager::Instance()->DisplayRewardedVideo(
        [] {
          if (Main* main = Main::Instance())
            main->Collect(Main::bonus_reward(), engine::Input::pointerDesignPosition());
        },
        "Finish Screen", nullptr);
  }
  HideObj(coinsParent.get());
  ActiveLastObj();
}

void FinishScreen::RestartCallback() {
  // Shared with ReturnCallback: whichever button is tapped first wins.
  if (leaving_) return;
  leaving_ = true;
  PlayOut(HeroPanel());
  PlayOut(stickerParent.get());
  PlayOut(replayParent.get());
  StartRoutine(Lumora::Routines::Do(static_cast<float>(kReplayDelay), [] {
    ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
    ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
    // Played after the effects are stopped, or the click itself would be cut off.
    if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
    if (Level* lv = FinishScreen::level().get()) lv->Restart();
  }));
}

void FinishScreen::ReturnCallback() {
  if (leaving_) return;
  Level* lv = level().get();
  // A missing level gives 0, for which HubOf returns an empty name.
  std::string hub = HubOf(lv ? static_cast<int>(lv->character) : 0);
  if (hub.empty()) {
    engine::Log::Warning("FinishScreen: the level has no hero, so there is no hub to return to");
    return;
  }
  // Set only once a hub is known, so a failed return leaves the replay button working.
  leaving_ = true;
  PlayOut(HeroPanel());
  PlayOut(stickerParent.get());
  PlayOut(replayParent.get());
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->clickButtonMenu);
  Transition::Load(hub);
}
