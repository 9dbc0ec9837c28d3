/*
 * Replaces a file by writing the new content to a neighbouring temporary and renaming that over
 * the target, so a reader sees the old content or the new, not a mixture. Read first clears away a
 * leftover temporary, then loads the whole file within a size limit. The temporary's name depends
 * only on the path, so a Write must not overlap another Write or a Read of the same path.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

// write may take fewer bytes than offered: if 6 of 10 go out, the span shrinks to the last 4 and
// the loop goes on. A call interrupted by a signal (EINTR) is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder,
// which only weakens the guarantee to "old or new file" after a power loss.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appended to the whole name, so save.json gives save.json.tmp in the same folder, where the
  // rename need not cross file systems.
  temp += ".tmp";
  return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string* error) {
  const std::filesystem::path temp = TempPath(path);
  auto fail = [&](const std::string& what, int err) {
    if (error) *error = Reason(what, temp, err);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  };

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create", errno);
  // The data is synced before the rename; otherwise a power loss could leave the final name on
  // incomplete content.
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // close may overwrite errno, so the cause is saved first.
    int err = errno;
    ::close(fd);
    return fail("cannot write", err);
  }
  if (::close(fd) != 0) return fail("cannot close", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename", errno);
  SyncFolder(path.parent_path());
  return true;
}

FileReadResult AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  FileReadResult result;
  std::error_code ec;
  const std::filesystem::path temp = TempPath(path);
  if (std::filesystem::exists(temp, ec)) {
    std::filesystem::remove(temp, ec);
    Log::Warning("AtomicFile: removed the unfinished write " + temp.string());
  }

  auto status = std::filesystem::status(path, ec);
  // Tested before ec, which may be set for a missing file too; absence keeps the result's default
  // status and is not a failure.
  if (status.type() == std::filesystem::file_type::not_found) return result;
  // Set up front so the early returns below carry it; only a complete read turns it into Ok.
  result.status = FileReadResult::Status::Failed;
  if (ec || status.type() != std::filesystem::file_type::regular) {
    result.error = path.string() + " is not a readable file";
    return result;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) {
    result.error = path.string() + (ec ? " has no size" : " is too large");
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  result.bytes.resize(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(size))) {
    result.bytes.clear();
    result.error = "cannot read " + path.string();
    return result;
  }
  result.status = FileReadResult::Status::Ok;
  return result;
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path aside = path;
  aside += std::string(suffix);
  std::error_code ec;
  // On POSIX, rename replaces a file already at the aside name.
  std::filesystem::rename(path, aside, ec);
  return ec ? std::filesystem::path{} : aside;
}

}  // namespace engine
