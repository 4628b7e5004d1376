/*
 * Draws one customer of the dining car: picture, speech bubble with a row per want, and the
 * reward. InitNpcUI brings the cell in after a delay, MoveToItemIdx flies a composed piece to its
 * row and refills that row on arrival, and ChangeNpcAni fades the customer out and shows whoever
 * the model now seats there. All three fill the cell through InitItemData, which keeps a copy of
 * the customer in mNpcData. That copy goes stale when the model changes, so arrivals and changes
 * read the model again.
 */
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"

#include <algorithm>

#include "activities/GiftViewSupport.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/RewardType.h"
#include "player/ItemDataModel.h"
#include "ui/AudioManager.h"

namespace {

namespace tw = engine::tween;

DiningCarModel* DiningCellModel() { return ObjectManager::GetInstance().diningCarModel.get(); }

engine::CanvasGroup* DiningCellGroup(engine::GameObject* node) {
  return node ? node->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Scale and opacity back to the start of an appear step.
void DiningCellHide(engine::GameObject* node, float scale) {
  if (!node) return;
  node->transform().set_localScale(engine::Vector3{scale, scale, 1});
  if (engine::CanvasGroup* g = DiningCellGroup(node)) g->alpha = 0;
}

}  // namespace

void DiningCarPeopleItemLogic::OnEnter() {
  Data = GetViewData<DiningCarPeopleItemData>();
  // Data is never null after this, even when the view was opened without any.
  if (!Data) Data = std::make_shared<DiningCarPeopleItemData>();
}

void DiningCarPeopleItemLogic::InitNpcUI(const DiningCarNpcData& data, int32_t itemIdx, int32_t, float delay,
                                         engine::Action callBack) {
  // The cell stays hidden until its delay is over; the customer is copied now because the caller's
  // reference need not live that long.
  gameObject().SetActive(false);
  mNpcData = data;
  auto enter = [this, itemIdx, callBack] {
    gameObject().SetActive(true);
    InitItemData(mNpcData, itemIdx);
    PlayAppear(callBack, false);
  };
  // A cell closed with its screen before its turn never enters.
  tw::DelayedCall(delay, engine::Action::Owned(this, "DiningCarPeopleItem.Enter", enter), false);
}

// Two sequences run side by side: the customer grows for 0.533 seconds, and the bubble starts at
// 0.4, before that growth ends. The callback hangs on the bubble, which finishes last.
void DiningCarPeopleItemLogic::PlayAppear(engine::Action done, bool afterChange) {
  engine::GameObject* people = PeopleNode.Get();
  engine::GameObject* bubble = BubbleImg.Get() ? &BubbleImg->gameObject() : nullptr;
  if (afterChange) {
    // The customer grows back from where the change's fade left it; only the opacity starts again.
    if (engine::CanvasGroup* g = DiningCellGroup(people)) g->alpha = 0;
  } else {
    DiningCellHide(people, 0);
  }
  DiningCellHide(bubble, afterChange ? 0.5f : 0);
  if (people) {
    tw::Sequence& s = tw::NewSequence();
    s.Append(tw::DOScale(people->transform(), 1.05f, 0.266f));
    s.Append(tw::DOScale(people->transform(), 1.0f, 0.267f));
    if (engine::CanvasGroup* g = DiningCellGroup(people)) s.Insert(0, tw::DOFade(*g, 1, 0.266f));
  }
  if (!bubble) {
    // Without a bubble the callback still comes after 0.4 + 3 × 0.266 = 1.198 seconds, the length
    // of the bubble's sequence, so callers see the same timing.
    if (done) tw::DelayedCall(0.4f + 3 * 0.266f, done, false);
    return;
  }
  tw::Sequence& s = tw::NewSequence();
  s.AppendInterval(0.4f);
  s.Append(tw::DOScale(bubble->transform(), 1.1f, 0.266f));
  if (engine::CanvasGroup* g = DiningCellGroup(bubble)) s.Join(tw::DOFade(*g, 1, 0.266f));
  s.Append(tw::DOScale(bubble->transform(), 0.98f, 0.266f));
  s.Append(tw::DOScale(bubble->transform(), 1.0f, 0.266f));
  if (done) s.AppendCallback(done);
}

void DiningCarPeopleItemLogic::InitItemData(const DiningCarNpcData& data, int32_t itemIdx) {
  mNpcData = data;
  // The index counts from 1 here, since 0 asks for a full rebuild: 2 refills row 1 and leaves the
  // picture, bubble and reward alone.
  if (itemIdx >= 1) {
    FillRow(static_cast<size_t>(itemIdx - 1));
    return;
  }
  for (const auto& row : mItemList)
    if (engine::GameObject* r = row.Get()) engine::Destroy(r);
  // The list must be empty before rows are added again, because mItemList[i] has to stand for
  // needList[i]; FillRow and MoveToItemIdx rely on that match.
  mItemList.clear();
  DiningCarModel* model = DiningCellModel();
  if (engine::Image* pic = PeopleImg.Get()) {
    // A missing picture leaves the image empty; the rows still build.
    pic->sprite = {};
    const std::string name = model ? model->GetNpcPeopleName(data.nameId) : "";
    if (!name.empty()) GiftViewSupport::SetSprite(this, pic, name);
    const engine::Vector3 at = pic->transform().localPosition();
    pic->transform().set_localPosition({at.x, 0, at.z});
  }
  const size_t wants = data.needList.size();
  if (engine::Image* bubble = BubbleImg.Get())
    if (engine::RectTransform* rt = bubble->gameObject().rectTransform())
      rt->set_sizeDelta({rt->sizeDelta().x, BubbleHeight(wants)});
  engine::GameObject* tpl = ItemNode.Get();
  if (tpl) {
    engine::Transform* parent = tpl->transform().parent();
    const engine::Vector3 base = tpl->transform().localPosition();
    for (size_t i = 0; i < wants; ++i) {
      engine::GameObject& row = engine::Instantiate(*tpl, parent, false);
      row.SetActive(true);
      // Row 0 sits exactly on the template, and each further row is one kRowStep away from the one
      // before.
      row.transform().set_localPosition({base.x, base.y + static_cast<float>(i) * kRowStep, base.z});
      mItemList.emplace_back(&row);
      FillRow(i);
    }
  }
  const std::optional<ItemVO> reward = model ? model->GetItemReward() : std::nullopt;
  if (reward) {
    // The icon is set once, from the first reward found; later rebuilds only renew the id and the
    // amount.
    if (!mIsGoldLoad) {
      mIsGoldLoad = true;
      GiftViewSupport::SetSprite(this, GoldImg.Get(), reward->id == 1004 ? "ui_commo_small_diamond" : "common_gold_small_new");
    }
    mRewardItemId = reward->id;
    mRewardNum = reward->num;
  } else {
    mRewardItemId = 1001;
    // An amount of 0 makes FlyReward return without flying anything.
    mRewardNum = 0;
  }
  if (engine::Text* t = GoldLab.Get()) t->text = "x" + std::to_string(mRewardNum);
}

void DiningCarPeopleItemLogic::FillRow(size_t i) {
  if (i >= mItemList.size() || i >= mNpcData.needList.size()) return;
  engine::GameObject* row = mItemList[i].Get();
  if (!row) return;
  // The count lists may be shorter than needList; a missing entry reads as 0, so a want without a
  // count shows as complete. With 2 wanted and 1 delivered the label says "x1"; at 2 delivered it
  // disappears and the completion mark shows.
  const int32_t wanted = i < mNpcData.needNumList.size() ? mNpcData.needNumList[i] : 0;
  const int32_t delivered = i < mNpcData.haveNumList.size() ? mNpcData.haveNumList[i] : 0;
  const int32_t missing = std::max(0, wanted - delivered);
  if (engine::Transform* icon = row->transform().Find("ItemIconImg"))
    GiftViewSupport::SetSprite(this, icon->gameObject().GetComponent<engine::Image>(),
                               "ui_dining_car_icon_" + std::to_string(mNpcData.needList[i] + 1));
  if (engine::Transform* lab = row->transform().Find("ItemLab")) {
    if (auto* t = lab->gameObject().GetComponent<engine::Text>()) t->text = "x" + std::to_string(missing);
    lab->gameObject().SetActive(missing > 0);
  }
  if (engine::Transform* done = row->transform().Find("CompleteImg")) done->gameObject().SetActive(missing == 0);
}

void DiningCarPeopleItemLogic::MoveToItemIdx(engine::GameObject& itemNode, engine::Vector3 startPos, int32_t npcIdx,
                                             int32_t idx, engine::Action callBack) {
  engine::Transform* host = transform().parent();
  // Climbs from the cell's parent up to two more levels, stopping early at the root, so the piece
  // flies under a node above the cells.
  for (int up = 0; up < 2 && host && host->parent(); ++up) host = host->parent();
  itemNode.transform().SetParent(host, true);
  itemNode.transform().set_position({startPos.x, startPos.y - 0.325f, startPos.z});
  engine::GameObject* row = idx >= 0 && static_cast<size_t>(idx) < mItemList.size() ? mItemList[idx].Get() : nullptr;
  // Without a row for this index the piece flies to the cell itself, and the callback still comes.
  const engine::Vector3 target = row ? row->transform().position() : transform().position();
  // The handle reads as null if the piece is destroyed during the flight.
  engine::Handle<engine::GameObject> piece(&itemNode);
  // Growing and shrinking take 0.5 seconds each, which together fill the 1.0 second of the move.
  tw::Sequence& grow = tw::NewSequence();
  grow.Append(tw::DOScale(itemNode.transform(), 1.2f, 0.5f));
  grow.Append(tw::DOScale(itemNode.transform(), 0.7f, 0.5f));
  tw::DOMove(itemNode.transform(), target, 1.0f)
      .OnComplete(engine::Action::Owned(this, "DiningCarPeopleItem.Arrived", [this, piece, npcIdx, idx, callBack] {
        if (engine::GameObject* p = piece.Get()) engine::Destroy(p);
        // The delivered count comes from the model at landing time. Adding 1 turns the want's
        // index into InitItemData's count from 1, so only this row changes.
        if (DiningCarModel* model = DiningCellModel())
          if (const DiningCarNpcData* npc = model->GetData().mNpcDic.get(npcIdx)) InitItemData(*npc, idx + 1);
        // Looked up again, since the row seen at take-off may have gone during the flight.
        engine::GameObject* arrivedRow =
            idx >= 0 && static_cast<size_t>(idx) < mItemList.size() ? mItemList[idx].Get() : nullptr;
        tw::Sequence& bounce = tw::NewSequence();
        if (arrivedRow) {
          bounce.Append(tw::DOScale(arrivedRow->transform(), 0.9f, 0.1f));
          bounce.Append(tw::DOScale(arrivedRow->transform(), 1.2f, 0.233f));
          bounce.Append(tw::DOScale(arrivedRow->transform(), 1.0f, 0.167f));
        }
        // The callback follows 0.1 + 0.233 + 0.167 + 0.3 = 0.8 seconds after landing, or 0.3 when
        // there is no row to bounce.
        bounce.AppendInterval(0.3f);
        if (callBack) bounce.AppendCallback(callBack);
        if (arrivedRow && !m_ItemEffectArr.empty())
          if (engine::GameObject* effect = m_ItemEffectArr[0].Get()) {
            engine::GameObject& copy = engine::Instantiate(*effect, &arrivedRow->transform(), false);
            copy.SetActive(true);
            const engine::RectTransform* rt = arrivedRow->rectTransform();
            const float half = rt ? rt->rect().height / 2 : 0;
            copy.transform().set_localPosition({0, half, 0});
            engine::Destroy(&copy, 1.0f);
          }
        Orv::AudioManager::Instance().PlayEffect("sound_xiangqian");
      }));
}

void DiningCarPeopleItemLogic::FlyReward() {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || mRewardNum <= 0) return;
  // The callback captures only this copy of the id, not the cell, so it does not depend on the
  // cell still existing.
  const int32_t id = mRewardItemId;
  engine::Image* gold = GoldImg.Get();
  items->OpenRewardView(ItemVO(id, mRewardNum),
                        [id] { Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, id); },
                        gold ? &gold->transform() : nullptr, nullptr, id == 1004 ? RewardType::SingMoney : RewardType::SingCoin2,
                        {engine::EventData(1), engine::EventData(0.5f)});
}

