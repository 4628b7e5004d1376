/*
 * Writes the slot tables and map layouts that the handler tests run on, and gives them short
 * helpers to arrange a slot and read it back. SetUp only prepares the data; a test then builds the
 * town, and only after that do the anchors and slot records used by the helpers exist. Rows and
 * anchors are generated from the same lists, so a slot added to a list gets both its table row and
 * its place in the map. The helpers work on the live managers, so what they change is seen by the
 * handlers at once.
 */
#pragma once
// The town fixture with one special slot of each handler key on area 1 of town 2 (each under its anchor
// "pos_<id>"), the cleaning spots of area 2, and the sculptures 1131 and 1167 of town 1.
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "town/TownMapTest.h"
#include "town/TownSlotHandles.h"
#include "town/handles/SlotHandleBase.h"

namespace yelvo::test {

class HandlesTest : public TownMapTest {
 protected:
  // One line of the slot table. Trailing values may be left out: the slot then lies in area 201
  // with slot type 0 and no name.
  struct SlotRow {
    int id;
    int key;
    const char* theme;
    int area = 201;
    int slotType = 0;
    const char* name = "";
  };
  // The order matters, because slots are registered in it: 2101 must stay before 2102 to be the
  // first row of key 10, and the recorded lists of keys 36, 300 and 301 are checked in this order.
  static std::vector<SlotRow> Town2Slots() {
    return {{2101, 10, "r2_door_", 201, 10},       {2102, 10, "r2_gate_", 201, 10},   {2103, 23, "r2_kd_", 201, 23},
            {2104, 35, "r2_hd_", 201, 35},         {2105, 33, "r2_win_"},              {2106, 37, "r2_juke_"},
            {2107, 36, "r2_sc_"},                  {2108, 36, "r2_sd_"},               {2286, 301, "r2_pass_"},
            {2287, 301, "r2_pass2_"},              {2110, 12, "r2_menu_", 201, 12, "1_1_slot_openar_caipu"},
            {2111, 12, "r2_menu2_", 201, 12, "menu_two"},
            {2120, 200, "r2_sp_"},                 {2121, 21, "r2_weed_"},             {2122, 22, "r2_carton_"},
            {2130, 100, "r2_gate_area_"},          {2013, 3, "r2_wall_"},              {2014, 0, "r2_vase_"},
            {2016, 3, "r2_lamp_"},                 {2140, 5, "r2_odd_"},               {2141, 0, "r2_plain_"},
            {2142, -1, "r2_neg_"},                 {2901, 300, "r2_dirt1_"},           {2903, 300, "r2_dirt3_"},
            {2910, 300, "r2_dirt10_"},             {10030, 300, "r2_big_"},            {10040, 300, "r2_big2_", 201}};
  }
  // These rows share the slot table of town 2, but their anchors go into a layout of their own.
  static std::vector<SlotRow> Area2Slots() {
    return {{2905, 300, "r2_dirt5_", 202}, {2906, 300, "r2_dirt6_", 202}, {2907, 300, "r2_dirt7_", 202},
            {2150, 0, "r2_far_", 202}};
  }
  // Values are pasted in unescaped, so theme and name must not contain quotes or backslashes. Slot
  // 2105 gives
  // {"id":2105,"themePre":"r2_win_","aiAreaID":201,"specialLogic":33,"slotType":0,"name":""}.
  static std::string Row(const SlotRow& s) {
    return "{\"id\":" + std::to_string(s.id) + ",\"themePre\":\"" + s.theme + "\",\"aiAreaID\":" + std::to_string(s.area) +
           ",\"specialLogic\":" + std::to_string(s.key) + ",\"slotType\":" + std::to_string(s.slotType) + ",\"name\":\"" +
           s.name + "\"}";
  }
  // Builds the slot list component and the anchor objects together, so that each reference has its
  // object. The prefix is the path from the layout's root to the parent of the anchors. The result
  // is a fragment without outer braces; the caller adds the comma before it and closes the object.
  static std::string Anchors(const std::vector<SlotRow>& rows, const std::string& prefix) {
    std::string list, children;
    for (const SlotRow& s : rows) {
      const std::string pos = "pos_" + std::to_string(s.id);
      list += std::string(list.empty() ? "" : ",") + "{\"slotID\":" + std::to_string(s.id) + ",\"slotPosTran\":{\"ref\":\"" +
              prefix + pos + "\"}}";
      children += std::string(children.empty() ? "" : ",") + "{\"name\":\"" + pos + "\",\"transform\":{}}";
    }
    return R"("components":[{"type":"SlotMonoList","fields":{"SlotMonoDataList":[)" + list + R"(]}}],"children":[)" +
           children + "]";
  }
  void SetUp() override {
    TownMapTest::SetUp();
    std::string rows;
    for (const SlotRow& s : Town2Slots()) rows += (rows.empty() ? "" : ",") + Row(s);
    // The leading comma relies on the first list having put at least one row before these.
    for (const SlotRow& s : Area2Slots()) rows += "," + Row(s);
    StoryTable("TownSlotList2", rows);
    StoryTable("TownSlotList1", R"({"id":1131,"themePre":"r1_sc_","aiAreaID":101,"specialLogic":36},)"
                                R"({"id":1167,"themePre":"r1_stool_","aiAreaID":101,"specialLogic":36})");
    // Gives the door 2101 three skin rows.
    StoryTable("Cosplay2", R"({"id":1,"slotID":2101},{"id":2,"slotID":2101},{"id":3,"slotID":2101})");
    // Here the anchors lie under the child Area_1, so a reference reads "Area_1/pos_2101". In the
    // area 2 layout they lie directly under the root and the prefix is empty.
    Layout("TownMap_2", R"(,"children":[{"name":"Area_1","transform":{},)" + Anchors(Town2Slots(), "Area_1/") + "}]");
    Layout("TownMap_2_area_2", "," + Anchors(Area2Slots(), ""));
  }
  engine::GameObject* Anchor(int slot) { return Slots().GetSlotTransformBySlotID(slot); }
  std::vector<std::string> Children(int slot) {
    std::vector<std::string> out;
    if (engine::GameObject* a = Anchor(slot))
      for (const auto& c : a->children()) out.push_back(c->name());
    return out;
  }
  // Needs the slot's anchor to exist, as it is not checked for null here; Children and Stored
  // answer an empty list instead.
  void AddChild(int slot, const std::string& name) { engine::GameObject::Create(name, &Anchor(slot)->transform()); }
  static TownSlotPair Pair(const std::string& key, SlotAtionCmd cmd) { return TownSlotPair{key, "", cmd}; }
  // The stored pairs of a slot as "key@code".
  std::vector<std::string> Stored(int slot) {
    std::vector<std::string> out;
    if (const TownSlotVO* vo = Town().GetSlotVOById(slot))
      for (const TownSlotPair& p : vo->cmdData) out.push_back(p.key + "@" + std::to_string(static_cast<int>(p.actionCmd)));
    return out;
  }
  // The pairs the slot manager played on a slot, as "key@code", in order.
  static std::vector<std::string> Played(int slot) {
    // The slot manager hands a played pair to the handler as a dispatch of type 2 with the pair as
    // argument. From "TownSlotSpecialHandle.ExcuteHandle(2286,2,r2_pass_1@9998)" the part kept is
    // "r2_pass_1@9998"; the -1 below drops the closing parenthesis.
    const std::string pre = "TownSlotSpecialHandle.ExcuteHandle(" + std::to_string(slot) + ",2,";
    std::vector<std::string> out;
    for (const std::string& c : Orv::CallTrace::CallsStartingWith(pre)) out.push_back(c.substr(pre.size(), c.size() - pre.size() - 1));
    return out;
  }
  void SetStored(int slot, int skin, const std::vector<TownSlotPair>& pairs) { Town().SetSlotActionCmdListAndSave(slot, skin, pairs); }
  // Marks the skin as owned and also makes it the current one. The slot's record must exist.
  void Own(int slot, int skin) {
    Skins().SaveCosplaySlot(slot, skin, true);
    Town().GetSlotVOById(slot)->curCosplayId = skin;
  }
  // The slot owns no skin (a bare slot: isSlotLock).
  void Unown(int slot) {
    // Ownership is cleared in the skin map, in the owned list and in the slot's current skin,
    // where -1 stands for none.
    Skins().cosplayMap.erase(slot);
    std::erase_if(Skins().ownCosplayList, [slot](const CosplayAnimVO& vo) { return vo.slotId == slot; });
    if (TownSlotVO* vo = Town().GetSlotVOById(slot)) vo->curCosplayId = -1;
  }
};

}  // namespace yelvo::test
