/*
 * Turns the display commands saved with a town slot into objects under that slot's anchor, and
 * composes and stores those commands. InitManager gathers the anchors of the current map into
 * townMapPartsChangeDic, registers the special handlers and only then shows the slots, because
 * playing needs both. Composing goes through CreateSlotCmdPair, and the result is stored in the
 * slot's record by TownModel. Playing goes through PlaySlotCmdPair, which runs its end call at
 * once or hands it to an animation. A whole list is played by passing PlayNextSlotCmd as that end
 * call, while the caller's own end call waits in slotActionCache. The link methods parse a slot's
 * link text and resolve it to objects currently under the anchors.
 */
#include "town/TownSlotManager.h"

#include <charconv>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/render/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "skins/CosplayDataModel.h"
#include "town/BuildAnim.h"
#include "town/ITownCosplayItem.h"
#include "town/ITownSlotActionItem.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"

namespace {
// A direct child of an anchor with this name survives ClearSlot, so changing a slot's look does
// not remove it.
constexpr const char* kSkinButton = "CosplayPosImage";

TownModel& Model() { return *ObjectManager::GetInstance().townModel; }
StoryDataManager& Story() { return StoryDataManager::GetInstance(); }

// Both ranges include their ends: 9997 and 10001 pass, 10002 and 19999 do not. PlayNextSlotCmd
// uses the answer only to log why a chain stops; the switch in PlaySlotCmdPair decides what is
// really played, so the two must be kept in step.
bool IsPlayableCode(SlotAtionCmd c) {
  const int v = static_cast<int>(c);
  return (v >= 9997 && v <= 10001) || (v >= 20000 && v <= 20002);
}

void SetLayerDeep(engine::GameObject& go, int layer) {
  go.set_layer(layer);
  for (const auto& c : go.children()) SetLayerDeep(*c, layer);
}

// Keeps empty pieces and returns at least one: "a;;b" gives "a", "", "b", and an empty text gives
// one empty piece. Callers therefore have to drop empty pieces themselves.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return out;
    start = p + 1;
  }
}

// The result is empty only when both calls are empty, so a later "if (end)" still tells whether
// there is anything to run.
TownSlotManager::EndCall Chain(TownSlotManager::EndCall first, TownSlotManager::EndCall second) {
  if (!first) return second;
  if (!second) return first;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

// Depth first, with the root tested before its children, so the root itself can be the match. The
// first name that contains the part wins, at whatever depth it lies.
engine::GameObject* FindNameContaining(engine::GameObject* root, const std::string& part) {
  if (!root) return nullptr;
  if (root->name().find(part) != std::string::npos) return root;
  for (const auto& c : root->children())
    if (engine::GameObject* f = FindNameContaining(c.get(), part)) return f;
  return nullptr;
}

engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (const auto& c : root->children())
    if (engine::GameObject* f = FindNamed(c.get(), name)) return f;
  return nullptr;
}

bool HasActiveAnimation(engine::GameObject* go) {
  for (engine::Animation* a : go->GetComponentsInChildren<engine::Animation>())
    if (a->gameObject().activeInHierarchy()) return true;
  return false;
}
}  // namespace

TownSlotManager& TownSlotManager::Instance() { return engine::Singleton<TownSlotManager>::Instance(); }

TownSlotManager::TownSlotManager() : resLoader(std::make_unique<ResLoader>()) {}

