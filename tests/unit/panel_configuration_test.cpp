#include "patterns/panel_configuration.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rastly::patterns {
namespace {

// The configuration as one line of text: what it sets, and nothing of what it leaves alone.
std::string describe(const PanelConfiguration &c)
{
    std::ostringstream out;
    auto control = [&](const ControlChange &change) {
        if (!change.caption && !change.value && change.visible == false)
            return std::string("hidden");
        std::string s = change.caption ? *change.caption : "?";
        if (change.value)
            s += "=" + std::to_string(*change.value);
        if (change.visible == false)
            s += " (hidden)";
        else if (!change.visible)
            s += " (as it was)";
        return s;
    };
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
    SharedSettings s;
    s.currentTest = c.test;
    s.scaledPanel = c.scaled;
    // Every remembered setting differs from its neighbours' as far as three choices allow, and
    // every row of check values from the others: a test shown with another's settings fails.
    s.purityColor = 3;
    s.dotsDensity = 1;
    s.linesDensity = 3;
    s.ratioDetail = 2;
    s.balanceLevel = 2;
    const int scales = c.test == 3 ? 1 - c.mode : c.mode;
    s.keptChecks = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, c.separators, 1}, {scales, 1 - scales, 0}}};
    EXPECT_EQ(describe(panelConfigurationFor(s)), c.expected);
}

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
    {0, false, 0, 1, "options untouched; checks untouched; mode untouched; shift untouched"},
};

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
            SharedSettings s;
            s.currentTest = test;
            int *const choices[] = {&s.purityColor, &s.dotsDensity, &s.linesDensity, &s.ratioDetail, &s.balanceLevel};
            for (int *other : choices)
                *other = choice % 3 + 1;
            *choices[test - 1] = choice;
            s.keptChecks[ModeChecks] = {0, 0, 0}; // the option buttons show on tests 1 and 3
            EXPECT_EQ(panelConfigurationFor(s).selectedOption, choice) << "test " << test;
        }

    const struct {
        int test, row, column; // where the value is kept
        bool modeCheck;        // shown by the mode check box; otherwise by the check box of the column
    } places[] = {
        {1, PurityChecks, 0, false},
        {1, PurityChecks, 1, false},
        {1, PurityChecks, 2, false},
        {2, DotsChecks, 0, false},
        {2, DotsChecks, 1, false},
        {2, DotsChecks, 2, false},
        {3, LinesChecks, 0, false},
        {3, LinesChecks, 1, false},
        {3, LinesChecks, 2, false},
        {6, ResolutionAndTypeChecks, 0, false},
        {6, ResolutionAndTypeChecks, 1, false},
        {8, BarsChecks, 0, false},
        {8, BarsChecks, 1, false},
        {8, BarsChecks, 2, false},
        {1, ModeChecks, 0, true},
        {3, ModeChecks, 1, true},
    };
    for (const auto &place : places)
        for (const int value : {0, 1}) {
            SharedSettings s;
            s.currentTest = place.test;
            for (auto &row : s.keptChecks)
                row = {1 - value, 1 - value, 1 - value};
            s.keptChecks[place.row][std::size_t(place.column)] = value;
            if (place.test == 1 && !place.modeCheck)
                s.keptChecks[ModeChecks][0] = 1; // the scales show the check boxes
            const PanelConfiguration c = panelConfigurationFor(s);
            const ControlChange &shown = place.modeCheck ? c.modeCheck : c.optionChecks[std::size_t(place.column)];
            EXPECT_EQ(shown.value, value)
                << "test " << place.test << ", row " << place.row << ", column " << place.column;
        }
    // The type field's one check box, "Invert", keeps its value in the last column of its row.
    for (const int value : {0, 1}) {
        SharedSettings s;
        s.currentTest = 7;
        for (auto &row : s.keptChecks)
            row = {1 - value, 1 - value, 1 - value};
        s.keptChecks[ResolutionAndTypeChecks][2] = value;
        EXPECT_EQ(panelConfigurationFor(s).optionChecks[0].value, value);
    }
}

} // namespace
} // namespace rastly::patterns
