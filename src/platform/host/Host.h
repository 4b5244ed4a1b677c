#pragma once
// Host: the Android host application (activity, host classes, package identifier, pause and quit
// notices). On the desktop there is no host: every call that needs one degrades to a no-op,
// and each feature logs one warning the first time it is asked for.
#include <string>
#include <string_view>

class Host {
public:
    static bool IsAvailable();
    // Logs "<feature>: host application not present; ignored" once per feature; true if logged now.
    static bool WarnAbsentOnce(std::string_view feature);
    // The application's package identifier ("com.example.game" on Android); on the desktop a
    // fixed desktop identifier.
    static std::string PackageIdentifier();
    // Forgets which warnings were logged (tests).
    static void ResetWarnings();
};
