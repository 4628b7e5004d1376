/*
 * Lets the player edit a name and a portrait in a pop-up. Typing, random draws and portrait clicks
 * change only fieldText and CurrentCharacter; OnClickConfirm alone writes them to the user model.
 * OnClickConfirm, OnCloseClick and OnClickEmpty all leave through Close, which reports the result
 * and starts the closing. The portrait cells hold a handle to this view, report clicks to it and
 * take the selection from it.
 */
#include "home/ChangeCharacterInfoViewLogic.h"

#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "home/HomeViewParts.h"
#include "home/MainUIViewLogic.h"
#include "home/PlayerNameRule.h"
#include "home/PlayerPortrait.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

using Self = ChangeCharacterInfoViewLogic;

namespace {
UserDataModel* User() { return ObjectManager::GetInstance().userDataModel.get(); }
}  // namespace

void Self::OnEnter() {
  UserDataModel* user = User();
  const std::string name = user ? user->UserName() : std::string();
  const int portrait = user ? user->CharacterID() : 0;
  engine::json::Value open = engine::json::Value::object();
  open["g_name"] = name;
  open["g_portrait"] = portrait;
  const std::vector<int32_t> tasks =
      ObjectManager::GetInstance().townTaskModel ? ObjectManager::GetInstance().townTaskModel->GetReceiveTaskIDList() : std::vector<int32_t>{};
  // No tasks are sent as an empty string, not as an empty array; otherwise the value is a string
  // that holds the dumped array.
  open["g_task_id_list"] = tasks.empty() ? std::string() : engine::json::Dump(engine::json::Value(tasks));
  AnalyticInit::OnEvent("g_name_open", engine::json::Dump(open));

  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &Self::OnCloseClick));
  if (engine::Button* b = RandomBtn.Get()) b->onClick.AddListener(engine::Bind(this, &Self::OnClickRandom));
  if (engine::Button* b = ConfirmBtn.Get()) b->onClick.AddListener(engine::Bind(this, &Self::OnClickConfirm));
  if (engine::InputField* f = NameInput.Get()) f->onValueChanged.AddListener(engine::Bind(this, &Self::OnInputChange));
  // The selection is settled before the list is filled, because each cell reads it in Init. A
  // portrait id below 1 or without an album row leaves it empty, and OnClickConfirm then does
  // nothing until a portrait is picked.
  CurrentCharacter.reset();
  if (const IAlbumCharacterVO* row = portrait >= 1 ? StaticDataManager::GetInstance().GetAlbumCharacterVoById(portrait) : nullptr)
    CurrentCharacter = *row;
  // Called directly so that fieldText, the input field and the confirm button agree from the
  // start.
  OnInputChange(name);
  if (Orv::CircularListView* list = HeadList.Get()) {
    const AlbumCollectionModel* album = ObjectManager::GetInstance().albumCollectionModel.get();
    list->UpdateList(album ? album->GetAllCollectionCharacter() : std::vector<IAlbumCharacterVO>{},
                     engine::Handle<Self>(this));
  }
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void Self::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleText.Get(), "EditInfo");
  LocalizedLang::SetUITextLocalization(NameLabel.Get(), "Name");
  LocalizedLang::SetUITextLocalization(ConfirmText.Get(), "Confirm");
}

// Serves as the field's listener and as the way for code to set the name. fieldText is the value
// that gets checked and saved; the widgets only show it. An empty name disables the confirm
// button.
void Self::OnInputChange(std::string text) {
  fieldText = std::move(text);
  HomeViewParts::ShowInField(NameInput.Get(), NameText.Get(), fieldText);
  if (engine::Button* b = ConfirmBtn.Get()) b->set_interactable(!fieldText.empty());
}

void Self::OnClickRandom() {
  // A draw of the name already in the field would read as a dead button: draw again, a few times at most.
  std::string name;
  // The first draw is unconditional. With "Ann" in the field, draws of Ann, Ann and Bob stop after
  // the third; five draws of Ann leave the name as it was.
  for (int draws = 0; draws < 5 && (draws == 0 || name == fieldText); ++draws)
    name = StaticDataManager::GetInstance().GetUserNameByRandom(false, 0);
  OnInputChange(name);
  // Counts clicks, not draws; SendClose reports it.
  ++m_UseRandomNum;
}

