#pragma once
// Reads an MS-NRBF stream (as .NET's BinaryFormatter writes it) into a
// Document. Any malformed or truncated input gives an error result: the reader
// never throws, and bounds every allocation by the input size and the limits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/NrbfDocument.h"

namespace engine::nrbf {

struct ReadLimits {
  int maxDepth = 64;  // records nested inline inside one another
  // Array elements in the whole stream. Runs of nulls are the only elements
  // that take less than a byte, so the reader also stops at 16 per input byte
  // (plus a little): a few bytes never make a large allocation.
  std::size_t maxElements = 1u << 20;
};

struct ReadResult {
  std::optional<Document> document;
  std::string error;  // what was wrong and at which byte offset; empty on success

  bool ok() const { return document.has_value(); }
  explicit operator bool() const { return ok(); }
};

// Reads one stream: the header, records up to MessageEnd, with every reference
// resolved (forward references included). Bytes after MessageEnd are ignored.
ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
