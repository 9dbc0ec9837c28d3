#pragma once
// The object model of an MS-NRBF stream: a set of objects (class records,
// arrays, strings) keyed by id, and a root. Values that are not primitives are
// either null or a reference to another object of the document, so shared and
// even cyclic graphs need no ownership between objects.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/NrbfTypes.h"

namespace engine::nrbf {

// One primitive value with its exact wire type. Integers are kept widened
// (UInt64 and DateTime unsigned, the rest signed), Single and Double as a
// double, Char as its code point and Decimal as its text, so writing gives
// back the same bytes.
class Primitive {
 public:
  Primitive() : Primitive(PrimitiveType::Int32, std::int64_t{0}) {}

  static Primitive Boolean(bool v) { return {PrimitiveType::Boolean, v}; }
  static Primitive Byte(std::uint8_t v) { return {PrimitiveType::Byte, std::int64_t{v}}; }
  static Primitive SByte(std::int8_t v) { return {PrimitiveType::SByte, std::int64_t{v}}; }
  static Primitive Int16(std::int16_t v) { return {PrimitiveType::Int16, std::int64_t{v}}; }
  static Primitive UInt16(std::uint16_t v) { return {PrimitiveType::UInt16, std::int64_t{v}}; }
  static Primitive Int32(std::int32_t v) { return {PrimitiveType::Int32, std::int64_t{v}}; }
  static Primitive UInt32(std::uint32_t v) { return {PrimitiveType::UInt32, std::int64_t{v}}; }
  static Primitive Int64(std::int64_t v) { return {PrimitiveType::Int64, v}; }
  static Primitive UInt64(std::uint64_t v) { return {PrimitiveType::UInt64, v}; }
  static Primitive Single(float v) { return {PrimitiveType::Single, double{v}}; }
  static Primitive Double(double v) { return {PrimitiveType::Double, v}; }
  static Primitive Char(char32_t codePoint) { return {PrimitiveType::Char, std::int64_t{codePoint}}; }
  static Primitive Decimal(std::string text) { return {PrimitiveType::Decimal, std::move(text)}; }
  static Primitive TimeSpan(std::int64_t ticks) { return {PrimitiveType::TimeSpan, ticks}; }
  // The raw 64 bits .NET writes: ticks in the low 62, the kind in the top 2.
  static Primitive DateTime(std::uint64_t raw) { return {PrimitiveType::DateTime, raw}; }

  PrimitiveType type() const { return type_; }

  std::optional<bool> AsBool() const;
  // Any integer type (Byte to UInt64) whose value fits; not Char, TimeSpan or DateTime.
  std::optional<std::int64_t> AsInteger() const;
  // Single or Double.
  std::optional<double> AsFloating() const;
  // The stored parts, whatever the type (the writer uses these).
  std::int64_t signedBits() const;
  std::uint64_t unsignedBits() const;
  double floating() const;
  const std::string& text() const;

  bool operator==(const Primitive&) const = default;

 private:
  using Storage = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;
  Primitive(PrimitiveType type, Storage value) : type_(type), value_(std::move(value)) {}

  PrimitiveType type_;
  Storage value_;
};

struct Null {
  bool operator==(const Null&) const = default;
};

struct Reference {
  ObjectId id = 0;
  bool operator==(const Reference&) const = default;
};

using Value = std::variant<Null, Primitive, Reference>;

// The declared type of a member or of an array's elements.
struct TypeInfo {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                               // SystemClass and Class only
  std::string library;                                 // Class only

  static TypeInfo ForPrimitive(PrimitiveType t) { return {BinaryType::Primitive, t, {}, {}}; }
  static TypeInfo ForString() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static TypeInfo ForObject() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
  static TypeInfo ForSystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static TypeInfo ForClass(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  static TypeInfo ForPrimitiveArray(PrimitiveType t) { return {BinaryType::PrimitiveArray, t, {}, {}}; }
  static TypeInfo ForStringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
  static TypeInfo ForObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}; }

  bool operator==(const TypeInfo&) const = default;
};

struct Member {
  std::string name;
  TypeInfo type;
  Value value;
};

struct ClassObject {
  std::string name;
  std::string library;  // empty for system classes (mscorlib)
  std::vector<Member> members;

  bool IsSystemClass() const { return library.empty(); }
  // The first member of that name, or null.
  const Member* Find(std::string_view memberName) const;
  void Add(std::string memberName, TypeInfo type, Value value);
};

struct ArrayObject {
  TypeInfo element;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // empty when every dimension starts at 0
  std::vector<Value> items;               // row-major

  bool IsSingleDimension() const { return lengths.size() == 1 && lowerBounds.empty(); }
};

struct StringObject {
  std::string value;  // UTF-8
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Document {
  ObjectId rootId = 0;
  std::map<ObjectId, Object> objects;

  // Builders: store the object under the next free id and return a reference to it.
  Reference Add(Object object);
  Reference AddString(std::string text) { return Add(StringObject{std::move(text)}); }
  // A single-dimension array of `element` items.
  Reference AddArray(TypeInfo element, std::vector<Value> items);

  // Lookups; null when the value is no reference to an object of that kind.
  const Object* Find(ObjectId id) const;
  const ClassObject* ClassAt(const Value& value) const;
  const ArrayObject* ArrayAt(const Value& value) const;
  const std::string* StringAt(const Value& value) const;
  const ClassObject* RootClass() const { return ClassAt(Reference{rootId}); }
};

}  // namespace engine::nrbf
