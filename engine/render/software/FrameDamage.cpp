#include "engine/render/software/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// More rectangles than this cost more in replays than they save in pixels.
constexpr size_t kMaxRectangles = 48;

class TileMarks {
 public:
  TileMarks(int width, int height, int tile)
      : width_(width),
        height_(height),
        tile_(tile),
        columns_((width + tile - 1) / tile),
        rows_((height + tile - 1) / tile),
        marks_(static_cast<size_t>(columns_) * rows_, 0) {}

  void Mark(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / tile_; ty <= (y1 - 1) / tile_; ++ty)
      for (int tx = x0 / tile_; tx <= (x1 - 1) / tile_; ++tx) marks_[static_cast<size_t>(ty) * columns_ + tx] = 1;
    any_ = true;
  }

  // Runs of marked tiles per tile row, joined with the same run of the row
  // above when it spans the same columns.
  std::vector<SDL_Rect> Rectangles() const {
    std::vector<SDL_Rect> out;
    if (!any_) return out;
    std::vector<size_t> open;  // rectangles that reach the row above
    for (int ty = 0; ty < rows_; ++ty) {
      std::vector<size_t> next;
      for (int tx = 0; tx < columns_;) {
        if (!marks_[static_cast<size_t>(ty) * columns_ + tx]) {
          ++tx;
          continue;
        }
        int end = tx;
        while (end < columns_ && marks_[static_cast<size_t>(ty) * columns_ + end]) ++end;
        const int x = tx * tile_, w = std::min(end * tile_, width_) - x;
        const int y = ty * tile_, h = std::min((ty + 1) * tile_, height_) - y;
        bool joined = false;
        for (size_t i : open) {
          SDL_Rect& r = out[i];
          if (r.x == x && r.w == w && r.y + r.h == y) {
            r.h += h;
            next.push_back(i);
            joined = true;
            break;
          }
        }
        if (!joined) {
          next.push_back(out.size());
          out.push_back({x, y, w, h});
        }
        tx = end;
      }
      open = std::move(next);
    }
    if (out.size() > kMaxRectangles) {
      SDL_Rect all = out[0];
      for (const SDL_Rect& r : out) SDL_UnionRect(&all, &r, &all);
      out.assign(1, all);
    }
    return out;
  }

 private:
  int width_, height_, tile_, columns_, rows_;
  std::vector<uint8_t> marks_;
  bool any_ = false;
};

}  // namespace

std::vector<SDL_Rect> FrameDamage(const std::vector<DrawnItem>& previous, const std::vector<DrawnItem>& current,
                                  int width, int height, const std::vector<SDL_Rect>& also, int tile) {
  if (width <= 0 || height <= 0) return {};
  TileMarks marks(width, height, std::max(tile, 1));
  // Where each signature occurs in the last frame, in order.
  std::unordered_map<uint64_t, std::vector<int>> places;
  places.reserve(previous.size());
  for (int i = 0; i < static_cast<int>(previous.size()); ++i) places[previous[i].signature].push_back(i);
  std::vector<uint8_t> kept(previous.size(), 0);
  // Greedy common subsequence: each drawing takes the first unused match
  // after the last one taken, so matched pairs keep their relative order.
  int last = -1;
  for (const DrawnItem& item : current) {
    auto it = places.find(item.signature);
    int match = -1;
    if (it != places.end()) {
      auto& list = it->second;
      auto pos = std::upper_bound(list.begin(), list.end(), last);
      if (pos != list.end()) match = *pos;
    }
    if (match < 0) {
      marks.Mark(item.bounds);
      continue;
    }
    kept[static_cast<size_t>(match)] = 1;
    last = match;
  }
  for (size_t i = 0; i < previous.size(); ++i)
    if (!kept[i]) marks.Mark(previous[i].bounds);
  for (const SDL_Rect& r : also) marks.Mark(r);
  return marks.Rectangles();
}

}  // namespace engine
