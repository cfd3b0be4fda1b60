#include "control_panel.h"

#include "patterns/pattern_description.h"
#include "patterns/renderers/bars.h"
#include "desktop/restore_watch.h"
#include "desktop/window_activation.h"
#include "desktop/window_manager_hints.h"
#include "desktop/window_placement.h"
#include "desktop/window_system.h"
#include "resources/bitmaps.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cassert>
#include <utility>

namespace rastly::panel {

namespace {

// How long a Wayland compositor is given to take the keyboard from a window it minimises: a
// frame or two, well under what a user notices.
constexpr int MinimiseAnswerWait = 250;

const QColor Cyan(0, 255, 255);
const QColor LineGrey(192, 192, 192);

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

// A check box or option button on the black option area: cyan caption, and its box or circle
// light with a dark frame and a dark mark, to be seen whether set or clear.
void colourOptionControl(QWidget *control)
{
    colourControl(control, Qt::black, Cyan);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    control->setPalette(palette);
}

void applyChange(QAbstractButton *control, const patterns::ControlChange &change)
{
    if (change.caption)
        control->setText(patterns::captionText(*change.caption));
    if (change.visible)
        control->setVisible(*change.visible);
}

int logicalDpiOf(const QScreen &screen) { return int(screen.logicalDotsPerInchX() + 0.5); }

} // namespace

ControlPanel::ControlPanel(patterns::SharedSettings &settings, patterns::PatternDrawing &drawing,
                           patterns::ProgramHelp &help, Display &display)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_settings(settings),
      m_drawing(drawing), m_help(help), m_display(display),
      m_layout(panelLayoutFor(logicalDpiOf(*display.widget()->screen())))
{
    setObjectName(QStringLiteral("controlPanel"));
    setScreen(display.widget()->screen());
    setWindowIcon(resources::programIcon());
    setFixedSize(m_layout.client);
    // A small sans serif like the panels of old equipment; long captions fit their controls.
    setFont(QFont(QStringLiteral("Arial"), 8));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_face = raster::Surface(m_layout.client.width(), m_layout.client.height());
    m_face.filledBox({0, 0}, {float(m_face.width()), float(m_face.height())}, raster::rgb(128, 128, 128));
    m_face.takeChangedRect();
    m_faceImage = QImage(reinterpret_cast<uchar *>(m_face.bits()), m_face.width(), m_face.height(),
                         m_face.bytesPerLine(), QImage::Format_RGB32);
    createControls();
    placeControls();
    // A dialog of the display's (made so at its first showing): window managers
    // keep it above the full-screen display and take it to the display's icon and back with
    // it. The display holds back its input while it shows.
    winId();
    windowHandle()->installEventFilter(this);
    desktop::requestTitleBarWithoutSizeButtons(*this);
    new desktop::RestoreWatch(*this);
}

ControlPanel::~ControlPanel()
{
    // Hiding while the window is taken down moves the focus; the face is gone by then.
    m_testStrip->setFocusHandlers({}, {});
}

void ControlPanel::createControls()
{
    m_testStrip = new TileStrip(this);
    m_testStrip->setObjectName(QStringLiteral("testStrip"));
    m_testStrip->setStripPicture(resources::testStripBitmap());
    m_testStrip->setFocusHandlers(
        [this] {
            m_gestureKeyMask = 0;
            drawStripBrackets(15, 14);
        },
        [this] { drawStripBrackets(7, 7); });

    m_testList = new controls::DropDownList(this);
    m_testList->setObjectName(QStringLiteral("testList"));
    colourControl(m_testList, Qt::black, Cyan);
    // The open list too: the style would give it the desktop's menu colours.
    m_testList->styleOpenListWith([](QWidget &view) { colourControl(&view, Qt::black, Cyan); });
    connect(m_testList, &QComboBox::activated, this, [this] { listChanged(); });

    auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QCoreApplication::translate("ControlPanel", caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    m_helpButton = button("helpButton", QT_TRANSLATE_NOOP("ControlPanel", "he&lp"));
    m_hideButton = button("hideButton", QT_TRANSLATE_NOOP("ControlPanel", "hi&de"));
    m_powerButton = button("powerButton", QT_TRANSLATE_NOOP("ControlPanel", "&Power"));
    connect(m_powerButton, &QPushButton::clicked, this, [this] { powerOff(); });
    connect(m_helpButton, &QPushButton::clicked, this, [this] { openHelpIndex(); });
    connect(m_hideButton, &QPushButton::clicked, this, [this] { hide(); });

    auto screw = [this](const char *name, resources::ScrewHead head) {
        auto *p = new controls::PictureBox(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setFocusPolicy(Qt::StrongFocus);
        p->setMarksFocus(true);
        p->resizeSurface(m_layout.aboutScrew.width(), m_layout.aboutScrew.height(), raster::rgb(128, 128, 128));
        p->setPicture(resources::screwHeadBitmap(head));
        return p;
    };
    m_aboutScrew = screw("aboutScrew", resources::ScrewHead::BottomRight);
    m_sourceScrew = screw("sourceScrew", resources::ScrewHead::TopLeft);

    m_optionArea = new controls::PictureBox(this);
    m_optionArea->setObjectName(QStringLiteral("optionArea"));
    m_optionArea->setFocusPolicy(Qt::StrongFocus);
    m_optionArea->setMarksFocus(true);
    m_optionArea->resizeSurface(m_layout.optionArea.width(), m_layout.optionArea.height(), raster::rgb(0, 0, 0));

    m_shiftButton = new QPushButton(QCoreApplication::translate("ControlPanel", "shif&t"), m_optionArea);
    m_shiftButton->setObjectName(QStringLiteral("shiftButton"));
    m_shiftButton->setAutoDefault(false);
    connect(m_shiftButton, &QPushButton::clicked, this, [this] { shiftBars(); });

    m_modeCheck = new controls::CheckBox(m_optionArea);
    m_modeCheck->setObjectName(QStringLiteral("modeCheck"));
    m_modeCheck->setText(QCoreApplication::translate("ControlPanel", "Scales"));
    m_modeCheck->hide();
    connect(m_modeCheck, &QCheckBox::clicked, this, [this] { modeCheckChanged(); });
    colourOptionControl(m_modeCheck);
    for (int i = 0; i < 3; ++i) {
        m_optionChecks[i] = new controls::CheckBox(m_optionArea);
        m_optionChecks[i]->setObjectName(QStringLiteral("optionCheck%1").arg(i));
        m_optionChecks[i]->hide();
        connect(m_optionChecks[i], &QCheckBox::clicked, this, [this, i] { optionCheckChanged(i); });
        colourOptionControl(m_optionChecks[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_optionButtons[i] = new QRadioButton(m_optionArea);
        m_optionButtons[i]->setObjectName(QStringLiteral("optionButton%1").arg(i));
        colourOptionControl(m_optionButtons[i]);
        // Also a click on the button already selected, which changes nothing then.
        connect(m_optionButtons[i], &QRadioButton::clicked, this, [this, i] { optionButtonSelected(i); });
    }
    m_optionButtons[0]->setChecked(true);

    routeEvents();

    const QWidget *order[] = {m_testStrip,        m_testList,         m_shiftButton,     m_modeCheck,
                              m_optionChecks[0],  m_optionChecks[1],  m_optionChecks[2], m_optionButtons[0],
                              m_optionButtons[1], m_optionButtons[2], m_helpButton,      m_hideButton,
                              m_powerButton,      m_aboutScrew,       m_sourceScrew,     m_optionArea};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i - 1]), const_cast<QWidget *>(order[i]));
}

void ControlPanel::placeControls()
{
    const PanelLayout &l = m_layout;
    m_testStrip->setGeometry(l.testStrip);
    m_testList->setFixedSize(l.testList.size());
    m_testList->move(l.testList.topLeft());
    for (const auto &[control, place] : {std::pair<QWidget *, QRect>{m_powerButton, l.powerButton},
                                         {m_helpButton, l.helpButton},
                                         {m_hideButton, l.hideButton},
                                         {m_aboutScrew, l.aboutScrew},
                                         {m_sourceScrew, l.sourceScrew},
                                         {m_optionArea, l.optionArea},
                                         {m_shiftButton, l.shiftButton},
                                         {m_modeCheck, l.modeCheck}}) {
        control->setGeometry(place);
    }
    for (int i = 0; i < 3; ++i) {
        m_optionChecks[i]->setGeometry(l.optionChecks[i]);
        m_optionButtons[i]->setGeometry(l.optionButtons[i]);
    }
    m_listEdges = l.listEdges;
}

controls::CheckBox *ControlPanel::optionCheck(int index) const
{
    assert(index >= 0 && index < 3);
    return m_optionChecks[index];
}

QRadioButton *ControlPanel::optionButton(int index) const
{
    assert(index >= 0 && index < 3);
    return m_optionButtons[index];
}

bool ControlPanel::load(const QString &commandLine, const patterns::StartingTest &firstTest)
{
    setPointer(desktop::Pointer::Hourglass);
    // The start-up's hourglass ends with it, on every path out: a drawing shows its own, and a
    // program minimised before its first picture draws none that would end it.
    const auto startUpOver = qScopeGuard([this] {
        if (m_settings.busy)
            return;
        m_display.setPointer(desktop::Pointer::Default);
        setPointer(desktop::Pointer::Default);
    });
    if (!m_display.loadDisplay())
        return false;
    const bool demonstration = commandLine.toLower() == QLatin1String("/auto");
    // Before the patterns show; the unattended demonstration waits for nobody.
    if (!demonstration)
        m_display.noticeResampledScreen();
    m_display.setPointer(desktop::Pointer::Hourglass);

    m_settings.busy = false;
    for (const patterns::Pattern test : patterns::AllPatterns)
        if (patterns::isListed(test))
            m_testList->addItem(patterns::listEntryText(test));
    m_choice = {};
    m_choice.pattern = firstTest.test;
    m_choice.purity.scales = firstTest.scales;
    if (m_layout.scaled) {
        m_listEdges = {scaled::ListEdges[0], scaled::ListEdges[1]};
        // The list ends above its light lower edge, as it does in the design layout.
        m_testList->setFixedHeight(scaled::ListEdges[0].y1() - m_testList->y());
        m_optionChecks[1]->move(m_optionChecks[1]->x(), scaled::SecondRowTop);
        m_optionButtons[1]->move(m_optionButtons[1]->x(), scaled::SecondRowTop);
    }

    // The list's first selection draws nothing: the display draws its first picture as it shows.
    const bool listed = patterns::isListed(m_choice.pattern);
    m_lastListIndex = patterns::listIndexOf(m_choice.pattern);
    m_testList->setCurrentIndex(m_lastListIndex);
    if (listed)
        configureForTest();
    else
        hideOptionControls();
    markStripTile(m_choice.pattern);
    m_display.showDisplay();
    if (demonstration) {
        m_display.startDemonstration();
        return true;
    }
    if (!m_help.checkHelpFile())
        return false;
    // The picture first: the panel's face, its fonts and the pointers are made a moment later.
    m_display.afterFirstPicture([this] { showModal(); });
    return true;
}

void ControlPanel::prepareWindow()
{
    m_windowPrepared = true;
    desktop::placeCentredAQuarterDown(*this);
    // The display goes where the user takes the panel: to the monitor under test.
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *screen) {
        if (screen)
            m_display.moveToScreen(*screen);
    });
    desktop::makeTransientFor(*this, *m_display.widget());
    // The display's entry in task lists bears the program's title; where the window manager would
    // number the panel's title bar for bearing it too, the panel adds the name on its face.
    setWindowTitle(
        desktop::windowManagerNumbersEqualTitles(*this)
            ? QStringLiteral("%1 %2").arg(patterns::AppTitle, QCoreApplication::translate("PanelFace", "Control Panel"))
            : patterns::AppTitle);
}

