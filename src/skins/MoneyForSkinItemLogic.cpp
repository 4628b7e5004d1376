/*
 * Fills one theme cell from shared data and manages the skin cells borrowed from the shop view's
 * pool. InitItemData decides whether the theme is open, sets every node to match and, for the
 * first theme, makes some skin cells ahead of time. Expanding starts with an event carrying the
 * cell's idx, while collapsing happens here and then asks the shop view for a new layout.
 * mSecondItemList runs parallel to the theme's sorted reward list, and Height() depends on
 * mIsDisplay, so both must be kept in step with what is on screen.
 */
#include "skins/MoneyForSkinItemLogic.h"

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/json/Json.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Outline.h"
#include "home/MainPopManager.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "town/TownSlotManager.h"

namespace {
void ThemeCellShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
// Turns 0 to 255 channels into 0 to 1 with full alpha: 179 becomes about 0.70.
engine::Color ThemeCellColour(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
}  // namespace

void MoneyForSkinItemLogic::EventDotMoneyForSkinItem(int kind, int value1, const std::string& value2,
                                                     const std::vector<std::pair<std::string, int>>& data) {
  engine::json::Value params = engine::json::Value::object();
  switch (kind) {
    case 1: params["newExchange_decorate_open_id"] = value1; break;
    case 2: params["newExchange_decorate_close_id"] = value1; break;
    case 3:
      params["newExchange_preview_open"] = value1;
      params["newExchange_preview_open_type"] = value2;
      break;
    case 4:
      params["newExchange_preview_close"] = value1;
      params["newExchange_preview_close_type"] = value2;
      break;
    case 5: params["newExchange_buy"] = value2; break;
    case 6:
      for (const auto& [name, value] : data) params[name] = value;
      break;
    // An unknown kind leaves before OnEvent, so no empty event is sent.
    default: return;
  }
  AnalyticInit::OnEvent("g_newExchange", engine::json::Dump(params));
}

void MoneyForSkinItemLogic::InitItemData(std::shared_ptr<MoneyForSkinItemData> data, bool guide) {
  Data = std::move(data);
  if (!Data) return;
  mIsGuide = guide;
  ThemeCellShow(moreNode, Data->isMore);
  ThemeCellShow(contentNode, !Data->isMore);
  // The closing cell has no theme row behind it, so it is marked not unlocked, which makes the tap
  // and preview handlers ignore it, and the rest of the setup is skipped.
  if (Data->isMore) {
    mIsUnLock = false;
    LocalizedLang::SetUITextLocalization(moreText.Get(), "Tip_WaitintForUpdate");
    return;
  }
  const MoneyForSkinVO& row = Data->dataVO.dataVO;
  const int area = MoneyForSkinModel::ThemeArea(row);
  // The comparison is strict and matches MoneyForSkinModel::ThemeIsOpen: a theme of area 3 is
  // still closed on task day 3 and opens on day 4.
  mIsUnLock = area < Data->currentTaskDay;
  LocalizedLang::SetUITextLocalization(titleText.Get(), "Decorationtitle_" + std::to_string(row.id));
  if (engine::Image* bg = bgImg.Get()) {
    if (const engine::Sprite* s = Load<engine::Sprite>("ui_money_for_skin_itembg" + std::to_string(row.id))) bg->sprite = *s;
    bg->raycastTarget = mIsUnLock;
  }
  // The name is written in both cases, so a cell filled again without the guide loses its tutorial
  // name.
  if (engine::GameObject* c = contentNode.Get()) c->set_name(guide && Data->idx == 0 ? "GuideMoneyForSkinItem" : "contentNode");
  const int total = static_cast<int>(Data->dataVO.rewardList.size());
  // A theme with no entries counts as complete, since 0 >= 0; the fill below guards its division
  // against that same zero.
  const bool complete = Data->dataVO.unLockCount >= total;
  ThemeCellShow(lockNode, !mIsUnLock);
  ThemeCellShow(previewBtn, mIsUnLock);
  ThemeCellShow(progressNode, mIsUnLock && !complete);
  ThemeCellShow(completeNode, mIsUnLock && complete);
  ThemeCellShow(hideBtn, false);
  if (mIsUnLock) {
    if (engine::Text* t = progressText.Get()) t->set_text(std::to_string(Data->dataVO.unLockCount) + "/" + std::to_string(total));
    if (engine::Image* fill = progressFill.Get()) fill->set_fillAmount(total > 0 ? static_cast<float>(Data->dataVO.unLockCount) / total : 0);
    LocalizedLang::SetUITextLocalization(completeText.Get(), "Complete");
    ThemeCellShow(sweep, true);
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "MoneyForSkinItem.Sweep", [this](float) {
                                            ThemeCellShow(sweep, false);
                                          }), 3.0f, 1, -1);
  } else {
    ThemeCellShow(sweep, false);
    // A closed theme stands still: its idle animation stops.
    if (auto* idle = gameObject().GetComponentInChildren<engine::Animator>(true)) idle->set_enabled(false);
    if (engine::Text* t = lockText.Get())
      t->set_text(LocalizedLang::GetUIValueByKey("Unlocking_conditions", std::vector<std::string>{std::to_string(area)}));
  }
  engine::GameObject* root = contentNode.Get();
  // The grey look reaches only active graphics, so this comes after the nodes have been switched
  // on or off.
  Orv::Utils::SetUIDrey(root, !mIsUnLock, Data->grayMaterial);
  if (engine::Text* t = titleText.Get())
    if (auto* o = t->gameObject().GetComponent<engine::Outline>())
      o->effectColor = mIsUnLock ? ThemeCellColour(179, 92, 44) : ThemeCellColour(99, 99, 99);
  if (engine::Text* t = progressText.Get()) t->color = mIsUnLock ? ThemeCellColour(162, 91, 65) : ThemeCellColour(121, 121, 121);
  // The first theme gets up to six skin cells now, kept hidden, so expanding it later has fewer
  // left to make.
  if (Data->idx == 0) CreateSecondItems(mFirstCreatCount, false);
}

