/*
 * Runs a dialog as a state machine. StartDialog leaves FINISHED, the state in which PlayDialog
 * refuses lines; each line then goes through ACTING while the box fades, WRITING while Update
 * types it, and WAIT until a click, or starts at a later one of these. Most methods change plain
 * fields such as dialogText, boxShown and arrowShown, which Mirror copies to the widgets. A click
 * first completes the typing and then runs the line's end action, while a skip finishes the whole
 * dialog. Photos and badges are cleared along with the line.
 */
#include "story/views/DialogViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "characters/ICharacterItem.h"
#include "boot/res/SpriteSearch.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "player/LocalizedLang.h"
#include "ui/NoDrawingImage.h"
#include "platform/AnalyticInit.h"
#include "story/IPotraitItem.h"
#include "story/VxStoryAutoRun.h"
#include "story/VxStoryManager.h"
#include "story/events/VxSayDialogEvent2_0.h"
#include "story/views/DialogIconViewLogic.h"
#include "story/views/PotraitContainer.h"
#include "story/views/PotraitImageLogic.h"
#include "story/views/StoryTools.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {

// Frame times add up in float: ten 0.1 s frames fall a hair short of 1 s.
constexpr float kTimeSlack = 1e-4f;

// Shared by the start and end events, so both carry the same task, talk and plot ids.
engine::json::Value TalkData(const std::string& textKey) {
  const VxStoryManager& m = VxStoryManager::Instance();
  engine::json::Value v = engine::json::Value::object();
  v["g_task_id"] = m.curTaskID;
  v["g_talk_id"] = textKey;
  v["g_plot_id"] = m.curStoryId;
  return v;
}

}  // namespace

// There is a single slot: a new Wait replaces the time and the action of one still running. Update
// counts it down.
void DialogViewLogic::Wait(float seconds, engine::Action then) {
  waitLeft_ = seconds;
  afterWait_ = std::move(then);
}

void DialogViewLogic::StartDialog(const engine::Action& endCall) {
  if (_diaProgress == DialogProgress::FINISHED) {
    // The last dialog's box may still be fading out: it goes now, the new dialog's first line shows it.
    if (engine::Image* bg = dialog_bg.Get()) engine::tween::Kill(*bg);
    boxShown = false;
    Mirror();
  }
  _diaProgress = DialogProgress::WAIT;
  // Marks an opening, so the first animated line of a new speaker takes the box fade in
  // PlayDialog.
  DialogAction = "1";
  ResetDialogTime();
  gameObject().SetActive(true);
  portraits.clear();
  speakerId = -1;
  if (PotraitContainer* container = potrait.Get()) container->StartDialog();
  barsShown = true;
  MoveBars(true, true);
  Wait(kBarsIn, endCall);
}

