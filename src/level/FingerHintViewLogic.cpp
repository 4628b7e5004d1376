#include "level/FingerHintViewLogic.h"

#include <algorithm>

#include "boot/res/ResCacheManager.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "shop/UserADDataModel.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/PrimaryPress.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
}  // namespace

// ChangeItemNum answers below zero when it could not take the amount, and that refusal is what
// moves the payment on to coins. With no finger owned and a price of 90, the second call asks for
// -90 coins and its answer decides the result.
bool FingerHintViewLogic::PayFinger() {
  auto& items = *ObjectManager::GetInstance().itemDataModel;
  if (items.ChangeItemNum(static_cast<int>(EItemID::Finger), -1, EItemChgReason::None, true) >= 0) return true;
  const int price = StaticDataManager::GetInstance().GetPriceByGameItem(static_cast<int>(EItemID::Finger));
  if (price <= 0) return true;  // free: the inventory would refuse a zero change as a failure
  return items.ChangeItemNum(static_cast<int>(EItemID::Coin), -price, EItemChgReason::None, true) >= 0;
}

// Data has to be in place before Init, which walks Data->letters without a check; the empty
// fallback gives a screen with no copies.
void FingerHintViewLogic::OnEnter() {
  auto& wheel = *ObjectManager::GetInstance().wheelModel;
  // The flag works for one opening: when it is false the close button is hidden, and it goes back
  // to true at once so that the next opening shows the button again.
  if (!wheel.ShowFingerClose) {
    if (engine::Button* b = CloseBtn.Get()) b->gameObject().SetActive(false);
    wheel.ShowFingerClose = true;
  }
  Data = GetViewData<FingerHintViewData>();
  if (!Data) Data = std::make_shared<FingerHintViewData>();
  InitListener();
  Init();
  Raise(Ev::UPDATE_FINGERBTN, false);
  Raise(Ev::BAN_OPERTION, true);
  UpdateView();
}

// The key effects are borrowed from the effect pool, so they are recycled here and the list
// emptied; otherwise a later opening would add to old handles. The two events then undo what
// OnEnter raised.
void FingerHintViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  for (auto& fx : keyFx) LetterBase::RecycleFx(fx);
  keyFx.clear();
  Raise(Ev::UPDATE_FINGERBTN, true);
  Raise(Ev::BAN_OPERTION, false);
}

void FingerHintViewLogic::InitListener() {
  if (engine::Button* b = CloseBtn.Get())
    b->onClick.AddListener(engine::Action::Owned(this, "FingerHintViewLogic.onClickClose", [this] { onClickClose(); }));
}

// The camera may be missing, in which case the handle is empty and the hit test gets a null
// camera. Letters whose cell no longer exists are skipped, so letterBoxes can be shorter than
// Data->letters.
void FingerHintViewLogic::Init() {
  engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
  UICamera = engine::Handle<engine::Camera>(cam ? cam->GetComponent<engine::Camera>() : nullptr);
  letterBoxes.clear();
  for (const auto& h : Data->letters)
    if (GeneralLetter* cell = h.Get()) createGrid(*cell);
}

void FingerHintViewLogic::createGrid(GeneralLetter& cell) {
  GeneralLetter* copy = ResCacheManager::GetInstance().GetRes<GeneralLetter>();
  if (!copy) return;
  copy->gameObject().SetActive(true);
  copy->gameObject().set_name("GridLetter");
  copy->ID = cell.ID;
  copy->ConfigData = cell.ConfigData;
  copy->Index = cell.Index;
  copy->IsFill = false;  // the pick screen shows empty squares, whatever the pooled cell last held
  if (copy->WenhaoImg.Get() && cell.WenhaoImg.Get()) copy->WenhaoImg->sprite = cell.WenhaoImg->sprite;
  // The "?" is the default look; createElement switches it off again when the cell has an element
  // to show, so this has to come before the element loop.
  copy->SetWenhao(true);
  engine::Transform& t = copy->transform();
  t.SetParent(&transform(), false);
  t.set_localPosition({0, 0, 0});
  t.set_localRotation(engine::Quaternion::identity());
  // Parenting keeps local values and the local position was just zeroed, so the world position
  // must be set last to lay the copy exactly over its cell.
  t.set_position(cell.transform().position());
  const auto& stage = GameViewLogicData::Instance().m_stageData;
  // The board may be scaled to fit the screen. The copy hangs under this view and not under the
  // board, so it needs that scale itself to match the cell's size.
  if (stage && stage->m_NowPlaneData) t.set_localScale(stage->m_NowPlaneData->LocalScale);
  letterBoxes.emplace_back(copy);
  if (cell.Elements)
    for (const auto& e : *cell.Elements)
      if (GameLetterElement* el = e.Get()) createElement(*el, *copy);
  copyKey(cell, *copy);
}

