// A downloaded cloud-save record, synced the way the game does it: decoded, merged with the
// snapshot of a played profile and applied to it. Whatever the record holds, the profile that
// results keeps its own rules (no negative counts or levels, skins in use inside their tables
// and owned, calendar and settings in range, albums readable), the notices silenced for the
// apply are released again, and syncing the same record a second time changes nothing.
#include "FuzzProfile.h"
#include "FuzzSupport.h"

#include "config/ConfigCtrl.h"
#include "online/GoogleSdkRuntime.h"
#include "online/KeltoCloudSaveAdapter.h"
#include "progress/PlayerInfoCtrl.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace Kelto;
using A = KeltoCloudSaveAdapter;

struct CountingFlow final : IBootstrapFlow {
    int notices = 0;
    void MarkCloudSaveDirty(const std::string&) override { ++notices; }
    void SaveCloudSaveNow(const std::string&) override { ++notices; }
};

// The shipped language files are not what this program reads, and parsing one costs more than
// the whole record: each language gets a file of one text naming it, so the reload the apply
// ends with stays real and shows which language it loaded.
void WriteLanguageFiles() {
    for (int type = 0; type < kLocalizationCount; ++type) {
        const std::string name = EnumName(static_cast<LocalizationType>(type));
        Fuzz::WriteResource("Config/Localizations/" + name + ".json",
                            "{\"language\":\"" + name + "\"}");
    }
}

// A snapshot as text, without the time it was taken.
std::string Text(GameCloudSaveData snapshot) {
    snapshot.saved_at = 0;
    return A().Serialize(snapshot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Driver(true);
    static const bool written = (WriteLanguageFiles(), true);
    (void)written;
    static CountingFlow flow;
    static A adapter;
    const std::string text(Fuzz::Text(data, size));
    const std::optional<GameCloudSaveData> remote = adapter.Deserialize(text);
    // Without a record the sync writes the profile's own values back, the same for every such
    // input: once is enough.
    static bool syncedWithout = false;
    if (!remote && std::exchange(syncedWithout, true)) {
        Fuzz::TakeErrors();
        return 0;
    }

    GoogleSdkRuntime::Register(&flow);
    Fuzz::PlayedProfile();
    // The played profile is the same for every input, and so is its snapshot.
    static const GameCloudSaveData local = adapter.BuildSnapshot();
    FUZZ_CHECK(GoogleSdkRuntime::SuppressionDepth() == 0);
    const std::optional<GameCloudSaveData> merged = adapter.Merge(local, remote);
    FUZZ_CHECK(merged.has_value());
    if (remote) {
        // Merging the same record in again finds nothing more to take from it.
        FUZZ_CHECK(A::MergeRecords(*merged, *remote) == *merged);
        FUZZ_CHECK(A::MergeRecords(*merged, *merged) == *merged);
        // The text form holds the whole record.
        std::vector<std::string> dropped;
        const auto back =
            GameCloudSaveData::FromJson(nlohmann::json::parse(adapter.Serialize(*merged)), dropped);
        FUZZ_CHECK(dropped.empty() && back == *merged);
    }

    flow.notices = 0;
    adapter.ApplySnapshot(merged);
    FUZZ_CHECK(flow.notices == 0);
    FUZZ_CHECK(GoogleSdkRuntime::SuppressionDepth() == 0);
    Fuzz::CheckProfileRules();
    FUZZ_CHECK(ConfigCtrl::GetStringByKey("language") ==
               EnumName(PlayerInfoCtrl::GetLanguageType()));

    // The second sync starts from this profile, as the next launch's would.
    const GameCloudSaveData synced = adapter.BuildSnapshot();
    adapter.ApplySnapshot(adapter.Merge(synced, remote));
    FUZZ_CHECK(Text(adapter.BuildSnapshot()) == Text(synced));
    FUZZ_CHECK(GoogleSdkRuntime::SuppressionDepth() == 0);

    // Released: the player's next change is reported again.
    flow.notices = 0;
    PlayerInfoCtrl::SaveLevel(PlayerInfoCtrl::GetSavedLevel());
    FUZZ_CHECK(flow.notices == 1);
    GoogleSdkRuntime::Unregister(&flow);
    Fuzz::TakeErrors();
    return 0;
}