// The dictionary is emptied before the map is looked up, so without a map no anchor of an earlier
// map remains. Found ids are appended to slotIds, which is not cleared here.
void TownSlotManager::InitMapPartList(std::vector<int>* slotIds) {
  townMapPartsChangeDic = {};
  engine::GameObject* map = TownMapCtrl::Instance().GetCurTownMapGameObjectByTownID();
  if (!map) return;
  // Areas are children of the big map, and the big map itself may carry slots of its own.
  std::vector<engine::GameObject*> holders{map};
  // Looks two levels below the map: the areas and their direct children. A SlotMonoList placed
  // deeper is not found.
  for (const auto& area : map->children()) {
    holders.push_back(area.get());
    for (const auto& c : area->children()) holders.push_back(c.get());
  }
  for (engine::GameObject* h : holders) {
    SlotMonoList* list = h->GetComponent<SlotMonoList>();
    if (!list) continue;
    for (const SlotMonoData& d : list->SlotMonoDataList) {
      // When two lists carry the same slot id, the later one replaces the earlier anchor, while
      // slotIds receives the id twice.
      townMapPartsChangeDic.insert_or_assign(d.slotID, d);
      if (slotIds) slotIds->push_back(d.slotID);
    }
  }
}

void TownSlotManager::InitSlotHandle() {
  for (auto& [id, data] : townMapPartsChangeDic) TownSlotSpecialHandle::RegSpecialHandle(id);
}

void TownSlotManager::InitSlotBySlotID(int slotId) {
  ITownSlotItem* row = Story().GetSlotById(slotId);
  if (!row) return;
  // The parsed table is kept on the slot's row, so the text is split once for a slot that has
  // links. A text that yields no table is parsed again each time the slot is initialised.
  if (!row->linkDic || row->linkDic->empty()) row->linkDic = SplitLinkAction(row->linkAction);
  // The look comes before the timer and the Create handler, because playing a static look clears
  // the anchor's children.
  PlaySlotCacheLastCmd(slotId);
  if (const TownSlotVO* vo = Model().GetSlotVOById(slotId))
    if (vo->BuildStatus == SlotBuildStatus::SBS_BUILDING || vo->BuildStatus == SlotBuildStatus::SBS_BUILDED)
      CreateSlotBuildTimerBySlotId(slotId);
  TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Create);
}

// The order matters: handlers are registered for the ids that InitMapPartList found, and
// InitSlotByCmd comes last because playing a look needs the anchors and notifies the handlers.
void TownSlotManager::InitManager() {
  Orv::CallTrace::Record("TownSlotManager.InitMat");
  InitMapPartList(nullptr);
  InitSlotHandle();
  InitBuildFlow();
  ExcuteConverSlotData();
  InitSlotByCmd();
}

void TownSlotManager::InitSlotByCmd() {
  if (townMapPartsChangeDic.empty()) return;
  const bool complete = StaticDataManager::GetInstance().IsLoadFinish(false);
  // The ids are copied first, so nothing done for a slot below can disturb the iteration over the
  // dictionary.
  std::vector<int> ids;
  for (auto& [id, d] : townMapPartsChangeDic) ids.push_back(id);
  for (int id : ids) {
    // Applies while static data has not finished loading and the slot has a record with skin 4 or
    // higher. A slot wearing skin 7 is switched to skin 1, one wearing skin 3 keeps its look, and
    // skin 100 is kept only on a row whose aiAreaID is 201.
    if (!complete && Model().GetSlotVOById(id) && Model().GetCurCosplayIdBySlotId(id) >= 4) {
      const ITownSlotItem* row = Story().GetSlotById(id);
      const bool keeps = Model().GetCurCosplayIdBySlotId(id) == 100 && row && row->aiAreaID == 201;
      if (!keeps) {
        // The chosen skin's art is downloadable: the slot switches to skin 1 and keeps it.
        if (Story().GetCosplayItemByCoplayId(id, 1)) CreateSlotPreviewCmdAndPlay(id, 1, {}, true);
        // A switched slot skips InitSlotBySlotID, so its link table, build timer and Create
        // handler are not set up in this pass.
        continue;
      }
    }
    InitSlotBySlotID(id);
  }
  SpecialHandle_TownClear::SaveTownClearCmdAndPlay();
}

engine::GameObject* TownSlotManager::GetSlotTransformBySlotID(int slotId) {
  SlotMonoData* d = GetSlotMonoDataBySlotID(slotId);
  return d ? d->slotPosTran.Get() : nullptr;
}

