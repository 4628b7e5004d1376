#pragma once
#include "core/BaseModel.h"

// The model of the chat-message stories. It keeps the empty start-up of the model base; it grows with the
// town tasks.
class MsgStoryModel : public Orv::BaseModel {};
