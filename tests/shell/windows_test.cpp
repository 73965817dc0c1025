#include "windows_test.h"

#include "picture_folder.h"
#include "program_options.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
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

void WindowsTest::closingThePanelOnlyHidesIt()
{
    ShellFixture f;
    f.panel->close();
    QVERIFY(!f.panel->isVisible());
    QVERIFY(f.panel->Draw3D().isVisible());
    QVERIFY(!f.globe->runControl.stopRequested());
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
    QTest::mouseClick(f.panel->Exit_Button, Qt::LeftButton);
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

void WindowsTest::theCommandLineNamesItsOptions()
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString says;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("--start")},
        {{QStringLiteral("--bogus")}, 1, QStringLiteral("bogus")},
    };
    for (const Case& c : cases) {
        QProcess program;
        program.start(QStringLiteral(GLOBE_PATH), c.arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), c.exitCode);
        const QString said = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(said.contains(c.says), qPrintable(said));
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
    f.panel->CheckBoxSun->setChecked(true);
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
    QTest::mouseClick(f.panel->Start_Button, Qt::LeftButton);
    f.waitForTheRunToEnd();
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(QLatin1Char('\n'))));
    QCOMPARE(sunOfEachFrame, std::vector<bool>(3, true));
    const std::uint8_t* globePixel = f.globe->viewImage.row(431) + Image32::kPixelBytes * 227;
    QCOMPARE((std::vector<int>{globePixel[0], globePixel[1], globePixel[2]}), (std::vector<int>{3, 2, 1}));
}
