#pragma once

#include <QObject>

class RunCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void fiftyNestedStartsEndWithOneStop();
    void exitDuringThePassesEndsTheProcessAfterTheFirstFrame();
};
