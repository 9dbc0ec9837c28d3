/*
 * Parses an MS-NRBF byte stream into a Document in one forward pass. The top-level loop takes one
 * record at a time; class and array records pull in their values, which may be further records
 * nested inline, so reading is recursive. Every object lands in the document's map under its own
 * id, and its parent keeps only a reference. Counts from the stream are checked against the bytes
 * left or an element budget before they drive large allocations. Errors travel as exceptions and
 * become a message in Read.
 */
#include "engine/platform/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine::nrbf {
namespace {

// Thrown for malformed input and turned into the result's error text by Read, so it does not leave
// this code.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What ClassWithId records reuse: everything of a class record but its values.
struct ClassMeta {
  std::string name;
  std::string library;
  // `names` and `types` run in parallel and have the same length; ReadClass indexes both with one
  // counter.
  std::vector<std::string> names;
  std::vector<TypeInfo> types;
};

// ObjectNullMultiple(256) stands for several null slots at once.
struct NullRun {
  std::size_t count;
};
using Slot = std::variant<Value, NullRun>;

bool IsObjectRecord(std::uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

// Bytes a primitive takes at least (Char and Decimal vary).
std::size_t MinimumSize(PrimitiveType t) {
  // A lower bound, used to refuse array lengths the remaining bytes cannot hold. A Char takes at
  // least one byte, and a Decimal at least its length prefix.
  switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;
  }
}

// Null runs let a few bytes stand for a huge number of elements, so the total is tied to the input
// size: 100 bytes allow 100 * 16 + 1024 = 2624 elements, or `maxElements` if that is lower.
std::size_t ElementBudget(std::size_t inputSize, std::size_t maxElements) {
  constexpr std::size_t kPerByte = 16, kSlack = 1024;
  // Dividing instead of multiplying keeps the product below from overflowing. The inner min stops
  // the subtraction from wrapping when `maxElements` is under the slack.
  if (inputSize > (maxElements - std::min(maxElements, kSlack)) / kPerByte) return maxElements;
  return std::min(maxElements, inputSize * kPerByte + kSlack);
}

// Holds the read position and all tables of a single parse. Run moves the document out at the end,
// so each reader serves one call.
class StreamReader {
 public:
  StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
      : bytes_(bytes), limits_(limits), elementBudget_(ElementBudget(bytes.size(), limits.maxElements)) {}

  Document Run() {
    // The length is tested first so that empty input is reported as a missing header, not as an
    // unexpected end of data.
    if (Remaining() == 0 || U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      Fail("not an MS-NRBF stream (no header record)");
    doc_.rootId = I32();
    I32();  // header id: unused outside remoting calls
    std::int32_t major = I32();
    std::int32_t minor = I32();
    if (major != 1 || minor != 0)
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
      std::uint8_t code = U8();
      if (code == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      if (code == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        ReadLibrary();
      } else if (IsObjectRecord(code)) {
        ReadObject(code);
      } else {
        // Steps back so that the offset in the message is that of the record byte itself.
        Back();
        Fail("unexpected record type " + std::to_string(code));
      }
    }

    // Checked only now because a reference may come before the object it names.
    for (const auto& [id, offset] : references_)
      if (!doc_.objects.contains(id))
        throw ParseError("reference to missing object " + std::to_string(id) + " at byte " + std::to_string(offset));
    if (!doc_.objects.contains(doc_.rootId))
      throw ParseError("root object " + std::to_string(doc_.rootId) + " is missing");
    return std::move(doc_);
  }

 private:
  // Raw reads -------------------------------------------------------------

  std::size_t Remaining() const { return bytes_.size() - pos_; }
  // Valid only right after a U8(), which guarantees that `pos_` is at least 1.
  void Back() { --pos_; }

  [[noreturn]] void Fail(const std::string& what) const { throw ParseError(what + " at byte " + std::to_string(pos_)); }

  std::span<const std::uint8_t> Take(std::size_t n) {
    // Comparing with what remains, and not adding `n` to `pos_`, avoids overflow for a huge `n`.
    if (n > Remaining()) Fail("unexpected end of data");
    auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
  }

  std::uint8_t U8() { return Take(1)[0]; }

  std::uint64_t LittleEndian(std::size_t n) {
    auto part = Take(n);
    std::uint64_t v = 0;
    // Starts at the last byte, the most significant one: bytes 01 02 give 0x02, then 0x0201 = 513.
    for (std::size_t i = n; i-- > 0;) v = (v << 8) | part[i];
    return v;
  }

  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }

