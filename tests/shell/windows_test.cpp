#include "windows_test.h"

#include "shell_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

void WindowsTest::viewWindowIsBorderlessWhiteAndCentred()
{
    ShellFixture f;
    TDraw3D& view = f.panel->Draw3D();
    QVERIFY(view.isVisible());
    QCOMPARE(view.windowTitle(), QStringLiteral("3-D View Window "));
    QVERIFY(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(view.size(), QSize(1024, 768));
    QCOMPARE(view.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    Image24 white(1024, 768);
    white.fill(255, 255, 255);
    QVERIFY(f.globe->viewImage == white);
    QCOMPARE(view.grab().toImage().pixel(500, 400), qRgb(255, 255, 255));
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
    QVERIFY(!f.globe->buffers.StopRequested);
}

void WindowsTest::closingTheViewWindowEndsTheProgramAndStopsTheGlobe()
{
    ShellFixture f;
    QTimer::singleShot(0, &f.panel->Draw3D(), &QWidget::close);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(f.globe->buffers.StopRequested);
}

void WindowsTest::exitHidesTheViewAndEndsWithCodeZero()
{
    ShellFixture f;
    QTest::mouseClick(f.panel->Exit_Button, Qt::LeftButton);
    QVERIFY(!f.panel->Draw3D().isVisible());
    QCOMPARE(f.exitCode, std::optional<int>(0));
}
