/*
 * Runs its one test once per locale row.
 */
#pragma once

#include <QObject>

class LocaleNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void theTopEdgeAndTheFrameAreTheSameInEveryLocale_data();
    void theTopEdgeAndTheFrameAreTheSameInEveryLocale();
};
