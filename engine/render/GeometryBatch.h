#pragma once
// Collects textured triangles and sends them to SDL_RenderGeometry in as few
// calls as possible: consecutive drawings with the same texture share one
// call. Anything that draws with the renderer directly flushes first.
//
// SDL's software renderer maps textures onto triangles in 32-bit fixed point,
// which overflows (wrong pixels, even crashes) for large triangles with large
// textures. On that renderer upright quads are drawn as texture copies and
// other triangles are split until they are small enough.
//
// Headless, where we own the target surface, the drawings of a frame onto it
// are recorded between BeginFrame and EndFrame and drawn at the end only
// where the frame differs from the last one (see FrameDamage.h): a still
// picture costs nothing to draw again, a moving one only its own area.
// Drawings into target textures are made at once.
#include <SDL_render.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/software/DrawCommand.h"
#include "engine/render/software/FrameDamage.h"
#include "engine/render/software/TargetTexels.h"
#include "engine/render/software/TexelView.h"

namespace engine {
// Textures marked with this user data hold no transparent pixel, so a copy
// at full opacity may overwrite instead of blend.
inline char kOpaqueTextureTag = 0;
// A single white pixel: a copy of it is a filled rectangle of the copy's colour.
inline char kPlainWhiteTextureTag = 0;

// Makes `texture` (null: the output) the renderer's target. Everything that
// draws into a texture switches through here, so the texture's version
// changes and drawings still waiting to show its old pixels are made first.
void SetDrawTarget(SDL_Renderer* renderer, SDL_Texture* texture);
}  // namespace engine

namespace engine {

class GeometryBatch {
 public:
  using CustomDraw = DrawCommand::CustomDraw;

  explicit GeometryBatch(SDL_Renderer* renderer = nullptr) { SetRenderer(renderer); }
  ~GeometryBatch();
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  void SetRenderer(SDL_Renderer* renderer);
  // The surface the software renderer draws into when we own it (headless):
  // unscaled copies onto it are blended by our own compositor, and frames
  // are drawn only where they change. Null: every copy goes through SDL.
  void SetTarget(SDL_Surface* surface);

  // Our compositor on (the default) or off for every batch; tests and the
  // benchmark compare the two.
  static void SetOwnCompositor(bool on);
  static bool ownCompositor();
  // Drawing only what changed (the default) or every frame whole.
  static void SetDamageTracking(bool on);
  // Tests: after each frame drawn in part, draw it whole too and count the
  // frames whose pixels differ.
  static void SetVerifyDamage(bool on);
  static int damageMismatches();

  // Triangles with their own indices (relative to `vertices`).
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Four corners in order around the quad.
  void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  void Flush();
  // SDL_RenderClear of the current target.
  void Clear(SDL_Color color);
  // SDL_RenderCopy in the texture's current blend mode and modulation.
  void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to);
  // A drawing of its own, within `bounds` (output pixels): `signature` must
  // change whenever what it draws does, and `uses` lists the textures it
  // reads. `cuttable`: drawn in pieces it gives the pixels it gives whole.
  void Custom(uint64_t signature, const SDL_Rect& bounds, std::vector<SDL_Texture*> uses, CustomDraw draw,
              bool cuttable = false);

  // The output surface, with SDL's queue drawn, when our own code may draw
  // into it now (headless, drawing onto the output); null otherwise.
  SDL_Surface* OutputForOwnDrawing();

  // A frame onto the output: recorded from BeginFrame, drawn where it
  // changed by EndFrame.
  void BeginFrame();
  void EndFrame();

  // Renderer calls made since ResetStats (geometry batches and copies).
  int drawCalls() const { return drawCalls_; }
  // Of those, drawings onto the output our own code takes (compositor,
  // rasteriser, scaled copies) rather than SDL.
  int composited() const { return composited_; }
  // Output pixels drawn again in the last frame (all of them when drawn whole).
  long long lastDamagedPixels() const { return damagedPixels_; }
  // The rectangles drawn again in the last frame.
  const std::vector<SDL_Rect>& lastDamage() const { return lastAreas_; }
  void ResetStats() { drawCalls_ = composited_ = 0; }

 private:
  using Command = DrawCommand;
  void Switch(SDL_Texture* texture);
  bool CopyUpright(SDL_Texture* texture, const SDL_Vertex (&c)[4]);
  // Records or draws a command made with the renderer's current state.
  void Submit(Command&& command);
  void Execute(Command& command);
  void ExecuteCopy(Command& command);
  void Replay(const SDL_Rect& area);
  bool CoveredAfterClear(size_t clear, const SDL_Rect& area) const;
  bool Splittable(const Command& command) const;
  bool OwnDrawing(const Command& command, TexelView* texels) const;
  bool OwnOutput() const;
  bool OwnOutputNow() const;
  SDL_Rect CurrentClip() const;
  // Our rasteriser and scaled copy; false to leave the command to SDL.
  bool RasterizeOwn(const Command& command);
  bool CopyOwn(const Command& command);
  bool FillOwn(const Command& command);
  bool ClearOwn(const Command& command);
  size_t GroupEnd(size_t vertexBase, size_t first, size_t end) const;
  void MarkChangedTexels(const Command& command, const TargetTexels::Published& published);
  // Where this frame must be drawn again.
  std::vector<SDL_Rect> DamageAreas(const SDL_Rect& full) const;
  void DrawDeferredWhole();
  static void OnTextureChanging(SDL_Texture* texture, void* self);
  // Blends a copy into the target ourselves; false to leave it to SDL.
  bool Composite(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to, SDL_Color tint, int flip);
  void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texelLimit, int depth);

  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  SDL_Surface* target_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
  int composited_ = 0;
  long long damagedPixels_ = 0;
  std::vector<SDL_Rect> lastAreas_;
  // Parts of copies of target textures that changed since the last frame.
  std::vector<SDL_Rect> extraDamage_;
  std::unordered_map<SDL_Texture*, uint64_t> seenSerial_, nextSeenSerial_;

  // The frame being recorded.
  bool inFrame_ = false;
  bool deferring_ = false;  // commands onto the output wait for EndFrame
  bool replaying_ = false;
  bool wholeNext_ = true;
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> frameVertices_;
  std::vector<int> frameIndices_;
  std::vector<SDL_Texture*> pendingTextures_;
  std::vector<DrawnItem> drawn_, lastDrawn_;
};

}  // namespace engine
