#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/Behaviour.h"

namespace game {

/// One bundle: the name of its file and of the template inside, and the bundles that must be loaded first.
struct ABBase {
  std::string ABName;
  /// The template that the build packs.
  std::string ABEditorPath;
  std::vector<std::string> ABDependence;
};

struct AssetBundleConfig {
  static AssetBundleConfig Read(const std::string& path);

  std::vector<ABBase> ABList;
};

/// Loads templates from bundles, zip files that hold a template and its assets (cmake/Bundles.cmake), and keeps each
/// bundle open for as long as a loaded template uses it. A bundle never hides a file of the game, so its materials draw
/// with the game's own shaders. Failures are logged, and answered with nothing or with false.
class Manager_AB final : public Behaviour {
 public:
  /// Reads the list of bundles, up to the first name that is repeated.
  void Load();

  Template GetGoInAB(const std::string& name);
  Ref<Node> InstantiateGoInAB(const std::string& name, const Ref<Node>& parent = {});
  Ref<Node> InstantiateGoInAB(const std::string& name, Vec3 position, Quat rotation);
  /// Clones that were made of the template live on.
  bool UnloadGoInAB(const std::string& name);
  /// Ends the preview too.
  void UnloadAllAB();

  /// Scrolls two copies of that scene's terrain, in place of the previous preview.
  void LoadPreviewTerrain(int sceneIndex);

  void Destroyed() override { UnloadAllAB(); }

 private:
  static constexpr int kNoTerrain = -1;

  /// False if the bundle could not be opened; the use is counted all the same.
  bool AddUser(const std::string& bundle, const std::string& user);
  /// False if the bundle is not in use.
  bool RemoveUser(const std::string& bundle, const std::string& user);
  void ReleaseDependencies(const std::string& name);
  void CloseBundle(const std::string& bundle);
  void EndPreview();

  /// The bundles that each depends on.
  std::map<std::string, std::vector<std::string>> abDic;
  std::map<std::string, Template> goInABPool;
  /// The templates that use each bundle.
  std::map<std::string, std::vector<std::string>> ab_usedGo_names;
  /// The file of each open bundle.
  std::map<std::string, std::string> ab_name;
  std::string streamPath;

  RoutineHandle previewTerrain;
  Ref<Node> terrain_last;
  Ref<Node> terrain_next;
  int currentTerrainIndex = kNoTerrain;
};

}  // namespace game
