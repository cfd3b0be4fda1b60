#pragma once

#include "pattern.h"

#include "desktop/pointer.h"

namespace rastly::patterns {

// What the drawing routines read and set on the control panel.
class PanelControls {
public:
    virtual ~PanelControls() = default;

    virtual void setPointer(desktop::Pointer pointer) = 0;
    // Removes the earlier mark from the test strip and marks the tile of the test.
    virtual void markStripTile(Pattern test) = 0;
    virtual void hidePanel() = 0;
};

} // namespace rastly::patterns
