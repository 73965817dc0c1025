#include "run_commands_test.h"

#include "exit_child.h"
#include "frame_pacer.h"
#include "globe_run.h"
#include "process_memory.h"
#include "read_parameters.h"
#include "sun_of_now.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kShowsToFirstFrame = 3; // a Start shows its background twice, then the frame

// Less than the stack that a few Start commands nested inside one another take.
constexpr std::uintptr_t kStackOfOneRun = 16 * 1024;

// A clock that stands still while frames are composed and jumps to each
// refresh the pacer waits for, noting how long each wait was and how many
// frames the view had shown by then.
class SteppedClock : public PacerClock {
public:
    struct Wait {
        std::chrono::nanoseconds length;
        int framesShown;
    };

    explicit SteppedClock(std::function<int()> framesShown) : framesShown_(std::move(framesShown)) {}

    TimePoint now() const override { return now_; }
    void wakeAt(TimePoint moment, std::function<void()> wake) override
    {
        waits_.push_back({moment - now_, framesShown_()});
        now_ = moment;
        QTimer::singleShot(0, &timers_, std::move(wake));
    }
    void advance(std::chrono::nanoseconds time) { now_ += time; }
    const std::vector<Wait>& waits() const { return waits_; }

private:
    std::function<int()> framesShown_;
    QObject timers_;
    TimePoint now_{};
    std::vector<Wait> waits_;
};

} // namespace

// Each Start is clicked in the event step after the previous one's first
// frame, fifty times: the running loop serves each in place (background
// twice, then frames), on the stack where the first one turned. One Stop
// ends the run, and no further frame is composed. A good Start then draws as
// before.
void RunCommandsTest::fiftyStartsDuringARunEndWithOneStop()
{
    constexpr int kStarts = 50;
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun(f).click();
    const Image32 firstPicture = f.globe->viewImage;

    ViewShows shows(f.panel->Draw3D());
    QObject timerContext;
    StackSpan stack;
    int starts = 1, showsAtClick = 0, showsAtStop = -1;
    std::function<void()> startOrStop = [&] {
        stack.sample();
        if (shows.count() - showsAtClick < kShowsToFirstFrame) {
            QTimer::singleShot(0, &timerContext, startOrStop);
        } else if (starts < kStarts) {
            showsAtClick = shows.count();
            ++starts;
            QTimer::singleShot(0, &timerContext, startOrStop);
            f.panel->click(CommandId::Start);
        } else {
            showsAtStop = shows.count();
            f.panel->click(CommandId::Stop);
        }
    };
    QCoreApplication::processEvents();
    showsAtClick = shows.count();
    QTimer::singleShot(0, &timerContext, startOrStop);
    f.panel->click(CommandId::Start);
    f.waitForTheRunToEnd();
    QCOMPARE(starts, kStarts);
    QCOMPARE(shows.count(), showsAtStop);
    QVERIFY2(stack.span() < kStackOfOneRun, qPrintable(QString::number(stack.span())));
    QCOMPARE(f.errors, QStringList());

    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    QVERIFY(f.globe->viewImage == firstPicture);
}

