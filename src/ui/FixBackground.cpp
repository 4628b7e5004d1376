/*
 * Sets x and y alike, so proportions hold; z becomes 1.
 */
#include "ui/FixBackground.h"

#include "core/Display.h"
#include "engine/scene/Transform.h"

namespace Orv {

void FixBackground::adjustScale() { transform().set_localScale({Display::MaxScale, Display::MaxScale, 1.0f}); }

}  // namespace Orv