SlotMonoData* TownSlotManager::GetSlotMonoDataBySlotID(int slotId) { return townMapPartsChangeDic.get(slotId); }

// Builds a pair without playing or saving it. The key is the template or effect name that
// PlaySlotCmdPair later loads. For a themePre of "shop_", skin 3 and an empty suffix, the static
// key is "shop_3" and the animated one "shop_3_3". A slot without a row, or a command not listed
// in the switch, gives a pair with an empty key.
TownSlotPair TownSlotManager::CreateSlotCmdPair(int slotId, int cosplayId, SlotAtionCmd cmd,
                                                const std::optional<std::string>& state) {
  TownSlotPair pair;
  pair.actionCmd = cmd;
  const ITownSlotItem* row = Story().GetSlotById(slotId);
  if (!row) {
    engine::Debug::LogError("TownSlotManager: slot " + std::to_string(slotId) + " has no row; its command has no key");
    return pair;
  }
  // A given state, even an empty one, is used as the suffix as it stands; the slot's special
  // handler is asked only when no state is passed.
  const std::string suffix = state ? *state : TownSlotSpecialHandle::ExecuteHandleRetT(slotId);
  const std::string skin = std::to_string(cosplayId);
  switch (cmd) {
    case SlotAtionCmd::Slot_Delete:
    case SlotAtionCmd::Slot_Build:
    case SlotAtionCmd::Slot_CosplayStatic: pair.key = row->themePre + skin + suffix; break;
    // This key depends on neither the skin nor the suffix, so a slot has the same one whatever
    // skin it is to get.
    case SlotAtionCmd::Slot_DelayBuild: {
      const ITownSlotActionItem* a = Story().GetSlotActionCmdByActionCmd(SlotAtionCmd::Slot_DelayBuild);
      if (!a) engine::Debug::LogError("TownSlotManager: \"TownSlotActionList\" has no scaffold row (9999)");
      pair.key = row->themePre + (a ? a->action : std::string());
      break;
    }
    case SlotAtionCmd::Slot_CosplayAnim: pair.key = row->themePre + skin + "_" + skin + suffix; break;
    case SlotAtionCmd::Slot_BuildAnim: pair.key = row->buildEffect; break;
    case SlotAtionCmd::Slot_OverAnim: pair.key = row->overEffect; break;
    default: break;
  }
  return pair;
}

void TownSlotManager::CreateSlotSimpleCmd(int slotId, int cosplayId, SlotAtionCmd cmd) {
  Model().SetSlotActionCmdAndSave(slotId, cosplayId, CreateSlotCmdPair(slotId, cosplayId, cmd), true);
}

void TownSlotManager::CreateSlotCmdListByList(int slotId, int cosplayId, const std::vector<SlotAtionCmd>& cmds) {
  // An empty request leaves the saved list as it is instead of overwriting it with nothing.
  if (cmds.empty()) return;
  std::vector<TownSlotPair> list;
  for (SlotAtionCmd c : cmds) list.push_back(CreateSlotCmdPair(slotId, cosplayId, c));
  Model().SetSlotActionCmdListAndSave(slotId, cosplayId, list);
}

// The order is what the player sees: the animated object is placed, the clip runs on it, then the
// static look replaces it. The static pair must stay last, since a completed play leaves only that
// pair and PlaySlotCacheLastCmd shows it on the next load.
void TownSlotManager::CreateSlotAnimCmdList(int slotId, int cosplayId) {
  CreateSlotCmdListByList(slotId, cosplayId,
                          {SlotAtionCmd::Slot_CosplayAnim, SlotAtionCmd::Slot_BuildAnim, SlotAtionCmd::Slot_CosplayStatic});
}

// Only the animated branch also records the skin in cosplayDataModel; the other one stores just
// the static command.
void TownSlotManager::CreaetCmdAnimAndSaveCosplay(int slotId, int cosplayId, bool withAnim) {
  if (withAnim) {
    CreateSlotAnimCmdList(slotId, cosplayId);
    ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlot(slotId, cosplayId, true);
  } else {
    CreateSlotSimpleCmd(slotId, cosplayId, SlotAtionCmd::Slot_CosplayStatic);
  }
}

