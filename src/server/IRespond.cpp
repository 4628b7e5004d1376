/*
 * Supplies a handler that only records each call, with its data, in the trace.
 */
#include "server/IRespond.h"

#include "core/CallTrace.h"

void NeutralRespond::Process(const std::string& data) { Orv::CallTrace::Record(name_ + ".Process(" + data + ")"); }
void NeutralRespond::SpecialProcess(const std::string& data) {
  Orv::CallTrace::Record(name_ + ".SpecialProcess(" + data + ")");
}
