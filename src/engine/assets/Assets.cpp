/*
 * Reads files through PhysFS and keeps loaded assets in one cache. An AssetFolders object must
 * live for as long as anything is read, since it starts PhysFS, mounts the folders and shuts it
 * all down. Archives can come and go in between, and unmounting one also drops the cached assets
 * whose files it supplied.
 */
#include "engine/assets/Assets.h"

#include <fmt/core.h>
#include <physfs.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/assets/Cache.h"
#include "engine/scene/Faults.h"

namespace engine {
namespace {

// The type is part of the key, so one path can be loaded as several types. The cache's own pointer
// counts as one owner, which ForgetUnused relies on.
std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> cache;

[[noreturn]] void Fail(std::string_view path) {
  const char* reason = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
  throw FatalError(fmt::format("{}: {}", path, reason ? reason : "cannot be read"));
}

/// Whether the archive supplies the file of an asset, whose path lacks the extension.
bool ComesFrom(const std::string& asset, const std::string& archive) {
  // "Textures/Rock" gives "Textures/". Without a slash, rfind gives npos, adding 1 wraps it to 0,
  // and the folder is empty.
  const std::string folder = asset.substr(0, asset.rfind('/') + 1);
  return std::ranges::any_of(assets::List(folder), [&](const std::string& name) {
    const std::string file = folder + name;
    // The dot keeps "Rock" from matching "Rocky.png". PhysFS names the first place in its search
    // order that has the file, so an archive whose copy is hidden by an earlier one does not
    // count.
    const char* origin = file.starts_with(asset + ".") ? PHYSFS_getRealDir(file.c_str()) : nullptr;
    return origin && origin == archive;
  });
}

}  // namespace

AssetFolders::AssetFolders(const std::vector<std::string>& folders) {
  if (!PHYSFS_init(nullptr)) Fail("assets");
  for (const std::string& folder : folders) {
    // The 1 appends to the search order, so of two folders with the same file the earlier one
    // wins.
    if (PHYSFS_mount(folder.c_str(), nullptr, 1)) continue;
    // Fetched before the shutdown, which would lose it. The shutdown is done by hand because no
    // destructor runs for an object whose constructor throws.
    const PHYSFS_ErrorCode error = PHYSFS_getLastErrorCode();
    PHYSFS_deinit();
    throw FatalError(fmt::format("{}: {}", folder, PHYSFS_getErrorByCode(error)));
  }
}

AssetFolders::~AssetFolders() {
  cache.clear();
  PHYSFS_deinit();
}

namespace assets {

bool Exists(const std::string& path) { return PHYSFS_exists(path.c_str()) != 0; }

std::string Read(const std::string& path) {
  const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
  // A failed open and an unknown length both end up as -1.
  const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
  if (length < 0) Fail(path);
  std::string bytes(length, '\0');
  if (PHYSFS_readBytes(file.get(), bytes.data(), length) != length) Fail(path);
  return bytes;
}

std::vector<std::string> List(const std::string& folder) {
  const std::unique_ptr<char*, void (*)(void*)> list(PHYSFS_enumerateFiles(folder.c_str()), PHYSFS_freeList);
  std::vector<std::string> names;
  for (char** name = list.get(); name && *name; ++name) names.emplace_back(*name);
  // Gives callers a fixed order, whatever order PhysFS lists the names in.
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> FindAll(const std::string& folder, std::string_view extension) {
  std::vector<std::string> paths;
  for (const std::string& name : List(folder)) {
    const std::string path = fmt::format("{}/{}", folder, name);
    if (name.ends_with(extension)) {
      paths.push_back(path.substr(0, path.size() - extension.size()));
    } else {
      // A name without the extension is tried as a folder; if it is a plain file, its listing is
      // empty and adds nothing.
      std::ranges::move(FindAll(path, extension), std::back_inserter(paths));
    }
  }
  return paths;
}

bool MountArchive(const std::string& path) {
  PHYSFS_File* file = PHYSFS_openRead(path.c_str());
  if (!file) return false;
  // A successful mount hands the file over to PhysFS, so it is closed below only when no mount
  // took place. An archive that is already mounted still counts as success.
  if (!PHYSFS_getMountPoint(path.c_str()) && PHYSFS_mountHandle(file, path.c_str(), nullptr, 1)) return true;
  PHYSFS_close(file);
  return PHYSFS_getMountPoint(path.c_str()) != nullptr;
}

void UnmountArchive(const std::string& path) {
  // Must come before the unmount, because afterwards PhysFS can no longer tell which files the
  // archive supplied.
  std::erase_if(cache, [&](const auto& entry) { return ComesFrom(entry.first.first, path); });
  PHYSFS_unmount(path.c_str());
}

std::shared_ptr<const void> Cached(const std::type_info& type, const std::string& path,
                                   const std::function<std::shared_ptr<const void>()>& load) {
  const auto found = cache.find({path, type});
  // The load runs before the entry is made, so if it throws nothing is stored and the next call
  // tries again. It may itself load other assets into the cache.
  return found != cache.end() ? found->second
                              : cache.emplace(std::pair{path, std::type_index(type)}, load()).first->second;
}

void ForgetUnused(const std::type_info& type) {
  // A count of 1 means that the cache is the last owner.
  std::erase_if(cache, [&](const auto& entry) { return entry.second.use_count() == 1 && entry.first.second == type; });
}

}  // namespace assets
}  // namespace engine
