/*
 * Implements the typed views of a primitive and the building and searching of a document's object
 * map. A value reaches its object in two steps: it must hold a Reference, and the object under
 * that id must be of the wanted kind. Builders hand out the ids that such references carry, so
 * children are added before the parents that point at them.
 */
#include "engine/platform/NrbfDocument.h"

#include <limits>

namespace engine::nrbf {

std::optional<bool> Primitive::AsBool() const {
  if (type_ != PrimitiveType::Boolean) return std::nullopt;
  return std::get<bool>(value_);
}

std::optional<std::int64_t> Primitive::AsInteger() const {
  switch (type_) {
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Int64: return std::get<std::int64_t>(value_);
    case PrimitiveType::UInt64: {
      std::uint64_t v = std::get<std::uint64_t>(value_);
      // A UInt64 above 2^63 - 1 has no signed form, so it gives nothing instead of turning
      // negative.
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
      return static_cast<std::int64_t>(v);
    }
    default: return std::nullopt;
  }
}

std::optional<double> Primitive::AsFloating() const {
  if (type_ != PrimitiveType::Single && type_ != PrimitiveType::Double) return std::nullopt;
  return std::get<double>(value_);
}

// Large unsigned values come back negative here, but unsignedBits() casts them back to the same 64
// bits, so nothing is lost.
std::int64_t Primitive::signedBits() const {
  if (auto* v = std::get_if<std::int64_t>(&value_)) return *v;
  if (auto* v = std::get_if<std::uint64_t>(&value_)) return static_cast<std::int64_t>(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? 1 : 0;
  return 0;
}

std::uint64_t Primitive::unsignedBits() const { return static_cast<std::uint64_t>(signedBits()); }

double Primitive::floating() const {
  if (auto* v = std::get_if<double>(&value_)) return *v;
  return 0.0;
}

const std::string& Primitive::text() const {
  // Static, because the returned reference must outlive the call.
  static const std::string kEmpty;
  if (auto* v = std::get_if<std::string>(&value_)) return *v;
  return kEmpty;
}

// The pointer goes into `members`, so a later Add on this object may invalidate it.
const Member* ClassObject::Find(std::string_view memberName) const {
  for (const Member& m : members)
    if (m.name == memberName) return &m;
  return nullptr;
}

void ClassObject::Add(std::string memberName, TypeInfo type, Value value) {
  members.push_back(Member{std::move(memberName), std::move(type), std::move(value)});
}

Reference Document::Add(Object object) {
  // The map is ordered, so its last key is the highest id: with ids 1 and 7 the new one is 8, and
  // gaps are not filled.
  ObjectId id = objects.empty() ? 1 : objects.rbegin()->first + 1;
  if (id <= 0) throw Error("document has no free object id");
  objects.emplace(id, std::move(object));
  return Reference{id};
}

Reference Document::AddArray(TypeInfo element, std::vector<Value> items) {
  ArrayObject array;
  array.element = std::move(element);
  // The length has to be taken before `items` is moved from.
  array.lengths = {static_cast<std::int32_t>(items.size())};
  array.items = std::move(items);
  return Add(std::move(array));
}

const Object* Document::Find(ObjectId id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

namespace {
template <class T>
const T* ObjectAt(const Document& doc, const Value& value) {
  const auto* ref = std::get_if<Reference>(&value);
  if (!ref) return nullptr;
  const Object* object = doc.Find(ref->id);
  return object ? std::get_if<T>(object) : nullptr;
}
}  // namespace

const ClassObject* Document::ClassAt(const Value& value) const { return ObjectAt<ClassObject>(*this, value); }
const ArrayObject* Document::ArrayAt(const Value& value) const { return ObjectAt<ArrayObject>(*this, value); }
const std::string* Document::StringAt(const Value& value) const {
  const StringObject* s = ObjectAt<StringObject>(*this, value);
  return s ? &s->value : nullptr;
}

}  // namespace engine::nrbf
