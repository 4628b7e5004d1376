// The places outside the handlers that ask them: the slot touch's long press and chooser preview, the
// town load's dispatch for every slot, and the sculpture preview's camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/res/ResMgr.h"
#include "core/CallTrace.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/store/Files.h"
#include "story/VxStoryManager.h"
#include "town/SlotTouchMono.h"
#include "town/TownCamera.h"
#include "town/handles/HandlesTest.h"
#include "town/handles/SculptureHandles.h"

namespace yelvo::test {
namespace {

class HandleCallSitesTest : public HandlesTest {
 protected:
  void TearDown() override {
    if (listener_) engine::Debug::RemoveListener(listener_);
    HandlesTest::TearDown();
  }
  void ListenToWarnings() {
    listener_ = engine::Debug::AddListener([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Warning) warnings_.push_back(m);
    });
  }
  int WarningsFor(int slot) const {
    const std::string tail = "slotId。。。" + std::to_string(slot);
    int n = 0;
    for (const std::string& w : warnings_)
      n += w.rfind("不包含SpecialHandleBase", 0) == 0 && w.size() >= tail.size() &&
           w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
    return n;
  }
  // A slot look with the touch component under the slot's anchor, its slot skinned.
  SlotTouchMono& Touchable(int slot, int skins) {
    engine::GameObject& look = engine::GameObject::Create("look_" + std::to_string(slot), &Anchor(slot)->transform());
    SlotTouchMono& t = look.AddComponent<SlotTouchMono>();
    t.slotID = slot;
    Town().GetSlotVOById(slot)->BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
    Step(1);
    t.cosplayCount = skins;  // the start counted the fixture's skin rows
    return t;
  }
  // The chooser the long press opened, as "openType=..,preview=.."; empty when none opened.
  static std::string ChooserFor(int slot) {
    const std::string head = "CosplayChoseViewLogic.Open(slot=" + std::to_string(slot) + ",";
    for (const std::string& c : Orv::CallTrace::Calls())
      if (c.rfind(head, 0) == 0) return c.substr(head.size(), c.find(',', c.find("preview=")) - head.size());
    return "";
  }
  uint64_t listener_ = 0;
  std::vector<std::string> warnings_;
};

TEST_F(HandleCallSitesTest, TheTownLoadWarnsOnceForEachSlotWithoutHandler) {
  ListenToWarnings();
  Build(2);
  EXPECT_EQ(WarningsFor(2141), 1) << "key 0";
  EXPECT_EQ(WarningsFor(2140), 1) << "a key no handler serves";
  EXPECT_EQ(WarningsFor(2101), 0) << "the door has its handler";
}

// The handler decides whether a two-skin slot opens the chooser by long press and what the chooser previews.
TEST_F(HandleCallSitesTest, TheLongPressAsksTheSlotsHandler) {
  Build(2);
  engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
  struct Case {
    const char* name;
    int slot;
    int skins;
    const char* chooser;  // empty: none opens
  };
  const Case cases[] = {
      {"a sculpture with two skins may, and previews 10000", 2107, 2, "openType=2,preview=10000"},
      {"a season-pass slot inherits the sculpture's answers", 2286, 2, "openType=2,preview=10000"},
      {"a door with two skins may not", 2101, 2, ""},
      {"a door with three skins opens without preview", 2101, 3, "openType=2,preview=-1"},
      {"a slot without handler, three skins, no preview", 2141, 3, "openType=2,preview=-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::CallTrace::Clear();
    SlotTouchMono& t = Touchable(c.slot, c.skins);
    t.OnTouchDown();
    for (int i = 0; i < 12 && ChooserFor(c.slot).empty(); ++i) {
      Step(1, 0.05f);
      t.UpdateView();
    }
    EXPECT_EQ(ChooserFor(c.slot), c.chooser);
    t.OnTouchUp();
    t.OnTouchCancel();
    engine::DestroyImmediate(&t.gameObject());
  }
}

TEST_F(HandleCallSitesTest, TheExchangePreviewLooksAtTheSculptureAndGoesBack) {
  Build(2);
  TownCamera& town = MakeTownCamera();
  // The sculpture the preview looks at stands in this map.
  PlaceSlotAnchor(SpecialHandleSculpture::sculptureSlotId, {6, 3, 0});

  const SlotSkinMap skins = {{2107, 3}};
  TownSlotSpecialHandle::ExcuteHandle(2107, SpecialHandleType::Update, HandleArgs{skins, CosplayChooseType::IsExchange});
  Step(40, 0.05f);  // 6.7 units at 6 a second
  EXPECT_NEAR(town.transform().position().x, 6, 1e-3);
  EXPECT_NEAR(town.transform().position().y, 3, 1e-3);
  EXPECT_NEAR(town.transform().position().z, -20, 1e-5);

  dynamic_cast<SpecialHandleSculpture*>(TownSlotSpecialHandle::GetHandleByKey(36))->ChangeCosplayToLast(skins);
  Step(20, 0.05f);
  EXPECT_NEAR(town.transform().position().x, 0, 1e-3) << "back where the preview started";
  EXPECT_NEAR(town.transform().position().y, 0, 1e-3);
}

std::string PackFile(const std::string& rel) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/" + rel, text)) << rel;
  return text;
}

// The glint material comes from the pack's material asset; without a readable one the glint still pulses.
TEST_F(HandleCallSitesTest, TheGlintMaterialIsThePacksAsset) {
  struct Case {
    const char* name;
    std::string asset;  // empty: the pack lists none
    const char* shader;
    float maxDark;
    int errors;
  };
  const Case cases[] = {
      {"the pack has none", "", "Sprites/Default", 1.3f, 0},
      {"the committed asset", PackFile("Materials/glintingMat.json"), "Sprites/Default", 1.3f, 0},
      {"another shader and value", R"({"shader":"Town/Glint","floats":{"_MaxDark":1.25,"_Other":"x"}})", "Town/Glint", 1.25f, 0},
      {"no shader named", R"({"floats":{"_MaxDark":1.1}})", "Sprites/Default", 1.3f, 1},
      {"broken text", "{\"shader\":", "Sprites/Default", 1.3f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.asset.empty()) {
      Write("Materials/glintingMat.json", c.asset);
      Index();
    }
    ResMgr::Instance().RemoveUnusedRes();  // the text of the case before
    Slots().glintingMat.reset();
    ExpectErrors errors;
    const std::shared_ptr<engine::Material> m = Slots().GetGlintingMat();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "glintingMat");
    EXPECT_EQ(m->shader().name(), c.shader);
    EXPECT_FLOAT_EQ(m->GetFloat("_MaxDark"), c.maxDark);
    EXPECT_EQ(errors.Count(), c.errors);
    EXPECT_EQ(Slots().GetGlintingMat(), m) << "loaded once";
  }
}

