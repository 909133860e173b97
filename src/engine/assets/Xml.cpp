/*
 * Parses an XML asset with pugixml and copies it into plain XmlElement values, so nothing returned
 * refers to the parser's document.
 */
#include "engine/assets/Xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Faults.h"

namespace engine {
namespace {

XmlElement Copy(const pugi::xml_node& node) {
  // The text is that of the first text node alone; text that follows a child element is left out.
  XmlElement element{node.name(), node.child_value()};
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Copy(child));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Open(const std::string& path) {
  const std::string text = assets::Read(path + ".xml");
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) throw FatalError(fmt::format("{}.xml: byte {}: {}", path, result.offset, result.description()));
  return Copy(document.document_element());
}

const XmlElement& XmlElement::operator[](std::string_view childName) const {
  // Being static, it can be returned by reference. It has no children, so a chain of lookups
  // through a missing name ends here too.
  static const XmlElement kNone;
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? kNone : *found;
}

}  // namespace engine
