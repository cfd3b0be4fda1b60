/*
 * Checks what panelConfigurationFor sets on the panel's controls for a remembered PatternChoice.
 * The table-driven test turns the result into one line of text through describe and compares it
 * with the expected line, so a change to a control nobody expected shows up too. The last test
 * works the other way: it sets one remembered value apart from the others and looks at the one
 * control that has to show it, which catches a setting read from the wrong place.
 */
#include "patterns/panel_configuration.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace rastly::patterns {
namespace {

// The configuration as one line of text: what it sets, and nothing of what it leaves alone.
std::string describe(const PanelConfiguration &c)
{
    std::ostringstream out;
    // Bare "hidden" is kept for a control that is hidden and given nothing else. One hidden with a
    // value still prints it, as in "&Black/White=1 (hidden)", and a missing caption prints as "?".
    auto control = [&](const ControlChange &change) {
        if (!change.caption && !change.value && change.visible == false)
            return std::string("hidden");
        std::string s = change.caption ? *change.caption : "?";
        if (change.value)
            s += "=" + std::to_string(*change.value);
        // An unset visibility is not equal to false, so it falls to the branch below; this is how
        // the text tells hiding a control from leaving it alone.
        if (change.visible == false)
            s += " (hidden)";
        else if (!change.visible)
            s += " (as it was)";
        return s;
    };
    // Three controls fold into one word when all are untouched or all are bare hidden. A mixture
    // is written out one by one, so test 7 gives "[&Invert=1] [hidden] [hidden]".
    auto group = [&](const char *name, const std::array<ControlChange, 3> &controls) {
        const bool untouched = std::all_of(controls.begin(), controls.end(),
                                           [](const ControlChange &x) { return !x.caption && !x.value && !x.visible; });
        const bool hidden = std::all_of(controls.begin(), controls.end(),
                                        [&](const ControlChange &x) { return control(x) == "hidden"; });
        out << name << (untouched ? " untouched" : hidden ? " hidden" : "");
        if (!untouched && !hidden)
            for (const ControlChange &x : controls)
                out << " [" << control(x) << "]";
    };
    group("options", c.optionButtons);
    if (c.optionLeft)
        out << " at " << *c.optionLeft;
    if (c.selectedOption)
        out << " select " << *c.selectedOption;
    out << "; ";
    group("checks", c.optionChecks);
    out << "; mode ";
    out << (!c.modeCheck.caption && !c.modeCheck.value && !c.modeCheck.visible ? "untouched" : control(c.modeCheck));
    out << "; shift " << (!c.shiftButtonVisible ? "untouched" : *c.shiftButtonVisible ? "shown" : "hidden");
    return out.str();
}

struct Case {
    int test;
    bool scaled;
    int mode; // the kept value of the test's mode check box; the other test's is the opposite
    int separators;
    std::string expected;
};

class PanelConfigurationFor : public ::testing::TestWithParam<Case> {};

TEST_P(PanelConfigurationFor, SetsTheControlsOfTheTable)
{
    const Case c = GetParam();
    PatternChoice s;
    s.pattern = *patternNumbered(c.test);
    // Every remembered setting differs from its neighbours' as far as three choices allow, and
    // every test's check values from the others': a test shown with another's settings fails.
    s.purity.fieldColour = 3;
    s.dots.density = 1;
    s.lines.grid.density = 3;
    s.circlesDetail = 2;
    s.balanceLevel = 2;
    // mode is the value the shown check box should have, but tests 1 and 3 keep theirs in
    // purity.scales and lines.measuring, which are set as opposites below. For test 3 with mode 1,
    // scales is 1 - 1 = 0, so measuring becomes true and &Active=1 is expected.
    const bool scales = (c.test == 3 ? 1 - c.mode : c.mode) != 0;
    s.purity.scaleColour = {true, false, false};
    s.dots.colour = {false, true, false};
    s.lines.grid.colour = {false, false, true};
    s.grating = {false, true};
    s.invertType = true;
    s.bars.vertical = true;
    s.bars.separators = c.separators != 0;
    s.bars.blackSeparators = true;
    s.purity.scales = scales;
    s.lines.measuring = !scales;
    EXPECT_EQ(describe(panelConfigurationFor(s, c.scaled)), c.expected);
}

// Some rows differ in one input to show its effect. Scaling moves the option buttons from 68 to
// 85. The mode check box swaps the option buttons for the check boxes on test 1, while test 3
// keeps its check boxes either way. Without separators test 8 hides its third check box but still
// gives it the remembered value.
const Case Cases[] = {
    {1, false, 0, 1, "options [&Red] [&Green] [&Blue] at 68 select 3; checks hidden; mode &Scales=0; shift hidden"},
    {1, true, 0, 1, "options [&Red] [&Green] [&Blue] at 85 select 3; checks hidden; mode &Scales=0; shift hidden"},
    {1, false, 1, 1, "options hidden; checks [&Red=1] [&Green=0] [&Blue=0]; mode &Scales=1; shift hidden"},
    {2, false, 0, 1,
     "options [&High] [&Medium] [&Low] at 133 select 1; checks [&Red=0] [&Green=1] [&Blue=0]; mode hidden; "
     "shift hidden"},
    {2, true, 0, 1,
     "options [&High] [&Medium] [&Low] at 163 select 1; checks [&Red=0] [&Green=1] [&Blue=0]; mode hidden; "
     "shift hidden"},
    {3, false, 0, 1,
     "options [&High] [&Medium] [&Low] at 133 select 3; checks [&Red=0] [&Green=0] [&Blue=1]; "
     "mode &Active=0; shift hidden"},
    {3, true, 1, 1, "options hidden; checks [&Red=0] [&Green=0] [&Blue=1]; mode &Active=1; shift hidden"},
    {4, false, 0, 1, "options [&High] [&Medium] [&Low] at 68 select 2; checks hidden; mode hidden; shift hidden"},
    {5, true, 0, 1, "options [&White] [&2/3] [&1/3] at 85 select 2; checks hidden; mode hidden; shift hidden"},
    {6, false, 0, 1,
     "options hidden; checks [&Horizontal/Vertical=0] [&1 pixel/2 pixels=1] [hidden]; mode hidden; "
     "shift hidden"},
    {7, false, 0, 1, "options hidden; checks [&Invert=1] [hidden] [hidden]; mode hidden; shift hidden"},
    {8, false, 0, 1,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=1] [&Black/White=1]; mode hidden; "
     "shift shown"},
    {8, false, 0, 0,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=0] [&Black/White=1 (hidden)]; "
     "mode hidden; shift shown"},
    {9, false, 1, 1, "options untouched; checks untouched; mode untouched; shift untouched"},
};

