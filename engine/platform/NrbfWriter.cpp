/*
 * Turns an object graph into bytes by walking it breadth first. Write builds a StreamWriter for a
 * single Run, which queues the root and pops ids until none are left; writing a class or array
 * appends the unwritten objects it refers to. Strings met as values skip the queue and are written
 * inside the record that first reaches them. One counter numbers both objects and libraries, and
 * tables of what has gone out decide between a full record and a short back-reference. Input that
 * can't be written throws Error.
 */
#include "engine/platform/NrbfWriter.h"

#include <bit>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine::nrbf {
namespace {

bool IsArrayType(BinaryType t) {
  return t == BinaryType::ObjectArray || t == BinaryType::StringArray || t == BinaryType::PrimitiveArray;
}

// Member order counts, because a ClassWithId record carries values without names and the reader
// matches them by position. The values themselves play no part.
bool SameMetadata(const ClassObject& a, const ClassObject& b) {
  if (a.name != b.name || a.library != b.library || a.members.size() != b.members.size()) return false;
  for (std::size_t i = 0; i < a.members.size(); ++i)
    if (a.members[i].name != b.members[i].name || !(a.members[i].type == b.members[i].type)) return false;
  return true;
}

// Keeps a reference to the document and, in classes_, pointers into it, so the document must
// outlive the writer and stay unchanged. An instance serves one Run: the output is moved out and
// the tables are never cleared.
class StreamWriter {
 public:
  explicit StreamWriter(const Document& doc) : doc_(doc) {}

  std::vector<std::uint8_t> Run() {
    if (!doc_.Find(doc_.rootId)) throw Error("root object " + std::to_string(doc_.rootId) + " is missing");
    U8(RecordType::SerializedStreamHeader);
    // This is the first call to IdFor, so the root takes id 1 whatever its document id; nothing
    // may draw an id before it.
    I32(IdFor(doc_.rootId));
    I32(-1);  // header id
    I32(1);   // format version 1.0
    I32(0);
    queue_.push_back(doc_.rootId);
    while (!queue_.empty()) {
      ObjectId id = queue_.front();
      queue_.pop_front();
      // An object referred to twice before its turn is queued twice, since WriteRecordValue checks
      // written_ and not the queue; the second copy is dropped here.
      if (!written_.contains(id)) WriteObject(id);
    }
    U8(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  // Raw writes ------------------------------------------------------------

  void U8(std::uint8_t v) { out_.push_back(v); }
  void U8(RecordType t) { U8(static_cast<std::uint8_t>(t)); }
  void LittleEndian(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i, v >>= 8) out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
  }
  void I32(std::int32_t v) { LittleEndian(static_cast<std::uint32_t>(v), 4); }
  void Count(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw Error("count out of range");
    I32(static_cast<std::int32_t>(n));
  }

  void String(const std::string& s) {
    if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw Error("string too long");
    std::uint32_t length = static_cast<std::uint32_t>(s.size());
    // The length prefix goes out in groups of seven bits, lowest first, with the top bit set while
    // more follow: 300 gives 0xAC, then 0x02. An empty string still needs its one zero byte, hence
    // the do-while. The length counts bytes, not characters.
    do {
      std::uint8_t b = length & 0x7F;
      length >>= 7;
      U8(length ? static_cast<std::uint8_t>(b | 0x80) : b);
    } while (length);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // Encodes one code point in one to four bytes: the lead byte tells the length and each later
  // byte carries six bits. 0x20AC falls in the third range and gives E2 82 AC.
  void Utf8(std::uint64_t cp) {
    if (cp > 0x10FFFF) throw Error("Char value is no code point");
    if (cp < 0x80) {
      U8(static_cast<std::uint8_t>(cp));
    } else if (cp < 0x800) {
      U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
      U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
      U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
    } else {
      U8(static_cast<std::uint8_t>(0xF0 | (cp >> 18)));
      U8(static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
      U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
    }
  }

  void WritePrimitive(const Primitive& p) {
    switch (p.type()) {
      case PrimitiveType::Boolean: U8(p.signedBits() ? 1 : 0); break;
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: LittleEndian(p.unsignedBits(), 1); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: LittleEndian(p.unsignedBits(), 2); break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32: LittleEndian(p.unsignedBits(), 4); break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: LittleEndian(p.unsignedBits(), 8); break;
      case PrimitiveType::Single:
        LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(p.floating())), 4);
        break;
      case PrimitiveType::Double: LittleEndian(std::bit_cast<std::uint64_t>(p.floating()), 8); break;
      case PrimitiveType::Char: Utf8(p.unsignedBits()); break;
      case PrimitiveType::Decimal: String(p.text()); break;
    }
  }

  // Ids and libraries -----------------------------------------------------

  std::int32_t NewId() {
    if (nextId_ == std::numeric_limits<std::int32_t>::max()) throw Error("too many objects");
    return nextId_++;
  }

  // An id may be drawn long before its object is written: a forward reference takes it, and the
  // object's own record later finds the same number here.
  std::int32_t IdFor(ObjectId docId) {
    auto it = ids_.find(docId);
    if (it != ids_.end()) return it->second;
    std::int32_t id = NewId();
    ids_.emplace(docId, id);
    return id;
  }

  // Writes the library record the first time a library is needed.
  std::int32_t LibraryId(const std::string& name) {
    // Call this between records, or for a library already stored, since a first use writes a whole
    // BinaryLibrary record at the current position.
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = NewId();
    libraries_.emplace(name, id);
    U8(RecordType::BinaryLibrary);
    I32(id);
    String(name);
    return id;
  }

  void EnsureLibrary(const TypeInfo& type) {
    if (type.binaryType == BinaryType::Class) LibraryId(type.library);
  }

  void WriteAdditionalInfo(const TypeInfo& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(type.primitiveType)); break;
      case BinaryType::SystemClass: String(type.className); break;
      case BinaryType::Class:
        String(type.className);
        I32(LibraryId(type.library));
        break;
      default: break;
    }
  }

