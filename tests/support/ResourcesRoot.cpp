/*
 * Builds a throwaway resources folder out of symbolic links. The constructor makes a uniquely
 * named temporary folder and sets `path` to a "resources" folder inside it; LinkShipped walks one
 * shipped folder and hands the entries it keeps to Link, which makes a single link. Both return
 * the object, so calls chain. `path` stays empty when no temporary folder could be made, and the
 * destructor then has nothing to remove.
 */
#include "support/ResourcesRoot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

ResourcesRoot::ResourcesRoot() {
    std::string templ = (fs::temp_directory_path() / "buspier-resources-XXXXXX").string();
    if (mkdtemp(templ.data())) {
        path = (fs::path(templ) / "resources").string();
        std::error_code ec;
        fs::create_directories(path, ec);
    } else {
        std::fprintf(stderr, "ResourcesRoot: no temporary folder could be made\n");
    }
}

ResourcesRoot::~ResourcesRoot() {
    if (path.empty()) return;
    std::error_code ec;
    // Removes the links, never what they point at.
    fs::remove_all(fs::path(path).parent_path(), ec);
}

std::unique_ptr<ResourcesRoot> ResourcesRoot::WithMainLevels(const fs::path& configDir) {
    auto root = std::make_unique<ResourcesRoot>();
    // "Config" is left out at the top so that it becomes a real folder here; linked whole,
    // "Config/levelconfig.json" would lead into the shipped folder. Its two level entries are
    // skipped next, because a link cannot be made over a name already taken.
    root->LinkShipped("", {"Config"})
        .LinkShipped("Config", {"levelconfig.json", "Levels"})
        .Link(configDir / "levelconfig.json", "Config/levelconfig.json")
        .Link(configDir / "Levels", "Config/Levels");
    return root;
}

ResourcesRoot& ResourcesRoot::LinkShipped(const std::string& folder,
                                          const std::vector<std::string>& skip) {
    const fs::path from = fs::path(BUSPIER_RESOURCES_DIR) / folder;
    std::error_code ec;
    fs::create_directories(fs::path(path) / folder, ec);
    if (!fs::is_directory(from)) return *this;
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
        Link(entry.path(), (fs::path(folder) / name).string());
    }
    return *this;
}

ResourcesRoot& ResourcesRoot::Link(const fs::path& source, const std::string& relative) {
    const fs::path to = fs::path(path) / relative;
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (fs::is_directory(source)) {
        fs::create_directory_symlink(source, to, ec);
    } else {
        fs::create_symlink(source, to, ec);
    }
    // `ec` now holds the result of the link itself, which has replaced that of create_directories.
    if (ec) {
        std::fprintf(stderr, "ResourcesRoot: cannot link %s as %s: %s\n", source.c_str(),
                     to.c_str(), ec.message().c_str());
    }
    return *this;
}
