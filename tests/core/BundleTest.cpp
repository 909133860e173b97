/*
 * Checks how Manager_AB opens asset bundles, hands out templates and clones from them, and closes
 * them again. The fixture builds a nearly empty asset folder beside the packed one, and Configure
 * writes the list of bundles there before a new manager loads it. From then on the tests compare
 * the manager's answers with IsOpen, which tells whether a bundle's contents can be found.
 */
#include "core/manager/Manager_AB.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Environment.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// Of the shipped assets it has only the bundles and what the renderer itself needs: all else comes out of a bundle.
class BundleTest : public testing::Test {
 protected:
  BundleTest() {
    for (const std::string folder : {"Shaders", "Materials"}) {
      std::filesystem::copy(support::SourcePath("assets/" + folder), files.Path() / folder);
    }
    // Without this file, a terrain can't quietly take its scenery material from the loose assets
    // instead of its bundle.
    std::filesystem::remove(files.Path() / "Materials/Scenery.json");
  }

  /// Each entry is a bundle's name, then those it depends on.
  Ref<Manager_AB> Configure(const std::vector<std::vector<std::string>>& entries) {
    std::string xml;
    for (const auto& names : entries) {
      xml += "<ABBase><ABName>" + names[0] + "</ABName><ABDependence>";
      for (std::size_t i = 1; i < names.size(); ++i) xml += "<string>" + names[i] + "</string>";
      xml += "</ABDependence></ABBase>";
    }
    files.Write("abConfigXML.xml", "<AssetBundleConfig><ABList>" + xml + "</ABList></AssetBundleConfig>");
    const Ref<Manager_AB> bundles = Node::Create("Bundles")->Add<Manager_AB>();
    bundles->Load();
    return bundles;
  }

  // Asks the asset system, not the manager, so a bundle that stayed open shows even if the manager
  // no longer knows of it.
  static bool IsOpen(const std::string& bundle) { return assets::Exists("Bundled/" + bundle + ".json"); }

  const std::filesystem::path packed = platform::environment::PackedFolder();
  support::TempFolder files;
  // Built from the two members above it, so it has to be declared after them.
  AssetFolders folders{{files.Path(), packed}};
  World world;
};

TEST_F(BundleTest, ABundleHoldsAllThatItsTemplateNeedsAndLetsGoOfIt) {
  const Ref<Manager_AB> bundles = Configure({{"场景3"}});
  const Ref<Node> terrain = bundles->InstantiateGoInAB("场景3", {1, 2, 3}, kNoRotation);
  ASSERT_TRUE(terrain);
  EXPECT_EQ(terrain->Position(), Vec3(1, 2, 3));
  // A weak pointer watches the model without keeping it alive, so its expiry shows that both the
  // bundle and the clone have let go.
  const std::weak_ptr model = terrain->GetInChildren<ModelRenderer>()->model;
  EXPECT_TRUE(bundles->UnloadGoInAB("场景3"));
  EXPECT_FALSE(model.expired()) << "the clone still shows it";
  terrain->DestroyNow();
  world.Frame(0.1);
  EXPECT_TRUE(model.expired());
}

TEST_F(BundleTest, ASharedBundleClosesWithItsLastUser) {
  const Ref<Manager_AB> bundles = Configure({{"场景0", "场景2"}, {"场景1", "场景2"}});
  const Template first = bundles->GetGoInAB("场景0");
  EXPECT_EQ(bundles->GetGoInAB("场景0"), first);
  bundles->GetGoInAB("场景1");
  // One unload is enough after two requests for the same bundle, and a second answers false. 场景2
  // stays open, as 场景1 still depends on it, and closes when that goes too.
  EXPECT_TRUE(bundles->UnloadGoInAB("场景0"));
  EXPECT_FALSE(first || IsOpen("场景0"));
  EXPECT_FALSE(bundles->UnloadGoInAB("场景0"));
  EXPECT_TRUE(IsOpen("场景2"));
  EXPECT_TRUE(bundles->UnloadGoInAB("场景1"));
  EXPECT_FALSE(IsOpen("场景2"));

  EXPECT_TRUE(bundles->GetGoInAB("场景0"));
  bundles->UnloadAllAB();
  EXPECT_FALSE(IsOpen("场景0") || IsOpen("场景2"));
}

TEST_F(BundleTest, WhatCannotBeLoadedLeavesNothingOpen) {
  files.Write("Bundles/broken", "not a zip file");
  // A good bundle, put outside the Bundles folder and then under a wrong name, so that a refusal
  // can't be blamed on its contents.
  std::filesystem::copy(packed / "Bundles/场景4", files.Path() / "outside");
  std::filesystem::copy(files.Path() / "outside", files.Path() / "Bundles/misnamed");
  const Ref<Manager_AB> bundles =
      Configure({{"场景0", "../outside"}, {"场景1", "场景4", "broken"}, {"misnamed"}, {"场景2"}, {"场景2"}, {"场景3"}});
  // 场景1 names a good bundle before the broken one, so 场景4 must be closed again when the load
  // fails. 场景3 is listed after the repeated 场景2 and counts as unknown.
  for (const std::string name : {"场景0", "场景1", "misnamed", "场景3", "unlisted"}) {
    EXPECT_FALSE(bundles->InstantiateGoInAB(name)) << name;
    EXPECT_FALSE(IsOpen(name) || IsOpen("场景4")) << name;
  }
  EXPECT_TRUE(bundles->GetGoInAB("场景2")) << "it came before the repeated name";
}

TEST_F(BundleTest, ThePreviewScrollsEachShippedTerrainAndKeepsOnlyItsBundle) {
  // The game manager is never woken: the preview only asks it for a fog, of which it has none.
  const Ref<Node> manager = Node::Create("Manager");
  // Comes before the components are added, since adding them to an active node would wake them.
  manager->SetActive(false);
  Manager_Medium::Instance = manager->Add<Manager_Medium>();
  Medium().data = manager->Add<Manager_Data>();
  std::filesystem::copy(support::SourcePath("assets/abConfigXML.xml"), files.Path());
  const Ref<Manager_AB> bundles = Node::Create("Bundles")->Add<Manager_AB>();
  bundles->Load();

  for (const int scene : {0, 1, 2, 2, 3, 4, 5}) {
    bundles->LoadPreviewTerrain(scene);
    for (int frame = 0; frame < 10; ++frame) world.Frame(0.1);
    for (int other = 0; other < 6; ++other) EXPECT_EQ(IsOpen("场景" + std::to_string(other)), other == scene);
    // Scene 2 is loaded twice running and must reach the same place both times, so the repeat
    // starts its scroll afresh. The margin is about a tenth of the way, one frame's share.
    EXPECT_NEAR(Scenes::Current().Find("场景" + std::to_string(scene))->Position().z, -1.36, 0.15);
  }
  bundles->UnloadAllAB();
  world.Frame(0.1);
  EXPECT_FALSE(Scenes::Current().FindFirst<ModelRenderer>());
}

}  // namespace
}  // namespace game
