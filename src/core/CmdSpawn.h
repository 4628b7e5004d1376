#pragma once
#include "core/CmdGroup.h"

namespace Orv {

// Runs its children at once; finishes when none of them is executing any more.
class CmdSpawn : public CmdGroup {
 public:
  using ICommand::SkipToCmd;
  void Execute() override;
  void Upate() override;
  void Finish() override;
  void QuickExecute() override;
  // A direct child of the type finishes the whole group.
  bool SkipToCmd(const CmdTypeTest& isT) override;

 private:
  void CheckFinish();
};

}  // namespace Orv