  // Lengths are signed on the wire; a negative one must be caught before the cast would make it
  // enormous.
  std::size_t Count(const char* what) {
    std::int32_t n = I32();
    if (n < 0) Fail(std::string("negative ") + what);
    return static_cast<std::size_t>(n);
  }

  // A 7-bit-encoded byte length (at most 2^31 - 1), then that many UTF-8 bytes.
  std::string String() {
    std::uint32_t length = 0;
    // Each byte adds seven bits, lowest first, and its top bit says that more follow: AC 02 gives
    // 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      std::uint8_t b = U8();
      // The fifth byte may fill only bits 28 to 30. The same test refuses a continuation bit
      // there, so the loop ends after five bytes at most.
      if (shift == 28 && b > 0x07) Fail("string length out of range");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (length > Remaining()) Fail("string longer than the data");
    auto part = Take(length);
    return std::string(part.begin(), part.end());
  }

  PrimitiveType ReadPrimitiveType() {
    std::uint8_t code = U8();
    if (!IsValuePrimitive(code)) {
      Back();
      Fail("bad primitive type " + std::to_string(code));
    }
    return static_cast<PrimitiveType>(code);
  }

  char32_t Utf8Char() {
    std::uint8_t lead = U8();
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0) Fail("bad UTF-8 character");
    // The mask drops the length marker of the lead byte: for one extra byte it is 0x1F, so C3 A9
    // gives (3 << 6) | 0x29 = U+00E9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
      std::uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("bad UTF-8 character");
      cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
  }

