// Long random sequences of what a user can do to the two windows, in any order: keys and
// characters, clicks and drags, the strip and its gesture, the screws, options changed while
// a pattern draws, timer ticks, hiding, showing and minimising the panel. After every event
// the program must be in a sound state and show the pattern its settings ask for.
//
// RASTLY_STORM_SEED replays a run (the seed is printed when a run fails), RASTLY_STORM_EVENTS
// sets its length (50,000 by default).
#include "about/about_box.h"
#include "app/program.h"
#include "patterns/panel_configuration.h"
#include "support/key_events.h"
#include "support/gamma_oracle.h"
#include "support/program_directory.h"
#include "support/user_choices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

namespace rastly {
namespace {

std::uint64_t stormSeed()
{
    if (const char *seed = std::getenv("RASTLY_STORM_SEED"))
        return std::strtoull(seed, nullptr, 10);
    return std::random_device()();
}

long stormEvents()
{
    const char *events = std::getenv("RASTLY_STORM_EVENTS");
    return events ? std::atol(events) : 50000;
}

// The keys a user can press. Alt+F4 and the power button end the program and are left out.
const Qt::Key Keys[] = {
    Qt::Key_0,     Qt::Key_1,      Qt::Key_2,    Qt::Key_3,   Qt::Key_4,        Qt::Key_5,     Qt::Key_6,
    Qt::Key_7,     Qt::Key_8,      Qt::Key_9,    Qt::Key_X,   Qt::Key_R,        Qt::Key_G,     Qt::Key_B,
    Qt::Key_H,     Qt::Key_M,      Qt::Key_L,    Qt::Key_A,   Qt::Key_S,        Qt::Key_T,     Qt::Key_Q,
    Qt::Key_Space, Qt::Key_Escape, Qt::Key_F1,   Qt::Key_Tab, Qt::Key_Return,   Qt::Key_Up,    Qt::Key_Down,
    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Shift,
};

QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const char letter = char('a' + (key - Qt::Key_A));
        return QString(QChar(modifiers & Qt::ShiftModifier ? letter - 32 : letter));
    }
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
        return QStringLiteral("\r");
    default:
        return {};
    }
}

