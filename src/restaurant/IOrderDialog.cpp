/*
 * Splits the two dialogue columns of a row into line ids through one shared helper, each list
 * cached behind its own flag.
 */
#include "restaurant/IOrderDialog.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace {
std::vector<int32_t> OrderDialogLines(int id, const char* column, const std::string& text) {
  std::vector<int32_t> out;
  // Returning before the split means an empty column yields no lines and no warning.
  if (text.empty()) return out;
  for (const std::string& piece : engine::Strings::Split(text, '|')) {
    int32_t v = 0;
    if (engine::Strings::TryParse(piece, v)) {
      out.push_back(v);
      continue;
    }
    engine::Debug::LogWarning("OrderDialog: row " + std::to_string(id) + " " + column + " has \"" + piece +
                              "\", which is no line id; left out");
  }
  return out;
}
}  // namespace

const std::vector<int32_t>& IOrderDialog::WaiterList() const {
  if (!waiterParsed_) {
    waiterList = OrderDialogLines(id, "waiterDialog", waiterDialog);
    // Without the flag, a column with no valid id would be parsed and warned about on every read.
    waiterParsed_ = true;
  }
  return waiterList;
}

const std::vector<int32_t>& IOrderDialog::CustomerList() const {
  if (!customerParsed_) {
    customerList = OrderDialogLines(id, "customerDialong", customerDialong);
    customerParsed_ = true;
  }
  return customerList;
}
