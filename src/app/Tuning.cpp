#include "Tuning.h"

#include <QByteArray>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace evermarch {
namespace {

void SetUnlessGiven(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable)) {
        qputenv(variable, value);
    }
}

} // namespace

void TuneRuntime() {
    // Qt compiles a binding at its third run, which for most is while their screen opens, and is
    // the last.
    SetUnlessGiven("QV4_JIT_CALL_THRESHOLD", "1000");
    // A frame makes all its changes at once, so there are none to wait for before drawing.
    SetUnlessGiven("QT_QPA_UPDATE_IDLE_TIME", "0");

#ifdef __GLIBC__
    // Fresh pages cost more than painting them, so a heap keeps the memory of a picture that is
    // gone for the next. A screen's pictures are painted side by side, and threads that share one
    // heap spend most of their time waiting for its lock. Each of a few heaps keeps only what a
    // large picture needs, or together they would keep tens of megabytes that nothing uses.
    constexpr int heaps = 4;
    constexpr int largestFromHeap = 16 << 20;
    constexpr int keptBytes = 4 << 20;
    mallopt(M_ARENA_MAX, heaps);
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#endif
}

} // namespace evermarch
