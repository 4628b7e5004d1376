/*
 * Makes special handlers on registration and routes slot calls to them. The row's specialLogic is
 * the key into one process-wide map, so slots with the same key share a handler object. Calls for
 * a slot therefore pass through GetSpecialHandleBaseSlotId, which points the shared object at that
 * slot before it works. The typed overloads only pack their arguments into HandleArgs, call one of
 * the two general methods and unpack the answer. Lookups never create a handler, so registration
 * has to come first.
 */
#include "town/TownSlotHandles.h"

#include <map>
#include <memory>
#include <string>

#include "core/CallTrace.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "town/ITownSlotItem.h"
#include "town/TownSlotVO.h"
#include "town/handles/DoorHandles.h"
#include "town/handles/LobbyWallHandle.h"
#include "town/handles/MenuCardHandle.h"
#include "town/handles/SculptureHandles.h"
#include "town/handles/SlotHandleBase.h"

namespace {

// Gives the singleton a type of its own to hold the map. The map owns the handlers, and as nothing
// here erases entries, pointers handed out stay valid while the registry lives.
struct HandleRegistry {
  std::map<int, std::unique_ptr<SpecialHandleBase>> dicHandle;
};

std::map<int, std::unique_ptr<SpecialHandleBase>>& Dic() {
  return engine::Singleton<HandleRegistry>::Instance().dicHandle;
}

// Readable key for the log lines; a key without a case is written as its number.
std::string KeyName(int key) {
  switch (static_cast<ITownSlotType>(key)) {
    case ITownSlotType::Wall: return "Wall";
    case ITownSlotType::Door: return "Door";
    case ITownSlotType::SlotMenu: return "SlotMenu";
    case ITownSlotType::Weeds: return "Weeds";
    case ITownSlotType::Carton: return "Carton";
    case ITownSlotType::WalkDoor: return "WalkDoor";
    case ITownSlotType::Kitchen_window: return "Kitchen_window";
    case ITownSlotType::Open_hall_door: return "Open_hall_door";
    case ITownSlotType::Scene_sculpture_or_scence: return "Scene_sculpture_or_scence";
    case ITownSlotType::Hall_Jukebox: return "Hall_Jukebox";
    case ITownSlotType::SpecialHandle_UnLockArea: return "SpecialHandle_UnLockArea";
    case ITownSlotType::SpecialHandle_CreateSpecialSlot: return "SpecialHandle_CreateSpecialSlot";
    case ITownSlotType::SpecialHandle_TownClear: return "SpecialHandle_TownClear";
    case ITownSlotType::SpecialHandle_PuzzlePass: return "SpecialHandle_PuzzlePass";
    default: return std::to_string(key);
  }
}

// Null for a key without a case, which registration takes as nothing to store. Keys may share a
// class but not an object: Weeds and Carton each get their own SpecialHandleWeeds. A new key needs
// a case here to work and one in KeyName to be logged by name.
std::unique_ptr<SpecialHandleBase> MakeHandle(int key, int slotId) {
  switch (static_cast<ITownSlotType>(key)) {
    case ITownSlotType::Wall: return std::make_unique<SpeciaHandle_R2_LobbyCenterWall>(slotId);
    case ITownSlotType::Door: return std::make_unique<SpecialHandleDoor>(slotId);
    case ITownSlotType::SlotMenu: return std::make_unique<SpecialHandleMenuCard>(slotId);
    case ITownSlotType::Weeds:
    case ITownSlotType::Carton: return std::make_unique<SpecialHandleWeeds>(slotId);
    case ITownSlotType::WalkDoor:
    case ITownSlotType::Open_hall_door: return std::make_unique<SpecialHandleKitchenDoor>(slotId);
    case ITownSlotType::Kitchen_window: return std::make_unique<SpecialHandleKitchenWindow>(slotId);
    case ITownSlotType::Scene_sculpture_or_scence: return SpecialHandleSculpture::Make(slotId);
    case ITownSlotType::Hall_Jukebox: return std::make_unique<SpecialHandleHallJukebox>(slotId);
    case ITownSlotType::SpecialHandle_UnLockArea: return std::make_unique<SpecialHandle_R2_Common_UnLockArea>(slotId);
    case ITownSlotType::SpecialHandle_CreateSpecialSlot:
      return std::make_unique<SpecialHandle_Common_CreateSpecialSlot>(slotId);
    case ITownSlotType::SpecialHandle_TownClear: return SpecialHandle_TownClear::Make(slotId);
    case ITownSlotType::SpecialHandle_PuzzlePass: return SpeciaHandle_PuzzlePass::Make(slotId);
    default: return nullptr;
  }
}

// Short text of one argument for the trace: true gives "true", a menu state of value 1 "menu1", a
// pair with key "a" and code 3 "a@3". A code prints like a plain int. Kinds not named here show
// just their index in the variant.
std::string ArgText(const HandleArg& a) {
  if (const int* i = std::get_if<int>(&a)) return std::to_string(*i);
  if (const bool* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
  if (const std::string* s = std::get_if<std::string>(&a)) return *s;
  if (const SlotAtionCmd* c = std::get_if<SlotAtionCmd>(&a)) return std::to_string(static_cast<int>(*c));
  if (const MenuCardState* m = std::get_if<MenuCardState>(&a)) return "menu" + std::to_string(static_cast<int>(*m));
  if (const TownSlotPair* p = std::get_if<TownSlotPair>(&a)) return p->key + "@" + std::to_string(static_cast<int>(p->actionCmd));
  return "arg" + std::to_string(a.index());
}

}  // namespace

void TownSlotSpecialHandle::RegSpecialHandle(int slotId) { RegSpecialHandle(StoryDataManager::GetInstance().GetSlotById(slotId)); }

// Accepts null, which is what the id form passes on when the lookup finds no row.
void TownSlotSpecialHandle::RegSpecialHandle(const ITownSlotItem* row) {
  if (!row || row->specialLogic < 1) return;
  auto& dic = Dic();
  // The key is taken: the handler stays, and only a multi-slot one records the new id. If slots 4
  // and 9 share a key, the handler is built with 4; slot 9 still reaches it through the key even
  // when its id was not added.
  if (auto it = dic.find(row->specialLogic); it != dic.end()) {
    if (it->second->IsMultiSlot()) it->second->AddSlotId(row->id);
    return;
  }
  std::unique_ptr<SpecialHandleBase> handle = MakeHandle(row->specialLogic, row->id);
  // Keeps null out of the map, so a found entry is always a usable handler.
  if (!handle) return;
  engine::Debug::Log("RegSpecialHandle.....slotID...." + std::to_string(row->id) + ".....parms...." +
                     KeyName(row->specialLogic));
  dic.emplace(row->specialLogic, std::move(handle));
}

// Uses find because operator[] would insert an empty entry for an unknown key. The map keeps
// ownership of the result.
SpecialHandleBase* TownSlotSpecialHandle::GetHandleByKey(int key) {
  auto& dic = Dic();
  auto it = dic.find(key);
  return it == dic.end() ? nullptr : it->second.get();
}

// The current slot is state on a shared object: fetching slot 9 after slot 4 with the same key
// re-points the pointer already held for 4. Use the result before the next fetch. An unknown slot
// gives null without the warning, which is for a known row whose key has no handler.
SpecialHandleBase* TownSlotSpecialHandle::GetSpecialHandleBaseSlotId(int slotId) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  if (!row) return nullptr;
  if (SpecialHandleBase* h = GetHandleByKey(row->specialLogic)) {
    h->SetCurSlotId(slotId);
    return h;
  }
  engine::Debug::LogWarning(engine::NumberFormat::Compose("不包含SpecialHandleBase。。。slotType。。。{0}。。。slotId。。。{1}",
                                                          {KeyName(row->specialLogic), slotId}));
  return nullptr;
}

