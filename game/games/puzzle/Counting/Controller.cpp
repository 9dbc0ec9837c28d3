/*
 * Runs the counting rounds on two screens that take turns. Start2 records the standing places and
 * draws the first question; CheckAnswer judges a tapped sign, and after a right one Next2 draws
 * the next question on the screen out of view while MoveCamera pans there and SetAnimation grows
 * its signs. NextCount flips initialNextScreen when it is done, so between questions that flag
 * names the screen to fill next, and the screen in view is the other one. canClick is off from a
 * right answer until the pan ends.
 */
#include "game/games/puzzle/Counting/Controller.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsManager.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/games/puzzle/Counting/Sign.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"
#include "game/services/Routines.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Counting {
namespace {

// A sign that is gone, or has no Animator, is passed over silently.
void PlayState(const Handle<GameObject>& sign, const char* state) {
  if (GameObject* g = sign.get())
    if (auto* animator = g->GetComponent<Animator>()) animator->Play(state);
}

// Gives the world position of the sign's number (child 0), or of the sign itself if it has no
// child, or the zero vector if the sign is gone.
Vector3 NumberPosition(const Handle<GameObject>& sign) {
  GameObject* g = sign.get();
  if (!g) return {};
  const auto& children = g->transform().children();
  return children.empty() ? g->transform().position() : children.front()->position();
}

}  // namespace

// The signs have no reference of their own to the controller; they find it through this shared
// handle.
void Controller::Awake() { Sign::cc() = Handle<Controller>(this); }

void Controller::ClampMaxNum() {
  // Three different signs need at least three numbers, and the places hold at
  // most one dinosaur each.
  const int lowest = indexLenght;
  // Start2 has to fill dinosPosition before this is read. With nine places a maxNum of 12 becomes
  // 9, and 2 becomes 3.
  const int highest = static_cast<int>(dinosPosition.size());
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  const int clamped = std::clamp(maxNum, lowest, std::max(lowest, highest));
  if (clamped != maxNum)
    Log::Warning("Counting: maxNum " + std::to_string(maxNum) + " is outside the " + std::to_string(lowest) + " to " +
                 std::to_string(highest) + " the scene can show; using " + std::to_string(clamped));
  maxNum = clamped;
}

// The upper bound is exclusive, so a maxNum of 9 gives 1 to 9.
int Controller::DrawNumber() const { return Random::Range(1, maxNum + 1); }

void Controller::Start2() {
  answers.assign(static_cast<size_t>(indexLenght), 0);
  const size_t places = firstScreen.bigDinos.size() + firstScreen.midDinos.size() + firstScreen.smallDinos.size();
  // One list holds the places of all sizes: with three of each, big ones take 0 to 2, middle ones
  // 3 to 5 and small ones 6 to 8. SetDinos relies on this order.
  dinosPosition.assign(places, Vector3{});
  InitPos(firstScreen.bigDinos, 0);
  InitPos(firstScreen.midDinos, static_cast<int>(firstScreen.bigDinos.size()));
  InitPos(firstScreen.smallDinos, static_cast<int>(firstScreen.bigDinos.size() + firstScreen.midDinos.size()));
  ClampMaxNum();
  // Sized after the clamp, so there is one entry for each dinosaur of the largest possible count;
  // -1 means no place taken.
  positionUsed.assign(static_cast<size_t>(maxNum), -1);

  const Camera* camera = Camera::main();
  const float aspect = camera ? camera->aspect() : 1334.0f / 750.0f;
  // Scales the second stop with the screen's shape: at 2.16 it is the full 21, at 1334 x 750 about
  // 17.3.
  finalX = maxBgX * aspect / maxAspectRatio;
  if (GameObject* second = secondScreen.root.get()) {
    // Puts the second screen exactly where MoveCamera will stop, so it shows centred on any aspect
    // ratio.
    Vector3 p = second->transform().position();
    second->transform().SetPosition({finalX, p.y, p.z});
  }

  initialNextScreen = true;
  NextCount(true);

  // The numbers on the signs differ, so the hand points at just one, the right one.
  if (Hand* h = hand.get()) {
    for (size_t i = 0; i < answers.size(); ++i)
      if (answers[i] == answer && i < firstScreen.answerFields.size()) {
        if (GameObject* sign = firstScreen.answerFields[i].get()) h->ClickWorld(sign->transform().position());
      }
  }
  for (auto& sign : firstScreen.answerFields) PlayState(sign, "Grow");
  canClick = true;
}

void Controller::NextCount(bool) {
  answer = DrawNumber();
  // The right number has to be in the list before the others are drawn, since they are compared
  // with it.
  answers[0] = answer;
  for (size_t i = 1; i < answers.size(); ++i) {
    // Comparing with the answer and the previous entry is enough for three signs: after 4 and 7,
    // the third is drawn again while it is 4 or 7. At least three numbers must be possible, or
    // this would not end.
    int n = DrawNumber();
    while (n == answer || n == answers[i - 1]) n = DrawNumber();
    answers[i] = n;
  }
  // Shuffled only after drawing, because the loop above compares neighbours in the order they were
  // drawn.
  Lumora::Utils::ShuffleArray(answers);
  DinosScreen& screen = initialNextScreen ? firstScreen : secondScreen;
  WriteAnswers(screen);
  ResetDinos(screen);
  SetDinos(screen);
  std::string signs;
  for (int n : answers) signs += " " + std::to_string(n);
  Log::Info("Counting: " + std::to_string(answer) + " dinosaurs on " +
            (initialNextScreen ? "FirstScreen" : "SecondScreen") + ", signs" + signs);
  // Flipped last, since the steps above still need to know which screen is being filled.
  initialNextScreen = !initialNextScreen;
}

void Controller::InitPos(const std::vector<Handle<GameObject>>& obj, int startIndex) {
  for (size_t i = 0; i < obj.size(); ++i) {
    const size_t place = static_cast<size_t>(startIndex) + i;
    // Local positions are kept, so the places read from the first screen also fit under the second
    // screen's root. A missing object leaves its place at zero.
    if (place < dinosPosition.size() && obj[i]) dinosPosition[place] = obj[i]->transform().localPosition();
  }
}

void Controller::WriteAnswers(DinosScreen& screen) {
  // Sign i shows answers[i], the same pairing CheckAnswer uses.
  for (size_t i = 0; i < screen.answerFields.size() && i < answers.size(); ++i) {
    GameObject* sign = screen.answerFields[i].get();
    if (!sign || sign->transform().children().empty()) continue;
    if (auto* text = sign->transform().children().front()->gameObject().GetComponent<TextRenderer>())
      text->text = std::to_string(answers[i]);
  }
}

void Controller::ResetDinos(DinosScreen& screen) {
  for (auto* list : {&screen.bigDinos, &screen.midDinos, &screen.smallDinos})
    for (size_t i = 0; i < list->size() && i < static_cast<size_t>(indexLenght); ++i)
      if (GameObject* dino = (*list)[i].get()) dino->SetActive(false);
}

// Deals the dinosaurs one size after the other: for 5 that is big, middle, small, big, middle. The
// shuffles vary which object of a size is used.
void Controller::SetDinos(DinosScreen& screen) {
  Lumora::Utils::ShuffleArray(screen.bigDinos);
  Lumora::Utils::ShuffleArray(screen.midDinos);
  Lumora::Utils::ShuffleArray(screen.smallDinos);
  std::vector<Handle<GameObject>>* sizes[] = {&screen.bigDinos, &screen.midDinos, &screen.smallDinos};
  for (int i = 0; i < answer; ++i) {
    auto& list = *sizes[i % 3];
    const size_t entry = static_cast<size_t>(i / 3);
    // Each size draws from its own three places: a middle one (i % 3 = 1) gets 3 to 5. With at
    // most nine dinosaurs no size needs more than three, so a free place turns up.
    int place = Random::Range(0, 3) + 3 * (i % 3);
    while (IsPositionUsed(place)) place = Random::Range(0, 3) + 3 * (i % 3);
    positionUsed[static_cast<size_t>(i)] = place;
    GameObject* dino = entry < list.size() ? list[entry].get() : nullptr;
    if (!dino) continue;
    const Vector3 at = dinosPosition[static_cast<size_t>(place)];
    dino->transform().SetLocalPosition(at);
    dino->SetActive(true);
    // Lower on the meadow means nearer: with limits -2.2 and -1.0, y -2.7 gets order 5, -1.5 gets
    // 4 and -0.35 gets 3.
    if (auto* picture = dino->GetComponent<SpriteRenderer>())
      picture->sortingOrder = at.y < minY ? 5 : at.y > maxY ? 3 : 4;
  }
}