float MoneyForSkinItemLogic::SkinAreaHeight() const {
  if (!Data) return 0;
  const size_t n = Data->dataVO.rewardList.size();
  // Adding one before halving rounds an odd count up to a full row: 5 skins take 3 rows, or 630
  // units, and an expanded theme then measures 150 + 630 = 780.
  return kSkinCellHeight * static_cast<float>((n + 1) / 2);
}

float MoneyForSkinItemLogic::Height() const {
  if (Data && Data->isMore) return 80;
  return kCellHeight + (mIsDisplay ? SkinAreaHeight() : 0);
}

MoneyForSkinSecondItemLogic* MoneyForSkinItemLogic::SecondItem(size_t i) const {
  return i < mSecondItemList.size() ? mSecondItemList[i].Get() : nullptr;
}

// Creation resumes at the current list size, so calls can be made in stages: after six cells, a
// call with -1 on nine entries adds only entries 6 to 8. The shown flag applies to the cells made
// by this call; those made earlier keep their visibility.
void MoneyForSkinItemLogic::CreateSecondItems(int count, bool shown) {
  if (!Data || !Data->mainViewLogic) return;
  const auto& entries = Data->dataVO.rewardList;
  const size_t want = count < 0 ? entries.size() : std::min(entries.size(), static_cast<size_t>(count));
  engine::RectTransform* area = secondContent.Get();
  // The area gets the height for all entries at once, even when only part of the cells are made.
  if (area) area->set_sizeDelta({area->sizeDelta().x, SkinAreaHeight()});
  mIsSetSecondSize = true;
  for (size_t i = mSecondItemList.size(); i < want; ++i) {
    engine::GameObject* cell = Data->mainViewLogic->GetObject(area ? &area->transform() : &transform());
    auto* logic = cell ? cell->GetComponent<MoneyForSkinSecondItemLogic>() : nullptr;
    // Stopping, rather than skipping, keeps cell i matched to entry i; a later call retries from
    // this index.
    if (!logic) break;
    auto d = std::make_shared<MoneyForSkinSecondItemData>();
    d->cellData = entries[i];
    d->grayMaterial = Data->grayMaterial;
    d->needMoneyType = entries[i].needItemId;
    d->configId = Data->dataVO.dataVO.id;
    d->unlockCount = Data->dataVO.unLockCount;
    // Only the first entry in shop order may offer a purchase; the cell combines this with its own
    // state.
    d->first = i == 0;
    d->guide = mIsGuide && Data->idx == 0 && i == 0;
    cell->SetActive(true);  // the grey look reaches only active graphics
    logic->UpdateItemInfo(d);
    if (auto* rt = cell->GetComponent<engine::RectTransform>()) {
      // Even indexes go left and odd ones right, with integer division giving the row: entry 3
      // lands at x = 125, y = -210.
      const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kSkinCellWidth;
      rt->set_anchoredPosition({x, -kSkinCellHeight * static_cast<float>(i / 2)});  // cells hang from their top
    }
    cell->SetActive(shown);
    mSecondItemList.emplace_back(logic);
  }
}

