#pragma once

namespace Orv {

// Registers the table view and its cells, the pooled and recycling lists, the small animation and
// effect components, the stock dialogs and toasts, and the language choosers.
void RegisterUiLists();

}  // namespace Orv
