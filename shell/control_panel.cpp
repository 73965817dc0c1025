#include "control_panel.h"

#include "clouds_box.h"
#include "compose_frame.h"
#include "edge_resize.h"
#include "frame_pacer.h"
#include "now_box.h"
#include "panel_place.h"
#include "program_dir.h"
#include "qt_globe_host.h"
#include "read_parameters.h"
#include "start_command.h"
#include "start_up_view.h"
#include "sun_of_now.h"
#include "view_gestures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>
#include <utility>

namespace {
// The panel's client area (its outer size is 309 x 277 with the frame and
// caption bar the desktop adds).
constexpr QSize kPanelClientSize(301, 250);
} // namespace

TControl_Panel::TControl_Panel(Globe& globe)
    : globe_(globe), exitProcess_([](int code) { std::exit(code); }), frames_(ProgramFrames())
{
    createControls();
    setFocusOrder();
    setHints();
    // The layout is fixed: the panel can be neither resized nor maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kPanelClientSize);
    runCommand(errorBox_, [this] {
        SetDraw3D();
        setProgramDir();
    });
    PlacePanel(*this, *Draw3D_);
    host_ = std::make_unique<QtGlobeHost>(*this, *Draw3D_);
    pacer_ = std::make_unique<FramePacer>(*Draw3D_, [this] { return beat(); });
    connectHandlers();
}

TControl_Panel::~TControl_Panel() = default;

void TControl_Panel::setPacerClock(std::unique_ptr<PacerClock> clock) { pacer_->setClock(std::move(clock)); }

void TControl_Panel::setFrameComposer(FrameComposing compose) { frames_ = std::move(compose); }

void TControl_Panel::SetDraw3D()
{
    Draw3D_ = std::make_unique<TDraw3D>(globe_);
    Draw3D_->setWindowFlag(Qt::FramelessWindowHint);
    Draw3D_->resize(kStartUpViewWidth, kStartUpViewHeight);
    ShowStartUpView(globe_.viewImage);
    MakeStartUpBuffers(globe_.buffers);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Draw3D_->move(screen->geometry().center() - Draw3D_->rect().center());
    Draw3D_->show();
}

// The folder of the file a link in <prefix>/bin points to, where the pictures
// are installed: whether Qt resolves links here differs between versions.
void TControl_Panel::setProgramDir()
{
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    globe_.ProgramDir = ProgramDirOf(executable.toStdString());
}

void TControl_Panel::connectHandlers()
{
    connect(button(CommandId::Start), &QPushButton::clicked, this, &TControl_Panel::startClicked);
    connect(button(CommandId::Exit), &QPushButton::clicked, this, &TControl_Panel::exitClicked);
    connect(button(CommandId::Stop), &QPushButton::clicked, this, &TControl_Panel::stopClicked);
    connect(switchBox(SwitchId::Clouds), &QCheckBox::clicked, this, &TControl_Panel::cloudsClicked);
    sunOfNow_ =
        std::make_unique<SunOfNow>(*switchBox(SwitchId::SunNow), *box(BoxId::SunLatit), *box(BoxId::SunLongit));
    // Return (or Enter) in a 2-D window box writes the top edge, as leaving it does.
    for (const BoxRow& edge : kBoxes) {
        if (!edge.leavingWritesTopEdge)
            continue;
        box(edge.id)->installEventFilter(this);
        connect(box(edge.id), &QLineEdit::returnPressed, this, &TControl_Panel::SetY2);
    }
    gestures_ = std::make_unique<ViewGestures>(globe_, *host_, *Draw3D_);
    viewEdges_ = std::make_unique<EdgeResize>(*Draw3D_);
    for (const SwitchId frameSwitch : {SwitchId::Sun, SwitchId::NightLight})
        connect(switchBox(frameSwitch), &QCheckBox::toggled, this, [this] { gestures_->switchesChanged(); });
    sunOfNow_->setSunMoved([this] { TakeSunOfNow(globe_, parameterTexts()); });
    connect(Draw3D_.get(), &TDraw3D::resized, this, &TControl_Panel::viewResized);
    viewResized(); // on a screen of another pixel ratio the window is not the start-up view's size
    // Closing the view window ends the program; a globe that turns stops first,
    // so the program does not go on turning hidden until Stop.
    connect(Draw3D_.get(), &TDraw3D::closeRequested, this, [this] {
        globe_.runControl.requestStop();
        QCoreApplication::quit();
    });
}

