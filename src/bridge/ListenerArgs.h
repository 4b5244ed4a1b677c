#pragma once
// ListenerArgs: reads the arguments of a listener call from the host (a JSON array, see
// IHostListener) without trusting them. Every read says whether the value had the expected shape;
// the first failure is kept as a readable reason. A null where a string is expected reads as the
// empty string (Java's null), and a null array as an empty list. Any thread; no logging here.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zintra {

class ListenerArgs {
public:
    // Nullopt with `error` set when the text is not a JSON array.
    static std::optional<ListenerArgs> Parse(std::string_view json, std::string& error);

    size_t Count() const { return args.size(); }
    // Argument `index` as a string.
    bool String(size_t index, std::string& out);
    // Argument `index` as a string, or, for an object, its "toString".
    bool Text(size_t index, std::string& out);
    // A getter's string value in the object at `index`.
    bool Field(size_t index, const char* getter, std::string& out);
    // A getter's string-array value in the object at `index`.
    bool FieldList(size_t index, const char* getter, std::vector<std::string>& out);
    const std::string& Error() const { return error; }

    // Posts one error line about a dropped answer to the main thread (where the log lives).
    static void ReportMalformed(std::string_view who, std::string_view method, std::string reason);

private:
    explicit ListenerArgs(nlohmann::json a) : args(std::move(a)) {}
    const nlohmann::json* At(size_t index);
    bool Fail(std::string reason);

    nlohmann::json args;
    std::string error;
};

}  // namespace Zintra
