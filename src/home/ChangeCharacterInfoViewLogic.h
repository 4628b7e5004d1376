#pragma once
// The profile editor: the player's name (typed or drawn at random) and a portrait chosen among the
// album characters already collected. Confirm stores both (each queued for the server only when it
// changed) and raises UPDATE_USER_INFORMATION; close and the backdrop store nothing. A name that
// PlayerNameRule refuses empties the field and shows "NameLimit". Counted; while open the top bar and
// the home screen show nothing.
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tasks/album/IAlbumCharacterVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/CircularListView.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/IListItem.h"
#include "ui/ViewData.h"

class ChangeCharacterInfoViewData : public Orv::ViewData {};

class ChangeCharacterInfoViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/ChangeCharacterInfoView")

 public:
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleText, NameLabel, ConfirmText, NameText;
  // The name field the player types into; it shows its text in NameText.
  engine::Handle<engine::InputField> NameInput;
  engine::Handle<engine::Button> CloseBtn, RandomBtn, ConfirmBtn;
  engine::Handle<Orv::CircularListView> HeadList;

  std::optional<IAlbumCharacterVO> CurrentCharacter;
  int m_CloseType = 1;  // 1 close button, 2 backdrop, 3 confirm
  int m_UseRandomNum = 0;
  std::string fieldText;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;

  // The field's text changed (typing, or a fill by the view, which the field then shows). By value, as
  // the field's change event hands it.
  void OnInputChange(std::string text);
  void OnCloseClick();
  // The back key is the close button (close type 1 in the closing event).
  void BackKeyClose() override { OnCloseClick(); }
  void OnClickEmpty();
  void OnClickRandom();
  void OnClickConfirm();
  // A portrait cell was tapped: the row becomes the chosen one and every cell marks it.
  void OnItemClickCallBack(const IAlbumCharacterVO& row);
  int CurrentCharacterId() const { return CurrentCharacter ? CurrentCharacter->CharacterID : 0; }

 private:
  void Close(int closeType);
  void SendClose();
  bool closing_ = false;

 public:
  YELVO_FIELDS(ChangeCharacterInfoViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleText, NameLabel, ConfirmText,
               NameText, NameInput, CloseBtn, RandomBtn, ConfirmBtn, HeadList)
};

// One portrait of the editor's list: normal and selected frames, the selected mark, the portrait
// button and its background.
class CharacterHeadItemLogic : public engine::Component,
                               public Orv::IListItem<IAlbumCharacterVO, engine::Handle<ChangeCharacterInfoViewLogic>> {
 public:
  engine::Handle<engine::GameObject> NormalFrame, SelectFrame, SelectMark;
  engine::Handle<engine::Button> HeadBtn;
  engine::Handle<engine::Image> HeadImg, HeadBg;

  void Init() override;
  // Selected exactly when `selectId` is this cell's character.
  void SetSelectState(int selectId);
  void OnItemClick();

  YELVO_FIELDS(CharacterHeadItemLogic, engine::Component, NormalFrame, SelectFrame, SelectMark, HeadBtn, HeadImg, HeadBg)
};
