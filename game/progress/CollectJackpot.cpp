/*
 * Runs star flights as coroutines: a sequence launches one routine per pooled picture at short
 * intervals, and each routine places its picture, awaits a two-phase flight, changes the balance
 * through Main and hides the picture again. Flights overlap, so each keeps its own start, target
 * and scale in locals, and looks its picture up again through a handle after waiting. Points
 * travel in canvas space and are converted only at the edges: into the parent's space to place a
 * picture, into world or window coordinates for the wallet's bursts.
 */
#include "game/progress/CollectJackpot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"
#include "game/services/Routines.h"

using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Lumora::Routines;

namespace {

// The steps below build their per-frame functions as named locals before
// awaiting: GCC 12 destroys a lambda temporary inside a co_await expression
// twice, which releases the handles it captured one time too many.

float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }

// Where a picture's pivot is on the canvas.
Vector2 PivotOnCanvas(const engine::RectTransform& rt) { return rt.localToCanvas().Apply({0, 0}); }

// Moves a picture so that its pivot lands on a canvas point; the move is
// worked out in the parent's space, where anchoredPosition lives.
void PlaceOnCanvas(engine::RectTransform& rt, Vector2 canvasPoint) {
  const engine::Transform* parent = rt.transform().parent();
  engine::Affine2D parentToCanvas =
      parent ? engine::RectTransform::ContentOf(parent->gameObject()).toParent : engine::Affine2D{};
  // A parent scaled to zero has no inverse, so the picture stays where it is.
  if (std::fabs(parentToCanvas.Determinant()) < 1e-12f) return;
  // Only the remaining distance is converted, as a vector, so the parent's own offset drops out.
  // Under a parent scaled by 2, a pivot at x 100 that must reach x 300 moves anchoredPosition.x by
  // 100.
  rt.anchoredPosition += parentToCanvas.Inverse().ApplyVector(canvasPoint - PivotOnCanvas(rt));
}

void PlayCounterState(const char* state) {
  Main* main = Main::Instance();
  if (engine::Animator* cloud = main ? main->starsCloud.get() : nullptr) cloud->Play(state);
}

void AddStars(int amount) {
  if (Main* main = Main::Instance()) main->AddAmount(amount, CollectJackpot::kBalanceTime);
}

void TakeStars(int amount) {
  if (Main* main = Main::Instance()) main->Substract(amount, CollectJackpot::kBalanceTime);
}

// A burst at a canvas point, placed in the world through the main camera.
void BurstAt(Vector2 canvasPoint) {
  Wallet* wallet = Wallet::instance().get();
  engine::Camera* camera = engine::Camera::main();
  if (wallet && camera)
    wallet->StarsExplosion(CollectJackpot::kBurstStars, camera->DesignToWorldPoint(canvasPoint), true);
}

// The wallet takes interface bursts in window pixels.
void BurstOnInterface(Vector2 canvasPoint) {
  engine::Graphics* graphics = engine::Graphics::Current();
  // Without a Graphics the canvas point is passed on unconverted.
  Vector2 screen = graphics ? graphics->DesignToScreen(canvasPoint) : canvasPoint;
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosionUI(CollectJackpot::kBurstStars, screen);
}

// Back to how the pool keeps it: hidden, at scale 1 (so a picture that
// started smaller flies at full size from then on).
void PutAway(engine::RectTransform& picture) {
  picture.gameObject().SetActive(false);
  picture.transform().SetLocalScale(Vector3::One());
}

std::string PositionText(Vector2 p) {
  char buffer[64];
  // Ordinary coordinates fit easily; snprintf cuts a longer text to the buffer instead of writing
  // past it.
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buffer;
}

}  // namespace

Vector2 CollectJackpot::CounterPosition(Vector2 fallback) {
  Main* main = Main::Instance();
  // Main, its cloud or the cloud's rectangle may each be absent; the null passes down the chain to
  // the fallback.
  engine::Animator* cloud = main ? main->starsCloud.get() : nullptr;
  auto* rect = cloud ? cloud->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->canvasCenter() : fallback;
}

void CollectJackpot::Collect(int ammount, Vector2 pixelPos, bool fast) {
  StartRoutine(CollectSequence(ammount, pixelPos, fast));
}

void CollectJackpot::PayStars(int ammount) { StartRoutine(PaySequence(ammount)); }

