#include "device_size_hints.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

namespace rastly::desktop {

namespace {

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 values, the flags first; these flags mark the resize
// increment and the base size that the increments count from.
constexpr std::uint32_t ResizeIncrementFlag = 1u << 6, BaseSizeFlag = 1u << 8;
constexpr int SizeHintsValues = 18;

// Rewrites the window's size hints without steps; leaves hints without them as they are, so
// that the rewrite's own notification ends there.
void removeSizeSteps(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                                                0, SizeHintsValues),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return;
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    if (!(values[0] & (ResizeIncrementFlag | BaseSizeFlag)))
        return;
    std::uint32_t hints[SizeHintsValues] = {};
    std::copy(values, values + std::min(count, SizeHintsValues), hints);
    hints[0] &= ~(ResizeIncrementFlag | BaseSizeFlag);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        SizeHintsValues, hints);
    xcb_flush(connection);
}

// Takes the steps out again each time Qt rewrites the hints of a window it watches (on every
// geometry change of the window).
class SizeHintsWatch : public QAbstractNativeEventFilter {
public:
    static SizeHintsWatch &instance()
    {
        static SizeHintsWatch watch;
        return watch;
    }
    void add(xcb_window_t window)
    {
        if (m_windows.empty())
            qGuiApp->installNativeEventFilter(this);
        m_windows.insert(window);
    }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
        if (property->atom == XCB_ATOM_WM_NORMAL_HINTS && property->state == XCB_PROPERTY_NEW_VALUE &&
            m_windows.count(property->window))
            if (xcb_connection_t *connection = x11Connection())
                removeSizeSteps(connection, property->window);
        return false;
    }

private:
    std::set<xcb_window_t> m_windows;
};

} // namespace

void allowEveryDeviceSize(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    removeSizeSteps(connection, id);
    SizeHintsWatch::instance().add(id);
}

} // namespace rastly::desktop
