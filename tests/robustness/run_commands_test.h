/*
 * Declares tests of globe runs for Qt Test, which calls each private slot as a test, in the order
 * they stand here.
 */
#pragma once

#include <QObject>

class RunCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void fiftyStartsDuringARunEndWithOneStop();
    void twoThousandStartsDuringARunLeaveOneRun();
    void aHiddenViewIsNotDrawnWhileTheGlobeTurns();
    void theGlobeTurnsOncePerRefresh();
    void aFrameThatMissedOneRefreshIsFollowedAtTheNext();
    void theNowBoxRelightsATurningGlobe();
    void exitDuringThePassesEndsTheProcessAfterTheFirstFrame();
};
