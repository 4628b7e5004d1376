#pragma once
// A counted view: while it is open the view manager's open count includes it (the home pop-up queue
// waits for 0); CloseCountCallBack runs when it closes, after the count has dropped.
namespace Orv {

class IBaseViewCounter {
 public:
  virtual ~IBaseViewCounter() = default;
  virtual void CloseCountCallBack() = 0;
};

}  // namespace Orv
