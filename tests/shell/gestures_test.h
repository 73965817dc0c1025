/*
 * Qt Test runs these private slots in order of declaration; a slot with a partner of the same name
 * ending in _data runs once for each row that partner adds.
 */
#pragma once

#include <QObject>

class GesturesTest : public QObject {
    Q_OBJECT
private slots:
    void eachGestureChangesTheBoxesAndShowsTheirFrame_data();
    void eachGestureChangesTheBoxesAndShowsTheirFrame();
    void theTextsAGestureWritesShowWhole_data();
    void theTextsAGestureWritesShowWhole();
    void gesturesBeforeAnyStartDoNothing();
    void aBoxTheSceneRefusesMakesNoErrorBox();
    void aGestureWhileTurningTakesEffectAtTheNextBeat();
    void escapeStopsTheTurningGlobe();
    void aStartWithCloudsTickedDrawsTheFramesOfTheCloudsMap();
    void aSwitchOnTheStoppedGlobeShowsItsFrameAtOnce();
    void switchesClickedWhileTheStartLoadsCountAsTheyEnd();
};