void DialogViewLogic::PlayDialog(int32_t chaId, const IPotraitItem* express, const std::string& textKey, int32_t imagineId,
                                 bool photoResident, bool isPlaySayAnimation, const engine::Action& endAction) {
  (void)imagineId;
  // No line is shown once the dialog is finished, but the end action still runs, so a caller
  // waiting for it moves on.
  if (_diaProgress == DialogProgress::FINISHED) {
    endAction();
    return;
  }
  textKeyID = textKey;
  StartDialogTimer = engine::Clock::UnixMillis();
  boxShown = true;
  arrowShown = false;
  // Runs before PhotoResident is overwritten: the flag set earlier decides whether the old photo
  // stays, not the one of this line.
  RemovePhoto();
  PhotoResident = photoResident;
  const ICharacterItem* row = StoryDataManager::Instance().GetCharacterById(chaId);
  chaNameText = row ? StoryTools::ParseDialogText(row->gameName) : "";
  _dialogEndAction = endAction;
  speakerId = chaId;
  speakerExpress = express ? express->expressName : "";
  dialogText.clear();
  Orv::AudioManager::Instance().PlayEffect("cound_plot_duihua");
  AnalyticInit::OnEvent("g_talk_start", engine::json::Dump(TalkData(textKey)));

  // The container has to know the new speaker before _setDialogDir asks it for the side and x
  // further down.
  if (PotraitContainer* container = potrait.Get()) container->RefreshPotrait(chaId, express, imagineId);
  if (engine::Text* t = btn_skip_text.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Skip);

  const std::string text = WarpDisposeNew(textKey);
  const bool newSpeaker = chaId != _curChaId;
  // The box fades only for a new speaker on an animated line of an opening action. An unanimated
  // line appears whole, and the remaining ones start typing at once.
  if (newSpeaker && isPlaySayAnimation && (DialogAction == "1" || DialogAction == "3")) {
    _diaProgress = DialogProgress::ACTING;
    // Only kept for now; Update starts typing it when actingLeft_ runs out.
    _writingStr = text;
    // The first speaker waits 0.5 s and a change of speaker 0.2 + 0.5 = 0.7 s. These match the
    // durations in FadeBox and have to change together with them.
    actingLeft_ = (_curChaId == -1 ? 0.0f : 0.2f) + 0.5f;  // the old box fades out, the new one in
    FadeBox(_curChaId != -1);
  } else if (!isPlaySayAnimation) {
    ShowAtOnce(text);
  } else {
    StartWriting(text);
  }
  // Updated only here because the wait and the fade above still compare with the previous speaker.
  if (newSpeaker) _curChaId = chaId;
  if (PotraitContainer* container = potrait.Get())
    _setDialogDir(container->GetCurPotraitDir(), container->GetCurPortraitX());
  Mirror();
}

void DialogViewLogic::PlayDialogNew(const VxSayDialogEvent2_0& data, const engine::Action& endAction) {
  StoryDataManager& tables = StoryDataManager::Instance();
  // Actions "1" and "3" open a dialog with its own portraits; any other action goes on with those
  // already there.
  if (data.DialogAction == "1" || data.DialogAction == "3") {
    _PotraitIdList.clear();
    // Has to precede CreatePortrait: it clears the portrait list and leaves FINISHED, the state in
    // which CreatePortrait does nothing.
    StartDialog({});
    _PotraitIdList = data.PotraitIdList;
    for (size_t i = 0; i < _PotraitIdList.size(); ++i) {
      // Skipped ids still count as places, since the side follows the index: {0, 12, 30} puts 12
      // on the left and 30 on the right.
      if (_PotraitIdList[i] <= 0) continue;
      const IPotraitItem* portrait = tables.GetPotraitById(_PotraitIdList[i]);
      const ICharacterItem* character = portrait ? tables.GetCharacter(portrait->chaName) : nullptr;
      if (!character) {
        engine::Debug::LogError("DialogView: portrait " + std::to_string(_PotraitIdList[i]) + " names no character");
        continue;
      }
      CreatePortrait(character->id, i < 2 ? PortraitLocation::LEFT : PortraitLocation::RIGHT, {});
    }
  }
  const IPotraitItem* speaker = tables.GetPotraitById(data.SayPotraitId);
  const ICharacterItem* character = speaker ? tables.GetCharacter(speaker->chaName) : nullptr;
  // Assigned after StartDialog, which sets "1"; otherwise an action "3" would be lost.
  DialogAction = data.DialogAction;
  // An unknown speaker is passed on as -1, the same value _curChaId has after a finished dialog,
  // so such a first line does not count as a new speaker.
  PlayDialog(character ? character->id : -1, speaker, data.dialogId, -1, data.isPhotoResident, data.isPlaySayAnimation,
             endAction);
}

void DialogViewLogic::ShowAtOnce(const std::string& text) {
  if (engine::Image* bg = dialog_bg.Get()) {
    // A fade may still be running; without the kill it would go on changing the alpha set on the
    // next line.
    engine::tween::Kill(*bg);
    SetBoxAlpha(1);
  }
  _writingStr = text;
  dialogText = text;
  arrowShown = true;
  _diaProgress = DialogProgress::WAIT;
  AutoNextDialog();
}

void DialogViewLogic::AutoNextDialog() {
  // The command may fire after the view is gone, so it holds a handle and checks it.
  engine::Handle<DialogViewLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::CLICK_DIALOG, [self] {
    if (DialogViewLogic* d = self.Get()) d->OnClickDialog();
  });
}