// An impatient user: two thousand Starts while the globe turns, a hundred
// between two frames, each after a new sun longitude. The run turns on with
// the last Start's boxes, one Stop ends it, and the stack and the resident
// memory stay where one run has them. The maps are of one colour each, so
// with the sun on a frame depends on the boxes, not on the turn: the last
// frame is compared with the frame of one Start with those boxes.
void RunCommandsTest::twoThousandStartsDuringARunLeaveOneRun()
{
    constexpr int kStarts = 2000;
    constexpr int kStartsBetweenFrames = 100;
    constexpr int kFramesBeforeStop = 3;
    // The allocator may keep a few megabytes that the first Start served
    // freed; a run nested in another held a megabyte and more per level.
    constexpr long kResidentSlackKb = 8 * 1024;
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    f.panel->setTicked(SwitchId::Sun, true);

    ViewShows shows(f.panel->Draw3D());
    QObject timerContext;
    StackSpan stack;
    std::optional<ProcessMemory> oneRun, afterStarts;
    Image32 firstFrame, lastFrame;
    int starts = 0, stops = 0, showsAtClicks = 0, showsAtStop = -1;
    bool running = true;
    std::function<void()> clickOn = [&] {
        if (!running)
            return;
        stack.sample();
        const int shown = shows.count() - showsAtClicks;
        if (starts < kStarts && shown >= kShowsToFirstFrame) {
            if (!oneRun) {
                firstFrame = f.globe->viewImage;
                oneRun = ReadProcessMemory();
            }
            showsAtClicks = shows.count();
            for (int click = 0; click < kStartsBetweenFrames; ++click) {
                ++starts;
                f.panel->setBoxText(BoxId::SunLongit, QString::number(starts % 360));
                f.panel->click(CommandId::Start);
            }
        } else if (starts == kStarts && shown >= kShowsToFirstFrame + kFramesBeforeStop * (stops + 1)) {
            // A run that one Stop did not end gets another Stop some frames later.
            if (stops++ == 0) {
                afterStarts = ReadProcessMemory();
                lastFrame = f.globe->viewImage;
                showsAtStop = shows.count();
            }
            f.panel->click(CommandId::Stop);
        }
        QTimer::singleShot(0, &timerContext, clickOn);
    };
    QCoreApplication::processEvents();
    showsAtClicks = shows.count();
    QTimer::singleShot(0, &timerContext, clickOn);
    f.panel->click(CommandId::Start);
    f.waitForTheRunToEnd();
    running = false;

    QCOMPARE(starts, kStarts);
    QCOMPARE(stops, 1);
    QCOMPARE(shows.count(), showsAtStop);
    QCOMPARE(f.errors, QStringList());
    QVERIFY2(stack.span() < kStackOfOneRun, qPrintable(QString::number(stack.span())));
    QVERIFY(oneRun && afterStarts);
#if !defined(__SANITIZE_ADDRESS__) // its quarantine keeps freed memory resident on purpose
    QVERIFY2(afterStarts->residentKb - oneRun->residentKb < kResidentSlackKb,
             qPrintable(QStringLiteral("resident %1 kB after one Start's first frame, %2 kB after the Starts")
                            .arg(oneRun->residentKb)
                            .arg(afterStarts->residentKb)));
#endif

    QCOMPARE(f.panel->boxText(BoxId::SunLongit), QStringLiteral("200"));
    StartRun(f).click();
    QVERIFY(f.globe->viewImage == lastFrame);
    QVERIFY(!(lastFrame == firstFrame));
}

// While the view window is hidden the globe turns on, but nothing is drawn:
// no paint and no draw of the night lights, which every frame takes with the
// sun and the night light on. Shown again, the frames come back.
void RunCommandsTest::aHiddenViewIsNotDrawnWhileTheGlobeTurns()
{
    constexpr int kHiddenEventRounds = 200;
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    f.panel->setTicked(SwitchId::Sun, true);
    f.panel->setTicked(SwitchId::NightLight, true);
    TDraw3D& view = f.panel->Draw3D();
    ViewShows shows(view);
    QObject timerContext;
    int rounds = 0, showsWhenHidden = -1, showsBeforeShown = -1;
    double drawWhenHidden = -1, drawBeforeShown = -2;
    std::function<void()> keepHidden = [&] {
        if (++rounds < kHiddenEventRounds) {
            QTimer::singleShot(0, &timerContext, keepHidden);
            return;
        }
        showsBeforeShown = shows.count();
        drawBeforeShown = f.globe->random.ahead(0);
        view.show();
    };
    StartRun run(f);
    run.atFrame(2, [&] {
        view.hide();
        showsWhenHidden = shows.count();
        drawWhenHidden = f.globe->random.ahead(0);
        QTimer::singleShot(0, &timerContext, keepHidden);
    });
    run.click(5);
    QCOMPARE(showsBeforeShown, showsWhenHidden);
    QCOMPARE(drawBeforeShown, drawWhenHidden);
    QVERIFY(f.globe->random.ahead(0) != drawWhenHidden);
    QVERIFY(shows.count() > showsBeforeShown + 1);
}

