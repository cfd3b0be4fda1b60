#pragma once

#include "element_pass.h"
#include "panel_configuration.h"
#include "pattern_choice.h"
#include "command_line_options.h"

#include "raster/surface.h"
#include "timing/frame_pacing.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace rastly::patterns {

// Whether the display is cleared before the test draws.
enum class ClearFirst { No, Yes, UnlessCrosshair };

// How the display draws the test.
enum class DisplayDrawing {
    Whole,             // drawn at once, after one pass of the waiting messages
    GridOrCrosshair,   // the line grid, or only the measuring crosshair while it measures
    RestartedOnChange, // element by element; a change of its options meanwhile starts it again
    InvertedOnChange,  // element by element; a toggled invert meanwhile inverts the finished picture
    Paced,             // drawn at once, then a new frame of its band at every refresh of the screen
};

// What a change of one of the test's check boxes does to the picture.
enum class CheckChange { Redraw, InvertInPlace };

// What a character typed on the display does to the panel's controls, as a click would.
enum class KeyAction {
    Nothing,
    ShowPanel,  // any character without a command, Esc included
    SelectTest, // index: the test's list entry
    ToggleModeCheck,
    PressShift,
    SelectOptionOrToggleCheck, // the option button while the mode check box is clear, else the check box
    SelectOption,
    SelectOptionIfModeClear,
    ToggleCheck,
    ToggleCheckIfSeparators, // only while "Separator bars" is checked
    RestartFrames,           // a paced test's frames start again, and their count from nought
};

struct LetterKey {
    char letter;
    KeyAction action;
    int index; // of the option button or check box
};

// The option values the panel's controls edit: the choice of the option buttons (1..3), the
// three check boxes and the mode check box; null where the test has no such control.
struct OptionBindings {
    int *choice = nullptr;
    std::array<bool *, 3> checks{};
    bool *mode = nullptr;
};

// The random draws of one demonstration step, in the order they are made.
class DemonstrationDraws {
public:
    DemonstrationDraws(std::function<double()> next, int width, int height)
        : m_next(std::move(next)), m_width(width), m_height(height)
    {}
    double next() { return m_next(); }
    int oneToThree() { return int(3 * next() + 1); }
    bool coin() { return int(2 * next()) != 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Where the crosshair goes, when the step places it.
    std::optional<std::pair<float, float>> crosshair;

private:
    std::function<double()> m_next;
    int m_width, m_height;
};

// What a renderer needs beside the surface and the choice.
struct RenderInput {
    const raster::Surface &tile; // the readability test's
    AfterElement afterElement;   // for the tests that build up element by element
};

// What a frame of a paced test is drawn from.
struct FrameInput {
    std::int64_t refresh;                       // the refresh the frame is for, counted from the first frame's
    std::optional<timing::PacingReport> report; // none before the frames span a refresh
    double claimedHz;                           // the rate the screen's mode claims; 0 where unknown
};

// How a test that changes at every refresh draws its frames, over its still picture.
struct PacedPicture {
    // The band of a screen of width x height whose pixels change from frame to frame.
    raster::Rect (*band)(int width, int height);
    // Draws what changes into the pixels of the band (where they are on the screen).
    void (*drawFrame)(raster::Surface &pixels, const raster::Rect &band, int width, int height,
                      const PatternChoice &choice, const FrameInput &input);
    // Says on the still picture that the window system reports no presentation times.
    void (*drawWithoutFeedback)(raster::Surface &surface);
};

// One name of the command line for a test ("purity" and "scales" are two of test 1), with the
// options it takes.
struct CommandLineFace {
    const char *name;
    bool scales; // test 1 with "Scales" checked
    std::vector<PatternOption> options;
};

// Everything about one test, in one place.
struct PatternDescription {
    Pattern pattern;
    const char *listEntry;   // the list's text, translated where shown; empty for the unlisted test
    const char *helpKeyword; // its help topic; empty for none
    ClearFirst clearFirst;
    DisplayDrawing drawing;
    // Its share of the demonstration's draws of 1 to 550, and the options it then chooses.
    int demonstrationShare;
    void (*demonstrate)(PatternChoice &choice, DemonstrationDraws &draws);
    // The option area while the test is shown, and what its controls edit.
    PanelConfiguration (*configurePanel)(const PatternChoice &choice, const OptionColumns &columns);
    OptionBindings (*bindOptions)(PatternChoice &choice);
    CheckChange checkChange;
    std::vector<LetterKey> displayKeys;
    // For a test whose option buttons stand for more than the choice they edit: brings the rest
    // of the choice in line after a button is chosen. None for the others.
    void (*optionChosen)(PatternChoice &choice);
    // What the display's arrow keys do to the test's options, a step up (Right, Up) or down
    // (Left, Down); none where they do nothing.
    void (*arrowKey)(PatternChoice &choice, int step);
    // Draws the test's picture on what the surface holds (black, unless it has no clearing):
    // for a paced test, its first frame.
    void (*render)(raster::Surface &surface, const PatternChoice &choice, const RenderInput &input);
    // Its frames, for a test drawn Paced; none for a still picture.
    const PacedPicture *paced;
    // Its names for --test, and for --render and --render-all where it is still.
    std::vector<CommandLineFace> commandLine;
};

const PatternDescription &describe(Pattern pattern);
// Whether the test is the line grid, whose measuring form is the display's crosshair.
inline bool hasCrosshair(Pattern pattern) { return describe(pattern).drawing == DisplayDrawing::GridOrCrosshair; }
// The test's entry of the list, in the user's language.
QString listEntryText(Pattern pattern);
// The list holds the tests with an entry, in their order: a test's place there, or -1 for a
// test without one, and the test at a place.
bool isListed(Pattern pattern);
int listIndexOf(Pattern pattern);
std::optional<Pattern> listedPattern(int index);

// Draws the test's picture, as the display shows it once drawn completely, on a black surface.
// The line grid is its grid: the measuring crosshair is a tool of the display, not a picture.
void renderPattern(raster::Surface &surface, const PatternChoice &choice, const raster::Surface &tile);

} // namespace rastly::patterns