class Storm {
public:
    explicit Storm(std::uint64_t seed) : m_random(seed)
    {
        // The About box waits in a loop of its own; the user closes it again at once.
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto *box = dynamic_cast<about::AboutBox *>(QApplication::activeModalWidget()))
                box->close();
        });
        m_closer.start(1);
        // Each click of the shift button that is taken (none while a drawing runs) shifts the
        // bars once: the storm keeps the order the definition gives.
        QObject::connect(panel().shiftButton(), &QPushButton::clicked, [this] {
            if (!m_program.settings().busy)
                m_barOrder = testing::shiftedBarOrder(m_barOrder);
        });
        QObject::connect(&m_duringDrawing, &QTimer::timeout, [this] {
            if (!m_program.settings().busy || m_passesBeforeChange-- > 0)
                return;
            m_duringDrawing.stop();
            optionChange();
        });
    }

    bool start() { return m_program.start() == app::Program::Start::Running; }

    // One random event; returns what it was, for the failure message.
    std::string step()
    {
        m_during = false;
        if (chance(0.15)) {
            // An option changes while the next drawing lets messages through: at its first
            // pass, or after as many as a grating or the type field has elements.
            m_during = true;
            m_passesBeforeChange = chance(0.5) ? 0 : pick(300);
            m_duringDrawing.start(0);
        }
        std::ostringstream what;
        switch (pick(10)) {
        case 0:
        case 1: {
            const Qt::Key key = Keys[pick(std::size(Keys))];
            const Qt::KeyboardModifiers modifiers = chance(0.2) ? Qt::ShiftModifier : Qt::NoModifier;
            QWidget *target = chance(0.5) ? static_cast<QWidget *>(&display()) : control();
            what << "key " << std::hex << key << std::dec << " on " << nameOf(target);
            const bool pressesPower =
                reachedBy(target) == panel().powerButton() && (key == Qt::Key_Space || key == Qt::Key_Return);
            if (!pressesPower)
                press(target, key, modifiers);
            break;
        }
        case 2: {
            QWidget *target = control();
            const QPoint at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
            const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
            what << "click " << int(button) << " at " << at.x() << "," << at.y() << " on " << nameOf(target);
            if (target != panel().powerButton() && target != panel().testList())
                QTest::mouseClick(target, button, {}, at);
            break;
        }
        case 3: {
            const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
            const QPoint from(pick(640), pick(480)), to(pick(640), pick(480));
            what << "drag " << int(button) << " on the display from " << from.x() << "," << from.y() << " to " << to.x()
                 << "," << to.y();
            drag(from, to, button);
            break;
        }
        case 4:
            what << "gesture on the strip";
            gesture();
            break;
        case 5:
            what << "option change";
            optionChange();
            break;
        case 6: {
            const int ms = pick(4);
            what << "wait " << ms << " ms";
            QTest::qWait(ms);
            break;
        }
        case 7:
            what << "panel shown, hidden or minimised";
            switch (pick(4)) {
            case 0:
                panel().showModal();
                break;
            case 1:
                panel().hideButton()->click();
                break;
            case 2:
                panel().minimise();
                break;
            default:
                m_program.bringForward();
                break;
            }
            break;
        case 8:
            what << "list entry";
            rastly::testing::chooseEntry(*panel().testList(), pick(8));
            break;
        default:
            what << "strip tile";
            QTest::mouseClick(panel().testStrip(), Qt::LeftButton, {}, QPoint(pick(279), 4 + pick(18)));
            break;
        }
        if (m_during)
            what << " (with an option change while drawing)";
        return what.str();
    }

    // Lets the deferred drawing run, as a user's next event would find it done.
    void settle()
    {
        // Events already posted (a change due during a drawing) may start the timer again.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
            if (!display().redrawTimer().isActive() && !m_program.settings().busy) {
                // No drawing came, or it ended before the change was due.
                m_duringDrawing.stop();
                return;
            }
            // The next round looks again.
            (void)QTest::qWaitFor([&] { return !display().redrawTimer().isActive() && !m_program.settings().busy; },
                                  1000);
        }
    }

    // What is wrong with the program's state, or nothing.
    std::optional<std::string> fault()
    {
        const patterns::SharedSettings &s = m_program.settings();
        const patterns::PatternChoice &c = panel().choice();
        const int test = patterns::numberOf(c.pattern);
        if (s.busy)
            return "busy is set with no routine running";
        if (display().redrawTimer().isActive())
            return "the deferred redraw never ran";
        if (!patterns::patternNumbered(test))
            return "currentTest " + std::to_string(test);
        for (const int value :
             {c.purity.fieldColour, c.dots.density, c.lines.grid.density, c.circlesDetail, c.balanceLevel})
            if (value < 1 || value > 3)
                return "a choice of 1 to 3 is " + std::to_string(value);
        if (display().surface().state() != raster::DrawingState{})
            return "the drawing state was not restored";
        if (display().cursor().shape() != Qt::ArrowCursor || panel().cursor().shape() != Qt::ArrowCursor)
            return "a mouse pointer is still the hourglass";
        if (test != 9)
            if (auto wrong = controlsDiffer())
                return wrong;
        if (display().isVisible())
            if (const testing::ExpectedPicture *expected = expectedPicture())
                if (const std::string wrong = expected->differences(display().surface()); !wrong.empty())
                    return "the display does not show test " + std::to_string(test) + " with its options: " + wrong;
        return std::nullopt;
    }