  // Objects ---------------------------------------------------------------

  void WriteObject(ObjectId docId) {
    // Marked before the contents go out, so an object that refers to itself gets a plain
    // MemberReference and is not queued again.
    written_.insert(docId);
    const Object& object = *doc_.Find(docId);
    if (const auto* s = std::get_if<StringObject>(&object)) {
      U8(RecordType::BinaryObjectString);
      I32(IdFor(docId));
      String(s->value);
    } else if (const auto* c = std::get_if<ClassObject>(&object)) {
      WriteClass(docId, *c);
    } else {
      WriteArray(docId, std::get<ArrayObject>(object));
    }
  }

  void WriteClass(ObjectId docId, const ClassObject& cls) {
    const bool system = cls.IsSystemClass();
    const std::int32_t library = system ? 0 : LibraryId(cls.library);
    // Libraries named by the members go out now; one first met in WriteAdditionalInfo would put
    // its record in the middle of this class record.
    for (const Member& m : cls.members) EnsureLibrary(m.type);
    const std::int32_t id = IdFor(docId);

    // Objects of one class can still differ in their members, so a bucket may hold several
    // layouts. A layout is added when nothing in the bucket matches it, so at most one entry can
    // match later.
    auto& seen = classes_[cls.name + '\n' + cls.library];
    const std::pair<const ClassObject*, std::int32_t>* same = nullptr;
    for (const auto& entry : seen)
      if (SameMetadata(*entry.first, cls)) same = &entry;
    if (same) {
      U8(RecordType::ClassWithId);
      I32(id);
      I32(same->second);
    } else {
      seen.emplace_back(&cls, id);
      U8(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      I32(id);
      String(cls.name);
      Count(cls.members.size());
      for (const Member& m : cls.members) String(m.name);
      // The passes stay separate because the format stores all names, then all type codes, then
      // the extra data. An Int32 member followed by a Class member gives 0, 4, then 8, then the
      // class name and library id.
      for (const Member& m : cls.members) U8(static_cast<std::uint8_t>(m.type.binaryType));
      for (const Member& m : cls.members) WriteAdditionalInfo(m.type);
      if (!system) I32(library);
    }
    for (const Member& m : cls.members) {
      if (m.type.binaryType == BinaryType::Primitive) {
        WriteRawPrimitive(m.value, m.type.primitiveType, m.name);
      } else {
        WriteRecordValue(m.value, m.type.binaryType == BinaryType::Object, m.name);
      }
    }
  }

  void WriteRawPrimitive(const Value& value, PrimitiveType type, const std::string& where) {
    const auto* p = std::get_if<Primitive>(&value);
    // The reader takes the width from the declared type, so a null or a value of another type
    // would shift all that follows.
    if (!p || p->type() != type) throw Error("'" + where + "' does not hold a primitive of its declared type");
    WritePrimitive(*p);
  }

  // A value stored as a record: null, a boxed primitive (Object slots only),
  // a string written where it is first met, or a reference to a later record.
  void WriteRecordValue(const Value& value, bool primitiveAllowed, const std::string& where) {
    if (std::holds_alternative<Null>(value)) {
      U8(RecordType::ObjectNull);
    } else if (const auto* p = std::get_if<Primitive>(&value)) {
      if (!primitiveAllowed) throw Error("'" + where + "' holds a primitive where a record is declared");
      U8(RecordType::MemberPrimitiveTyped);
      U8(static_cast<std::uint8_t>(p->type()));
      WritePrimitive(*p);
    } else {
      ObjectId target = std::get<Reference>(value).id;
      const Object* object = doc_.Find(target);
      if (!object) throw Error("'" + where + "' refers to missing object " + std::to_string(target));
      // A string has no members, so this call goes no deeper. Classes and arrays wait in the queue
      // instead, which keeps a long chain of objects from growing the call stack.
      if (std::holds_alternative<StringObject>(*object) && !written_.contains(target)) {
        WriteObject(target);
      } else {
        U8(RecordType::MemberReference);
        I32(IdFor(target));
        if (!written_.contains(target)) queue_.push_back(target);
      }
    }
  }

  // Writes a run of nulls in its shortest form and resets the caller's count. A run of 255 takes
  // the one-byte count, 256 no longer fits it and takes the four-byte one, and 0 writes nothing.
  void FlushNulls(std::size_t& nulls) {
    if (nulls == 1) {
      U8(RecordType::ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
      U8(RecordType::ObjectNullMultiple256);
      U8(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
      U8(RecordType::ObjectNullMultiple);
      Count(nulls);
    }
    nulls = 0;
  }

  void WriteItems(const ArrayObject& array) {
    const TypeInfo& element = array.element;
    if (element.binaryType == BinaryType::Primitive) {
      for (const Value& item : array.items) WriteRawPrimitive(item, element.primitiveType, "array item");
      return;
    }
    std::size_t nulls = 0;
    for (const Value& item : array.items) {
      if (std::holds_alternative<Null>(item)) {
        ++nulls;
      } else {
        // The pending run must go out before the item, or the item would land at an earlier index:
        // null, null, A gives a run of 2, then A.
        FlushNulls(nulls);
        WriteRecordValue(item, element.binaryType == BinaryType::Object, "array item");
      }
    }
    FlushNulls(nulls);
  }

  void WriteArray(ObjectId docId, const ArrayObject& array) {
    if (array.lengths.empty()) throw Error("array without dimensions");
    if (!array.lowerBounds.empty() && array.lowerBounds.size() != array.lengths.size())
      throw Error("array lower bounds do not match its rank");
    std::size_t total = 1;
    for (std::int32_t length : array.lengths) {
      if (length < 0) throw Error("negative array length");
      // Dividing first catches a product that would wrap round and might then match the item count
      // by chance. Items form one flat list, so lengths 2 and 3 need exactly 6.
      if (length != 0 && total > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(length))
        throw Error("array lengths do not match its items");
      total *= static_cast<std::size_t>(length);
    }
    if (total != array.items.size()) throw Error("array lengths do not match its items");

    const BinaryType element = array.element.binaryType;
    if (array.IsSingleDimension() &&
        (element == BinaryType::Primitive || element == BinaryType::String || element == BinaryType::Object)) {
      const std::int32_t id = IdFor(docId);
      U8(element == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
         : element == BinaryType::String  ? RecordType::ArraySingleString
                                          : RecordType::ArraySingleObject);
      I32(id);
      Count(array.items.size());
      if (element == BinaryType::Primitive) U8(static_cast<std::uint8_t>(array.element.primitiveType));
      WriteItems(array);
      return;
    }

    // As in WriteClass, the library record must come before this record starts. The short forms
    // above have element types that name no library.
    EnsureLibrary(array.element);
    const std::int32_t id = IdFor(docId);
    const bool offsets = !array.lowerBounds.empty();
    BinaryArrayType kind = array.lengths.size() > 1 ? BinaryArrayType::Rectangular
                           : IsArrayType(element)   ? BinaryArrayType::Jagged
                                                    : BinaryArrayType::Single;
    // The offset kinds sit three above the plain ones, so Jagged 1 becomes JaggedOffset 4. They
    // tell the reader that lower bounds follow the lengths.
    if (offsets) kind = static_cast<BinaryArrayType>(static_cast<std::uint8_t>(kind) + 3);
    U8(RecordType::BinaryArray);
    I32(id);
    U8(static_cast<std::uint8_t>(kind));
    Count(array.lengths.size());
    for (std::int32_t length : array.lengths) I32(length);
    for (std::int32_t bound : array.lowerBounds) I32(bound);
    U8(static_cast<std::uint8_t>(element));
    WriteAdditionalInfo(array.element);
    WriteItems(array);
  }

  const Document& doc_;
  std::vector<std::uint8_t> out_;
  std::unordered_map<ObjectId, std::int32_t> ids_;
  std::int32_t nextId_ = 1;
  std::unordered_set<ObjectId> written_;
  std::deque<ObjectId> queue_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::unordered_map<std::string, std::vector<std::pair<const ClassObject*, std::int32_t>>> classes_;
};

}  // namespace

std::vector<std::uint8_t> Write(const Document& document) { return StreamWriter(document).Run(); }

}  // namespace engine::nrbf
