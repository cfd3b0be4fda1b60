#pragma once

#include <functional>

namespace rastly::patterns {

// Called by the patterns that build up element by element, after each element (a line, a
// tile, a ring), so that the caller can show it and let waiting messages through.
using AfterElement = std::function<void()>;

} // namespace rastly::patterns
