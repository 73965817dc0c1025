#include "bad_numbers_test.h"

#include "globe_run.h"

#include <QPoint>
#include <QTest>

#include <cmath>

namespace {

const QString kOverflow = QStringLiteral("Floating point overflow.");
const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kDraws; // no error: the globe is drawn

const QString kLongNumber(5000, QLatin1Char('7'));
const QPoint kNoPixel(-1, -1);

// The box of the panel's table with that name ("obs-lat").
BoxId boxNamed(const QString& name) { return BoxNamed(name.toStdString()).value(); }

// A good Start after a bad one draws the picture the first good Start drew:
// nothing the refused command left behind shows.
void checkAGoodStartDrawsAgain(ShellFixture& f, const Image32& firstPicture)
{
    setGoodBoxes(*f.panel);
    f.errors.clear();
    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    QVERIFY(f.globe->viewImage == firstPicture);
}

// A Start that ends with an error after the background was shown holds that
// background, and the maps as they were.
void checkRefusedAfterTheBackground(const ShellFixture& f, const HeldPictures& before)
{
    const HeldPictures after = heldPictures(*f.globe);
    QVERIFY(after.view == WithPaddingByte(goodPicture(QStringLiteral("VESZEM1.png"))));
    QVERIFY(after.textura == before.textura);
    QVERIFY(after.help == before.help);
    QVERIFY(after.lights == before.lights);
}

} // namespace

void BadNumbersTest::aStartReadsAnyTextInABox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("observer latitude 0") << "obs-lat" << "0" << kDraws;
    QTest::newRow("observer latitude 90") << "obs-lat" << "90" << kDraws;
    QTest::newRow("observer latitude -90") << "obs-lat" << "-90" << kDraws;
    QTest::newRow("observer latitude 1e-320") << "obs-lat" << "1e-320" << kDraws;
    QTest::newRow("observer latitude 1e300") << "obs-lat" << "1e300" << kDraws;
    QTest::newRow("observer latitude 1e308") << "obs-lat" << "1e308" << kDraws;
    QTest::newRow("observer latitude 1e-400, read as 0") << "obs-lat" << "1e-400" << kDraws;
    QTest::newRow("sun longitude 1e308") << "sun-lon" << "1e308" << kDraws;
    QTest::newRow("sun latitude 1e309") << "sun-lat" << "1e309" << kOverflow;
    QTest::newRow("distance of 5000 digits") << "obs-dist" << kLongNumber << kOverflow;
    QTest::newRow("right edge -1e400") << "x2" << "-1e400" << kOverflow;
    QTest::newRow("top edge 1e99999") << "y2" << "1e99999" << kOverflow;
    QTest::newRow("left edge 1e308, overflowing in the passes") << "x1" << "1e308" << kOverflow;
    QTest::newRow("zero width") << "x1" << "6" << kDivisionByZero;
    QTest::newRow("zero height") << "y1" << "7.03" << kDivisionByZero;
}

// One box of a good run gets the text, and Start is clicked without the focus
// leaving the box: the run draws, or ends with the error.
void BadNumbersTest::aStartReadsAnyTextInABox()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, error);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun(f).click();
    const HeldPictures before = heldPictures(*f.globe);

    f.panel->setBoxText(boxNamed(box), text);
    StartRun(f).click();
    if (error.isEmpty()) {
        QCOMPARE(f.errors, QStringList());
        QVERIFY(globePixels(f.globe->viewImage) > 0);
    } else {
        QCOMPARE(f.errors, QStringList(error));
        checkRefusedAfterTheBackground(f, before);
    }
    QCOMPARE(f.panel->boxText(boxNamed(box)), text);
    checkAGoodStartDrawsAgain(f, before.view);
}

void BadNumbersTest::leavingABoxReadsAnyText_data()
{
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("y1");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("topEdge");
    QTest::addColumn<QString>("startError");
    // The top edge is (x2 - x1) x 760 / 700 + y1 for the 700 x 760 background.
    QTest::newRow("left edge 1e308") << "1e308" << "6" << "-6" << kDraws << "-1.09E+308" << kOverflow;
    QTest::newRow("edges 2e308 apart") << "-1e308" << "1e308" << "0" << kOverflow << "7.03" << kOverflow;
    QTest::newRow("right edge 1e309") << "-6" << "1e309" << "-6" << kOverflow << "7.03" << kOverflow;
    QTest::newRow("bottom edge -1e400") << "-6" << "6" << "-1e400" << kOverflow << "7.03" << kOverflow;
    QTest::newRow("left edge of 5000 digits") << kLongNumber << "6" << "-6" << kOverflow << "7.03" << kOverflow;
    QTest::newRow("right edge 1e99999") << "-6" << "1e99999" << "-6" << kOverflow << "7.03" << kOverflow;
    QTest::newRow("zero width") << "1" << "1" << "0" << kDraws << "0.00" << kDivisionByZero;
    QTest::newRow("left edge 1e-400, read as 0") << "1e-400" << "1" << "0" << kDraws << "1.09" << kDraws;
}

