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
        const bool untouched = std::all_of(controls.begin(), controls.end(), [](const ControlChange &x) {
            return !x.caption && !x.value && !x.visible;
        });
        const bool hidden = std::all_of(controls.begin(), controls.end(), [&](const ControlChange &x) {
            return control(x) == "hidden";
        });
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
    int mode; // the kept value of Scales (test 1) or Active (test 3)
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
    s.purityColor = 3;
    s.dotsDensity = 1;
    s.linesDensity = 3;
    s.ratioDetail = 2;
    s.balanceLevel = 1;
    s.keptChecks = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, c.separators, 0}, {c.mode, c.mode, 0}}};
    EXPECT_EQ(describe(panelConfigurationFor(s)), c.expected);
}

const Case Cases[] = {
    {1, false, 0, 1,
     "options [&Red] [&Green] [&Blue] at 68 select 3; checks hidden; mode &Scales=0; shift hidden"},
    {1, true, 0, 1,
     "options [&Red] [&Green] [&Blue] at 85 select 3; checks hidden; mode &Scales=0; shift hidden"},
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
    {5, true, 0, 1, "options [&White] [&2/3] [&1/3] at 85 select 1; checks hidden; mode hidden; shift hidden"},
    {6, false, 0, 1,
     "options hidden; checks [&Horizontal/Vertical=1] [&1 pixel/2 pixels=0] [hidden]; mode hidden; "
     "shift hidden"},
    {7, false, 0, 1, "options hidden; checks [&Invert=1] [hidden] [hidden]; mode hidden; shift hidden"},
    {8, false, 0, 1,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=1] [&Black/White=0]; mode hidden; "
     "shift shown"},
    {8, false, 0, 0,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=0] [&Black/White=0 (hidden)]; "
     "mode hidden; shift shown"},
    {9, false, 1, 1, "options untouched; checks untouched; mode untouched; shift untouched"},
    {0, false, 0, 1, "options untouched; checks untouched; mode untouched; shift untouched"},
};

INSTANTIATE_TEST_SUITE_P(Table, PanelConfigurationFor, ::testing::ValuesIn(Cases), [](const auto &info) {
    const Case &c = info.param;
    return "Test" + std::to_string(c.test) + (c.scaled ? "Scaled" : "") + "Mode" + std::to_string(c.mode) +
           "Separators" + std::to_string(c.separators);
});

} // namespace
} // namespace rastly::patterns
