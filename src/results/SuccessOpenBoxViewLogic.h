#pragma once
// The star box opening on the results screen: the box flies in and opens, its coins show, and its
// double (rewarded video) and claim buttons call back the results screen. A plain component under the
// screen's box node, not a view of the view stack; its timers end with Clear or with the object.
#include <memory>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/SuccessOpenBoxViewData.h"

class SuccessOpenBoxViewLogic : public engine::Component {
 public:
  engine::Handle<engine::Animation> OpenViewAnim, OpenBoxAnim;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::GameObject> BoxIcon, BtnGroupOld, BtnGroupNew, ConfirmBtnNodeNew, BoxRewardNode, BoxBoomFxBig,
      BoxBoomFxSmall;
  engine::Handle<engine::Button> DoubleBtn, ConfirmBtn, DoubleBtnNew, ConfirmBtnSmallNew, ConfirmBtnNew;
  engine::Handle<engine::Text> DoubleBtnLab, ADLab, ConfirmBtnLab, DoubleBtnLabNew, ADLabNew, ConfirmBtnLabSmallNew,
      ConfirmBtnLabNew, ConfirmBtnLabNewUnderline, BoxRewardCount;

  std::shared_ptr<SuccessOpenBoxViewData> Data;
  int m_GroupIdx = 0;
  bool m_VideoReady = true;

  void InitDataView(std::shared_ptr<SuccessOpenBoxViewData> data);
  // 0 the begin clip, 1 the end clip.
  void PlayOpenBoxAnim(int type);
  void VideoNotReadyGood();
  void SetContentBg(const engine::Sprite& sprite);
  void SetBoxRewardCount(std::optional<engine::Color> color, int count);
  void SetBoxMoveAnim(engine::Vector3 target);
  void OnClickDouble(int btnType);
  void OnClickConfirm(int btnType);
  void Clear();

  YELVO_FIELDS(SuccessOpenBoxViewLogic, engine::Component, OpenViewAnim, OpenBoxAnim, ContentBg, BoxIcon, BtnGroupOld,
               BtnGroupNew, ConfirmBtnNodeNew, BoxRewardNode, BoxBoomFxBig, BoxBoomFxSmall, DoubleBtn, ConfirmBtn,
               DoubleBtnNew, ConfirmBtnSmallNew, ConfirmBtnNew, DoubleBtnLab, ADLab, ConfirmBtnLab, DoubleBtnLabNew,
               ADLabNew, ConfirmBtnLabSmallNew, ConfirmBtnLabNew, ConfirmBtnLabNewUnderline, BoxRewardCount)

 protected:
  void OnDestroy() override { Clear(); }

 private:
  void Lock();
  void Report(const std::string& key, int value);
};
