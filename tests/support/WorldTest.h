#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "support/Paths.h"

namespace support {

/// An empty world on the shipped assets, with a folder of the test's own laid over them.
class WorldTest : public testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
  }
  void RunSeconds(double seconds) { RunFrames(engine::RoundToInt(seconds * 60)); }

  /// Clones a template written out in the test.
  engine::Ref<engine::Node> Make(const std::string& json) {
    const std::string path = "Templates/Test" + std::to_string(made_++);
    files.Write(path + ".json", json);
    return engine::LoadTemplate(path)->Clone();
  }

  TempFolder files;
  engine::AssetFolders folders{{files.Path(), SourcePath("assets")}};
  engine::World world;

 private:
  int made_ = 0;
};

}  // namespace support
