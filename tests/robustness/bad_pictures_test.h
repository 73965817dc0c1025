/*
 * Qt Test runs these slots as tests, each fed row by row from the slot of its name ending in
 * _data.
 */
#pragma once

#include <QObject>

class BadPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void aBadPictureIsRefusedAndNothingHeldIsLost_data();
    void aBadPictureIsRefusedAndNothingHeldIsLost();
    void aBackgroundReplacedDuringTheStartIsTakenOrRefusedWhole_data();
    void aBackgroundReplacedDuringTheStartIsTakenOrRefusedWhole();
    void mapsOfAnotherSizeAreDrawn_data();
    void mapsOfAnotherSizeAreDrawn();
};
