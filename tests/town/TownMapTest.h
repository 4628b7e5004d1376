#pragma once
// The town fixture with layouts of its own: big maps, the area templates of area 2 of town 2 and area 1
// of town 1 (one slot each), the looks of the slots, the data pack's press ring, and a town view host for
// the map.
#include <filesystem>
#include <string>

#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "story/VxStoryManager.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "town/TownTest.h"
#include "town/TownViewLogic.h"

namespace yelvo::test {

class TownMapTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    WriteTownTables();
    WriteConditions(0, 0);
    WriteLayouts();
  }
  void Layout(const std::string& name, const std::string& body) {
    Write("Prefab/Town/" + name + ".json", "{\"name\":\"" + name + "\",\"transform\":{}" + body + "}");
  }
  static std::string SlotList(const std::string& prefix, int slot, const std::string& theme) {
    return R"("components":[{"type":"SlotMonoList","fields":{"SlotMonoDataList":[{"slotID":)" + std::to_string(slot) +
           R"(,"slotPosTran":{"ref":")" + prefix + "pos_" + theme + R"("}}]}}])";
  }
  static std::string Look(const std::string& sprite, bool animated) {
    std::string comps = animated ? R"(,"components":[{"type":"Animation","fields":{"clips":["Anim/Town/slot_build_ani"],"playAutomatically":false}}])" : "";
    return comps + R"(,"children":[{"name":"Look","transform":{},"components":[{"type":"SpriteRenderer","fields":{"sprite":")" +
           sprite + R"("}}]}])";
  }
  void WriteLayouts() {
    // A long press shows the data pack's press ring (a long press without it never fills).
    for (const char* rel : {"Prefab/Skins/CosplayPressView.json", "Atlas/ui_cosplay/ui_cosplay_press_ring.png",
                            "Atlas/ui_cosplay/ui_cosplay_press_track.png"}) {
      const std::filesystem::path to = std::filesystem::path(data_) / rel;
      std::filesystem::create_directories(to.parent_path());
      std::filesystem::copy_file(std::filesystem::path(YELVO_SOURCE_DIR) / "data" / rel, to,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Layout("TownMap_2", R"(,"children":[)"
                        R"({"name":"Area_1","transform":{},)" + SlotList("Area_1/", 2001, "r2_cafe_") +
                        R"(,"children":[{"name":"pos_r2_cafe_","transform":{},"children":[{"name":"Plot","transform":{}}]}]},)"
                        R"({"name":"Lock_2","transform":{},"components":[{"type":"SimplePolygonTouchMono","fields":{"areaID":22,"saveTKV":{"ref":"Lock_2/Label"}}},)"
                        R"({"type":"Animation","fields":{"clips":["Anim/Town/areaLock_begin_ani"],"playAutomatically":false}}],)"
                        R"("children":[{"name":"Label","transform":{},"components":[{"type":"TextMesh","fields":{"text":"Locked"}}]}]},)"
                        R"({"name":"Tag_1","transform":{},"components":[{"type":"TownMapAreaTag","fields":{"MapPartName":21}}]},)"
                        R"({"name":"Tag_2","transform":{},"components":[{"type":"TownMapAreaTag","fields":{"MapPartName":22}}]}])");
    Layout("TownMap_2_area_2", "," + SlotList("", 2002, "r2_kiosk_") +
                                   R"(,"children":[{"name":"pos_r2_kiosk_","transform":{}}])");
    Layout("TownMap_1", R"(,"children":[{"name":"Sea","transform":{}}])");
    Layout("TownMap_1_area_1", "," + SlotList("", 1001, "r1_door_") + R"(,"children":[{"name":"pos_r1_door_","transform":{}}])");
    for (const char* key : {"r2_cafe_1", "r2_cafe_2", "r2_kiosk_1", "r1_door_1"}) Layout(key, Look(key, false));
    Layout("r2_cafe_1_1", Look("r2_cafe_1", true));
    Layout("r2_cafe_scaffold", Look("scaffold", false));
    Layout("Effect_areaLock_open", "");
    Write("Anim/Town/areaLock_begin_ani.json",
          R"({"name":"areaLock_begin_ani","length":0.4,"curves":[{"path":"Label","property":"localScale.x","keys":[[0,1],[0.4,0]]}]})");
    Write("Anim/Town/slot_build_ani.json",
          R"({"name":"slot_build_ani","length":0.5,"curves":[{"path":"Look","property":"localScale.x","keys":[[0,0.5],[0.5,1]]}]})");
  }

  // A town view object hosting the map (its loader loads the templates).
  TownViewLogic& Host() {
    if (!host_.Get()) host_ = &engine::GameObject::Create("TownView").AddComponent<TownViewLogic>();
    return *host_.Get();
  }
  // Loads the tables and the town model and builds the given map as the town view does.
  void Build(int mapId) {
    LoadTown();
    Town().InitModel();
    TownMapCtrl::Instance().InitMap(&Host(), mapId, false);
    TownSlotManager::Instance().InitManager();
  }
  static TownMapCtrl& Map() { return TownMapCtrl::Instance(); }
  static TownSlotManager& Slots() { return TownSlotManager::Instance(); }

  // The town camera on "town_camera" at (0, 0, -20) on a 640 × 1136 screen, free to move over
  // (-50, -50, 100, 100), held by the story manager as the game's is.
  static TownCamera& MakeTownCamera() {
    engine::Screen::SetSize(640, 1136);
    Orv::Display::DesignHeight = 1136;
    engine::GameObject& go = engine::GameObject::Create("town_camera");
    go.transform().set_position({0, 0, -20});
    auto& cam = go.AddComponent<engine::Camera>();
    cam.orthographic = true;
    TownCamera& town = go.AddComponent<TownCamera>();
    town.SetMoveRect({-50, -50, 100, 100}, 0.5f);
    VxStoryManager::Instance().m_townCamera = &go;
    VxStoryManager::Instance().mCamera = &cam;
    return town;
  }
  // An anchor record, at a world position, for a slot the built map does not hold.
  static void PlaceSlotAnchor(int slot, engine::Vector3 at) {
    engine::GameObject& anchor = engine::GameObject::Create("pos_" + std::to_string(slot));
    anchor.transform().set_position(at);
    SlotMonoData d;
    d.slotID = slot;
    d.slotPosTran = &anchor;
    Slots().GetCurTownMapParts().insert_or_assign(slot, d);
  }

  engine::Handle<TownViewLogic> host_;
};

}  // namespace yelvo::test