// The 2-D window boxes recompute the top edge when the focus leaves them for
// another control of the panel, before that control's click is handled (focus
// moves on the mouse press, the click comes with the release). Leaving the
// whole window is not leaving the box.
bool TControl_Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            SetY2();
    }
    return QWidget::eventFilter(watched, event);
}

QString TControl_Panel::boxText(BoxId id) const { return box(id)->text(); }

void TControl_Panel::setBoxText(BoxId id, const QString& text) { box(id)->setText(text); }

bool TControl_Panel::ticked(SwitchId id) const { return switchBox(id)->isChecked(); }

void TControl_Panel::setTicked(SwitchId id, bool ticked) { switchBox(id)->setChecked(ticked); }

void TControl_Panel::click(SwitchId id) { switchBox(id)->click(); }

void TControl_Panel::click(CommandId id) { button(id)->click(); }

ParameterTexts TControl_Panel::parameterTexts() const
{
    return ReadBoxes([this](const BoxRow& row) { return boxText(row.id).toStdString(); });
}

// Each box shows the start of its text: "45.9980" in the narrow latitude box
// reads "45.998", where the end (where setText leaves the cursor) would read
// "5.9980".
void TControl_Panel::showParameterTexts(const ParameterTexts& texts)
{
    ShowGestureBoxes(texts, [this](const BoxRow& row, const std::string& text) {
        box(row.id)->setText(QString::fromStdString(text));
        box(row.id)->setCursorPosition(0);
    });
}

void TControl_Panel::ReadParameters() { ::ReadParameters(globe_.scene, parameterTexts()); }

// The click shows the background; the loading, the passes and the frames
// come with the beats, the panel's events running between two.
void TControl_Panel::startClicked()
{
    if (!globe_.runControl.commandInProgress())
        host_->holdViewSize();
    runCommand(errorBox_, [this] {
        if (StartClicked(globe_, *host_))
            pacer_->beatAtNextRefresh();
    });
    releaseViewSizeOnceLoaded();
}

bool TControl_Panel::beat()
{
    bool wantsAnother = false;
    runCommand(errorBox_, [&] { wantsAnother = Beat(globe_, *host_, frames_); });
    releaseViewSizeOnceLoaded();
    return wantsAnother;
}

void TControl_Panel::exitClicked()
{
    Draw3D_->hide();
    exitProcess_(0);
}

// The panel holds the only controls: without it the globe could be neither
// stopped nor ended, so closing it (its close button, Alt+F4) is Exit.
void TControl_Panel::closeEvent(QCloseEvent* event)
{
    event->accept();
    exitClicked();
}

void TControl_Panel::SetY2()
{
    runCommand(errorBox_, [this] {
        const std::string y2 =
            ::SetY2(globe_.scene, parameterTexts(), globe_.viewImage.width(), globe_.viewImage.height());
        setBoxText(BoxId::Y2, QString::fromStdString(y2));
    });
}

void TControl_Panel::stopClicked() { globe_.runControl.requestStop(); }

// Ticking Clouds samples the clouds picture; unticking brings back the plain day
// map under its own name, "MapEarth.png". A globe standing still shows it.
void TControl_Panel::cloudsClicked()
{
    runCommand(errorBox_, [this] {
        ChooseClouds(globe_, ticked(SwitchId::Clouds));
        gestures_->switchesChanged();
    });
}
