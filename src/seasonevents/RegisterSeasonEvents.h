#pragma once

namespace Orv {

void RegisterSeasonEvents();

}  // namespace Orv
