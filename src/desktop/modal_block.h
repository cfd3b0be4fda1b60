#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace rastly::desktop {

// A window shown modally above another: while the modal window is on the screen (shown and not
// minimised), the window below it and the children given take no clicks, and a click or a key
// there, or the window below becoming active, brings the modal window back above it with the
// focus. Keys that land there go on to the modal window. Other windows, a help viewer among
// them, stay usable.
class ModalBlock : public QObject {
public:
    ModalBlock(QWidget &below, QWidget &modal);

    // A child of the window below that takes input of its own, held back as well.
    void alsoHoldBack(QWidget &child);
    bool isHolding() const;
    // Puts the modal window above the one below, with the focus, when it is on the screen.
    void bringModalAbove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_below;
    QWidget &m_modal;
};

} // namespace rastly::desktop
