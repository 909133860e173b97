#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A record of what the game does to the outside world, for tests to read. The real game provides none, and then
/// nothing is kept.
struct Journal {
  using Params = std::vector<std::pair<std::string, std::string>>;
  struct Entry {
    std::string kind;
    std::string name;
    /// The text of a JSON object, or empty.
    std::string params;
  };

  /// Adds to the current world's journal. The kinds: sound, vibrate, url, ad, attribution, purchase, event.
  static void Note(std::string_view kind, std::string_view name, const Params& params = {});
  /// For parameters that are not all texts: `object` is the text of a JSON object.
  static void NoteJson(std::string_view kind, std::string_view name, std::string_view object);

  std::vector<Entry> entries;
};

}  // namespace engine