void DialogViewLogic::AutoClickPhoto() {
  engine::Handle<DialogViewLogic> self(this);
  VxStoryAutoRun::Instance().TriggerCmd(RunCmdType::CLICK_PHOTO, [self] {
    if (DialogViewLogic* d = self.Get()) d->RemovePhoto();
  });
}

void DialogViewLogic::StartWriting(const std::string& text) {
  _diaProgress = DialogProgress::WRITING;
  _writingStr = text;
  // Counts seconds, not characters; Update converts it.
  typed_ = 0;
  dialogText.clear();
}

void DialogViewLogic::Update() {
  const float dt = engine::Time::deltaTime();
  if (waitLeft_ >= 0) {
    waitLeft_ -= dt;
    if (waitLeft_ <= kTimeSlack) {
      waitLeft_ = -1;
      // The action is moved out and the slot emptied before the call, because the action may
      // itself call Wait, and clearing afterwards would wipe the new entry.
      engine::Action then = std::move(afterWait_);
      afterWait_ = {};
      then();
    }
  }
  if (_diaProgress == DialogProgress::ACTING) {
    actingLeft_ -= dt;
    if (actingLeft_ <= kTimeSlack) StartWriting(_writingStr);
  } else if (_diaProgress == DialogProgress::WRITING) {
    typed_ += dt;
    const size_t length = StoryTools::VisibleLength(_writingStr);
    // Whole characters due so far. The slack saves one from float error: a quotient of 2.99995
    // becomes 3.00005 and counts as 3, not 2.
    const auto count = static_cast<size_t>(typed_ / kSecondsPerCharacter + kTimeSlack);
    // An empty line has length 0 and is complete on its first frame.
    if (count >= length) {
      ShowAtOnce(_writingStr);
    } else {
      dialogText = StoryTools::TypedPrefix(_writingStr, count);
    }
  }
  Mirror();
}

// Writes a widget only where it differs from the field. Update calls this every frame, so a text
// or active state set directly on these widgets is overwritten.
void DialogViewLogic::Mirror() {
  if (engine::Text* t = dialog_desc.Get(); t && t->text != dialogText) t->text = dialogText;
  if (engine::Text* t = cha_name.Get(); t && t->text != chaNameText) t->text = chaNameText;
  if (engine::GameObject* box = dialog.Get(); box && box->activeSelf() != boxShown) box->SetActive(boxShown);
  if (engine::GameObject* arrow = dialog_down_arrow.Get(); arrow && arrow->activeSelf() != arrowShown)
    arrow->SetActive(arrowShown);
}

void DialogViewLogic::OnEnter() {
  if (engine::Text* t = dialog_desc.Get()) {
    // Ten units are held back from the width: a 600 wide text gives rows of 590. If no rect is
    // found, maxWidth keeps its value, and WrapMeasured leaves the text alone when that is not
    // positive.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t->transform())) maxWidth = rect->rect().width - 10;
  }
  boxShown = false;
  RemovePhoto();
  ShowSkipButton(false);
  // Reads the bars' places first, since MoveBars needs the hidden positions it computes.
  _initBlackPosition();
  MoveBars(false, false);
  Mirror();
}

void DialogViewLogic::SetLocalization(int tag, const engine::EventData& data) {
  (void)tag;
  (void)data;
  // Japanese text is wrapped by the widget. Other languages get their breaks from WrapMeasured, so
  // the widget must not add its own.
  if (engine::Text* t = dialog_desc.Get())
    t->horizontalOverflow = GameConst::GAME_LANGUAGE == LANGUAGE_ENUM::ja ? engine::HorizontalWrapMode::Wrap
                                                                           : engine::HorizontalWrapMode::Overflow;
  if (engine::Text* t = btn_skip_text.Get()) t->text = LocalizedLang::GetUIValueByKey(LangTypeKey::Skip);
}

std::string DialogViewLogic::WarpDisposeNew(const std::string& textKey) {
  const std::string text = StoryTools::ParseDialogText(textKey);
  if (GameConst::GAME_LANGUAGE == LANGUAGE_ENUM::ja) return text;
  return WrapMeasured(text);
}

