#include "exit_child.h"

#include "globe_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Queues a press and a release of the left button on the button's centre, as a
// click that the window system delivers while the program is busy.
void queueClick(QPushButton& button)
{
    const QPointF centre = QRectF(button.rect()).center();
    const QPointF onScreen = button.mapToGlobal(centre);
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, onScreen, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, onScreen,
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Clicks Exit when the Start command shows its background the second time,
// right before the passes, and reports every frame shown after that.
class ExitClicker : public QObject {
public:
    explicit ExitClicker(TControl_Panel& panel) : panel_(panel) { panel.Draw3D().installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        constexpr int kSecondBackground = 2;
        if (event->type() == QEvent::Paint && ++shows_ >= kSecondBackground) {
            if (shows_ == kSecondBackground) {
                queueClick(*PanelButton(panel_, CommandId::Exit));
                say(QStringLiteral("Exit clicked"));
            } else {
                say(QStringLiteral("frame shown"));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TControl_Panel& panel_;
    int shows_ = 0;
};

} // namespace

int RunExitChild(const QString& pictureFolder)
{
    auto globe = std::make_unique<Globe>();
    TControl_Panel panel(*globe);
    globe->ProgramDir = pictureFolder.toStdString() + "/";
    panel.errorBox().setPresenter([](const QString& text) { say(QStringLiteral("error: ") + text); });
    panel.setProcessExit([&panel](int code) {
        say(QStringLiteral("exit %1, view %2").arg(code).arg(panel.Draw3D().isVisible() ? "shown" : "hidden"));
        std::exit(code);
    });
    setGoodBoxes(panel);
    panel.show();
    QCoreApplication::processEvents(); // the first paints of the new windows
    ExitClicker clicker(panel);
    panel.click(CommandId::Start);
    while (globe->runControl.commandInProgress())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    say(QStringLiteral("Start returned"));
    return 1;
}
