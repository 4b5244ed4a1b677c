/*
 * Turns the command line into a LaunchOptions in one left-to-right pass and supplies the help
 * text. Fields keep their header defaults until an option overwrites them, so a repeated option
 * takes its last value, except --press-escape, which collects. The first bad argument ends the
 * pass with a message in `error` and no options.
 */
#include "LaunchOptions.h"

#include <charconv>
#include <cstring>

namespace {
// Beyond any display's refresh rate; a larger number is a typo, not a wish.
constexpr int kMaxFps = 1000;

// The whole text must be one decimal int: from_chars reports empty or overflowing text through ec,
// and the end check refuses leftovers, so "60fps" fails. A minus sign is accepted, a plus sign or
// leading space is not. `out` may already hold 60 when "60fps" fails.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

// The defaults quoted here are typed by hand; keep them equal to the initializers in
// LaunchOptions.
const char* LaunchUsage() {
    return "usage: buspier [options]\n"
           "  --data-dir DIR        where the profile and session are stored\n"
           "  --resources DIR       where the game's resources are\n"
           "  --window WxH          window size in pixels (default 432x800)\n"
           "  --scene NAME          start straight in a scene (Boot, Start, Game, ShipGame)\n"
           "  --screenshot FILE     write a frame to FILE (PNG) and exit\n"
           "  --after-frames N      the earliest frame --screenshot writes (default 60)\n"
           "  --frames N            run N frames and exit\n"
           "  --fps N               cap the frame rate at N per second (default 60, 0: no cap)\n"
           "  --press-escape N      press Escape before frame N (may be repeated)\n"
           "  --log FILE            also append the log to FILE\n"
           "  --events FILE         append every analytics event to FILE (JSON lines)\n"
           "  --cycle-languages N   switch to the next language every N frames\n"
           "  --help                show this text\n";
}

std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advancing the shared `i` keeps the loop from reading the value as an option. The value
        // is taken as is, even with leading dashes, so "-5" reaches the range check in `number`.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](int& out, int min) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseInt(text, out) || out < min) {
                error = arg + ": not a valid number: " + text;
                return false;
            }
            return true;
        };
        // Parsing goes on after --help, so a bad option later in the line still returns an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--resources") {
            if (!value(o.resourcesDir)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (arg == "--events") {
            if (!value(o.eventsFile)) return std::nullopt;
        } else if (arg == "--after-frames") {
            if (!number(o.afterFrames, 1)) return std::nullopt;
        } else if (arg == "--frames") {
            if (!number(o.frames, 1)) return std::nullopt;
        } else if (arg == "--press-escape") {
            int frame = 0;
            if (!number(frame, 1)) return std::nullopt;
            // Order and duplicates do not matter: the main loop only searches this list for the
            // current frame.
            o.escapeFrames.push_back(frame);
        } else if (arg == "--cycle-languages") {
            if (!number(o.cycleLanguages, 1)) return std::nullopt;
        } else if (arg == "--fps") {
            if (!number(o.fps, 0)) return std::nullopt;
            if (o.fps > kMaxFps) {
                error =
                    "--fps: at most " + std::to_string(kMaxFps) + ", got " + std::to_string(o.fps);
                return std::nullopt;
            }
        } else if (arg == "--window") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
            // "600x2" is not a whole number. The npos test must come first, since x + 1 would wrap
            // to 0.
            const size_t x = text.find('x');
            if (x == std::string::npos || !ParseInt(text.substr(0, x), o.windowWidth) ||
                !ParseInt(text.substr(x + 1), o.windowHeight) || o.windowWidth < 64 ||
                o.windowHeight < 64) {
                error = "--window: expected WIDTHxHEIGHT (at least 64x64), got " + text;
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    return o;
}
