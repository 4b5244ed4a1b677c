// The desktop program's command line (arguments split at zero bytes): it is accepted with sane
// values or refused with a reason, never half-read.
#include "FuzzSupport.h"

#include "LaunchOptions.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"buspier"};
    std::string word;
    for (char c : Fuzz::Text(data, size)) {
        if (c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string error;
    const auto options = ParseLaunchOptions(static_cast<int>(words.size()), argv.data(), error);
    FUZZ_CHECK(options.has_value() == error.empty());
    if (options) {
        FUZZ_CHECK(options->windowWidth > 0 && options->windowHeight > 0);
        FUZZ_CHECK(options->afterFrames >= 0);
        FUZZ_CHECK(options->frames >= -1);
    }
    return 0;
}
