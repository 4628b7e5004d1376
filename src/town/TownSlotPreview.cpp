// Previews of skins on their slots (the real looks are taken off and put back exactly) and the one-by-one
// reveal of won skins, switching to the town of the slots first.
#include <algorithm>
#include <memory>
#include <string>

#include "challenge/ChallengeLevelModel.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "home/BackBtnViewLogic.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "story/VxStoryManager.h"
#include "characters/CharacterViewLogic.h"
#include "town/MapPartName.h"
#include "town/PolygonTouchMrg.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownCamera.h"
#include "town/TownSlotManager.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "town/UISwitchMapSliderLogic.h"
#include "ui/ViewManager.h"

namespace {
constexpr const char* kSkinButton = "CosplayPosImage";
constexpr const char* kHomeScreen = "MainUIView(Clone)";

TownModel& Model() { return *ObjectManager::GetInstance().townModel; }
// The thousands of a slot id are its town: 2191 / 1000 gives 2, and 1005 gives 1.
int TownOf(int32_t slotId) { return slotId / 1000; }

// Joins two steps into one, run in the given order. An empty side is skipped rather than wrapped,
// so the result is itself empty when both are, and callers can still test it with a plain if.
TownSlotManager::EndCall Then(TownSlotManager::EndCall first, TownSlotManager::EndCall second) {
  if (!first) return second;
  if (!second) return first;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

void HideCharacters(bool hide) {
  CharacterViewLogic* c = VxStoryManager::Instance().Character();
  if (!c) return;
  // The restaurant's NPCs and their dishes go with the town's figures; both NPC pairs, as their flags
  // are kept apart.
  if (hide) {
    c->HideAllCharacter();
    c->HideAllNpcCharacter();
    c->HideAllNpcItemCharacter();
  } else {
    c->ShowAllCharacter();
    c->ShowAllNpcCharacter(false);
    c->ShowAllNpcItemCharacter(false);
  }
}

// Looks through the direct children only and passes over inactive ones, so a hidden view of the
// same name does not count as open.
engine::GameObject* FindActiveNamed(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (const auto& c : root->children())
    if (c->name() == name && c->activeSelf()) return c.get();
  return nullptr;
}

// Runs `place` behind the clouds (or at once when the town was switched behind its own), then cloudFinish.
void BehindClouds(bool switched, TownSlotManager::EndCall place, TownSlotManager::EndCall cloudFinish) {
  // The town switch has already covered the screen here, so a second cloud effect is not opened;
  // both steps run before this returns.
  if (switched) {
    if (place) place();
    if (cloudFinish) cloudFinish();
    return;
  }
  // The clouds open again when uncover is called, so it comes last: the placing and the
  // cloudFinish step are both done while the screen is still covered.
  UICloudFlipEffectViewLogic::Show(
      [place = std::move(place), cloudFinish = std::move(cloudFinish)](std::function<void()> uncover) {
        if (place) place();
        if (cloudFinish) cloudFinish();
        if (uncover) uncover();
      },
      {});
}
}  // namespace

// Answers the town to switch to, or -1 when the slot is in the town shown. The answer is the other
// one of towns 1 and 2, taken from the current map: slot 2191 with town 1 loaded gives 2, and with
// town 2 loaded gives -1.
int TownSlotManager::IsNeedChangeTownMapBySlotID(int32_t slotId) const {
  const int cur = TownMapCtrl::GetCurTownMapID();
  if (TownOf(slotId) == cur) return -1;
  return cur == 1 ? 2 : 1;
}

int TownSlotManager::IsNeedChangeTownMapBySlotID(const SlotSkinSet& set) const {
  // The first slot outside the current town decides for the whole set, so a set is expected to lie
  // in one town; -1 means that no slot needs a switch.
  for (const auto& [slot, skin] : set)
    if (IsNeedChangeTownMapBySlotID(slot) != -1) return IsNeedChangeTownMapBySlotID(slot);
  return -1;
}

// The callback's argument tells whether a switch was needed: false arrives at once, before this
// returns, and true arrives from the opened map's callback. Callers use it to choose whether they
// still need clouds of their own.
void TownSlotManager::GoSwitchTownMapBySlotID(int32_t slotId, std::function<void(bool)> after) {
  const int town = IsNeedChangeTownMapBySlotID(slotId);
  if (town == -1) {
    if (after) after(false);
    return;
  }
  Model().OpenTownMapByTownID(town, [after = std::move(after)] {
    if (after) after(true);
  });
}

void TownSlotManager::GoSwitchTownMapBySlotID(const SlotSkinSet& set, std::function<void(bool)> after) {
  const int town = IsNeedChangeTownMapBySlotID(set);
  if (town == -1) {
    if (after) after(false);
    return;
  }
  Model().OpenTownMapByTownID(town, [after = std::move(after)] {
    if (after) after(true);
  });
}

// Opens the map area of the slot in any case, and answers the slot the camera should move to. With
// one slot that is the slot itself; with several, an area of R2_OutYou moves the focus to 2191 so
// that one fixed point stands for the group.
int32_t TownSlotManager::OpenMapAreaAndGetMoveSlotId(int32_t slotId, int count) {
  const MapPartName part = TownMapCtrl::Instance().GOOpenTownMapAreaBySlotID(slotId, false);
  if (count <= 1 || static_cast<int>(part) == 0) return slotId;
  // Only the part beyond the lobby's right side carries a focus slot of its own.
  if (part == MapPartName::R2_OutYou) return 2191;
  return slotId;
}

// Clears the anchors for a preview and answers pairs of anchor and real look, which
// PreviewCosplayByList keeps in tempDic to undo it. A slot without an anchor in the loaded map
// gets no pair; an anchor without a matching look gets a pair with an empty second handle.
std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> TownSlotManager::GetCurSlotDic(
    const SlotSkinSet& set) {
  std::vector<std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>> out;
  for (const auto& [slot, skin] : set) {
    engine::GameObject* anchor = GetSlotTransformBySlotID(slot);
    if (!anchor) continue;
    int cur = Model().GetCurCosplayIdBySlotId(slot);
    // An unresolved skin is -1 in the record; it is looked up as skin 0 here, so that a key can
    // still be built for it.
    if (cur < 0) cur = 0;
    if (anchor->children().size() > 1)
      for (const auto& c : anchor->children())
        if (c->name() == kSkinButton) c->SetActive(false);
    // The look on the anchor is found by name: the key a static skin command for this slot and
    // skin would carry is also the name of the object it shows.
    const std::string look = CreateSlotCmdPair(slot, cur, SlotAtionCmd::Slot_CosplayStatic).key;
    engine::GameObject* saved = nullptr;
    for (const auto& c : anchor->children())
      if (c->name() == look) saved = c.get();
    if (saved) {
      // The look is moved beside its anchor, not destroyed, so the same object can return later.
      // This waits until the search loop has ended, because reparenting changes the child list
      // being walked.
      saved->transform().SetParent(anchor->transform().parent(), false);
      saved->SetActive(false);
    }
    out.emplace_back(anchor, saved);
  }
  return out;
}

// Handles whose object has gone in the meantime give null and are passed over, so a list may be
// handed in late.
void TownSlotManager::DestoryPreviewAllCosplay(const std::vector<engine::Handle<engine::GameObject>>& objects) {
  for (const auto& h : objects)
    if (engine::GameObject* g = h.Get()) engine::Destroy(g);
}

// Orders the slots by rising x for the one-by-one reveal. A slot without data or without a
// position object counts as x 0 and stays in the list, so the number of entries equals the number
// of slots. Slots 2005 at 3.0, 2004 at 1.0 and 2003 at 1.0 come out as 2003, 2004, 2005.
std::vector<TownSlotManager::SlotSortEntry> TownSlotManager::GetSlotListSort(const SlotSkinSet& set) {
  std::vector<SlotSortEntry> out;
  for (const auto& [slot, skin] : set) {
    const SlotMonoData* d = GetSlotMonoDataBySlotID(slot);
    out.push_back({slot, d && d->slotPosTran.Get() ? d->ConverLocalToWold_Camera().x : 0.0f});
  }
  // A strict order: equal x by slot id (a comparison that never answers "equal" breaks the sort).
  std::sort(out.begin(), out.end(), [](const SlotSortEntry& a, const SlotSortEntry& b) {
    return a.x != b.x ? a.x < b.x : a.slotId < b.slotId;
  });
  return out;
}

// Makes room for the town when the request comes from the challenge scene, by extending the
// caller's two callbacks in place. Callers must therefore run this before they hand finish or
// cloudFinish on to another closure. Each early return leaves both callbacks as they were and
// closes nothing.
void TownSlotManager::ChallengeSceneHandle(engine::GameObject* fromView, EndCall& finish, EndCall& cloudFinish, bool preview) {
  if (GameConst::GAME_SCENE != GameSceneType::ChallengeScene || !Orv::ViewManager::Exists()) return;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  engine::GameObject* normal = views.normal.Get();
  engine::GameObject* background = views.backGround.Get();
  if (!normal || !background) return;
  ChallengeLevelModel& challenge = *ObjectManager::GetInstance().challengeLevelModel;
  const char* mapName = challenge.challengeLevelVo.challengeVersion == 2 ? "ChallengeLevelNewView(Clone)" : "ChallengeLevelView(Clone)";
  engine::GameObject* home = FindActiveNamed(normal, kHomeScreen);
  engine::GameObject* map = FindActiveNamed(background, mapName);
  if (!home || !map) return;
  engine::CanvasGroup* group = home->GetComponent<engine::CanvasGroup>();
  if (!group) group = &home->AddComponent<engine::CanvasGroup>();
  // The home screen is made transparent but stays active, so FindActiveNamed still finds it; the
  // last step added to finish sets alpha back to 1.
  group->alpha = 0;
  // The callbacks may run much later, so they hold handles and look the object up again instead of
  // keeping a raw pointer.
  const engine::Handle<engine::GameObject> homeH(home);
  auto reopen = [] { ObjectManager::GetInstance().challengeLevelModel->AutoOpenChallengeView(); };
  EndCall given = std::move(finish);
  if (preview) {
    // After a preview the challenge view reopens first and the caller's own step follows 1.6
    // seconds later. After a reveal the order is reversed: the caller's step, then the reopening.
    if (given)
      finish = [this, reopen, given] {
        reopen();
        Orv::TimeManager::Instance().Schedule(
            this, Orv::ScheduleAction::Owned(this, "TownSlotManager.ChallengeFinish", [given](float) { given(); }), 1.6f, 1, -1);
      };
    else
      finish = reopen;
  } else {
    finish = Then(given, reopen);
  }
  // With a delayed caller step this still runs directly after the reopening, since the first part
  // only schedules the step and returns.
  finish = Then(finish, [homeH] {
    if (engine::GameObject* h = homeH.Get())
      if (auto* g = h->GetComponent<engine::CanvasGroup>()) g->alpha = 1;
  });
  const engine::Handle<engine::GameObject> mapH(map);
  // The challenge map closes in the cloudFinish step, behind the clouds. It also means cloudFinish
  // is no longer empty, which makes OnebyOneShowSlotAnim take the cloud path even if its caller
  // passed none.
  cloudFinish = Then(std::move(cloudFinish), [mapH] {
    if (engine::GameObject* m = mapH.Get())
      if (auto* v = m->GetComponent<Orv::BaseViewLogic>()) v->CloseViewAin();
  });
  if (fromView)
    if (auto* v = fromView->GetComponent<Orv::BaseViewLogic>()) v->CloseViewAin();
}

void TownSlotManager::PreviewAllExchangeSlot(const SlotSkinSet& set, CosplayChooseType closeType) {
  if (set.empty()) return;
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::Exchang;
  const int32_t first = set.begin()->first;
  SlotSkinMap skins;
  // The pairs are copied because the town switch may call back after the caller's set is gone. The
  // first slot picks the slot the handler is run for.
  for (const auto& [slot, skin] : set) skins.emplace_back(slot, skin);
  GoSwitchTownMapBySlotID(set, [first, skins = std::move(skins), closeType](bool) {
    TownSlotSpecialHandle::ExcuteHandle(first, SpecialHandleType::Update, HandleArgs{skins, closeType});
  });
}

// Starts or ends a preview. Starting stores the real looks in tempDic and the camera place in
// previewCameraPos; ending reads them back, so the set then matters only by not being empty. The
// back button's action is what ends a started preview.
void TownSlotManager::PreviewCosplayByList(const SlotSkinSet& set, bool start, EndCall finish, const std::string& titleKey,
                                           bool glint, EndCall cloudFinish, engine::GameObject* fromView) {
  if (set.empty()) return;
  if (!start) {
    if (tempDic.empty()) return;
    std::vector<engine::Handle<engine::GameObject>> doomed;
    for (auto& [anchorH, savedH] : tempDic) {
      engine::GameObject* anchor = anchorH.Get();
      if (!anchor) continue;
      // Pointers are collected first, because SetParent below takes children out of the very list
      // that would be walked.
      std::vector<engine::GameObject*> children;
      for (const auto& c : anchor->children()) children.push_back(c.get());
      for (engine::GameObject* c : children) {
        if (c->name() == kSkinButton) {
          c->SetActive(true);
          continue;
        }
        // Detached and hidden now, destroyed a second later: the anchor is free for the real look
        // at once, and a lookup by child name no longer meets the preview object.
        c->transform().SetParent(nullptr, false);
        c->SetActive(false);
        doomed.emplace_back(c);
      }
      if (engine::GameObject* saved = savedH.Get()) {
        saved->transform().SetParent(&anchor->transform(), false);
        saved->SetActive(true);
        // Touch has to follow the object on show, so the restored look is registered for its
        // anchor again.
        PolygonTouchMrg::Instance().SetSlotObj(anchor, saved);
      }
    }
    tempDic.clear();
    // The list keeps the detached objects known to the manager until the timer has run; the timer
    // then drops the entries whose handles no longer resolve.
    previewDestroyList.insert(previewDestroyList.end(), doomed.begin(), doomed.end());
    Orv::TimeManager::Instance().Schedule(
        this,
        Orv::ScheduleAction::Owned(this, "TownSlotManager.DestoryPreview",
                                   [this, doomed](float) {
                                     DestoryPreviewAllCosplay(doomed);
                                     std::erase_if(previewDestroyList, [](const auto& h) { return !h.Get(); });
                                   }),
        1.0f, 1, -1);
    return;
  }
  // Comes before the closure below copies finish and cloudFinish, so the copies include the steps
  // for the challenge scene.
  ChallengeSceneHandle(fromView, finish, cloudFinish, true);
  MainPopManager::Instance().SetMarkPopState(false);
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::Common_Activity;
  // The set outlives this call through the shared copy: the switch callback, the placing step and
  // the back action all read it.
  auto shared = std::make_shared<SlotSkinSet>(set);
  GoSwitchTownMapBySlotID(set, [this, shared, finish, titleKey, glint, cloudFinish](bool switched) {
    const int32_t focus = OpenMapAreaAndGetMoveSlotId(shared->begin()->first, static_cast<int>(shared->size()));
    HideCharacters(true);
    // The position is taken before the placing step moves the camera, as the back action returns
    // there.
    if (engine::Camera* camera = VxStoryManager::Instance().mCamera.Get())
      previewCameraPos = camera->gameObject().transform().position();
    Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
    auto back = std::make_shared<BackBtnViewData>();
    back->titleKey = titleKey;
    back->Action = engine::Action::Forever([this, shared, finish] {
      // The real looks return first, then the camera, touch, characters and pop-ups; the caller's
      // finish runs last, with the town already handed back.
      PreviewCosplayByList(*shared, false);
      FocusToPosition(previewCameraPos, 0.8f, nullptr, {}, engine::tween::Ease::OutCirc);
      Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
      HideCharacters(false);
      MainPopManager::Instance().SetMarkPopState(true);
      if (finish) finish();
    });
    if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().ShowView<BackBtnViewLogic>(back, Orv::ViewManager::ViewLayer::NORMAL);
    auto place = [this, shared, focus, glint] {
      // Must come before the preview commands: it looks for the real look among the anchor's
      // children and takes it off, and the new skins are then put on a cleared anchor.
      tempDic = GetCurSlotDic(*shared);
      for (const auto& [slot, skin] : *shared) CreateSlotPreviewCmdAndPlay(slot, skin, {}, false);
      std::vector<int32_t> ids;
      for (const auto& [slot, skin] : *shared) ids.push_back(slot);
      FocusToSlotById(focus, glint ? EndCall([this, ids] { PlayAllGlinting(ids); }) : EndCall{}, false, false, -1);
    };
    BehindClouds(switched, place, cloudFinish);
  });
}

// Reveals the set slot by slot, one every interval, after the camera has reached the focus slot.
// The bars are emptied and touch is masked meanwhile; the done step lifts the mask and offers the
// caller a way to restore the bars.
void TownSlotManager::OnebyOneShowSlotAnim(const SlotSkinSet& set, float interval, std::function<void(EndCall)> finish,
                                           EndCall cloudFinish, engine::GameObject* fromView) {
  if (set.empty()) return;
  // The background layer's object is the key under which both empty bar entries are pushed; the
  // same key takes them off again.
  engine::GameObject* key = Orv::ViewManager::Exists() ? Orv::ViewManager::Instance().backGround.Get() : nullptr;
  TopUIViewLogic::PushSub(TopViewSubCell(key, {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(key, MainUIInfoType::EMPTY));
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::Exchang;
  auto shared = std::make_shared<SlotSkinSet>(set);
  GoSwitchTownMapBySlotID(set, [this, shared, interval, finish, cloudFinish, fromView, key](bool switched) mutable {
    const int32_t focus = OpenMapAreaAndGetMoveSlotId(shared->begin()->first, static_cast<int>(shared->size()));
    if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().SetTouchMaskVisible(true);
    const engine::Handle<engine::GameObject> keyH(key);
    EndCall done = [finish, keyH] {
      if (Orv::ViewManager::Exists()) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
      const engine::GameObject* k = keyH.Get();
      auto restore = [k] {
        TopUIViewLogic::PopSub(k);
        MainUIViewLogic::PopSub(k);
      };
      if (finish)
        finish(restore);
      else
        restore();
    };
    ChallengeSceneHandle(fromView, done, cloudFinish, false);
    auto loop = [this, shared, interval, done] {
      // Sorted when the focus move has ended, so the x values belong to the map and view the
      // reveal is played in.
      auto order = std::make_shared<std::vector<SlotSortEntry>>(GetSlotListSort(*shared));
      // The counter sits behind a shared pointer so that each tick can advance it from a closure
      // whose captures are const.
      auto next = std::make_shared<size_t>(0);
      Orv::TimeManager::Instance().Schedule(
          this,
          Orv::ScheduleAction::Owned(this, "TownSlotManager.OnebyOneShowSlotAnim",
                                     [this, shared, order, next, done](float) {
                                       if (*next >= order->size()) return;
                                       const int32_t slot = (*order)[(*next)++].slotId;
                                       const int32_t* skin = shared->get(slot);
                                       CreaetCmdAnimAndSaveCosplay(slot, skin ? *skin : 1, true);
                                       // The index was already advanced: with three slots it is 1,
                                       // 2, 3 after the ticks, so the third tick is the last and
                                       // alone carries the done step.
                                       const bool last = *next == order->size();
                                       // A last slot that cannot play (no anchor in the loaded map, no
                                       // record) would never call the done step and the touch block would
                                       // stay: the reveal ends at once then.
                                       const TownSlotVO* vo = Model().GetSlotVOById(slot);
                                       const bool playable = GetSlotTransformBySlotID(slot) && vo && !vo->cmdData.empty();
                                       PlaySlotAllCmd(slot, last ? done : EndCall{});
                                       if (last && !playable && done) done();
                                     }),
          interval, static_cast<int>(order->size()), -1);
    };
    auto opening = [this, focus, loop] { FocusToSlotById(focus, loop, false, false, -1); };
    // Tested after ChallengeSceneHandle, which may have filled it. Without a cloudFinish step
    // nothing has to be hidden, and the camera moves in plain view.
    if (cloudFinish)
      BehindClouds(switched, opening, cloudFinish);
    else
      opening();
  });
}
