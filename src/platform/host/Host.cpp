/*
 * Asks the installed bridge whether a host is present, remembers which features have been warned
 * about, and holds a quit request as a flag that stays set until Reset.
 */
#include "platform/host/Host.h"

#include "platform/core/StaticState.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

#include <set>

namespace {
// std::less<> lets the set be searched with a string_view directly, so a repeated warning builds
// no string.
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}
bool quitRequested = false;
}  // namespace

bool Host::IsAvailable() {
    return HostBridge::Get().IsPresent();
}

bool Host::WarnAbsentOnce(std::string_view feature) {
    if (Warned().count(feature)) return false;
    Warned().emplace(feature);
    Log::Warning("{}: host application not present; ignored", feature);
    return true;
}

std::string Host::PackageIdentifier() {
    return "com.buspier.desktop";
}

void Host::RequestQuit() {
    quitRequested = true;
}

bool Host::QuitRequested() {
    return quitRequested;
}

[[maybe_unused]] const bool joinedHost = StaticState::Join("Host", &Host::Reset);

void Host::ResetWarnings() {
    Warned().clear();
}

void Host::Reset() {
    ResetWarnings();
    quitRequested = false;
}