  Primitive ReadPrimitive(PrimitiveType t) {
    switch (t) {
      case PrimitiveType::Boolean: return Primitive::Boolean(U8() != 0);
      case PrimitiveType::Byte: return Primitive::Byte(U8());
      case PrimitiveType::SByte: return Primitive::SByte(static_cast<std::int8_t>(U8()));
      case PrimitiveType::Int16: return Primitive::Int16(static_cast<std::int16_t>(LittleEndian(2)));
      case PrimitiveType::UInt16: return Primitive::UInt16(static_cast<std::uint16_t>(LittleEndian(2)));
      case PrimitiveType::Int32: return Primitive::Int32(I32());
      case PrimitiveType::UInt32: return Primitive::UInt32(static_cast<std::uint32_t>(LittleEndian(4)));
      case PrimitiveType::Int64: return Primitive::Int64(static_cast<std::int64_t>(LittleEndian(8)));
      case PrimitiveType::UInt64: return Primitive::UInt64(LittleEndian(8));
      case PrimitiveType::Single:
        return Primitive::Single(std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(4))));
      case PrimitiveType::Double: return Primitive::Double(std::bit_cast<double>(LittleEndian(8)));
      case PrimitiveType::Char: return Primitive::Char(Utf8Char());
      case PrimitiveType::Decimal: return Primitive::Decimal(String());
      case PrimitiveType::TimeSpan: return Primitive::TimeSpan(static_cast<std::int64_t>(LittleEndian(8)));
      case PrimitiveType::DateTime: return Primitive::DateTime(LittleEndian(8));
    }
    Fail("bad primitive type");
  }

  // Records ---------------------------------------------------------------

  void ReadLibrary() {
    std::int32_t id = I32();
    std::string name = String();
    // emplace leaves an existing entry alone and reports false, so a repeated id is an error and
    // never replaces the first name.
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " used twice");
  }

  const std::string& Library(std::int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
    return it->second;
  }

  void Store(ObjectId id, Object object) {
    if (!doc_.objects.emplace(id, std::move(object)).second) Fail("object id " + std::to_string(id) + " used twice");
  }

  // Inline records recurse through here; the guard bounds the nesting.
  ObjectId ReadObject(std::uint8_t code) {
    // The matching decrement is skipped when a read fails, which is harmless because the exception
    // ends the whole parse.
    if (++depth_ > limits_.maxDepth) Fail("records nested too deeply");
    ObjectId id = 0;
    switch (static_cast<RecordType>(code)) {
      case RecordType::ClassWithId: {
        id = I32();
        std::int32_t metadataId = I32();
        // The metadata id is the object id of an earlier class record, whose names, types and
        // library this object shares.
        auto it = metas_.find(metadataId);
        if (it == metas_.end()) Fail("class metadata of missing object " + std::to_string(metadataId));
        // Copied out of the map before the emplace below, which may rehash and invalidate `it`.
        std::shared_ptr<const ClassMeta> meta = it->second;
        // Registered under the new id as well, so later records can name this object as their
        // metadata source.
        if (!metas_.emplace(id, meta).second) Fail("object id " + std::to_string(id) + " used twice");
        ReadClass(id, meta);
        break;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        auto type = static_cast<RecordType>(code);
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        auto meta = std::make_shared<ClassMeta>();
        id = I32();
        meta->name = String();
        std::size_t count = Count("member count");
        // Each member name takes at least its length byte, so a larger count cannot be honest;
        // without this test the reserve could ask for gigabytes.
        if (count > Remaining()) Fail("member count beyond the data");
        meta->names.reserve(count);
        for (std::size_t i = 0; i < count; ++i) meta->names.push_back(String());
        if (typed) {
          meta->types = ReadTypeInfos(count);
        } else {
          // Without types every value is a record of its own.
          meta->types.assign(count, TypeInfo::ForObject());
        }
        // The library id follows the member types in the stream, so it can be read only after
        // them.
        if (!system) meta->library = Library(I32());
        // Must come before ReadClass: a member nested inside this object may be a ClassWithId
        // record that reuses this metadata while the outer object is still being read.
        if (!metas_.emplace(id, meta).second) Fail("object id " + std::to_string(id) + " used twice");
        ReadClass(id, meta);
        break;
      }
      case RecordType::BinaryObjectString: {
        id = I32();
        Store(id, StringObject{String()});
        break;
      }
      case RecordType::ArraySinglePrimitive: {
        id = I32();
        std::size_t length = Count("array length");
        TypeInfo element = TypeInfo::ForPrimitive(ReadPrimitiveType());
        StoreArray(id, std::move(element), {static_cast<std::int32_t>(length)}, {}, length);
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        id = I32();
        std::size_t length = Count("array length");
        TypeInfo element = static_cast<RecordType>(code) == RecordType::ArraySingleString ? TypeInfo::ForString()
                                                                                          : TypeInfo::ForObject();
        StoreArray(id, std::move(element), {static_cast<std::int32_t>(length)}, {}, length);
        break;
      }
      case RecordType::BinaryArray: id = ReadBinaryArray(); break;
      default: Fail("unexpected record type " + std::to_string(code));
    }
    --depth_;
    return id;
  }

  // MemberTypeInfo: all the binary types first, then the extra info of each.
  std::vector<TypeInfo> ReadTypeInfos(std::size_t count) {
    // Each type has a one-byte code, so the count bounds the allocation on the next line.
    if (count > Remaining()) Fail("member types beyond the data");
    std::vector<TypeInfo> types(count);
    for (TypeInfo& t : types) t.binaryType = ReadBinaryType();
    for (TypeInfo& t : types) ReadAdditionalInfo(t);
    return types;
  }

  BinaryType ReadBinaryType() {
    std::uint8_t code = U8();
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      Back();
      Fail("bad binary type " + std::to_string(code));
    }
    return static_cast<BinaryType>(code);
  }

  void ReadAdditionalInfo(TypeInfo& t) {
    switch (t.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: t.primitiveType = ReadPrimitiveType(); break;
      case BinaryType::SystemClass: t.className = String(); break;
      case BinaryType::Class:
        t.className = String();
        // The lookup fails unless the library record has already been read.
        t.library = Library(I32());
        break;
      default: break;
    }
  }

  void ReadClass(ObjectId id, const std::shared_ptr<const ClassMeta>& meta) {
    const std::size_t n = meta->names.size();
    ClassObject cls;
    cls.name = meta->name;
    cls.library = meta->library;
    cls.members.reserve(n);
    // Every member starts as null, so a null run only has to move the index forward.
    for (std::size_t i = 0; i < n; ++i) cls.members.push_back(Member{meta->names[i], meta->types[i], Null{}});
    // No increment here: a primitive or a single value advances `i` by one, a null run by its
    // length.
    for (std::size_t i = 0; i < n;) {
      const TypeInfo& type = meta->types[i];
      // Primitive members are stored as bare bytes with no record code in front, so they must not
      // go through ReadSlot.
      if (type.binaryType == BinaryType::Primitive) {
        cls.members[i++].value = ReadPrimitive(type.primitiveType);
        continue;
      }
      Slot slot = ReadSlot();
      if (auto* run = std::get_if<NullRun>(&slot)) {
        if (run->count > n - i) Fail("null run past the last member");
        // A run may cover only members stored as records. With members object, int, object, a run
        // of two at the start fails on the int.
        for (std::size_t k = 0; k < run->count; ++k, ++i)
          if (meta->types[i].binaryType == BinaryType::Primitive) Fail("null run over a primitive member");
      } else {
        cls.members[i++].value = std::move(std::get<Value>(slot));
      }
    }
    // Stored last, after any objects nested in its members; an id already taken by another kind of
    // object is caught here.
    Store(id, std::move(cls));
  }

  // One value that is stored as a record (libraries in front are read past).
  Slot ReadSlot() {
    for (;;) {
      // Remembers where the record starts, so that a dangling reference can be reported at its own
      // offset once the whole stream is read.
      std::size_t at = pos_;
      std::uint8_t code = U8();
      switch (static_cast<RecordType>(code)) {
        // `continue` applies to the loop, not the switch: the library is recorded and the next
        // record is tried for the same slot.
        case RecordType::BinaryLibrary: ReadLibrary(); continue;
        case RecordType::ObjectNull: return Value{Null{}};
        case RecordType::ObjectNullMultiple256: {
          std::size_t count = U8();
          // An empty run would fill no slot, and the callers' loops count on progress with each
          // one.
          if (count == 0) Fail("empty null run");
          return NullRun{count};
        }
        case RecordType::ObjectNullMultiple: {
          std::size_t count = Count("null run");
          if (count == 0) Fail("empty null run");
          return NullRun{count};
        }
        case RecordType::MemberReference: {
          ObjectId target = I32();
          references_.emplace_back(target, at);
          return Value{Reference{target}};
        }
        case RecordType::MemberPrimitiveTyped: return Value{ReadPrimitive(ReadPrimitiveType())};
        default:
          // The nested object is stored in the document by ReadObject, so the slot receives only a
          // reference to it. This is the recursive step that `depth_` limits.
          if (IsObjectRecord(code)) return Value{Reference{ReadObject(code)}};
          Back();
          Fail("unexpected record type " + std::to_string(code) + " in a value");
      }
    }
  }

  void Spend(std::size_t elements) {
    // `elementsRead_` never exceeds the budget, so the subtraction cannot wrap.
    if (elements > elementBudget_ - elementsRead_) Fail("too many array elements");
    elementsRead_ += elements;
  }

  void StoreArray(ObjectId id, TypeInfo element, std::vector<std::int32_t> lengths,
                  std::vector<std::int32_t> lowerBounds, std::size_t count) {
    // Charged before anything is reserved. The budget covers the arrays of the whole stream
    // together, so many medium ones cannot get past it either.
    Spend(count);
    ArrayObject array;
    if (element.binaryType == BinaryType::Primitive) {
      // Division avoids an overflowing product: with 20 bytes left, at most five Int32 elements
      // are accepted.
      if (count > Remaining() / MinimumSize(element.primitiveType)) Fail("array longer than the data");
      array.items.reserve(count);
      for (std::size_t i = 0; i < count; ++i) array.items.emplace_back(ReadPrimitive(element.primitiveType));
    } else {
      // The count may rightly exceed the bytes left, as null runs are compact, so the reservation
      // is capped and the vector grows if needed.
      array.items.reserve(std::min(count, Remaining()));
      while (array.items.size() < count) {
        Slot slot = ReadSlot();
        if (auto* run = std::get_if<NullRun>(&slot)) {
          // With a count of 5 and three items read, a run of 2 completes the array and a run of 3
          // fails.
          if (run->count > count - array.items.size()) Fail("null run past the end of the array");
          array.items.insert(array.items.end(), run->count, Value{Null{}});
        } else {
          array.items.push_back(std::move(std::get<Value>(slot)));
        }
      }
    }
    array.element = std::move(element);
    array.lengths = std::move(lengths);
    // Bounds that are all zero are dropped, so an offset array starting at 0 looks the same as a
    // plain one and IsSingleDimension holds for it.
    if (std::any_of(lowerBounds.begin(), lowerBounds.end(), [](std::int32_t b) { return b != 0; }))
      array.lowerBounds = std::move(lowerBounds);
    Store(id, std::move(array));
  }

  ObjectId ReadBinaryArray() {
    ObjectId id = I32();
    std::uint8_t kind = U8();
    if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) Fail("bad array type");
    // Relies on the three offset kinds having the highest codes; only they carry lower bounds.
    bool offsets = kind >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
    std::size_t rank = Count("array rank");
    if (rank == 0 || rank > 32) Fail("bad array rank");
    std::vector<std::int32_t> lengths;
    // Starts at 1 for the product: lengths 3 and 4 give 3, then 12. One zero length makes the
    // total 0, and it stays so.
    std::size_t total = 1;
    for (std::size_t i = 0; i < rank; ++i) {
      std::size_t length = Count("array length");
      lengths.push_back(static_cast<std::int32_t>(length));
      // Checked per dimension so the product never overflows.
      if (length != 0 && total > elementBudget_ / length) Fail("too many array elements");
      total *= length;
    }
    std::vector<std::int32_t> lowerBounds;
    // The lower bounds sit between the lengths and the element type, so they have to be consumed
    // here.
    if (offsets)
      for (std::size_t i = 0; i < rank; ++i) lowerBounds.push_back(I32());
    TypeInfo element;
    element.binaryType = ReadBinaryType();
    ReadAdditionalInfo(element);
    StoreArray(id, std::move(element), std::move(lengths), std::move(lowerBounds), total);
    return id;
  }

  // A view of the caller's buffer, which must stay alive during the parse. Strings are copied out,
  // so the finished document does not depend on it.
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  ReadLimits limits_;
  Document doc_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Keyed by the id of the class object that brought or reused the metadata; shared, so many
  // objects of one class hold a single copy.
  std::unordered_map<ObjectId, std::shared_ptr<const ClassMeta>> metas_;
  std::vector<std::pair<ObjectId, std::size_t>> references_;  // target, offset of the reference
  std::size_t elementBudget_;
  // Sum over all arrays so far, changed only by Spend.
  std::size_t elementsRead_ = 0;
  int depth_ = 0;
};

}  // namespace

// The document is assigned only if Run returns, so a failed parse yields an error and no partial
// document. The ParseError handler has to come first, since the general one would also match it
// and add its prefix; that one takes the rest, such as a failed allocation.
ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  ReadResult result;
  try {
    result.document = StreamReader(bytes, limits).Run();
  } catch (const ParseError& e) {
    result.error = e.what();
  } catch (const std::exception& e) {
    result.error = std::string("unreadable stream: ") + e.what();
  }
  return result;
}

}  // namespace engine::nrbf
