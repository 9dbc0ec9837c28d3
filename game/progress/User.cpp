/*
 * Turns a profile into the bytes of one class record and back. SerializeUser adds each field to
 * the record under a fixed name, and DeserializeUser looks the fields up by those same names, with
 * one small reader per kind of value. Plain numbers and Booleans sit in the record itself, while
 * strings, lists and the flag array are reached through the document. A reader writes its output
 * only once it has a usable value, which is what leaves defaults in place.
 */
#include "game/progress/User.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/NrbfList.h"
#include "engine/platform/NrbfReader.h"
#include "engine/platform/NrbfWriter.h"

namespace nrbf = engine::nrbf;

namespace {

// The code library the record's class belongs to, as the .NET build named it.
constexpr const char* kLibrary = "Sunvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

nrbf::TypeInfo PrimitiveMember(nrbf::PrimitiveType t) { return nrbf::TypeInfo::ForPrimitive(t); }

void WrongType(const char* member) {
  engine::Log::Warning(std::string("User: member '") + member + "' has an unexpected type; keeping its default");
}

// Null covers two cases: a missing member, passed over in silence, and one that is no primitive,
// already logged here, so callers just return.
const nrbf::Primitive* PrimitiveOf(const nrbf::ClassObject& record, const char* member) {
  const nrbf::Member* m = record.Find(member);
  if (!m) return nullptr;
  const auto* p = std::get_if<nrbf::Primitive>(&m->value);
  if (!p) WrongType(member);
  return p;
}

void ReadBool(const nrbf::ClassObject& record, const char* member, bool& out) {
  const nrbf::Primitive* p = PrimitiveOf(record, member);
  if (!p) return;
  // Tests whether the value is a Boolean at all, not whether it is true, so a stored false is
  // copied too.
  if (auto v = p->AsBool())
    out = *v;
  else
    WrongType(member);
}

void ReadInt(const nrbf::ClassObject& record, const char* member, int& out) {
  const nrbf::Primitive* p = PrimitiveOf(record, member);
  if (!p) return;
  auto v = p->AsInteger();
  // Checked before the cast, which would otherwise change a number too large for int: with 32
  // bits, 2147483648 is refused and the field keeps its default.
  if (v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max())
    out = static_cast<int>(*v);
  else
    WrongType(member);
}

void ReadString(const nrbf::Document& doc, const nrbf::ClassObject& record, const char* member, std::string& out) {
  const nrbf::Member* m = record.Find(member);
  if (!m) return;
  if (const std::string* s = doc.StringAt(m->value))
    out = *s;
  else
    WrongType(member);
}

void ReadList(const nrbf::Document& doc, const nrbf::ClassObject& record, const char* member,
              std::vector<std::string>& out) {
  const nrbf::Member* m = record.Find(member);
  if (!m) return;
  if (auto list = nrbf::ReadStringList(doc, m->value))
    out = std::move(*list);
  else
    WrongType(member);
}

void ReadFlags(const nrbf::Document& doc, const nrbf::ClassObject& record, const char* member, std::vector<bool>& out) {
  const nrbf::Member* m = record.Find(member);
  if (!m) return;
  const nrbf::ArrayObject* array = doc.ArrayAt(m->value);
  if (!array) {
    WrongType(member);
    return;
  }
  // The length comes from the file and may differ from the album's size; Controller::Placed checks
  // its index and Controller::Drop lengthens a short list.
  std::vector<bool> flags;
  flags.reserve(array->items.size());
  for (const nrbf::Value& item : array->items) {
    const auto* p = std::get_if<nrbf::Primitive>(&item);
    // An item that is no Boolean still takes its slot, as false, because the position is the
    // sticker's index; skipping it would shift the later flags.
    flags.push_back(p && p->AsBool().value_or(false));
  }
  out = std::move(flags);
}

}  // namespace

std::vector<std::uint8_t> SerializeUser(const User& user) {
  using nrbf::PrimitiveType;
  nrbf::Document doc;
  nrbf::ClassObject record;
  record.name = "User";
  record.library = kLibrary;
  // Each name must equal the one DeserializeUser asks for. If only one side changed, the member
  // would count as missing and the saved value would be lost on load.
  record.Add("Language", nrbf::TypeInfo::ForString(), doc.AddString(user.Language));
  record.Add("FirstTime", PrimitiveMember(PrimitiveType::Boolean), nrbf::Primitive::Boolean(user.FirstTime));
  record.Add("Muted", PrimitiveMember(PrimitiveType::Boolean), nrbf::Primitive::Boolean(user.Muted));
  record.Add("Advertisement", PrimitiveMember(PrimitiveType::Boolean), nrbf::Primitive::Boolean(user.Advertisement));
  record.Add("difficulty", PrimitiveMember(PrimitiveType::Int32), nrbf::Primitive::Int32(user.difficulty));
  record.Add("starsAmount", PrimitiveMember(PrimitiveType::Int32), nrbf::Primitive::Int32(user.starsAmount));
  record.Add("gamesCompleted", nrbf::StringListType(), nrbf::AddStringList(doc, user.gamesCompleted));
  record.Add("gamesUnlocked", nrbf::StringListType(), nrbf::AddStringList(doc, user.gamesUnlocked));
  record.Add("stickersUnblocked", PrimitiveMember(PrimitiveType::Int32),
             nrbf::Primitive::Int32(user.stickersUnblocked));
  std::vector<nrbf::Value> flags;
  flags.reserve(user.stickerPlaced.size());
  for (bool placed : user.stickerPlaced) flags.emplace_back(nrbf::Primitive::Boolean(placed));
  record.Add("stickerPlaced", nrbf::TypeInfo::ForPrimitiveArray(PrimitiveType::Boolean),
             doc.AddArray(PrimitiveMember(PrimitiveType::Boolean), std::move(flags)));
  record.Add("buildGameVehicle", PrimitiveMember(PrimitiveType::Int32), nrbf::Primitive::Int32(user.buildGameVehicle));
  // The record is moved from here, so this comes after the last Add; the id marks it as the root
  // that DeserializeUser gets through RootClass.
  doc.rootId = doc.Add(std::move(record)).id;
  return nrbf::Write(doc);
}

UserParseResult DeserializeUser(std::span<const std::uint8_t> bytes) {
  // Both early returns leave user empty, and UserFile::Load takes that as failure and passes the
  // error on.
  UserParseResult result;
  nrbf::ReadResult read = nrbf::Read(bytes);
  if (!read) {
    result.error = read.error;
    return result;
  }
  const nrbf::Document& doc = *read.document;
  const nrbf::ClassObject* record = doc.RootClass();
  if (!record) {
    result.error = "the root object is not a class record";
    return result;
  }
  // Class and library names are not checked: files from renamed builds still load.
  User user;
  ReadString(doc, *record, "Language", user.Language);
  ReadBool(*record, "FirstTime", user.FirstTime);
  ReadBool(*record, "Muted", user.Muted);
  ReadBool(*record, "Advertisement", user.Advertisement);
  ReadInt(*record, "difficulty", user.difficulty);
  ReadInt(*record, "starsAmount", user.starsAmount);
  ReadList(doc, *record, "gamesCompleted", user.gamesCompleted);
  ReadList(doc, *record, "gamesUnlocked", user.gamesUnlocked);
  ReadInt(*record, "stickersUnblocked", user.stickersUnblocked);
  ReadFlags(doc, *record, "stickerPlaced", user.stickerPlaced);
  ReadInt(*record, "buildGameVehicle", user.buildGameVehicle);
  result.user = std::move(user);
  return result;
}