// Grows each row one character at a time in the real text element and asks it for the width, so
// font and size are accounted for. Breaks replace a space byte for byte, which keeps the offsets
// in starts valid for both text and out.
std::string DialogViewLogic::WrapMeasured(const std::string& text) {
  engine::Text* element = dialog_desc.Get();
  if (!element || maxWidth <= 0) return text;
  const std::string kept = element->text;
  // Byte offsets of the characters (a break only ever replaces a one-byte space).
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size();) {
    starts.push_back(at);
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // The UTF-8 lead byte gives the character's length: 0x41 steps 1 byte, 0xC3 steps 2 and 0xE9
    // steps 3.
    at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  auto charAt = [&](size_t i) {
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    return text.substr(starts[i], end - starts[i]);
  };
  std::string out = text;
  std::string measuring;
  for (size_t i = 0; i < starts.size(); ++i) {
    measuring += charAt(i);
    element->text = measuring;
    // A row exactly maxWidth wide already counts as full.
    if (element->preferredWidth() < maxWidth) continue;
    // The row is full: a space right after this character ends the row with it; else break at this
    // space, or at the last space before it on this row; a word wider than a whole row stays unbroken.
    if (i + 1 < starts.size() && out[starts[i + 1]] == ' ') {
      out[starts[i + 1]] = '\n';
      measuring.clear();
      continue;
    }
    if (out[starts[i]] == ' ') {
      out[starts[i]] = '\n';
      measuring.clear();
      continue;
    }
    size_t back = i;
    bool found = false;
    // The test comes before the decrement, so the body sees i - 1 down to 0 and the unsigned index
    // is never used after wrapping.
    while (back-- > 0) {
      if (out[starts[back]] == '\n') break;  // never further back than the row's start
      if (out[starts[back]] == ' ') {
        found = true;
        break;
      }
    }
    if (found) {
      out[starts[back]] = '\n';
      measuring.clear();
      // In "one two three" with the row full at index 9, the "h", the space at 7 becomes the
      // break. The loop then goes on at 8, so "th" is measured again on the new row.
      i = back;  // the scan resumes after the break
    }
  }
  // The element was only a ruler; it gets back the text it had before measuring.
  element->text = kept;
  return out;
}

// Places the name plate beside the portrait of the given side. The first portrait's slot overrides
// the x passed in; with no portrait there, that x is used with an offset of 55 and an error is
// logged.
void DialogViewLogic::_setDialogDir(PortraitLocation side, float x) {
  engine::Image* plate = name_bg.Get();
  if (!plate) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&plate->transform());
  if (!rect) return;
  float offset = 55;
  PotraitContainer* container = potrait.Get();
  std::vector<PotraitImageLogic*> list;
  if (container)
    list = side == PortraitLocation::RIGHT ? container->GetRightPotraitList() : container->GetLeftPotraitList();
  if (!list.empty()) {
    if (auto* slot = dynamic_cast<engine::RectTransform*>(list.front()->transform().parent()))
      x = slot->anchoredPosition().x;
    offset = side == PortraitLocation::RIGHT ? -55.0f : 55.0f;
  } else {
    engine::Debug::LogError(std::string(side == PortraitLocation::RIGHT ? "没有找到立绘信息Right-" : "没有找到立绘信息Left-") +
                            std::to_string(VxStoryManager::Instance().curTaskID));
  }
  float boxShift = 0;
  if (engine::Image* bg = dialog_bg.Get()) {
    // Corrects for the box's pivot. With slot x -300, offset 55 and a box 800 wide, pivot 0.5
    // gives a shift of 0 and the plate sits at -245; pivot 0 gives -400 and the plate sits at 155.
    if (auto* box = dynamic_cast<engine::RectTransform*>(&bg->transform()))
      boxShift = box->rect().width * (box->pivot().x - 0.5f);
  }
  rect->set_anchoredPosition({offset + x - boxShift, rect->anchoredPosition().y});
}

void DialogViewLogic::ShowSkipButton(bool show) {
  skipShown = show;
  if (engine::GameObject* btn = skipBtn.Get()) btn->SetActive(show);
}

