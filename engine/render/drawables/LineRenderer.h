#pragma once
// A line through points, drawn as one strip of coloured triangles (no
// texture). Width and colour run from their start to their end values along
// the line's length. Corners are rounded with a small fan on their outer
// side; ends can be rounded too. Widths are in world units whatever the
// object's scale.
//
// Where two segments meet, their inner sides overlap, so a translucent line
// is a little denser on the inside of its corners.
#include <SDL_render.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  // World positions, or positions in the object's space when
  // useWorldSpace is false.
  std::vector<Vector2> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;
  float widthMultiplier = 1;
  Color startColor = Color::White(), endColor = Color::White();
  // Joins the last point back to the first.
  bool loop = false;
  bool roundCorners = true;
  bool roundCaps = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }
  void SetPosition(int index, Vector2 position);
  Vector2 GetPosition(int index) const;
  void SetPositions(std::vector<Vector2> points) { positions = std::move(points); }
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }

  void Draw(RenderContext& context) override;

 private:
  void AddFan(Vector2 centre, Vector2 from, Vector2 to, float turn, float radius, SDL_Color color);
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vector2> world_;
  std::vector<float> along_;
};

}  // namespace engine
