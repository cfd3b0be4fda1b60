/*
 * Matches an Alt key against the captions of a window's buttons, then clicks a sole owner or moves
 * the focus among several.
 */
#include "access_keys.h"

#include "keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace rastly::desktop {

bool pressAccessKey(QWidget &window, const QKeyEvent &key)
{
    // Alt must be held alone, the keypad flag aside. Repeats are refused, so holding the key down
    // does not click again.
    if (heldModifiers(key.modifiers()) != Qt::AltModifier || key.isAutoRepeat())
        return false;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    std::vector<QAbstractButton *> owners;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&window) && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            owners.push_back(button);
    if (owners.empty())
        return false;
    if (owners.size() == 1) {
        owners.front()->animateClick();
        return true;
    }
    // In the window's tab order, the one after the focused control.
    std::vector<QAbstractButton *> inOrder;
    // findChildren follows the object tree, not the tab order, so the owners are sorted by walking
    // the focus chain, a ring that ends back at the window.
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (auto *button = qobject_cast<QAbstractButton *>(w);
            button && std::count(owners.begin(), owners.end(), button))
            inOrder.push_back(button);
    const auto focused = std::find(inOrder.begin(), inOrder.end(), window.focusWidget());
    // With owners A, B and C, focus on A leads to B; focus on C, or on none of them, leads to A.
    QAbstractButton *next = focused == inOrder.end() || focused + 1 == inOrder.end() ? inOrder.front() : *(focused + 1);
    next->setFocus(Qt::ShortcutFocusReason);
    return true;
}

} // namespace rastly::desktop