// A click on the portrait already chosen changes nothing. Otherwise every existing cell gets the
// new id, so the old one loses its mark and the new one gains it in the same pass.
void Self::OnItemClickCallBack(const IAlbumCharacterVO& row) {
  if (CurrentCharacter && CurrentCharacter->CharacterID == row.CharacterID) return;
  CurrentCharacter = row;
  // Cells made later mark themselves in Init.
  if (Orv::CircularListView* list = HeadList.Get())
    for (const auto& h : list->GetItemList())
      if (engine::GameObject* go = h.Get())
        if (auto* cell = go->GetComponent<CharacterHeadItemLogic>()) cell->SetSelectState(row.CharacterID);
}

void Self::OnClickConfirm() {
  if (closing_ || fieldText.empty() || !CurrentCharacter) return;
  if (PlayerNameRule::Check(fieldText) != PlayerNameRule::Verdict::Ok) {
    // Emptying the field also disables the confirm button until a new name is entered; the chosen
    // portrait is kept.
    OnInputChange("");
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("NameLimit"), 2), Orv::ViewManager::ViewLayer::POP);
    return;
  }
  // Both values are stored before the event goes out, so that listeners reading the model find the
  // new ones, and before Close, whose report reads the model too.
  if (UserDataModel* user = User()) {
    user->set_CharacterID(CurrentCharacter->CharacterID);
    user->set_UserName(fieldText);
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_USER_INFORMATION);
  Close(3);
}

void Self::OnCloseClick() { Close(1); }
void Self::OnClickEmpty() { Close(2); }

// The type only feeds the report: 1 for the close button, 2 for OnClickEmpty, 3 after a confirmed
// change. closing_ turns further clicks during the exit animation into no-ops, so one report is
// sent and one close is started.
void Self::Close(int closeType) {
  if (closing_) return;
  closing_ = true;
  m_CloseType = closeType;
  SendClose();
  CloseViewAin();
}

void Self::SendClose() {
  const UserDataModel* user = User();
  engine::json::Value v = engine::json::Value::object();
  // Taken from the model, not the field, so leaving without confirming reports the name still in
  // force and not the abandoned edit.
  v["g_name"] = user ? user->UserName() : std::string();
  v["g_portrait"] = user ? user->CharacterID() : 0;
  v["g_close_type"] = m_CloseType;
  v["g_random_number"] = m_UseRandomNum;
  AnalyticInit::OnEvent("g_name_close", engine::json::Dump(v));
}

void Self::EnterAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete)); }
void Self::ExitAnimation(engine::Action onComplete) { Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete)); }

void Self::OnExit() {
  // Removal works by an equal binding, so object and method must match those given to AddListener
  // in OnEnter.
  if (engine::Button* b = CloseBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &Self::OnCloseClick));
  if (engine::Button* b = RandomBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &Self::OnClickRandom));
  if (engine::Button* b = ConfirmBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &Self::OnClickConfirm));
  if (engine::InputField* f = NameInput.Get()) f->onValueChanged.RemoveListener(engine::Bind(this, &Self::OnInputChange));
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void Self::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

// ---- portrait cell

void CharacterHeadItemLogic::Init() {
  if (engine::Button* b = HeadBtn.Get()) {
    // Removing first keeps a single listener when a cell is initialised again; otherwise one click
    // would report several times.
    b->onClick.RemoveListener(engine::Bind(this, &CharacterHeadItemLogic::OnItemClick));
    b->onClick.AddListener(engine::Bind(this, &CharacterHeadItemLogic::OnItemClick));
  }
  ChangeCharacterInfoViewLogic* owner = parentLogic().Get();
  // A cell without an owner or with id 0 loads no portrait and leaves its frames as they are.
  if (!owner || data().CharacterID == 0) return;
  // The loader belongs to the view and is made by the first cell that needs it; later cells share
  // it.
  if (!owner->resLoader) owner->resLoader = std::make_unique<ResLoader>();
  PlayerPortrait::Show(*owner->resLoader, data().PicPortrait, HeadImg.Get(), HeadBg.Get(), true);
  SetSelectState(owner->CurrentCharacterId());
}

void CharacterHeadItemLogic::SetSelectState(int selectId) {
  // Id 0 stands for no selection, so a cell whose own id is 0 is not marked by matching it.
  const bool selected = selectId != 0 && selectId == data().CharacterID;
  HomeViewParts::Show(SelectFrame.Get(), selected);
  HomeViewParts::Show(SelectMark.Get(), selected);
  HomeViewParts::Show(NormalFrame.Get(), !selected);
}

void CharacterHeadItemLogic::OnItemClick() {
  // The handle yields null once the view is gone, and the click is then dropped.
  if (ChangeCharacterInfoViewLogic* owner = parentLogic().Get()) owner->OnItemClickCallBack(data());
}
