/*
 * Tests a writer and a reader for .NET's binary serialization format. Both work on a Document, a
 * table of objects that point at each other by id: Write turns it into bytes, and Read turns bytes
 * back into a Document or an error text. Streams built by hand fix the byte layout independently
 * of the code under test, while RichDocument feeds the round trip and the damage tests. The two
 * sides fail differently: Read reports through its result, Write throws Error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/NrbfList.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"

using namespace engine::nrbf;

namespace {

// Hand-made streams, byte by byte.
struct Bytes {
  // Each method appends and returns the object itself, so a chain of calls reads in stream order.
  std::vector<std::uint8_t> data;
  Bytes& u8(int v) {
    data.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  // Little-endian, lowest byte first: 258 gives 02 01 00 00 and -1 gives FF FF FF FF.
  Bytes& i32(std::int64_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  // The format stores lengths seven bits to a byte, with the top bit meaning that more follow, so
  // 127 is the longest string this can write. The length counts bytes, not characters.
  Bytes& str(const std::string& s) {
    u8(static_cast<int>(s.size()));  // short strings only: one length byte
    for (char c : s) u8(static_cast<unsigned char>(c));
    return *this;
  }
  // Record 0 carries the root's id, a header id of -1 and the format version 1.0.
  Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Bytes& end() { return u8(11); }
};

TypeInfo Int32Type() { return TypeInfo::ForPrimitive(PrimitiveType::Int32); }

// Throws on a missing member, so a test fails with the member's name instead of dereferencing
// null.
const Member& MemberOf(const ClassObject& c, const char* name) {
  const Member* m = c.Find(name);
  if (!m) throw std::runtime_error(std::string("no member ") + name);
  return *m;
}

TEST(NrbfWriter, WritesTheLayoutDotNetProduces) {
  Document doc;
  // An empty class takes the root's id first; its members refer to objects added later, so the
  // real content is put in at the end.
  Reference root = doc.Add(ClassObject{});
  ClassObject child{"B", "L", {}};
  child.Add("v", Int32Type(), Primitive::Int32(5));
  // The same class goes in twice, so that the second object can be written by pointing at the
  // first one's metadata.
  Reference first = doc.Add(child);
  Reference second = doc.Add(child);
  ClassObject a{"A", "L", {}};
  a.Add("x", Int32Type(), Primitive::Int32(7));
  a.Add("s", TypeInfo::ForString(), doc.AddString("hi"));
  a.Add("kids", TypeInfo::ForObjectArray(),
        doc.AddArray(TypeInfo::ForObject(), {first, Null{}, second, Null{}, Null{}}));
  std::get<ClassObject>(doc.objects[root.id]) = a;
  doc.rootId = root.id;

  // Stream ids are handed out in the order things are met, and libraries share the numbering: root
  // 1, library 2, string "hi" 3, array 4, children 5 and 6. Only strings appear inside the record
  // that first mentions them; the array and the classes are written as references and follow
  // later.
  Bytes expected;
  // The five array items become four entries: reference 5, a single null (record 10), reference 6,
  // and a run of two nulls (record 13 with count 2).
  expected.header(1)
      .u8(12)
      .i32(2)
      .str("L")  // library just before the first record that needs it
      .u8(5)
      .i32(1)
      .str("A")
      .i32(3)
      .str("x")
      .str("s")
      .str("kids")
      .u8(0)
      .u8(1)
      .u8(5)
      .u8(8)
      .i32(2)
      .i32(7)  // primitive inline
      .u8(6)
      .i32(3)
      .str("hi")  // string inline where first met
      .u8(9)
      .i32(4)  // the array by reference, written next
      .u8(16)
      .i32(4)
      .i32(5)
      .u8(9)
      .i32(5)
      .u8(10)
      .u8(9)
      .i32(6)
      .u8(13)
      .u8(2)
      .u8(5)
      .i32(5)
      .str("B")
      .i32(1)
      .str("v")
      .u8(0)
      .u8(8)
      .i32(2)
      .i32(5)
      .u8(1)
      .i32(6)
      .i32(5)
      .i32(5)  // same class again: its metadata by id
      .end();
  EXPECT_EQ(Write(doc), expected.data);
}

// One document with every kind of record and value the writer can produce.
Document RichDocument() {
  Document doc;
  // The root's id is needed early, because the children below point back at it; the finished class
  // replaces this one before the return.
  Reference root = doc.Add(ClassObject{});
  ClassObject r{"Sample.Root", "SampleLib, Version=1.0.0.0", {}};
  // The declared type is taken from the value, so the two cannot disagree.
  auto prim = [&](const char* name, Primitive p) { r.Add(name, TypeInfo::ForPrimitive(p.type()), p); };
  prim("bool", Primitive::Boolean(true));
  prim("byte", Primitive::Byte(200));
  prim("sbyte", Primitive::SByte(-5));
  prim("int16", Primitive::Int16(-300));
  prim("uint16", Primitive::UInt16(60000));
  prim("int32", Primitive::Int32(-123456));
  prim("uint32", Primitive::UInt32(4000000000u));
  prim("int64", Primitive::Int64(-1234567890123456789));
  prim("uint64", Primitive::UInt64(18000000000000000000u));
  prim("single", Primitive::Single(1.5f));
  prim("double", Primitive::Double(-2.25));
  // Characters are stored as UTF-8: this one takes two bytes and the next one four, the longest
  // form.
  prim("char", Primitive::Char(U'é'));
  prim("char4", Primitive::Char(U'\U0001F600'));
  prim("decimal", Primitive::Decimal("12.50"));
  prim("timespan", Primitive::TimeSpan(-864000000000));
  prim("datetime", Primitive::DateTime(0x48D3C5F1A2B3C4D5u));
  r.Add("text", TypeInfo::ForString(), doc.AddString("héllo wörld"));
  // One string object behind two members, declared as String and as Object; both must lead to the
  // same id after reading.
  Reference shared = doc.AddString("shared");
  r.Add("shared1", TypeInfo::ForString(), shared);
  r.Add("shared2", TypeInfo::ForObject(), shared);
  // An Object member does not say which primitive it holds, so the value's type has to be written
  // with it.
  r.Add("boxed", TypeInfo::ForObject(), Primitive::Int64(7));
  r.Add("nothing", TypeInfo::ForString(), Null{});

  ClassObject child{"Sample.Child", "OtherLib", {}};
  child.Add("parent", TypeInfo::ForClass("Sample.Root", r.library), root);  // a cycle back to the root
  child.Add("n", Int32Type(), Primitive::Int32(1));
  Reference c1 = doc.Add(child);
  // The second child differs only in n, which shows whether values stay with their own object when
  // the class metadata is shared.
  child.members[1].value = Primitive::Int32(2);
  Reference c2 = doc.Add(child);
  std::vector<Value> objects = {c1, Null{}, Null{}, c2};
  // Makes 306 items: children at 0 and 3, nulls at 1, 2 and 4 to 303, "tail" at 304 and a number
  // at 305. The run of 300 does not fit a one-byte count (at most 255), so it needs the four-byte
  // form.
  objects.insert(objects.end(), 300, Null{});
  objects.push_back(doc.AddString("tail"));
  objects.push_back(Primitive::Int32(5));
  r.Add("objects", TypeInfo::ForObjectArray(), doc.AddArray(TypeInfo::ForObject(), objects));
  r.Add("strings", TypeInfo::ForStringArray(),
        doc.AddArray(TypeInfo::ForString(), {doc.AddString("a"), Null{}, shared}));
  r.Add("doubles", TypeInfo::ForPrimitiveArray(PrimitiveType::Double),
        doc.AddArray(TypeInfo::ForPrimitive(PrimitiveType::Double), {Primitive::Double(0.5), Primitive::Double(-1)}));
  r.Add("list", StringListType(), AddStringList(doc, {"x", "y", "z", "w", "v"}));

  // Lengths 2 and 3 make a two-dimensional array, whose 2 * 3 = 6 items are kept in one flat list.
  ArrayObject grid{Int32Type(), {2, 3}, {}, {}};
  for (int i = 0; i < 6; ++i) grid.items.push_back(Primitive::Int32(i));
  r.Add("grid", TypeInfo::ForObject(), doc.Add(grid));
  // One dimension of length 2 with lower bound 1, so its valid indexes are 1 and 2.
  ArrayObject offset{Int32Type(), {2}, {1}, {Primitive::Int32(8), Primitive::Int32(9)}};
  r.Add("offset", TypeInfo::ForObject(), doc.Add(offset));
  Reference inner = doc.AddArray(Int32Type(), {Primitive::Int32(4)});
  r.Add("jagged", TypeInfo::ForObject(),
        doc.AddArray(TypeInfo::ForPrimitiveArray(PrimitiveType::Int32), {inner, Null{}, inner}));
  // The children are listed in the opposite order from "objects", so the reader has to follow ids
  // and not positions.
  r.Add("children", TypeInfo::ForObject(), doc.AddArray(TypeInfo::ForClass("Sample.Child", "OtherLib"), {c2, c1}));

  std::get<ClassObject>(doc.objects[root.id]) = r;
  doc.rootId = root.id;
  return doc;
}

TEST(NrbfReader, ReadsBackEveryKindOfRecordTheWriterMakes) {
  std::vector<std::uint8_t> bytes = Write(RichDocument());
  ReadResult read = Read(bytes);
  ASSERT_TRUE(read) << read.error;
  const Document& doc = *read.document;
  EXPECT_EQ(doc.rootId, 1);
  // Comparing bytes covers the whole document at once, including parts that the checks below do
  // not look at.
  EXPECT_EQ(Write(doc), bytes);  // nothing lost on the way

  const ClassObject& root = *doc.RootClass();
  EXPECT_EQ(root.name, "Sample.Root");
  EXPECT_EQ(root.library, "SampleLib, Version=1.0.0.0");
  const Document originalDoc = RichDocument();
  const ClassObject& original = *originalDoc.RootClass();
  // Only members that hold primitives are compared directly. A Reference holds an id, which may be
  // numbered differently after a round trip.
  for (const char* name : {"bool", "byte", "sbyte", "int16", "uint16", "int32", "uint32", "int64", "uint64", "single",
                           "double", "char", "char4", "decimal", "timespan", "datetime", "boxed"})
    EXPECT_EQ(MemberOf(root, name).value, MemberOf(original, name).value) << name;
  EXPECT_EQ(*doc.StringAt(MemberOf(root, "text").value), "héllo wörld");
  EXPECT_EQ(MemberOf(root, "shared1").value, MemberOf(root, "shared2").value);
  EXPECT_EQ(MemberOf(root, "nothing").value, Value{Null{}});

  const ArrayObject& objects = *doc.ArrayAt(MemberOf(root, "objects").value);
  ASSERT_EQ(objects.items.size(), 306u);
  const ClassObject* c1 = doc.ClassAt(objects.items[0]);
  const ClassObject* c2 = doc.ClassAt(objects.items[3]);
  ASSERT_TRUE(c1 && c2);
  EXPECT_EQ(c2->name, "Sample.Child");  // read through ClassWithId
  EXPECT_EQ(c2->library, "OtherLib");
  EXPECT_EQ(MemberOf(*c2, "n").value, Value{Primitive::Int32(2)});
  EXPECT_EQ(std::get<Reference>(MemberOf(*c1, "parent").value).id, doc.rootId);
  // These are the first and last positions of both null runs, where a miscount would show.
  for (std::size_t i : {1u, 2u, 4u, 303u}) EXPECT_EQ(objects.items[i], Value{Null{}}) << i;
  EXPECT_EQ(*doc.StringAt(objects.items[304]), "tail");
  EXPECT_EQ(objects.items[305], Value{Primitive::Int32(5)});

  EXPECT_EQ(ReadStringList(doc, MemberOf(root, "list").value), (std::vector<std::string>{"x", "y", "z", "w", "v"}));
  const ArrayObject& grid = *doc.ArrayAt(MemberOf(root, "grid").value);
  EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(grid.items[5], Value{Primitive::Int32(5)});
  EXPECT_EQ(doc.ArrayAt(MemberOf(root, "offset").value)->lowerBounds, std::vector<std::int32_t>{1});
  const ArrayObject& jagged = *doc.ArrayAt(MemberOf(root, "jagged").value);
  EXPECT_EQ(jagged.element.binaryType, BinaryType::PrimitiveArray);
  // Equal references mean that the inner array is one shared object and was not read as two
  // copies.
  EXPECT_EQ(jagged.items[0], jagged.items[2]);
  const ArrayObject& children = *doc.ArrayAt(MemberOf(root, "children").value);
  EXPECT_EQ(children.element, TypeInfo::ForClass("Sample.Child", "OtherLib"));
  EXPECT_EQ(children.items[1], objects.items[0]);
}

TEST(NrbfReader, ReadsRecordsDotNetWritesButOurWriterDoesNot) {
  // Members without types (each value a record), a forward reference, a boxed
  // primitive, libraries between values and bytes after MessageEnd.
  Bytes b;
  b.header(1)
      .u8(12)
      .i32(2)
      .str("Lib")
      .u8(3)
      .i32(1)
      .str("Holder")
      .i32(4)
      .str("a")
      .str("b")
      .str("c")
      .str("d")
      .i32(2)
      .u8(9)
      .i32(7)  // forward reference
      .u8(8)
      .u8(8)
      .i32(42)  // MemberPrimitiveTyped Int32
      .u8(14)
      .i32(2)  // ObjectNullMultiple over c and d
      .u8(12)
      .i32(3)
      .str("Other")  // a library in the middle of the stream
      .u8(2)
      .i32(7)
      .str("System.Object")
      .i32(0)
      .end()
      .u8(0xEE);
  // Object 7 is defined after the member that refers to it, so references can be checked only once
  // the whole stream is read. The null run fills two members at once, and the 0xEE after the end
  // record is ignored.
  ReadResult read = Read(b.data);
  ASSERT_TRUE(read) << read.error;
  const ClassObject& holder = *read.document->RootClass();
  EXPECT_EQ(holder.library, "Lib");
  // This class record gives no member types, so the declared type falls back to Object.
  EXPECT_EQ(MemberOf(holder, "a").type.binaryType, BinaryType::Object);
  EXPECT_EQ(read.document->ClassAt(MemberOf(holder, "a").value)->name, "System.Object");
  EXPECT_EQ(MemberOf(holder, "b").value, Value{Primitive::Int32(42)});
  EXPECT_EQ(MemberOf(holder, "d").value, Value{Null{}});
}

TEST(NrbfReader, MalformedInputFailsCleanly) {
  // Opens a string array with id 1 and the given claimed length; each case appends its own items.
  // The lambda returns by value, so the result outlives the temporary it was built from.
  auto stringArray = [](std::int64_t length) { return Bytes().header(1).u8(17).i32(1).i32(length); };
  Bytes deep = Bytes().header(1);
  // Each array has length 1 and holds the next one. A reader that recurses without a limit could
  // run out of stack over 10000 levels, so an error is expected instead.
  for (int i = 0; i < 10000; ++i) deep.u8(16).i32(i + 1).i32(1);  // arrays nested inline, each in the last
  // Sizes claimed by the stream must not be believed. FF FF FF FF 7F encodes 2^35 - 1, more than a
  // 32-bit length holds, and 0x10000 cubed is 2^48, which would wrap to 0 in 32 bits. A run of
  // 100000 nulls is refused even where it matches the array's length, because a record of a few
  // bytes would fill all that memory.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "no header"},
      {"bad header", Bytes().u8(1).i32(1).i32(-1).i32(1).i32(0).end().data, "no header"},
      {"bad version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().data, "version"},
      {"short header", Bytes().u8(0).i32(1).data, "end of data"},
      {"bad record type", Bytes().header().u8(0x63).data, "record type 99"},
      {"method call", Bytes().header().u8(21).data, "record type 21"},
      {"no message end", Bytes().header().u8(6).i32(1).str("x").data, "end of data"},
      {"string past the end", Bytes().header().u8(6).i32(1).u8(0x7F).u8('x').data, "string longer"},
      {"huge string length", Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).data,
       "out of range"},
      {"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).data, "too many"},
      {"primitive array past the end", Bytes().header().u8(15).i32(1).i32(1000).u8(8).i32(0).data, "longer than"},
      {"huge null run", stringArray(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end().data, "too many"},
      {"many nulls from few bytes", stringArray(100000).u8(14).i32(100000).end().data, "too many"},
      {"null run past the array", stringArray(2).u8(13).u8(3).end().data, "past the end"},
      {"empty null run", stringArray(2).u8(13).u8(0).data, "empty null run"},
      {"negative length", stringArray(-1).data, "negative"},
      {"huge binary array", Bytes().header().u8(7).i32(1).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).data,
       "too many"},
      {"bad primitive type", Bytes().header().u8(15).i32(1).i32(1).u8(18).data, "primitive type"},
      {"bad binary type", Bytes().header().u8(4).i32(1).str("C").i32(1).str("m").u8(9).data, "binary type"},
      {"huge member count", Bytes().header().u8(2).i32(1).str("C").i32(0x7FFFFFFF).data, "member count"},
      {"unknown library", Bytes().header().u8(3).i32(1).str("C").i32(0).i32(5).end().data, "library id 5"},
      {"missing metadata", Bytes().header().u8(1).i32(1).i32(9).end().data, "metadata"},
      {"duplicate id", Bytes().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().data, "used twice"},
      {"missing reference", stringArray(1).u8(9).i32(77).end().data, "missing object 77"},
      {"missing root", Bytes().header(5).u8(6).i32(1).str("a").end().data, "root object 5"},
      {"reference at top level", Bytes().header().u8(9).i32(1).end().data, "record type 9"},
      {"deep nesting", deep.data, "nested too deeply"},
  };
  for (const Case& c : cases) {
    ReadResult read = Read(c.bytes);
    EXPECT_FALSE(read) << c.name;
    // The text is matched as well, so a case cannot pass by failing for some other reason.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
  }
}

TEST(NrbfReader, CutOrDamagedStreamsNeverCrash) {
  const std::vector<std::uint8_t> bytes = Write(RichDocument());
  // The end record is the stream's last byte, so every shorter prefix, the empty one included, is
  // incomplete and must fail with a message.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ReadResult read = Read(std::span(bytes).first(length));
    EXPECT_FALSE(read) << "cut at " << length;
    EXPECT_FALSE(read.error.empty());
  }
  // Damage: whatever comes out, it is a document or an error, within bounds.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (std::uint8_t v : {0x00, 0x0A, 0x7F, 0xFF}) {
      // A fresh copy each time keeps the damage to a single byte.
      std::vector<std::uint8_t> damaged = bytes;
      damaged[at] = v;
      ReadResult read = Read(damaged);
      // Exactly one of the two must hold: a document with no error text, or no document and some
      // text. Damage inside a plain value can still give a valid document, so success is allowed.
      EXPECT_NE(read.ok(), !read.error.empty()) << "byte " << at;
    }
  }
}

TEST(NrbfWriter, RefusesDocumentsItCannotWrite) {
  // Builds a document that is sound except for its single member, so a refusal can come only from
  // that pairing of type and value.
  auto withMember = [](TypeInfo type, Value value) {
    Document doc;
    ClassObject c{"C", "L", {}};
    c.Add("m", std::move(type), std::move(value));
    doc.rootId = doc.Add(c).id;
    return doc;
  };
  Document noRoot;
  Document badLengths;
  // The one dimension claims 3 items but a single item is given; the lengths multiplied together
  // must equal the item count.
  badLengths.rootId = badLengths.Add(ArrayObject{Int32Type(), {3}, {}, {Primitive::Int32(1)}}).id;
  // The member cases are a Boolean declared as Int32, a null where a primitive is stored inline, a
  // number declared as a string, and a reference to id 99, which was never added.
  const Document cases[] = {
      noRoot,
      badLengths,
      withMember(Int32Type(), Primitive::Boolean(true)),
      withMember(Int32Type(), Null{}),
      withMember(TypeInfo::ForString(), Primitive::Int32(1)),
      withMember(TypeInfo::ForObject(), Reference{99}),
  };
  for (const Document& doc : cases) EXPECT_THROW(Write(doc), Error);
}

}  // namespace
