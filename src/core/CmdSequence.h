#pragma once
#include "core/CmdGroup.h"

namespace Orv {

// Runs its children one after the other. A run of children that finish inside their Execute all run
// within one call; the sequence finishes after its last child.
class CmdSequence : public CmdGroup {
 public:
  using ICommand::SkipToCmd;
  void Execute() override;
  void Upate() override;
  // Finishes every child from the current one (the first when none has started) to the last.
  void Finish() override;
  void QuickExecute() override;
  // Skips ahead to the first child of the type at or after the current one, finishing those before it.
  bool SkipToCmd(const CmdTypeTest& isT) override;
  int currentIndex() const { return indexCmd; }

 private:
  void NextCommand();
  size_t FirstUnstarted() const { return indexCmd < 0 ? 0 : static_cast<size_t>(indexCmd); }

  int indexCmd = -1;
};

}  // namespace Orv