void DialogViewLogic::ChangePotraitExpress(int32_t chaId, const IPotraitItem* express) {
  if (PotraitContainer* container = potrait.Get()) container->ChangePotraitExpress(chaId, express);
}

// The top bar's current y is taken as its hidden place, so this may only run while that bar is at
// rest out of view; called mid-move it would shift both positions. The bottom bar does not depend
// on its current place: it hides at 0 and shows at its own height.
void DialogViewLogic::_initBlackPosition() {
  if (engine::Image* top = topBlock.Get()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&top->transform())) {
      _topBlackHideY = rect->anchoredPosition().y;
      _topBlackShowY = _topBlackHideY - BlockOffY;
    }
  }
  if (engine::Image* bottom = bottomBlock.Get()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&bottom->transform())) {
      _bottomBlackHideY = 0;
      _bottomBlackShowY = rect->rect().height;
    }
  }
}

void DialogViewLogic::MoveBars(bool show, bool animate) {
  for (const auto* bar : {&topBlock, &bottomBlock}) {
    engine::Image* image = bar->Get();
    auto* rect = image ? dynamic_cast<engine::RectTransform*>(&image->transform()) : nullptr;
    if (!rect) continue;
    const bool top = bar == &topBlock;
    const float y = show ? (top ? _topBlackShowY : _bottomBlackShowY) : (top ? _topBlackHideY : _bottomBlackHideY);
    // Ends a move still under way, so that showing and hiding in quick succession do not pull the
    // bar both ways.
    engine::tween::Kill(*rect);
    if (!animate) {
      rect->set_anchoredPosition({rect->anchoredPosition().x, y});
      continue;
    }
    // Showing starts at once and takes 0.25 s; hiding waits 0.2 s first and is done after 0.45 s.
    engine::tween::DOAnchorPosY(*rect, y, 0.25f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetDelay(show ? 0.0f : 0.2f);
  }
}

void DialogViewLogic::FadeBoxOut() {
  engine::Image* bg = dialog_bg.Get();
  if (!bg) {
    // Mirror is not called here; FinishDialog does that right after this method.
    boxShown = false;
    return;
  }
  namespace tw = engine::tween;
  tw::Kill(*bg);
  tw::Sequence& seq = tw::NewSequence();
  AppendBoxFade(seq, 0, 0.5f);
  // A dialog started again meanwhile keeps its box.
  seq.AppendCallback(engine::Action::Owned(this, "DialogViewLogic.BoxHidden", [this] {
    if (_diaProgress != DialogProgress::FINISHED) return;
    boxShown = false;
    Mirror();
  }));
  seq.SetTarget(bg);
}

void DialogViewLogic::FadeBox(bool fadeOutFirst) {
  engine::Image* bg = dialog_bg.Get();
  if (!bg) return;
  namespace tw = engine::tween;
  tw::Kill(*bg);
  tw::Sequence& seq = tw::NewSequence();
  if (fadeOutFirst) AppendBoxFade(seq, 0, 0.2f);
  // Sets the alpha to 0 even when no fade-out came first, so the fade-in starts from an invisible
  // box.
  seq.AppendCallback(engine::Action::Owned(this, "DialogViewLogic.BoxClear", [this] { SetBoxAlpha(0); }));
  AppendBoxFade(seq, 1, 0.5f);
  seq.SetTarget(bg);
}

// Widgets that are not there are left out, so the callers need no null checks.
std::vector<engine::Graphic*> DialogViewLogic::BoxGraphics() {
  std::vector<engine::Graphic*> out;
  for (engine::Graphic* g :
       std::initializer_list<engine::Graphic*>{dialog_bg.Get(), name_bg.Get(), cha_name.Get(), dialog_desc.Get()})
    if (g) out.push_back(g);
  return out;
}

void DialogViewLogic::SetBoxAlpha(float a) {
  for (engine::Graphic* g : BoxGraphics()) SetAlpha(*g, a);
}

// The first fade is appended and the rest joined to it, so all run as one step. Four appended
// fades of 0.5 s would take 2 s one after another.
void DialogViewLogic::AppendBoxFade(engine::tween::Sequence& seq, float to, float seconds) {
  namespace tw = engine::tween;
  bool first = true;
  for (engine::Graphic* g : BoxGraphics()) {
    tw::Tweener& fade = tw::DOFade(*g, to, seconds).SetEase(tw::Ease::Linear);
    if (first) {
      seq.Append(fade);
    } else {
      seq.Join(fade);
    }
    first = false;
  }
}

// Also reached from the time-out and from auto-run. While typing, it only completes the text; the
// next call ends the line. In ACTING and FINISHED it does nothing.
void DialogViewLogic::OnClickDialog() {
  if (_diaProgress == DialogProgress::WAIT) {
    SetNewIconView(nullptr, StoryNewIconType::TASK);
    RemovePhoto();
    DialogEndType = 0;
    ResetDialogTime();
    // Sent before the end action, which may play the next line and so overwrite textKeyID and
    // StartDialogTimer.
    SendTalkEnd();
    engine::Action end = std::move(_dialogEndAction);
    // Emptied before the call, because the end action may start a line that stores its own action
    // here.
    _dialogEndAction = {};
    end();
  } else if (_diaProgress == DialogProgress::WRITING) {
    dialogText = _writingStr;
    _diaProgress = DialogProgress::WAIT;
    _writingStr.clear();
    arrowShown = true;
  } else {
    return;
  }
  // The end action may have finished the dialog, which cancels the time-out; restarting it then
  // would leave a timer on a closed dialog.
  if (_diaProgress != DialogProgress::FINISHED) ResetDialogTime();
}

void DialogViewLogic::OnClickSkip() {
  if (_diaProgress != DialogProgress::WRITING && _diaProgress != DialogProgress::WAIT) return;
  SetNewIconView(nullptr, StoryNewIconType::TASK);
  RemovePhoto();
  // The dialog is FINISHED before the end action runs, so a PlayDialog made from that action ends
  // at once instead of showing another line.
  SkipDialog();
  engine::Action end = std::move(_dialogEndAction);
  _dialogEndAction = {};
  end();
}

void DialogViewLogic::SkipDialog() {
  // Empty after a click has completed the typing; dialogText then already holds the full line and
  // must be kept.
  if (!_writingStr.empty()) dialogText = _writingStr;
  DialogEndType = 1;
  SendTalkEnd();
  FinishDialog({});
}

// endCall runs after the bars have gone, or straight away if the dialog was already finished.
void DialogViewLogic::FinishDialog(const engine::Action& endCall) {
  if (_diaProgress == DialogProgress::FINISHED) {
    endCall();
    return;
  }
  CloseDialogTime();
  _diaProgress = DialogProgress::FINISHED;
  // Makes the next dialog's first speaker count as new, with no old box to fade out.
  _curChaId = -1;
  DialogAction = "2";
  // Cleared before RemovePhoto, so a photo that was allowed to outlast its line goes away with the
  // dialog.
  PhotoResident = false;
  RemovePhoto();
  arrowShown = false;
  FadeBoxOut();
  portraits.clear();
  speakerId = -1;
  if (PotraitContainer* container = potrait.Get()) container->EndDialog();
  barsShown = false;
  MoveBars(false, true);
  Mirror();
  Wait(kBarsOut, engine::Action::Owned(this, "DialogViewLogic.Finished", [this, endCall] {
    // The bars are at rest again, so their hidden places can be read anew before endCall possibly
    // starts another dialog.
    _initBlackPosition();
    endCall();
  }));
}

void DialogViewLogic::CreatePortrait(int32_t chaId, PortraitLocation location, const engine::Action& endAction) {
  (void)endAction;
  if (_diaProgress == DialogProgress::FINISHED) return;
  // A character has at most one portrait: creating it again replaces the old one, possibly on the
  // other side.
  RemovePotrait(chaId);
  portraits.push_back({chaId, location});
  if (PotraitContainer* container = potrait.Get()) container->CreatePotrait(chaId, location, this);
}

void DialogViewLogic::RemovePotrait(int32_t chaId) {
  // The container is asked to remove only a character that was listed, so CreatePortrait can call
  // this for newcomers.
  const bool had = std::erase_if(portraits, [chaId](const Portrait& p) { return p.chaId == chaId; }) > 0;
  if (PotraitContainer* container = potrait.Get(); container && had) container->RemovePotrait(chaId);
}

void DialogViewLogic::ShowPhoto(const std::string& PhotoName, float alpha, int photoType, float scale,
                                bool photoResident, bool isFlash, const engine::Action& callback) {
  photoName = PhotoName;
  PhotoResident = photoResident;
  _showPhotoEndAction = callback;
  gameObject().SetActive(true);
  if (engine::GameObject* node = PhotoNode.Get()) node->SetActive(true);
  engine::Image* picture = Photo.Get();
  if (picture) {
    // Type 1 keeps the picture itself hidden. Type 2 places it at y 200 and goes without the
    // reveal.
    picture->gameObject().SetActive(photoType != 1);
    const auto atlas = SpriteSearch::GetSpriteDepend(PhotoName);
    // A sprite from an atlas comes first; a plain texture is tried if no atlas is known or the
    // sprite does not load.
    if (atlas && SetImageSprite(picture, PhotoName, *atlas)) {
      picture->SetNativeSize();
    } else if (!SetImageTexture(picture, PhotoName)) {
      engine::Debug::LogError("DialogView: no picture '" + PhotoName + "'");
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&picture->transform())) {
      if (photoType == 2) rect->set_anchoredPosition({rect->anchoredPosition().x, 200});
      if (photoType == 1) rect->set_localScale({scale, scale, 0});
    }
  }
  // The picture comes up with its backdrop and, unless it is a plain picture (type 2), the album's reveal.
  auto reveal = [this, alpha, photoType] {
    if (engine::Image* p = Photo.Get()) SetAlpha(*p, 1);
    if (engine::Image* back = photoBg.Get()) {
      back->gameObject().SetActive(true);
      SetAlpha(*back, alpha);
    }
    if (photoType != 2 && PhotoNode.Get() && resLoader) {
      // The returned closer is kept for RemovePhoto, which runs it to close the reveal.
      if (auto closer = AlbumCollectionLogic::CreaePhotoShowSpine(PhotoNode.Get(), photoName, resLoader.get()))
        closePhotoAction = std::move(*closer);
    }
    DisableRevealClick();
  };
  engine::Image* flash = Flash.Get();
  if (!isFlash || !flash || !picture) {
    reveal();
    AutoClickPhoto();
    return;
  }
  namespace tw = engine::tween;
  // Touches stay blocked for the flash, 0.5 s in all, and kPhotoSettle after it; the last callback
  // of the sequence lifts the mask.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  flash->gameObject().SetActive(true);
  SetAlpha(*flash, 0);
  SetAlpha(*picture, 0);
  tw::Kill(*flash);
  tw::Sequence& seq = tw::NewSequence();
  seq.Append(tw::DOFade(*flash, 0.5f, 0.25f));
  seq.Append(tw::DOFade(*flash, 0, 0.25f));
  seq.AppendCallback(engine::Action::Owned(this, "DialogViewLogic.Flashed", reveal));
  seq.AppendInterval(kPhotoSettle);
  seq.AppendCallback(engine::Action::Owned(this, "DialogViewLogic.PhotoShown", [this] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    AutoClickPhoto();
  }));
  seq.SetTarget(flash);
}