// Asks the map, not the number: a specialLogic of 1 or more isn't enough until a handler is
// registered. Unlike the fetch above, it neither re-points the handler nor logs.
bool TownSlotSpecialHandle::HasHandle(int slotId) {
  const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slotId);
  return row && GetHandleByKey(row->specialLogic);
}

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type, const HandleArgs& args) {
  std::string note = "TownSlotSpecialHandle.ExcuteHandle(" + std::to_string(slotId) + "," + std::to_string(static_cast<int>(type));
  if (!args.empty()) note += "," + ArgText(args.front());
  // Recorded before the lookup, so calls that find no handler are in the trace too. Only the first
  // argument is noted: name, empty text and code leave just the name.
  Orv::CallTrace::Record(note + ")");
  SpecialHandleBase* h = GetSpecialHandleBaseSlotId(slotId);
  if (!h) return;
  if (type == SpecialHandleType::Update)
    h->ExecuteUpdate(args);
  else if (type == SpecialHandleType::Create)
    h->ExecuteCreate(args);
  else
    h->ExecuteDelete(args);
}

HandleArg TownSlotSpecialHandle::ExecuteHandleRetT(int slotId, HandleKind wanted, const HandleArgs& args) {
  SpecialHandleBase* h = GetSpecialHandleBaseSlotId(slotId);
  // The default's kind is worked out from the wanted kind and the arguments together, so the
  // caller gets a value of the expected kind even without a handler.
  if (!h) return DefaultOf(SpecialHandleBase::ResultKind(wanted, args));
  return h->GetTValue(wanted, args);
}

