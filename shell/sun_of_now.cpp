/*
 * Both sun boxes are written from one clock reading, which also sets the single-shot timer for the
 * next write. Ticking starts this cycle, unticking stops the timer, and typing in either box
 * unticks.
 */
#include "sun_of_now.h"

#include "now_box.h"

#include <QCheckBox>
#include <QLineEdit>

#include <chrono>

SunOfNow::SunOfNow(QCheckBox& nowBox, QLineEdit& latitudeBox, QLineEdit& longitudeBox)
    : nowBox_(nowBox), latitudeBox_(latitudeBox), longitudeBox_(longitudeBox), clock_(UtcNow)
{
    nextMinute_.setSingleShot(true);
    connect(&nextMinute_, &QTimer::timeout, this, &SunOfNow::followTheClock);
    connect(&nowBox_, &QCheckBox::toggled, this, &SunOfNow::ticked);
    // textEdited comes from typing only, not from the texts written here.
    for (QLineEdit* box : {&latitudeBox_, &longitudeBox_})
        connect(box, &QLineEdit::textEdited, this, [this] { nowBox_.setChecked(false); });
}

void SunOfNow::ticked(bool on)
{
    if (on)
        followTheClock();
    else
        nextMinute_.stop();
}

void SunOfNow::followTheClock()
{
    // When the box is not ticked, a call writes nothing and starts no timer.
    if (!nowBox_.isChecked())
        return;
    const SunOfMinute sun = SunOfMinuteAt(clock_());
    for (auto [box, text] :
         {std::pair{&latitudeBox_, &sun.texts.latitude}, std::pair{&longitudeBox_, &sun.texts.longitude}}) {
        box->setText(QString::fromStdString(*text));
        box->setCursorPosition(0); // a narrow box then shows the sign and the whole degrees
    }
    // Armed anew from the seconds left at each reading, so late wake-ups do not add up as they
    // could with a fixed interval.
    nextMinute_.start(std::chrono::seconds(sun.secondsLeft));
    if (sunMoved_)
        sunMoved_();
}