void DialogViewLogic::SetAlpha(engine::Graphic& graphic, float a) {
  engine::Color c = graphic.color;
  c.a = a;
  graphic.color = c;
}

void DialogViewLogic::RemovePhoto() {
  // Called from many places, often with no photo up; without a name, end action or closer there is
  // nothing to do.
  if (photoName.empty() && !_showPhotoEndAction && !closePhotoAction) return;
  // A resident photo stays visible and keeps its name, yet its end action and closer still run
  // below.
  if (!PhotoResident) {
    photoName.clear();
    if (engine::Image* picture = Photo.Get()) picture->sprite = {};
    if (engine::GameObject* node = PhotoNode.Get()) node->SetActive(false);
  }
  engine::Action end = std::move(_showPhotoEndAction);
  // Emptied before it is called, so it runs once and an action that shows another photo does not
  // lose the new callback.
  _showPhotoEndAction = {};
  if (closePhotoAction) {
    // The reveal closes first; then the photo's end action.
    auto closer = std::move(closePhotoAction);
    closePhotoAction = nullptr;
    closer([end] { end(); });
    return;
  }
  end();
}

// A null list clears the badges and ignores the type; a list, even an empty one, replaces the
// tracked views and adds its ids to icons.
void DialogViewLogic::SetNewIconView(const std::vector<int32_t>* newIconList, StoryNewIconType type) {
  if (!newIconList) {
    // The badges close themselves when their animation ends; their pictures go with the list.
    for (const auto& h : NewIconViewList)
      if (DialogIconViewLogic* icon = h.Get()) icon->ReleaseAllAssets();
    NewIconViewList.clear();
    icons.clear();
    return;
  }
  NewIconViewList.clear();
  for (int32_t id : *newIconList) {
    if (id == 0) continue;
    // Recorded before the view is made, so icons holds the id even when no badge can be created.
    icons.push_back({id, type});
    auto data = std::make_shared<DialogIconViewData>();
    data->id = id;
    data->newIconType = type;
    data->parent = this;
    if (!Orv::ViewManager::Exists()) continue;
    engine::GameObject* go = Orv::ViewManager::Instance().ShowItem<DialogIconViewLogic>(data, &gameObject(), this, false);
    DialogIconViewLogic* icon = go ? go->GetComponent<DialogIconViewLogic>() : nullptr;
    if (!icon) continue;
    // InitData has to come first: it chooses the node that EnterAnimation plays on.
    icon->InitData(data);
    icon->EnterAnimation({});
    NewIconViewList.emplace_back(icon);
  }
}

