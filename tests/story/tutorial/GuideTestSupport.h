#pragma once
// A tutorial over a table and scripts of the test's own: the models of a new player on the main line,
// the manager active with the table's rows and its scripts served from memory.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "WordGameModels.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"
#include "server/ServerManager.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace yelvo::test {

inline GuideData Row(int id, const std::string& file, GuideStartType type, int priority = 0) {
  GuideData r;
  r.id = id;
  r.VersionType = 0;
  r.FileName = file;
  r.EventType = static_cast<int>(type);
  r.Priority = priority;
  r.MiniLevel = 0;
  r.MaxLevel = 1000;
  r.MiniStar = 0;
  r.MaxStar = 100000;
  return r;
}

// Counts the log lines of one kind written while it lives (and quietens the console).
class LogCounter {
 public:
  explicit LogCounter(engine::LogType type) {
    engine::Debug::SetConsoleEcho(false);
    id_ = engine::Debug::AddListener([this, type](const std::string&, const std::string&, engine::LogType t) {
      if (t == type) ++count;
    });
  }
  ~LogCounter() {
    engine::Debug::RemoveListener(id_);
    engine::Debug::SetConsoleEcho(true);
  }
  int count = 0;

 private:
  uint64_t id_ = 0;
};

class GuideTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWordGameModels();
    ServerManager::Instance().CacheUploadedData = true;  // changes are queued once the full login has started
    Orv::CallTrace::Clear();
  }

  GuideManager& Guide() { return GuideManager::Instance(); }

  // The town as the guides see it: a slot's anchor in the loaded map, and its saved build status (none:
  // no saved record).
  static void PutSlotAnchor(int slotId, engine::GameObject& anchor) {
    SlotMonoData d;
    d.slotID = slotId;
    d.slotPosTran = &anchor;
    TownSlotManager::Instance().townMapPartsChangeDic.insert_or_assign(slotId, d);
  }
  static void PutSlotStatus(int slotId, std::optional<int> status) {
    auto& records = ObjectManager::GetInstance().townModel->slotVOdic;
    records.erase(slotId);
    if (!status) return;
    TownSlotVO vo;
    vo.BuildStatus = static_cast<SlotBuildStatus>(*status);
    records.insert_or_assign(slotId, vo);
  }

  // Makes the manager active over `rows`; each script named in `scripts` is served from memory.
  void Start(std::vector<GuideData> rows, std::map<std::string, std::string> scriptTexts = {}) {
    scripts = std::move(scriptTexts);
    GuideManager& g = Guide();
    g.mGuideList.list = std::move(rows);
    g.mIsOpenGuide = true;
    g.loadScript = [this](const std::string& name) -> std::optional<std::string> {
      auto it = scripts.find(name);
      if (it == scripts.end()) return std::nullopt;
      return it->second;
    };
    g.InitCamera();
    g.InitView();
  }

  static void Raise(int tag, const engine::EventData& d = {}) { Orv::EventManager::Instance().DispatchEvent(tag, d); }
  template <class T>
  static void Raise(T tag, const engine::EventData& d = {}) {
    Orv::EventManager::Instance().DispatchEvent(static_cast<int>(tag), d);
  }

  static void SetStage(int stage) { ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = stage; }

  // The analytics events of a name noted so far.
  static std::vector<std::string> Events(const std::string& name) {
    return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(" + name + ",");
  }

  std::map<std::string, std::string> scripts;
};

// One line per object of the tree (path, active flag, rect, scale, image sprite and touch, text font and
// state), depth first in sibling order: two trees that lay out alike describe alike.
inline std::vector<std::string> DescribeTree(engine::GameObject& root) {
  std::vector<std::string> out;
  std::vector<std::pair<engine::GameObject*, std::string>> stack{{&root, ""}};
  while (!stack.empty()) {
    auto [go, path] = stack.back();
    stack.pop_back();
    std::string line = path + " active=" + std::to_string(go->activeSelf());
    if (auto* rt = go->rectTransform())
      line += " anchors=" + std::to_string(rt->anchorMin().x) + "," + std::to_string(rt->anchorMax().y) +
              " pos=" + std::to_string(rt->anchoredPosition().x) + "," + std::to_string(rt->anchoredPosition().y) +
              " size=" + std::to_string(rt->sizeDelta().x) + "," + std::to_string(rt->sizeDelta().y);
    line += " scale=" + std::to_string(go->transform().localScale().x);
    if (auto* img = go->GetComponent<engine::Image>())
      line += " sprite=" + img->sprite.name() + " touch=" + std::to_string(img->raycastTarget) +
              " alpha=" + std::to_string(img->color.a);
    if (auto* t = go->GetComponent<engine::Text>())
      line += " font=" + std::to_string(t->fontSize) + " on=" + std::to_string(t->enabled());
    out.push_back(line);
    for (size_t i = go->transform().childCount(); i-- > 0;) {
      engine::GameObject& child = go->transform().GetChild(i)->gameObject();
      stack.push_back({&child, path + "/" + child.name()});
    }
  }
  return out;
}

}  // namespace yelvo::test
