#pragma once
// ResourcesRoot: a temporary resources folder for a test or a benchmark, made of symbolic links
// to the shipped resources, with chosen entries left out or taken from elsewhere (fixture level
// files), so that the real scenes and templates play on the test's own data. The folder and its
// links go with the object; the shipped files are never touched.
// Needs nothing of the test framework, so benchmarks build it too. Main thread. A link that
// cannot be made is reported on stderr and left out; the test then fails on the missing file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ResourcesRoot {
public:
    // An empty folder under the system's temporary folder.
    ResourcesRoot();
    ~ResourcesRoot();
    ResourcesRoot(const ResourcesRoot&) = delete;
    ResourcesRoot& operator=(const ResourcesRoot&) = delete;

    // The shipped resources with the main-mode level index ("Config/levelconfig.json") and
    // level folder ("Config/Levels") of `configDir` in place of the shipped ones.
    static std::unique_ptr<ResourcesRoot> WithMainLevels(const std::filesystem::path& configDir);

    const std::string& Path() const { return path; }
    // Links every entry of the shipped folder `folder` ("" for the top) into the same folder
    // here, except the entries named in `skip`.
    ResourcesRoot& LinkShipped(const std::string& folder,
                               const std::vector<std::string>& skip = {});
    // Links `source`, a file or a folder, in as `relative` (its parent folders are made).
    ResourcesRoot& Link(const std::filesystem::path& source, const std::string& relative);

private:
    std::string path;
};
