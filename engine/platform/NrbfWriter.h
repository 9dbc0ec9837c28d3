#pragma once
// Writes a Document as MS-NRBF in the layout .NET's BinaryFormatter produces:
// the header (root id 1), each library record just before the first record
// that needs it, the root, then every referenced object in first-reference
// order. Primitive members are written inline, strings inline as
// BinaryObjectString where first met, other objects as member references
// followed later by their own records; a class whose metadata was already
// written is a ClassWithId; single-dimension primitive, string and object
// arrays use their short records; the stream closes with MessageEnd.
#include <cstdint>
#include <vector>

#include "engine/platform/NrbfDocument.h"

namespace engine::nrbf {

// Object ids are renumbered in writing order, so any valid document writes the
// same bytes. Throws nrbf::Error for a document that cannot be written: a
// missing root or referenced object, a value that does not fit its declared
// type, or array lengths that do not match the items.
std::vector<std::uint8_t> Write(const Document& document);

}  // namespace engine::nrbf