engine::Routine CollectJackpot::CollectSequence(int ammount, Vector2 pixelPos, bool fast) {
  co_await engine::Seconds{0.2};
  StartRoutine(BonusText(ammount, pixelPos));
  int pool = static_cast<int>(star.size());
  // With 12 stars and a pool of 8, eight pictures fly and 4 stars are left for the lump sum; with
  // 5 stars only the first five pictures fly. Zero or a negative amount launches nothing and
  // leaves the balance alone.
  int flights = std::min(ammount, pool);
  for (int i = 0; i < flights; ++i) {
    // Started, not awaited: the next launch follows after kLaunchGap while this picture is still
    // in the air.
    StartRoutine(Jackpot(star[static_cast<size_t>(i)], pixelPos, fast));
    co_await engine::Seconds{kLaunchGap};
  }
  // This waits for the last launch gap, not for the landings, so the lump sum can arrive before
  // the last stars do.
  if (ammount > pool) AddStars(ammount - pool);
}

engine::Routine CollectJackpot::PaySequence(int ammount) {
  // Read once before the first wait, so every flight goes to the same point even if the pointer
  // moves on.
  Vector2 touch = engine::Input::pointerDesignPosition();
  ManagerSound::PlayEffect(jackpotStars);
  int pool = static_cast<int>(star.size());
  int flights = std::min(ammount, pool);
  for (int i = 0; i < flights; ++i) {
    StartRoutine(PayItem(star[static_cast<size_t>(i)], touch));
    co_await engine::Seconds{kLaunchGap};
  }
  if (ammount > pool) TakeStars(ammount - pool);
}

engine::Routine CollectJackpot::Fly(Picture trans, Vector2 start, Vector2 target, float phaseTime, bool grow,
                                    Vector3 s0) {
  // The step functions read the curves from this component, so they check this handle on each call
  // and do nothing once it is gone.
  Handle<CollectJackpot> self(this);
  // Only half.x is used; the height at the turn comes from dropY. From (100, 200) to (500, 40)
  // with magicNumber 60, and curves that end at 1, the first phase ends at (300, 260) and the
  // second leads from there to the target.
  Vector2 half = start + (target - start) * 0.5f;
  float dropY = start.y + magicNumber;
  Lumora::FloatMethod drop = [self, trans, start, half, dropY, grow, s0](float f) {
    engine::RectTransform* rt = trans.get();
    if (!rt || !self) return;
    float v = self->pieceVerticalCurve.Evaluate(f);
    // The scale takes the curve's value unclamped, so a curve that goes above 1 swells the picture
    // past full size, while its position stays clamped. With s0 at 0.4, a value of 0.5 gives 0.7.
    if (grow) rt->transform().SetLocalScale(s0 + (Vector3::One() - s0) * v);
    PlaceOnCanvas(*rt, {start.x + (half.x - start.x) * Clamp01(f), start.y + (dropY - start.y) * Clamp01(v)});
  };
  co_await Routines::DoWhile(phaseTime, std::move(drop));
  Lumora::FloatMethod home = [self, trans, half, dropY, target](float f) {
    engine::RectTransform* rt = trans.get();
    if (!rt || !self) return;
    // Only the height follows the curve; x moves evenly with time, which bends the path.
    float a = Clamp01(self->accelerar.Evaluate(f));
    PlaceOnCanvas(*rt, {half.x + (target.x - half.x) * Clamp01(f), dropY + (target.y - dropY) * a});
  };
  co_await Routines::DoWhile(phaseTime, std::move(home));
}

engine::Routine CollectJackpot::Jackpot(Picture trans, Vector2 from, bool fast) {
  engine::RectTransform* rt = trans.get();
  // A picture gone from the pool still counts its star, so the total holds.
  if (!rt) {
    AddStars(1);
    co_return;
  }
  Vector3 s0 = rt->transform().localScale();
  // Fixed at launch: the flight and the landing burst share this point even if the counter moves
  // meanwhile.
  Vector2 target = CounterPosition(from);
  // Placed while still hidden, so it does not appear at the spot where its last flight ended.
  PlaceOnCanvas(*rt, from);
  rt->gameObject().SetActive(true);
  ManagerSound::PlayEffect(appearStar);
  BurstAt(from);
  // The time is for one phase, so a normal flight is given 0.6 s and a fast one 0.2 s.
  co_await Fly(trans, from, target, fast ? 0.1f : 0.3f, true, s0);
  PlayCounterState("EnergyCounter");
  ManagerSound::PlayEffect(lateStar);
  BurstOnInterface(target);
  // Added before the picture is looked up again, so the star counts even if its picture vanished
  // in flight.
  AddStars(1);
  if (auto* picture = trans.get()) PutAway(*picture);
}

