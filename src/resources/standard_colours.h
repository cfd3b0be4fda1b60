#pragma once

#include "platform/colour.h"

namespace rastly::resources {

// The standard 16-colour table, addressed by index 0..15.
platform::Colour standardColour(int index);

} // namespace rastly::resources