// Exit ends the process at once, so it is watched from outside: this test
// executable is started again as the program (see exit_child.h). The click
// made while the passes run waits in the queue until the first frame's event
// step; there Exit hides the view and ends the process with code 0, and no
// further frame is shown.
void RunCommandsTest::exitDuringThePassesEndsTheProcessAfterTheFirstFrame()
{
    ShellFixture f(kGoodBackgroundSize);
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

namespace {

// Five frames of a good Start on the stepped clock, the clock moved on by
// halfRefreshes half refreshes while the third is shown: the refresh period,
// each wait the pacer made once a frame was shown, and the error boxes.
struct PacedRun {
    std::chrono::nanoseconds period{};
    std::vector<SteppedClock::Wait> waits;
    QStringList errors;
};

PacedRun RunWithAFrameLate(int halfRefreshes)
{
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun run(f);
    auto ownedClock = std::make_unique<SteppedClock>([&run] { return run.frames(); });
    SteppedClock& clock = *ownedClock;
    f.panel->setPacerClock(std::move(ownedClock));
    PacedRun paced;
    run.atFrame(2, [&] { paced.period = clock.waits().back().length; });
    run.atFrame(3, [&] { clock.advance(paced.period * halfRefreshes / 2); });
    run.click(5);
    for (const SteppedClock::Wait& wait : clock.waits())
        if (wait.framesShown > 0)
            paced.waits.push_back(wait);
    paced.errors = f.errors;
    return paced;
}

} // namespace

// Frames composed faster than the screen refreshes wait for the next refresh:
// one frame, one turn, one refresh. A frame that comes late by two and a half
// refreshes waits a whole refresh after it, instead of hurrying through the
// refreshes it missed with frames nobody would see.
void RunCommandsTest::theGlobeTurnsOncePerRefresh()
{
    const PacedRun run = RunWithAFrameLate(5);
    QCOMPARE(run.errors, QStringList());

    std::vector<int> framesAtWaits;
    for (const SteppedClock::Wait& wait : run.waits) {
        framesAtWaits.push_back(wait.framesShown);
        QCOMPARE(wait.length.count(), run.period.count());
    }
    QVERIFY(run.period > std::chrono::nanoseconds::zero());
    QCOMPARE(framesAtWaits, (std::vector<int>{1, 2, 3, 4, 5}));
}

// One that missed a single refresh waits for the refresh after it: frames
// that take a little longer than a refresh come at every other one.
void RunCommandsTest::aFrameThatMissedOneRefreshIsFollowedAtTheNext()
{
    const PacedRun run = RunWithAFrameLate(3);
    QCOMPARE(run.errors, QStringList());

    std::vector<std::chrono::nanoseconds> waits;
    for (const SteppedClock::Wait& wait : run.waits)
        waits.push_back(wait.length);
    const std::chrono::nanoseconds period = run.period;
    QVERIFY(period > std::chrono::nanoseconds::zero());
    QCOMPARE(waits, (std::vector<std::chrono::nanoseconds>{period, period, period, period * 2 - period * 3 / 2,
                                                             period}));
}

// Ticking "now" while the globe turns puts the sun of the clock's minute into
// the boxes, and the turning globe is lit by it from the next beat on.
void RunCommandsTest::theNowBoxRelightsATurningGlobe()
{
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    f.panel->sunOfNow().setClock([] { return ParseUtcMoment("2026-12-21T20:50Z"); });
    StartRun(f).atFrame(2, [&] { f.panel->setTicked(SwitchId::SunNow, true); }).click(4);
    QCOMPARE(f.errors, QStringList());
    QCOMPARE(f.panel->boxText(BoxId::SunLatit), QStringLiteral("-23.44"));

    SceneState expected = f.globe->scene;
    ReadParameters(expected, f.panel->parameterTexts());
    expected.SetSunDirection();
    const TPoint3D lit = f.globe->scene.SunDir;
    QCOMPARE((std::array{lit.x, lit.y, lit.z}), (std::array{expected.SunDir.x, expected.SunDir.y, expected.SunDir.z}));
}
