/*
 * Keeps one headless engine alive for the whole fuzzing process, over a temporary resource folder
 * that inputs can overwrite. The first use builds this world and later calls share it, so state
 * carries over from one input to the next unless a program resets it. Shipped resources appear in
 * the folder as links, and writing a file first turns the links on its path into real folders,
 * which leaves the originals untouched. Logged errors are counted by a sink and collected with
 * TakeErrors.
 */
#include "FuzzSupport.h"

#include "game/GameComponents.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace Fuzz {
namespace {

class ErrorCounter final : public LogSink {
public:
    void Write(LogLevel level, std::string_view) override { errors += level == LogLevel::Error; }
    int errors = 0;
};

// The links store the path as given, so from has to be absolute for them to resolve. Errors are
// ignored: a folder that cannot be read simply yields no links.
void LinkChildren(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        fs::create_symlink(entry.path(), to / entry.path().filename(), ec);
    }
}

// Replaces each linked folder on the way to `file` by a real folder of links to its children.
void MakeWritable(const fs::path& root, const fs::path& relative) {
    // For Config/ShipLevel/Fuzz.json, Config is first replaced by a real folder of links, which
    // makes ShipLevel a link inside it, and the next round replaces that one the same way.
    fs::path at = root;
    for (const fs::path& part : relative.parent_path()) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(at, ec)) {
            // The target is read before the link is removed, because the link is what tells where
            // the children are.
            const fs::path target = fs::read_symlink(at, ec);
            fs::remove(at, ec);
            fs::create_directory(at, ec);
            LinkChildren(target, at);
        } else if (!fs::exists(at, ec)) {
            fs::create_directory(at, ec);
        }
    }
    const fs::path file = root / relative;
    std::error_code ec;
    // Opening a link for writing would follow it and truncate the shipped file, so the link goes
    // first.
    if (fs::is_symlink(file, ec)) fs::remove(file, ec);
}

struct World {
    std::string root;
    ErrorCounter counter;
    std::unique_ptr<HeadlessDriver> driver;

    explicit World(bool shipped) {
        // A file rewritten for every input costs an ext4 flush on /tmp; memory costs nothing.
        std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm/buspier-fuzz-XXXXXX"
                                                           : "/tmp/buspier-fuzz-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer.
        const char* made = mkdtemp(pattern.data());
        if (!made) Fail("mkdtemp", __FILE__, __LINE__);
        root = made;
        if (shipped) LinkChildren(BUSPIER_RESOURCES_DIR, root);
        Log::SetStderrEnabled(false);
        Log::AddSink(&counter);
        RegisterGameComponents();
        HeadlessDriver::Options options;
        options.resourcesRoot = root;
        driver = std::make_unique<HeadlessDriver>(options);
    }
};

// The exit handler is a plain function without captures, so it gets the path from here. The string
// is first used before the handler is registered and is therefore destroyed after the handler has
// run.
std::string& RootToRemove() {
    static std::string root;
    return root;
}

// The world lives until the process ends and is never destroyed: its engine would otherwise be
// torn down after the statics its objects still point at. Only its folder is removed.
World& Get(bool shipped = false) {
    // Runs once, so shipped counts only in the first call. A program that needs the shipped files
    // must call Driver(true) before anything else here, since the other functions ask for a world
    // without them.
    static World* world = [shipped] {
        auto* made = new World(shipped);
        RootToRemove() = made->root;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(RootToRemove(), ec);
        });
        return made;
    }();
    return *world;
}

}  // namespace

HeadlessDriver& Driver(bool shipped) {
    return *Get(shipped).driver;
}

const std::string& Root() {
    return Get().root;
}

void WriteResource(const std::string& relative, std::string_view bytes) {
    MakeWritable(Root(), relative);
    const fs::path file = fs::path(Root()) / relative;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("writing the fuzzed resource", __FILE__, __LINE__);
}

void PassTime(double seconds) {
    HeadlessDriver& driver = Driver();
    // Time passes in whole steps and is rounded up: with a step of 0.1, 0.25 seconds would take
    // three frames. Zero or less runs none.
    for (double passed = 0; passed < seconds; passed += TimeState::kMaxDeltaTime) {
        driver.Clock().Advance(TimeState::kMaxDeltaTime);
        driver.GetEngine().Frame(TimeState::kMaxDeltaTime);
    }
}

// Reading also clears, so a caller that discards the count before a step gets just that step's
// errors afterwards.
int TakeErrors() {
    World& world = Get();
    const int n = world.counter.errors;
    world.counter.errors = 0;
    return n;
}

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
    // abort skips the exit handlers, so the temporary folder stays on disk after a failed check.
    std::abort();
}

}  // namespace Fuzz
