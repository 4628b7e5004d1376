#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "engine/scene/EventData.h"
#include "platform/UserTagVO.h"

// The tags of the players' segments.
enum class UserTag : int {
  None = -1, natural = 0, valueless = 1, potential = 2, encourage = 3, interstitial = 4, fish = 5, dolphin = 6,
  whale = 7, lowCompetence = 8, midCompetence = 9, highCompetence = 10, cosplayMiserly = 11, cosplayOrdinary = 12,
  cosplayGenerous = 13,
};
enum class UserTagTouchType : int { VIDEO = 0, STAGE = 1, IAP = 2 };

// The model of the player's segmentation tags: the source tag from the install's attribution data, the
// conversion tag that follows rewarded videos and spending, the pass-speed tag and the building-skin
// spending tag. Saved under "USER_TAG_KEY", reported as user properties and "g_userTag" events, and
// mirrored to the server ("labels", the prefs item "ut_PassStageNum"). Every touch is noted in
// Orv::CallTrace ("UserTagModel.AddTag(<type>)", "UserTagModel.setOneLinkUserTag").
//
// A value that is not what a rule needs (conversion data, a login or purchase reply that is not a JSON
// object, a constant whose parts are not numbers or too few) changes no tag: the rule is skipped with a
// log line and the caller goes on.
class ShopVO;

// The attribution conversion data the player arrived with; other members of the data are ignored.
struct AFConversionVO {
  std::string media_source;
  std::string campaign;
  std::string campaign_id;
};

class UserTagModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  void SaveUserPBData();

  // The effective tag: the switched tag, unless that is "natural" or empty, then the source tag.
  std::string GetUserTag() const;
  void setOneLinkUserTag();
  void setDeepLinkUserTag();
  void AddTag(int touchType);
  void AddTagAmount(const std::string& dataJson);
  void LogicCheckUserTag(const std::string& dataJson);
  void SyncPassStageTagPassStageNum();
  void AddTag_PassStage(bool isFastPassLevel, bool addPassStageNum);
  void switchUserTag(const std::string& ut, bool uploadToServer);
  void UploadUserTagToServer(bool isLogin);
  void SwitchUserTagEvent(int touchType, const std::string& fromTagStr);
  bool judgHightPriceUser(const std::string& campaign);
  // Reports the conversion ("g_appsFlyer": its campaign, media source and the raw data) and logs it.
  void OnEventOneLinkData(const AFConversionVO& afconversionVO, const std::string& oneLinkConversionDataStr);
  void VideoSuccess(int tag, const engine::EventData& val);
  void UpdateMailID(int tag, const engine::EventData& val);
  // The building-skin spending tag over `qualifyingSlots` slots that count (the skin model's part).
  void AddTag_Cosplay(int qualifyingSlots);
  void AddBuyCosplayCount(int useCoinNum, int qualifyingSlots);
  // The same over the skin model's owned skins: the slots whose row has cosplayTag 1 count. Nothing
  // without the skin model.
  void AddTag_Cosplay();
  void AddBuyCosplayCount(int useCoinNum);
  // An older save: counts the owned skins that were paid with coins or diamonds (once, while the count
  // is 0), then the tag.
  void InitOldPlayCosplayTagBuyNum();
  // A bought product's skin rewards still locked for their slot count as bought skins.
  void BuyCosplayGiftCall(const ShopVO& shopInfo);

  static bool IsTagName(const std::string& name);
  // The name of a tag ("natural" …); "" for None.
  static std::string TagName(UserTag tag);
  // The slots among the owned skins whose slot row counts for the building-skin tag.
  static int QualifyingCosplaySlots();
  // A tag by its name or its number; none for a text that is neither.
  static std::optional<UserTag> ParseUserTag(const std::string& text);
  // The tag of a tag name ("whale"); absent for any other text.
  static std::optional<UserTag> TagFromName(const std::string& name);
  // The support address for a tag (settings "support_mail_spender", "support_mail_whale", else "support_mail").
  static std::string SupportMailFor(const std::string& tag);

  const std::string UserTagPassStageKey_PassNum = "ut_PassStageNum";
  const std::string userTagKey = "USER_TAG_KEY";
  std::shared_ptr<UserTagVO> userTagVO;

 private:
  UserTagVO& Vo();
  bool listening_ = false;
};
