#pragma once
// The mail view: one mail with its title, body (links open in the browser when they are web links),
// footer, reward cells and, for a time-limited mail, the clock. Both the claim and the close button
// claim it: the rewards go to the shared reward screen (none once its window has closed), the id is
// recorded and a server mail is claimed on the server. A counted view: its closing lets the home
// pop-up queue go on.
#include <map>
#include <memory>
#include <vector>

#include "activities/IMailVO.h"
#include "activities/MailViewLogicData.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "platform/InfoReportSource.h"
#include "ui/BaseViewLogic.h"
#include "ui/HyperlinkText.h"
#include "ui/IBaseViewCounter.h"
#include "ui/PrefabPath.h"

class MailRewardBaseLogic;

class MailViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Activities/MailView")

 public:
  static constexpr const char* kOverClip = "MailView_over_ani";
  // The top-bar items shown while a mail is open.
  static const std::vector<TopUIInfoType> TopSub;

  engine::Handle<engine::Text> lbTitle, lbFrom, lbClaim, lbTime;
  engine::Handle<Orv::HyperlinkText> lbContent;
  engine::Handle<engine::GameObject> clockNode, baseRewardNode, lineNode, btnCliam;
  engine::Handle<engine::Transform> rewardNodeParent;
  std::shared_ptr<MailViewLogicData> Data;
  IMailVO mailVO;
  std::vector<engine::Handle<MailRewardBaseLogic>> rewardNodeList;
  int64_t endTime = -1;
  float closeDelay = 0.5f;
  float unlockDelay = 0;
  InfoReportSource rewardSource = InfoReportSource::UIMail;
  std::map<int, int> slotDic;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void CloseCountCallBack() override;
  void onClickClaim();
  void onClickClose();
  // The back key claims the mail as the close button does.
  void BackKeyClose() override { onClickClose(); }
  void OnClickHyperlink(const std::string& link);
  void OnUpdateTimer(int tag, const engine::EventData& data);
  void UpdateClock();
  // Grants boosters and limited items with a flight and records skins; reached by no path of the game.
  void PlayFlyAnim();
  // Grants coins, stars and diamonds with the reward flight; reached by no path of the game.
  void PlayCollectAnimFinish();
  // The body text with the simple HTML the mails carry cleaned.
  static std::string CleanContent(const std::string& content);
  // The toast "Tip_MailTimeout" on the POP layer.
  static void ShowTimeoutToast();
  // The fixed icon of an item reward ("" for any other item).
  static const char* ItemIconName(int itemId);

  YELVO_FIELDS(MailViewLogic, Orv::BaseViewLogic, lbTitle, lbFrom, lbClaim, lbTime, lbContent, clockNode, baseRewardNode,
               lineNode, btnCliam, rewardNodeParent)

 private:
  void RunClaim();
  void HandOutRewards();
  void BuildRewardCells();
  // A skin entry naming a slot or skin that no town has (a server mail may) is left out with an error:
  // it has no picture and no slot to go to.
  void DropUnknownSkins();
  bool claimed_ = false;
  bool listening_ = false;
};
