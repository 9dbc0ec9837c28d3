#pragma once
// .NET's generic list of strings (System.Collections.Generic.List`1 of
// System.String) as MS-NRBF carries it: a system class with `_items` (a
// string array that may be longer than the list, spare slots null), `_size`
// and `_version`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NrbfDocument.h"

namespace engine::nrbf {

// The class name .NET Framework writes for List<string>.
extern const std::string_view kStringListClass;

// The member type to declare for a list made by AddStringList.
TypeInfo StringListType();

// Adds a list holding `items` in the shape List<string> has after adding them
// one by one: capacity 4, doubling as needed, `_version` counting the adds.
Reference AddStringList(Document& document, const std::vector<std::string>& items);

// The entries of a list (the first `_size` slots of `_items`; a plain string
// array is accepted too). Null entries are skipped. Nothing when `value` is
// no such list.
std::optional<std::vector<std::string>> ReadStringList(const Document& document, const Value& value);

}  // namespace engine::nrbf
