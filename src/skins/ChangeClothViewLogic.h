#pragma once
// The dress-up screen (view template "ChangeClothView", NORMAL layer): one dressable character on the 3D
// stage, its clothes by tab, try-on on the screen's own copy of the outfit, buying or unlocking from an
// entry, reset, save and paging through the dressable characters. Worn clothes change only on a save or
// (for one cloth) a purchase from its entry; closing re-dresses the town figures of the characters saved
// during this opening. Opened only through ShowChangeClothView; a counted view. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "skins/EClothType.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

#include "engine/scene/RectTransform.h"

class ChangeClothItemLogic;
class ChangeClothSpace;
class ClothConfigVO;
class IClothViewConfig;
class ICharacterItem;
namespace engine {
class RenderTexture;
class RectTransform;
}  // namespace engine

// The open request of the dress-up screen. Pairs are [character id, cloth id]; others are ignored.
class ChangeClothViewData : public Orv::ViewData {
 public:
  int32_t CharacterID = 89;
  int32_t ClickFrom = 0;  // 0 debug, 1 home button, 2 bubble, 3 staff book, 4 slot preview, 5 slot reward
  std::vector<std::vector<int32_t>> OnlyPreviewClothList;
  std::vector<std::vector<int32_t>> ShowPreviewClothList;
  bool ShowSaveBtn = false;
};

class ChangeClothViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Skins/ChangeClothView")

 public:
  using Outfit = std::map<EClothType, int32_t>;
  // The debug tools' choice of character.
  enum class DebugChangeClothChaID : int32_t {
    Emma_81 = 81, Jackson_82 = 82, Noah_84 = 84, Olivia_86 = 86, Alice_89 = 89, Liam_96 = 96, Ezra_136 = 136,
  };

  // ---- static entry points
  // True for the heroine 89, else whether the downloadable assets are complete. No side effect.
  static bool HaveHotClothRes(int32_t chaId);
  // Opens the screen for the character. Refused (logged) for a character other than 89 that is no
  // unlocked restaurant character and for one whose clothes are not downloaded; silently for one
  // without default clothes and for a request within a second of the last opening.
  static void ShowChangeClothView(int32_t chaID, int32_t ClickFrom,
                                  const std::vector<std::vector<int32_t>>& onlyPreviewClothList = {},
                                  const std::vector<std::vector<int32_t>>& showPreviewClothList = {},
                                  bool showSaveBtn = false);
  // The last request that passed the refusals (the one the screen was opened with).
  static std::optional<ChangeClothViewData>& lastShow();
  static void ResetStatics();
  // "g_changeCloth" for the cloth unlocks: "g_unlock" (character, cloth, how) and "g_preUnlock"
  // (character, cloth); any other action sends the event with no member.
  static void AnalyEvent_2(const std::string& action, int32_t int1, int32_t int2, int32_t int3);
  // The parameters of a "g_changeCloth" action; `outfit` fills the outfit members.
  static std::string AnalyEventParams(const std::string& action, int32_t int1, int32_t int2, int32_t int3,
                                      const Outfit* outfit);

  static inline int64_t ShowTime = 0;  // last opening, whole seconds of the game clock
  static std::shared_ptr<engine::RenderTexture> RoleRenderTexture;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;
  static inline int32_t DebugChangeClothChaID = 136;

  // ---- scene references
  engine::Handle<engine::GameObject> bgContent, SaveClothEffectParent, btnLast, btnNext, _topNode, _bottomNode,
      bottom_bg_2, ScrollView, itemContent, btnReset, btnSaveChangeCloth, ClothItemRoot;
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::RawImage> RoleRawImage;
  engine::Handle<engine::Text> lbNpcName;
  engine::Handle<engine::RectTransform> bottomBg;
  engine::Handle<engine::GameObject> btnHair, btnCoat, btnPants, btnSuit, btnShoes, btnAdorn;

  // ---- state
  std::shared_ptr<ChangeClothViewData> Data;
  std::vector<TopUIInfoType> TopSub{TopUIInfoType::MONEY};
  engine::Handle<ChangeClothSpace> m_ChangeClothSpace;
  std::vector<engine::Handle<ChangeClothItemLogic>> clothItemLogicList;
  std::vector<const IClothViewConfig*> m_clothViewConfigList;
  std::vector<engine::Handle<engine::GameObject>> clothTypeBtnList;
  bool ShowClothGuide = false;
  int32_t ShowCharacterID = 0;
  const ICharacterItem* m_CharacterItem = nullptr;
  Outfit m_curViewRoleClothDic;
  EClothType CurTapType = static_cast<EClothType>(0);
  std::map<EClothType, std::vector<const ClothConfigVO*>> m_RoleShowClothList;
  std::vector<int32_t> ChangeClothChaIDs;
  std::vector<std::pair<int32_t, int32_t>> m_OnlyPreviewClothList;
  std::vector<const ClothConfigVO*> m_ShowPreviewClothList;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}
  // While open the screen holds the home pop-up queue back; its close lets the queue go on, so a pop-up
  // that came due meanwhile (or that the press on the dress button put off) opens now, not at some later
  // window's close.
  void CloseCountCallBack() override;
  // The back key (allowed by the template) closes the screen as the close button does.
  bool OnBackPressed() override;

  // ---- controls
  void OnClickClothType(int type);
  void OnClickNextRole(bool isNext);
  void OnClickResetCloth();
  void OnClickSaveCloth();
  void OnClickClose();
  void OnClickClothItem(const ClothConfigVO& clothConfigVO);
  void OnClickBuyCloth(const ClothConfigVO& clothConfigVO);

  // ---- internal steps (public for the entries and the tests)
  void InitData();
  void InitView();
  void UpdateBg();
  void UpdateArrowBtn();
  void UpdateCurRoleData(int32_t chaID);
  void RefreshScrollViews();
  bool SwitchRoleCloth(const ClothConfigVO& c);
  void PutOffViewCloth(EClothType clothType) { m_curViewRoleClothDic.erase(clothType); }
  bool IsUserWearingOfTryOn() const;
  bool IsOnlyPreView() const { return !m_OnlyPreviewClothList.empty(); }
  void ShowSaveBtn(bool active);
  void UpdateClothTypeRedPoint();
  bool HasNewLevelClothByClothTpye(EClothType clothType) const;
  bool HasNewLevelClothOfCharacter(int32_t chaID) const;
  void SwitchTownCharacterCloth();
  void AnalyEvent(const std::string& action, int32_t int1, int32_t int2);
  // The background's uniform scale for the design screen size (the fitting rules of the layout).
  static float BackgroundScale(int designWidth, int designHeight, float preferredWidth, float preferredHeight,
                               float pivotY);
  // Whether the main line has passed the cloth's stage.
  static bool StageReached(const ClothConfigVO& c);
  // The entries in use (the first ones of the pool).
  std::vector<ChangeClothItemLogic*> ActiveItems() const;

  YELVO_FIELDS(ChangeClothViewLogic, Orv::BaseViewLogic, bgContent, SaveClothEffectParent, btnLast, btnNext, _topNode,
               _bottomNode, bottom_bg_2, ScrollView, itemContent, btnReset, btnSaveChangeCloth, ClothItemRoot, bg,
               RoleRawImage, lbNpcName, bottomBg, btnHair, btnCoat, btnPants, btnSuit, btnShoes, btnAdorn)

 private:
  static bool IsPair(const std::vector<int32_t>& pair) { return pair.size() == 2; }
  void SetTabLook(engine::GameObject& button, bool selected);
};
