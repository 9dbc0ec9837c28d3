#pragma once
// The player's profile: everything the game remembers between runs on one
// device. Member names and order are those of the save file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Stickers {
// The number of stickers in the album; a new profile has one placed flag each.
inline constexpr int kStickerCount = 115;
}  // namespace Stickers

struct User {
  std::string Language = "en";
  bool FirstTime = true;
  bool Muted = false;
  bool Advertisement = true;
  int difficulty = 1;
  int starsAmount = 5000;
  std::vector<std::string> gamesCompleted;  // in the order first won, no duplicates
  std::vector<std::string> gamesUnlocked;
  int stickersUnblocked = 0;
  std::vector<bool> stickerPlaced = std::vector<bool>(Stickers::kStickerCount, false);
  int buildGameVehicle = 0;

  bool operator==(const User&) const = default;
};

// The profile as the MS-NRBF object graph the save file holds: class "User"
// of the game's library, the lists as List<string>, the sticker flags as a
// Boolean array.
std::vector<std::uint8_t> SerializeUser(const User& user);

struct UserParseResult {
  std::optional<User> user;
  std::string error;  // empty on success
};

// Reads a profile leniently: members are matched by name, unknown ones are
// read past, and missing ones (or ones of an unexpected type) keep their
// defaults. Fails only when the bytes are no MS-NRBF stream with a class
// record at its root.
UserParseResult DeserializeUser(std::span<const std::uint8_t> bytes);
