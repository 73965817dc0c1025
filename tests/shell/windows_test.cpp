#include "windows_test.h"

#include "panel_controls.h"
#include "panel_place.h"
#include "picture_folder.h"
#include "program_name.h"
#include "program_options.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <vector>

void WindowsTest::viewWindowIsBorderlessWhiteAndCentred()
{
    ShellFixture f;
    TDraw3D& view = f.panel->Draw3D();
    QVERIFY(view.isVisible());
    QCOMPARE(view.windowTitle(), QStringLiteral("3-D View Window "));
    QVERIFY(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(view.size(), QSize(1024, 768));
    QCOMPARE(view.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    Image32 white(1024, 768);
    white.fill(255, 255, 255);
    QVERIFY(f.globe->viewImage == white);
    QCOMPARE(view.grab().toImage().pixel(500, 400), qRgb(255, 255, 255));
}

// The window shows pixel (c, r) of the view image at (c + 1, r + 1); after a frame
// only the changed region is repainted, and it must show the new bytes exactly.
void WindowsTest::aRegionRepaintShowsTheViewImagesPixels()
{
    ShellFixture f;
    TDraw3D& view = f.panel->Draw3D();
    Image32& image = f.globe->viewImage;
    view.showImageNow();
    for (int r = 0; r < image.height(); ++r) {
        std::uint8_t* p = image.row(r);
        for (int c = 0; c < image.width(); ++c, p += Image32::kPixelBytes) {
            p[0] = std::uint8_t(c * 7 + r);
            p[1] = std::uint8_t(c + r * 3);
            p[2] = std::uint8_t(c ^ r);
        }
    }
    const QRect changed(50, 130, 601, 591);
    view.showImageNow(changed);
    const QImage shown = view.grab().toImage();
    for (const QPoint at : {changed.topLeft(), changed.bottomRight(), QPoint(333, 444), QPoint(50, 720)}) {
        const std::uint8_t* p = image.row(at.y()) + Image32::kPixelBytes * at.x();
        QCOMPARE(shown.pixel(at + QPoint(1, 1)), qRgb(p[2], p[1], p[0]));
    }
    QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255));
}

// The program's error box: the message with a full stop, under the program's name.
void WindowsTest::anErrorBoxHasTheProgramsNameAsItsTitle()
{
    const ErrorBox box;
    QString title, text;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible()) {
                title = shown->windowTitle();
                text = shown->text();
                shown->done(QMessageBox::Ok);
            }
    });
    box.show(QStringLiteral("Cannot load picture \"Lights.png\": file not found"));
    QCOMPARE(title, QStringLiteral("Globe"));
    QCOMPARE(text, QStringLiteral("Cannot load picture \"Lights.png\": file not found."));
}

void WindowsTest::programDirIsTheExecutablesFolder()
{
    Globe globe;
    TControl_Panel panel(globe);
    QCOMPARE(QString::fromStdString(globe.ProgramDir), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// The window manager's close button and Alt+F4 both send the panel a close
// event; the program then ends as Exit ends it.
void WindowsTest::closingThePanelIsExit()
{
    ShellFixture f;
    QVERIFY(f.panel->close());
    QCOMPARE(f.exitCode, std::optional<int>(0));
    QVERIFY(!f.panel->Draw3D().isVisible());
}

void WindowsTest::thePanelCanBeNeitherResizedNorMaximised()
{
    ShellFixture f;
    TControl_Panel& panel = *f.panel;
    const QSize client(301, 250);
    QCOMPARE(panel.minimumSize(), client);
    QCOMPARE(panel.maximumSize(), client);
    // The panel names its buttons itself, so the desktop adds no maximise button.
    const Qt::WindowFlags flags = panel.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    panel.resize(600, 500);
    QCOMPARE(panel.size(), client);
}

void WindowsTest::thePanelOpensClearOfTheView_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");
    const QSize outer = kPanelOuterSize;
    // Over the view only where no side has room, then at the screen's right edge.
    QTest::newRow("1024x768, over") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << outer << QPoint(715, 491);
    QTest::newRow("1280x1024, over") << QRect(0, 0, 1280, 1024) << QRect(128, 128, 1024, 768) << outer
                                     << QPoint(971, 498);
    QTest::newRow("1366x768, over") << QRect(0, 0, 1366, 768) << QRect(171, 0, 1024, 768) << outer
                                    << QPoint(1057, 491);
    // 288 pixels each side of the view: 21 too few for the panel.
    QTest::newRow("1600x1000, over") << QRect(0, 0, 1600, 1000) << QRect(288, 116, 1024, 768) << outer
                                     << QPoint(1291, 498);
    QTest::newRow("1920x1080, right") << QRect(0, 0, 1920, 1080) << QRect(448, 156, 1024, 768) << outer
                                      << QPoint(1472, 498);
    QTest::newRow("2560x1440, right") << QRect(0, 0, 2560, 1440) << QRect(768, 336, 1024, 768) << outer
                                      << QPoint(1792, 498);
    QTest::newRow("3840x2160, own place") << QRect(0, 0, 3840, 2160) << QRect(1408, 696, 1024, 768) << outer
                                          << QPoint(770, 498);
    QTest::newRow("view off centre, left") << QRect(0, 0, 1920, 1080) << QRect(800, 156, 1024, 768) << outer
                                           << QPoint(491, 498);
    QTest::newRow("1080x1920, below") << QRect(0, 0, 1080, 1920) << QRect(28, 576, 1024, 768) << outer
                                      << QPoint(770, 1344);
    // The described place lies on the first screen, not on the view's.
    QTest::newRow("second screen, right") << QRect(1920, 0, 1920, 1080) << QRect(2368, 156, 1024, 768) << outer
                                          << QPoint(3392, 498);
    // The frame counts: a wider one no longer fits right of the view.
    QTest::newRow("1920x1080, wide frame, over") << QRect(0, 0, 1920, 1080) << QRect(448, 156, 1024, 768)
                                                 << QSize(460, 277) << QPoint(1460, 498);
    // A dock along the screen's right edge leaves the room left of the view.
    QTest::newRow("dock on the right, left") << QRect(0, 0, 1700, 1080) << QRect(448, 156, 1024, 768) << outer
                                             << QPoint(139, 498);
    QTest::newRow("panel taller than the screen") << QRect(0, 0, 1024, 200) << QRect(0, 0, 1024, 768) << outer
                                                  << QPoint(715, 0);
}

void WindowsTest::thePanelOpensClearOfTheView()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, view);
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QCOMPARE(PanelPlace(screen, view, frame), place);
}

