/*
 * Numbers come from one counter that only grows, so none is handed out twice, and 0 is left for a
 * null texture. Changing and Destroying tell the listener first and touch the number afterwards.
 * Listener and numbers share one static state.
 */
#include "engine/render/software/TextureVersions.h"

#include <unordered_map>

namespace engine::TextureVersions {

namespace {
struct State {
  std::unordered_map<const SDL_Texture*, uint64_t> numbers;
  uint64_t next = 1;
  Listener listener = nullptr;
  void* user = nullptr;
};

State& Get() {
  static State state;
  return state;
}

void Notify(SDL_Texture* texture) {
  State& s = Get();
  if (s.listener) s.listener(texture, s.user);
}
}  // namespace

uint64_t Of(SDL_Texture* texture) {
  if (!texture) return 0;
  State& s = Get();
  auto [it, added] = s.numbers.try_emplace(texture, 0);
  if (added) it->second = s.next++;
  return it->second;
}

void Changing(SDL_Texture* texture) {
  if (!texture) return;
  Notify(texture);
  State& s = Get();
  s.numbers[texture] = s.next++;
}

void Destroying(SDL_Texture* texture) {
  if (!texture) return;
  Notify(texture);
  Get().numbers.erase(texture);
}

void SetListener(Listener listener, void* user) {
  State& s = Get();
  s.listener = listener;
  s.user = user;
}

void ClearListener(void* user) {
  // Only the current owner can clear the listener; a late call from a previous one leaves its
  // successor in place.
  State& s = Get();
  if (s.user == user) {
    s.listener = nullptr;
    s.user = nullptr;
  }
}

}  // namespace engine::TextureVersions