void DialogViewLogic::ShowNewIcons(const std::vector<int32_t>& ids, StoryNewIconType type) {
  // The first id speaks for the whole list: if it is 0 or negative, nothing is shown.
  if (ids.empty() || ids.front() <= 0) return;
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  if (!tasks) return;
  std::vector<int32_t> shown;
  switch (type) {
    case StoryNewIconType::TASK: shown = tasks->GetNewTaskIconList(ids); break;
    case StoryNewIconType::RECIPE: shown = tasks->GetRecipeIconList(ids); break;
    case StoryNewIconType::FOOD: shown = tasks->GetNewFoodIconList(ids); break;
  }
  SetNewIconView(&shown, type);
}

bool DialogViewLogic::IsNumberic(const std::string& text) {
  int32_t v = 0;
  return engine::Strings::TryParse(text, v);
}

// The old schedule is cleared first, so only one time-out runs and each restart gives the full
// time again. When it fires it acts as a click: a line still being typed is completed, a complete
// one ends.
void DialogViewLogic::ResetDialogTime() {
  Orv::TimeManager::Instance().ClearSchedule(this);
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, "DialogViewLogic.TimeOut", [this](float) { OnClickDialog(); }),
      static_cast<float>(MaxDialogTimeout), 1, -1);
}

void DialogViewLogic::CloseDialogTime() { Orv::TimeManager::Instance().ClearSchedule(this); }

void DialogViewLogic::SendTalkEnd() {
  engine::json::Value v = TalkData(textKeyID);
  v["g_end_type"] = DialogEndType;
  // Milliseconds become seconds with the fraction kept: 2500 is sent as 2.5.
  v["g_talk_dur"] = static_cast<double>(engine::Clock::UnixMillis() - StartDialogTimer) / 1000.0;
  AnalyticInit::OnEvent("g_talk_end", engine::json::Dump(v));
}

void DialogViewLogic::DisableRevealClick() {
  engine::GameObject* node = PhotoNode.Get();
  Orv::NoDrawingImage* area = node ? node->GetComponentInChildren<Orv::NoDrawingImage>(true) : nullptr;
  if (!area) return;
  // Switches off the button on the first such area under the photo node, so the reveal does not
  // react to clicks there.
  if (auto* button = area->gameObject().GetComponent<engine::Button>()) button->set_enabled(false);
}
