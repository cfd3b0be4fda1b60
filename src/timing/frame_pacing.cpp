/*
 * Fits presentation time against refresh number as frames arrive, and turns the slope into a rate
 * in Hz. Each accepted frame adds a point to running sums, so no list of frames is kept; the first
 * frame is the origin of both axes.
 */
#include "frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace rastly::timing {

std::int64_t FramePacing::refreshesTo(const Presentation &next, std::int64_t gapNs) const
{
    if (m_last->refresh && next.refresh)
        return std::int64_t(*next.refresh - *m_last->refresh);
    if (next.intervalNs && *next.intervalNs > 0)
        return std::max<std::int64_t>(1, std::llround(double(gapNs) / double(*next.intervalNs)));
    return 1;
}

void FramePacing::add(const Presentation &presentation)
{
    if (m_last) {
        const std::int64_t gapNs = presentation.timeNs - m_last->timeNs;
        // A report out of order, or of a refresh already counted, is no new frame.
        const std::int64_t refreshes = refreshesTo(presentation, gapNs);
        // It is dropped before any field changes, so m_last stays the reference for the next gap.
        if (gapNs <= 0 || refreshes <= 0)
            return;
        m_worstGapNs = std::max(m_worstGapNs, gapNs);
        m_missed += long(refreshes - 1);
        m_refresh += refreshes;
    } else {
        m_first = presentation;
    }
    m_last = presentation;
    ++m_frames;
    // Welford's update of the means and co-moments, stable over hours of frames.
    const double x = double(m_refresh), y = double(presentation.timeNs - m_first->timeNs);
    const double dx = x - m_meanRefresh;
    m_meanRefresh += dx / double(m_frames);
    m_meanTimeNs += (y - m_meanTimeNs) / double(m_frames);
    // Old distance times new distance: for refreshes 0 and 1 this adds 1 * (1 - 0.5) = 0.5.
    m_refreshMoment += dx * (x - m_meanRefresh);
    m_coMoment += dx * (y - m_meanTimeNs);
}

PacingReport FramePacing::report() const
{
    PacingReport r;
    r.framesShown = m_frames;
    r.framesMissed = m_missed;
    r.worstGapMs = double(m_worstGapNs) / 1e6;
    // Moments of 0.5 and 8,333,333 give 16,666,666 ns a refresh, about 60 Hz.
    if (hasMeasure())
        r.measuredHz = 1e9 / (m_coMoment / m_refreshMoment);
    return r;
}

} // namespace rastly::timing