// The desk lamp's objects stand under its anchor in town 2's map, dark until a story lights them, and the
// lamp's row reaches the lobby wall's handler.
TEST(TownPackData, TheDeskLampIsTheLobbyWallsAndCarriesItsLamps) {
  const auto rows = nlohmann::json::parse(PackFile("Config/Story/TownSlotList2.json"))["list"];
  int wallKey = 0, lampKey = -1;
  for (const auto& r : rows) {
    if (r["id"] == 2013) wallKey = r["specialLogic"];
    if (r["id"] == 2016) lampKey = r["specialLogic"];
  }
  EXPECT_EQ(lampKey, 3);
  EXPECT_EQ(lampKey, wallKey);
  const std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
      [&](const nlohmann::json& o, const std::string& name) -> const nlohmann::json* {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      for (const auto& c : o["children"])
        if (const nlohmann::json* f = find(c, name)) return f;
    return nullptr;
  };
  const auto map = nlohmann::json::parse(PackFile("Prefab/Town/TownMap_2.json"));
  const nlohmann::json* anchor = find(map, "pos_r2_lamp_");
  ASSERT_NE(anchor, nullptr);
  const nlohmann::json& lamp = (*anchor)["children"][0];
  EXPECT_EQ(lamp["name"], "Lamp") << "the handler reads the anchor's first child";
  ASSERT_GE(lamp["children"].size(), 3u);
  EXPECT_FALSE(lamp["children"][0].value("active", true)) << "lit: off until a story lights it";
  EXPECT_TRUE(lamp["children"][2].value("active", true)) << "dark: on";
  bool animated = false;
  for (const auto& c : lamp["components"]) animated = animated || c["type"] == "Animation";
  EXPECT_TRUE(animated) << "the light clip the over-animation plays";
}

}  // namespace
}  // namespace yelvo::test
