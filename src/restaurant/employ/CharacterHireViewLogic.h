#pragma once
// The hire view over the town (layout "CharacterHireView"), opened from the home screen's staff button
// without animation: while it is open a hire bubble stands over every staff slot, the home screen's
// controls are hidden and the top bar shows diamonds; a tap on an unlocked bubble opens that slot's staff
// book inside the view (one at a time). Closing first closes an open book; otherwise the bubbles leave
// with their exit motion behind the touch mask and the view closes 0.35 s later (at once while a tutorial
// guide plays). Reports its openings and each book opened ("g_NPCEmployee", way 1 when opened by a tap
// that said so, else 2).
#include <memory>

#include "core/BaseVO.h"
#include "engine/scene/Object.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class INPCEmploySlotVO;
class NpcEmployBooksViewLogic;

// An empty stored record of the hire view (nothing uses it).
class CharacterHireVO : public Orv::BaseVO {};

class CharacterHireViewData : public Orv::ViewData {
 public:
  const INPCEmploySlotVO* NpcEmploySlotVO = nullptr;
  bool isClickOpen = false;
};

// It has no enter or exit motion of its own: the bubbles carry the motion.
class CharacterHireViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Employ/CharacterHireView")

  static constexpr float kCloseDelay = 0.35f;

  std::shared_ptr<CharacterHireViewData> Data;
  engine::Handle<NpcEmployBooksViewLogic> NpcEmployBook;

  // The open hire view, or null.
  static CharacterHireViewLogic* Current();

  bool IsClickOpen() const { return Data && Data->isClickOpen; }
  void PauseEmployees(bool) {}
  void ShowEmployeeBook(int tag, const engine::EventData& data);
  void onClose();
  // The back key is the close control: an open book first, then the view.
  void BackKeyClose() override { onClose(); }
  void OnCloseAll();

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int, const engine::EventData&) override {}

  YELVO_NO_FIELDS(CharacterHireViewLogic, Orv::BaseViewLogic)

 private:
  // Whether home pop-ups were allowed when the view opened: they wait while it is open.
  bool popsAllowedBefore_ = true;
};
