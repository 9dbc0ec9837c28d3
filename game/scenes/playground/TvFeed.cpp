/*
 * Routes a camera's output to a UI image through a render texture the component owns.
 */
#include "game/scenes/playground/TvFeed.h"

#include "engine/render/Camera.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/ui/Image.h"

namespace playground {

TvFeed::TvFeed(int width, int height) : picture_(std::make_unique<engine::RenderTexture>(width, height)) {}

// Defined here because unique_ptr needs the complete RenderTexture type to delete it.
TvFeed::~TvFeed() = default;

void TvFeed::Connect(engine::Camera& camera, engine::Image& screen) {
  camera.targetTexture = picture_.get();
  screen.sprite = picture_->ToSprite();
}

}  // namespace playground
