/*
 * Mounts bundle archives on demand, loads the template inside and records which templates use
 * which bundle. Load fills the dependency table that the other calls look names up in, so it has
 * to run first. GetGoInAB enters a template as user of its own bundle and of its dependencies;
 * UnloadGoInAB withdraws those entries, and a bundle closes when its last user goes. The terrain
 * preview is built on the same calls.
 */
#include "core/manager/Manager_AB.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "core/manager/RoadScroll.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Xml.h"
#include "engine/base/Log.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Templates.h"

namespace game {

REGISTER_COMPONENT(Manager_AB);

namespace {

std::string TemplateIn(const std::string& bundle) { return "Bundled/" + bundle; }

std::string TerrainName(int sceneIndex) { return "场景" + std::to_string(sceneIndex); }

// Rules out separators and the two dot names, so that streamPath plus the name denotes an entry
// directly in the bundle folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

bool Refuse(const std::string& name, const std::string& reason) {
  logging::Error("当前名称:" + name + reason);
  return false;
}

}  // namespace

AssetBundleConfig AssetBundleConfig::Read(const std::string& path) {
  const XmlElement file = XmlElement::Open(path);
  AssetBundleConfig config;
  for (const XmlElement& entry : file["ABList"].children) {
    ABBase& bundle = config.ABList.emplace_back(ABBase{entry["ABName"].text, entry["ABEditorPath"].text});
    for (const XmlElement& dependency : entry["ABDependence"].children) bundle.ABDependence.push_back(dependency.text);
  }
  return config;
}

void Manager_AB::Load() {
  streamPath = "Bundles/";
  for (const ABBase& bundle : AssetBundleConfig::Read("abConfigXML").ABList) {
    if (!abDic.emplace(bundle.ABName, bundle.ABDependence).second) {
      return logging::Error("存在重复的AB包名：" + bundle.ABName);
    }
  }
}

Template Manager_AB::GetGoInAB(const std::string& name) {
  if (const auto pooled = goInABPool.find(name); pooled != goInABPool.end()) return pooled->second;
  if (!abDic.contains(name)) {
    logging::Error("不存在：" + name + " 的名称的物体");
    return {};
  }

  bool opened = true;
  // The &= does not short-circuit: after a failure the remaining uses are still recorded, so the
  // clean-up below can withdraw the complete set. Only the dependencies listed for this bundle are
  // mounted; theirs are not followed.
  for (const std::string& dependency : abDic.at(name)) opened &= AddUser(dependency, name);
  opened &= AddUser(name, name);
  try {
    if (opened) return goInABPool.emplace(name, LoadTemplate(TemplateIn(name))).first->second;
  } catch (const FatalError& error) {
    logging::Error(error.what());
  }
  // Reached if a bundle did not open or the template failed to load. Nothing was pooled, so a
  // later call tries again from the start.
  RemoveUser(name, name);
  ReleaseDependencies(name);
  return {};
}

Ref<Node> Manager_AB::InstantiateGoInAB(const std::string& name, const Ref<Node>& parent) {
  const Template source = GetGoInAB(name);
  return source ? source->Clone(parent) : nullptr;
}

Ref<Node> Manager_AB::InstantiateGoInAB(const std::string& name, Vec3 position, Quat rotation) {
  const Template source = GetGoInAB(name);
  return source ? source->Clone(position, rotation) : nullptr;
}

bool Manager_AB::UnloadGoInAB(const std::string& name) {
  // The pool lets go of the template before RemoveUser can close its bundle.
  if (goInABPool.erase(name) == 0) return Refuse(name, "不在ab对象池中");
  if (!RemoveUser(name, name)) return Refuse(name, "不在包引用关系表中");
  if (!abDic.contains(name)) return Refuse(name, "不在ab配置表中");
  ReleaseDependencies(name);
  return true;
}

void Manager_AB::UnloadAllAB() {
  EndPreview();
  // With the old index kept, the next preview of another scene would try to unload a terrain that
  // is no longer pooled, and log a refusal.
  currentTerrainIndex = kNoTerrain;
  goInABPool.clear();
  // Closes each bundle whoever still uses it. The table is emptied up front, and CloseBundle does
  // not touch it.
  for (const auto& [bundle, users] : std::exchange(ab_usedGo_names, {})) CloseBundle(bundle);
}

void Manager_AB::LoadPreviewTerrain(int sceneIndex) {
  EndPreview();
  terrain_last = InstantiateGoInAB(TerrainName(sceneIndex));
  terrain_next = InstantiateGoInAB(TerrainName(sceneIndex));
  const int previous = std::exchange(currentTerrainIndex, terrain_last ? sceneIndex : kNoTerrain);
  // The old terrain goes only after the new one is loaded, so a bundle that both use stays open in
  // between. Showing the same scene again keeps its template.
  if (previous != kNoTerrain && previous != sceneIndex) UnloadGoInAB(TerrainName(previous));
  if (!terrain_last) return;
  Medium().SetBattleSceneLightFog();
  previewTerrain = StartRoutine(Unend(kMenuFinalTime, kSceneLength, terrain_last, terrain_next));
}

bool Manager_AB::AddUser(const std::string& bundle, const std::string& user) {
  // The use is entered before the attempt to open, so callers must withdraw it with RemoveUser
  // even when this returns false.
  ab_usedGo_names[bundle].push_back(user);
  if (ab_name.contains(bundle)) return true;
  const std::string file = streamPath + bundle;
  if (!IsPlainFileName(bundle) || !assets::MountArchive(file)) {
    logging::Error(file + ": the bundle cannot be opened");
    return false;
  }
  ab_name.emplace(bundle, file);
  return true;
}

bool Manager_AB::RemoveUser(const std::string& bundle, const std::string& user) {
  const auto entry = ab_usedGo_names.find(bundle);
  if (entry == ab_usedGo_names.end()) return false;
  std::vector<std::string>& users = entry->second;
  // Erases a single entry, the counterpart of one AddUser.
  if (const auto use = std::ranges::find(users, user); use != users.end()) users.erase(use);
  if (users.empty()) {
    // No empty list is left behind, which is why a missing entry means "not in use". The name is
    // read again after the erase, so callers must not pass a reference to this map's own key.
    ab_usedGo_names.erase(entry);
    CloseBundle(bundle);
  }
  return true;
}

void Manager_AB::ReleaseDependencies(const std::string& name) {
  for (const std::string& dependency : abDic.at(name)) {
    if (!RemoveUser(dependency, name)) Refuse(name, "的依赖包:" + dependency + "不在包引用关系中");
  }
}

void Manager_AB::CloseBundle(const std::string& bundle) {
  const auto open = ab_name.extract(bundle);
  // A bundle that never opened has no entry here, so there is nothing to undo.
  if (!open) return;
  // The template is unloaded while the archive that holds it is still mounted.
  UnloadTemplate(TemplateIn(bundle));
  assets::UnmountArchive(open.mapped());
}

void Manager_AB::EndPreview() {
  // The routine was given both terrains, so it stops before they are destroyed. The exchange
  // clears the members, which makes a second call harmless.
  previewTerrain.Stop();
  for (const Ref<Node>& terrain : {std::exchange(terrain_last, {}), std::exchange(terrain_next, {})}) {
    if (terrain) terrain->Destroy();
  }
}

}  // namespace game