void TownSlotManager::CreateCmdAndSaveStatuSaveCosplay(int slotId, int cosplayId, int taskId, bool createCmd) {
  // Task id 0 counts as a task; a negative id changes the status alone.
  if (taskId >= 0)
    Model().SetSlotVoStatusAndTaskId(slotId, SlotBuildStatus::SBS_COSPLAYED, taskId);
  else
    Model().SetSlotVoStatus(slotId, SlotBuildStatus::SBS_COSPLAYED);
  if (createCmd) {
    const ITownSlotItem* row = Story().GetSlotById(slotId);
    // The comparison is strict: on a row of this type skin 101 opens the slot's area and skin 100
    // does not.
    if (cosplayId > 100 && row && row->slotType == ITownSlotType::Scene_sculpture_or_scence)
      TownMapCtrl::Instance().GOOpenTownMapAreaBySlotID(slotId, false);
    CreateSlotSimpleCmd(slotId, cosplayId, SlotAtionCmd::Slot_CosplayStatic);
  }
  ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlot(slotId, cosplayId, false);
}

// True means the end call has been scheduled or handed over, or there was none to run. False tells
// PlaySlotCmdPair to run the end call and the Delete notification itself. The end call comes by
// reference because it may be extended with a resource release or moved into a buildAnim.
bool TownSlotManager::PlayAnimCmd(int slotId, engine::GameObject* anchor, const TownSlotPair& pair, EndCall& end) {
  const ITownSlotActionItem* row = Story().GetSlotActionCmdByActionCmd(pair.actionCmd);
  const std::string clip = row ? row->action : std::string();
  std::vector<engine::Animation*> anims;
  if (anchor->activeInHierarchy())
    for (engine::Animation* a : anchor->GetComponentsInChildren<engine::Animation>())
      if (a->gameObject().activeInHierarchy()) anims.push_back(a);
  // Only the first active Animation that owns the clip plays it; the others are left alone.
  for (engine::Animation* a : anims) {
    engine::AnimationClip* c = clip.empty() ? nullptr : a->GetClip(clip);
    if (!c) continue;
    a->Play(clip);
    if (!pair.key.empty()) {
      // A self-removing effect lives on at the scene root until its particles end; any other is released
      // with the end call.
      engine::GameObject* fx = CreateSlot(anchor, pair.key);
      if (fx && fx->GetComponent<buildAnimEffectDestroy>())
        fx->transform().SetParent(nullptr, true);
      else
        end = Chain(std::move(end), [this, key = pair.key] { resLoader->ReleaseRes(key); });
    }
    if (end) engine::tween::DelayedCall(c->length, end, true);
    return true;  // the end call comes after the clip
  }
  if (!end) {
    TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Delete, pair);
    return true;
  }
  // Without a matching clip, the first active buildAnim takes over the end call, so the chain goes
  // on when that component finishes.
  if (anchor->activeInHierarchy())
    for (buildAnim* b : anchor->GetComponentsInChildren<buildAnim>())
      if (b->gameObject().activeInHierarchy()) {
        b->animFinish = std::move(end);  // the build animation ends the chain after its last part
        return true;
      }
  return false;  // no clip: end call and notification now
}

