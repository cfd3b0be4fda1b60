#pragma once

#include "desktop/pointer.h"

namespace rastly::patterns {

// What the drawing routines read and set on the control panel.
class PanelControls {
public:
    virtual ~PanelControls() = default;

    // The value of optionCheck(index), index 0..2: 0 clear, 1 checked.
    virtual int optionCheckValue(int index) const = 0;
    virtual int modeCheckValue() const = 0;
    virtual void setPointer(desktop::Pointer pointer) = 0;
    // Removes the earlier mark from the test strip and marks the tile of the test.
    virtual void markStripTile(int test) = 0;
    virtual void hidePanel() = 0;
};

} // namespace rastly::patterns
