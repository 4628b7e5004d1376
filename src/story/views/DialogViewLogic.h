#pragma once
// The cut-scene dialog: letterbox bars, a text box with the speaker's name, portraits on a left and a
// right side, a photo a story can show and the new-item icons of a line. It types each line (0.01 s a
// character, rich-text tags kept whole), waits for a tap (or a 30-second time-out) and hands control back
// through the line's end action; the skip button ends the dialog, and every later line of a closed
// dialog ends at once. Driven by the story items; it never starts anything by itself.
//
// What it shows is kept in fields as well (the line typed so far, the name, the portraits, the photo, the
// icons), so it also plays on a plain object without its "DialogView" layout; with the layout those
// fields drive the bars, the text box, the name plate, the arrow, the skip button, the photo and the
// portrait container. Lines are wrapped by measured text widths (Japanese wraps itself). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/views/DialogProgress.h"
#include "story/views/PotraitContainer.h"
#include "ui/BaseViewLogic.h"

class IPotraitItem;
namespace engine::tween {
class Sequence;
}
class VxSayDialogEvent2_0;


class DialogIconViewLogic;
class DialogViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/DialogView")

  static constexpr float kSecondsPerCharacter = 0.01f;
  static constexpr float kBarsIn = 0.25f;
  static constexpr float kBarsOut = 0.45f;  // a 0.2 s wait, then 0.25 s

  DialogProgress _diaProgress = DialogProgress::WAIT;
  std::string _writingStr;
  int32_t _curChaId = -1;
  std::string DialogAction = "1";
  std::string photoName;
  bool PhotoResident = false;
  std::vector<int32_t> _PotraitIdList;
  std::string textKeyID;
  int64_t StartDialogTimer = 0;
  int DialogEndType = 0;
  int MaxDialogTimeout = 30;

  // What is shown.
  bool barsShown = false;
  bool boxShown = false;
  bool arrowShown = false;
  std::string dialogText;  // the part of the line typed so far
  std::string chaNameText;
  struct Portrait {
    int32_t chaId;
    PortraitLocation side;
  };
  std::vector<Portrait> portraits;
  int32_t speakerId = -1;  // the portrait that speaks (the others are dimmed)
  std::string speakerExpress;
  struct Icon {
    int32_t id;
    StoryNewIconType type;
  };
  std::vector<Icon> icons;
  std::vector<engine::Handle<DialogIconViewLogic>> NewIconViewList;  // the badges popped for the line

  void StartDialog(const engine::Action& endCall);
  void PlayDialog(int32_t chaId, const IPotraitItem* express, const std::string& textKey, int32_t imagineId,
                  bool photoResident, bool isPlaySayAnimation, const engine::Action& endAction);
  void PlayDialogNew(const VxSayDialogEvent2_0& data, const engine::Action& endAction);
  // Closes the dialog; on a closed dialog the end call runs at once (whoever waits on it goes on).
  void FinishDialog(const engine::Action& endCall);
  void SkipDialog();
  void OnClickDialog();
  void OnClickSkip();
  void CreatePortrait(int32_t chaId, PortraitLocation location, const engine::Action& endAction);
  void RemovePotrait(int32_t chaId);
  DialogProgress GetProgress() const { return _diaProgress; }
  void ShowPhoto(const std::string& PhotoName, float alpha, int photoType, float scale, bool photoResident, bool isFlash,
                 const engine::Action& callback);
  void RemovePhoto();
  // One icon per non-zero id; no list clears them.
  void SetNewIconView(const std::vector<int32_t>* newIconList, StoryNewIconType type);
  // A line's new-item icons of one kind: when the list's first id is above 0, the icons the task model
  // gives for the list (new tasks, recipes or foods).
  void ShowNewIcons(const std::vector<int32_t>& ids, StoryNewIconType type);
  static bool IsNumberic(const std::string& text);

  // ---- the layout's parts (all optional: without them the dialog keeps to its fields)
  engine::Handle<engine::GameObject> dialog;  // the text box root
  engine::Handle<engine::Image> dialog_bg;
  engine::Handle<engine::Image> topBlock;
  engine::Handle<engine::Image> bottomBlock;
  engine::Handle<PotraitContainer> potrait;
  engine::Handle<engine::Text> dialog_desc;
  engine::Handle<engine::Text> btn_skip_text;
  engine::Handle<engine::Text> cha_name;
  engine::Handle<engine::Image> name_bg;
  engine::Handle<engine::GameObject> dialog_down_arrow;
  engine::Handle<engine::GameObject> skipBtn;
  engine::Handle<engine::GameObject> PhotoNode;
  engine::Handle<engine::Image> Photo;
  engine::Handle<engine::Image> Flash;
  engine::Handle<engine::Image> photoBg;
  float BlockOffY = 84;
  float maxWidth = 0;  // the line's width limit, taken when the view opens
  float _topBlackHideY = 0, _topBlackShowY = 0, _bottomBlackHideY = 0, _bottomBlackShowY = 0;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  // The story text of the key with line breaks put in where the measured line reaches maxWidth: a break
  // replaces a space, a word that does not fit moves whole to the next row, a word wider than the row is
  // not broken, and Japanese (which the text element wraps itself) is left alone.
  std::string WarpDisposeNew(const std::string& textKey);
  std::string WrapMeasured(const std::string& text);
  // The name plate over the first portrait of the speaker's side.
  void _setDialogDir(PortraitLocation side, float x);
  void ShowSkipButton(bool show);
  void ChangePotraitExpress(int32_t chaId, const IPotraitItem* express);
  bool skipShown = false;
  static constexpr float kPhotoSettle = 1.0f;  // after the flash, before the touch mask drops
  // The album reveal's closer (it calls its argument when the reveal has closed); none without a reveal.
  std::function<void(std::function<void()>)> closePhotoAction;
  // Hand the next tap to the automatic play-through (only while it runs does it tap).
  void AutoNextDialog();
  void AutoClickPhoto();

  YELVO_FIELDS(DialogViewLogic, Orv::BaseViewLogic, MaxDialogTimeout, dialog, dialog_bg, topBlock, bottomBlock, potrait,
               dialog_desc, btn_skip_text, cha_name, name_bg, dialog_down_arrow, skipBtn, PhotoNode, Photo, Flash,
               photoBg, BlockOffY)

 protected:
  void Update() override;

 private:
  void ResetDialogTime();
  void CloseDialogTime();
  void ShowAtOnce(const std::string& text);
  void StartWriting(const std::string& text);
  void SendTalkEnd();
  void Wait(float seconds, engine::Action then);
  void _initBlackPosition();
  void MoveBars(bool show, bool animate);
  // The closing: the box background fades to 0 over 0.5 s, then the text box hides.
  void FadeBoxOut();
  void FadeBox(bool fadeOutFirst);
  // The box background and what is drawn over it (the name plate, its label, the line): they
  // fade as one.
  std::vector<engine::Graphic*> BoxGraphics();
  void SetBoxAlpha(float a);
  // Appends to seq the box's fade to `to`, every graphic of it together (the sequence's kill ends them all).
  void AppendBoxFade(engine::tween::Sequence& seq, float to, float seconds);
  void Mirror();
  static void SetAlpha(engine::Graphic& graphic, float a);

  engine::Action _dialogEndAction;
  engine::Action _showPhotoEndAction;
  float typed_ = 0;  // seconds of typing so far
  float actingLeft_ = 0;
  float waitLeft_ = -1;
  engine::Action afterWait_;
 public:
  // The photo reveal brings a click area of its own (the first invisible hit image under PhotoNode); its
  // button is switched off so a tap reaches the backdrop, which removes the photo.
  void DisableRevealClick();
};
