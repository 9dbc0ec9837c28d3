/*
 * Wraps pugixml behind strings and light element views. Parse fills the document, root and Select
 * hand out views, and Child and Children step on from them. A view keeps only the raw node pointer
 * and rebuilds pugixml's handle for each query, so views taken before a new Parse must not be used
 * after it.
 */
#include "engine/platform/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

}  // namespace

// No null check is needed here or in text(): pugixml answers an empty string for a null node.
std::string XmlElement::name() const { return Node(node_).name(); }

std::string XmlElement::text() const { return Node(node_).text().get(); }

bool XmlElement::HasAttribute(std::string_view name) const {
  // Copied into a std::string because pugixml needs a terminated string, which a string_view may
  // not be.
  return node_ && Node(node_).attribute(std::string(name).c_str());
}

std::string XmlElement::Attribute(std::string_view name) const {
  return node_ ? Node(node_).attribute(std::string(name).c_str()).value() : "";
}

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node_) return {};
  return XmlElement(Node(node_).child(std::string(name).c_str()).internal_object());
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  const std::string wanted(name);  // the iteration keeps pointing at it
  for (pugi::xml_node c : Node(node_).children(wanted.c_str())) out.push_back(XmlElement(c.internal_object()));
  return out;
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text, std::string* error) {
  pugi::xml_parse_result result = doc_->load_buffer(text.data(), text.size());
  if (result) {
    if (!doc_->document_element()) {
      if (error) *error = "no root element";
      doc_->reset();
      return false;
    }
    return true;
  }
  if (error) *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
  // pugixml keeps what it read before the error; the reset drops it, so root() is empty after a
  // failed parse.
  doc_->reset();
  return false;
}

XmlElement XmlDocument::root() const { return XmlElement(doc_->document_element().internal_object()); }

std::vector<XmlElement> XmlDocument::Select(std::string_view xpath) const {
  std::vector<XmlElement> out;
  try {
    // An XPath can also match attributes, for which node() is null; those are skipped.
    for (const pugi::xpath_node& n : doc_->select_nodes(std::string(xpath).c_str()))
      if (n.node()) out.push_back(XmlElement(n.node().internal_object()));
  } catch (const pugi::xpath_exception& e) {
    // A bad query answers an empty list, just like one without matches, so only the log tells them
    // apart.
    Log::Error(std::string("Xml: bad query '") + std::string(xpath) + "': " + e.what());
  }
  return out;
}

}  // namespace engine
