/*
 * Builds a full-screen advert from interface objects, counts it down frame by frame and reports
 * its end and its closing through the callbacks in the options. Show makes the objects and the
 * component, Update runs the countdown, and Close, reached from the button, from closeAtEnd or
 * from outside, gives the objects up. ended_ and closed_ go from false to true once and never
 * back, which keeps onEnded and onClosed to one call each at most.
 */
#include "game/ads/sdk/TestAdvert.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const Color kInk = Color::Rgb(0x4B2B4F);
const Color kBackdrop = Color::Rgb(0xD4F1FC);

// The advert on screen belongs to the engine run.
struct AdvertOnScreen {
  Handle<TestAdvert> advert;
};

Handle<TestAdvert>& CurrentAdvert() { return Runtime::Current().Service<AdvertOnScreen>().advert; }

GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  // Placed and the Stretch calls in Show use this component without a null check, so it has to be
  // added here.
  go.AddComponent<RectTransform>();
  return go;
}

RectTransform& Placed(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = *go.GetComponent<RectTransform>();
  rt.Place(anchor, position, size);
  // With the pivot equal to the anchor, position is the gap between matching corners: the close
  // button, at anchor {1, 0} and position {-28, 24}, sits 28 and 24 units in from its corner.
  rt.pivot = anchor;
  return rt;
}

Text& Label(GameObject& go, const std::string& text, float size) {
  auto& label = go.AddComponent<Text>(text);
  label.fontSize = size;
  label.color = kInk;
  label.alignment = TextAlign::Center;
  label.verticalAlignment = VerticalAlign::Middle;
  return label;
}

}  // namespace

GameObject& TestAdvert::Show(TestAdvertOptions options) {
  GameObject& root = GameObject::Create("TestAdvert");
  // If a scene change took the advert away, onClosed would not run, and the SDK that showed it
  // would keep showing_ set and refuse later shows.
  SceneManager::DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().sortingOrder = kCanvasOrder;

  // The backdrop is a pointer target, so taps never reach the game underneath.
  GameObject& backdrop = Child(root, "AdBackdrop");
  backdrop.GetComponent<RectTransform>()->Stretch();
  backdrop.AddComponent<Image>().color = kBackdrop;

  GameObject& picture = Child(root, "AdPicture");
  Placed(picture, {0.5f, 0.5f}, {0, 30}, {1000, 600});
  auto& image = picture.AddComponent<Image>(Sprite(options.picture));
  image.preserveAspect = true;
  image.raycastTarget = false;

  GameObject& badge = Child(root, "AdLabel");
  Placed(badge, {0, 0}, {28, 24}, {300, 100});
  badge.AddComponent<Image>(Sprite(options.platePicture)).raycastTarget = false;
  GameObject& badgeText = Child(badge, "AdLabelText");
  badgeText.GetComponent<RectTransform>()->Stretch(8);
  Label(badgeText, options.label, 54);

  GameObject& plate = Child(root, "AdCountdown");
  Placed(plate, {0.5f, 0}, {0, 24}, {180, 100});
  plate.AddComponent<Image>(Sprite(options.platePicture)).raycastTarget = false;
  GameObject& number = Child(plate, "AdCountdownText");
  number.GetComponent<RectTransform>()->Stretch(8);
  Text& countdown = Label(number, "", 64);

  GameObject& close = Child(root, "AdCloseButton");
  Placed(close, {1, 0}, {-28, 24}, {kCloseSize, kCloseSize});
  // Remains a pointer target, unlike the picture and the plates, because the button needs its
  // taps.
  close.AddComponent<Image>(Sprite(options.closePicture));
  auto& button = close.AddComponent<Button>();

  auto& advert = root.AddComponent<TestAdvert>();
  // A negative length counts as zero, so the first Update ends the advert.
  advert.remaining_ = options.seconds > 0 ? options.seconds : 0;
  // Moved only after the pictures, label and length have been read; code below must read
  // advert.options_ instead.
  advert.options_ = std::move(options);
  advert.countdown_ = countdown;
  // The click handler holds a handle, so a click that comes after the advert has gone does
  // nothing.
  Handle<TestAdvert> self(&advert);
  button.onClick.Add([self] {
    if (self) self->Close();
  });
  // Puts the first number up before any Update has run; it needs remaining_ and countdown_ to be
  // set.
  advert.Refresh();
  CurrentAdvert() = self;
  return root;
}

TestAdvert* TestAdvert::Current() {
  TestAdvert* advert = CurrentAdvert().get();
  // A closed advert may still be reachable until its destruction takes effect, so closed_ is
  // checked as well.
  return advert && !advert->closed_ ? advert : nullptr;
}

void TestAdvert::Update() {
  if (closed_ || ended_) return;
  remaining_ -= Time::unscaledDeltaTime;
  if (remaining_ <= 0) {
    remaining_ = 0;
    ended_ = true;
  }
  // Redrawn before the callbacks, so the zero is in place when onEnded runs.
  Refresh();
  if (!ended_) return;
  if (options_.onEnded) options_.onEnded();
  // onEnded may have closed the advert already; Close then returns at once.
  if (options_.closeAtEnd) Close();
}

void TestAdvert::Close() {
  if (closed_) return;
  // Set before the callbacks, so a callback that calls Close again has no effect.
  closed_ = true;
  if (remaining_ <= 0 && !ended_) {
    // A zero-length advert counts as watched.
    ended_ = true;
    if (options_.onEnded) options_.onEnded();
  }
  auto onClosed = std::move(options_.onClosed);
  Destroy(gameObject());
  // Runs last, when Current no longer returns this advert, so the callback may show another one.
  if (onClosed) onClosed(ended_);
}

void TestAdvert::Refresh() {
  if (!countdown_) return;
  // Rounds up, so 4.3 seconds left reads 5 and the last fraction reads 1; 0 appears only once the
  // time is up.
  countdown_->text = ended_ ? "0" : std::to_string(static_cast<int>(std::ceil(remaining_)));
}
