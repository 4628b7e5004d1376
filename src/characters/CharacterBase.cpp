#include "characters/CharacterBase.h"

#include "engine/scene/Transform.h"

engine::Vector3 CharacterBase::GetPosition() const { return transform().position(); }

void CharacterBase::SetPosition(engine::Vector3 p) { transform().set_position(p); }