// On the test's screen no side of the view has room, so the panel lies whole
// on the screen at its right edge.
void WindowsTest::thePanelOpensWhereItsRulePutsIt()
{
    ShellFixture f;
    const QRect screen = f.panel->Draw3D().screen()->availableGeometry();
    const QRect view = f.panel->Draw3D().frameGeometry();
    QCOMPARE(f.panel->pos(), PanelPlace(screen, view, kPanelOuterSize));
    QVERIFY(screen.contains(QRect(f.panel->pos(), kPanelOuterSize)));
}

void WindowsTest::closingTheViewWindowEndsTheProgramAndStopsTheGlobe()
{
    ShellFixture f;
    QTimer::singleShot(0, &f.panel->Draw3D(), &QWidget::close);
    // A guard against a close that never ends the loop; it dies with the test.
    const QObject watchdogContext;
    QTimer::singleShot(5000, &watchdogContext, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(f.globe->runControl.stopRequested());
}

void WindowsTest::exitHidesTheViewAndEndsWithCodeZero()
{
    ShellFixture f;
    QTest::mouseClick(PanelButton(*f.panel, CommandId::Exit), Qt::LeftButton);
    QVERIFY(!f.panel->Draw3D().isVisible());
    QCOMPARE(f.exitCode, std::optional<int>(0));
}

// The fixture's folder holds no pictures, so the click shows the background's
// error: the sign that Start ran, and ran only once the event loop did.
void WindowsTest::theStartOptionClicksStartOnceTheWindowsAreUp()
{
    ShellFixture f;
    ClickStartWhenUp(*f.panel);
    QVERIFY(f.errors.isEmpty());
    QTRY_COMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors[0].contains(QStringLiteral("VESZEM1.png")), qPrintable(f.errors[0]));
}

// The command line is answered before any window exists: the same with no
// display at all (no platform named, no X or Wayland display) as with one.
void WindowsTest::theCommandLineNamesItsOptions()
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString says;
        int lines;
    };
    const QString version = QStringLiteral("globe %1\n").arg(QLatin1String(kProgramVersion));
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("--start"), -1},
        {{QStringLiteral("--help")}, 0, QStringLiteral("--fullscreen"), -1},
        {{QStringLiteral("--fullscreen"), QStringLiteral("--start"), QStringLiteral("--version")}, 0, version, 1},
        {{QStringLiteral("--version")}, 0, version, 1},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0, version, 1},
        {{QStringLiteral("--bogus")}, 1, QStringLiteral("bogus"), 1},
        {{QStringLiteral("--start"), QStringLiteral("-x")}, 1, QStringLiteral("'x'"), 1},
    };
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        noDisplay.remove(QString::fromLatin1(name));
    QProcessEnvironment offscreen = noDisplay;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QProcessEnvironment& environment : {noDisplay, offscreen})
        for (const Case& c : cases) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(GLOBE_PATH), c.arguments);
            QVERIFY(program.waitForFinished(10000));
            const QString said =
                QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
            QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(said));
            QCOMPARE(program.exitCode(), c.exitCode);
            QVERIFY2(said.contains(c.says), qPrintable(said));
            if (c.lines > 0)
                QCOMPARE(said.count(QLatin1Char('\n')), c.lines);
        }
}

// The floor program's way in: a frame composer set on the panel composes every
// frame the loop shows, with the switches of the boxes, in place of the
// program's frame.
void WindowsTest::aFrameComposerSetOnThePanelComposesEveryFrameShown()
{
    ShellFixture f;
    const PictureFolder pictures;
    f.globe->ProgramDir = pictures.dir();
    f.panel->setTicked(SwitchId::Sun, true);
    std::vector<bool> sunOfEachFrame;
    f.panel->setFrameComposer([&](Globe& globe, FrameSwitches switches) {
        sunOfEachFrame.push_back(switches.sun && !switches.nightLight);
        globe.viewImage.fill(1, 2, 3);
    });
    int shown = 0;
    QObject::connect(&f.panel->Draw3D(), &TDraw3D::frameShown, [&] {
        if (++shown == 3)
            f.globe->runControl.requestStop();
    });
    QTest::mouseClick(PanelButton(*f.panel, CommandId::Start), Qt::LeftButton);
    f.waitForTheRunToEnd();
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(QLatin1Char('\n'))));
    QCOMPARE(sunOfEachFrame, std::vector<bool>(3, true));
    const std::uint8_t* globePixel = f.globe->viewImage.row(431) + Image32::kPixelBytes * 227;
    QCOMPARE((std::vector<int>{globePixel[0], globePixel[1], globePixel[2]}), (std::vector<int>{3, 2, 1}));
}