// googletest needs a distinct name for each row. The separators belong in it because the two rows
// of test 8 differ in nothing else; the last row becomes Test9Mode1Separators1.
INSTANTIATE_TEST_SUITE_P(Table, PanelConfigurationFor, ::testing::ValuesIn(Cases), [](const auto &info) {
    const Case &c = info.param;
    return "Test" + std::to_string(c.test) + (c.scaled ? "Scaled" : "") + "Mode" + std::to_string(c.mode) +
           "Separators" + std::to_string(c.separators);
});

// Each test shows the choice and the check values remembered for it, whatever the other tests
// keep: its own settings are given one value, every other test's the others.
TEST(PanelConfigurationForEachTest, ShowsItsOwnRememberedSettings)
{
    for (int test = 1; test <= 5; ++test)
        for (int choice = 1; choice <= 3; ++choice) {
            PatternChoice s;
            s.pattern = *patternNumbered(test);
            // The order is that of tests 1 to 5, because choices[test - 1] picks the tested
            // setting below.
            int *const choices[] = {&s.purity.fieldColour, &s.dots.density, &s.lines.grid.density, &s.circlesDetail,
                                    &s.balanceLevel};
            // choice % 3 + 1 gives 2, 3 and 1 for 1, 2 and 3, so the others stay in range and
            // never equal the tested value.
            for (int *other : choices)
                *other = choice % 3 + 1;
            *choices[test - 1] = choice;
            s.purity.scales = s.lines.measuring = false; // the option buttons show on tests 1 and 3
            EXPECT_EQ(panelConfigurationFor(s, false).selectedOption, choice) << "test " << test;
        }

    // Every check box value of every test, and the two mode check boxes.
    const auto everyCheck = [](PatternChoice &s) {
        // The places table counts into this list, so inserting or reordering an entry means
        // renumbering its kept values.
        return std::vector<bool *>{&s.purity.scaleColour.red, &s.purity.scaleColour.green, &s.purity.scaleColour.blue,
                                   &s.dots.colour.red,        &s.dots.colour.green,        &s.dots.colour.blue,
                                   &s.lines.grid.colour.red,  &s.lines.grid.colour.green,  &s.lines.grid.colour.blue,
                                   &s.grating.vertical,       &s.grating.onePixel,         &s.invertType,
                                   &s.bars.vertical,          &s.bars.separators,          &s.bars.blackSeparators,
                                   &s.purity.scales,          &s.lines.measuring};
    };
    const struct {
        int test;
        std::size_t kept; // where the value is kept: its place in everyCheck
        int column;       // the check box that shows it
        bool modeCheck;   // shown by the mode check box instead
    } places[] = {
        {1, 0, 0, false},  {1, 1, 1, false},  {1, 2, 2, false},  {2, 3, 0, false}, {2, 4, 1, false},  {2, 5, 2, false},
        {3, 6, 0, false},  {3, 7, 1, false},  {3, 8, 2, false},  {6, 9, 0, false}, {6, 10, 1, false}, {7, 11, 0, false},
        {8, 12, 0, false}, {8, 13, 1, false}, {8, 14, 2, false}, {1, 15, 0, true}, {3, 16, 0, true},
    };
    for (const auto &place : places)
        for (const bool value : {false, true}) {
            PatternChoice s;
            s.pattern = *patternNumbered(place.test);
            // First the opposite everywhere, then the tested value alone, so a control that reads
            // another setting shows the wrong value. The list holds pointers into this s, which is
            // why it is made afresh for each one.
            for (bool *kept : everyCheck(s))
                *kept = !value;
            *everyCheck(s)[place.kept] = value;
            // With value true the loop above has just cleared scales, which would put the option
            // buttons in place of the check boxes. The mode check row is left out since scales is
            // its tested value.
            if (place.test == 1 && !place.modeCheck)
                s.purity.scales = true; // the scales show the check boxes
            const PanelConfiguration c = panelConfigurationFor(s, false);
            const ControlChange &shown = place.modeCheck ? c.modeCheck : c.optionChecks[std::size_t(place.column)];
            EXPECT_EQ(shown.value, value)
                << "test " << place.test << ", kept at " << place.kept << ", column " << place.column;
        }
}

} // namespace
} // namespace rastly::patterns
