/*
 * Declares the control panel tests for Qt Test, which runs the private slots in this order. The
 * slot ending in _data is no test: it fills the table for its namesake, which then runs once per
 * row.
 */
#pragma once

#include <QObject>

class ControlPanelTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheTablePutsThem();
    void tabVisitsTheControlsInOrder();
    void leavingABoxWritesTheTopEdge_data();
    void leavingABoxWritesTheTopEdge();
    void returnInABoxWritesTheTopEdge();
    void topEdgeFollowsTheViewImageSize();
    void aClickOnStartAfterAnEditUpdatesTheTopEdgeFirst();
    void anOverflowingBoxShowsTheErrorAndKeepsTheTopEdge();
    void readParametersTakesEveryBox();
    void stopSetsTheFlag();
    void cloudsLoadsItsTwoNames();
    void aMissingCloudsPictureShowsTheErrorAndKeepsTheMap();
    void theNowBoxPutsTheSunOverheadAndFollowsTheClock();
    void theNowBoxWritesTextsTheSunBoxesShowWhole();
    void everyControlHasAHint();
};
