#include "control_panel.h"

#include "clouds_box.h"
#include "compose_frame.h"
#include "now_box.h"
#include "panel_place.h"
#include "program_dir.h"
#include "qt_globe_host.h"
#include "read_parameters.h"
#include "start_command.h"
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
constexpr QSize kViewClientSize(1024, 768);

std::string text(const QLineEdit* box) { return box->text().toStdString(); }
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
    connectHandlers();
}

TControl_Panel::~TControl_Panel() = default;

void TControl_Panel::setPacerClock(std::unique_ptr<PacerClock> clock) { host_->pacer().setClock(std::move(clock)); }

void TControl_Panel::setFrameComposer(FrameComposing compose) { frames_ = std::move(compose); }

void TControl_Panel::SetDraw3D()
{
    Draw3D_ = std::make_unique<TDraw3D>(globe_);
    Draw3D_->setWindowFlag(Qt::FramelessWindowHint);
    Draw3D_->resize(kViewClientSize);
    Draw3D_->SetImageSize(kViewClientSize.width(), kViewClientSize.height());
    Draw3D_->FillImage(255, 255, 255);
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
    connect(Start_Button, &QPushButton::clicked, this, &TControl_Panel::startClicked);
    connect(Exit_Button, &QPushButton::clicked, this, &TControl_Panel::exitClicked);
    connect(Stop_Button, &QPushButton::clicked, this, &TControl_Panel::stopClicked);
    connect(CheckClouds, &QCheckBox::clicked, this, &TControl_Panel::cloudsClicked);
    sunOfNow_ = std::make_unique<SunOfNow>(*CheckSunNow, *EditSunLatit, *EditSunLongit);
    // Return (or Enter) in a 2-D window box writes the top edge, as leaving it does.
    for (QLineEdit* box : {EditX1, EditX2, EditY1}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, &TControl_Panel::SetY2);
    }
    gestures_ = std::make_unique<ViewGestures>(globe_, *host_, *Draw3D_);
    for (QCheckBox* box : {CheckBoxSun, CheckBoxLights})
        connect(box, &QCheckBox::toggled, this, [this] { gestures_->switchesChanged(); });
    sunOfNow_->setSunMoved([this] { TakeSunOfNow(globe_, parameterTexts()); });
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

ParameterTexts TControl_Panel::parameterTexts() const
{
    ParameterTexts texts;
    texts.X1 = text(EditX1);
    texts.X2 = text(EditX2);
    texts.Y1 = text(EditY1);
    texts.Y2 = text(EditY2);
    texts.ObsLatit = text(EditObsLatit);
    texts.ObsDist = text(EditObsDist);
    texts.SunLongit = text(EditSunLongit);
    texts.SunLatit = text(EditSunLatit);
    return texts;
}

// Each box shows the start of its text: "45.9980" in the narrow latitude box
// reads "45.998", where the end (where setText leaves the cursor) would read
// "5.9980".
void TControl_Panel::showParameterTexts(const ParameterTexts& texts)
{
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {EditObsLatit, &texts.ObsLatit}, {EditX1, &texts.X1}, {EditX2, &texts.X2},
        {EditY1, &texts.Y1},             {EditY2, &texts.Y2}};
    for (const auto& [box, text] : boxes) {
        box->setText(QString::fromStdString(*text));
        box->setCursorPosition(0);
    }
}

void TControl_Panel::ReadParameters() { ::ReadParameters(globe_.scene, parameterTexts()); }

void TControl_Panel::startClicked()
{
    runCommand(errorBox_, [this] { RunStartCommand(globe_, *host_, frames_); });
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
        EditY2->setText(QString::fromStdString(y2));
    });
}

void TControl_Panel::stopClicked() { globe_.runControl.requestStop(); }

// Ticking Clouds samples the clouds picture; unticking brings back the plain day
// map under its own name, "MapEarth.png". A globe standing still shows it.
void TControl_Panel::cloudsClicked()
{
    runCommand(errorBox_, [this] {
        ChooseClouds(globe_, CheckClouds->isChecked());
        gestures_->switchesChanged();
    });
}
