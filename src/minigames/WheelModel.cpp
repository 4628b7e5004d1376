/*
 * Both calls leave a trace under their names and change no wheel state.
 */
#include "minigames/WheelModel.h"

#include "core/CallTrace.h"

void WheelModel::showWheelView() { Orv::CallTrace::Record("WheelModel.showWheelView"); }
void WheelModel::SaveWheelViewAutoPopDayID() { Orv::CallTrace::Record("WheelModel.SaveWheelViewAutoPopDayID"); }
