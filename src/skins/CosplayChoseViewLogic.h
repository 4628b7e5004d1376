#pragma once
// The skin chooser of a building slot: the slot's skins in the carousel on a bottom panel, the camera on the
// slot, each tapped skin previewed on it, and on OK the chosen skin applied, paid first by its consume type
// when the player does not own it. The opening data is at the same time the strategy of the opener (its
// hooks decide the list, the buttons, the OK and close answers and the finish wait). Counted for the home
// pop-up queue. The static Open calls of the openers note each opening in Orv::CallTrace
// ("CosplayChoseViewLogic.Open(...)"), keep its data in lastData and show the view on the normal layer.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "town/TownSlotManager.h"
#include "town/UnLockSlotCompleteData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class CommonTableViewLogic;
class CosplayChoseViewLogic;
class ITownCosplayItem;

// The opening of the chooser and its base behaviour; openers pick a subclass to change a hook.
class CosplayChoseViewData : public Orv::ViewData {
 public:
  static constexpr int ownNumber = 10000;  // preview request: the newest owned skin

  int32_t slotId = 0;
  bool unlock = false;  // the close button is hidden: the player must choose
  bool isFocus = false;
  int32_t openType = 0;  // 1 a build, 2 a long press on a slot, 3 the skin button
  BuildSlotOpenSource openSource = BuildSlotOpenSource::DEFAULT;
  int32_t previewCosplayId = -1;
  int32_t selectCosplayIndex = -1;  // a skin id to select at opening when 0 or more
  CosplayChoseViewLogic* view = nullptr;
  std::function<void()> enterCallBack;
  std::function<void(int)> closeCallBack;
  int closeParamsTag = 0;
  int switchMapSource = 0;
  engine::Handle<Orv::BaseViewLogic> viewLogicFrom;

  virtual ~CosplayChoseViewData() = default;
  virtual void ChallengeSceneHandle() {}
  virtual void OnEnter(CosplayChoseViewLogic& chooser);
  virtual void OnExit();
  // 0 or more: the skin id to select, and the list as the hook left it; below 0 the default list.
  virtual int InitTableview(std::vector<const ITownCosplayItem*>&) { return -1; }
  virtual void InitBtn() {}
  virtual void CloseSelf();
  virtual int OnClickClose() { return -1; }  // the skin to leave on the slot; below 0 its current skin
  virtual int OnClickOk() { return -1; }     // below 0 or 1 confirms
  virtual void DotEventFail(int) {}
  virtual void DotEventSuccess(int) {}
  virtual void UpdateConfirmBtn(const ITownCosplayItem&) {}
  virtual float DoOkLogic() { return 0; }  // seconds to wait before the finish
};

// Opened from a skin button: previews the first owned skin not yet revealed (10000) or none (-1).
class CosplayChoose_PreviewOwn : public CosplayChoseViewData {
 public:
  int32_t cosplayCount = 0;
  bool isClickPreview = true;
};

// Opened by an event's reward screen: the won skin previewed in the event's context.
class CosplayChoose_GardenActivity : public CosplayChoose_PreviewOwn {};

class CosplayChoseViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Skins/CosplayChoseView")

 public:
  static constexpr float kSwitchNoticeSeconds = 2.0f;
  // Carousel widths for one, two and four or more skins (three keep the layout's).
  static constexpr float kOneViewport = 173, kTwoViewport = 340, kWideViewport = 560;
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;

  static void Open(std::shared_ptr<CosplayChoseViewData> data);
  // Opened on a view layer (a long press on a slot): noted as
  // "CosplayChoseViewLogic.Open(slot=<id>,openType=<n>,preview=<skin>,layer=<layer>)".
  static void Open(std::shared_ptr<CosplayChoseViewData> data, int layer);
  static inline std::shared_ptr<CosplayChoseViewData> lastData;

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::ScrollRect> CosplayTableView;
  engine::Handle<engine::Button> CloseBtn, OkBtn, ADBtn;
  engine::Handle<engine::RectTransform> Target, Content;
  engine::Handle<engine::RectTransform> diamondBtn;
  engine::Handle<engine::Text> countDownTimeText;
  engine::Handle<engine::GameObject> adRewardGO;

  std::shared_ptr<CosplayChoseViewData> Data;
  CommonTableViewLogic* m_table = nullptr;
  SlotManagerMode m_preManagerMode = SlotManagerMode::SMM_NORMAL;
  bool isPreviewOver = true;
  bool isClose = false;
  float cellScalNum = 1;
  int selectedAtOpening = -1;  // the skin selected when the carousel was built
  std::map<int, int> g_skin_select_time;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  void SetLocalization(int, const engine::EventData&) override {}
  void CloseCountCallBack() override;

  void OnClickOk();
  void OnClickClose();
  void OnClickCloseTag(int tag);
  void ConfirmChose(int index);
  void Preview(int key, const engine::EventData& val);
  void CloseSelf(int tag, const engine::EventData& data);
  std::vector<const ITownCosplayItem*> filterList(const std::vector<const ITownCosplayItem*>& rows) const;
  void InitTableview();
  void UpdateConfirmBtn();

  YELVO_FIELDS(CosplayChoseViewLogic, Orv::BaseViewLogic, GrayBg, CosplayTableView, CloseBtn, OkBtn, ADBtn, Target,
               Content, diamondBtn, countDownTimeText, adRewardGO)

 private:
  void EnterSteps();
  void InitBtn();
  void PlayEnterAnim();
  void doOkLogic(int getType, bool locked);
  void FinishChoice(const ITownCosplayItem& row, int getType, bool locked);
  void ApplyLocked(const ITownCosplayItem& row, int getType, bool locked);
  // False when the player has too little: nothing is spent and the item's not-enough step has run.
  bool Pay(int itemId, int price, int source);
  void NotEnough(int itemId);
  void ReportClose(int closeType, int skinId);
  void PlayExitAnim();
  void OnItemScale(int tag, const engine::EventData& data);
  void HideAdBox(int tag, const engine::EventData& data);
};