engine::Routine CollectJackpot::PayItem(Picture trans, Vector2 to) {
  engine::RectTransform* rt = trans.get();
  if (!rt) {
    TakeStars(1);
    co_return;
  }
  // Passed only to fill Fly's parameter: with grow false the scale is left alone.
  Vector3 s0 = rt->transform().localScale();
  Vector2 start = CounterPosition(to);
  PlaceOnCanvas(*rt, start);
  rt->gameObject().SetActive(true);
  PlayCounterState("ScaleInStars");
  co_await Fly(trans, start, to, 0.3f, false, s0);
  BurstOnInterface(to);
  TakeStars(1);
  if (auto* picture = trans.get()) PutAway(*picture);
}

engine::Routine CollectJackpot::BonusText(int ammount, Vector2 pos) {
  engine::Text* label = text.get();
  auto* rt = label ? label->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) co_return;
  label->text = "+" + std::to_string(ammount);
  PlaceOnCanvas(*rt, pos);
  label->gameObject().SetActive(true);
  Handle<CollectJackpot> self(this);
  // The rise outlasts this call, so it holds a handle instead of the raw pointer.
  Handle<engine::RectTransform> place(rt);
  Vector2 end = pos + Vector2{0, -200};
  Lumora::FloatMethod rise = [self, place, pos, end](float f) {
    if (!self || !place) return;
    PlaceOnCanvas(*place, pos + (end - pos) * self->pieceVerticalCurve.Evaluate(f));
  };
  co_await Routines::DoWhile(0.42f, std::move(rise));
  Handle<engine::Text> shown = text;
  if (!shown) co_return;
  engine::Color from = shown->color;
  Lumora::FloatMethod fade = [shown, from](float f) {
    if (shown) shown->color = engine::Color::Lerp(from, engine::Color::Clear(), Clamp01(f));
  };
  co_await Routines::DoWhile(0.6f, std::move(fade));
  if (!shown) co_return;
  // The fade leaves the label transparent; without this reset the next amount would rise unseen.
  shown->color = engine::Color::White();
  shown->gameObject().SetActive(false);
}

// The picture starts at the pointer; pos is only for the "+1" label.
engine::Routine CollectJackpot::BonusItem(engine::Sprite img, Vector2 pos) {
  co_await FloatPicture(bonusItem, std::move(img), engine::Input::pointerDesignPosition(), pos, 0.6f);
}

engine::Routine CollectJackpot::BonusCard(engine::Sprite img, Vector2 pos) {
  co_await FloatPicture(bonusCard, std::move(img), engine::Input::pointerDesignPosition() + Vector2{-200, 0}, pos,
                        0.7f);
}

engine::Routine CollectJackpot::FloatPicture(Handle<engine::Image> picture, engine::Sprite img, Vector2 start,
                                             Vector2 labelPos, float phaseTime) {
  engine::Image* image = picture.get();
  auto* rt = image ? image->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) co_return;
  image->sprite = std::move(img);
  PlaceOnCanvas(*rt, start);
  image->gameObject().SetActive(true);
  Vector2 end = start + Vector2{0, -300};
  engine::Log::Info("END POS = " + PositionText(end));
  // Runs beside the picture's own rise, not before it.
  StartRoutine(BonusText(1, labelPos));
  Handle<CollectJackpot> self(this);
  Handle<engine::RectTransform> place(rt);
  // The curve's value is not clamped here, so an overshooting curve carries the picture past its
  // end point before it settles.
  Lumora::FloatMethod rise = [self, place, start, end](float f) {
    if (!self || !place) return;
    PlaceOnCanvas(*place, start + (end - start) * self->pieceVerticalCurve.Evaluate(f));
  };
  co_await Routines::DoWhile(phaseTime, std::move(rise));
  if (!picture) co_return;
  engine::Color from = picture->color;
  // Red, green and blue stay at 1, so a white picture fades out without darkening.
  engine::Color to{1, 1, 1, 0};
  Lumora::FloatMethod fade = [picture, from, to](float f) {
    if (picture) picture->color = engine::Color::Lerp(from, to, Clamp01(f));
  };
  co_await Routines::DoWhile(phaseTime, std::move(fade));
  if (!picture) co_return;
  picture->color = engine::Color::White();
  picture->gameObject().SetActive(false);
}
