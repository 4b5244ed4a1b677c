// An answer from the host application's side of the bridge: it is read as an argument list or
// refused with a reason; every read either gives a value or says why not.
#include "FuzzSupport.h"

#include "bridge/ListenerArgs.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto args = Zintra::ListenerArgs::Parse(Fuzz::Text(data, size), error);
    FUZZ_CHECK(args.has_value() == error.empty());
    if (!args) return 0;
    for (size_t i = 0; i <= args->Count(); ++i) {
        std::string out;
        std::vector<std::string> list;
        // Every read runs, whatever the one before it said.
        const bool reads[] = {args->String(i, out), args->Text(i, out),
                              args->Field(i, "getCode", out), args->FieldList(i, "getList", list)};
        for (bool read : reads)
            if (!read) FUZZ_CHECK(!args->Error().empty());
    }
    return 0;
}
