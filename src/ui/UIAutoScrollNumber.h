#pragma once
// A text counter that rolls from the value shown to a new target over ScrollTime seconds, showing
// whole values only (truncated toward zero), and stops once the time has passed with the target shown.
// A new target equal to the value shown starts nothing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Orv {

class UIAutoScrollNumber : public engine::Component {
 public:
  engine::Handle<engine::Text> TargetText;
  float ScrollTime = 0.5f;
  int StartNumber = 0;

  // Sets the roll time and shows StartNumber at once (a running roll goes on).
  void InitUI(float scrollTime);
  int TargetNumber() const { return m_targetNumber; }
  void set_TargetNumber(int value);
  // The text of a value: plain decimal here.
  virtual std::string FormatData(int data) const;

  int CurrentNumber() const { return m_curNumber; }
  bool IsScrolling() const { return m_canScroll; }

  YELVO_FIELDS(UIAutoScrollNumber, engine::Component, TargetText, ScrollTime, StartNumber)

 protected:
  void Update() override;

 private:
  void Show(int value);

  int m_targetNumber = 0;
  bool m_canScroll = false;
  float m_curScrollTime = 0;
  int m_curNumber = 0;
};

}  // namespace Orv
