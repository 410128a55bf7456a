#pragma once

#include "Tools/levels/Layout.h"

namespace levels {

/// Has the bot play the level until its sweets make it last about as long as planned, and then gives it the number of
/// moves with which the bot wins as often as planned. Throws when no variant of the level comes out well.
Knobs tune(const Plan& plan, int firstVariant = 0);

}  // namespace levels
