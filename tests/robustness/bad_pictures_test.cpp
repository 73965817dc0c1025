#include "bad_pictures_test.h"

#include "globe_run.h"
#include "png_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTest>

#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

// What is wrong with a picture file a user replaced.
enum class Damage { Missing, Folder, Pipe, Empty, Truncated, NotPng, HugeHeader, OtherSize };

void writeBytes(const std::string& path, const std::string& bytes)
{
    WriteBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Damages the good picture of that name; OtherSize writes it anew at `size`.
void damagePicture(const ShellFixture& f, const QString& name, Damage damage, QSize size)
{
    const std::string path = f.path(qPrintable(name));
    switch (damage) {
    case Damage::Missing:
        QFile::remove(QString::fromStdString(path));
        break;
    case Damage::Folder:
        QFile::remove(QString::fromStdString(path));
        QDir().mkdir(QString::fromStdString(path));
        break;
    case Damage::Pipe:
        QFile::remove(QString::fromStdString(path));
        QVERIFY(mkfifo(path.c_str(), 0600) == 0);
        break;
    case Damage::Empty:
        writeBytes(path, "");
        break;
    case Damage::Truncated:
        QFile::resize(QString::fromStdString(path), QFileInfo(QString::fromStdString(path)).size() / 2);
        break;
    case Damage::NotPng:
        writeBytes(path, "This is a note, not a picture.\n");
        break;
    case Damage::HugeHeader:
        WriteBytes(path, HeaderOnlyPng(100000, 100000));
        break;
    case Damage::OtherSize:
        f.writePicture(qPrintable(name), size.width(), size.height(), 1, 2, 3);
        break;
    }
}

// Whatever took the picture's place (a folder, a pipe) goes first.
void restoreGoodPicture(const ShellFixture& f, const QString& name)
{
    std::error_code ignored;
    std::filesystem::remove(f.path(qPrintable(name)), ignored);
    writeGoodPicture(f, name);
}

bool isDayMapOfTheCloudsBox(const QString& name)
{
    return name == QLatin1String("Earthclouds.png") || name == QLatin1String("MapEarth.png");
}

// The command that reads the picture: ticking Clouds reads "Earthclouds.png",
// unticking it "MapEarth.png", both while the globe turns; Start reads the others.
void readThePicture(ShellFixture& f, const QString& name)
{
    if (!isDayMapOfTheCloudsBox(name)) {
        StartRun(f).click();
        return;
    }
    StartRun run(f);
    run.atFrame(1, [&] { f.panel->click(SwitchId::Clouds); }).click(2);
    QCOMPARE(run.frames(), 2); // the globe turned on after the error
}

} // namespace

Q_DECLARE_METATYPE(Damage)

void BadPicturesTest::aBadPictureIsRefusedAndNothingHeldIsLost_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message");

    const struct {
        Damage damage;
        const char* label;
        const char* problem;
    } damages[] = {
        {Damage::Missing, "missing", "file not found"},
        {Damage::Folder, "a folder", "a folder, not a file"},
        {Damage::Pipe, "a named pipe", "not an ordinary file"},
        {Damage::Empty, "empty", "file is empty"},
        {Damage::Truncated, "cut in half", "file ends too early"},
        {Damage::NotPng, "not a PNG", "not a PNG file"},
        {Damage::HugeHeader, "header of 100000 x 100000", "picture wider than 16384 pixels"},
    };
    for (const GoodPicture& picture : kGoodPictures)
        for (const auto& d : damages)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(picture.name), QLatin1String(d.label))))
                << QString::fromLatin1(picture.name) << d.damage << QSize()
                << QStringLiteral("Cannot load picture \"%1\": ") + QLatin1String(d.problem) + QLatin1Char('.');

    for (const QSize size : {QSize(15, 760), QSize(700, 15), QSize(7681, 760), QSize(700, 4321)}) {
        const QString sizeText = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        QTest::newRow(qPrintable(QStringLiteral("VESZEM1.png of ") + sizeText))
            << QStringLiteral("VESZEM1.png") << Damage::OtherSize << size
            << QStringLiteral("The background picture \"%1\" is ") + sizeText +
                   QStringLiteral(" pixels; it must be between 16 x 16 and 7680 x 4320.");
    }
}