// The bubble fades first, then the customer from 0.333 to 0.6 seconds. Start times are absolute,
// so a missing node does not shift the rest.
void DiningCarPeopleItemLogic::ChangeNpcAni(int32_t npdIdx) {
  engine::GameObject* people = PeopleNode.Get();
  engine::GameObject* bubble = BubbleImg.Get() ? &BubbleImg->gameObject() : nullptr;
  tw::Sequence& s = tw::NewSequence();
  if (bubble) {
    s.Insert(0, tw::DOScale(bubble->transform(), 0.9f, 0.266f));
    if (engine::CanvasGroup* g = DiningCellGroup(bubble)) s.Insert(0, tw::DOFade(*g, 0, 0.266f));
  }
  if (people) {
    s.Insert(0.333f, tw::DOScale(people->transform(), 0.95f, 0.267f));
    if (engine::CanvasGroup* g = DiningCellGroup(people)) s.Insert(0.333f, tw::DOFade(*g, 0, 0.267f));
  }
  // The swap happens at 0.6, just as the customer's fade ends (0.333 + 0.267), so the new picture
  // is not seen replacing the old. The model must hold the new customer by then.
  s.InsertCallback(0.6f, engine::Action::Owned(this, "DiningCarPeopleItem.Changed", [this, npdIdx] {
    DiningCarModel* model = DiningCellModel();
    const DiningCarNpcData* npc = model ? model->GetData().mNpcDic.get(npdIdx) : nullptr;
    // A seat without a customer is drawn from an empty record, which gives a bubble without rows.
    InitItemData(npc ? *npc : DiningCarNpcData{}, 0);
    PlayAppear({}, true);
  }));
}