private:
    display::DisplayWindow &display() { return m_program.display(); }
    panel::ControlPanel &panel() { return m_program.panel(); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    int pick(std::size_t n) { return int(std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random)); }

    std::vector<QWidget *> controls()
    {
        std::vector<QWidget *> all{panel().testStrip(),  panel().testList(),          panel().powerButton(),
                                   panel().helpButton(), panel().hideButton(),        panel().shiftButton(),
                                   panel().aboutScrew(), panel().sourceScrew(),       panel().optionArea(),
                                   panel().modeCheck(),  display().crosshairReadout()};
        for (int i = 0; i < 3; ++i) {
            all.push_back(panel().optionCheck(i));
            all.push_back(panel().optionButton(i));
        }
        return all;
    }
    // One of the controls the user can reach now; the display when none is shown.
    QWidget *control()
    {
        std::vector<QWidget *> shown;
        for (QWidget *w : controls())
            if (w->isVisible())
                shown.push_back(w);
        return shown.empty() ? &display() : shown[pick(shown.size())];
    }
    static std::string nameOf(QWidget *w)
    {
        return w->objectName().isEmpty() ? "the display" : w->objectName().toStdString();
    }

    // The control a key on the target reaches: one on the display goes on to the panel while
    // the panel shows.
    QWidget *reachedBy(QWidget *target)
    {
        if (target == &display() && panel().isVisible() && !panel().isMinimized())
            return panel().focusWidget();
        return target;
    }

    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        if (target != &display())
            target->setFocus();
        rastly::testing::sendKeyPress(target, key, modifiers, textOf(key, modifiers));
    }

    void drag(QPoint from, QPoint to, Qt::MouseButton button)
    {
        QTest::mousePress(&display(), button, {}, from);
        for (int i = 1; i <= 3; ++i) {
            const QPointF at = from + (to - from) * (i / 3.0);
            QMouseEvent move(QEvent::MouseMove, at, display().mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(&display(), &move);
        }
        QTest::mouseRelease(&display(), button, {}, to);
    }

    // The strip's hidden gesture, held in a random order, sometimes broken off.
    void gesture()
    {
        QWidget *strip = panel().testStrip();
        strip->setFocus();
        std::vector<Qt::Key> keys{Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_T};
        std::shuffle(keys.begin(), keys.end(), m_random);
        keys.resize(1 + pick(4));
        for (const Qt::Key key : keys)
            rastly::testing::sendKey(strip, QEvent::KeyPress, key, {}, textOf(key, {}));
        for (const Qt::Key key : keys)
            rastly::testing::sendKey(strip, QEvent::KeyRelease, key, {}, textOf(key, {}));
    }

    // A click on one of the option area's controls, whichever test shows.
    void optionChange()
    {
        QWidget *targets[] = {panel().optionCheck(0),  panel().optionCheck(1),  panel().optionCheck(2),
                              panel().modeCheck(),     panel().optionButton(0), panel().optionButton(1),
                              panel().optionButton(2), panel().shiftButton()};
        QWidget *target = targets[pick(std::size(targets))];
        if (target->isVisible())
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    }

    // Where the option area differs from the configuration of the current test's remembered
    // settings: a control shown or hidden, captioned, set or selected otherwise.
    std::optional<std::string> controlsDiffer()
    {
        const patterns::PanelConfiguration c =
            patterns::panelConfigurationFor(panel().choice(), panel().layout().scaled);
        auto differs = [&](QAbstractButton *control, const patterns::ControlChange &change,
                           int value) -> std::optional<std::string> {
            const std::string name = control->objectName().toStdString();
            if (change.visible && control->isVisibleTo(&panel()) != *change.visible)
                return name + (*change.visible ? " hidden" : " shown");
            if (change.caption && control->text() != QString::fromUtf8(*change.caption))
                return name + " captioned " + control->text().toStdString() + ", not " + *change.caption;
            if (change.value && value != *change.value)
                return name + " has the value " + std::to_string(value) + ", not " + std::to_string(*change.value);
            return std::nullopt;
        };
        for (int i = 0; i < 3; ++i) {
            if (auto wrong = differs(panel().optionButton(i), c.optionButtons[i], 0))
                return wrong;
            if (auto wrong = differs(panel().optionCheck(i), c.optionChecks[i], panel().optionCheck(i)->value()))
                return wrong;
        }
        if (auto wrong = differs(panel().modeCheck(), c.modeCheck, panel().modeCheck()->value()))
            return wrong;
        if (c.selectedOption && !panel().optionButton(*c.selectedOption - 1)->isChecked())
            return "option " + std::to_string(*c.selectedOption) + " of the remembered choice is not selected";
        if (c.shiftButtonVisible && panel().shiftButton()->isVisibleTo(&panel()) != *c.shiftButtonVisible)
            return std::string("the shift button shown wrongly");
        return std::nullopt;
    }

    // The current test's picture as its definition gives it (tests/support, not the renderers),
    // with the options the controls show and the bar order the shifts made; nothing for the
    // measuring form of the line grid, which leaves the picture as it was.
    // Made again only when one of what it depends on has changed: most events change none.
    const testing::ExpectedPicture *expectedPicture()
    {
        const patterns::PatternChoice &c = panel().choice();
        std::ostringstream key;
        key << patterns::numberOf(c.pattern) << ' ' << panel().modeCheck()->value() << ' '
            << panel().optionCheck(0)->value() << panel().optionCheck(1)->value() << panel().optionCheck(2)->value()
            << ' ' << c.purity.fieldColour << c.dots.density << c.lines.grid.density << c.circlesDetail
            << c.balanceLevel << ' ' << display().surface().width() << 'x' << display().surface().height();
        for (const int bar : m_barOrder)
            key << ' ' << bar;
        if (key.str() != m_expectedFor) {
            m_expectedFor = key.str();
            m_expected = definedPicture();
        }
        return m_expected ? &*m_expected : nullptr;
    }

    std::optional<testing::ExpectedPicture> definedPicture()
    {
        using namespace rastly::testing;
        const patterns::PatternChoice &c = panel().choice();
        auto checked = [&](int i) { return panel().optionCheck(i)->value() != 0; };
        const raster::Colour colour = checkBoxColour(checked(0), checked(1), checked(2));
        const int w = display().surface().width(), h = display().surface().height();
        switch (patterns::numberOf(c.pattern)) {
        case 1:
            return panel().modeCheck()->value() != 0 ? expectedColourScales(w, h, colour)
                                                     : expectedPurityField(w, h, c.purity.fieldColour);
        case 2:
            return expectedDotGrid(w, h, c.dots.density, colour);
        case 3:
            if (panel().modeCheck()->value() != 0)
                return std::nullopt;
            return expectedLineGrid(w, h, c.lines.grid.density, colour);
        case 4:
            return expectedAspectCircles(w, h, c.circlesDetail);
        case 5:
            return expectedWhiteBalance(w, h, c.balanceLevel);
        case 6:
            return expectedGrating(w, h, checked(0), checked(1));
        case 7:
            return expectedTypeField(w, h, checked(0));
        case 8:
            return expectedColourBars(w, h, checked(0), checked(1), checked(2), m_barOrder);
        case 10:
            return expectedGamma(w, h);
        case 11: // frames, or without a window system's times the still picture and a line saying so
        case 12:
            return std::nullopt;
        default:
            return expectedStudioChart(w, h);
        }
    }

    std::mt19937_64 m_random;
    std::array<int, 6> m_barOrder = testing::StartingBarOrder;
    std::string m_expectedFor; // what the expected picture was made for
    std::optional<testing::ExpectedPicture> m_expected;
    rastly::testing::ProgramDirectory m_directory;
    app::Program m_program{m_directory.path()};
    QTimer m_closer;
    QTimer m_duringDrawing; // a tick each message pass
    int m_passesBeforeChange = 0;
    bool m_during = false;
};

