#include "results/RegisterResults.h"

#include "results/SuccessViewLogic.h"
#include "results/UILevelMainLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterResults() {
  RegisterView<UILevelMainLogic>("UILevelMainLogic");
  RegisterView<SuccessViewLogic>("SuccessViewLogic").Method("OnClickNext", &SuccessViewLogic::OnClickNext);
}

}  // namespace Orv