// Static, animated and delay pairs replace what stands under the anchor, while a build pair adds
// to it. Apart from the animation commands, everything finishes before this returns, with the end
// call run inside it. False means there is no anchor or the command is unknown, and the end call
// is dropped.
bool TownSlotManager::PlaySlotCmdPair(int slotId, const TownSlotPair& pair, EndCall end) {
  engine::GameObject* anchor = GetSlotTransformBySlotID(slotId);
  if (!anchor) {
    engine::Debug::LogWarning(" 未指定插槽位！....slotId..." + std::to_string(slotId));
    return false;
  }
  switch (pair.actionCmd) {
    case SlotAtionCmd::Slot_DelayBuild:
    case SlotAtionCmd::Slot_CosplayStatic:
    case SlotAtionCmd::Slot_CosplayAnim:
      ClearSlot(anchor);
      [[fallthrough]];
    case SlotAtionCmd::Slot_Build:
      if (engine::GameObject* go = CreateSlot(anchor, pair.key)) PolygonTouchMrg::Instance().SetSlotObj(anchor, go);
      break;
    case SlotAtionCmd::Slot_Delete: {
      engine::GameObject* child = nullptr;
      // CreateSlot names an object after its key, which is why the key finds it here. If no child
      // has that name, the whole anchor is cleared except for the skin button.
      for (const auto& c : anchor->children())
        if (c->name() == pair.key) child = c.get();
      if (child)
        engine::DestroyImmediate(child);
      else
        ClearSlot(anchor);
      break;
    }
    case SlotAtionCmd::Slot_BuildAnim:
    case SlotAtionCmd::Slot_CenterAnim:
    case SlotAtionCmd::Slot_OverAnim:
      if (PlayAnimCmd(slotId, anchor, pair, end)) return true;
      break;
    default:
      TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Delete, pair);
      return false;
  }
  // In a chain the end call plays the next pair before this pair's own notification goes out. For
  // two static pairs the handler therefore hears of the second before the first.
  if (end) end();
  TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Delete, pair);
  return true;
}

void TownSlotManager::PlaySlotCacheLastCmd(int slotId) {
  const TownSlotVO* vo = Model().GetSlotVOById(slotId);
  if (!vo || vo->cmdData.empty()) return;
  // Copied, because playing calls handlers and the record's list may change meanwhile. The saved
  // list is neither shortened nor saved by this.
  const TownSlotPair last = vo->cmdData.back();
  PlaySlotCmdPair(slotId, last, {});
}

// For a SlotMenu row, adds the return of the menu card to its Normal state behind the end call;
// other slots get their end call back unchanged.
TownSlotManager::EndCall TownSlotManager::WithMenuCardRest(int slotId, EndCall end) {
  const ITownSlotItem* row = Story().GetSlotById(slotId);
  if (!row || row->slotType != ITownSlotType::SlotMenu) return end;
  return Chain(std::move(end), [slotId] { TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Delete, MenuCardState::Normal); });
}

// The end call is dropped, not run, when the slot has no anchor or its saved list is empty.
void TownSlotManager::PlaySlotAllCmd(int slotId, EndCall end) {
  if (!GetSlotTransformBySlotID(slotId)) {
    engine::Debug::LogWarning(" 未指定插槽位！....slotId..." + std::to_string(slotId));
    return;
  }
  const TownSlotVO* vo = Model().GetSlotVOById(slotId);
  if (!vo || vo->cmdData.empty()) return;
  // A second play of a running chain takes its place: only the latest end call runs.
  slotActionCache[slotId] = WithMenuCardRest(slotId, std::move(end));
  PlayNextSlotCmd(slotId, true);
}

// Plays the record's own list one pair at a time: each pair but the last is taken off the list before it
// plays, so a completed play leaves the last pair only, saved once at the end.
void TownSlotManager::PlayNextSlotCmd(int slotId, bool withList) {
  // With a list of three pairs, the first two calls each remove the front pair and pass true on.
  // The third finds one pair, leaves it in the list and passes false, so the fourth call skips the
  // list and goes on to the end call and the save.
  TownSlotVO* vo = withList ? Model().GetSlotVOById(slotId) : nullptr;
  if (vo && !vo->cmdData.empty()) {
    // A copy is needed, because the erase below would invalidate a reference into the list.
    const TownSlotPair pair = vo->cmdData.front();
    const bool more = vo->cmdData.size() > 1;
    if (more) vo->cmdData.erase(vo->cmdData.begin());
    // A pair of a code the chain cannot play never calls on: the chain stops there, its end call unrun
    // and nothing saved.
    if (!IsPlayableCode(pair.actionCmd))
      engine::Debug::LogError("TownSlotManager: slot " + std::to_string(slotId) + " cannot play its command " +
                              std::to_string(static_cast<int>(pair.actionCmd)) + "; the chain stops there");
    PlaySlotCmdPair(slotId, pair, [this, slotId, more] { PlayNextSlotCmd(slotId, more); });
    return;
  }
  auto node = slotActionCache.extract(slotId);
  if (node.empty()) return;
  // Taken out before it runs: an end call that starts a new play of this slot keeps that play's entry.
  if (node.mapped()) node.mapped()();
  Model().SaveSlot(slotId, true);
}

