/*
 * Keeps the lobby wall, the desk lamp and the pier in line with what a story has already played.
 * The wall handler acts on slot ids and command codes, the pier component on codes sent over the
 * event bus. Both remember a played animation as a non-empty PlayerPrefs text, which is read back
 * when the slot is created or the component starts.
 */
#include "town/handles/LobbyWallHandle.h"

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationState.h"
#include "engine/store/PlayerPrefs.h"
#include "skins/CosplayDataModel.h"
#include "town/TownSlotManager.h"

// Brings back the lamp's look after its animation was played: only for the lamp slot, while
// isSlotLock holds for it and the flag written by GetTValue is present.
void SpeciaHandle_R2_LobbyCenterWall::ExecuteCreate(const HandleArgs& args) {
  if (!args.empty()) return;
  if (slotId != deskLamp || !cosplayDataModel.isSlotLock(deskLamp) || engine::PlayerPrefs::GetString(deskLampKey).empty())
    return;
  engine::GameObject* anchor = townSlotManager.GetSlotTransformBySlotID(slotId);
  engine::GameObject* first = anchor ? anchor->GetChild(0) : nullptr;
  // Three children are needed because indexes 0 and 2 are used below.
  if (!first || first->childCount() < 3) return;
  first->GetChild(0)->SetActive(true);
  first->GetChild(2)->SetActive(false);
}

void SpeciaHandle_R2_LobbyCenterWall::ExecuteDelete(const HandleArgs& args) {
  const TownSlotPair* pair = args.size() == 1 ? ArgAs<TownSlotPair>(args, 0) : nullptr;
  if (!pair || slotId != centerWall || cosplayDataModel.isSlotLock(flowerVase)) return;
  if (pair->actionCmd == SlotAtionCmd::Slot_CosplayAnim) {
    engine::GameObject* anchor = townSlotManager.GetSlotTransformBySlotID(slotId);
    if (!anchor) return;
    std::vector<engine::Animation*> anims = anchor->GetComponentsInChildren<engine::Animation>(true);
    // Index 1 is the second animated object under the anchor; with fewer than two nothing is
    // hidden. The static command hides the first one instead.
    if (anims.size() >= 2) anims[1]->gameObject().SetActive(false);
  } else if (pair->actionCmd == SlotAtionCmd::Slot_CosplayStatic) {
    if (engine::Animation* anim = GetAnim()) anim->gameObject().SetActive(false);
  }
}

HandleArg SpeciaHandle_R2_LobbyCenterWall::GetTValue(HandleKind wanted, const HandleArgs& args) {
  const SlotCmdCallback* req = args.size() == 1 ? ArgAs<SlotCmdCallback>(args, 0) : nullptr;
  if (!req) return SpecialHandleBase::GetTValue(wanted, args);
  engine::Animation* anim = GetAnim();
  if (req->k == SlotAtionCmd::Slot_OverAnim) {
    if (anim) anim->Play();
    // The flag is saved even if no animation was found.
    if (slotId == deskLamp) engine::PlayerPrefs::SetString(deskLampKey, deskLampKey);
  } else if (req->k == SlotAtionCmd::Slot_CenterAnim) {
    if (anim) anim->gameObject().SetActive(false);
  }
  // The caller gets a request with code None and no callback, not its own request back.
  return SlotCmdCallback{};
}

engine::Animation* SpeciaHandle_R2_LobbyCenterWall::GetAnim() {
  engine::GameObject* anchor = townSlotManager.GetSlotTransformBySlotID(slotId);
  return anchor ? anchor->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

namespace {
// Start and OnDestroy both build their listener here, so the owner and the name are the same when
// it is added and when it is removed.
Orv::EventListener PierListener(SpeciaHandle_R2_Matou* pier) {
  return Orv::EventListener::Owned(pier, "SpeciaHandle_R2_Matou.Handle",
                                   [pier](int tag, const engine::EventData& d) { pier->Handle(tag, d); });
}
}  // namespace

void SpeciaHandle_R2_Matou::Start() {
  Orv::EventManager::Instance().AddEventListener(UserEventType::R2_SPECIAHANDLE_MATOU, PierListener(this));
  if (!Animation.Get())
    if (engine::Animation* own = gameObject().GetComponent<engine::Animation>()) Animation = own;
  if (goodFloor.Get()) goodFloor.Get()->SetActive(false);
  if (engine::PlayerPrefs::GetString(status).empty() || !Animation.Get()) return;
  // A pier that was already broken runs its breaking clip again at triple speed to reach its final
  // look.
  if (engine::AnimationState* st = Animation.Get()->PlayQueued(aniName, engine::QueueMode::PlayNow)) st->speed = 3;
}

void SpeciaHandle_R2_Matou::OnDestroy() {
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::R2_SPECIAHANDLE_MATOU, PierListener(this));
}

void SpeciaHandle_R2_Matou::Handle(int, const engine::EventData& data) {
  if (data.kind() != engine::EventData::Kind::Int) return;
  const auto code = static_cast<SlotAtionCmd>(data.AsInt());
  // The build code forgets the stored state and hides the object; the over code stores it and
  // plays the animation, so the next Start replays it.
  if (code == SlotAtionCmd::Slot_BuildAnim) {
    engine::PlayerPrefs::DeleteKey(status);
    gameObject().SetActive(false);
  } else if (code == SlotAtionCmd::Slot_OverAnim) {
    engine::PlayerPrefs::SetString(status, "play");
    if (Animation.Get()) Animation.Get()->Play();
  }
}
