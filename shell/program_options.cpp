#include "program_options.h"

#include "control_panel.h"

#include <QCommandLineParser>
#include <QPushButton>
#include <QTimer>

ProgramOptions ParseProgramOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A spinning Earth under a fixed sun, drawn in software, with a control panel."));
    parser.addHelpOption();
    const QCommandLineOption start(QStringLiteral("start"),
                                   QStringLiteral("Click Start once the windows are up, so the globe turns at once."));
    parser.addOption(start);
    parser.process(app);
    return {parser.isSet(start)};
}

void ClickStartWhenUp(TControl_Panel& panel)
{
    QTimer::singleShot(0, &panel, [&panel] { panel.Start_Button->click(); });
}