// Concerns no single slot, so it goes straight to the static operation without touching the
// registry.
void TownSlotSpecialHandle::ExcuteConverDataCmd(const std::vector<int>* slotActionIds, const ITownTaskVO* task) {
  SpecialHandleBase::ExcuteConverDataCmd(slotActionIds, task);
}

// The explicit HandleArgs selects the general overload, here and in the forms below.
void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type) { ExcuteHandle(slotId, type, HandleArgs{}); }

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type, const TownSlotPair& pair) {
  ExcuteHandle(slotId, type, HandleArgs{pair});
}

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type, SlotAtionCmd cmd) {
  ExcuteHandle(slotId, type, HandleArgs{cmd});
}

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type, MenuCardState state) {
  ExcuteHandle(slotId, type, HandleArgs{state});
}

void TownSlotSpecialHandle::ExcuteHandle(int slotId, SpecialHandleType type, const std::string& name, const std::string& empty,
                                  SlotAtionCmd cmd) {
  // Handlers get these by position: name, empty text, code. Keep the order.
  ExcuteHandle(slotId, type, HandleArgs{name, empty, cmd});
}

std::string TownSlotSpecialHandle::ExecuteHandleRetT(int slotId) {
  HandleArg v = ExecuteHandleRetT(slotId, HandleKind::Text, {});
  // get_if yields null for an answer of another kind, which becomes an empty text here; std::get
  // would throw.
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

std::string TownSlotSpecialHandle::ExecuteHandleRetT(int slotId, const std::string& text) {
  HandleArg v = ExecuteHandleRetT(slotId, HandleKind::Text, {text});
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

std::pair<SlotAtionCmd, std::function<void()>> TownSlotSpecialHandle::ExecuteHandleRetT(int slotId, SlotAtionCmd cmd) {
  // The code travels with an empty callback, so that request and answer have the same shape.
  HandleArg v = ExecuteHandleRetT(slotId, HandleKind::CmdCallback, {SlotCmdCallback{cmd, {}}});
  const SlotCmdCallback* r = std::get_if<SlotCmdCallback>(&v);
  // An answer of another kind is treated like none. The returned function may be empty, so callers
  // have to test it before the call.
  if (!r) return {SlotAtionCmd::None, {}};
  return {r->k, r->v};
}
