#pragma once
// BusReplayRoot: a temporary resources folder in which one level file is the whole main-mode
// level set: links to the shipped resources, a level index of its own naming the file at
// every entry up to kLevelIndex, and the file itself linked into the level folder. The
// folder goes with the object; the shipped files and the level are never touched.
// Main thread. A folder that cannot be made leaves Ok() false.
#include <string>

class BusReplayRoot {
public:
    // The level index the replay plays: past the first level, so no tutorial runs.
    static constexpr int kLevelIndex = 1;

    explicit BusReplayRoot(const std::string& levelFile);
    ~BusReplayRoot();
    BusReplayRoot(const BusReplayRoot&) = delete;
    BusReplayRoot& operator=(const BusReplayRoot&) = delete;

    bool Ok() const { return ok; }
    const std::string& Path() const { return path; }

private:
    std::string top, path;
    bool ok = false;
};
