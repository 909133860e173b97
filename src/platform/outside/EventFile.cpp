#include "platform/outside/EventFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

void EventFile::Append(const engine::Json& event) const {
  const std::string line = event.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + '\n';
  if (line.size() > limit_ / 2) return;

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path_, missing);
  if (!missing && size + line.size() > limit_) DropOlderHalf();
  std::ofstream(path_, std::ios::app) << line;
}

void EventFile::DropOlderHalf() const {
  std::ifstream file(path_);
  file.seekg(-static_cast<std::streamoff>(limit_ / 2), std::ios::end);
  std::string partialLine;
  std::getline(file, partialLine);
  std::ostringstream newer;
  newer << file.rdbuf();
  std::ofstream(path_) << newer.str();
}

}  // namespace platform
