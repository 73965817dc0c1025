#include "view_window_test.h"

#include "box_gestures.h"
#include "edge_resize.h"
#include "panel_controls.h"
#include "started_panel.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstring>
#include <vector>

Q_DECLARE_METATYPE(std::vector<QSize>)

namespace {

constexpr int kFramesBefore = 3;
// 1000 x 800 device pixels on the screen of two, 500 x 400 on the screen of one.
constexpr QSize kSmallWindow(500, 400);

ViewSize SizeOf(QSize size) { return {size.width(), size.height()}; }

bool IsWhite(const Image32& image)
{
    Image32 white(image.width(), image.height());
    white.fill(255, 255, 255);
    return image == white;
}

// Whether the window shows the view image pixel for pixel from its corner,
// one image pixel a device pixel.
bool ShowsTheImageWhole(QWidget& view, const Image32& image)
{
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.width() != image.width() || shown.height() != image.height())
        return false;
    for (int row = 0; row < image.height(); ++row)
        if (std::memcmp(shown.constScanLine(row), image.row(row), std::size_t(image.width()) * Image32::kPixelBytes))
            return false;
    return true;
}

} // namespace

void ViewWindowTest::aResizeShowsTheFrameOfItsBoxesAtTheNewSizeTurnedAsBefore_data()
{
    QTest::addColumn<bool>("turning");
    QTest::addColumn<std::vector<QSize>>("sizes"); // one after the other, between two beats
    QTest::addColumn<bool>("taken");              // the last size is one the view takes
    QTest::newRow("turning") << true << std::vector{QSize(800, 900)} << true;
    QTest::newRow("turning, a storm") << true
                                      << std::vector{QSize(900, 800), QSize(640, 480), QSize(1000, 780),
                                                     QSize(800, 900)}
                                      << true;
    QTest::newRow("standing") << false << std::vector{QSize(1000, 750)} << true;
    QTest::newRow("standing, back to the background's size")
        << false << std::vector{QSize(800, 900), QSize(1000, 750), kBackgroundSize} << true;
    QTest::newRow("standing, shrunk to one pixel") << false << std::vector{QSize(1, 1)} << false;
}

// Resized while it turns (after its second frame) or stands (after its
// last), the globe shows what a Start at the new size with the top edge
// following its shape shows at the same turn, however many sizes came
// between two beats; a size the view cannot take leaves the view as it was.
// No error box either way.
void ViewWindowTest::aResizeShowsTheFrameOfItsBoxesAtTheNewSizeTurnedAsBefore()
{
    QFETCH(bool, turning);
    QFETCH(std::vector<QSize>, sizes);
    QFETCH(bool, taken);
    StartedPanel f;
    TDraw3D& view = f.panel->Draw3D();
    const ParameterTexts was = f.panel->parameterTexts();
    const auto resize = [&] {
        for (const QSize size : sizes)
            view.resize(size);
    };
    const int frames = turning ? 5 : kFramesBefore;
    if (turning)
        f.atFrame = [&] {
            if (f.framesShown == 2)
                QTimer::singleShot(0, &view, resize);
        };
    f.start(frames);
    if (!turning) {
        resize();
        QTRY_COMPARE(f.framesShown, frames + 1);
        QTest::qWait(50); // a refresh more: nothing else is shown
        QCOMPARE(f.framesShown, frames + 1);
    }

    const ViewSize size = SizeOf(sizes.back());
    const ParameterTexts now = f.panel->parameterTexts();
    const std::uint64_t turn = frames - 1;
    QCOMPARE(f.globe->buffers.turnsCounted(), turn);
    if (taken) {
        QCOMPARE(now, Reshaped(was, size.width, size.height));
        QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, now, turn, true, size));
        QVERIFY(ShowsTheImageWhole(view, f.globe->viewImage));
    } else {
        QCOMPARE(now, was);
        QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, was, turn));
    }
    QVERIFY(f.errors.isEmpty());
}

// Before any Start the view is the start-up view at the window's size, and
// the top edge follows its shape: the Start draws at that size with the boxes
// of that shape. A Start loading when the window takes another size draws at
// the size of its click, and the view follows once its run is prepared.
void ViewWindowTest::withoutAViewTheWindowsShapeIsTheNextStarts()
{
    StartedPanel f(std::nullopt);
    TDraw3D& view = f.panel->Draw3D();
    for (const QSize size : {QSize(1, 1), QSize(1300, 500), QSize(800, 900)}) {
        view.resize(size);
        QCOMPARE(f.globe->viewImage.width(), size.width());
        QCOMPARE(f.globe->viewImage.height(), size.height());
        QVERIFY(IsWhite(f.globe->viewImage));
    }
    QVERIFY(ShowsTheImageWhole(view, f.globe->viewImage));
    QCOMPARE(f.panel->parameterTexts(), Reshaped(ParameterTexts(), 800, 900));
    f.start(kFramesBefore);
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, f.panel->parameterTexts(), kFramesBefore - 1, true, {{800, 900}}));

    // Resized between the click and the Start's first beat.
    QTimer::singleShot(0, &view, [&] { view.resize(900, 800); });
    f.framesShown = 0;
    QTest::mouseClick(PanelButton(*f.panel, CommandId::Start), Qt::LeftButton);
    f.waitForTheRunToEnd();
    QCOMPARE(f.panel->parameterTexts(), Reshaped(ParameterTexts(), 900, 800));
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, f.panel->parameterTexts(), kFramesBefore - 1, true, {{900, 800}}));
    QVERIFY(f.errors.isEmpty());
}

