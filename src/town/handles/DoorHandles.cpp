/*
 * Slot handlers that choose their work by the number and kinds of the arguments. They read the
 * slot's skin and stored commands from townModel, look at the scene through townSlotManager, and
 * hand new command pairs back to that manager to be played. The restaurant door's state is not
 * kept in a field: it is read from the name of the object standing under the slot. Requests a
 * handler does not know go to SpecialHandleBase.
 */
#include "town/handles/DoorHandles.h"

#include <regex>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "town/ITownSlotItem.h"
#include "town/MapPartName.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"

namespace {
// The result holds at least one piece, so back() is valid even for empty text. A trailing
// separator gives an empty last piece: "a_" becomes "a" and "".
std::vector<std::string> SplitOn(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

struct KitchenDoorState {
  bool isCreateHall = false;
};
}  // namespace

// Takes the first child whose name contains the row's themePre and returns its last piece with the
// underscore put back, so a name ending in "_3_off" gives "_off". A missing anchor or row, no
// matching child or an empty last piece gives "_on".
std::string SpecialHandleDoor::GetDoorStatus() {
  engine::GameObject* anchor = townSlotManager.GetSlotTransformBySlotID(slotId);
  const ITownSlotItem* row = townSlotItem;
  if (!anchor || !row) return state_on;
  for (const auto& child : anchor->children()) {
    if (child->name().find(row->themePre) == std::string::npos) continue;
    const std::string last = SplitOn(child->name(), '_').back();
    return last.empty() ? std::string(state_on) : "_" + last;
  }
  return state_on;
}

int SpecialHandleDoor::GetSlotDoorCurCosplay() {
  return cosplayDataModel.isSlotLock(slotId) ? 0 : townModel.GetCurCosplayIdBySlotId(slotId);
}

void SpecialHandleDoor::ExecuteCreate(const HandleArgs& args) {
  const int slot = slotId;
  if (args.empty()) {
    const std::vector<TownSlotPair>* pairs = townModel.GetTownSlotCmdPairBySlotID(slot);
    if (!pairs || pairs->empty()) return;
    const std::string& last = pairs->back().key;
    // A door whose last pair already ends in "_on" is left alone, so nothing is saved or played
    // again.
    if (last.empty() || EndsWith(last, state_on)) return;
    const int skin = townModel.GetCurCosplayIdBySlotId(slot);
    if (skin < 0) return;
    const TownSlotPair pair = townSlotManager.CreateSlotCmdPair(slot, skin, SlotAtionCmd::Slot_CosplayStatic, std::string(state_on));
    townModel.SetSlotActionCmdAndSave(slot, skin, pair, true);
    townSlotManager.PlaySlotCmdPair(slot, pair, {});
    return;
  }
  if (args.size() == 1) {
    if (!VxStoryManager::Instance().isStorying) return;
    const std::vector<TownSlotPair>* stored = townModel.GetTownSlotCmdPairBySlotID(slot);
    if (!stored || stored->empty()) return;
    const std::string suffix = GetDoorStatus();
    const int skin = townModel.GetCurCosplayIdBySlotId(slot);
    if (skin < 0) return;
    // Works on a copy, and the model gets the whole list in one save. Pairs with an empty key or
    // the right suffix stay as they are; the others are rebuilt with their own command.
    std::vector<TownSlotPair> list = *stored;
    for (TownSlotPair& p : list)
      if (!p.key.empty() && !EndsWith(p.key, suffix)) p = townSlotManager.CreateSlotCmdPair(slot, skin, p.actionCmd);
    townModel.SetSlotActionCmdListAndSave(slot, skin, list);
    return;
  }
  if (args.size() != 3) return;
  // Only the text and the code are used. An argument of another kind gives null here, and the call
  // then does nothing.
  const std::string* text = ArgAs<std::string>(args, 0);
  const SlotAtionCmd* cmd = ArgAs<SlotAtionCmd>(args, 2);
  if (text && cmd) SaveBuildCmd(*text, *cmd);
}

// Puts the current skin id in place of the number in the part's name, then plays the build: with
// skin 3, "door_12_left" becomes "door_3_left". The name stays unchanged when the skin is
// negative, GetCosplayAnimState is false or the text has no number.
void SpecialHandleDoor::SaveBuildCmd(std::string text, SlotAtionCmd cmd) {
  if (cmd != SlotAtionCmd::Slot_Build) return;
  const int slot = slotId;
  const int skin = townModel.GetCurCosplayIdBySlotId(slot);
  if (skin >= 0 && cosplayDataModel.GetCosplayAnimState(slot, skin)) {
    static const std::regex number("-?[0-9]+");
    std::smatch m;
    if (std::regex_search(text, m, number)) {
      // Copied out before the loop, because the match refers to the characters of text, which the
      // loop changes.
      const std::string found = m.str();
      const std::string by = std::to_string(skin);
      // The search goes on behind the inserted id; otherwise replacing 1 by 11 would find its own
      // result without end.
      for (size_t at = text.find(found); at != std::string::npos; at = text.find(found, at + by.size()))
        text.replace(at, found.size(), by);
    }
  }
  townSlotManager.PlaySlotCmdPair(slot, TownSlotPair{text, "", SlotAtionCmd::Slot_Build}, {});
}

HandleArg SpecialHandleDoor::GetTValue(HandleKind wanted, const HandleArgs& args) {
  if (args.empty()) return ChangeTo(GetDoorStatus(), wanted);
  if (args.size() == 2) return ChangeTo(GetSlotDoorCurCosplay(), KindOf(args[0]));
  const std::string* text = args.size() == 1 ? ArgAs<std::string>(args, 0) : nullptr;
  if (!text) return SpecialHandleBase::GetTValue(wanted, args);
  std::string name = *text;
  const int skin = GetSlotDoorCurCosplay();
  const std::vector<std::string> parts = SplitOn(name, '_');
  // Only names of three or more pieces are rebuilt, and only for a skin above 0. With themePre
  // "ab_" and skin 3, "ab_1_left" becomes "ab_3_left"; pieces between the first and the last are
  // dropped.
  if (skin > 0 && parts.size() > 2) {
    const ITownSlotItem* row = townSlotItem;
    name = (row ? row->themePre : std::string()) + std::to_string(skin) + "_" + parts.back();
    engine::Debug::Log("门操作。。name..." + name);
  }
  townSlotManager.PlaySlotCmdPair(slotId, TownSlotPair{name, "", SlotAtionCmd::Slot_Delete}, {});
  return name;
}

bool& SpecialHandleKitchenDoor::isCreateHall() { return engine::Singleton<KitchenDoorState>::Instance().isCreateHall; }

// The delete stamp is made even when the slot has no row. A walk door asks for the kitchen part on
// each call, while a hall door asks for its parts only while the shared flag is unset.
void SpecialHandleKitchenDoor::OpenPart() {
  StampDelete(slotId);
  const ITownSlotItem* row = townSlotItem;
  if (!row) return;
  if (row->slotType == ITownSlotType::WalkDoor) {
    TownMapCtrl::Instance().StartIEnumerator({}, {MapPartName::KitchenPart});
  } else if (row->slotType == ITownSlotType::Open_hall_door && !isCreateHall()) {
    isCreateHall() = true;
    TownMapCtrl::Instance().StartIEnumerator({}, {MapPartName::HallPart, MapPartName::LobbyPart});
  }
}

HandleArg SpecialHandleKitchenDoor::GetTValue(HandleKind wanted, const HandleArgs& args) {
  if (args.size() == 1 && ArgAs<std::string>(args, 0)) {
    const int slot = slotId;
    OpenPart();
    // The stored list must exist before PlaySlotAllCmd runs it.
    townSlotManager.CreateSlotCmdListByList(slot, 1, {SlotAtionCmd::Slot_OverAnim, SlotAtionCmd::Slot_Delete});
    townSlotManager.PlaySlotAllCmd(slot, {});
  }
  return SpecialHandleBase::GetTValue(wanted, args);
}

HandleArg SpecialHandleKitchenWindow::GetTValue(HandleKind wanted, const HandleArgs& args) {
  const SlotCmdCallback* req = args.size() == 1 ? ArgAs<SlotCmdCallback>(args, 0) : nullptr;
  if (!req) return SpecialHandleBase::GetTValue(wanted, args);
  // Read before SaveKitchenWindow, so the command follows the state the window had when the
  // request came.
  const bool closed = townModel.GetKitchenWindowStatus().empty();
  townSlotManager.CreateSlotSimpleCmd(slotId, 0, closed ? SlotAtionCmd::Slot_CosplayAnim : SlotAtionCmd::Slot_CosplayStatic);
  townModel.SaveKitchenWindow();
  return *req;
}

HandleArg SpecialHandleHallJukebox::GetTValue(HandleKind wanted, const HandleArgs& args) {
  const SlotCmdCallback* req = args.size() == 1 ? ArgAs<SlotCmdCallback>(args, 0) : nullptr;
  if (!req) return SpecialHandleBase::GetTValue(wanted, args);
  const int skin = townModel.GetCurCosplayIdBySlotId(slotId);
  // The requested code goes between the two skin commands. Without a skin above 0 nothing is
  // stored, but the request is still answered unchanged.
  if (skin > 0)
    townSlotManager.CreateSlotCmdListByList(slotId, skin,
                                            {SlotAtionCmd::Slot_CosplayAnim, req->k, SlotAtionCmd::Slot_CosplayStatic});
  return *req;
}
