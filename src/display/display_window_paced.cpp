#include "display_window.h"

#include "patterns/pattern_description.h"

#include <QScreen>
#include <QTimer>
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
    const double claimedHz = claimedRefreshRate();
    m_pacedFrames = desktop::PacedFrames::start(
        *this, paced.band(w, h), surface(),
        [&paced, choice, w, h, claimedHz](raster::Surface &pixels, const raster::Rect &band,
                                          const timing::FramePacing &pacing) {
            const timing::PacingReport report = pacing.report();
            // The frame is for the refresh after the last one that showed a frame.
            const patterns::FrameInput input{report.framesShown > 0 ? pacing.lastRefresh() + 1 : 0,
                                             pacing.hasMeasure() ? std::optional(report) : std::nullopt, claimedHz};
            paced.drawFrame(pixels, band, w, h, choice, input);
        },
        [this, &paced, run = ++m_pacedRuns] {
            // Unless other frames have started since.
            QTimer::singleShot(0, this, [this, &paced, run] {
                if (run == m_pacedRuns && m_pacedFrames)
                    showWithoutFrames(paced);
            });
        });
    if (!m_pacedFrames)
        showWithoutFrames(paced);
}

void DisplayWindow::showWithoutFrames(const patterns::PacedPicture &paced)
{
    // The band shows the picture beneath again once its frames are gone: its first frame, with
    // the rate the mode claims, which is no measure.
    stopPacedFrames();
    raster::Surface &picture = surface();
    paced.drawFrame(picture, picture.bounds(), picture.width(), picture.height(), m_panel.choice(),
                    {0, std::nullopt, claimedRefreshRate()});
    paced.drawWithoutFeedback(picture);
    presentChanges();
}

double DisplayWindow::claimedRefreshRate() const { return screen() ? screen()->refreshRate() : 0; }

} // namespace rastly::display
