#include "locale_numbers_test.h"

#include "globe_run.h"
#include "support/c_locale.h"

#include <QTest>


namespace {

struct WhatTheUserSees {
    QString topEdgeBeforeStart;
    Image32 frame;
    QString topEdgeAfterStart;
    QStringList errors;
};

// The top edge written on leaving a box (3.375 lies exactly halfway, so the
// text also shows the rounding), a Start that draws with the text it left, and
// the top edge written again after the Start, for its view of the window's size.
WhatTheUserSees EditStartAndEditAgain()
{
    ShellFixture f;
    writeGoodPictures(f);
    setGoodBoxes(*f.panel);
    TControl_Panel& p = *f.panel;
    p.setBoxText(BoxId::X2, QStringLiteral("6.5"));
    leaveBox(p, BoxId::X2, BoxId::ObsDist);
    WhatTheUserSees seen;
    seen.topEdgeBeforeStart = p.boxText(BoxId::Y2);
    StartRun(f).click();
    seen.frame = f.globe->viewImage;
    leaveBox(p, BoxId::X1, BoxId::ObsDist);
    seen.topEdgeAfterStart = p.boxText(BoxId::Y2);
    seen.errors = f.errors;
    return seen;
}

} // namespace

void LocaleNumbersTest::theTopEdgeAndTheFrameAreTheSameInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : kDecimalSeparatorLocales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void LocaleNumbersTest::theTopEdgeAndTheFrameAreTheSameInEveryLocale()
{
    QFETCH(QString, locale);
    const WhatTheUserSees inC = EditStartAndEditAgain();
    QCOMPARE(inC.errors, QStringList());
    QCOMPARE(inC.topEdgeBeforeStart, QStringLiteral("3.38"));  // 12.5 x 768 / 1024 - 6
    QCOMPARE(inC.topEdgeAfterStart, QStringLiteral("3.38"));

    const CLocale inLocale(qPrintable(locale));
    QVERIFY2(inLocale.set(), qPrintable(locale + " is not installed (scripts/install-deps.sh generates it)"));
    const WhatTheUserSees there = EditStartAndEditAgain();
    QCOMPARE(there.errors, QStringList());
    QCOMPARE(there.topEdgeBeforeStart, inC.topEdgeBeforeStart);
    QVERIFY(there.frame == inC.frame);
    QCOMPARE(there.topEdgeAfterStart, inC.topEdgeAfterStart);
}
