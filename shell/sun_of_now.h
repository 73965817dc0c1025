#pragma once

#include "utc_moment.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLineEdit;

// The "now" box beside the sun's boxes, by the rule of now_box.h. Ticking it
// writes the point where the sun stands at the current UTC minute into the
// sun's latitude and longitude boxes; while it stays ticked they follow the
// clock every minute. Typing into either sun box unticks it; unticking leaves
// the last values.
class SunOfNow : public QObject {
public:
    using UtcClock = std::function<UtcSeconds()>;

    SunOfNow(QCheckBox& nowBox, QLineEdit& latitudeBox, QLineEdit& longitudeBox);

    // The system clock by default; tests put their own in its place.
    void setClock(UtcClock clock) { clock_ = std::move(clock); }
    // Called each time the box writes the sun's boxes.
    void setSunMoved(std::function<void()> sunMoved) { sunMoved_ = std::move(sunMoved); }
    // Writes the current minute's sun when the box is ticked, and waits for the next minute.
    void followTheClock();

private:
    void ticked(bool on);

    QCheckBox& nowBox_;
    QLineEdit& latitudeBox_;
    QLineEdit& longitudeBox_;
    UtcClock clock_;
    std::function<void()> sunMoved_;
    QTimer nextMinute_;
};
