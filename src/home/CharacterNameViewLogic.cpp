/*
 * Asks the player to name either themselves or the dog, then hands control back to whoever opened
 * the pop-up. OnEnter reads the view data, hooks the widgets and fills the field; typed, drawn and
 * preset names pass through OnInputChange, which keeps fieldText, the field and the confirm button
 * in step. Confirming checks the name, stores it in UserDataModel and reports it to analytics.
 * Both confirm and close end in CloseWithCallback, which lets the callback run once at most.
 */
#include "home/CharacterNameViewLogic.h"

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/text/NumberFormat.h"
#include "home/HomeViewParts.h"
#include "home/PlayerNameRule.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "story/VxStoryAutoRun.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {
// Wraps the text in quotes and puts a backslash before each quote or backslash in it, so that a
// name such as a"b goes into the event text as "a\"b". Other characters pass through unchanged.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}
// The first task in progress, or -1.
std::string DoingTask() {
  // A missing task model counts as an empty list, so analytics then get -1.
  const TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  const std::vector<int32_t> doing = tasks ? tasks->GetDoingTaskList() : std::vector<int32_t>{};
  return engine::NumberFormat::ToString(doing.empty() ? -1 : doing.front());
}
}  // namespace

void CharacterNameViewLogic::OnEnter() {
  data = std::dynamic_pointer_cast<CharacterNameViewData>(viewData);
  // IsDog and the later methods read data, so a missing or differently typed view data is replaced
  // by the defaults: the player's name, without a close button.
  if (!data) data = std::make_shared<CharacterNameViewData>();
  Orv::CallTrace::Record("CharacterNameViewLogic.OnEnter(" + engine::NumberFormat::ToString(data->IsChangeName) + "," +
                         engine::NumberFormat::ToString(data->ChangeNameType) + ")");
  if (engine::Button* b = CloseBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CharacterNameViewLogic::OnCloseClick));
  if (engine::Button* b = RandomBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CharacterNameViewLogic::OnRandomClick));
  if (engine::Button* b = ConfirmBtn.Get()) b->onClick.AddListener(engine::Bind(this, &CharacterNameViewLogic::OnConfirmClick));
  if (engine::InputField* f = NameInput.Get()) f->onValueChanged.AddListener(engine::Bind(this, &CharacterNameViewLogic::OnInputChange));
  if (engine::GameObject* o = HomeViewParts::ObjectOf(CloseBtn)) o->SetActive(data->IsChangeName);
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  std::string name = user ? (IsDog() ? user->PetName() : user->UserName()) : std::string();
  // Without a stored name the field starts with a random one. The player's draw passes (true, 0)
  // here, while OnRandomClick passes (false, 0).
  if (name.empty()) {
    name = IsDog() ? StaticDataManager::GetInstance().GetUserNameByRandom(false, 1)
                   : StaticDataManager::GetInstance().GetUserNameByRandom(true, 0);
  }
  // Skipped when no name could be found at all, since fieldText is already empty then.
  if (name != fieldText) OnInputChange(name);
  AnalyticInit::OnEvent(IsDog() ? "g_dogname_start" : "g_name_start", "{\"g_task_id\":" + DoingTask() + "}");
  // The debug play-through confirms the name by itself (nothing happens while it is off).
  engine::Handle<CharacterNameViewLogic> self(this);
  // The command may run after the pop-up has gone, so it holds a handle and checks that the view
  // still exists and is open before confirming.
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::CLICK_DIALOG, [self] {
    if (CharacterNameViewLogic* v = self.Get(); v && !v->IsClosed()) v->OnConfirmClick();
  });
}

void CharacterNameViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleLb.Get(), IsDog() ? "DogName" : "PlayerName");
}

// Keeps the confirm button disabled while the field is empty. It also sets finishType back to 1,
// so a name that was drawn and then edited by hand is reported as 1.
void CharacterNameViewLogic::OnInputChange(std::string text) {
  fieldText = std::move(text);
  HomeViewParts::ShowInField(NameInput.Get(), NameText.Get(), fieldText);
  if (engine::Button* b = ConfirmBtn.Get()) b->set_interactable(!fieldText.empty());
  finishType = 1;
}

void CharacterNameViewLogic::OnRandomClick() {
  ++randomNum;
  OnInputChange(StaticDataManager::GetInstance().GetUserNameByRandom(false, IsDog() ? 1 : 0));
  // Has to follow OnInputChange, which has just set finishType to 1; the other way round, a drawn
  // name would be reported like a typed one.
  finishType = 2;
}

void CharacterNameViewLogic::OnConfirmClick() {
  // The debug play-through calls this method directly, without the button, so the disabled state
  // of the button is not enough to stop an empty name or a second confirm.
  if (closing_ || fieldText.empty()) return;
  const PlayerNameRule::Verdict verdict = PlayerNameRule::Check(fieldText);
  if (verdict != PlayerNameRule::Verdict::Ok) {
    // A refused name leaves the pop-up open with an empty field and a disabled confirm button, so
    // the player has to type or draw another.
    OnInputChange("");
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("NameLimit"), 2), Orv::ViewManager::ViewLayer::POP);
    return;
  }
  using engine::NumberFormat;
  const std::string params = "{\"g_name_finish_type\":" + NumberFormat::ToString(finishType) +
                             ",\"g_name_random\":" + NumberFormat::ToString(randomNum) + ",\"g_name_use\":" + Quoted(fieldText) +
                             ",\"g_task_id\":" + DoingTask() + "}";
  if (UserDataModel* user = ObjectManager::GetInstance().userDataModel.get()) {
    if (IsDog())
      user->set_PetName(fieldText);
    else
      user->set_UserName(fieldText);
  }
  AnalyticInit::OnEvent(IsDog() ? "g_dogname_finish" : "g_name_finish", params);
  CloseWithCallback();
}

void CharacterNameViewLogic::OnCloseClick() { CloseWithCallback(); }

// Shared end of confirm and close; the callback therefore also runs when the player closes without
// storing a name. closing_ is set first, so a second tap, or a callback that leads back here,
// returns at once.
void CharacterNameViewLogic::CloseWithCallback() {
  if (closing_) return;
  closing_ = true;
  // A local copy keeps the function alive while it runs, even if the callback replaces the view
  // data.
  const std::function<void()> cb = data ? data->CallBack : nullptr;
  if (cb) cb();
  CloseViewAin();
}

void CharacterNameViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CharacterNameViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void CharacterNameViewLogic::OnExit() {
  if (engine::Button* b = CloseBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CharacterNameViewLogic::OnCloseClick));
  if (engine::Button* b = RandomBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CharacterNameViewLogic::OnRandomClick));
  if (engine::Button* b = ConfirmBtn.Get()) b->onClick.RemoveListener(engine::Bind(this, &CharacterNameViewLogic::OnConfirmClick));
  if (engine::InputField* f = NameInput.Get()) f->onValueChanged.RemoveListener(engine::Bind(this, &CharacterNameViewLogic::OnInputChange));
  Orv::BaseViewLogic::OnExit();
}
