#include "program_options.h"

#include "control_panel.h"
#include "program_name.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

namespace {

// The options the window system's application takes out of the command line
// when it is made (Qt's QGuiApplication and QApplication): known here, so
// that they are not unknown, and hidden from --help, which is the program's.
void acceptWindowSystemOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                     "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry", "title",
                                     "session", "style", "stylesheet"};
    const char* const alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : alone) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

// A core application (which needs no display) lends the parser the program's
// name and arguments; it is gone before the windows' application is made.
ProgramOptions ParseProgramOptions(int& argc, char* argv[])
{
    const QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A spinning Earth under a fixed sun, drawn in software, with a control panel."));
    // Qt's own options take one dash: -platform offscreen is one option, not eight.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption start(QStringLiteral("start"),
                                   QStringLiteral("Click Start once the windows are up, so the globe turns at once."));
    parser.addOption(start);
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        QStringLiteral("Open the view window full screen (F11 toggles it)."));
    parser.addOption(fullScreen);
    acceptWindowSystemOptions(parser);
    parser.process(commandLine);
    return {parser.isSet(start), parser.isSet(fullScreen)};
}

void ClickStartWhenUp(TControl_Panel& panel)
{
    QTimer::singleShot(0, &panel, [&panel] { panel.click(CommandId::Start); });
}
