/*
 * Dresses one station from its reward and state, and opens the skin chooser from its buttons.
 * UpdateCosplayInfo has to run before a button is used, because CosplayChange builds the chooser's
 * data from the stored reward. In a reward, itemId serves as the slot id and num as the skin id.
 */
#include "skins/ExchangeCosplayViewLogic.h"

#include <string>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/GameObject.h"
#include "home/MainPopManager.h"
#include "core/IItemVO.h"
#include "seasonevents/ExchangeModel.h"
#include "skins/CosplayChoose_Exchange.h"
#include "town/TownModel.h"

namespace {
// An empty handle is passed over, so a prefab may leave a part unset.
void ExchangeStationShow(const engine::Handle<engine::Transform>& t, bool on) {
  if (engine::Transform* x = t.Get()) x->gameObject().SetActive(on);
}
template <class T>
void ExchangeStationShow(const engine::Handle<T>& c, bool on) {
  if (T* x = c.Get()) x->gameObject().SetActive(on);
}
}  // namespace

void ExchangeCosplayViewLogic::OnEnter() {
  Data = GetViewData<ExchangeCosplayViewData>();
  if (!Data) Data = std::make_shared<ExchangeCosplayViewData>();
}

void ExchangeCosplayViewLogic::UpdateCosplayInfo(const ExchangeRewardData& reward, bool isLast, int state,
                                                 bool isGuide) {
  mData = reward;
  mIsLast = isLast;
  mState = state;
  if (BubleArr.size() > 0) ExchangeStationShow(BubleArr[0], isLast);
  if (BubleArr.size() > 1) ExchangeStationShow(BubleArr[1], !isLast);
  // The picture changes only if the icon, the file name, a loader and the sprite are all there; if
  // one is missing, the prefab's picture stays. The last station shows its bubble and loads no
  // picture.
  if (!isLast && AwardIconArr.size() > 1)
    if (engine::Image* icon = AwardIconArr[1].Get())
      if (auto file = StoryDataManager::GetInstance().GetCosplayFileNameBySlotIdAndCosplayId(reward.itemId, reward.num);
          file && Loader())
        if (const engine::Sprite* s = Loader()->LoadSync<engine::Sprite>(*file)) {
          icon->sprite = *s;
          icon->SetNativeSize();
        }
  if (engine::Text* price = ConfirmText.Get()) price->set_text(std::to_string(reward.price));
  // On the last station the preview buttons show only in state Later; on the others they show for
  // Next and Later. An owned station has none.
  const bool previews = isLast ? state == Later : state != Owned;
  for (const auto& b : PreviewBtnArr) ExchangeStationShow(b, previews);
  ExchangeStationShow(CompleteImg, state == Owned);
  ExchangeStationShow(ConfirmButton, !isLast && state == Next);
  // The tutorial looks the next station up by this name.
  if (!isLast && state == Next && isGuide)
    if (engine::Transform* node = ContentNode.Get()) node->gameObject().set_name(kGuideName);
}

void ExchangeCosplayViewLogic::CosplayChange(bool isPreview) {
  ObjectManager& models = ObjectManager::GetInstance();
  const INoviceExchangeVO* row = models.exchangeModel ? models.exchangeModel->GetExchangeConfig() : nullptr;
  // Without an exchange model or a config row the item id is 0, and the chooser still opens.
  const int item = row ? row->exchangeItem : 0;
  auto data = std::make_shared<CosplayChoose_Exchange>();
  data->slotId = mData.itemId;
  data->isFocus = true;
  data->previewCosplayId = mData.num;
  data->exchangePrice = mData.price;
  // When the item has no row, exchangeIcon keeps its default value.
  if (const IItemVO* row = StaticDataManager::Instance().GetIItemVOByItemId(item)) data->exchangeIcon = row->icon;
  data->isPreview = isPreview;
  data->exchangeItemId = item;
  data->switchMapSource = static_cast<int>(SwitchMapSource::Exchang);
  data->exchangeItemIdx = mData.sameTypeIdx;
  // Captures nothing and looks the model up when the chooser closes, so it does not depend on this
  // station still being there.
  data->closeCallBack = [](int) {
    if (ExchangeModel* ex = ObjectManager::GetInstance().exchangeModel.get()) ex->UpdateCoplayChooseViewExit(false);
  };
  // Sent before the chooser opens, so that listeners have reacted to it by the time the new view
  // comes up.
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::ExchangePreviewCloseMainActivity, 0);
  CosplayChoseViewLogic::Open(std::move(data));
  MainPopManager::Instance().CanPop = true;
}
