#pragma once
// Fixture for the resource stack: the core fixture (clean engine, private home, memory store) plus a
// data folder of the test's own, which the asset layer reads instead of data/. Index() lists the
// folder's files in the asset tables, as the built-in "resourcesWrap" would.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CoreTest.h"
#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/store/Files.h"

namespace yelvo::test {

// Collects the log lines of one kind written while it lives (and quietens the console).
class LogCapture {
 public:
  explicit LogCapture(engine::LogType type) {
    engine::Debug::SetConsoleEcho(false);
    id_ = engine::Debug::AddListener([this, type](const std::string& m, const std::string&, engine::LogType t) {
      if (t == type) lines.push_back(m);
    });
  }
  ~LogCapture() {
    engine::Debug::RemoveListener(id_);
    engine::Debug::SetConsoleEcho(true);
  }
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  uint64_t id_ = 0;
};

class BootTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    data_ = home_ + "-data";
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::Assets::SetRoot(data_);
  }
  void TearDown() override {
    CoreTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  void Write(const std::string& rel, const std::string& text) const {
    const auto path = std::filesystem::path(data_) / rel;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path.string(), text));
  }
  // Lists every file of the folder in the asset index (key "resourcesWrap"). Called again, it lists the
  // folder as it is now: the index keeps the first group of a key, so the group is refilled in place.
  void Index() const {
    auto built = AssetTableBuilder::BuildResourcesWrap(data_);
    if (AssetDataGroup* existing = AssetDatas::GetInstance().GetGroup(built.table.mKey)) {
      *existing = built.table;
      existing->refreshDictionary();
      return;
    }
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
  }

  std::string data_;
};

}  // namespace yelvo::test
