#pragma once
// Whole-file saves that survive a crash or power loss at any moment: the new
// contents go to a temporary file in the same folder, are flushed to disk and
// only then renamed over the old file, so a reader finds either the old file
// or the new one, whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::vector<std::uint8_t> bytes;
  std::string error;  // why it failed; empty otherwise
};

class AtomicFile {
 public:
  // The temporary a write goes through: `path` + ".tmp", beside it.
  static std::filesystem::path TempPath(const std::filesystem::path& path);

  // Replaces the contents of `path` (creating it). The folder must exist.
  // False, with the reason in `error`, when any step fails; the old file is
  // then untouched and the temporary removed.
  static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr);

  // Reads the whole file. A temporary left by an interrupted write is removed
  // first: it is never a finished save. Files over `maxBytes` fail.
  static FileReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = 16u << 20);

  // Renames `path` to `path` + `suffix`, replacing an older file of that name,
  // so it can be looked at later. The new path, or empty when it failed.
  static std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view suffix);
};

}  // namespace engine
