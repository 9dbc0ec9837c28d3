#pragma once
// One sauce stroke on the pizza: the line the finger painted, in the
// pizza's own frame, and a small cursor line kept hidden.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/LineRenderer.h"

namespace Pizza {

class LinePainter : public engine::Component {
 public:
  engine::Handle<engine::LineRenderer> line;        // scene
  engine::Handle<engine::LineRenderer> lineCursor;  // scene
  bool drawing = false;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
  void SetColor(engine::Color c);
  void SetSortOrder(int order);
  void AddPoint(engine::Vector3 p);
  int pointCount() const;
};

}  // namespace Pizza
