#pragma once

// The shopkeepers' looks, shared by the shop's portraits and the town's buttons.

#include "tools/picgen/Painter.h"

#include <string_view>

namespace picgen::keepers {

// The keeper's head and shoulders in a circle on `backing`, ringed; false for a stem without looks.
bool drawRoundIcon(Painter& p, std::string_view stem, bool classic, Rgba backing);

}  // namespace picgen::keepers
