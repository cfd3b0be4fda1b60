#include "display_window.h"

#include "patterns/pattern_description.h"

#include <QScreen>
#include <QWindow>

namespace rastly::display {

void DisplayWindow::startPacedFrames(const patterns::PacedPicture &paced, const patterns::PatternChoice &choice)
{
    stopPacedFrames();
    // A window not in view has nothing presented yet; the drawing as it comes into view starts
    // the frames.
    if (!windowHandle() || !windowHandle()->isExposed())
        return;
    const int w = m_surface.width(), h = m_surface.height();
    const double claimedHz = screen() ? screen()->refreshRate() : 0;
    m_pacedFrames = desktop::PacedFrames::start(
        *this, paced.band(w, h), surface(),
        [&paced, choice, w, h, claimedHz](raster::Surface &pixels, const raster::Rect &band,
                                          const timing::FramePacing &pacing) {
            const timing::PacingReport report = pacing.report();
            // The frame is for the refresh after the last one that showed a frame.
            const patterns::FrameInput input{report.framesShown > 0 ? pacing.lastRefresh() + 1 : 0,
                                             pacing.hasMeasure() ? std::optional(report) : std::nullopt, claimedHz};
            paced.drawFrame(pixels, band, w, h, choice, input);
        });
    if (!m_pacedFrames) {
        paced.drawWithoutFeedback(surface());
        presentChanges();
    }
}

} // namespace rastly::display
