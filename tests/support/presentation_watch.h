#pragma once

// What reaches the screen of what the display draws. A pixel drawn into the display's surface
// is on the screen only once the display repaints its place: that repaint is what the window
// system is given. A watch follows the repaints from its start and compares them with the
// pixels that changed since.
#include "settled_program.h"
#include "display/display_window.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace rastly::testing {

class PresentationWatch : public QObject {
public:
    explicit PresentationWatch(display::DisplayWindow &display) : m_display(display)
    {
        const raster::Surface &surface = display.surface();
        m_width = surface.width();
        m_height = surface.height();
        m_before.reserve(std::size_t(m_width) * std::size_t(m_height));
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                m_before.push_back(surface.pixel(x, y));
        display.installEventFilter(this);
    }
    ~PresentationWatch() override { m_display.removeEventFilter(this); }

    // The pixels that changed since the watch began and were not repainted, as text: empty when
    // every change reached the screen. The repaints already asked for are handled first.
    std::string unpresentedChanges()
    {
        handleWaitingEvents();
        const raster::Surface &surface = m_display.surface();
        if (surface.width() != m_width || surface.height() != m_height)
            return "the surface changed its size";
        const qreal ratio = m_display.devicePixelRatioF();
        std::ostringstream out;
        long missed = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                if (surface.pixel(x, y) == m_before[std::size_t(y) * std::size_t(m_width) + std::size_t(x)])
                    continue;
                const QPoint logical(int(std::floor(x / ratio)), int(std::floor(y / ratio)));
                if (m_painted.contains(logical))
                    continue;
                if (missed++ < 4)
                    out << "(" << x << ", " << y << ") ";
            }
        if (missed == 0)
            return {};
        return std::to_string(missed) + " changed pixels not presented, such as " + out.str();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_display && event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    display::DisplayWindow &m_display;
    int m_width = 0, m_height = 0;
    std::vector<raster::Colour> m_before;
    QRegion m_painted; // in the display's logical pixels
};

} // namespace rastly::testing
