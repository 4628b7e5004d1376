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
class CosplayChoose_Exchange;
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
  static constexpr float kChallengeReturnSeconds = 1.6f;
  // In the challenge scene: the challenge map and the opener close, and the close callback reopens the map.
  virtual void ChallengeSceneHandle();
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

  // A price this opening puts on one skin: the chooser and its carousel read the copy, the loaded table
  // row stays as it is (another opening, later, sees the table's own price). Dropped at the chooser's exit.
  ITownCosplayItem& Overlay(const ITownCosplayItem& row);
  // The row as this opening shows it: its overlay when it has one, else the row itself.
  const ITownCosplayItem* Overlaid(const ITownCosplayItem* row) const;
  void DropOverlays() { overlayRows.clear(); }
  size_t OverlayCount() const { return overlayRows.size(); }

 protected:
  // Pushes the top bar's sub-cell with these items for the chooser; with update, TOP_ADD_SUB_UPDATE too.
  static void PushTop(CosplayChoseViewLogic& chooser, const std::vector<TopUIInfoType>& items, bool update);
  // The preview request of the contexts that take one: the slot's special handler narrows the list; -1
  // when the request is 0 or below or no handler answers (the chooser's default list). Sets count to the
  // length of the list it works on.
  static int PreviewRequestSkin(int slotId, int request, std::vector<const ITownCosplayItem*>& list, int& count);
  // The OK and advert buttons of a selected row: OK unless the row is an advert skin not yet owned.
  void ShowOkUnlessAdvert(const ITownCosplayItem& row) const;
  void SetCloseVisible(bool on) const;
  void SetOkVisible(bool on) const;
  // The skin put back on close by the contexts with a preview request: the slot's current one; a look at a
  // given skin (1 to 9999) turns the camera back to where it was and never answers below 0.
  int CloseToCurrentSkin(const engine::Vector3& cameraPos, bool reportExchange) const;
  static void RememberCamera(engine::Vector3& pos);

 private:
  std::vector<std::shared_ptr<ITownCosplayItem>> overlayRows;
};

class CosplayChoseViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Skins/CosplayChoseView")

 public:
  static constexpr float kSwitchNoticeSeconds = 2.0f;
  // Carousel sizes for one, two (or none) and four or more skins (three keep the layout's).
  static constexpr engine::Vector2 kOneViewport{173, 155}, kTwoViewport{340, 155}, kWideViewport{560, 155};
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData;
  // The panel's rise (relative local moves), a card's entry and a card's tap (scales times cellScalNum).
  static inline const std::vector<std::pair<engine::Vector3, float>> kvpTargetMove{{{0, 420, 0}, 0.3f},
                                                                                   {{0, -20, 0}, 0.15f}};
  static inline const std::vector<std::pair<engine::Vector3, float>> kvpItemScal{
      {{1.2f, 1.2f, 1}, 0.3f}, {{0.95f, 0.95f, 1}, 0.2f}, {{1, 1, 1}, 0.2f}};
  static inline const std::vector<std::pair<engine::Vector3, float>> kvpItemClickScal{
      {{1.2f, 1.2f, 1}, 0.15f}, {{1, 1, 1}, 0.15f}, {{1.1f, 1.1f, 1}, 0.1f}};

  static void Open(std::shared_ptr<CosplayChoseViewData> data);
  // The toast of a text key for 2 s on the pop-up layer.
  static void ShowTip(const std::string& key);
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
  engine::Handle<engine::Image> adRewradImg;                // the advert reward box's item icon
  engine::Handle<engine::Text> adRewardText, adCountText;  // "+" and the amount; the rewards left today

  std::shared_ptr<CosplayChoseViewData> Data;
  CommonTableViewLogic* m_table = nullptr;
  SlotManagerMode m_preManagerMode = SlotManagerMode::SMM_NORMAL;
  bool isPreviewOver = true;
  bool isClose = false;
  float cellScalNum = 1;
  int selectedAtOpening = -1;  // the skin selected when the carousel was built
  std::map<int, int> g_skin_select_time;
  // The advert reward box: rewards left today and the reward of one advert.
  static constexpr const char* CosplayAdConfig = "CosplayAdConfig";
  // The advert reward box's icon: coins, else diamonds.
  static constexpr const char* adCoinIcon = "ad_coin_logo";
  static constexpr const char* adMoneyIcon = "MoneyHeap";
  int adCount = 0;
  int adRewardItem = 0, adRewardNum = 0;
  std::function<void()> adRewardAction;
  bool adRewardGOIsShow = false;
  bool diamondTimerOn = false;
  int totalNum = 0;  // cell selection events seen; the first ones are the carousel's build
  engine::Handle<engine::Transform> enterSelectTarget;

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
  // The advert reward box's set-up (from "CosplayAdConfig" and today's count); the layout keeps the box
  // hidden and no opening step calls it.
  void InitAdRewardContent();
  void OnClickAdReward();
  // The diamond gift's entry at opening: a new offer when one may open, the button and count-down while
  // one runs.
  void InitDiamondGiftContent();
  void UpdateCountTimeShow();
  void OnUpdateTime(int tag, const engine::EventData& data);
  void OnClickDiamondBtn();

  YELVO_FIELDS(CosplayChoseViewLogic, Orv::BaseViewLogic, GrayBg, CosplayTableView, CloseBtn, OkBtn, ADBtn, Target,
               Content, diamondBtn, countDownTimeText, adRewardGO, adRewradImg, adRewardText, adCountText)

 private:
  void EnterSteps();
  void InitBtn();
  void PlayEnterAnim();
  // The debug play-through's pick: a skin of the first three previewed, selected and confirmed.
  void AutoChoose();
  // Each card in turn pops in; the selected one ends raised.
  void PlayCellSequence();
  void doOkLogic(int getType, bool locked);
  void FinishChoice(const ITownCosplayItem& row, int getType, bool locked);
  void ApplyLocked(const ITownCosplayItem& row, int getType, bool locked);
  // False when the player has too little: nothing is spent and the item's not-enough step has run.
  bool Pay(int itemId, int price, int source);
  void NotEnough(int itemId);
  // The exchange item of the exchange context; false (nothing spent, its shortage step run) with too few.
  bool PayExchange(CosplayChoose_Exchange& exchange, const ITownCosplayItem& row);
  void ReportClose(int closeType, int skinId);
  void PlayExitAnim();
  void OnItemScale(int tag, const engine::EventData& data);
  void HideAdBox(int tag, const engine::EventData& data);
};