bool Controller::IsPositionUsed(int index) const {
  // Looks at the first `answer` entries, including those not dealt yet, so leftovers from the last
  // question would block places; Next2 clears them.
  for (int i = 0; i < answer && i < static_cast<int>(positionUsed.size()); ++i)
    if (positionUsed[static_cast<size_t>(i)] == index) return true;
  return false;
}

void Controller::CheckAnswer(int i) {
  if (!canClick || gameFinished) return;
  DinosScreen& screen = ScreenInView();
  if (i < 0 || i >= static_cast<int>(screen.answerFields.size()) || i >= static_cast<int>(answers.size())) return;
  const Handle<GameObject>& sign = screen.answerFields[static_cast<size_t>(i)];
  PlayState(sign, "SignClick");
  if (answers[static_cast<size_t>(i)] != answer) {
    // canClick stays on, so the child can try another sign right away.
    Answer(false);
    return;
  }
  if (Hand* h = hand.get()) Destroy(h->gameObject());
  // Blocks further taps until MoveCamera turns them on again.
  canClick = false;
  // The delayed step holds a handle instead of `this`, because the controller may be gone when it
  // runs.
  Handle<Controller> self(this);
  StartRoutine(Lumora::Routines::Do(0.75f, [self] {
    Controller* c = self.get();
    if (!c) return;
    c->Next();
    if (ProgressBar* bar = c->progressBar.get())
      bar->SetAmount(static_cast<float>(c->currentLevel) / static_cast<float>(c->iterations));
  }));
  if (answer >= 1 && answer <= static_cast<int>(numbers.size()))
    ManagerSound::PlayNarration(numbers[static_cast<size_t>(answer - 1)]);
  Answer(true);
  if (Wallet* wallet = Wallet::instance().get()) wallet->StarsExplosion(50, NumberPosition(sign), true);
}

Routine Controller::MoveCamera() {
  Handle<Controller> self(this);
  Camera* camera = Camera::main();
  if (!camera) co_return;
  Handle<GameObject> cam(camera->gameObject());
  const float start = cam->transform().position().x;
  // The direction comes from where the camera stands: right of 0 it goes back to 0, otherwise to
  // finalX.
  const float target = start > 0 ? 0 : self->finalX;
  co_await Seconds{0.5};
  float t = 0;
  for (;;) {
    t += Time::deltaTime;
    // Tested before the division below, so an animationTime of 0 jumps straight to the target.
    if (t >= self->animationTime || !cam) break;
    const float k = std::clamp(t / self->animationTime, 0.0f, 1.0f);
    cam->transform().SetPosition({start + (target - start) * k, 0, -10});
    co_await NextFrame{};
  }
  // The loop ends before drawing the last step, so the exact stop is set here.
  if (cam) cam->transform().SetPosition({target, 0, -10});
  self->canClick = true;
}

Routine Controller::SetAnimation() {
  Handle<Controller> self(this);
  co_await Seconds{0.75};
  // The new question is already drawn: it is on the second scene when the
  // next one goes back to the first.
  const bool onSecond = self->initialNextScreen;
  DinosScreen& screen = onSecond ? self->secondScreen : self->firstScreen;
  // A copy, because reversing the screen's own list would break the match between signs and
  // answers.
  std::vector<Handle<GameObject>> signs = screen.answerFields;
  if (!onSecond) std::reverse(signs.begin(), signs.end());
  for (auto& sign : signs) {
    PlayState(sign, "Grow");
    co_await Seconds{0.1};
  }
}

void Controller::Next2() {
  // Must happen before NextCount, whose SetDinos looks for free places.
  std::fill(positionUsed.begin(), positionUsed.end(), -1);
  StartRoutine(MoveCamera());
  NextCount(false);
  StartRoutine(SetAnimation());
}

void Controller::Update2() {
  if (Input::GetKeyDown(Key::Space)) StartRoutine(MoveCamera());
}

void Controller::Restart2() {
  // The reload is handed to the ads manager as a callback, or runs at once if there is no manager.
  auto reload = [] { ManagerScenes::LoadScene("Counting"); };
  if (AdsManager* ads = AdsManager::Instance())
    ads->TriggerAdWaterfall(reload);
  else
    reload();
}

}  // namespace Counting
