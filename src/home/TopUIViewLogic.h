#pragma once
// The top bar of counters over the home screen and most views. It decides nothing by itself: every view
// that opens pushes a request (TopViewSubCell) naming the items it wants and withdraws it by its own
// object when it closes; the newest request still present decides, applied on the next frame.
//
// Every push also pushes a default add-state (whether the counters' add buttons are usable) and an empty
// title on two stacks of their own; every pop pops one of each, whatever request it removed, so a view
// that closes out of order takes the newest add-state and title with it.
//
// Opened once while the game loads and hidden; ENTER_TOWN shows it. Not counted.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/StarFlyData.h"
#include "home/TopUIViewCloseData.h"
#include "home/TopViewSubCell.h"
#include "ui/BaseViewLogic.h"

// The bar's opening data: it carries nothing (a missing or foreign data object is replaced by a new one).
class TopUIViewData : public Orv::ViewData {};

class TopUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Home/TopUIView")

 public:
  using AddState = std::vector<std::pair<TopUIInfoType, int>>;

  static void PushSub(const TopViewSubCell& cell, bool immediately);
  static void PopSub(const engine::GameObject* key);
  static const std::vector<TopUIInfoType> EmptySubList;
  static const std::vector<TopUIInfoType> AllSubList;
  static const std::vector<TopUIInfoType> AllGroupList;
  static const AddState DefaultAddState;

  engine::Handle<engine::Text> GoldText, MoneyText, StarText;

  void OnEnter() override;
  void OnEnterTown(int tag, const engine::EventData& data);
  void OnUserInformation(int tag, const engine::EventData& data);
  void OnPushSub(int tag, const engine::EventData& data);
  void OnPopSub(int tag, const engine::EventData& data);
  // Removes the owner's newest request and marks the items and add icons for the next frame.
  void RemoveRequestOf(const engine::Handle<engine::GameObject>& key);
  void OnAddSub(int tag, const engine::EventData& data);
  void OnNameSub(int tag, const engine::EventData& data);
  void OnItemUpdate(int tag, const engine::EventData& data);
  void OnBackSub(int tag, const engine::EventData& data);
  void OnStartStory(int tag, const engine::EventData& data);
  void OnEndStory(int tag, const engine::EventData& data);
  void OnLockUI(int tag, const engine::EventData& data);
  void OnUnLockUI(int tag, const engine::EventData& data);
  // The back button: closes (or runs the action of) the newest back target of the front request's owner.
  void onClickBack();

  // The local x of each packed item's anchor: the items of `list` except BACK, TITLE and HEAD_PORTRAIT,
  // by enumeration value, packed from the right edge of a bar `baseWidth` wide leftwards, 5 units in,
  // touching each other (`width` gives an item's anchor width).
  static std::vector<std::pair<TopUIInfoType, float>> PackPositions(std::vector<TopUIInfoType> list, float baseWidth,
                                                                     float (*width)(TopUIInfoType));
  void Update() override;

  // The items the bar applies next, the newest add-state (the default without requests) and title.
  const std::vector<TopUIInfoType>& CurrentList() const;
  const AddState& CurrentAddState() const;
  std::string CurrentTitle() const;
  // Whether an item's add button is usable under the current add-state.
  bool IsAddUsable(TopUIInfoType item) const;
  void RefreshCounters();
  // Sets the items and data to apply on the next frame, without touching the request list.
  void SetSubView(std::vector<TopUIInfoType> list, std::vector<std::pair<int, int>> data);
  // Sets the title text.
  void updateTitleNameView(const std::string& title);
  // The bar's texts are numbers and the requests' titles: nothing to localise.
  void SetLocalization() {}
  // The counter of one item (coins 1001, stars 1002, gems 1004, tickets 1017); other ids change nothing.
  void RefreshCounter(int itemId);
  // What the bar shows of an item: the owned count less an area gift still waiting for its chest.
  static int ShownCount(int itemId);
  // Where the open bar stands on the screen (pixels, y up) while it shows any item; none while it shows
  // nothing or is not open. The town keeps its marks out from under it.
  static std::optional<engine::Rect> BarScreenArea();
  // The items the open bar shows now (its counter pills, buttons and title), each drawn over the town
  // whether it takes taps or not (the gems' and stars' pills take none); empty while the bar is not open.
  static std::vector<const engine::RectTransform*> ShownItems();

  std::shared_ptr<TopUIViewData> Data;
  std::vector<TopViewSubCell> m_TopList;  // newest first
  std::vector<AddState> m_AddStateList;  // one per push, newest last
  std::vector<std::string> m_AllTitleList;  // one per push, newest last
  std::vector<TopUIViewCloseData> m_AllCloseList;  // oldest first
  bool mLockUI = false;  // while the level screen locks input: settings, menu, coin and gem do nothing
  // The items and per-item data applied on the next frame (the front request's after a push or pop).
  std::vector<TopUIInfoType> m_Current_TopSub;
  std::vector<std::pair<int, int>> m_Current_TopSubDataDic;
  bool isSubViewChange = false;
  bool isAddIconChange = false;

  // ---- the items' nodes, their anchors and the rest of the bar (set in the layout)
  struct Nodes {
    engine::Handle<engine::Button> SetNode, GoldNode, MoneyNode, StarNode, CollectionNode, BackNode, MenuNode,
        HeadPortraitNode, ChallengeNode;
    engine::Handle<engine::Text> textTitle;
    YELVO_RECORD(Nodes, SetNode, GoldNode, MoneyNode, StarNode, CollectionNode, BackNode, MenuNode, HeadPortraitNode,
                 ChallengeNode, textTitle)
  };
  struct Anchors {
    engine::Handle<engine::RectTransform> SetNodePos, GoldNodePos, MoneyNodePos, StarNodePos, CollectionNodePos,
        BackNodePos, TextTitlePos, MenuNodePos, HeadPortraitPos, ChallengeTicketNodePos, BasePos;
    YELVO_RECORD(Anchors, SetNodePos, GoldNodePos, MoneyNodePos, StarNodePos, CollectionNodePos, BackNodePos,
                 TextTitlePos, MenuNodePos, HeadPortraitPos, ChallengeTicketNodePos, BasePos)
  };
  struct Extras {
    engine::Handle<engine::Text> CollectionText, ChallengeText, EntertainCountDownText, EntertainFullText;
    engine::Handle<engine::Image> CollectionImg, HeadIcon, HeadIconBg;
    engine::Handle<engine::GameObject> AddIconCoin, AddIconMoney, AddIconEntertain, AddIconChallenge, ChallengeIconGo,
        ChallengeNewIconGo, BoomingNode, EntertainNode;
    YELVO_RECORD(Extras, CollectionText, ChallengeText, EntertainCountDownText, EntertainFullText, CollectionImg,
                 HeadIcon, HeadIconBg, AddIconCoin, AddIconMoney, AddIconEntertain, AddIconChallenge, ChallengeIconGo,
                 ChallengeNewIconGo, BoomingNode, EntertainNode)
  };
  Nodes nodes;
  Anchors anchors;
  Extras extras;

  static constexpr const char* enterAnimName = "TopUIView_begin_ani";
  static constexpr const char* overAnimName = "TopUIView_over_ani";
  // An item's node (the title's text object for TITLE), its anchor; null for items without one.
  engine::GameObject* NodeOf(TopUIInfoType item) const;
  engine::RectTransform* GetPosBySubView(TopUIInfoType item) const;
  engine::RectTransform* GetSubView(TopUIInfoType item) const;
  // The item's show or hide clip on its node's parent; the callback after the clip's length, or at once
  // without node, parent or animation; nothing at all when the animation lacks the clip.
  void SubPlayAnimation(TopUIInfoType item, TopUIInfoAniType type, engine::Action callback = {});
  // Takes an item out of view at once, where its hide clip would leave it.
  void PutOutOfView(TopUIInfoType item);
  static std::string ClipName(TopUIInfoType item, TopUIInfoAniType type);

  // Whether each managed item is shown (a record per item of AllGroupList once the bar has opened).
  std::map<TopUIInfoType, bool> m_AllSubVisible;
  int m_CollectionItemID = 0;
  void ApplyVisibility();
  void UpdatePlate();  // the undrawn plate takes the taps between the items only over the town
  // The views above the bar or its items changed: the plate is worked out again on the next frame.
  void OnViewListChanged() { plateStale = true; }
  bool plateStale = true;
  void ApplyPositions();
  // The anchors' x of the current list, packed from the bar's right edge.
  std::vector<std::pair<TopUIInfoType, float>> PackedPositions();
  // Whether an item shown now and kept by the current list would take another place.
  bool KeptItemsMove();
  void FitTitle(float countersLeft);
  // The bar's row is laid out for a screen kLayoutWidth units wide: on a narrower canvas (a phone taller
  // than the design) the whole bar is scaled down to the screen's width, so its buttons keep their places
  // and gaps instead of running over the portrait and off the screen; a wider one stretches the bar.
  // Answers whether the bar's width changed (the counters must be packed again).
  bool FitToScreenWidth();
  static constexpr float kLayoutWidth = 640;
  // The title's box as the layout places it (its centre and widest width in the bar).
  static constexpr float kTitleX = -120, kTitleWidth = 200;
  void ApplyAddIcons();
  // Whether the newest request is a pop-up's still in its first moment (its items and add buttons wait
  // for its end). Decided at the pop-up's first frame: only a bar that stood as the one beneath (the
  // home's, seen and perhaps being tapped) is held; a pop-up that comes as a window's bar still stands
  // (the next of the queue, due as that window closed), or behind the scene-switch curtain (input off),
  // has its own at once, with no home bar between; so has a full-scene page that stands whole from its
  // first frame, as it hides the home at once.
  bool HeldForThePopUp();
  // The newest request that is no unseen pop-up's (null: none left).
  const TopViewSubCell* RequestBeneathThePopUp() const;
  // Whether the items shown now are those of the request beneath the unseen pop-up.
  bool ShowsTheBarBeneath() const;
  std::optional<std::vector<TopUIInfoType>> heldShown_;  // the bar shown beneath an unseen pop-up's request
  // Held, the bar is the home's, and it lies beneath the pop-up growing in over the home, under its dimmed
  // backdrop and its panel: when the pop-up opened on a layer drawn under the bar's (a window on the
  // normal layer), the bar stands just under the pop-up's view meanwhile, and goes back to its own place
  // when the hold ends (the pop-up's own bar then stands over it, as its layer has it).
  void StayBeneath(engine::GameObject* popUp);
  engine::Handle<engine::GameObject> beneath_;      // the pop-up the bar stands under now
  engine::Handle<engine::GameObject> ownParent_;    // its own layer, to go back to
  int ownIndex_ = 0;
  engine::Handle<engine::GameObject> holdDecidedFor_;  // the unseen pop-up whose hold was decided
  bool holdsForIt_ = false;
  void OnHideAll(int tag, const engine::EventData& data);
  void OnHideSub(int tag, const engine::EventData& data);
  void OnShowChange(int tag, const engine::EventData& data);
  void RefreshCollection(int itemId);

  // Fly targets (answered through FlyTargetAnswer): the payload is an action; while it runs
  // CollectTargets() (the same as FlyTargetAnswer::Current()) gives the bar's objects
  // (PLAY_COLLECT_ANIM: star, coin, gem and booming nodes; SETTLEMENT_COIN_COLLECT_ANIM: four triples of
  // node, counter text and the bar; PLAY_BUY_CHALLENGETICKET_ANIM: the ticket node). Empty otherwise.
  static const std::vector<engine::GameObject*>& CollectTargets();
  void OnPlayCollectAnim(int tag, const engine::EventData& data);
  void OnSettlementCollectAnim(int tag, const engine::EventData& data);
  void OnBuyTicketAnim(int tag, const engine::EventData& data);

  // Count-ups: the counter shows the running value (coins under 100000 plain, else the real count in
  // the K form; gems plain) until the tween ends, then the real count.
  void PlayCoinAddedAnim(int initial, int endValue, float duration);
  void PlayMoneyAddedAnim(int initial, int endValue, float duration, int addType = 0);
  float mCoinInitial = 0, mMoneyInitial = 0;
  // The number each counter reads now (the count it last showed, or the running value of its roll).
  int coinShown_ = 0, moneyShown_ = 0;
  // Where a roll from `initial` to `endValue` starts on a counter reading `shown`: never below it.
  static int CountUpStart(int initial, int shown, int endValue);
  bool mIsPlayCoinAnim = false, mIsPlayMoneyAnim = false;

  // Star flight (TOPUI_STAR_FLY with StarFlyData::ToEventData): copies of the effect fly from the star
  // icon (or the entertainment icon) to the end point, 0.1 s apart, 0.6 s each.
  void OnStarFly(int tag, const engine::EventData& data);
  void StarFly(const Orv::StarFlyData& data);
  // A single flying star: an image "FlyStar" of `sprite` under the star button (sorting layer "UI",
  // order 2) moves to `endPos` and scales to `data.Scale`, both over 1.2 s, then is destroyed and
  // `done` runs. The sequence is returned for the caller to keep or kill.
  engine::tween::Sequence& GetStarFlyTween(const Orv::StarFlyData& data, const engine::Sprite& sprite, engine::Vector3 endPos,
                                           engine::Action done);
  std::vector<engine::Handle<engine::GameObject>> starlist;
  // Where the star icon rests in its counter's pill, taken before its first shake: each star's start
  // shakes it and puts it back there.
  std::optional<engine::Vector3> starIconRest_;

  // The buttons: settings (the build's view), star guide, menu and profile editor open their views; the
  // coin and diamond counters open the shop, the ticket counter the ticket purchase.
  void DoSetting();
  void OnClickAddCoinBtn();
  void OnClickAddMoneyBtn();
  void OnClickAddChallengeTicket();
  void OnStarClick();
  void OnClickMenu();
  void OnClickHeadPortrait();
  // The portrait of the profile's album character, else kDefaultPortrait (set only at opening).
  void SetPortrait();
  static constexpr const char* kDefaultPortrait = "ui_headPortrait_alice";

  YELVO_FIELDS(TopUIViewLogic, Orv::BaseViewLogic, GoldText, MoneyText, StarText, nodes, anchors, extras)

 private:
  void ShowTitle();
  void RunWithTargets(const engine::EventData& data, std::vector<engine::GameObject*> targets);
  engine::tween::TweenHandle coinTween_, moneyTween_;
  float fittedWidth_ = -1;  // the screen width the bar was last fitted to
  float layoutInset_ = 0;   // the bar's width less the screen's, as the layout sets it
};
