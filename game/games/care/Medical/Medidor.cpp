/*
 * Ties a SnapSlider to its line on the chart. Every value change moves the line and withdraws
 * correct; only letting go compares the step with the Controller's target and reports back, so
 * sweeping across the mark solves nothing.
 */
#include "game/games/care/Medical/Medidor.h"

#include "game/games/care/Medical/Controller.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace Medical {

void Medidor::Start() {
  if (SnapSlider* s = slider.get()) {
    s->onValueChanged.Add(this, [this](float) { Changed(); });
    s->onReleased.Add(this, [this](float) { Released(); });
    // The starting step is taken as known, so the click waits for a real change of step.
    currIndex = s->step();
  }
  PlaceLine();
}

void Medidor::OnDestroy() {
  if (SnapSlider* s = slider.get()) {
    // The listeners capture this and must not outlive it.
    s->onValueChanged.RemoveOwner(this);
    s->onReleased.RemoveOwner(this);
  }
}

float Medidor::lineCoordinate() const {
  const SnapSlider* s = slider.get();
  return s ? s->value() : 0;
}

int Medidor::targetIndex() const {
  const Controller* c = Controller::controller().get();
  // Without a Controller there is no target; -1 is no valid step.
  if (!c) return -1;
  return vertical ? c->yMedidor : c->xMedidor;
}

void Medidor::Changed() {
  const SnapSlider* s = slider.get();
  if (!s) return;
  correct = false;
  if (s->step() != currIndex) {
    currIndex = s->step();
    if (Controller* c = Controller::controller().get()) ManagerSound::PlayEffect(c->OculistClick);
  }
  PlaceLine();
}

void Medidor::Released() {
  const SnapSlider* s = slider.get();
  correct = s && s->step() == targetIndex();
  if (Controller* c = Controller::controller().get()) c->SliderReleased();
}

// A coordinate of 1.5 at 100 pixels per unit gives an offset of 150 across, or -150 on a vertical
// slider; fixInverse flips either sign.
void Medidor::PlaceLine() {
  // Canvas y runs down: a chart coordinate up is a negative offset.
  const float at = (fixInverse ? -1.0f : 1.0f) * lineCoordinate() * pixelsPerUnit;
  if (RectTransform* line = assginedDraw.get()) {
    if (vertical)
      line->anchoredPosition.y = -at;
    else
      line->anchoredPosition.x = at;
  }
  if (RectTransform* ring = finder.get()) {
    if (vertical)
      ring->anchoredPosition.y = -at;
    else
      ring->anchoredPosition.x = at;
  }
}

}  // namespace Medical