// F11 on either window, however often: a maximised view comes back maximised.
void ViewWindowTest::f11TogglesFullScreenFromEitherWindow()
{
    ShellFixture f;
    TDraw3D& view = f.panel->Draw3D();
    const QSize screen = view.screen()->geometry().size();
    view.showMaximized();
    for (QWidget* window : {static_cast<QWidget*>(&view), static_cast<QWidget*>(f.panel.get()), static_cast<QWidget*>(&view)}) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(view.isFullScreen());
        QTRY_COMPARE(view.size(), screen);
        QTRY_COMPARE(f.globe->viewImage.width(), screen.width());
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(!view.isFullScreen());
        QVERIFY(view.isMaximized());
    }
    QVERIFY(f.errors.isEmpty());
}

void HiDpiTest::init()
{
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2.0)
        QSKIP("needs a primary screen of two device pixels a pixel (two_ratio_screens.json)");
}

// The start-up view of the 1024 x 768 window is 2048 x 1536; a 500 x 400
// window's view image is 1000 x 800, shown unscaled, and the wheel zooms
// about the image pixel under the pointer.
void HiDpiTest::theViewImageHasOnePixelPerDevicePixel()
{
    {
        const ShellFixture startUp;
        QCOMPARE(startUp.globe->viewImage.width(), 2048);
        QCOMPARE(startUp.globe->viewImage.height(), 1536);
        QVERIFY(IsWhite(startUp.globe->viewImage));
    }
    StartedPanel f(kSmallWindow);
    TDraw3D& view = f.panel->Draw3D();
    f.start(kFramesBefore);
    const ViewSize size{1000, 800};
    const ParameterTexts was = f.panel->parameterTexts();
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, was, kFramesBefore - 1, true, size));
    QVERIFY(ShowsTheImageWhole(view, f.globe->viewImage));

    const QPointF at(300.5, 200);
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    const SceneState& scene = f.globe->scene;
    const ParameterTexts zoomed = Zoomed(was, 1, scene.PixelToX(601), scene.PixelToY(400), size.width, size.height);
    QApplication::sendEvent(&view, &wheel);
    QTRY_COMPARE(f.framesShown, kFramesBefore + 1);
    QCOMPARE(f.panel->parameterTexts(), zoomed);
    QVERIFY(f.errors.isEmpty());
}

void HiDpiTest::aMoveToTheScreenOfOneComputesTheViewAgain()
{
    StartedPanel f(kSmallWindow);
    TDraw3D& view = f.panel->Draw3D();
    f.start(kFramesBefore);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    view.move(screens[1]->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(view.screen(), screens[1]);
    QTRY_COMPARE(f.framesShown, kFramesBefore + 1);
    QCOMPARE(f.globe->viewImage.width(), kSmallWindow.width());
    QVERIFY(f.globe->viewImage ==
            FrameOfAStart(f.pictures, f.panel->parameterTexts(), kFramesBefore - 1, true, {{500, 400}}));
    QVERIFY(f.errors.isEmpty());
}

// Home, or a double-click on the sky, writes the boxes of the globe fitted to
// the view and shows their frame; a double-click on the globe is no gesture.
void ViewWindowTest::homeAndADoubleClickOnTheSkyFitTheGlobe()
{
    StartedPanel f;
    f.start(kFramesBefore);
    TDraw3D& view = f.panel->Draw3D();
    const int width = kBackgroundSize.width(), height = kBackgroundSize.height();
    const auto texts = [&] { return f.panel->parameterTexts(); };

    const ParameterTexts first = texts();
    const ParameterTexts zoomed = Zoomed(first, 1, f.globe->scene.PixelToX(width / 2),
                                         f.globe->scene.PixelToY(height / 2), width, height);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(227, 533)); // the globe's middle
    QTest::keyClick(&view, Qt::Key_Plus);
    QTRY_COMPARE(f.framesShown, kFramesBefore + 1);
    QCOMPARE(texts(), zoomed);

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(690, 10));
    QTRY_COMPARE(f.framesShown, kFramesBefore + 2);
    const ParameterTexts fitted = Fitted(zoomed, width, height);
    QCOMPARE(texts(), fitted);

    QTest::keyClick(&view, Qt::Key_Plus);
    QTRY_COMPARE(f.framesShown, kFramesBefore + 3);
    QTest::keyClick(&view, Qt::Key_Home);
    QTRY_COMPARE(f.framesShown, kFramesBefore + 4);
    QCOMPARE(texts(), fitted);
    QVERIFY(f.globe->viewImage == FrameOfAStart(f.pictures, fitted, kFramesBefore - 1));
    QVERIFY(f.errors.isEmpty());
}

void ViewWindowTest::theEdgesAPointLiesOn_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::Edges>("edges");
    // Of a 100 x 80 window with a grip of 6 pixels.
    QTest::newRow("inside") << QPoint(6, 6) << Qt::Edges();
    QTest::newRow("inside, bottom right") << QPoint(93, 73) << Qt::Edges();
    QTest::newRow("left") << QPoint(5, 40) << Qt::Edges(Qt::LeftEdge);
    QTest::newRow("right") << QPoint(94, 40) << Qt::Edges(Qt::RightEdge);
    QTest::newRow("top") << QPoint(50, 0) << Qt::Edges(Qt::TopEdge);
    QTest::newRow("bottom") << QPoint(50, 79) << Qt::Edges(Qt::BottomEdge);
    QTest::newRow("top left") << QPoint(0, 0) << (Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("bottom right") << QPoint(99, 74) << (Qt::BottomEdge | Qt::RightEdge);
}

void ViewWindowTest::theEdgesAPointLiesOn()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::Edges, edges);
    QCOMPARE(EdgesAt(point, QSize(100, 80), 6), edges);
}