// After a good run, the 2-D window boxes get the texts and the focus leaves
// them: the top edge is written, or the error shown and the top edge kept.
// Start then reads the boxes as they are left.
void BadNumbersTest::leavingABoxReadsAnyText()
{
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    QFETCH(QString, y1);
    QFETCH(QString, error);
    QFETCH(QString, topEdge);
    QFETCH(QString, startError);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun(f).click();
    const HeldPictures before = heldPictures(*f.globe);

    f.panel->setBoxText(BoxId::X1, x1);
    f.panel->setBoxText(BoxId::X2, x2);
    f.panel->setBoxText(BoxId::Y1, y1);
    leaveBox(*f.panel, BoxId::X1, BoxId::ObsDist);
    QCOMPARE(f.errors, error.isEmpty() ? QStringList() : QStringList(error));
    QCOMPARE(f.panel->boxText(BoxId::Y2), topEdge);

    f.errors.clear();
    StartRun(f).click();
    if (startError.isEmpty()) {
        QCOMPARE(f.errors, QStringList());
        QVERIFY(globePixels(f.globe->viewImage) > 0);
    } else {
        QCOMPARE(f.errors, QStringList(startError));
        checkRefusedAfterTheBackground(f, before);
    }
    checkAGoodStartDrawsAgain(f, before.view);
}

void BadNumbersTest::theSunOverheadOrAtAPoleIsDrawn_data()
{
    QTest::addColumn<QString>("observerLatitude");
    QTest::addColumn<QStringList>("window");
    QTest::addColumn<QString>("sunLatitude");
    QTest::addColumn<QString>("sunLongitude");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<double>("poleZ");
    const QStringList panelWindow{"-1.2", "2.5", "-1.2", "1.57"};
    // Pixel (350, 380) lies on x = 0 and y = 0 of this window, where an
    // observer over a pole sees that pole: its surface point is (6.1e-17,
    // 1.6e-22, +-1), the z exactly +-1.
    const QStringList poleWindow{"-1.75", "1.75", "-1.9", "1.90"};
    // The sun angles are the latitude and longitude of the pixel's surface
    // point, to 17 digits: the sun direction equals the point, every bit.
    QTest::newRow("sun straight over pixel (201, 162)")
        << "15" << panelWindow << "78.645445860129686" << "-129.36845579384331" << QPoint(201, 162) << 0.0;
    // Here the two differ in the last bits, and the cosine between them is
    // 1.0000000000000002.
    QTest::newRow("sun over pixel (209, 159), cosine above 1")
        << "15" << panelWindow << "78.051349046171033" << "-147.6647464636163" << QPoint(209, 159) << 0.0;
    QTest::newRow("sun over the north pole") << "15" << panelWindow << "90" << "49" << kNoPixel << 0.0;
    QTest::newRow("sun over the south pole") << "15" << panelWindow << "-90" << "49" << kNoPixel << 0.0;
    QTest::newRow("a pixel at the north pole under the sun")
        << "90" << poleWindow << "90" << "0" << QPoint(350, 380) << 1.0;
    QTest::newRow("a pixel at the south pole under the sun")
        << "-90" << poleWindow << "-90" << "0" << QPoint(350, 380) << -1.0;
}

// With the sun and the night lights ticked, a pixel whose surface point lies
// exactly under the sun takes the full light factors, a pixel exactly at a
// pole the first or last texel row, and no light factor anywhere stops being
// a number.
void BadNumbersTest::theSunOverheadOrAtAPoleIsDrawn()
{
    QFETCH(QString, observerLatitude);
    QFETCH(QStringList, window);
    QFETCH(QString, sunLatitude);
    QFETCH(QString, sunLongitude);
    QFETCH(QPoint, pixel);
    QFETCH(double, poleZ);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    TControl_Panel& p = *f.panel;
    setGoodBoxes(p);
    p.setBoxText(BoxId::ObsLatit, observerLatitude);
    p.setBoxText(BoxId::X1, window[0]);
    p.setBoxText(BoxId::X2, window[1]);
    p.setBoxText(BoxId::Y1, window[2]);
    p.setBoxText(BoxId::Y2, window[3]);
    p.setBoxText(BoxId::SunLatit, sunLatitude);
    p.setBoxText(BoxId::SunLongit, sunLongitude);
    p.setTicked(SwitchId::Sun, true);
    p.setTicked(SwitchId::NightLight, true);
    StartRun(f).click(2);
    QCOMPARE(f.errors, QStringList());
    QVERIFY(globePixels(f.globe->viewImage) > 0);

    const PixelBuffers& buffers = f.globe->buffers;
    int notANumber = 0;
    for (int column = 0; column < f.globe->viewImage.width(); ++column)
        for (int row = 0; row < f.globe->viewImage.height(); ++row)
            notANumber += !std::isfinite(buffers.LandLight(column, row)) || !std::isfinite(buffers.SeaLight(column, row));
    QCOMPARE(notANumber, 0);
    if (pixel != kNoPixel) {
        const TPoint3D& point = buffers.SurfacePoints(pixel.x(), pixel.y());
        QVERIFY(CosAngle(point, f.globe->scene.SunDir) >= 1.0);
        QCOMPARE(buffers.LandLight(pixel.x(), pixel.y()), 1.15f);
        QCOMPARE(buffers.SeaLight(pixel.x(), pixel.y()), 15.75f);
    }
    if (poleZ != 0.0) {
        QCOMPARE(buffers.SurfacePoints(pixel.x(), pixel.y()).z, poleZ);
        QCOMPARE(buffers.TexCoords(pixel.x(), pixel.y()).v, poleZ > 0 ? 0 : good(QStringLiteral("EarthMap.png")).height - 1);
    }

    setGoodBoxes(p);
    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    QVERIFY(globePixels(f.globe->viewImage) > 0);
}
