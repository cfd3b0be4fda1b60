#pragma once

#include <cstdint>
#include <optional>

namespace rastly::timing {

// One new frame as the window system reports it shown: when it reached the screen, on the
// window system's clock, and the number of the refresh that showed it where the window system
// counts its refreshes (Present's MSC, wp_presentation's sequence), and the interval between
// refreshes where it tells it instead (wp_presentation's refresh).
struct Presentation {
    std::int64_t timeNs;
    std::optional<std::uint64_t> refresh;
    std::optional<std::int64_t> intervalNs = std::nullopt;
};

// What a run of frames, one presented for every refresh, says of the screen.
struct PacingReport {
    double measuredHz = 0; // the screen's refresh rate, from the presentation times
    long framesShown = 0;  // new frames that reached the screen
    long framesMissed = 0; // refreshes between the first frame and the last that showed no new one
    double worstGapMs = 0; // the longest time between two frames shown one after the other
};

// Counts frames as they are reported shown, and measures the refresh from their times alone,
// never from the program's own clock. The rate is the slope of the presentation times over the
// refreshes, fitted to every frame, so that the jitter of single reports averages out. Where
// the window system numbers no refreshes, a gap between two frames spans as many refreshes of
// the interval it reports as fit into it, and one where it reports no interval either.
class FramePacing {
public:
    void add(const Presentation &presentation);
    // Whether the frames so far span a refresh: before that there is no rate to tell.
    bool hasMeasure() const { return m_refreshMoment > 0; }
    // The refresh that showed the last frame, counted from the first frame's (0 before any).
    std::int64_t lastRefresh() const { return m_refresh; }
    PacingReport report() const;

private:
    // The refreshes from the last frame shown to this one.
    std::int64_t refreshesTo(const Presentation &next, std::int64_t gapNs) const;

    std::optional<Presentation> m_first, m_last;
    long m_frames = 0;
    long m_missed = 0;
    std::int64_t m_worstGapNs = 0;
    // The refresh of the last frame, counted from the first one's.
    std::int64_t m_refresh = 0;
    // The fit of time over refresh: running means and co-moments about them.
    double m_meanRefresh = 0, m_meanTimeNs = 0, m_coMoment = 0, m_refreshMoment = 0;
};

} // namespace rastly::timing
