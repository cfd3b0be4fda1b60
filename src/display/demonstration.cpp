#include "demonstration.h"

#include "patterns/color_bars.h"

namespace rastly::display {

namespace {

using patterns::ModeChecks;

struct Share {
    int lastDraw;
    int test;
};
constexpr Share Shares[] = {{119, 1}, {209, 2}, {369, 3}, {399, 4}, {429, 5}, {469, 6}, {489, 7}, {549, 8}, {550, 9}};

int whole(double v) { return int(v); } // the values are never negative

} // namespace

int demonstrationTestFor(int r)
{
    for (const Share &s : Shares)
        if (r <= s.lastDraw)
            return s.test;
    return 9;
}

DemonstrationChoice chooseDemonstrationStep(patterns::SharedSettings &s, display::RandomSource &random, int w, int h)
{
    DemonstrationChoice choice;
    do
        choice.test = demonstrationTestFor(whole(550 * random.next() + 1));
    while (choice.test == s.currentTest);
    s.currentTest = choice.test;

    auto pick3 = [&] { return whole(3 * random.next() + 1); };
    auto coin = [&] { return whole(2 * random.next()); };
    auto flip = [](int &cell) { cell = cell == 0 ? 1 : 0; };
    auto &checks = s.keptChecks;
    switch (choice.test) {
    case 1:
        flip(checks[ModeChecks][0]);
        if (checks[ModeChecks][0] == 0)
            s.purityColor = pick3();
        else
            for (int &cell : checks[patterns::PurityChecks])
                cell = coin();
        break;
    case 2:
        s.dotsDensity = pick3();
        for (int &cell : checks[patterns::DotsChecks])
            cell = coin();
        break;
    case 3:
        for (int &cell : checks[patterns::LinesChecks])
            cell = coin();
        flip(checks[ModeChecks][1]);
        if (checks[ModeChecks][1] == 0) {
            s.linesDensity = pick3();
        } else if (coin() == 0) {
            const double f = whole(21 * random.next()) * 5 / 100.0;
            choice.crosshair = {{float((w / 2) * f), float((h / 2) * f)}};
        } else {
            choice.crosshair = {
                {float(whole((w / 2) * random.next() + 1) - 1), float(whole((h / 2) * random.next() + 1) - 1)}};
        }
        break;
    case 4:
        s.ratioDetail = pick3();
        break;
    case 5:
        s.balanceLevel = pick3();
        break;
    case 6:
        flip(checks[patterns::ResolutionAndTypeChecks][0]);
        checks[patterns::ResolutionAndTypeChecks][1] = coin();
        break;
    case 7:
        flip(checks[patterns::ResolutionAndTypeChecks][2]);
        break;
    case 8:
        patterns::shiftBarColors(s.barColorOrder);
        checks[patterns::BarsChecks][0] = coin();
        flip(checks[patterns::BarsChecks][1]);
        if (checks[patterns::BarsChecks][1] == 1)
            checks[patterns::BarsChecks][2] = coin();
        break;
    default:
        break;
    }
    choice.nextIntervalMs = whole(11 * random.next() + 5) * 1000;
    return choice;
}

} // namespace rastly::display
