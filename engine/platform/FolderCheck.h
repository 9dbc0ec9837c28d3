#pragma once
// Whether a folder can take files, asked once before anything relies on it,
// so a folder that cannot be written is reported at start rather than by
// every save that later fails.
#include <filesystem>
#include <string>

namespace engine {

// Makes `folder` (and its parents) when missing, then creates, writes, flushes
// and removes a small file in it. Empty when all of that worked; otherwise the
// system's reason, such as "Permission denied" or "Not a directory".
std::string FolderWriteProblem(const std::filesystem::path& folder);

}  // namespace engine
