#pragma once

#include "render_arguments.h"

#include <QString>

namespace rastly::app {

// Writes the picture files a request asks for, through the renderers the display draws with;
// returns what went wrong, for the user, or an empty string. A file that fails leaves nothing
// behind; the ones written before it stay.
QString runRender(const RenderRequest &request);

} // namespace rastly::app
