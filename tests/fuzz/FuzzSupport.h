#pragma once
// FuzzSupport: what every fuzz program shares. One headless engine, made on first use with all
// component types registered, on a private resources folder where the fuzzed file is a real
// file of its own; a log sink that counts error lines; and the check that turns a broken
// promise into a crash libFuzzer keeps (with the input that caused it).
// Each fuzz program is single-threaded; none of this is for the game itself.
#include "platform/log/Log.h"
#include "platform/loop/HeadlessDriver.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Fuzz {

// Bad input is all a fuzzer feeds, so the warnings about it would fill the disk (gigabytes an
// hour for the position texts) and cost more than the parsing; every program starts silent.
inline const bool quietStderr = (Log::SetStderrEnabled(false), true);

// The engine. With `shipped`, the private folder starts as links to every shipped resource (for
// programs that load scenes); without, it starts empty. Only the first call decides.
HeadlessDriver& Driver(bool shipped = false);
// The private resources folder.
const std::string& Root();
// Writes the input as the resource file `relative` ("Config/levelconfig.json"). A linked
// folder on the way is first made a real folder of links, so a shipped file is never written.
void WriteResource(const std::string& relative, std::string_view bytes);
// Lets `seconds` of game time pass in the longest frames the engine takes, so what an input
// started on a timer (a notice that hides itself) is over before the next input.
void PassTime(double seconds);
// Error lines logged since the last call.
int TakeErrors();
// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void Fail(const char* condition, const char* file, int line);

}  // namespace Fuzz

// A promise the code under test must keep for every input.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::Fuzz::Fail(#condition, __FILE__, __LINE__))
