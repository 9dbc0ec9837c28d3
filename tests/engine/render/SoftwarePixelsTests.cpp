// What the compositor keeps of a texture: its texels, straight or
// premultiplied as flagged, read from the texture itself where it can be.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/software/SoftwarePixels.h"

using namespace engine;

namespace {

// A software renderer drawing into a 16 x 16 surface in memory, so no window is needed. The target
// is declared first because the renderer's initialiser uses it, and it is freed last because the
// renderer draws into it.
struct Device {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ~Device() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
};

// Builds an RGBA surface from tightly packed bytes, which must number at least w * h * 4. Rows are
// copied one at a time because a surface's pitch may be wider than its pixels. The caller frees
// the result.
SDL_Surface* Picture(int w, int h, const std::vector<uint8_t>& rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba.data() + y * w * 4, static_cast<size_t>(w) * 4);
  return s;
}

TEST(SoftwarePixels, TexelsAreThePicturesStraightPixels) {
  Device device;
  ASSERT_NE(device.renderer, nullptr);
  SoftwarePixelStore store;
  // Opaque, partly transparent and clear pixels, on two rows.
  const std::vector<uint8_t> rgba = {255, 0,  0,  255, 200, 100, 50, 128, 9, 8,   7,   0,
                                     0,   40, 80, 255, 10,  20,  30, 1,   0, 255, 255, 255};
  SDL_Surface* picture = Picture(3, 2, rgba);
  struct Case {
    const char* what;
    Uint32 format;
    int access;
  } cases[] = {{"streaming RGBA32", SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING},
               {"static ARGB8888", SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC}};
  // SDL lets only streaming textures be locked, so the two cases differ in access as well as in
  // byte order. Both must give the same RGBA bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Texture* texture = SDL_CreateTexture(device.renderer, c.format, c.access, 3, 2);
    ASSERT_NE(texture, nullptr);
    store.Keep(texture, *picture);
    const SoftwarePixels* kept = store.Find(texture);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->uniform());
    const TexelView view = kept->texels();
    EXPECT_FALSE(view.premultiplied);
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.height, 2);
    ASSERT_NE(view.pixels, nullptr);
    // Each row is 3 pixels of 4 bytes, 12 in all, while the view steps by its own pitch. The clear
    // pixel 9, 8, 7, 0 must keep its colour, which premultiplying would turn to zeros.
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(std::memcmp(view.pixels + y * view.pitch, rgba.data() + y * 12, 12), 0) << "row " << y;
    if (c.access == SDL_TEXTUREACCESS_STREAMING) {
      // The texture's own pixels, not a copy beside them.
      void* locked = nullptr;
      int pitch = 0;
      // The lock is taken only to learn the address and pitch, so it is released before they are
      // compared.
      ASSERT_EQ(SDL_LockTexture(texture, nullptr, &locked, &pitch), 0);
      SDL_UnlockTexture(texture);
      EXPECT_EQ(view.pixels, locked);
      EXPECT_EQ(view.pitch, pitch);
    }
    store.DestroyTexture(texture);
    // The old pointer serves only as a key here and is not followed.
    EXPECT_EQ(store.Find(texture), nullptr);
  }
  SDL_FreeSurface(picture);
}

TEST(SoftwarePixels, UniformPictureGivesItsOneColourPremultiplied) {
  Device device;
  ASSERT_NE(device.renderer, nullptr);
  SoftwarePixelStore store;
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 4 * 3; ++i) rgba.insert(rgba.end(), {200, 100, 50, 128});
  SDL_Surface* picture = Picture(4, 3, rgba);
  SDL_Texture* texture = SDL_CreateTexture(device.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 4, 3);
  store.Keep(texture, *picture);
  const SoftwarePixels* kept = store.Find(texture);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->uniform());
  const TexelView view = kept->texels();
  EXPECT_TRUE(view.premultiplied);
  // With a pitch of 0 every row starts at the same bytes, yet width and height still give the
  // picture's full size.
  EXPECT_EQ(view.pitch, 0);
  EXPECT_EQ(view.width, 4);
  EXPECT_EQ(view.height, 3);
  ASSERT_NE(view.pixels, nullptr);
  // Rounded down, as SDL's blitters premultiply.
  const uint8_t expected[4] = {100, 50, 25, 128};
  // With alpha 128, 200 * 128 / 255 is 100.4 and gives 100; likewise 100 gives 50 and 50 gives 25.
  EXPECT_EQ(std::memcmp(view.pixels, expected, 4), 0);
  store.DestroyTexture(texture);
  SDL_FreeSurface(picture);
}

}  // namespace