void ControlPanel::showModal()
{
    // The compositor's answer to a minimise decides whether the panel comes; a minimised
    // program brings it back with the display.
    if (m_minimiseAsked || m_display.isDisplayMinimised())
        return;
    // Its place and its ties to the display ask the window manager and wait for its answers:
    // made at its first showing, after the display's first picture.
    if (!m_windowPrepared)
        prepareWindow();
    // The display's entry stands for the program in task lists.
    desktop::keepOutOfTaskList(*this);
    // A Wayland compositor lets a window take the focus once it is on the screen, not before:
    // a request made earlier would use up the launcher's token.
    m_activateWhenExposed = desktop::onWayland() && !isVisible();
    setAttribute(Qt::WA_ShowWithoutActivating, m_activateWhenExposed);
    // Otherwise the showing takes the panel, and the display after it, back to the output the
    // panel was first placed on.
    if (desktop::compositorManagesWindows())
        desktop::keepPlaceOnItsScreen(*this);
    show();
    // Where the user left it, as the X server had it: Qt's own idea of the place can be off by
    // the title bar's height (mutter), which would move the panel at every showing.
    if (m_hiddenAt)
        desktop::moveInnerAreaTo(*this, *std::exchange(m_hiddenAt, std::nullopt));
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (m_activateWhenExposed)
        desktop::raiseBelowItsModal(*this);
    else
        bringAboveDisplay();
}