// A storm from this seed, of this many events.
void runStorm(std::uint64_t seed, long events)
{
    Storm storm(seed);
    ASSERT_TRUE(storm.start());
    std::vector<std::string> recent;
    for (long event = 0; event < events; ++event) {
        recent.push_back(storm.step());
        if (recent.size() > 8)
            recent.erase(recent.begin());
        storm.settle();
        if (const auto fault = storm.fault()) {
            std::ostringstream last;
            for (const std::string &e : recent)
                last << "\n  " << e;
            FAIL() << *fault << " after event " << event << "; replay with RASTLY_STORM_SEED=" << seed
                   << "; the last events:" << last.str();
        }
    }
    std::printf("storm of %ld events with RASTLY_STORM_SEED=%llu\n", events, (unsigned long long)seed);
}

TEST(InputStorm, EveryEventLeavesASoundProgramShowingItsPattern)
{
    const std::uint64_t seed = stormSeed();
    RecordProperty("seed", std::to_string(seed));
    runStorm(seed, stormEvents());
}

// Seeds that once found a fault, replayed every run: each minimised the program (Esc or a right
// click on the display) before its first picture, which left the start-up's hourglass.
TEST(InputStorm, TheSeedsThatFoundFaultsStaySound)
{
    for (const std::uint64_t seed : {1206956781ull, 2892586407ull, 737042313ull}) {
        SCOPED_TRACE(seed);
        runStorm(seed, 2000);
    }
}

} // namespace
} // namespace rastly
