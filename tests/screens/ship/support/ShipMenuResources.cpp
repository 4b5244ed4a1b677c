/*
 * Assembles a resources folder from links to shipped entries plus a generated level index; the
 * driver options then point at it.
 */
#include "screens/ship/support/ShipMenuResources.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

ShipMenuResources::ShipMenuResources(const std::string& calendar) {
    // The constructor supplies these names itself below, so they must not be linked first.
    std::vector<std::string> skip = {"shiplevelconfig.json", "ShipLevel"};
    if (!calendar.empty()) skip.push_back("ShipDailyConfig.json");
    root.LinkShipped("", {"Config"}).LinkShipped("Config", skip);
    root.Link(fs::path(BUSPIER_TEST_FIXTURES) / "ship" / "Harbour.json",
              "Config/ShipLevel/Harbour.json");
    std::ofstream index(root.Path() + "/Config/shiplevelconfig.json");
    index << R"({"TotalConfig":[)";
    // The comma precedes each record except the first, so the JSON array has no trailing one.
    for (int i = 0; i < kLevels; ++i) index << (i ? "," : "") << R"({"name":"Harbour","coin":30})";
    index << "]}";
    if (!calendar.empty()) std::ofstream(root.Path() + "/Config/ShipDailyConfig.json") << calendar;
}

HeadlessDriver::Options ShipMenuResources::Options() const {
    HeadlessDriver::Options o;
    o.resourcesRoot = root.Path();
    return o;
}
