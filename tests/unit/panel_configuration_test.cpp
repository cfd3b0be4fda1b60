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
    group("options", c.option);
    if (c.optionLeft)
        out << " at " << *c.optionLeft;
    if (c.selectedOption)
        out << " select " << *c.selectedOption;
    out << "; ";
    group("checks", c.check1);
    out << "; check2 ";
    out << (!c.check2.caption && !c.check2.value && !c.check2.visible ? "untouched" : control(c.check2));
    out << "; shift " << (!c.command4Visible ? "untouched" : *c.command4Visible ? "shown" : "hidden");
    return out.str();
}

struct Case {
    int test;
    bool scaled;
    int check2; // the kept value of Scales (test 1) or Active (test 3)
    int separators;
    std::string expected;
};

class ConfigurePanelForTest : public ::testing::TestWithParam<Case> {};

TEST_P(ConfigurePanelForTest, SetsTheControlsOfTheTable)
{
    const Case c = GetParam();
    SharedSettings s;
    s.CurrentTest = c.test;
    s.ScaledPanel = c.scaled;
    s.PurityColor = 3;
    s.DotsDensity = 1;
    s.LinesDensity = 3;
    s.RatioDetail = 2;
    s.BalanceLevel = 1;
    s.PanelCheckState = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, c.separators, 0}, {c.check2, c.check2, 0}}};
    EXPECT_EQ(describe(panelConfigurationFor(s)), c.expected);
}

const Case Cases[] = {
    {1, false, 0, 1,
     "options [&Red] [&Green] [&Blue] at 68 select 3; checks hidden; check2 &Scales=0; shift hidden"},
    {1, true, 0, 1,
     "options [&Red] [&Green] [&Blue] at 85 select 3; checks hidden; check2 &Scales=0; shift hidden"},
    {1, false, 1, 1, "options hidden; checks [&Red=1] [&Green=0] [&Blue=0]; check2 &Scales=1; shift hidden"},
    {2, false, 0, 1,
     "options [&High] [&Medium] [&Low] at 133 select 1; checks [&Red=0] [&Green=1] [&Blue=0]; check2 hidden; "
     "shift hidden"},
    {2, true, 0, 1,
     "options [&High] [&Medium] [&Low] at 163 select 1; checks [&Red=0] [&Green=1] [&Blue=0]; check2 hidden; "
     "shift hidden"},
    {3, false, 0, 1,
     "options [&High] [&Medium] [&Low] at 133 select 3; checks [&Red=0] [&Green=0] [&Blue=1]; "
     "check2 &Active=0; shift hidden"},
    {3, true, 1, 1, "options hidden; checks [&Red=0] [&Green=0] [&Blue=1]; check2 &Active=1; shift hidden"},
    {4, false, 0, 1, "options [&High] [&Medium] [&Low] at 68 select 2; checks hidden; check2 hidden; shift hidden"},
    {5, true, 0, 1, "options [&White] [&2/3] [&1/3] at 85 select 1; checks hidden; check2 hidden; shift hidden"},
    {6, false, 0, 1,
     "options hidden; checks [&Horizontal/Vertical=1] [&1 pixel/2 pixels=0] [hidden]; check2 hidden; "
     "shift hidden"},
    {7, false, 0, 1, "options hidden; checks [&Invert=1] [hidden] [hidden]; check2 hidden; shift hidden"},
    {8, false, 0, 1,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=1] [&Black/White=0]; check2 hidden; "
     "shift shown"},
    {8, false, 0, 0,
     "options hidden; checks [&Vertical/Horizontal=1] [&Separator bars=0] [&Black/White=0 (hidden)]; "
     "check2 hidden; shift shown"},
    {9, false, 1, 1, "options untouched; checks untouched; check2 untouched; shift untouched"},
    {0, false, 0, 1, "options untouched; checks untouched; check2 untouched; shift untouched"},
};

INSTANTIATE_TEST_SUITE_P(Table, ConfigurePanelForTest, ::testing::ValuesIn(Cases), [](const auto &info) {
    const Case &c = info.param;
    return "Test" + std::to_string(c.test) + (c.scaled ? "Scaled" : "") + "Check2_" + std::to_string(c.check2) +
           "Separators" + std::to_string(c.separators);
});

} // namespace
} // namespace rastly::patterns
