/*
 * Takes one measure of the game, named by the first argument, and prints its figures. Launch times
 * the real program as a process of its own, while the others drive a LiveGame inside this one.
 * These bring the game to the wanted screen and let it settle before a Stopwatch starts or memory
 * is read, so that the set-up stays out of the result. Processor time and memory are those of this
 * whole process.
 */
#include "LiveGame.h"
#include "Tuning.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <ctime>
#include <map>

namespace evermarch {
namespace {

/// Time on the wall, and on the processor for all of this process's threads.
class Stopwatch {
public:
    Stopwatch() { wall_.start(); }

    double WallMs() const { return static_cast<double>(wall_.nsecsElapsed()) / 1e6; }
    double ProcessorMs() const {
        return 1000.0 * static_cast<double>(std::clock() - processor_) / CLOCKS_PER_SEC;
    }

private:
    QElapsedTimer wall_;
    std::clock_t processor_ = std::clock();
};

double ResidentMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("this system does not tell a process its memory");
    }
    // Cuts out the number between the label and its unit: "VmRSS: 204800 kB" gives 200. Without
    // that entry the result is 0.
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The real program, until its renderer reports the first frame.
void Launch(const QStringList& /*arguments*/) {
    const PreparedFolder folder("late");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    // Makes Qt log the times of its render loop, which is where the text awaited below comes from.
    // The entry above sends the log to the error channel even when that is no terminal.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    for (int round = 0; round < 5; ++round) {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setReadChannel(QProcess::StandardError);
        // Started before the process, so that creating and loading it count too.
        const Stopwatch watch;
        game.start(QCoreApplication::applicationDirPath() + "/evermarch",
                   {"--data", folder.path()});
        // Gathers all the output so far, as the words may arrive split over two reads. The wait
        // fails when the game ends or stays silent for Qt's default of 30 seconds.
        for (QByteArray said; !said.contains("Frame rendered"); said += game.readAll()) {
            if (!game.waitForReadyRead()) {
                throw std::runtime_error("the game showed nothing: " + said.toStdString());
            }
        }
        std::printf("launch to first picture: %.0f ms\n", watch.WallMs());
        game.terminate();
        // The rounds share one folder, so the next game starts only after a wait for this one to
        // end.
        game.waitForFinished();
    }
}

void Share(const QString& record, const QString& location, const QStringList& arguments) {
    const double seconds = arguments.value(0, "30").toDouble();
    LiveGame game(record);
    game.Go(location);
    // Lets the cost of opening the screen pass before the watch starts.
    game.Play(2);
    const Stopwatch watch;
    const int frames = game.Play(seconds);
    // 600 ms of processor time in 30 seconds make 2.0%. Several busy threads can bring it above
    // 100%.
    std::printf("%s, %s record: %.1f%% of a core at %.1f frames a second\n", qPrintable(location),
                qPrintable(record), 100 * watch.ProcessorMs() / watch.WallMs(), frames / seconds);
}

/// The screen that holds the button to `location`, which is thus open already.
QString WayTo(const QString& location) {
    // Only the last step is given: MarketInfo leads to Market, not on to Festung. A location that
    // is in no list is taken to be reached from Home.
    const std::map<QString, QStringList> ways{
        {"Festung",
         {"CastleName", "Automator", "Armory", "Seelenernter", "Seelenschmiede", "Schattenschmiede",
          "Taverne", "Totems", "Mauer", "Market"}},
        {"Market", {"MarketInfo"}},
        {"Charakter",
         {"Editor", "Skin", "Hair", "Face", "HairColor", "HeroName", "Relikte", "Skills"}},
        {"Skills", {"APInfo"}},
        {"Prestige", {"PrestigePopUp", "PrestigeSurePopUp", "PrestigeInfo"}},
        {"Rebirth", {"RebirthAreYouSure", "RebirthInfo"}}};
    for (const auto& [way, locations] : ways) {
        if (locations.contains(location)) {
            return way;
        }
    }
    return "Home";
}

/// Each in a game of its own, so that none gains from what another has painted.
void Screens(const QStringList& arguments) {
    // The game that is asked for its locations is gone at the end of this statement, before the
    // first one that is measured.
    const QStringList locations = arguments.isEmpty() ? LiveGame("late").Locations() : arguments;
    for (const QString& location : locations) {
        LiveGame game("late");
        game.Go(WayTo(location));
        game.AwaitPicture();
        game.Play(0.3);
        // The way there is open and drawn by now, so the time covers only the step to the
        // location, up to its first new picture.
        const Stopwatch watch;
        game.Go(location);
        game.AwaitPicture();
        std::printf("%5.1f ms (%5.1f on the processor) to open %s\n", watch.WallMs(),
                    watch.ProcessorMs(), qPrintable(location));
    }
}

void Memory(const QStringList& arguments) {
    LiveGame game("late");
    // Opens every screen once first, so that what they load on first use is in the first figure,
    // and later growth comes from play on the home view.
    for (const QString& location : game.Locations()) {
        game.Go(location);
        game.AwaitPicture();
        game.Play(0.25);
        game.Go("BackToBattle");
    }
    game.Go("Home");
    std::printf("memory after every screen: %.1f MB\n", ResidentMegabytes());
    for (int minute = 1; minute <= arguments.value(0, "10").toInt(); ++minute) {
        game.Play(60);
        std::printf("memory after minute %d: %.1f MB\n", minute, ResidentMegabytes());
    }
}

} // namespace
} // namespace evermarch

/// Measures the game in its window; see tools/README.md.
int main(int argc, char** argv) {
    using namespace evermarch;
    const std::map<QString, void (*)(const QStringList&)> measures{
        {"launch", Launch},
        {"early", [](const QStringList& rest) { Share("early", "Home", rest); }},
        {"late", [](const QStringList& rest) { Share("late", "Home", rest); }},
        {"battery", [](const QStringList& rest) { Share("late", "Battery", rest); }},
        {"screens", Screens},
        {"memory", Memory}};
    // Checked before Qt starts, so that the usage appears even without a display. The name of the
    // measure must be the very first argument.
    if (argc < 2 || !measures.contains(argv[1])) {
        std::fputs("usage: window-benchmarks launch | early [SECONDS] | late [SECONDS]\n"
                   "       | battery [SECONDS] | screens [LOCATION...] | memory [MINUTES]\n",
                   stderr);
        return 2;
    }
    TuneRuntime();
    const QGuiApplication app(argc, argv);
    // Screens makes and destroys one window after another, and the end of one must not quit the
    // event loop that the next depends on.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt needs this choice before the first window is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Writes out each line at once even into a pipe or a file, so that a long measure shows its
    // progress.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        measures.at(argv[1])(QGuiApplication::arguments().mid(2));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window-benchmarks: %s\n", error.what());
        return 1;
    }
}
