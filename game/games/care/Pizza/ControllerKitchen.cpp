// The kitchen: the dough on the board, toppings and sauces, the peel and the
// oven, the bowl the baked pizza goes into.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"
#include "game/frame/Hand.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/games/care/Pizza/Ingredient.h"
#include "game/games/care/Pizza/LinePainter.h"
#include "game/games/care/Pizza/Masa.h"
#include "game/games/care/Pizza/PizzaOnBoard.h"

using namespace engine;

namespace Pizza {
namespace {

// An empty handle is passed over, so optional scene objects can be handed in without a check.
void SetShown(const Handle<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

// Sets the drawing order of a piece (its picture) or a stroke (its lines).
void SetOrder(GameObject& piece, int order) {
  if (auto* stroke = piece.GetComponent<LinePainter>())
    stroke->SetSortOrder(order);
  else if (auto* sr = piece.GetComponent<SpriteRenderer>())
    sr->sortingOrder = order;
}

}  // namespace

// ---- pointers

int Controller::PressedPointer() const {
  const InputSystem* input = InputSystem::Current();
  if (!input) return -1;
  // When two fingers land in the same frame, the first in the touch list wins and the other is not
  // reported.
  for (int i = 0; i < input->touchCount(); ++i)
    if (Touch t = input->touch(i); t.phase == TouchPhase::Began) return t.fingerId;
  return -1;
}

// A pointer that the input no longer knows counts as released, so a drag in UpdatePeel() or
// UpdateBaked() ends instead of waiting for it.
bool Controller::PointerHeld(int id) const {
  const InputSystem* input = InputSystem::Current();
  const PointerState* p = input ? input->pointer(id) : nullptr;
  return p && p->pressed;
}

// An unknown id falls back to the main pointer. A position that can't be turned into a world point
// gives the origin.
Vector3 Controller::PointerWorld(int id) const {
  const InputSystem* input = InputSystem::Current();
  const PointerState* p = input ? input->pointer(id) : nullptr;
  if (!p) return GetMousePosition();
  const auto world = PointerSpaces::WindowToWorld(p->position);
  return world ? Vector3{world->x, world->y, 0} : Vector3{};
}

Vector3 Controller::GetMousePosition() const {
  const InputSystem* input = InputSystem::Current();
  if (!input) return {};
  const auto world = PointerSpaces::WindowToWorld(input->pointerPosition());
  return world ? Vector3{world->x, world->y, 0} : Vector3{};
}

// ---- the per-frame step

void Controller::Update2() {
  // The hit test runs before the four steps because the dough, topping and bowl steps all read its
  // result this frame. A missing or disabled collider counts as outside.
  const PizzaOnBoard* board = pizza.get();
  const Collider2D* area = board ? board->col.get() : nullptr;
  const Vector3 at = GetMousePosition();
  insidePizza = area && area->enabled() && area->OverlapPoint({at.x, at.y});
  UpdateDough();
  UpdateIngredient();
  UpdatePeel();
  UpdateBaked();
}

// ---- the dough

void Controller::ClickMasa(Masa& m) {
  // The dough can be swapped until the first topping or sauce sets pizzaIngredient; after that the
  // pizza has to go through the bin to get a new base. The click here just remembers the choice,
  // and UpdateDough() lays it down on the next press over the board.
  if (pizzaIngredient || pizzaEnded || baking_ || gameFinished) return;
  if (Masa* before = dragingMasa.get(); before && before != &m)
    if (SpriteRenderer* s = before->shadow.get()) s->gameObject().SetActive(false);
  // The running hint is stopped first, or it could go on moving the hand that is now to point at
  // the board.
  routineHand.Stop();
  if (Hand* h = hand.get(); h && pizza) {
    h->Stop();
    h->Pos(ScreenPoint(pizza->transform().position()));
    if (HandShown()) h->ClickStatic(0.5f);
  }
  dragingMasa = Handle<Masa>(m);
  if (SpriteRenderer* s = m.shadow.get()) s->gameObject().SetActive(true);
}

void Controller::UpdateDough() {
  Masa* m = dragingMasa.get();
  PizzaOnBoard* board = pizza.get();
  // This needs a fresh press over the pizza area, so a finger that slides in while already down
  // lays nothing.
  if (!m || !board || PressedPointer() < 0 || !insidePizza || pizzaEnded || baking_ || dragingBocata) return;
  // The dough placed earlier was hidden when it went on the board, so it has to be shown again
  // before it goes back.
  if (Masa* before = currMasa.get(); before && before != m) {
    before->gameObject().SetActive(true);
    before->ComeBack();
  }
  m->transform().SetPosition(board->transform().position());
  // From here the board's own picture stands for the base, which is why the dough object itself
  // can be hidden below.
  if (SpriteRenderer* sr = board->sr.get()) sr->sprite = Sprite(m->masaSprite);
  board->SetVisible(true);
  board->MasaAnimation();
  if (SpriteRenderer* s = m->shadow.get()) s->gameObject().SetActive(false);
  if (Collider2D* c = m->col.get()) c->SetEnabled(false);
  currMasa = Handle<Masa>(m);
  pizzaPlaced = true;
  HandIngredient();
  ManagerSound::PlayEffect(lettuce);
  m->gameObject().SetActive(false);
  dragingMasa = {};
  Log::Info("Pizza: dough " + m->gameObject().name + " on the board");
}

// ---- toppings and sauces

void Controller::ClickIngredient(Ingredient& i) {
  // Toppings need a dough on the board. All bowls and bottles are switched off first and the
  // chosen one is switched on last; the other way round, the loops would undo the choice.
  if (!pizzaPlaced || pizzaEnded || baking_ || gameFinished) return;
  activeIngredient = Handle<Ingredient>(i);
  for (Ingredient* bottle : {ingredientKetchup.get(), ingredientMayonesa.get()})
    if (bottle) bottle->SetBolActive(false);
  for (auto& bowl : bolIngredients)
    if (bowl) bowl->SetBolActive(false);
  for (auto& bottle : salsas)
    if (bottle) bottle->ResetSalsa();
  // Without this, the next paint would add points to the previous bottle's stroke instead of
  // starting one from the new bottle's template.
  EndStroke();
  if (i.ingredientType == IngredientType::SALSA) {
    ShowHand(false);
    // One held picture serves every sauce: it takes the sprite of the chosen bottle, starts at
    // that bottle and then follows the finger in PaintPoint().
    if (GameObject* held = currSalsa.get()) {
      held->SetActive(true);
      held->transform().SetPosition(i.transform().position());
      if (auto* sr = held->GetComponent<SpriteRenderer>(); sr && i.ingredientBol) sr->sprite = i.ingredientBol->sprite;
    }
    i.UseSalsa();
  } else {
    if (HandShown()) HandIngredientAdd();
    SetShown(currSalsa, false);
  }
  i.SetBolActive(true);
}

// A TOUCH topping places one piece for each press, while other types paint for as long as the
// pointer is held. Leaving the pizza area ends the stroke, so coming back starts a new one.
void Controller::UpdateIngredient() {
  Ingredient* i = activeIngredient.get();
  const bool working = i && pizzaPlaced && insidePizza && !pizzaEnded && !baking_ && !dragingBocata;
  if (!working) {
    EndStroke();
    return;
  }
  if (i->ingredientType == IngredientType::TOUCH) {
    if (PressedPointer() < 0) return;
    PlaceIngredient(*i);
    // The hand is hidden before HandPala() so that the HandShown() test below tells whether the
    // oven's hint has just appeared.
    ShowHand(false);
    pizzaIngredient = true;
    HandPala();
    // Until the oven's hint shows, the hand shows the next step of the wish.
    if (!HandShown()) HandNextTopping();
    return;
  }
  const InputSystem* input = InputSystem::Current();
  if (!input || !input->buttonHeld(0)) {
    EndStroke();
    return;
  }
  // Painting runs on every held frame, so the sound starts only when none is live.
  if (!managerAudio) managerAudio = ManagerSound::PlayEffect(sauce);
  PaintPoint(GetMousePosition());
}

// Two counts grow with each piece: piecesPlaced_ caps the whole pizza, and quantityAdded belongs
// to this one topping. Pieces are children of the board, so they move with it and ThrowMassa()
// finds them there.
void Controller::PlaceIngredient(Ingredient& i) {
  PizzaOnBoard* board = pizza.get();
  GameObject* model = i.ingredientTemplate.get();
  // A full pizza takes no more: a child tapping on and on never piles up pieces without end.
  if (!board || !model || piecesPlaced_ >= maxPiecesPerPizza) return;
  GameObject& piece = Instantiate(*model, &board->transform());
  piece.SetActive(true);
  const Vector3 at = GetMousePosition();
  piece.transform().SetPosition(at);
  piece.transform().SetLocalRotation(static_cast<float>(Random::Range(-20, 20)));
  Layer(piece);
  ++piecesPlaced_;
  ++i.quantityAdded;
  ManagerSound::PlayEffect(addtopping);
  Log::Info("Pizza: " + i.kind + " on the pizza (" + std::to_string(i.quantityAdded) + ")");
}

void Controller::Layer(GameObject& piece) {
  // Orders are given out again, packed from the first, once they have run
  // far ahead of what lies on the pizza (strokes come and go).
  const int limit = kFirstIngredientOrder + 4 * (maxPiecesPerPizza + maxStrokesPerPizza);
  // Dropping dead entries first makes the dereference below valid. With the default caps the limit
  // is 15 + 4 * (60 + 24) = 351; 84 live entries would then get orders 15 to 98 and the new one
  // 99. The list is in drawing order, so what lies on top stays on top.
  std::erase_if(layered_, [](const Handle<GameObject>& h) { return !h || h->pendingDestroy(); });
  if (ingredientSortingOrder >= limit) {
    ingredientSortingOrder = kFirstIngredientOrder;
    for (auto& h : layered_) SetOrder(*h, ingredientSortingOrder++);
  }
  SetOrder(piece, ingredientSortingOrder++);
  layered_.push_back(Handle<GameObject>(piece));
}

// The distance ignores z and must be strictly greater than minDistance. With 0.1, a move of (0.03,
// 0.04) is 0.05 and adds no point, while (0.09, 0.12) is 0.15 and does.
bool Controller::ShouldPaintPoint(Vector3 me, Vector3 other) const {
  const float dx = me.x - other.x, dy = me.y - other.y;
  return std::sqrt(dx * dx + dy * dy) > minDistance;
}

void Controller::PaintPoint(Vector3 pos) {
  PizzaOnBoard* board = pizza.get();
  Ingredient* bottle = activeIngredient.get();
  if (!board || !bottle) return;
  if (GameObject* held = currSalsa.get()) held->transform().SetPosition(pos);
  pizzaIngredient = true;
  // Points are taken in the pizza's own space, so they don't depend on where the pizza lies in the
  // world.
  const Vector3 local = board->transform().InverseTransformPoint({pos.x, pos.y, 0});
  const Vector3 p{local.x, local.y, 0};
  LinePainter* stroke = actualLine.get();
  if (stroke && stroke->pointCount() < maxPointsPerStroke) {
    if (ShouldPaintPoint(p, lastPosition)) stroke->AddPoint(p);
    lastPosition = p;
    return;
  }
  // A new stroke: the finger went down, or the last one is long enough. It
  // carries on from where the last one ended, so the sauce has no gap.
  GameObject* model = bottle->ingredientTemplate.get();
  if (!model) return;
  // A live stroke gets this far only when it has reached maxPointsPerStroke; a new touch finds
  // none, because EndStroke() cleared the handle.
  const bool carryOn = stroke != nullptr;
  GameObject& mark = Instantiate(*model, &board->transform());
  mark.SetActive(true);
  mark.transform().SetLocalPosition({0, 0, 0});
  LinePainter* fresh = mark.GetComponent<LinePainter>();
  if (!fresh) return;
  Layer(mark);
  fresh->AddPoint(carryOn ? lastPosition : p);
  // Every stroke begins with two points: the last position and p when it carries on, or p twice
  // after a new touch.
  fresh->AddPoint(p);
  actualLine = Handle<LinePainter>(fresh);
  strokes_.push_back(actualLine);
  std::erase_if(strokes_, [](const Handle<LinePainter>& h) { return !h; });
  // The pizza holds so many strokes at most: the oldest gives way.
  while (static_cast<int>(strokes_.size()) > maxStrokesPerPizza) {
    // New strokes are added at the back, so the front is the oldest. With a cap of 24, the 25th
    // stroke removes the first.
    if (LinePainter* oldest = strokes_.front().get()) Destroy(&oldest->gameObject());
    strokes_.erase(strokes_.begin());
  }
  lastPosition = p;
}

void Controller::EndStroke() {
  // UpdateIngredient() calls this on every idle frame; this test lets the hint below run once per
  // stroke. Clearing the handle leaves the painted mark on the pizza.
  if (!actualLine) return;
  actualLine = {};
  // A stroke is done: the hand shows what comes next, as after a topping.
  if (HandShown() || pizzaEnded || baking_) return;
  HandPala();
  if (!HandShown()) HandNextTopping();
}

int Controller::sauceStrokes() const {
  return static_cast<int>(std::count_if(strokes_.begin(), strokes_.end(), [](const Handle<LinePainter>& h) {
    return h && !h->gameObject().pendingDestroy();
  }));
}

// ---- the peel, the bin and the oven

void Controller::PickPizza(int pointerId) {
  if (!pizzaPlaced || pizzaEnded || baking_ || dragingBocata || gameFinished) return;
  // The glow is remembered so that UpdatePeel() can restore it if the peel is let go away from
  // both the bin and the oven.
  glowAtPick_ = peelGlow && peelGlow->activeSelf();
  SetShown(peelGlow, false);
  ManagerSound::PlayEffect(catchPala);
  dragingBocata = true;
  pointerHolding = pointerId;
  actualLine = {};  // the sauce stroke ends with the peel taken, no hint over the peel
}

void Controller::UpdatePeel() {
  if (!dragingBocata) return;
  GameObject* peel = pizzaParent.get();
  // Only the finger that took the peel moves it. Everything below runs once, in the frame that
  // finger lets go.
  if (PointerHeld(pointerHolding)) {
    if (peel) peel->transform().SetPosition(PointerWorld(pointerHolding));
    return;
  }
  dragingBocata = false;
  SetShown(currSalsa, false);
  // The bin is tested first, so it wins if both flags are set.
  if (inRubbish) {
    ThrowMassa();
  } else if (inOven && oven) {
    // Set at once, before the camera moves, so that doughs, toppings and the peel are blocked
    // until MoveCamera() clears it.
    baking_ = true;
    ShowHand(false);
    ManagerSound::PlayEffect(horno);
    oven->StartRoutine(oven->HorningRoutine());
    StartRoutine(MoveCamera());
    Log::Info("Pizza: into the oven");
  } else {
    SetShown(peelGlow, glowAtPick_);
  }
  if (PizzaOnBoard* board = pizza.get()) board->ComeBack(true);
}

void Controller::ThrowMassa() {
  if (PizzaOnBoard* board = pizza.get()) {
    for (Transform* child : board->transform().children()) Destroy(&child->gameObject());
    board->SetVisible(false);
  }
  // The lists, the piece count and the drawing order are reset together, so the next pizza starts
  // with its full allowance.
  layered_.clear();
  strokes_.clear();
  actualLine = {};
  piecesPlaced_ = 0;
  ingredientSortingOrder = kFirstIngredientOrder;
  for (auto& bowl : bolIngredients)
    if (bowl) bowl->ResetIngredient();
  if (Masa* m = currMasa.get()) {
    m->gameObject().SetActive(true);
    // The dough starts its way back from where the pizza is now; UpdatePeel() sends the pizza
    // itself back only after this call.
    if (PizzaOnBoard* board = pizza.get()) m->transform().SetPosition(board->transform().position());
    // UpdateDough() switched the collider off when the dough was laid, so it is switched on again
    // for the next choice.
    if (Collider2D* c = m->col.get()) c->SetEnabled(true);
    m->ComeBack();
  }
  for (auto& bottle : salsas)
    if (bottle) bottle->ResetSalsa();
  SetShown(currSalsa, false);
  SetShown(peelGlow, false);
  pizzaPlaced = false;
  currMasa = {};
  activeIngredient = {};
  pizzaIngredient = false;
  ManagerSound::PlayEffect(trash);
  // The child starts again from a dough: the hand shows them once more.
  ShowHand(true);
  // The old hint is stopped before the new one starts, so two routines never steer the same hand.
  routineHand.Stop();
  routineHand = StartRoutine(HandLettuce());
  Log::Info("Pizza: the pizza went into the bin");
}

Routine Controller::MoveCamera() {
  GameObject* camera = cam ? &cam->gameObject() : nullptr;
  if (!camera) co_return;
  Handle<GameObject> moved(*camera);
  const Vector3 from = camera->transform().position();
  const Vector3 to = from + Vector3{xCameraMove, 0, 0};
  for (double t = 0; t <= ovenTime;) {
    t += Time::deltaTime;
    // The camera may go away between frames, so the handle is checked again after each wait.
    if (!moved) co_return;
    // With the default 1.5 seconds and a move of 20, the camera is 10 to the right at t = 0.75.
    // The clamp keeps the last step, where t passes ovenTime, from overshooting.
    moved->transform().SetPosition(from + (to - from) * static_cast<float>(std::clamp(t / ovenTime, 0.0, 1.0)));
    co_await NextFrame{};
  }
  if (moved) moved->transform().SetPosition(to);
  // The two flags change over in the same step: pizzaEnded keeps the dough, topping and peel steps
  // closed once baking_ is cleared, and opens the choice of bowl.
  pizzaEnded = true;
  baking_ = false;
  if (PizzaOnBoard* board = pizza.get()) {
    board->startPos = board->transform().position();
    // Out of the oven golden brown.
    if (SpriteRenderer* sr = board->sr.get()) sr->color = bakedTint;
  }
  Log::Info("Pizza: baked");
}

// ---- the bowl

void Controller::SelectFeeder(int index) {
  // The bowl can be changed freely until the pizza is in it, but not while the pizza is being
  // dragged.
  if (!pizzaEnded || dragingBacked || inBowl_ || served_ || gameFinished) return;
  if (index < 0 || index >= static_cast<int>(feeders.size())) return;
  if (SpriteRenderer* bowl = bigFeeder.get()) {
    bowl->gameObject().SetActive(true);
    bowl->sprite = Sprite(feeders[static_cast<size_t>(index)]);
  }
  // The chosen selector is hidden and the others are shown, which also brings back one chosen
  // earlier. With three selectors and index 1, numbers 0 and 2 are visible.
  for (size_t i = 0; i < selectorsFeeder.size(); ++i) SetShown(selectorsFeeder[i], static_cast<int>(i) != index);
  feederSelected = index;
  lastPhase = false;
  HandLastPhase();
  ManagerSound::PlayEffect(pickBowl);
  Log::Info("Pizza: bowl " + std::to_string(index) + " chosen");
}

void Controller::UpdateBaked() {
  PizzaOnBoard* board = pizza.get();
  if (!pizzaEnded || served_ || inBowl_ || !board) return;
  if (!dragingBacked) {
    const int finger = PressedPointer();
    if (finger < 0 || !insidePizza) return;
    dragingBacked = true;
    pointerHolding = finger;
  }
  // The frame that grabs the pizza also gets here, so the pizza moves to the finger at once.
  if (PointerHeld(pointerHolding)) {
    board->transform().SetPosition(PointerWorld(pointerHolding));
    return;
  }
  dragingBacked = false;
  // A bowl must have been chosen; feederSelected is -1 before that, and the pizza then goes back
  // even if dropped in the right place.
  if (inFeeder && feederSelected >= 0) {
    inBowl_ = true;
    if (Collider2D* c = board->col.get()) c->SetEnabled(false);
    ManagerSound::PlayEffect(intoBowl);
    StartRoutine(BackToShop());
    Log::Info("Pizza: the pizza is in the bowl");
  } else {
    board->ComeBack(false);
  }
}

}  // namespace Pizza
