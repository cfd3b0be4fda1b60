/*
 * Builds the panel dialog, draws its face on a surface kept between paints, and keeps the controls
 * and the shared settings in step. The constructor creates and places the controls; load must
 * follow, since it resets settings, fills the list, draws the face and shows the windows. A user's
 * change arrives in a control's handler, which stores it in m_settings and then has m_routines or
 * m_display act on it. While the code itself sets controls it raises Busy, and the change handlers
 * return at once.
 */
#include "ras_cpnl.h"

#include "patterns/catalogue.h"
#include "patterns/color_bars.h"
#include "platform/window_placement.h"
#include "resources/bitmaps.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cassert>

namespace rastly::panel {

namespace {

using patterns::SharedSettings;

const QColor Cyan(0, 255, 255);
const QColor LineGrey(192, 192, 192);

// Sets several palette roles to the same colour because widget kinds differ in which one they
// paint with: Window, Base or Button for the background, and likewise for the text.
void colourControl(QWidget *control, const QColor &background, const QColor &text)
{
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// A change that carries no caption or no visibility leaves that property of the control as it was.
void applyChange(QAbstractButton *control, const patterns::ControlChange &change)
{
    if (change.caption)
        control->setText(QString::fromUtf8(*change.caption));
    if (change.visible)
        control->setVisible(*change.visible);
}

int logicalDpi() { return int(QGuiApplication::primaryScreen()->logicalDotsPerInchX() + 0.5); }

} // namespace

// m_layout is computed before the body runs, and the body needs it for the window size, the face
// surface and the controls.
RasCpnl::RasCpnl(patterns::SharedSettings &settings, patterns::TestRoutines &routines, patterns::TestHelp &help,
                 DisplayWindow &display)
    : QDialog(display.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings), m_routines(routines), m_help(help), m_display(display),
      m_layout(panelLayoutFor(logicalDpi()))
{
    setObjectName(QStringLiteral("RasCpnl"));
    setWindowIcon(resources::programIcon());
    setFixedSize(m_layout.client);
    // A small sans serif like the panels of old equipment; long captions fit their controls.
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Tells Qt not to erase the window before painting. paintEvent must therefore cover every
    // pixel, which it does because the face has the dialog's fixed client size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_face = platform::Surface(m_layout.client.width(), m_layout.client.height());
    m_face.filledBox({0, 0}, {float(m_face.width()), float(m_face.height())}, platform::rgb(128, 128, 128));
    // Drops the record of the initial fill, so later presentations start from their own changes.
    m_face.takeChangedRect();
    // The image wraps the surface's memory without copying it. Drawing on m_face thus shows in the
    // next paint, and the surface must keep its buffer as long as the image is used.
    m_faceImage = QImage(reinterpret_cast<uchar *>(m_face.bits()), m_face.width(), m_face.height(),
                         m_face.bytesPerLine(), QImage::Format_RGB32);
    createControls();
    placeControls();
}

RasCpnl::~RasCpnl()
{
    // Hiding while the window is taken down moves the focus; the face is gone by then.
    m_picture1->setFocusHandlers({}, {});
}

// Creates the controls, binds their handlers, then sets up the event routing and the tab order,
// both of which need every control to exist. Places come later, from placeControls.
void RasCpnl::createControls()
{
    m_picture1 = new TestStrip(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setStripPicture(resources::testStripBitmap());
    m_picture1->setFocusHandlers(
        [this] {
            // A new focus starts the gesture afresh, so bits left over from an earlier focus
            // cannot complete it. The brackets are drawn in colours 15 and 14 with the focus and 7
            // and 7 without.
            m_gestureKeyMask = 0;
            DrawStripBrackets(15, 14);
        },
        [this] { DrawStripBrackets(7, 7); });

    m_combo1 = new platform::DropDownList(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    colourControl(m_combo1, Qt::black, Cyan);
    m_combo1->setSelectionHandler([this] { listChanged(); });

    auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // click one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_command2 = button("Command2", "he&lp");
    m_command3 = button("Command3", "hi&de");
    m_command1 = button("Command1", "&Power");
    connect(m_command1, &QPushButton::clicked, this, [this] { powerOff(); });
    connect(m_command2, &QPushButton::clicked, this, [this] { helpIndex(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { hide(); });

    auto screw = [this](const char *name, resources::ScrewHead head) {
        auto *p = new platform::PictureBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setFocusPolicy(Qt::StrongFocus);
        // The surface gets its size and the face's grey before the picture is set on it.
        // DrawCornerScrews later copies the top-left screw's surface as a whole, background
        // included.
        p->resizeSurface(m_layout.picture2.width(), m_layout.picture2.height(), platform::rgb(128, 128, 128));
        p->setPicture(resources::screwHeadBitmap(head));
        return p;
    };
    m_picture2 = screw("Picture2", resources::ScrewHead::BottomRight);
    m_picture3 = screw("Picture3", resources::ScrewHead::TopLeft);

    m_picture4 = new platform::PictureBox(this);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    m_picture4->setFocusPolicy(Qt::StrongFocus);
    m_picture4->resizeSurface(m_layout.picture4.width(), m_layout.picture4.height(), platform::rgb(0, 0, 0));

    // This button, the check boxes and the option buttons are children of m_picture4, so their
    // positions count from its corner and not from the panel's.
    m_command4 = new QPushButton(QStringLiteral("shif&t"), m_picture4);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setAutoDefault(false);
    connect(m_command4, &QPushButton::clicked, this, [this] { colourShift(); });

    m_check2 = new platform::CheckBox(m_picture4);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setText(QStringLiteral("Scales"));
    m_check2->hide();
    m_check2->setChangeHandler([this] { check2Changed(); });
    colourControl(m_check2, Qt::black, Cyan);
    for (int i = 0; i < 3; ++i) {
        m_check1[i] = new platform::CheckBox(m_picture4);
        m_check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        m_check1[i]->hide();
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        m_check1[i]->setChangeHandler([this, i] { checkChanged(i); });
        colourControl(m_check1[i], Qt::black, Cyan);
    }
    for (int i = 0; i < 3; ++i) {
        m_option1[i] = new platform::OptionButton(m_picture4);
        m_option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        colourControl(m_option1[i], Qt::black, Cyan);
    }
    // Selected as laid out, before the handlers are bound.
    m_option1[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        m_option1[i]->setSelectHandler([this, i] { optionChanged(i); });

    routeEvents();

    const QWidget *order[] = {m_picture1, m_combo1,     m_command4,   m_check2,     m_check1[0], m_check1[1],
                              m_check1[2], m_option1[0], m_option1[1], m_option1[2], m_command2, m_command3,
                              m_command1,  m_picture2,   m_picture3,   m_picture4};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // front to back.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i - 1]), const_cast<QWidget *>(order[i]));
}

// Applies the layout as designed. Corrections for the scaled layout come afterwards, in load,
// DrawPanelFace and DrawCornerScrews.
void RasCpnl::placeControls()
{
    const PanelLayout &l = m_layout;
    m_picture1->setGeometry(l.picture1);
    m_combo1->setFixedSize(l.combo1.size());
    m_combo1->move(l.combo1.topLeft());
    for (const auto &[control, place] : {std::pair<QWidget *, QRect>{m_command1, l.command1},
                                         {m_command2, l.command2}, {m_command3, l.command3},
                                         {m_picture2, l.picture2}, {m_picture3, l.picture3},
                                         {m_picture4, l.picture4}, {m_command4, l.command4},
                                         {m_check2, l.check2}}) {
        control->setGeometry(place);
    }
    for (int i = 0; i < 3; ++i) {
        m_check1[i]->setGeometry(l.check1[i]);
        m_option1[i]->setGeometry(l.option1[i]);
    }
    m_line1 = l.line1;
}

// The index must be 0 to 2; the assertion checks this only in builds that keep assertions.
platform::CheckBox *RasCpnl::Check1(int index) const
{
    assert(index >= 0 && index < 3);
    return m_check1[index];
}

platform::OptionButton *RasCpnl::Option1(int index) const
{
    assert(index >= 0 && index < 3);
    return m_option1[index];
}

// Prepares the session and shows the panel. It returns false when the display cannot be loaded or
// the help file check fails; in the second case the display has already been shown. A
// demonstration start returns true with the panel still hidden and without the help check.
bool RasCpnl::load(const QString &commandLine)
{
    setPointer(platform::Pointer::Hourglass);
    if (!m_display.loadDisplay())
        return false;
    m_display.setPointer(platform::Pointer::Hourglass);

    // A default-constructed SharedSettings supplies the starting values. Of the check states only
    // the BarsChecks row is reset here.
    const SharedSettings start;
    m_settings.Busy = false;
    m_settings.PanelCheckState[patterns::BarsChecks] = start.PanelCheckState[patterns::BarsChecks];
    for (int test = patterns::FirstTest; test <= patterns::ListedTests; ++test)
        m_combo1->addItem(QString::fromUtf8(patterns::catalogueEntry(test)->listEntry));
    m_settings.PurityColor = start.PurityColor;
    m_settings.DotsDensity = start.DotsDensity;
    m_settings.LinesDensity = start.LinesDensity;
    m_settings.RatioDetail = start.RatioDetail;
    m_settings.BalanceLevel = start.BalanceLevel;
    m_settings.BarColorOrder = start.BarColorOrder;
    m_settings.CurrentTest = start.CurrentTest;
    m_settings.TopicHelp = true;
    m_settings.ScaledPanel = m_layout.scaled;
    if (m_settings.ScaledPanel) {
        m_line1 = {scaled::Line1[0], scaled::Line1[1]};
        // Only the height changes in the scaled layout; the left edge stays as converted from
        // twips.
        m_check1[1]->move(m_check1[1]->x(), scaled::SecondRowTop);
        m_option1[1]->move(m_option1[1]->x(), scaled::SecondRowTop);
    }

    platform::placeCentredAQuarterDown(*this);

    m_combo1->select(m_settings.CurrentTest - 1);
    setWindowTitle(patterns::AppTitle);
    // The face is drawn before the controls are configured and before either window is shown, so
    // the first paint finds it complete.
    DrawPanelFace();
    ConfigurePanelForTest();
    m_display.showDisplay();
    // The whole command line has to match, in either case: "/AUTO" starts the demonstration,
    // "/auto" followed by anything else does not.
    if (commandLine.toLower() == QLatin1String("/auto")) {
        m_display.startDemonstration();
        return true;
    }
    if (!m_help.CheckHelpFile())
        return false;
    QGuiApplication::setApplicationDisplayName(patterns::AppTitle);
    showModal();
    return true;
}

// Window-modal blocks input to the parent, the display window, while the panel is up. A minimised
// panel is left as it is and not brought to the front.
void RasCpnl::showModal()
{
    setWindowModality(Qt::WindowModal);
    show();
    if (isMinimized())
        return;
    raise();
    activateWindow();
}

// Adds the minimised flag to the current state, so a restore returns to whatever state the window
// had.
void RasCpnl::minimise() { setWindowState(windowState() | Qt::WindowMinimized); }

void RasCpnl::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The program minimises and restores as one: the display goes and comes with the panel.
    if (isMinimized()) {
        setWindowTitle(patterns::AppShortName);
        m_display.hideDisplay();
    } else {
        setWindowTitle(patterns::AppTitle);
        m_display.showDisplay();
    }
}

// Busy keeps the handlers from storing values or drawing while the controls are being set. It ends
// as false whatever it was before, so a caller that needs it raised must raise it again.
void RasCpnl::ConfigurePanelForTest()
{
    m_settings.Busy = true;
    applyConfiguration(patterns::panelConfigurationFor(m_settings));
    m_settings.Busy = false;
}

// Each field of the configuration is optional, and an absent one leaves its control alone. Must
// run with Busy set, as ConfigurePanelForTest does.
void RasCpnl::applyConfiguration(const patterns::PanelConfiguration &c)
{
    for (int i = 0; i < 3; ++i)
        applyChange(m_option1[i], c.option[i]);
    // The selected option counts from 1: a value of 2 selects m_option1[1].
    if (c.selectedOption)
        m_option1[*c.selectedOption - 1]->select();
    if (c.optionLeft)
        for (platform::OptionButton *option : m_option1)
            option->move(*c.optionLeft, option->y());
    for (int i = 0; i < 3; ++i) {
        if (c.check1[i].value)
            m_check1[i]->setValue(*c.check1[i].value);
        applyChange(m_check1[i], c.check1[i]);
    }
    if (c.check2.value)
        m_check2->setValue(*c.check2.value);
    applyChange(m_check2, c.check2);
    if (c.command4Visible)
        m_command4->setVisible(*c.command4Visible);
}

// Reads the controls' current places, so the result depends on when it is called. stripAsLaidOut
// holds the designed size only until DrawPanelFace resizes the strip.
FaceGeometry RasCpnl::faceGeometry() const
{
    FaceGeometry g;
    g.client = m_layout.client;
    g.stripAsLaidOut = m_picture1->geometry();
    g.strip = m_picture1->pos();
    g.optionArea = m_picture4->geometry();
    g.powerButton = m_command1->pos();
    // Reverses the layout's division: 1440 / 15 gives 96 and 1440 / 12 gives 120, with 0.5 added
    // to round to the nearest whole number.
    g.logicalDpi = int(1440 / m_layout.twipsPerPixel + 0.5);
    return g;
}

void RasCpnl::DrawPanelFace()
{
    // Has to be taken before autoSize, or the groove would be drawn round the bitmap's size.
    // Afterwards only the strip's position is refreshed in it.
    FaceGeometry geometry = faceGeometry();
    // The strip takes its bitmap's size; the groove was laid out round the size it had.
    m_picture1->autoSize();
    if (m_layout.scaled)
        m_picture1->move(scaled::Strip);
    geometry.strip = m_picture1->pos();
    // Kept as a member because the brackets, the corner screws and the lamp are drawn later with
    // the same metrics.
    m_faceMetrics = FaceMetrics::forLayout(m_layout.scaled);
    PanelFace(m_face, m_faceMetrics, geometry).drawFace(m_picture4->surface(), m_picture4->font());
    // The option area has a surface of its own, which presentFace does not cover.
    m_picture4->presentChanges();
    DrawCornerScrews();
}

void RasCpnl::DrawStripBrackets(int lineColour, int labelColour)
{
    PanelFace(m_face, m_faceMetrics, faceGeometry()).drawStripBrackets(lineColour, labelColour);
    presentFace(true);
}

void RasCpnl::DrawCornerScrews()
{
    PanelFace(m_face, m_faceMetrics, faceGeometry()).copyCornerScrews(m_picture3->surface());
    if (m_layout.scaled) {
        m_picture2->move(scaled::Picture2);
        m_picture3->move(scaled::Picture3);
    }
    presentFace();
}

void RasCpnl::presentFace(bool immediately) { platform::presentSurfaceChanges(*this, m_face, immediately); }

void RasCpnl::setPointer(platform::Pointer pointer) { setCursor(platform::cursorShapeOf(pointer)); }

// Makes the selected row the current test. The settings change first, then the controls are
// configured from them, then the test is drawn.
void RasCpnl::listChanged()
{
    if (m_settings.Busy)
        return;
    // Gives the focus back to the strip so that its keys work at once, but not while load is still
    // preparing a hidden panel.
    if (isVisible())
        m_picture1->setFocus();
    const int index = m_combo1->currentIndex();
    if (m_lastListIndex == index)
        return;
    m_settings.CurrentTest = index + 1;
    m_lastListIndex = index;
    ConfigurePanelForTest();
    m_routines.DrawCurrentTest();
}

void RasCpnl::optionChanged(int index)
{
    if (m_settings.Busy)
        return;
    // Tests 1 to 5 each keep one option choice, found at test - 1. For test 3, option index 1
    // stores 2 in LinesDensity. Choosing the stored value again returns without drawing; other
    // tests store nothing here and just draw.
    int *const stored[] = {&m_settings.PurityColor, &m_settings.DotsDensity, &m_settings.LinesDensity,
                           &m_settings.RatioDetail, &m_settings.BalanceLevel};
    const int test = m_settings.CurrentTest;
    if (test >= 1 && test <= 5) {
        int &choice = *stored[test - 1];
        if (choice == index + 1)
            return;
        choice = index + 1;
    }
    m_routines.DrawCurrentTest();
}

// Stores the box's value in the row belonging to the current test, then calls enableTimer2. Test 7
// leaves early, since invertDisplay changes the picture itself.
void RasCpnl::checkChanged(int index)
{
    if (m_settings.Busy)
        return;
    const int value = m_check1[index]->value();
    auto &kept = m_settings.PanelCheckState;
    switch (m_settings.CurrentTest) {
    case 1:
        kept[patterns::PurityChecks][index] = value;
        break;
    case 2:
        kept[patterns::DotsChecks][index] = value;
        break;
    case 3:
        kept[patterns::LinesChecks][index] = value;
        break;
    case 6:
        kept[patterns::ResolutionAndTypeChecks][index] = value;
        break;
    case 7:
        invertDisplay(value);
        return;
    case 8:
        // The third box is shown only while the second one is checked.
        if (index == 1)
            m_check1[2]->setVisible(value == 1);
        kept[patterns::BarsChecks][index] = value;
        break;
    default:
        break;
    }
    m_display.enableTimer2();
}

void RasCpnl::invertDisplay(int value)
{
    // Inverting in place is cheaper than drawing the type field again.
    setPointer(platform::Pointer::Hourglass);
    m_display.setPointer(platform::Pointer::Hourglass);
    m_settings.Busy = true;
    m_settings.PanelCheckState[patterns::ResolutionAndTypeChecks][2] = value;
    platform::Surface &surface = m_display.surface();
    // Combining with the same colour twice gives back the original pixels, so one fill serves for
    // both checking and unchecking. The mode must return to Copy afterwards, or later drawing
    // would be combined with the picture as well.
    surface.state().drawMode = platform::DrawMode::Xor;
    surface.filledBox({0, 0}, {float(surface.width() - 1), float(surface.height() - 1)}, surface.state().foreground);
    surface.state().drawMode = platform::DrawMode::Copy;
    m_display.presentChanges();
    m_settings.Busy = false;
    m_display.setPointer(platform::Pointer::Default);
    setPointer(platform::Pointer::Default);
}

// Column 0 of Check2Row belongs to test 1 and column 1 to test 3. The value is stored before
// ConfigurePanelForTest, which derives the controls' states from the settings.
void RasCpnl::check2Changed()
{
    if (m_settings.Busy)
        return;
    const int value = m_check2->value();
    if (m_settings.CurrentTest == 1)
        m_settings.PanelCheckState[patterns::Check2Row][0] = value;
    else if (m_settings.CurrentTest == 3)
        m_settings.PanelCheckState[patterns::Check2Row][1] = value;
    ConfigurePanelForTest();
    m_display.enableTimer2();
}

void RasCpnl::powerOff()
{
    PanelFace(m_face, m_faceMetrics, faceGeometry()).darkenLamp();
    // Asks for the change to be shown immediately, so the lamp goes dark before the collapse
    // starts.
    presentFace(true);
    m_routines.PowerOffCollapse();
}

// TopicHelp is false just for this call, which opens the index, and then returns to the value load
// gave it.
void RasCpnl::helpIndex()
{
    m_settings.TopicHelp = false;
    m_help.ShowTestHelp();
    m_settings.TopicHelp = true;
}

// The bar order is shifted in place in the settings, so each click continues from the last order.
void RasCpnl::colourShift()
{
    if (m_settings.Busy)
        return;
    patterns::ShiftBarColors(m_settings.BarColorOrder);
    m_routines.DrawColorBars();
}

void RasCpnl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_faceImage);
    // The two line controls along the list's lower and right edges, end points included.
    for (const QLine &line : m_line1) {
        // At 96 DPI the right edge runs upwards, from y 105 to y 84, so its rectangle has to be
        // normalised before it can be filled.
        const QRect covered = QRect(line.p1(), line.p2()).normalized();
        painter.fillRect(covered, LineGrey);
    }
}

// Closing ends the whole program, with the help closed first. Hiding the panel, by Esc or a right
// click, does not come through here.
void RasCpnl::closeEvent(QCloseEvent *event)
{
    m_help.CloseHelp();
    event->accept();
    QCoreApplication::quit();
}

} // namespace rastly::panel