void TownSlotManager::CreateSlotPreviewCmdAndPlay(int slotId, int cosplayId, EndCall end, bool save) {
  const TownSlotPair pair = CreateSlotCmdPair(slotId, cosplayId, SlotAtionCmd::Slot_CosplayStatic);
  // The static pair plays to its end here, so the end call runs before the new look is saved and
  // still sees the old record. Without save, the record keeps the earlier look and
  // PlaySlotCacheLastCmd can bring it back.
  PlaySlotCmdPair(slotId, pair, WithMenuCardRest(slotId, std::move(end)));
  if (!save) return;
  Model().SetSlotVoStatus(slotId, SlotBuildStatus::SBS_COSPLAYED);
  Model().SetSlotActionCmdAndSave(slotId, cosplayId, pair, true);
  ObjectManager::GetInstance().cosplayDataModel->SaveCosplaySlot(slotId, cosplayId, true);
}

// The command itself is not played: it goes to the slot's handler, and the saved list is what
// plays. The end call is not run for a negative slot id, which only sends an event, nor when the
// handler answers None.
void TownSlotManager::PlaySlotAnimByType(int slotId, SlotAtionCmd cmd, EndCall end) {
  engine::Debug::Log("PlaySlotAnimByType..." + std::to_string(slotId) + ".....Action...." +
                     std::to_string(static_cast<int>(cmd)));
  if (slotId < 0) {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::R2_SPECIAHANDLE_MATOU, static_cast<int>(cmd));
    return;
  }
  auto [code, extra] = TownSlotSpecialHandle::ExecuteHandleRetT(slotId, cmd);
  if (code == SlotAtionCmd::None) return;
  PlaySlotAllCmd(slotId, Chain(std::move(end), std::move(extra)));
}

void TownSlotManager::SlotBuildOrDelete(int slotId, SlotAtionCmd cmd, const std::string& param, EndCall end) {
  if (cmd == SlotAtionCmd::Area_UnLock) {
    TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Create, cmd);
  } else if (!param.empty()) {
    std::string name = param;
    // The handler may answer with another name to build; an empty answer keeps the one passed in.
    const std::string renamed = TownSlotSpecialHandle::ExecuteHandleRetT(slotId, param);
    if (!renamed.empty()) name = renamed;
    TownSlotSpecialHandle::ExcuteHandle(slotId, SpecialHandleType::Create, name, std::string(), cmd);
  }
  // Runs whichever branch was taken, even when an empty param meant there was nothing to do.
  if (end) end();
}

void TownSlotManager::ClearSlot(engine::GameObject* anchor) {
  if (!anchor) return;
  // Collected first and destroyed afterwards, because DestroyImmediate changes the child list
  // being walked.
  std::vector<engine::GameObject*> doomed;
  for (const auto& c : anchor->children())
    if (c->name() != kSkinButton) doomed.push_back(c.get());
  for (engine::GameObject* g : doomed) engine::DestroyImmediate(g);
}

