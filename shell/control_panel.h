#pragma once

#include "draw3d_window.h"
#include "error_box.h"
#include "frame_composing.h"
#include "globe.h"
#include "globe_host.h"
#include "panel_table.h"
#include "qt_globe_host.h"
#include "start_up_view.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class EdgeResize;
class FramePacer;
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
    // The beats' pace follows the steady clock; tests put a clock of their own in its place.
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

    // The controls, named as the panel's table names them. Each widget also
    // carries its table name as its object name ("obs-lat"; a label "obs-lat-label").
    QString boxText(BoxId box) const;
    void setBoxText(BoxId box, const QString& text);
    bool ticked(SwitchId box) const;
    // Ticks or unticks a switch as the program does: its click handler does not run.
    void setTicked(SwitchId box, bool ticked);
    // As a click of the user's: Clouds loads its picture, "now" moves the sun.
    void click(SwitchId box);
    void click(CommandId command);

    SunOfNow& sunOfNow() { return *sunOfNow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* box(BoxId id) const { return boxes_[IndexOf(id)]; }
    QCheckBox* switchBox(SwitchId id) const { return switches_[IndexOf(id)]; }
    QPushButton* button(CommandId id) const { return buttons_[IndexOf(id)]; }

    // control_panel_layout.cpp: each control at its place, with its caption and font.
    void addBox(BoxId id, QRect geometry);
    void addSwitch(SwitchId id, QRect geometry, int fontPixels);
    void addButton(CommandId id, QRect geometry);
    void createControls();
    void setFocusOrder();
    void setHints();
    void connectHandlers();
    void SetDraw3D(); // creates the view window
    void setProgramDir();
    // One beat of the run in progress, at a refresh of the screen; returns whether it wants another.
    bool beat();
    // The view window took another size in device pixels.
    void viewResized();
    // Once a Start's run is prepared or the Start ended, the window's size is its view's again.
    void releaseViewSizeOnceLoaded();

    Globe& globe_;
    ErrorBox errorBox_;
    std::array<QLineEdit*, kBoxCount> boxes_{};
    std::array<QCheckBox*, kSwitchCount> switches_{};
    std::array<QPushButton*, kCommandCount> buttons_{};
    std::unique_ptr<TDraw3D> Draw3D_;
    std::unique_ptr<QtGlobeHost> host_;
    std::unique_ptr<FramePacer> pacer_;
    std::unique_ptr<SunOfNow> sunOfNow_;
    std::unique_ptr<ViewGestures> gestures_;
    std::unique_ptr<EdgeResize> viewEdges_; // after the gestures: its presses come first
    std::function<void(int)> exitProcess_;
    FrameComposing frames_; // what composes the frames the beats show
    // The view's shape the top-edge box was last written for while no view was computed.
    ViewSize boxesShapedFor_{kStartUpViewWidth, kStartUpViewHeight};
};
