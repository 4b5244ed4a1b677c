#pragma once
// The version text players see (the settings screen) and support asks for. Raised by hand with
// each release.
inline constexpr const char* kAppVersion = "1.0.0";
