#pragma once
// The exchange event's counter on the results screen of a won level: it counts up the collect items the
// level gave (the number shows half a second into its begin clip), shows the double tag while the
// double-collect offer pays, answers taps with its touch clip once no clip plays, and plays its over
// clip when the results screen's rewards fly. The results screen makes it from its "ExchangeEffect"
// template and drives it.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "seasonevents/ExchangeSettlementViewData.h"
#include "ui/BaseViewLogic.h"

class ExchangeSettlementViewLogic : public Orv::BaseViewLogic {
 public:
  static constexpr const char* kBeginClip = "ExchangeSettlementView_begine";
  static constexpr const char* kOverClip = "ExchangeSettlementView_over";
  static constexpr const char* kTouchClip = "ExchangeSettlementView_touch";

  engine::Handle<engine::Animation> Anim;
  engine::Handle<engine::Image> IconImg;
  engine::Handle<engine::Text> NumText;
  engine::Handle<engine::GameObject> DoubleGo;
  std::shared_ptr<ExchangeSettlementViewData> Data;
  bool isAnim = false;

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}
  // 0 begin (the number `num` half a second later), 1 over, any other the touch clip.
  void PlayAnimation(int animIdx, int num);
  // The double tag after `delay` seconds, the callback one second after that.
  void ShowDoubleTag(engine::Action callback, float delay);
  void UpdateContent(int num);
  void OnClickTouchUI();

  YELVO_FIELDS(ExchangeSettlementViewLogic, Orv::BaseViewLogic, Anim, IconImg, NumText, DoubleGo)

 protected:
  void OnDestroy() override;
};
