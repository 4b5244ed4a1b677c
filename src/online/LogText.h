#pragma once
// How the online layer's log lines write values: booleans as "True"/"False", an empty text as
// "<empty>". Pure; any thread.
#include <string>

namespace Kelto::LogText {

inline const char* Bool(bool b) {
    return b ? "True" : "False";
}

inline std::string OrEmpty(const std::string& s) {
    return s.empty() ? std::string("<empty>") : s;
}

}  // namespace Kelto::LogText
