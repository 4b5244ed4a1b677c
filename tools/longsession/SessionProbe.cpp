#include "SessionProbe.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Engine.h"
#include "platform/resources/Resources.h"

#include <fmt/format.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
double ResidentMb() {
    // The second field of statm is the resident set in pages.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double HeapMb() {
    const struct mallinfo2 info = mallinfo2();
    // Small blocks handed out from the arenas plus the large ones mapped on their own.
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

long long OpenFds() {
    std::error_code ec;
    long long n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    // The listing holds the descriptor of the open directory itself.
    return n > 0 ? n - 1 : 0;
}
}  // namespace

SessionSample ProbeSession() {
    SessionSample s;
    // Freed memory goes back to the system first: the bot's own passing use (the ship search
    // visits many states) would otherwise stay in the resident set and read as the game's.
    malloc_trim(0);
    s.rssMb = ResidentMb();
    s.heapMb = HeapMb();
    s.objects = GameObject::LiveCount();
    s.components = Component::LiveCount();
    if (Engine::HasCurrent()) {
        Engine& e = Engine::Current();
        s.routines = e.Routines().Count();
        const ResourceCache::Counts c = e.GetResources().CachedCounts();
        s.resources = static_cast<long long>(c.inUse);
        s.cached = static_cast<long long>(c.cached);
    }
    s.fds = OpenFds();
    return s;
}

std::string DescribeSample(const SessionSample& s) {
    return fmt::format(
        "level {}: rss {:.2f} MB heap {:.2f} MB objects {} components {} routines {} "
        "resources {} (cached {}) fds {}",
        s.level, s.rssMb, s.heapMb, s.objects, s.components, s.routines, s.resources, s.cached,
        s.fds);
}
