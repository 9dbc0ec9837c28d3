#pragma once
// The waits after a game's narration lines: the shipped ones, or as many
// numbers from the settings key (a list of another length is refused with a
// warning naming the game and the key).
#include <string>
#include <vector>

namespace game {

std::vector<float> NarrationWaits(const std::string& gameName, const std::string& key, std::vector<float> shipped);

}  // namespace game
