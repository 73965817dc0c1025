/*
 * The command line is turned into one options value or a GlobeError here. Parsing first declares
 * the program's own options, the wallpaper's group and the window system's, then processes the
 * arguments, and only afterwards reads the switches, because an undeclared option ends the program
 * during processing. The wallpaper group declares its options, checks which go together and
 * converts their values. A separate helper posts the Start click to the event loop.
 */
#include "program_options.h"

#include "control_panel.h"
#include "globe_error.h"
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
    // The core application leaves these in the arguments. Declared as taking no value, -platform
    // offscreen would leave offscreen behind as a positional argument.
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                     "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry", "title",
                                     "session", "style", "stylesheet"};
    const char* const alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        // The value name given last is what makes the parser expect a value after the option.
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

// The wallpaper's options: the background of the desktop instead of the windows.
struct WallpaperSwitches {
    QCommandLineOption wallpaper{QStringLiteral("wallpaper"),
                                 QStringLiteral("Open no window: keep the desktop's background the Earth of now, "
                                                "one picture a screen, renewed every --every minutes.")};
    QCommandLineOption fileOnly{QStringLiteral("wallpaper-file-only"),
                                QStringLiteral("As --wallpaper, but only write the pictures and print their paths.")};
    QCommandLineOption every{QStringLiteral("every"),
                             QStringLiteral("Renew the wallpaper at each whole multiple of this many minutes "
                                            "(default 10)."),
                             QStringLiteral("minutes")};
    QCommandLineOption once{QStringLiteral("once"), QStringLiteral("Renew the wallpaper once and end.")};
    QCommandLineOption lookAt{QStringLiteral("look-at"),
                              QStringLiteral("The place at the globe's centre: LAT,LON in degrees (north and east "
                                             "positive) or sun (default: latitude 20 at your time zone's longitude)."),
                              QStringLiteral("place")};
    QCommandLineOption install{QStringLiteral("install"),
                               QStringLiteral("Start the wallpaper with your graphical session from now on "
                                              "(a systemd user service, or an autostart entry).")};
    QCommandLineOption uninstall{QStringLiteral("uninstall"), QStringLiteral("Undo --install.")};

    void addTo(QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* option : {&wallpaper, &fileOnly, &every, &once, &lookAt, &install, &uninstall})
            parser.addOption(*option);
    }

    SessionAction sessionAction(const QCommandLineParser& parser) const
    {
        // Tested first, since the choice below would otherwise install without a word when both
        // are set.
        if (parser.isSet(install) && parser.isSet(uninstall))
            throw GlobeError("--install and --uninstall exclude each other");
        return parser.isSet(install) ? SessionAction::Install
               : parser.isSet(uninstall) ? SessionAction::Uninstall
                                         : SessionAction::None;
    }

    std::optional<WallpaperOptions> read(const QCommandLineParser& parser) const
    {
        const bool asked = parser.isSet(wallpaper) || parser.isSet(fileOnly);
        // A session action also yields options, so --install --every 5 needs no --wallpaper, and
        // the caller may dereference the result whenever an action is set.
        const bool session = parser.isSet(install) || parser.isSet(uninstall);
        if (!asked && !session) {
            // These only modify a wallpaper run. A lone --once thus raises "--once goes with
            // --wallpaper" instead of opening the windows with the option ignored.
            for (const QCommandLineOption* option : {&every, &once, &lookAt})
                if (parser.isSet(*option))
                    throw GlobeError("--" + option->names().front().toStdString() + " goes with --wallpaper");
            return std::nullopt;
        }
        if (parser.isSet(once) && parser.isSet(every))
            throw GlobeError("--once and --every exclude each other");
        if (parser.isSet(once) && session)
            throw GlobeError("--once does not go with --install or --uninstall");
        WallpaperOptions options;
        options.fileOnly = parser.isSet(fileOnly);
        options.once = parser.isSet(once);
        // Without --every the field keeps the default of its own type, and there is no text to
        // parse.
        if (parser.isSet(every))
            options.everyMinutes = ParseEveryMinutes(parser.value(every).toStdString());
        if (parser.isSet(lookAt)) {
            // The text is kept beside the parsed place because an installation is handed the text.
            // Parsing matters there too: a place that cannot be parsed raises its error before
            // anything is installed.
            options.lookAtText = parser.value(lookAt).toStdString();
            options.lookAt = ParseLookAt(options.lookAtText);
        }
        return options;
    }
};

} // namespace

// A core application (which needs no display) lends the parser the program's
// name and arguments; it is gone before the windows' application is made.
ProgramOptions ParseProgramOptions(int& argc, char* argv[])
{
    const QCoreApplication commandLine(argc, argv);
    // Set before the arguments are processed, since --version prints it and ends the program from
    // there.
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
    const WallpaperSwitches wallpaper;
    wallpaper.addTo(parser);
    acceptWindowSystemOptions(parser);
    parser.process(commandLine);
    // A braced list is evaluated left to right, so the checks in read come before those in
    // sessionAction: --install --uninstall --once reports the --once conflict.
    return {parser.isSet(start), parser.isSet(fullScreen), wallpaper.read(parser), wallpaper.sessionAction(parser)};
}

void ClickStartWhenUp(TControl_Panel& panel)
{
    // The click waits until control is in the event loop, so this may be called before exec. With
    // the panel as context, the click is dropped if the panel is destroyed first.
    QTimer::singleShot(0, &panel, [&panel] { panel.click(CommandId::Start); });
}
