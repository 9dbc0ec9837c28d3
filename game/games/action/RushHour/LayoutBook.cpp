/*
 * Reads the layouts file into parsed layouts and picks the start layout and the difficulty pools
 * from them by name. Read first parses every layout, then resolves the names, with the settings
 * going before the file, and last checks what the pools and the board need. Each pool holds
 * copies, so the book does not depend on the list it was drawn from.
 */
#include "game/games/action/RushHour/LayoutBook.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/platform/Settings.h"

namespace RushHour {
namespace {

const nlohmann::json& Document(const std::string& file) {
  const nlohmann::json& doc = engine::Assets::JsonRef(file);
  // The key is checked before it is looked up, because operator[] on a const json object must not
  // be given a missing key.
  if (!doc.is_object() || !doc.contains("layouts") || !doc["layouts"].is_object())
    throw LayoutError("'" + file + "' holds no layouts");
  return doc;
}

std::vector<std::string> Names(const nlohmann::json& doc, const std::string& key) {
  const nlohmann::json* chosen = engine::Settings::Find("rushhour." + key);
  // The choice yields a temporary copy, which the reference keeps alive to the end of the
  // function. A key found in neither place gives an empty list, not an error.
  const nlohmann::json& list = chosen ? *chosen : doc.value(key, nlohmann::json::array());
  std::vector<std::string> names;
  if (!list.is_array()) throw LayoutError("the pool '" + key + "' is not a list of layout names");
  for (const auto& n : list) {
    if (!n.is_string()) throw LayoutError("the pool '" + key + "' holds something that is not a layout name");
    names.push_back(n.get<std::string>());
  }
  return names;
}

const Layout& Named(const std::vector<Layout>& all, const std::string& name, const std::string& pool) {
  for (const Layout& l : all)
    if (l.name == name) return l;
  throw LayoutError("the pool '" + pool + "' names '" + name + "', which is not a layout");
}

std::vector<Layout> Pool(const nlohmann::json& doc, const std::vector<Layout>& all, const std::string& key) {
  std::vector<Layout> pool;
  for (const std::string& name : Names(doc, key)) pool.push_back(Named(all, name, key));
  return pool;
}

}  // namespace

std::vector<Layout> LayoutBook::ReadAll(const std::string& file) {
  const nlohmann::json& doc = Document(file);
  const int exitRow = doc.value("exitRow", 2);
  std::vector<Layout> all;
  for (const auto& [name, rows] : doc["layouts"].items()) {
    if (!rows.is_array()) throw LayoutError("layout '" + name + "' is not a list of rows");
    std::vector<std::string> text;
    // A row that is not a string becomes an empty one, which ParseLayout then refuses with the
    // layout's name.
    for (const auto& r : rows) text.push_back(r.is_string() ? r.get<std::string>() : std::string());
    all.push_back(ParseLayout(name, text, exitRow));
  }
  return all;
}

LayoutBook LayoutBook::Read(const std::string& file) {
  const nlohmann::json& doc = Document(file);
  const std::vector<Layout> all = ReadAll(file);
  LayoutBook book;
  const nlohmann::json* startSetting = engine::Settings::Find("rushhour.startLevel");
  // A setting that is not a string is passed over and the file's own start level is used.
  const std::string start = startSetting && startSetting->is_string() ? startSetting->get<std::string>()
                                                                      : doc.value("startLevel", std::string());
  book.start = Named(all, start, "startLevel");
  book.easy = Pool(doc, all, "easyLevels");
  book.medium = Pool(doc, all, "mediumLevels");
  book.hard = Pool(doc, all, "hardLevels");
  if (book.easy.size() < 2)
    throw LayoutError("the easy pool needs at least two layouts to draw a different one each round; it has " +
                      std::to_string(book.easy.size()));
  // This covers every layout of the file, even one in no pool, since the scene builds a single
  // board, sized by the start layout, for all of them.
  for (const Layout& l : all)
    if (l.columns != book.start.columns || l.rows != book.start.rows)
      throw LayoutError("layout '" + l.name + "' is not the size of the board");
  return book;
}

}  // namespace RushHour