void ControlPanel::bringAboveDisplay()
{
    desktop::raiseBelowItsModal(*this);
    desktop::activateForInput(*this);
}

void ControlPanel::minimise()
{
    m_display.minimiseDisplay();
    if (!desktop::compositorManagesWindows())
        return;
    // A Wayland compositor does not say whether it minimised the display. One that did takes
    // the keyboard away at once; one that kept the program in front (it still has the
    // keyboard a moment later) gives the user the panel instead, focused above the display, so
    // that nothing is left without input.
    m_minimiseAsked = true;
    QTimer::singleShot(MinimiseAnswerWait, this, [this] {
        m_minimiseAsked = false;
        if (QGuiApplication::focusWindow())
            showModal();
        else
            m_minimisedUnreported = true;
    });
}

void ControlPanel::displayActivated()
{
    if (std::exchange(m_minimisedUnreported, false) && !m_settings.demonstrationRunning)
        showModal();
}

void ControlPanel::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A panel of fixed size does not grow: a title bar that Qt draws itself (GNOME on
    // Wayland) offers to maximise it all the same.
    if (isMaximized() || isFullScreen())
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The program minimises and restores as one, to the display's icon: a window manager that
    // minimised the panel alone takes the display too, and brings it back with the panel.
    if (isMinimized() && !m_display.isDisplayMinimised())
        minimise();
    else if (!isMinimized() && m_display.isDisplayMinimised())
        m_display.widget()->setWindowState(m_display.widget()->windowState() & ~Qt::WindowMinimized);
}

