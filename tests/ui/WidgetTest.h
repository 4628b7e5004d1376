#pragma once
// Fixture for the paged lists, scroll views, effect pool, progress bars and flights: the core fixture
// (clean engine, private home, memory store), a 640 x 1136 screen with an overlay canvas at one unit
// per screen pixel (canvas point (x, y) is pixel (x + 320, y + 568)), the asset tables of data/, and
// a recorder of log lines by kind.
#include <memory>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "core/CoreTest.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Paths.h"
#include "engine/ui/Canvas.h"

namespace yelvo::test {

class WidgetTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
    auto group = std::make_unique<AssetDataGroup>(built.table);
    group->refreshDictionary();
    AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));
    canvasObj = &engine::GameObject::Create("Canvas", nullptr, true);
    canvasObj->set_layer(5);
    canvasObj->AddComponent<engine::Canvas>().renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::Canvas::ForceUpdateCanvases();
    engine::Debug::SetConsoleEcho(false);
    logId_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      (t == engine::LogType::Log ? logs : t == engine::LogType::Warning ? warnings : errors).push_back(m);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logId_);
    engine::Debug::SetConsoleEcho(true);
    CoreTest::TearDown();
  }

  // A rectangle under `parent` (the canvas when null), centred unless anchors are given.
  static engine::GameObject& MakeRect(const std::string& name, engine::GameObject& parent, engine::Vector2 pos,
                                      engine::Vector2 size, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                      engine::Vector2 anchorMax = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform(), true);
    engine::RectTransform* rt = go.rectTransform();
    rt->set_anchorMin(anchorMin);
    rt->set_anchorMax(anchorMax);
    rt->set_pivot(pivot);
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return go;
  }
  bool Logged(const std::vector<std::string>& lines, const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }

  engine::GameObject* canvasObj = nullptr;
  std::vector<std::string> logs, warnings, errors;

 private:
  uint64_t logId_ = 0;
};

}  // namespace yelvo::test