// A locked word's key (or lock frame) hangs on the cell and reaches past its edge: under the copy only
// its tip would show. The copy wears one of its own, placed and shaped as the cell's.
void FingerHintViewLogic::copyKey(GeneralLetter& cell, GeneralLetter& copy) {
  engine::GameObject* key = cell.LitterKey.Get();
  if (!key || !key->activeInHierarchy()) return;
  // The effect's name is read from the helper on the cell's key, so the copy gets the same effect
  // whichever kind of key or frame it is. Without a helper or a name there is nothing to replay.
  const auto* played = key->GetComponent<Orv::ParticlePlayHelper>();
  if (!played || played->FxName.empty()) return;
  // The key's local values mean something only under a matching parent. If the cell's key sits in
  // Content and the copy has a Content too, the copy's key goes there; otherwise it hangs on the
  // copy itself.
  const bool onContent = cell.Content.Get() && key->transform().parent() == cell.Content.Get() && copy.Content.Get();
  engine::Transform* parent = onContent ? copy.Content.Get() : &copy.transform();
  engine::GameObject* own =
      Orv::FxEffectManager::Instance().PlayFxAtTarget(played->FxName, parent, LetterBase::kHeldFx, FxEffectType::InGame);
  if (!own) return;
  engine::Transform& t = own->transform();
  if (onContent) copy.HangUnderLetter(t);  // the copy's "?" is drawn over its key, as a letter is
  t.set_localPosition(key->transform().localPosition());
  t.set_localRotation(key->transform().localRotation());
  t.set_localScale(key->transform().localScale());
  auto* to = dynamic_cast<engine::RectTransform*>(&t);
  if (const auto* from = dynamic_cast<const engine::RectTransform*>(&key->transform()); to && from)
    to->set_anchoredPosition(from->anchoredPosition());
  // Child objects are matched by position and take over the active state of the cell's key, so the
  // copy shows the same variant. The loop stops at the shorter child list.
  for (size_t i = 0; i < own->transform().childCount() && i < key->transform().childCount(); ++i)
    own->transform().GetChild(i)->gameObject().SetActive(key->transform().GetChild(i)->gameObject().activeSelf());
  keyFx.emplace_back(own);
}

// Content is the preferred parent, with the copy's own transform as the fallback. Pooled elements
// keep their last transform, so position, rotation and scale are reset before the source's data is
// set.
void FingerHintViewLogic::createElement(GameLetterElement& source, GeneralLetter& copy) {
  GameLetterElement* el = ResCacheManager::GetInstance().GetRes<GameLetterElement>();
  if (!el) return;
  el->gameObject().SetActive(true);
  el->gameObject().set_name("GameLetterElement");
  engine::Transform* parent = copy.Content.Get() ? copy.Content.Get() : &copy.transform();
  el->transform().SetParent(parent, false);
  el->transform().set_localPosition({0, 0, 0});
  el->transform().set_localRotation(engine::Quaternion::identity());
  el->transform().set_localScale({1, 1, 1});
  el->SetData(source.Data);
  copy.SetWenhao(false);
}

void FingerHintViewLogic::UpdateView() {
  if (Data && Data->isAd)
    if (engine::Button* b = CloseBtn.Get()) b->gameObject().SetActive(false);
}

