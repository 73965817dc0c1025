#include "run_commands_test.h"

#include "exit_child.h"
#include "globe_run.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

// Each Start clicks the next one in the event step after its first frame, so
// fifty runs wait inside one another; one Stop ends them all, the innermost
// first, and no run composes another frame. A good Start then draws as before.
void RunCommandsTest::fiftyNestedStartsEndWithOneStop()
{
    constexpr int kLevels = 50;
    constexpr int kShowsToFirstFrame = 3; // the background twice, then the frame
    ShellFixture f;
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun(f).click();
    const Image32 firstPicture = f.globe->viewImage;

    ViewShows shows(f.panel->Draw3D());
    QObject timerContext;
    int depth = 0, deepest = 0, showsAtClick = 0, showsAtStop = -1;
    std::function<void()> nestOrStop;
    const auto clickStart = [&] {
        showsAtClick = shows.count();
        QTimer::singleShot(0, &timerContext, nestOrStop);
        deepest = std::max(deepest, ++depth);
        f.panel->Start_Button->click();
        --depth;
    };
    nestOrStop = [&] {
        if (shows.count() - showsAtClick < kShowsToFirstFrame) {
            QTimer::singleShot(0, &timerContext, nestOrStop);
        } else if (depth < kLevels) {
            clickStart();
        } else {
            showsAtStop = shows.count();
            f.panel->Stop_Button->click();
        }
    };
    QCoreApplication::processEvents();
    clickStart();
    QCOMPARE(deepest, kLevels);
    QCOMPARE(depth, 0);
    QCOMPARE(shows.count(), showsAtStop);
    QCOMPARE(f.errors, QStringList());

    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    QVERIFY(f.globe->viewImage == firstPicture);
}

// Exit ends the process at once, so it is watched from outside: this test
// executable is started again as the program (see exit_child.h). The click
// made while the passes run waits in the queue until the first frame's event
// step; there Exit hides the view and ends the process with code 0, and no
// further frame is shown.
void RunCommandsTest::exitDuringThePassesEndsTheProcessAfterTheFirstFrame()
{
    ShellFixture f;
    writeGoodPictures(f);
    QProcess child;
    // Ending at once frees nothing, by design; a sanitizer build must not
    // count that as a leak.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kExitChildOption, f.folder.path()});
    QVERIFY(child.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()),
             QStringLiteral("Exit clicked\nframe shown\nexit 0, view hidden\n"));
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));
}
