/*
 * Lets a settings list replace a game's shipped narration waits, provided its length matches.
 */
#include "game/services/NarrationWaits.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace game {

std::vector<float> NarrationWaits(const std::string& gameName, const std::string& key, std::vector<float> shipped) {
  const nlohmann::json* asked = engine::Settings::Find(key);
  if (!asked) return shipped;
  if (!asked->is_array() || asked->size() != shipped.size()) {
    engine::Log::Warning(gameName + ": " + key + " needs " + std::to_string(shipped.size()) +
                         " numbers; keeping the shipped waits");
    return shipped;
  }
  // An entry that is not a number keeps its shipped wait: {1, 2, 3} with [4, null, 6] gives {4, 2,
  // 6}.
  for (size_t i = 0; i < shipped.size(); ++i)
    if ((*asked)[i].is_number()) shipped[i] = (*asked)[i].get<float>();
  return shipped;
}

}  // namespace game
