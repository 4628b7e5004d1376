#pragma once

namespace Orv {
// A command goes Wait (made, Init done) -> Execute (working) -> Finish; it may also finish inside its
// own Execute.
enum class CommandState { Wait = 0, Execute = 1, Finish = 2 };
}  // namespace Orv
