#include <span>

#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {

// Whatever the reader accepts and the writer can write must read back, and
// write again to the very same bytes.
std::string Nrbf(const std::uint8_t* data, std::size_t size) {
  engine::nrbf::ReadResult read = engine::nrbf::Read(std::span(data, size));
  if (!read) {
    if (read.error.empty()) return "a failed read gave no reason";
    return {};
  }
  std::vector<std::uint8_t> first;
  try {
    first = engine::nrbf::Write(*read.document);
  } catch (const engine::nrbf::Error&) {
    return {};  // documents the writer refuses are allowed; it says why
  }
  engine::nrbf::ReadResult again = engine::nrbf::Read(first);
  if (!again) return "written bytes do not read back: " + again.error;
  if (engine::nrbf::Write(*again.document) != first) return "a second write gave other bytes";
  return {};
}

}  // namespace fuzz