// Returns null for a missing anchor, an empty name or a template that does not load, so callers
// must test the result. The new object belongs to the anchor and lives until the slot is cleared,
// unless it is moved elsewhere.
engine::GameObject* TownSlotManager::CreateSlot(engine::GameObject* anchor, const std::string& name) {
  if (!anchor || name.empty()) return nullptr;
  engine::GameObject* tmpl = resLoader->LoadSync<engine::GameObject>(name);
  if (!tmpl) return nullptr;
  engine::GameObject& go = engine::Instantiate(*tmpl, &anchor->transform(), false);
  go.set_name(name);
  SetLayerDeep(go, engine::LayerMask::NameToLayer("TownView"));
  go.SetActive(true);
  return &go;
}

// True means the anchor is switched off and the end call, if there is one, has already run, so the
// caller must not run it again. Only the anchor's own switch counts, not that of its parents.
bool TownSlotManager::ExcuteCallBack(engine::GameObject* anchor, const EndCall& end) {
  if (!anchor || anchor->activeSelf()) return false;
  if (end) end();
  return true;
}

// Entries are parted by ";", names from targets by "#", targets by "&", and a target's children
// follow ":". "a,b#12:x,y&15" gives the names {a, b} two targets: slot 12 with children x and y,
// and slot 15 without a child list. One bad slot id discards the whole table, not just its entry.
std::optional<SlotLinkTable> TownSlotManager::SplitLinkAction(const std::string& text) {
  if (text.empty()) return std::nullopt;
  SlotLinkTable table;
  for (const std::string& entry : Split(text, ';')) {
    const std::vector<std::string> halves = Split(entry, '#');
    // Drops entries without "#", including the empty piece that a trailing ";" leaves.
    if (halves.size() < 2) continue;
    std::vector<std::string> names = Split(halves[0], ',');
    // Entries with the same names in the same order share one target map, and a repeated slot id
    // takes its later value.
    auto& targets = table[names];
    for (const std::string& target : Split(halves[1], '&')) {
      const size_t colon = target.find(':');
      const std::string idText = target.substr(0, colon);
      int id = 0;
      auto r = std::from_chars(idText.data(), idText.data() + idText.size(), id);
      // The whole text must be a number that fits an int. "12x" is refused because parsing stops
      // before its end, and an entry such as "a#" is refused for its empty id.
      if (idText.empty() || r.ec != std::errc() || r.ptr != idText.data() + idText.size()) {
        engine::Debug::LogError("TownSlotManager: the link text '" + text + "' names the slot '" + idText +
                                "', which is no number; the slot has no links");
        return std::nullopt;
      }
      if (colon == std::string::npos) {
        // No value means the slot's whole object, as opposed to an empty child list. "15" links
        // the object itself, while "15:" links nothing.
        targets[id] = std::nullopt;
        continue;
      }
      std::vector<std::string> children;
      for (std::string& c : Split(target.substr(colon + 1), ','))
        if (!c.empty()) children.push_back(std::move(c));
      targets[id] = std::move(children);
    }
  }
  return table;
}

// Resolves the table against what stands under the anchors now. The pointers are plain and die
// when a slot is cleared, so ask again after a look changes. A name group stays in the result with
// an empty list when none of its targets can be used.
std::optional<std::map<std::vector<std::string>, std::vector<engine::GameObject*>>> TownSlotManager::GetLinkActionSlot(
    const std::optional<SlotLinkTable>& table) {
  if (!table || table->empty()) return std::nullopt;
  std::map<std::vector<std::string>, std::vector<engine::GameObject*>> out;
  for (const auto& [names, targets] : *table) {
    auto& list = out[names];
    for (const auto& [id, children] : targets) {
      engine::GameObject* anchor = GetSlotTransformBySlotID(id);
      const ITownSlotItem* row = Story().GetSlotById(id);
      if (!anchor || !row) continue;
      engine::GameObject* obj = FindNameContaining(anchor, row->themePre);
      // A target with an Animation on an active object is left out, as is a slot whose themed
      // object is not there.
      if (!obj || HasActiveAnimation(obj)) continue;
      if (!children) {
        list.push_back(obj);
        continue;
      }
      for (const std::string& c : *children)
        if (engine::GameObject* f = FindNamed(obj, c)) list.push_back(f);
    }
  }
  return out;
}