// Keeps a pointer outside the window on its border: on a screen 1080 wide, x = -5 becomes 0 and x
// = 1100 becomes 1080.
engine::Vector2 FingerHintViewLogic::judgeScreenRange(engine::Vector2 p) {
  return {std::clamp(p.x, 0.0f, static_cast<float>(engine::Screen::width())),
          std::clamp(p.y, 0.0f, static_cast<float>(engine::Screen::height()))};
}

// Returns the first copy in build order that holds the point, or null. The bounds are measured
// from the middle, which relies on the copy's pivot being at its centre, and the edges do not
// count: for a width of 100, a local x of 49 hits and 50 misses.
GeneralLetter* FingerHintViewLogic::getTouchLetterBox(engine::Vector2 screen) {
  const engine::Vector2 p = judgeScreenRange(screen);
  engine::Camera* cam = UICamera.Get();
  for (const auto& h : letterBoxes) {
    GeneralLetter* box = h.Get();
    engine::RectTransform* r = box ? box->gameObject().rectTransform() : nullptr;
    engine::Vector2 local;
    if (!r || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, p, cam, local)) continue;
    const engine::Rect rect = r->rect();
    if (-rect.width / 2 < local.x && local.x < rect.width / 2 && -rect.height / 2 < local.y && local.y < rect.height / 2)
      return box;
  }
  return nullptr;
}

void FingerHintViewLogic::Update() {
  // After a pick the view lives on until the reveal timer closes it, so this stops a second pick
  // and a second payment.
  if (picked) return;
  // The press is handled before the release, so a quick tap with both in one frame still counts. A
  // press beside the copies stores an empty handle.
  if (Orv::PrimaryPressThisFrame()) selectBox = engine::Handle<GeneralLetter>(getTouchLetterBox(Orv::PrimaryPointerPosition()));
  if (Orv::PrimaryReleaseThisFrame()) {
    GeneralLetter* under = getTouchLetterBox(Orv::PrimaryPointerPosition());
    // The null test matters: pressing and releasing on empty space would otherwise compare null
    // with null and count as a match.
    if (under && under == selectBox.Get()) doSelectLogic(under);
    selectBox = {};
  }
}

// A refused payment returns before anything changes, so the player can try again or close the
// view.
void FingerHintViewLogic::doSelectLogic(GeneralLetter* copy) {
  if (!copy) return;
  if (!Data->isAd && !PayFinger()) return;
  ObjectManager::GetInstance().userADDataModel->useItemID = EItemID::Finger;
  const auto it = std::find_if(Data->letters.begin(), Data->letters.end(), [copy](const engine::Handle<GeneralLetter>& h) {
    return h.Get() && h->Index == copy->Index;
  });
  if (it == Data->letters.end()) return;
  GeneralLetter* cell = it->Get();
  Orv::AudioManager::Instance().PlayEffect("sound_button_rocket _2");
  selectLetters = {*it};
  const engine::Vector3 at = cell->transform().position();
  Raise(Ev::FlyRocketToLetter, engine::EventData::List{at.x, at.y, at.z});
  Raise(Ev::FillGroupLetters, engine::EventData::List{engine::EventData(&cell->gameObject())});
  picked = true;
  gameObject().SetActive(false);
  // From here on this local handle hides the member flag of the same name, which is why the flag
  // is set above. The timer holds a handle and not a pointer, since the cell may be gone when it
  // fires.
  const engine::Handle<GeneralLetter> picked(cell);
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "FingerHintViewLogic.Reveal", [this, picked](float) {
                                          ObjectManager::GetInstance().itemDataModel->UseItem(
                                              static_cast<int>(EItemID::Finger), 1, EItemChgReason::CutCoin,
                                              InfoReportSource::UIGame, 0);
                                          // The cell itself, not its square: a locked word's letter may
                                          // have set off for its own square since the pick.
                                          if (GeneralLetter* c = picked.Get())
                                            Raise(Ev::LetterPlayRocketFx, engine::EventData(&c->gameObject()));
                                          CloseView();
                                        }),
                                        1, 1, 0);
}

void FingerHintViewLogic::onClickClose() { CloseView(); }