void MoneyForSkinItemLogic::ReturnSecondItems() {
  // Cells go back before the list is cleared, because the list holds the handles needed to find
  // them.
  if (Data && Data->mainViewLogic)
    for (const auto& h : mSecondItemList)
      if (MoneyForSkinSecondItemLogic* c = h.Get()) Data->mainViewLogic->ReturnToPool(c->gameObject());
  mSecondItemList.clear();
  mIsDisplay = false;
  ThemeCellShow(hideBtn, false);
}

void MoneyForSkinItemLogic::OnClickCellUI() {
  if (!mIsUnLock) return;
  if (mIsDisplay) OnClickUI_Hide();
  else OnClickUI_Display();
}

void MoneyForSkinItemLogic::OnClickUI_Display() {
  if (!mIsUnLock || !Data) return;
  // The cell does not expand itself here: mIsDisplay stays as it is and the event's listeners get
  // the idx to act on.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MONEY_FOR_SKIN_DISABLE_HIDE, Data->idx);
  EventDotMoneyForSkinItem(1, Data->dataVO.dataVO.id, "");
}

void MoneyForSkinItemLogic::OnClickUI_Hide() {
  if (!Data) return;
  // The collapse must come before the layout call, since Height() still adds the skin area while
  // mIsDisplay is true.
  ReturnSecondItems();
  if (Data->mainViewLogic) Data->mainViewLogic->UpdateLayout(0);
  EventDotMoneyForSkinItem(2, Data->dataVO.dataVO.id, "");
}

void MoneyForSkinItemLogic::OnClickPreview() {
  // While the guide runs, the first theme's preview does not respond.
  if (!Data || !mIsUnLock || (mIsGuide && Data->idx == 0)) return;
  // The set takes one skin per slot and the first in shop order wins: if slot 4 has a buyable skin
  // 7 and an owned skin 2, the town shows skin 7.
  TownSlotManager::SlotSkinSet set;
  for (const MoneyForSkinSmallCellData& e : Data->dataVO.rewardList)
    if (e.rewardType == 2 && !set.contains(e.slotId)) set.insert_or_assign(e.slotId, e.skinId);
  const int theme = Data->dataVO.dataVO.id;
  EventDotMoneyForSkinItem(3, theme, std::to_string(theme));
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::MoneyForSkinPreviewCloseMainUI), 0);
  // The closing callback captures the theme id rather than this cell, so it can report and reopen
  // the shop even if the cell is gone by then.
  TownSlotManager::Instance().PreviewCosplayByList(set, true, [theme] {
    EventDotMoneyForSkinItem(4, theme, std::to_string(theme));
    MoneyForSkinViewLogic::Show(0);
  }, "Thanksgiving_tips", true);
}
