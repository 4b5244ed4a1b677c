#pragma once
// Host: the Android host application (activity, host classes, package identifier, pause and quit
// notices). On the desktop there is no host: every call that needs one degrades to a no-op,
// and each feature logs one warning the first time it is asked for. Calls into the host go
// through HostBridge; this class answers the questions every feature shares. Main thread.
#include <string>
#include <string_view>

class Host {
public:
    // True when a host bridge is installed (see HostBridge).
    static bool IsAvailable();
    // Logs "<feature>: host application not present; ignored" once per feature; true if logged now.
    static bool WarnAbsentOnce(std::string_view feature);
    // The application's package identifier ("com.example.game" on Android); on the desktop a
    // fixed desktop identifier.
    static std::string PackageIdentifier();
    // Asks the application to end after the current frame; the desktop loop stops.
    static void RequestQuit();
    static bool QuitRequested();
    // Forgets which warnings were logged (tests).
    static void ResetWarnings();
    // A fresh launch: no warnings logged, no quit asked for.
    static void Reset();
};
