#pragma once
// The picture a TV shows: owns the off-screen picture its camera films into
// and puts it on the screen image.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
}  // namespace engine

namespace playground {

class TvFeed : public engine::Component {
 public:
  TvFeed(int width, int height);
  ~TvFeed() override;

  // Points the camera at the picture and shows the picture on the image.
  void Connect(engine::Camera& camera, engine::Image& screen);
  engine::RenderTexture* picture() const { return picture_.get(); }

 private:
  std::unique_ptr<engine::RenderTexture> picture_;
};

}  // namespace playground
