#pragma once
// ShipMenuResources: the shipped resources with a ship level index of the test's own (60
// levels, each the fixture level "Harbour"), so every day of the calendar names a level that
// exists and a started day really plays. An optional calendar file replaces the shipped one.
// A base of the engine fixtures, so the folder exists before the engine that reads from it.
#include "platform/loop/HeadlessDriver.h"
#include "support/ResourcesRoot.h"

#include <string>

struct ShipMenuResources {
    static constexpr int kLevels = 60;  // as many as the shipped calendar names
    // `calendar`: the text of "Config/ShipDailyConfig", or empty for the shipped one.
    explicit ShipMenuResources(const std::string& calendar = "");
    HeadlessDriver::Options Options() const;
    ResourcesRoot root;
};
