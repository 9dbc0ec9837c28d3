#pragma once
// Reading XML documents (pugixml underneath). A document owns its nodes;
// an XmlElement is a light view of one element that is valid while its
// document lives. Empty views stand for "not there": every query on one
// answers empty, so lookups chain without checks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine {

class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }

  std::string name() const;
  // The text inside the element (its first text or CDATA child).
  std::string text() const;
  bool HasAttribute(std::string_view name) const;
  std::string Attribute(std::string_view name) const;  // empty when missing
  XmlElement Child(std::string_view name) const;       // the first of that name
  std::vector<XmlElement> Children(std::string_view name) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;  // owned by the document
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Replaces the contents. False, with the reason and byte offset in
  // `error`, when the text is no well-formed document (truncated, HTML...).
  bool Parse(std::string_view text, std::string* error = nullptr);
  XmlElement root() const;
  // Elements matching an XPath such as "/moreapps/app", in document order.
  std::vector<XmlElement> Select(std::string_view xpath) const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine
