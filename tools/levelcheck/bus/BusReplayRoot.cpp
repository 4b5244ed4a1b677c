/*
 * Builds a throwaway resources folder out of symbolic links and deletes it with the object. The
 * constructor mirrors the shipped tree except for the level index and the level folder, then
 * writes its own index and links the checked level in. A non-empty `top` tells the destructor that
 * there is a folder to remove.
 */
#include "BusReplayRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

BusReplayRoot::BusReplayRoot(const std::string& levelFile) {
    std::string templ = (fs::temp_directory_path() / "buspier-levelcheck-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the name is kept only once the call succeeds.
    if (!mkdtemp(templ.data())) return;
    top = templ;
    path = (fs::path(top) / "resources").string();
    std::error_code ec;
    const fs::path shipped(BUSPIER_RESOURCES_DIR);
    fs::create_directories(fs::path(path) / "Config" / "Levels" / "Levels", ec);
    for (const auto& entry : fs::directory_iterator(shipped, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "Config") continue;
        fs::create_directory_symlink(entry.path(), fs::path(path) / name, ec);
    }
    for (const auto& entry : fs::directory_iterator(shipped / "Config", ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "levelconfig.json" || name == "Levels") continue;
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), fs::path(path) / "Config" / name, ec);
        } else {
            fs::create_symlink(entry.path(), fs::path(path) / "Config" / name, ec);
        }
    }
    std::ofstream index(fs::path(path) / "Config" / "levelconfig.json");
    index << "{\"TotalConfig\": [";
    for (int i = 0; i <= kLevelIndex; ++i) index << (i ? "," : "") << "{\"name\": \"Checked\"}";
    index << "]}\n";
    index.close();
    // The target is made absolute because a relative link would be resolved from the link's own
    // folder.
    fs::create_symlink(fs::absolute(levelFile),
                       fs::path(path) / "Config" / "Levels" / "Levels" / "Checked.json", ec);
    ok = !ec && index.good();
}

BusReplayRoot::~BusReplayRoot() {
    if (top.empty()) return;
    std::error_code ec;
    // Removes the links, never what they point at.
    fs::remove_all(top, ec);
}
