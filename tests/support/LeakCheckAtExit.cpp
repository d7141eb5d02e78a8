// The leak checker runs when a test process exits, after it has suspended every thread. Mesa's
// software rasteriser leaves worker threads behind (the shared GL contexts of the GL tests are never
// closed), and on a busy machine suspending them while they wind down can crash the checker itself.
// A process that still has other threads at exit therefore skips the check; the single-threaded
// test processes, nearly all of them, keep it.
#include <fstream>
#include <string>

namespace {
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Threads:") {
            int count = 0;
            status >> count;
            return count;
        }
        status.ignore(4096, '\n');
    }
    return 1;
}
} // namespace

extern "C" int __lsan_is_turned_off() {
    return ThreadCount() > 1 ? 1 : 0;
}
