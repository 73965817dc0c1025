#pragma once

#include <QObject>

// The view window as it grows, shrinks and goes full screen, at one device
// pixel a pixel.
class ViewWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aResizeShowsTheFrameOfItsBoxesAtTheNewSizeTurnedAsBefore_data();
    void aResizeShowsTheFrameOfItsBoxesAtTheNewSizeTurnedAsBefore();
    void withoutAViewTheWindowsShapeIsTheNextStarts();
    void f11TogglesFullScreenFromEitherWindow();
    void homeAndADoubleClickOnTheSkyFitTheGlobe();
    void theEdgesAPointLiesOn_data();
    void theEdgesAPointLiesOn();
};

// The view window on a screen of two device pixels a pixel, beside one of
// one: run on the offscreen platform with the screens of
// two_ratio_screens.json; elsewhere it is skipped.
class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void theViewImageHasOnePixelPerDevicePixel();
    void aMoveToTheScreenOfOneComputesTheViewAgain();
};
