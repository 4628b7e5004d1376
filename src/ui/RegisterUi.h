#pragma once

namespace Orv {

// Registers the view framework's components and views and its engine-reset hook.
void RegisterUi();

}  // namespace Orv
