#pragma once
// The base of the gift-pack activities and the strategy gift offers. A pack takes a server record of
// kind 2 whose parameters name a shop product ("id"); from its adoption it is on sale for the product's
// own duration, one pack of the four at a time, until it is bought or its time runs out. The strategy
// offers make their period on the device (isLocalData) and find their product by type.
#include <optional>

#include "activities/ActivityBaseDataModel.h"
#include "shop/ShopVO.h"

class CommonActivityGiftBaseModel : public ActivityBaseDataModel {
 public:
  CommonActivityGiftBaseModel() = default;
  ~CommonActivityGiftBaseModel() override;

  bool isLocalData = false;
  int32_t produceTypeValue = 0;
  std::optional<ShopVO> curComGiftProduct;  // the product the current period sells

  // The base start-up, then the product is bound now and again whenever the server's product list
  // has been applied.
  void InitModel() override;
  void UpdateCurComGiftPro(int tag, const engine::EventData& data);
  // Binds the product named by the held parameters' "id"; with init, the period ends the product's
  // timer after its start.
  void SetCurCommonActivityProduct(bool init);
  // The bound product while it is not bought; null otherwise.
  const ShopVO* GetCurCommonActivityProduct() const;
  // Whether the offer is on sale: playing or showing with an unbought product. Status 0 is computed.
  bool JudgeCommonGiftSysOpen(int status);
  // The product's pop order (its thousands name the pop-up group), 0 without a product.
  int32_t GetPopOrder() const { return curComGiftProduct ? curComGiftProduct->poptype : 0; }

  void ClearOldActivityData() override;
  bool CheckIsOverdue(const ActivityVO& record, const std::vector<ActivityVO>& list) override;
  void UpdateActivityData(const ActivityVO& record, bool isInit) override;

  // A strategy offer: whether a device-made period could start now (none held, a product of its type
  // for the player), and starting it: period "-" + shop id, from now for the product's timer, never
  // sent to the server (true when a period was started).
  virtual bool CheckCanInitStrategyGiftLocalData();
  virtual bool InitStrategyGiftLocalData();

 private:
  bool shopListening_ = false;
};
