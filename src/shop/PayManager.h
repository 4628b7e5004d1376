#pragma once
// The store purchase manager of the platform facade. For now installing the purchase listener only
// notes itself in Orv::CallTrace ("PayManager.SetPayListener"); the purchase pipeline comes with the
// shop.
class PayManager {
 public:
  virtual ~PayManager() = default;
  virtual void SetPayListener();
  bool listening = false;
};
