// Recording a frame onto the output and drawing it again only where it
// changed.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/render/GeometryBatch.h"
#include "engine/render/GeometryBatchParts.h"
#include "engine/render/software/TargetTexels.h"
#include "engine/render/software/TextureVersions.h"

namespace engine {

using namespace batch;

// The switch is read in BeginFrame when a frame decides whether to hold its drawings back, so a
// change made in the middle of a frame waits for the next one.
void GeometryBatch::SetDamageTracking(bool on) { gDamageTracking = on; }

// Either value also starts the mismatch count again from zero. While on, EndFrame draws each
// partly redrawn frame a second time in full and counts the frames whose pixels differ.
void GeometryBatch::SetVerifyDamage(bool on) {
  gVerifyDamage = on;
  gDamageMismatches = 0;
}

int GeometryBatch::damageMismatches() { return gDamageMismatches; }

// Where the texels a camera's canvas changed since the last frame land in
// this copy of them (all of it when that is not known).
void GeometryBatch::MarkChangedTexels(const Command& cmd, const TargetTexels::Published& published) {
  // Written to the next frame's map, not the one compared against below, so a texture copied
  // several times in a frame is measured against last frame's serial each time. EndFrame swaps the
  // maps.
  nextSeenSerial_[cmd.texture] = published.serial;
  auto seen = seenSerial_.find(cmd.texture);
  // The changed rectangles bridge a step of one serial only. With 6 seen and 7 published they are
  // enough; with 5 seen, or nothing, the whole copy counts as damaged.
  if (seen == seenSerial_.end() || seen->second + 1 < published.serial) {
    extraDamage_.push_back(cmd.bounds);
    return;
  }
  if (seen->second == published.serial) return;
  const SDL_FRect to = cmd.CopyDestination();
  const SDL_Rect& src = cmd.source;
  // An empty source shows nothing and would divide by zero below.
  if (src.w <= 0 || src.h <= 0) return;
  const float sx = to.w / static_cast<float>(src.w), sy = to.h / static_cast<float>(src.h);
  for (const SDL_Rect& t : published.changed) {
    float u0 = static_cast<float>(t.x - src.x), u1 = static_cast<float>(t.x + t.w - src.x);
    float v0 = static_cast<float>(t.y - src.y), v1 = static_cast<float>(t.y + t.h - src.y);
    // A flip mirrors the range inside the source and swaps its ends so that u0 stays the smaller:
    // in a source 100 wide, 10..30 becomes 70..90.
    if (cmd.flip & SDL_FLIP_HORIZONTAL)
      std::tie(u0, u1) = std::pair{static_cast<float>(src.w) - u1, static_cast<float>(src.w) - u0};
    if (cmd.flip & SDL_FLIP_VERTICAL)
      std::tie(v0, v1) = std::pair{static_cast<float>(src.h) - v1, static_cast<float>(src.h) - v0};
    // Source texels scale to the destination, then move by the viewport, since the destination is
    // relative to it. With a source 100 wide drawn 200 wide, 10..30 lands on 20..60 from the left
    // edge of the copy.
    SDL_Rect box = PixelBox(
        to.x + u0 * sx + static_cast<float>(cmd.viewport.x), to.y + v0 * sy + static_cast<float>(cmd.viewport.y),
        to.x + u1 * sx + static_cast<float>(cmd.viewport.x), to.y + v1 * sy + static_cast<float>(cmd.viewport.y));
    // Changes outside the source rectangle or hidden by the clip fall outside the bounds and are
    // dropped here, so bounds must be set before this method is called.
    if (Overlap(box, cmd.bounds, box)) extraDamage_.push_back(box);
  }
}

// Takes the viewport and clip from the renderer as they are now, because a held command is drawn
// much later, when both may have changed. It then draws at once or works out bounds and a
// signature for the frame's record, and holds the command if the frame is deferring.
void GeometryBatch::Submit(Command&& cmd) {
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  SDL_RenderGetViewport(renderer_, &cmd.viewport);
  cmd.clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (cmd.clipped) SDL_RenderGetClipRect(renderer_, &cmd.clip);
  const bool onOutput = SDL_GetRenderTarget(renderer_) == nullptr;
  if (!onOutput || !inFrame_) {
    // Drawn at once; the output behind a frame's back means the next frame
    // cannot trust what is there.
    if (onOutput) wholeNext_ = true;
    if (cmd.kind != Command::Kind::Clear) ++drawCalls_;
    if (cmd.kind == Command::Kind::Custom)
      cmd.custom(cmd.bounds);
    else
      Execute(cmd);
    // Nothing will replay this command, so its vertices and indices are cut off the frame's arrays
    // again.
    if (cmd.kind == Command::Kind::Geometry) {
      frameVertices_.resize(cmd.vertexBegin);
      frameIndices_.resize(cmd.indexBegin);
    }
    return;
  }

  // What it may touch, in output pixels.
  const SDL_Rect whole{0, 0, output.x, output.y};
  SDL_Rect box{0, 0, 0, 0};
  switch (cmd.kind) {
    case Command::Kind::Clear: box = whole; break;
    case Command::Kind::Custom: box = cmd.bounds; break;
    case Command::Kind::Copy:
      // The box spans both the integer and the float destination, so the copy lies inside
      // whichever it uses. A box that is too large only costs some extra redrawing.
      box = PixelBox(static_cast<float>(std::min<float>(cmd.to.x, cmd.toF.x)),
                     static_cast<float>(std::min<float>(cmd.to.y, cmd.toF.y)),
                     std::max<float>(static_cast<float>(cmd.to.x + cmd.to.w), cmd.toF.x + cmd.toF.w),
                     std::max<float>(static_cast<float>(cmd.to.y + cmd.to.h), cmd.toF.y + cmd.toF.h));
      break;
    case Command::Kind::Fill: box = PixelBox(cmd.toF.x, cmd.toF.y, cmd.toF.x + cmd.toF.w, cmd.toF.y + cmd.toF.h); break;
    case Command::Kind::Geometry: {
      // Over the corners its triangles use (a group uses some of the batch's).
      const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
      const int* idx = frameIndices_.data() + cmd.indexBegin;
      // The first corner seeds the box, so a geometry command needs at least one index. Indices
      // count from vertexBegin, not from the start of the frame's array.
      float minX = v[idx[0]].position.x, maxX = minX, minY = v[idx[0]].position.y, maxY = minY;
      for (size_t i = 1; i < cmd.indexCount; ++i) {
        const SDL_FPoint& p = v[idx[i]].position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
      box = PixelBox(minX, minY, maxX, maxY);
      break;
    }
  }
  // Clear and Custom bounds are already in output pixels. The other kinds are relative to the
  // viewport, and so is their clip: a clip at x 10 in a viewport at x 100 starts at output pixel
  // 110.
  if (cmd.kind != Command::Kind::Clear && cmd.kind != Command::Kind::Custom) {
    box.x += cmd.viewport.x;
    box.y += cmd.viewport.y;
    SDL_Rect limit = cmd.viewport;
    if (cmd.clipped) {
      SDL_Rect c{cmd.clip.x + cmd.viewport.x, cmd.clip.y + cmd.viewport.y, cmd.clip.w, cmd.clip.h};
      if (!Overlap(limit, c, limit)) limit = {0, 0, 0, 0};
    }
    if (!Overlap(box, limit, box)) box = {0, 0, 0, 0};
  }
  // A command that ends up off the output keeps an empty box. It is still recorded, but Overlap
  // refuses empty rectangles, so Replay passes over it.
  if (!Overlap(box, whole, box)) box = {0, 0, 0, 0};
  cmd.bounds = box;

  // Everything that can alter the command's pixels has to go into the signature. A property left
  // out could change without causing damage, and the old pixels would stay on the output.
  DrawSignature sig;
  sig.Value(cmd.kind);
  // A camera's texture drawn by our own canvas is known by its canvas; what
  // changed in it is marked where it lands instead.
  const TargetTexels::Published* published =
      cmd.kind == Command::Kind::Copy ? TargetTexels::Find(cmd.texture) : nullptr;
  if (published) {
    sig.Value(published->content);
    MarkChangedTexels(cmd, *published);
  } else {
    sig.Value(TextureVersions::Of(cmd.texture));
  }
  sig.Value(cmd.blend);
  sig.Value(cmd.color);
  sig.Value(cmd.source);
  sig.Value(cmd.to);
  sig.Value(cmd.toF);
  sig.Value(cmd.flip);
  sig.Value(cmd.viewport);
  sig.Value(cmd.clipped);
  if (cmd.clipped) sig.Value(cmd.clip);
  sig.Value(cmd.bounds);
  // A custom drawing is opaque to the batch, so the signature its caller supplied and the versions
  // of the textures it names stand in for its content.
  if (cmd.kind == Command::Kind::Custom) {
    sig.Value(cmd.signature);
    for (SDL_Texture* t : cmd.uses) sig.Value(TextureVersions::Of(t));
  }
  if (cmd.kind == Command::Kind::Geometry) {
    const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
    const int* idx = frameIndices_.data() + cmd.indexBegin;
    // Corners are hashed through their indices, not by index value or array offset, so the same
    // triangles give the same signature wherever they sit in the frame's arrays.
    for (size_t i = 0; i < cmd.indexCount; ++i) sig.Value(v[idx[i]]);
  }
  cmd.signature = sig.value();
  cmd.splittable = Splittable(cmd);
  if ((cmd.kind == Command::Kind::Copy || cmd.kind == Command::Kind::Geometry) && cmd.splittable) ++composited_;
  // Recorded for undeferred frames too, because EndFrame passes the list on as lastDrawn_ and a
  // later deferred frame compares itself with it.
  drawn_.push_back({cmd.signature, cmd.bounds});
  if (cmd.kind != Command::Kind::Clear) ++drawCalls_;

  // The textures a held command reads are noted so that OnTextureChanging can tell whether a
  // change would reach a drawing still waiting.
  if (deferring_) {
    if (cmd.texture) pendingTextures_.push_back(cmd.texture);
    pendingTextures_.insert(pendingTextures_.end(), cmd.uses.begin(), cmd.uses.end());
    commands_.push_back(std::move(cmd));
    return;
  }
  if (cmd.kind == Command::Kind::Custom)
    cmd.custom(cmd.bounds);
  else
    Execute(cmd);
}

// Gives the rectangles to redraw. An empty result means the output already shows this frame.
std::vector<SDL_Rect> GeometryBatch::DamageAreas(const SDL_Rect& full) const {
  if (wholeNext_) return {full};
  std::vector<SDL_Rect> areas = FrameDamage(lastDrawn_, drawn_, full.w, full.h, extraDamage_);
  if (areas.empty()) return areas;
  // A drawing that must not be cut goes whole into one rectangle: grow the
  // rectangle it reaches over it, and join whatever the grown one then
  // overlaps, until every such drawing lies in one rectangle or in none
  // and no two rectangles overlap.
  SDL_Rect reach;
  // Repeats until a pass changes nothing, since growing one rectangle may make it reach another
  // drawing. It ends because rectangles only grow or join.
  for (bool changed = true; changed;) {
    changed = false;
    for (const Command& cmd : commands_) {
      if (cmd.splittable) continue;
      for (size_t i = 0; i < areas.size(); ++i) {
        if (!Overlap(cmd.bounds, areas[i], reach)) continue;
        if (reach.w == cmd.bounds.w && reach.h == cmd.bounds.h) break;  // already inside
        // An area of 0..10 both ways and a drawing over 5..15 overlap in 5..10 only, so the area
        // grows to 0..15.
        SDL_UnionRect(&areas[i], &cmd.bounds, &areas[i]);
        changed = true;
        break;
      }
    }
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size();) {
        if (Overlap(areas[i], areas[j], reach)) {
          SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
          // The grown rectangle may now reach ones already passed over, so the search behind it
          // starts again.
          j = i + 1;
        } else {
          ++j;
        }
      }
  }
  return areas;
}

// The first drawing over `area` after the clear is an opaque picture at
// full opacity covering all of it, so clearing first changes nothing.
bool GeometryBatch::CoveredAfterClear(size_t clear, const SDL_Rect& area) const {
  // Drawings that miss the area are skipped; the first one that reaches it decides the answer.
  for (size_t i = clear + 1; i < commands_.size(); ++i) {
    const Command& cmd = commands_[i];
    SDL_Rect reach;
    if (!Overlap(cmd.bounds, area, reach)) continue;
    if (cmd.kind != Command::Kind::Copy || !cmd.splittable || cmd.clipped || cmd.color.a != 255 ||
        cmd.blend != SDL_BLENDMODE_BLEND || SDL_GetTextureUserData(cmd.texture) != &kOpaqueTextureTag)
      return false;
    // The whole pixels inside where it lands.
    const SDL_FRect d = cmd.CopyDestination();
    // Rounds inwards so that partly covered edge pixels do not count: a picture from 10.4 to 30.4
    // surely covers only pixels 11 to 29, a width of 19.
    const int x0 = static_cast<int>(std::ceil(d.x)), y0 = static_cast<int>(std::ceil(d.y));
    const SDL_Rect to{x0 + cmd.viewport.x, y0 + cmd.viewport.y, static_cast<int>(std::floor(d.x + d.w)) - x0,
                      static_cast<int>(std::floor(d.y + d.h)) - y0};
    SDL_Rect inside;
    return Overlap(to, area, inside) && inside.x == area.x && inside.y == area.y && inside.w == area.w &&
           inside.h == area.h;
  }
  return false;
}

// Draws every waiting command that reaches `area`, clipped to it.
void GeometryBatch::Replay(const SDL_Rect& area) {
  // Commands run in the order they were submitted, which blending depends on. The viewport and
  // clip are left changed, so callers save and restore them.
  for (size_t index = 0; index < commands_.size(); ++index) {
    Command& cmd = commands_[index];
    SDL_Rect reach;
    if (!Overlap(cmd.bounds, area, reach)) continue;
    if (cmd.kind == Command::Kind::Clear && CoveredAfterClear(index, area)) continue;
    if (cmd.kind == Command::Kind::Custom) {
      SDL_RenderSetViewport(renderer_, &cmd.viewport);
      // Custom drawing gets the part to redraw as an argument instead of a clip rectangle, and the
      // output is made the target again afterwards in case the drawing switched it.
      cmd.custom(reach);
      SDL_SetRenderTarget(renderer_, nullptr);
      continue;
    }
    const bool clear = cmd.kind == Command::Kind::Clear;
    SDL_RenderSetViewport(renderer_, clear ? nullptr : &cmd.viewport);
    SDL_Rect viewport = cmd.viewport;
    if (clear) SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Rect limit = viewport;
    if (cmd.clipped && !clear) {
      SDL_Rect c{cmd.clip.x + viewport.x, cmd.clip.y + viewport.y, cmd.clip.w, cmd.clip.h};
      if (!Overlap(limit, c, limit)) continue;
    }
    if (!Overlap(limit, area, limit)) continue;
    // SDL takes the clip relative to the viewport: a limit at output x 120 in a viewport at 100
    // becomes 20.
    const SDL_Rect relative{limit.x - viewport.x, limit.y - viewport.y, limit.w, limit.h};
    SDL_RenderSetClipRect(renderer_, &relative);
    Execute(cmd);
  }
}

// May be called while another target is set, so it switches to the output, replays, and restores
// the output's viewport and clip before going back to that target.
void GeometryBatch::DrawDeferredWhole() {
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect clip{0, 0, 0, 0};
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  // Textures changed by the replay itself must not bring OnTextureChanging back in here.
  replaying_ = true;
  Replay({0, 0, output.x, output.y});
  replaying_ = false;
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (target) SDL_SetRenderTarget(renderer_, target);
}

void GeometryBatch::OnTextureChanging(SDL_Texture* texture, void* self) {
  auto* batch = static_cast<GeometryBatch*>(self);
  if (!batch->deferring_ || batch->replaying_) return;
  // Geometry still being gathered with it must take the old pixels.
  if (texture == batch->texture_) batch->Flush();
  const auto& pending = batch->pendingTextures_;
  // A texture no waiting drawing reads can change without harm, and the frame goes on deferring.
  if (std::find(pending.begin(), pending.end(), texture) == pending.end()) return;
  // Waiting drawings would show the new pixels: draw the frame so far
  // whole, now, and the rest of it as it comes.
  batch->DrawDeferredWhole();
  // From here Submit draws at once and EndFrame skips the damage step. drawn_ is kept, so the next
  // frame still has a full record to compare with.
  batch->deferring_ = false;
  batch->commands_.clear();
  batch->pendingTextures_.clear();
}

void GeometryBatch::BeginFrame() {
  // Done before inFrame_ is set, so geometry left from before the frame does not enter its record.
  Flush();
  inFrame_ = true;
  drawn_.clear();
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  pendingTextures_.clear();
  extraDamage_.clear();
  nextSeenSerial_.clear();
  // Holding drawings back needs last frame's pixels to be still in place, so it is limited to
  // software drawing into a target surface with our own compositor.
  deferring_ = gDamageTracking && gOwnCompositor && software_ && target_ && renderer_;
  if (deferring_)
    TextureVersions::SetListener(&GeometryBatch::OnTextureChanging, this);
  else
    wholeNext_ = true;
}

// Outside a frame this only flushes. In a deferred frame it replays the held commands area by
// area; otherwise everything is already drawn and the frame counts as fully damaged.
void GeometryBatch::EndFrame() {
  Flush();
  if (!inFrame_) return;
  inFrame_ = false;
  SDL_Point output{0, 0};
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const SDL_Rect full{0, 0, output.x, output.y};
  damagedPixels_ = static_cast<long long>(output.x) * output.y;
  lastAreas_.assign(1, full);
  if (deferring_) {
    const bool whole = wholeNext_;
    const std::vector<SDL_Rect> areas = DamageAreas(full);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    replaying_ = true;
    damagedPixels_ = 0;
    for (const SDL_Rect& area : areas) {
      Replay(area);
      damagedPixels_ += static_cast<long long>(area.w) * area.h;
    }
    lastAreas_ = areas;
    // Keeps a copy of the partly redrawn pixels, draws everything over them and compares the
    // bytes. SDL's queue is flushed before each look at the pixels. A frame that was redrawn whole
    // anyway has nothing to check.
    if (gVerifyDamage && !whole && target_) {
      SDL_RenderFlush(renderer_);
      const size_t bytes = static_cast<size_t>(target_->pitch) * target_->h;
      std::vector<uint8_t> partial(static_cast<uint8_t*>(target_->pixels),
                                   static_cast<uint8_t*>(target_->pixels) + bytes);
      Replay(full);
      SDL_RenderFlush(renderer_);
      if (std::memcmp(partial.data(), target_->pixels, bytes) != 0) ++gDamageMismatches;
    }
    replaying_ = false;
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    TextureVersions::ClearListener(this);
    deferring_ = false;
  }
  wholeNext_ = false;
  // Only textures drawn this frame carry over. One that returns after a frame away counts as
  // unseen, and its whole copy is redrawn.
  seenSerial_.swap(nextSeenSerial_);
  nextSeenSerial_.clear();
  lastDrawn_.swap(drawn_);
  drawn_.clear();
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  pendingTextures_.clear();
}

}  // namespace engine
