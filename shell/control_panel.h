#pragma once

#include "draw3d_window.h"
#include "error_box.h"
#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"
#include "qt_globe_host.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class PacerClock;
class QPushButton;
class SunOfNow;
class ViewGestures;

// The control panel: the boxes with the observer, the sun and the 2-D window, the
// switches, and the commands Start, Stop and Exit. Its creation also creates the
// view window, which is the program's main window.
class TControl_Panel : public QWidget {
    Q_OBJECT
public:
    explicit TControl_Panel(Globe& globe);
    ~TControl_Panel() override;

    TDraw3D& Draw3D() { return *Draw3D_; }
    ErrorBox& errorBox() { return errorBox_; }
    // Ends the process; tests put a recorder in its place.
    void setProcessExit(std::function<void(int code)> exitProcess) { exitProcess_ = std::move(exitProcess); }
    // The frame loop's pace follows the steady clock; tests put a clock of their own in its place.
    void setPacerClock(std::unique_ptr<PacerClock> clock);
    // The frames the loop shows are the program's; the floor program puts a frame of its own in their place.
    void setFrameComposer(FrameComposing compose);

    ParameterTexts parameterTexts() const;
    // The boxes a gesture changes: the observer's latitude and the 2-D window.
    void showParameterTexts(const ParameterTexts& texts);
    void ReadParameters(); // kept as the program's defined panel has it; a Start reads the boxes through its host

    // The handlers.
    void startClicked();
    void exitClicked();
    void SetY2();
    void stopClicked();
    void cloudsClicked();

    QPushButton* Start_Button = nullptr;
    QPushButton* Exit_Button = nullptr;
    QPushButton* Stop_Button = nullptr;
    QLabel* LabelObserver = nullptr;
    QLabel* LabelSunLatit = nullptr;
    QLabel* LabelSunLongit = nullptr;
    QLabel* LabelObsLatit = nullptr;
    QLabel* LabelScale = nullptr;
    QLabel* LabelX = nullptr;
    QLabel* LabelY = nullptr;
    QLabel* LabelObsDist = nullptr;
    QLineEdit* EditX1 = nullptr;
    QLineEdit* EditX2 = nullptr;
    QLineEdit* EditY1 = nullptr;
    QLineEdit* EditY2 = nullptr;
    QLineEdit* EditSunLongit = nullptr;
    QLineEdit* EditSunLatit = nullptr;
    QLineEdit* EditObsDist = nullptr;
    QLineEdit* EditObsLatit = nullptr;
    QCheckBox* CheckBoxSun = nullptr;
    QCheckBox* CheckBoxLights = nullptr;
    QCheckBox* CheckClouds = nullptr;
    QCheckBox* CheckSunNow = nullptr; // "now": the sun's boxes follow the clock
    SunOfNow& sunOfNow() { return *sunOfNow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void setFocusOrder();
    void setHints();
    void connectHandlers();
    void SetDraw3D(); // creates the view window
    void setProgramDir();

    Globe& globe_;
    ErrorBox errorBox_;
    std::unique_ptr<TDraw3D> Draw3D_;
    std::unique_ptr<QtGlobeHost> host_;
    std::unique_ptr<SunOfNow> sunOfNow_;
    std::unique_ptr<ViewGestures> gestures_;
    std::function<void(int)> exitProcess_;
    FrameComposing frames_; // what composes the frames a Start shows
};