// After a good run, one picture is damaged and the command that reads it is
// given: it shows the error naming the file, and the pictures held stay
// whole. A Start refused after it has shown the background holds that
// background; the maps keep every byte. Restoring the file, Start draws again:
// the same globe, or after a click on Clouds (which turned the box though its
// load failed) the globe in the map the box now chooses.
void BadPicturesTest::aBadPictureIsRefusedAndNothingHeldIsLost()
{
    QFETCH(QString, name);
    QFETCH(Damage, damage);
    QFETCH(QSize, size);
    QFETCH(QString, message);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    if (name == QLatin1String("MapEarth.png"))
        f.panel->click(SwitchId::Clouds); // ticked, so that the click during the run unticks it
    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    const HeldPictures before = heldPictures(*f.globe);
    QVERIFY(globePixels(before.view) > 0);

    damagePicture(f, name, damage, size);
    readThePicture(f, name);
    QCOMPARE(f.errors, QStringList(message.arg(QString::fromStdString(f.path(qPrintable(name))))));
    const HeldPictures after = heldPictures(*f.globe);
    QVERIFY(after.textura == before.textura);
    QVERIFY(after.help == before.help);
    QVERIFY(after.lights == before.lights);
    const bool refusedAfterTheBackground = name == QLatin1String("EarthMap.png") || name == QLatin1String("Lights.png");
    QVERIFY(after.view == (refusedAfterTheBackground ? WithPaddingByte(goodPicture(QStringLiteral("VESZEM1.png"))) : before.view));

    restoreGoodPicture(f, name);
    f.errors.clear();
    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    if (!isDayMapOfTheCloudsBox(name)) {
        QVERIFY(f.globe->viewImage == before.view);
        return;
    }
    const QString sampled = QLatin1String(f.panel->ticked(SwitchId::Clouds) ? "Earthclouds.png" : "EarthMap.png");
    QCOMPARE(pixelsOfColour(f.globe->viewImage, good(sampled).rgb), globePixels(before.view));
}

void BadPicturesTest::aBackgroundReplacedDuringTheStartIsTakenOrRefusedWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral(
        "The background picture \"%1\" is 7681 x 760 pixels; it must be between 16 x 16 and 7680 x 4320.");
    QTest::newRow("by a smaller one") << QSize(651, 721) << QString();
    QTest::newRow("by a larger one") << QSize(1025, 1001) << QString();
    QTest::newRow("by one too large") << QSize(7681, 760) << tooLarge;
    QTest::newRow("by a note") << QSize() << QStringLiteral("Cannot load picture \"%1\": not a PNG file.");
}

// Start reads the background twice, before and after its early event step;
// a background replaced in between was not the one the 2-D window was related
// to. One of a size the buffers hold is read all the same, and the view keeps
// the window's size, on the sky drawn for it since the picture no longer has
// that size; any other is refused, and the background read first stays.
void BadPicturesTest::aBackgroundReplacedDuringTheStartIsTakenOrRefusedWhole()
{
    QFETCH(QSize, size);
    QFETCH(QString, message);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    StartRun(f).click();
    const Image32 firstPicture = f.globe->viewImage;

    StartRun run(f);
    run.atEarlyStep([&] {
        const std::array<std::uint8_t, 3> colour = good(QStringLiteral("VESZEM1.png")).rgb;
        if (size.isValid())
            f.writePicture("VESZEM1.png", size.width(), size.height(), colour[0], colour[1], colour[2]);
        else
            damagePicture(f, QStringLiteral("VESZEM1.png"), Damage::NotPng, size);
    });
    run.click();
    const Image32& view = f.globe->viewImage;
    if (message.isEmpty()) {
        QCOMPARE(f.errors, QStringList());
        QCOMPARE(QSize(view.width(), view.height()), kGoodBackgroundSize);
        QVERIFY(globePixels(view) > 0);
    } else {
        QCOMPARE(f.errors, QStringList(message.arg(QString::fromStdString(f.path("VESZEM1.png")))));
        QVERIFY(view == WithPaddingByte(goodPicture(QStringLiteral("VESZEM1.png"))));
    }

    restoreGoodPicture(f, QStringLiteral("VESZEM1.png"));
    f.errors.clear();
    StartRun(f).click();
    QCOMPARE(f.errors, QStringList());
    QVERIFY(f.globe->viewImage == firstPicture);
}

void BadPicturesTest::mapsOfAnotherSizeAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("clouds of 5 x 3") << QStringLiteral("Earthclouds.png") << QSize(5, 3);
    QTest::newRow("clouds of 1 x 1") << QStringLiteral("Earthclouds.png") << QSize(1, 1);
    QTest::newRow("clouds of 64 x 32") << QStringLiteral("Earthclouds.png") << QSize(64, 32);
    QTest::newRow("night lights of 5 x 3") << QStringLiteral("Lights.png") << QSize(5, 3);
    QTest::newRow("night lights of 64 x 32") << QStringLiteral("Lights.png") << QSize(64, 32);
    QTest::newRow("day map of 1 x 1") << QStringLiteral("EarthMap.png") << QSize(1, 1);
}

// The maps are meant to share one size, but nothing makes them: a map of
// another size (the clouds ticked while the globe turns, the night lights or
// the day map at Start) is drawn without an error, every texel read inside it.
void BadPicturesTest::mapsOfAnotherSizeAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    ShellFixture f(kGoodBackgroundSize);
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    const GoodPicture& picture = good(name);
    f.writePicture(picture.name, size.width(), size.height(), picture.rgb[0], picture.rgb[1], picture.rgb[2]);
    const bool lights = name == QLatin1String("Lights.png");
    f.panel->setTicked(SwitchId::Sun, lights);
    f.panel->setTicked(SwitchId::NightLight, lights);

    StartRun run(f);
    if (name == QLatin1String("Earthclouds.png"))
        run.atFrame(1, [&] { f.panel->click(SwitchId::Clouds); });
    run.click(3);
    QCOMPARE(f.errors, QStringList());
    QCOMPARE(run.frames(), 3);
    QVERIFY(pixelsOfColour(f.globe->viewImage, picture.rgb) > 0);
}
