#pragma once
// Pictures made at run time from pixels (Texture2D) or drawn into by cameras
// (RenderTexture), by the picture name they are shown under. The texture
// cache looks names up here before treating them as picture files, and keeps
// their GPU copies with the device's other textures.
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct LivePicture {
  enum class Kind { Pixels, Target };
  Kind kind = Kind::Pixels;
  int width = 0, height = 0;
  // Pixels: the CPU copy (RGBA32, rows top-down) and a counter that changes
  // whenever it should be uploaded again.
  const SDL_Surface* pixels = nullptr;
  uint64_t version = 0;
};

class Texture2DRegistry {
 public:
  // A name no asset can have ("texture2d:7"), for a new picture.
  static std::string NewName(std::string_view prefix);
  static void Register(const std::string& name, const LivePicture* picture);
  // Forgets the name and releases its GPU copy in the current device.
  static void Unregister(const std::string& name);
  static const LivePicture* Find(std::string_view name);
};

}  // namespace engine
