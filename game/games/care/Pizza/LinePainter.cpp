/*
 * Grows a sauce line point by point, with its colour and sorting order set from outside.
 */
#include "game/games/care/Pizza/LinePainter.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace Pizza {

void LinePainter::Start() {
  if (LineRenderer* cursor = lineCursor.get()) {
    cursor->SetPositionCount(2);
    cursor->gameObject().SetActive(false);
  }
}

// Points the clone's handles at its own two renderers instead of the template's.
void LinePainter::OnCloned(const CloneMap& map) {
  map.Remap(line);
  map.Remap(lineCursor);
}

void LinePainter::SetColor(Color c) {
  if (LineRenderer* l = line.get()) l->startColor = l->endColor = c;
}

void LinePainter::SetSortOrder(int order) {
  for (LineRenderer* l : {line.get(), lineCursor.get()})
    if (l) l->sortingOrder = order;
}

void LinePainter::AddPoint(Vector3 p) {
  drawing = true;
  if (LineRenderer* l = line.get()) {
    // The count grows first: from 3 points it becomes 4, and the new point goes to index 3.
    l->SetPositionCount(l->positionCount() + 1);
    l->SetPosition(l->positionCount() - 1, {p.x, p.y});
  }
}

int LinePainter::pointCount() const { return line ? line->positionCount() : 0; }

}  // namespace Pizza
