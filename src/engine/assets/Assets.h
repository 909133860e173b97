#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Something loaded from the asset folder, shared by all who use it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Opens the asset folders for as long as it lives. A file in an earlier folder hides that of a later one.
class AssetFolders {
 public:
  explicit AssetFolders(const std::vector<std::string>& folders);
  AssetFolders(const AssetFolders&) = delete;
  ~AssetFolders();
};

// Paths are relative to the asset folder, and cannot lead out of it.
namespace assets {

bool Exists(const std::string& path);
/// The whole file. Throws a FatalError that names it if it cannot be read.
std::string Read(const std::string& path);
/// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);
/// The files under a folder, at any depth, that end in `extension`: as paths without it, sorted.
std::vector<std::string> FindAll(const std::string& folder, std::string_view extension);

/// Adds the contents of a zip file among the assets to them, behind all that is there. False if it cannot be opened.
bool MountArchive(const std::string& path);
/// Takes them away again, and forgets what was loaded from them.
void UnmountArchive(const std::string& path);

std::shared_ptr<const void> Cached(const std::type_info& type, const std::string& path,
                                   const std::function<std::shared_ptr<const void>()>& load);

/// The asset at that path, made once by `static Asset<T> T::Load(const std::string& path)`. By convention a path has
/// no extension: "Models/guns/Rifle".
template <class T>
Asset<T> Load(const std::string& path) {
  return std::static_pointer_cast<const T>(Cached(typeid(T), path, [&] { return T::Load(path); }));
}

}  // namespace assets
}  // namespace engine
