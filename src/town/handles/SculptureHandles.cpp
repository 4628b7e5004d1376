/*
 * Shows exchange skins on their slots for a look and puts the saved looks back afterwards.
 * ExecuteUpdate turns touch off, notes the camera position, draws the skins without storing them
 * and opens the back button view; that button's action runs ChangeCosplayToLast, which brings back
 * the looks, the camera and touch. The two halves share cameraPos, so a second preview started
 * before the first has ended would overwrite the place to return to. GetTValue picks its answer by
 * the number of arguments. The season-pass handler inherits all this and adds a replay for calls
 * without arguments.
 */
#include "town/handles/SculptureHandles.h"

#include <algorithm>

#include "core/ComponentUtil.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "home/BackBtnViewLogic.h"
#include "home/MainPopManager.h"
#include "platform/InfoReport.h"
#include "player/GameDataModel.h"
#include "seasonevents/ExchangeModel.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "town/ITownCosplayItem.h"
#include "town/TownCamera.h"
#include "town/TownModel.h"
#include "town/TownSlotVO.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

namespace {
int MainStage() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* vo = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return vo ? vo->stage : 0;
}

engine::Camera* MainCamera() { return VxStoryManager::Instance().mCamera.Get(); }

// With saved false the map's own skins are drawn and not stored. With saved true the map only
// names the slots: its skin ids are ignored and the model's current ones are shown.
void ShowSkins(const SlotSkinMap& skins, bool saved) {
  TownModel& model = *ObjectManager::GetInstance().townModel;
  for (const auto& [slot, skin] : skins) {
    if (!saved) {
      TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(slot, skin, {}, false);
      continue;
    }
    int shown = model.GetCurCosplayIdBySlotId(slot);
    // The sculpture slot alone turns a negative id into 0; for other slots a negative id is passed
    // on as it is.
    if (slot == SpecialHandleSculpture::sculptureSlotId && shown < 0) shown = 0;
    // A slot the player never built is put back on screen only: storing it would build it and grant it
    // a skin merely because the player looked at an exchange skin on it.
    const TownSlotVO* vo = model.GetSlotVOById(slot);
    const bool built = vo && vo->BuildStatus != SlotBuildStatus::SBS_UNBUILD;
    TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(slot, shown, {}, built);
  }
}
}  // namespace

std::unique_ptr<SpecialHandleBase> SpecialHandleSculpture::Make(int slotId) {
  std::unique_ptr<SpecialHandleSculpture> h = std::make_unique<SpecialHandleSculpture>(slotId);
  h->SetMultiSlot(true);
  h->AddSlotId(slotId);
  return h;
}

SpecialHandleSculpture::SpecialHandleSculpture(int id) : SpecialHandleBase(id) {}

void SpecialHandleSculpture::ExecuteUpdate(const HandleArgs& args) {
  const SlotSkinMap* skins = ArgAs<SlotSkinMap>(args, 0);
  if (!skins) return;
  // Copied because the back button's action keeps the map and runs after this call has returned.
  const SlotSkinMap map = *skins;
  InfoReport::ReportExchagnePreviewOpen(1, MainStage());
  if (engine::GameObject* camObj = VxStoryManager::Instance().m_townCamera.Get())
    if (TownCamera* cam = camObj->GetComponent<TownCamera>()) cam->SetCameraScale();
  Orv::ComponentUtil::EnableTouchManager(false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  // Must come before FocusToSlotById below; taken after the camera has moved, the back button
  // would return to the previewed slot.
  if (engine::Camera* cam = MainCamera()) cameraPos = cam->gameObject().transform().position();
  ShowSkins(map, false);
  auto data = std::make_shared<BackBtnViewData>();
  data->Action = engine::Action::Forever([this, map] { ChangeCosplayToLast(map); });
  Orv::ViewManager::Instance().ShowView<BackBtnViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false, {});
  TownSlotManager::Instance().FocusToSlotById(sculptureSlotId, {}, false, false, -1);
}

void SpecialHandleSculpture::ChangeCosplayToLast(const SlotSkinMap& skins) {
  ShowSkins(skins, true);
  townSlotManager.FocusToPosition(cameraPos, 0.8f, nullptr, {}, engine::tween::Ease::OutCirc);
  Orv::ComponentUtil::EnableTouchManager(true);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
  if (ExchangeModel* ex = ObjectManager::GetInstance().exchangeModel.get()) ex->UpdateCoplayChooseViewExit(false);
  MainPopManager::Instance().CanPop = true;
  InfoReport::ReportExchagnePreviewClose(1);
}

HandleArg SpecialHandleSculpture::GetTValue(HandleKind wanted, const HandleArgs& args) {
  // ArgAs gives a pointer, so this tests the argument's kind and not its value: a false is
  // answered with true as well.
  if (args.size() == 1 && ArgAs<bool>(args, 0)) return true;
  // The id takes the kind of the first argument: 10000 for an integer, the text "10000" for a
  // text.
  if (args.size() == 3) return ChangeTo(slotId == qiuchangStool ? qiuchangStool : 10000, KindOf(args[0]));
  if (args.size() == 2) {
    const SkinRows* rows = ArgAs<SkinRows>(args, 0);
    const int* preview = ArgAs<int>(args, 1);
    if (!rows || !*rows || !preview || *preview <= 0 || (*rows)->empty()) return SkinRows{nullptr};
    const std::vector<int32_t>* owned = cosplayDataModel.GetSlotCosplayIds(slotId);
    std::vector<int> allowed = owned ? *owned : std::vector<int>{};
    // The previewed skin may be listed although it is not owned, but only up to id 9999; an id of
    // 10000 is listed only if the slot owns it.
    if (*preview <= 9999 && cosplayDataModel.isCosplayLock(slotId, *preview)) allowed.push_back(*preview);
    if (allowed.empty()) return SkinRows{nullptr};
    std::vector<ITownCosplayItem*>& list = **rows;
    // Walks from the end so that an erase does not shift rows still to be visited. The caller's
    // own list shrinks, and it may end up empty rather than null.
    for (size_t i = list.size(); i-- > 0;)
      if (!list[i] || std::find(allowed.begin(), allowed.end(), list[i]->id) == allowed.end()) list.erase(list.begin() + i);
    return *rows;
  }
  return SpecialHandleBase::GetTValue(wanted, args);
}

std::unique_ptr<SpecialHandleBase> SpeciaHandle_PuzzlePass::Make(int slotId) {
  std::unique_ptr<SpeciaHandle_PuzzlePass> h = std::make_unique<SpeciaHandle_PuzzlePass>(slotId);
  h->SetMultiSlot(true);
  // Called on the finished object, so the override runs and the first slot enters slotIds as well
  // as the base's list.
  h->AddSlotId(slotId);
  return h;
}

void SpeciaHandle_PuzzlePass::AddSlotId(int id) {
  SpecialHandleBase::AddSlotId(id);
  // Registrations repeat at every map-part opening; each slot is replayed once.
  if (std::find(slotIds.begin(), slotIds.end(), id) == slotIds.end()) slotIds.push_back(id);
}

void SpeciaHandle_PuzzlePass::ExecuteUpdate(const HandleArgs& args) {
  if (!args.empty()) {
    SpecialHandleSculpture::ExecuteUpdate(args);
    return;
  }
  // Loops over a copy, so an AddSlotId reached during a replay cannot invalidate the iteration.
  const std::vector<int> ids = slotIds;
  for (int id : ids) townSlotManager.PlaySlotCacheLastCmd(id);
}
