/*
 * Tries the folder by really storing a byte there, which also catches a full disk, and reports the
 * first failure met.
 */
#include "engine/platform/FolderCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::string FolderWriteProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(folder, ec)) return std::strerror(ENOTDIR);

  const std::filesystem::path probe = folder / ".write-check";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  const char byte = 0;
  std::string problem;
  const ssize_t written = ::write(fd, &byte, 1);
  // A write that returns 0 sets no errno, so it gets its own text.
  if (written != 1)
    problem = written < 0 ? std::strerror(errno) : "nothing could be written";
  else if (::fsync(fd) != 0)
    problem = std::strerror(errno);
  // Close and remove run even after a failure, leaving no descriptor or probe behind; the earlier
  // reason is kept.
  if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  std::filesystem::remove(probe, ec);
  if (ec && problem.empty()) problem = ec.message();
  return problem;
}

}  // namespace engine