void ControlPanel::showChoice(const patterns::PatternChoice &choice)
{
    m_choice = choice;
    // The hidden test leaves the list and the option controls as they are.
    if (!patterns::isListed(choice.pattern)) {
        m_drawing.drawCurrentTest(m_choice);
    } else if (m_lastListIndex == patterns::listIndexOf(choice.pattern)) {
        // The list already shows this test (the hidden test came in between): selecting it
        // again would change nothing, so configure and draw here.
        configureForTest();
        m_drawing.drawCurrentTest(m_choice);
    } else {
        chooseListed(choice.pattern);
    }
}

void ControlPanel::configureForTest()
{
    // Busy while the controls change, so that nothing draws; a drawing that was running when
    // the user's click came goes on busy.
    const bool wasBusy = std::exchange(m_settings.busy, true);
    applyConfiguration(patterns::panelConfigurationFor(m_choice, m_layout.scaled));
    m_settings.busy = wasBusy;
}

void ControlPanel::applyConfiguration(const patterns::PanelConfiguration &c)
{
    for (int i = 0; i < 3; ++i)
        applyChange(m_optionButtons[i], c.optionButtons[i]);
    if (c.selectedOption) {
        m_optionButtons[*c.selectedOption - 1]->setChecked(true);
    } else if (c.optionButtons[0].visible.value_or(false)) {
        // Shown with none selected: exclusive buttons clear only with their exclusion off.
        for (QRadioButton *option : m_optionButtons) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    if (c.optionLeft)
        for (QRadioButton *option : m_optionButtons)
            option->move(*c.optionLeft, option->y());
    for (int i = 0; i < 3; ++i) {
        if (c.optionChecks[i].value)
            m_optionChecks[i]->setValue(*c.optionChecks[i].value);
        applyChange(m_optionChecks[i], c.optionChecks[i]);
    }
    if (c.modeCheck.value)
        m_modeCheck->setValue(*c.modeCheck.value);
    applyChange(m_modeCheck, c.modeCheck);
    if (c.shiftButtonVisible)
        m_shiftButton->setVisible(*c.shiftButtonVisible);
}

FaceGeometry ControlPanel::faceGeometry() const
{
    FaceGeometry g;
    g.client = m_layout.client;
    g.stripAsLaidOut = m_testStrip->geometry();
    g.strip = m_testStrip->pos();
    g.optionArea = m_optionArea->geometry();
    g.powerButton = m_powerButton->pos();
    g.logicalDpi = int(1440 / m_layout.twipsPerPixel + 0.5);
    return g;
}

void ControlPanel::drawFace()
{
    FaceGeometry geometry = faceGeometry();
    // The strip takes its bitmap's size; the groove was laid out round the size it had.
    m_testStrip->autoSize();
    if (m_layout.scaled)
        m_testStrip->move(scaled::Strip);
    geometry.strip = m_testStrip->pos();
    m_faceMetrics = FaceMetrics::forLayout(m_layout.scaled);
    // Shown enlarged, the face's own pixels would double its texts' pixels too.
    m_sharpFaceTexts = devicePixelRatioF() > 1;
    PanelFace(m_face, m_faceMetrics, geometry, faceTexts())
        .drawFace(m_optionArea->surface(), m_optionArea->font(),
                  m_sharpFaceTexts ? &m_optionArea->sharpTexts() : nullptr);
    m_optionArea->presentChanges();
    drawCornerScrews();
}

void ControlPanel::drawStripBrackets(int lineColour, int labelColour)
{
    PanelFace(m_face, m_faceMetrics, faceGeometry(), faceTexts()).drawStripBrackets(lineColour, labelColour);
    presentFace(true);
}

void ControlPanel::drawCornerScrews()
{
    PanelFace(m_face, m_faceMetrics, faceGeometry()).copyCornerScrews(m_sourceScrew->surface());
    if (m_layout.scaled) {
        m_aboutScrew->move(scaled::AboutScrew);
        m_sourceScrew->move(scaled::SourceScrew);
    }
    presentFace();
}

void ControlPanel::presentFace(bool immediately) { controls::presentSurfaceChanges(*this, m_face, immediately); }

void ControlPanel::setPointer(desktop::Pointer pointer)
{
    // A pointer shape is read from the cursor theme when first used: only once the panel shows.
    m_pointer = pointer;
    if (isVisible())
        setCursor(desktop::cursorShapeOf(pointer));
}

void ControlPanel::showEvent(QShowEvent *event)
{
    // Made when the panel first shows, which is after the display's first picture.
    if (!std::exchange(m_faceDrawn, true))
        drawFace();
    setCursor(desktop::cursorShapeOf(m_pointer));
    QDialog::showEvent(event);
}

void ControlPanel::listChanged()
{
    if (m_settings.busy)
        return;
    if (isVisible())
        m_testStrip->setFocus();
    const int index = m_testList->currentIndex();
    if (m_lastListIndex == index)
        return;
    m_choice.pattern = *patterns::listedPattern(index);
    m_lastListIndex = index;
    configureForTest();
    m_drawing.drawCurrentTest(m_choice);
}

// A click on an option control while a drawing runs (in one of its message passes) is
// remembered at once, so that the panel never shows a choice other than the remembered one. A
// check box's change is drawn by the drawing itself, which reads its options after its first
// pass (the gratings and the type field read theirs again at their end). An option button's
// change moves the picture's lines, which a drawing that did not clear the display first would
// draw over the old ones: the test is drawn again once the drawing has ended.

void ControlPanel::optionButtonSelected(int index)
{
    const patterns::PatternDescription &test = patterns::describe(m_choice.pattern);
    if (int *const choice = test.bindOptions(m_choice).choice) {
        if (*choice == index + 1)
            return;
        *choice = index + 1;
        if (test.optionChosen)
            test.optionChosen(m_choice);
    }
    if (m_settings.busy)
        m_display.startRedrawTimer();
    else
        m_drawing.drawCurrentTest(m_choice);
}

void ControlPanel::optionCheckChanged(int index)
{
    const patterns::PatternDescription &test = patterns::describe(m_choice.pattern);
    if (bool *const checked = test.bindOptions(m_choice).checks[std::size_t(index)])
        *checked = m_optionChecks[std::size_t(index)]->value() != 0;
    // A check box may show or hide another (the separators' colour).
    configureForTest();
    if (m_settings.busy)
        return;
    if (test.checkChange == patterns::CheckChange::InvertInPlace)
        invertDisplay();
    else
        m_display.startRedrawTimer();
}

void ControlPanel::invertDisplay()
{
    // Inverting in place is cheaper than drawing the type field again.
    setPointer(desktop::Pointer::Hourglass);
    m_display.setPointer(desktop::Pointer::Hourglass);
    m_settings.busy = true;
    raster::Surface &surface = m_display.surface();
    surface.state().drawMode = raster::DrawMode::Xor;
    surface.filledBox({0, 0}, {float(surface.width() - 1), float(surface.height() - 1)}, surface.state().foreground);
    surface.state().drawMode = raster::DrawMode::Copy;
    m_display.presentChanges();
    m_settings.busy = false;
    m_display.setPointer(desktop::Pointer::Default);
    setPointer(desktop::Pointer::Default);
}

void ControlPanel::modeCheckChanged()
{
    if (bool *const mode = patterns::describe(m_choice.pattern).bindOptions(m_choice).mode)
        *mode = m_modeCheck->value() != 0;
    configureForTest();
    // The mode changes what the test draws (the scales, the crosshair): drawn again once a
    // drawing that is running has ended.
    m_display.startRedrawTimer();
}

void ControlPanel::powerOff()
{
    PanelFace(m_face, m_faceMetrics, faceGeometry()).darkenLamp();
    presentFace(true);
    m_drawing.powerOffCollapse(m_choice);
}

void ControlPanel::openHelpIndex() { m_help.showLastTopic(); }

void ControlPanel::shiftBars()
{
    if (m_settings.busy)
        return;
    patterns::shiftBarColors(m_choice.bars.order);
    m_drawing.drawPattern(m_choice);
}

void ControlPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_faceImage);
    m_faceTexts.paint(painter);
    // The two line controls along the list's lower and right edges, end points included.
    // (A reversed QRect loses a row or column when normalised: the corners are sorted first.)
    for (const QLine &line : m_listEdges) {
        const QRect covered(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                            QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
        painter.fillRect(covered, LineGrey);
    }
}

void ControlPanel::setVisible(bool visible)
{
    // Hidden by the user (not minimised): the display takes the keyboard before the panel goes.
    if (!visible && isVisible() && !isMinimized())
        desktop::takeKeyboardFocus(*m_display.widget());
    if (!visible && isVisible())
        m_hiddenAt = desktop::innerPlaceOnScreen(*this);
    QDialog::setVisible(visible);
}

void ControlPanel::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Hidden by the user (not minimised): the display takes the keyboard.
    if (!event->spontaneous() && !isMinimized())
        desktop::activateForInput(*m_display.widget());
}

void ControlPanel::closeEvent(QCloseEvent *event)
{
    m_help.closeHelp();
    event->accept();
    QCoreApplication::quit();
}

} // namespace rastly::panel
