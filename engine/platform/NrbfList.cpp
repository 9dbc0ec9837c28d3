/*
 * Builds a string list inside a document and reads one back. Writing adds the strings first, then
 * the slot array that refers to them, then the list object that refers to the array. Reading
 * follows the same references from the list down to the strings.
 */
#include "engine/platform/NrbfList.h"

#include <algorithm>

namespace engine::nrbf {

const std::string_view kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

TypeInfo StringListType() { return TypeInfo::ForSystemClass(std::string(kStringListClass)); }

Reference AddStringList(Document& document, const std::vector<std::string>& items) {
  // Five items give 4, then 8 slots, of which the last three stay null; an empty list gets an
  // array of length 0.
  std::size_t capacity = items.empty() ? 0 : 4;
  while (capacity < items.size()) capacity *= 2;
  std::vector<Value> slots(capacity, Value{Null{}});
  for (std::size_t i = 0; i < items.size(); ++i) slots[i] = document.AddString(items[i]);

  ClassObject list;
  list.name = std::string(kStringListClass);
  list.Add("_items", TypeInfo::ForStringArray(), document.AddArray(TypeInfo::ForString(), std::move(slots)));
  list.Add("_size", TypeInfo::ForPrimitive(PrimitiveType::Int32),
           Primitive::Int32(static_cast<std::int32_t>(items.size())));
  list.Add("_version", TypeInfo::ForPrimitive(PrimitiveType::Int32),
           Primitive::Int32(static_cast<std::int32_t>(items.size())));
  return document.Add(std::move(list));
}

std::optional<std::vector<std::string>> ReadStringList(const Document& document, const Value& value) {
  const ArrayObject* array = document.ArrayAt(value);
  std::size_t size = array ? array->items.size() : 0;
  if (const ClassObject* list = document.ClassAt(value)) {
    const Member* items = list->Find("_items");
    // A class is recognised by its `_items` array; its name is not compared.
    array = items ? document.ArrayAt(items->value) : nullptr;
    if (!array) return std::nullopt;
    size = array->items.size();
    // A missing or out-of-range size is taken as the whole array.
    if (const Member* sizeMember = list->Find("_size")) {
      const auto* p = std::get_if<Primitive>(&sizeMember->value);
      // `_size` can only shorten the result: 3 with 8 slots reads three, 20 with 8 slots still
      // reads eight.
      if (auto n = p ? p->AsInteger() : std::nullopt; n && *n >= 0) size = std::min(size, static_cast<std::size_t>(*n));
    }
  }
  if (!array) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(size);
  // Slots that lead to no string are left out, so the result may be shorter than `size`.
  for (std::size_t i = 0; i < size; ++i)
    if (const std::string* s = document.StringAt(array->items[i])) out.push_back(*s);
  return out;
}

}  // namespace engine::nrbf
