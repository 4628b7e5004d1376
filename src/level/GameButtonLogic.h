#pragma once
// The badge widget of a booster button of the level screen: the owned count, the coin price, the
// advert icon or the plus icon, whichever the button's state calls for (UpdateView). The level
// screen's booster code sets count, price and advert mode; the button may also carry a time-limited
// badge (TimeLimitPropItem). A sub-view on the button object; main thread only.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/TimeLimitPropItem.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

enum class GameButtonStatus { GBS_NONE = 0, GBS_COIN = 1, GBS_VIDEO = 2, GBS_COUNT = 3, GBS_ADD = 4 };

class GameButtonData : public Orv::ViewData {};

class GameButtonLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/Booster/GameButton")

 public:
  engine::Handle<TimeLimitPropItem> TimePropItem;
  engine::Handle<engine::Image> AddIcon;
  engine::Handle<engine::Image> CoinImage;
  engine::Handle<engine::Image> BtnIcon;
  engine::Handle<engine::Image> CoinBg;
  engine::Handle<engine::Text> PriceTag;
  engine::Handle<engine::Image> CountBg;
  engine::Handle<engine::Text> CountLb;
  engine::Handle<engine::Image> ADIcon;
  engine::Handle<engine::Image> ADLabelBg;
  engine::Handle<engine::Text> ADLabel;
  engine::Handle<engine::GameObject> Effect;
  std::shared_ptr<GameButtonData> Data;
  GameButtonStatus status = GameButtonStatus::GBS_NONE;
  int price = 0;
  int count = 0;
  bool isVideo = false;
  bool isAdd = false;
  bool isTimeProp = false;

  void Awake() override;
  void OnEnter() override;
  void SetCount(int n);
  void SetPrice(int p);
  void SetVideo(bool on);
  void UpdateView();
  void judgeStatus();
  static GameButtonStatus StatusFor(bool isVideo, int count, bool isAdd, int price);

  YELVO_FIELDS(GameButtonLogic, Orv::BaseViewLogic, TimePropItem, AddIcon, CoinImage, BtnIcon, CoinBg, PriceTag, CountBg,
               CountLb, ADIcon, ADLabelBg, ADLabel, Effect, isAdd, isTimeProp)
};
