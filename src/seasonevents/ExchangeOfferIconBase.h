#pragma once
// What the home icons of the exchange event's three offers share: the offer's count-down every second
// while the icon is enabled and at once when it comes back from being put away (at the first tick below 0 the offer expires, stage 2, and the icon hides;
// without the model or its row it hides too), and a tap that opens the offer's view with state 1.
#include <cstdint>

#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class ExchangeModel;
class INoviceExchangeVO;
class NoviceExchangeShopVO;

class ExchangeOfferIconBase : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::GameObject> BtnIcon;
  ExchangeModel* exchangeModel = nullptr;
  NoviceExchangeShopVO* exchangeShopVo = nullptr;

  void init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateTime(int tag, const engine::EventData& data);
  void UpdateCountTimeShow();
  void OnClickUI();

  YELVO_FIELDS(ExchangeOfferIconBase, MainUIButtonLogic, TextTime, BtnIcon)

 protected:
  virtual int64_t StartTime(const NoviceExchangeShopVO& shop) const = 0;
  virtual int64_t Duration(const INoviceExchangeVO& row) const = 0;
  virtual void SetStage(ExchangeModel& model, int stage) const = 0;
  virtual void OpenView() const = 0;
};
