#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element of an XML file among the assets, with everything in it.
struct XmlElement {
  /// The file's top element; its path leaves out the ".xml". Throws a FatalError that names the file if it is broken.
  static XmlElement Open(const std::string& path);

  /// The first child of that name, or an empty element.
  const XmlElement& operator[](std::string_view childName) const;

  std::string name;
  std::string text;
  std::vector<XmlElement> children;
};

}  // namespace engine
