#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <unistd.h>

namespace evermarch {
namespace {

// A handler may do next to nothing, so it only wakes the event loop through this pipe.
std::array<int, 2> wakePipe;

void Wake(int /*signal*/) {
    [[maybe_unused]] const auto written = write(wakePipe[1], "!", 1);
}

} // namespace

void QuitOnSignal() {
    if (pipe(wakePipe.data()) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, Wake);
    }
}

} // namespace evermarch
