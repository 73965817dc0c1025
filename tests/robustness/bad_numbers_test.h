/*
 * Qt Test runs each test slot once per row added by its namesake ending in _data.
 */
#pragma once

#include <QObject>

class BadNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void aStartReadsAnyTextInABox_data();
    void aStartReadsAnyTextInABox();
    void leavingABoxReadsAnyText_data();
    void leavingABoxReadsAnyText();
    void theSunOverheadOrAtAPoleIsDrawn_data();
    void theSunOverheadOrAtAPoleIsDrawn();
};
