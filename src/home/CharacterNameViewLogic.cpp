#include "home/CharacterNameViewLogic.h"

#include "core/CallTrace.h"
#include "engine/text/NumberFormat.h"

void CharacterNameViewLogic::OnEnter() {
  data = std::dynamic_pointer_cast<CharacterNameViewData>(viewData);
  if (!data) data = std::make_shared<CharacterNameViewData>();
  Orv::CallTrace::Record("CharacterNameViewLogic.OnEnter(" + engine::NumberFormat::ToString(data->IsChangeName) + "," +
                         engine::NumberFormat::ToString(data->ChangeNameType) + ")");
}
