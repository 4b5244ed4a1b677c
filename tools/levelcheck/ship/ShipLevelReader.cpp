/*
 * Turns level text into a ShipLevelCfg, or into the first problem found with the path of the field
 * at fault. FromFile feeds FromText, which parses, lets Read build the record field by field, then
 * lets CheckConsistent judge the finished record as a whole. The helpers share one way out: Fail
 * throws a Problem, which FromText turns into the error text. CheckConsistent relies on Read
 * having matched the rows and cells to gridX and gridY, so the two must run in that order.
 */
#include "ship/ShipLevelReader.h"

#include "config/ConfigJson.h"
#include "ship/ShipModel.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {
using nlohmann::json;

// Not derived from json::exception, so FromText can catch it apart from the library's own errors
// and keep its text as it is.
struct Problem {
    std::string text;
};

// Being noreturn, it lets callers use the tested value on the next line without an else.
// Fail("gridX", "missing") ends up as "gridX: missing".
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw Problem{field + ": " + problem};
}

// An empty path means the root, so At("", "id") is "id" while At("busConfigs[3]", "color") is
// "busConfigs[3].color".
std::string At(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

// Counts from 0, as the arrays do: the fourth ship is "busConfigs[3]".
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// The library says "number" for integers and fractions alike, so a colour of 2.5 is reported as
// "must be an integer, but is number".
const char* KindOf(const json& v) {
    return v.type_name();
}

// Must come before the field lookups: json::find on a value that is no object answers end(), so a
// bare number would look like an object with its fields absent.
void ExpectObject(const json& j, const std::string& field) {
    if (!j.is_object()) Fail(field, std::string("must be an object, but is ") + KindOf(j));
}

// Catches misspelt keys, which would otherwise count as absent and quietly take their default. It
// guards cells, passengers and ships; the root, the rows and cameraPreset may carry extra keys.
void OnlyKnownKeys(const json& j, const std::string& path, const std::set<std::string>& known,
                   const char* what) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!known.count(it.key()))
            Fail(At(path, it.key().c_str()), std::string("unknown ") + what);
    }
}

// An int field in [lo, hi]; absent or null keeps `fallback`.
int Int(const json& j, const std::string& path, const char* key, int lo, int hi, int fallback) {
    auto it = j.find(key);
    // The fallback is not held against lo and hi. Callers use that to spot a required field: they
    // pass a value outside the range, such as -1 for a colour of 0..9, and report "missing" when
    // it comes back.
    if (it == j.end() || it->is_null()) return fallback;
    const std::string field = At(path, key);
    if (!it->is_number_integer())
        Fail(field, std::string("type must be an integer, but is ") + KindOf(*it));
    // Read wide and narrowed only after the range test, so 3000000000 is reported as out of range
    // instead of wrapping into some int.
    const auto v = it->get<long long>();
    if (v < lo || v > hi)
        Fail(field,
             std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

// Absent or null is false; 0 and 1 are refused, since they are numbers in JSON.
bool Bool(const json& j, const std::string& path, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_boolean())
        Fail(At(path, key), std::string("type must be boolean, but is ") + KindOf(*it));
    return it->get<bool>();
}

// For required lists: null counts as missing, an empty array passes. The reference points into j,
// so it lives no longer than the parsed document.
const json& Array(const json& j, const std::string& path, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) Fail(At(path, key), "missing");
    if (!it->is_array())
        Fail(At(path, key), std::string("must be an array, but is ") + KindOf(*it));
    return *it;
}

// Only the colour is required. The other fields default to "no such piece", which is what
// ShipLevelWriter counts on when it leaves them out.
ShipRole ReadRole(const json& j, const std::string& path) {
    ExpectObject(j, path);
    OnlyKnownKeys(
        j, path,
        {"color", "isSecret", "isReserved", "isChained", "curtainState", "bombTimer", "isFrozen"},
        "piece");
    ShipRole r;
    r.color = Int(j, path, "color", 0, 9, -1);
    if (r.color < 0) Fail(At(path, "color"), "missing");
    r.isSecret = Bool(j, path, "isSecret");
    r.isReserved = Bool(j, path, "isReserved");
    r.isChained = Bool(j, path, "isChained");
    r.curtainState = Int(j, path, "curtainState", 0, 2, 0);
    r.bombTimer = Int(j, path, "bombTimer", 0, 9, 0);
    r.isFrozen = Bool(j, path, "isFrozen");
    return r;
}

TileArray ReadCell(const json& j, const std::string& path) {
    ExpectObject(j, path);
    OnlyKnownKeys(j, path, {"cellOrientation", "isTunnel", "passengers", "isDisabled"}, "piece");
    TileArray t;
    t.cellOrientation = Int(j, path, "cellOrientation", 0, 3, 0);
    t.isTunnel = Bool(j, path, "isTunnel");
    t.isDisabled = Bool(j, path, "isDisabled");
    // Asked here first because Array would call an absent list missing, while a cell without one
    // is simply empty.
    if (auto it = j.find("passengers"); it != j.end() && !it->is_null()) {
        const json& list = Array(j, path, "passengers");
        for (size_t i = 0; i < list.size(); ++i)
            t.passengers.push_back(ReadRole(list[i], Index(At(path, "passengers"), i)));
    }
    if (t.isDisabled && !t.passengers.empty())
        Fail(At(path, "passengers"), "a blocked cell holds passengers");
    if (t.isDisabled && t.isTunnel) Fail(At(path, "isTunnel"), "a blocked cell cannot be a tunnel");
    // A tunnel may hold a whole queue, front passenger out first. For a plain cell
    // ShipBoardLayout::From takes the front passenger alone, so a second one would vanish from
    // play.
    if (!t.isTunnel && t.passengers.size() > 1)
        Fail(At(path, "passengers"), "a plain cell holds at most one passenger");
    return t;
}

// Takes whole numbers as well as fractions, but all three axes must be there; a null vector fails
// as not being an object.
void ReadVector(const json& j, const std::string& path, const char* key, glm::vec3& out) {
    auto it = j.find(key);
    if (it == j.end()) Fail(At(path, key), "missing");
    ExpectObject(*it, At(path, key));
    const char* axes[] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
        auto v = it->find(axes[a]);
        if (v == it->end() || !v->is_number()) Fail(At(At(path, key), axes[a]), "must be a number");
        out[a] = v->get<float>();
    }
}

ShipLevelCfg Read(const json& root) {
    ExpectObject(root, "level");
    ShipLevelCfg c;
    c.id = Int(root, "", "id", -1000000, 1000000, 0);
    c.gridX = Int(root, "", "gridX", 1, 20, 0);
    c.gridY = Int(root, "", "gridY", 1, 20, 0);
    // 0 lies below the allowed 1..20, so it can only be the fallback of an absent field.
    if (c.gridX == 0) Fail("gridX", "missing");
    if (c.gridY == 0) Fail("gridY", "missing");
    c.levelTime = Int(root, "", "levelTime", 0, 1000000, 0);
    const json& rows = Array(root, "", "tileMatrix");
    // The sizes must agree exactly: later code walks the board by gridX and gridY, not by the
    // lengths of the lists.
    if (rows.size() != static_cast<size_t>(c.gridY))
        Fail("tileMatrix",
             std::to_string(rows.size()) + " rows for gridY " + std::to_string(c.gridY));
    for (size_t y = 0; y < rows.size(); ++y) {
        const std::string rowPath = Index("tileMatrix", y);
        ExpectObject(rows[y], rowPath);
        const json& cells = Array(rows[y], rowPath, "tileArray");
        if (cells.size() != static_cast<size_t>(c.gridX))
            Fail(At(rowPath, "tileArray"),
                 std::to_string(cells.size()) + " cells for gridX " + std::to_string(c.gridX));
        TileMatrix row;
        for (size_t x = 0; x < cells.size(); ++x)
            row.tileArray.push_back(ReadCell(cells[x], Index(At(rowPath, "tileArray"), x)));
        c.tileMatrix.push_back(std::move(row));
    }
    const json& ships = Array(root, "", "busConfigs");
    if (ships.empty()) Fail("busConfigs", "no ships");
    for (size_t i = 0; i < ships.size(); ++i) {
        const std::string path = Index("busConfigs", i);
        ExpectObject(ships[i], path);
        OnlyKnownKeys(ships[i], path,
                      {"color", "passengerCapacity", "reservedCount", "ShowCupFlag"}, "piece");
        ShipConfig s;
        s.color = Int(ships[i], path, "color", 0, 9, -1);
        if (s.color < 0) Fail(At(path, "color"), "missing");
        s.passengerCapacity = Int(ships[i], path, "passengerCapacity", 1, 3, 0);
        if (s.passengerCapacity == 0) Fail(At(path, "passengerCapacity"), "missing");
        // The upper bound is the ship's own capacity, so capacity has to be read first. With
        // capacity 2, a reservedCount of 3 gives "3 is outside 0..2".
        s.reservedCount = Int(ships[i], path, "reservedCount", 0, s.passengerCapacity, 0);
        s.ShowCupFlag = Bool(ships[i], path, "ShowCupFlag");
        c.busConfigs.push_back(s);
    }
    if (auto it = root.find("cameraPreset"); it != root.end()) {
        ExpectObject(*it, "cameraPreset");
        ReadVector(*it, "cameraPreset", "cameraPosition", c.cameraPreset.cameraPosition);
        ReadVector(*it, "cameraPreset", "cameraRotation", c.cameraPreset.cameraRotation);
        auto fov = it->find("cameraFov");
        if (fov == it->end() || !fov->is_number())
            Fail("cameraPreset.cameraFov", "must be a number");
        c.cameraPreset.cameraFov = fov->get<float>();
        if (c.cameraPreset.cameraFov <= 0 || c.cameraPreset.cameraFov >= 180)
            Fail("cameraPreset.cameraFov", "must lie between 0 and 180 degrees");
    } else {
        Fail("cameraPreset", "missing");
    }
    return c;
}

// What the game would play wrongly: tunnels without a usable out cell, seats and passengers
// that cannot match.
void CheckConsistent(const ShipLevelCfg& c) {
    // Out cells already claimed by a tunnel; a failed insert below means a second claim.
    std::set<std::pair<int, int>> fed;
    // colour -> {plain passengers, reserved passengers, plain seats, reserved seats}
    std::map<int, std::array<int, 4>> count;
    for (int y = 0; y < c.gridY; ++y) {
        for (int x = 0; x < c.gridX; ++x) {
            const TileArray& t = *c.Cell(x, y);
            const std::string path =
                Index(At(Index("tileMatrix", y), "tileArray"), static_cast<size_t>(x));
            // Runs before the tunnel test, so passengers queued in tunnels are counted along with
            // those on plain cells.
            for (const ShipRole& r : t.passengers) count[r.color][r.isReserved ? 1 : 0] += 1;
            if (!t.isTunnel) continue;
            const auto [ox, oy] = ShipBoardLayout::TunnelOut(x, y, t.cellOrientation);
            const TileArray* out = c.Cell(ox, oy);
            if (!out) Fail(At(path, "cellOrientation"), "the tunnel points off the board");
            if (out->isDisabled || out->isTunnel)
                Fail(At(path, "cellOrientation"), "the tunnel's out cell is blocked or a tunnel");
            // The tunnel puts its first passenger on the out cell while the board is being built,
            // so that cell has to start empty.
            if (!out->passengers.empty())
                Fail(At(path, "cellOrientation"), "the tunnel's out cell holds a passenger");
            // ShipBoardLayout remembers one feeding tunnel per cell, so with two of them one would
            // not be asked for its next passenger.
            if (!fed.insert({ox, oy}).second)
                Fail(At(path, "cellOrientation"), "two tunnels share one out cell");
        }
    }
    for (const ShipConfig& s : c.busConfigs) {
        // A ship of capacity 3 with 1 reserved seat adds 2 plain seats and 1 reserved.
        count[s.color][2] += s.passengerCapacity - s.reservedCount;
        count[s.color][3] += s.reservedCount;
    }
    // Plain and reserved must each match exactly. A colour found on one side only has zeros on the
    // other and fails too: 3 plain passengers of colour 4 with one ship of 2 give "colour 4 has
    // 2+0 seats (plain+reserved) for 3+0 passengers".
    for (const auto& [colour, n] : count) {
        if (n[0] != n[2] || n[1] != n[3])
            Fail("busConfigs", "colour " + std::to_string(colour) + " has " + std::to_string(n[2]) +
                                   "+" + std::to_string(n[3]) + " seats (plain+reserved) for " +
                                   std::to_string(n[0]) + "+" + std::to_string(n[1]) +
                                   " passengers");
    }
}
}  // namespace

// Parsing has its own try so that broken JSON is told apart from a wrong level. When
// CheckConsistent fails, level is already filled in, so callers must go by ok.
ShipLevelRead ShipLevelReader::FromText(const std::string& text) {
    ShipLevelRead r;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        r.error = std::string("json: not readable: ") + ConfigJson::ProblemOf(e);
        return r;
    }
    try {
        r.level = Read(root);
        CheckConsistent(r.level);
        r.ok = true;
    } catch (const Problem& p) {
        r.error = p.text;
    } catch (const json::exception& e) {
        r.error = std::string("level: ") + e.what();
    }
    return r;
}

ShipLevelRead ShipLevelReader::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ShipLevelRead r;
        r.error = "file: cannot be opened";
        return r;
    }
    std::stringstream s;
    s << in.rdbuf();
    return FromText(s.str());
}

// Parses with exceptions off; broken text comes back as a discarded value. Such a file is still
// claimed by its key names, so that the ship mode gets to report what is wrong with it.
bool ShipLevelReader::LooksLikeShipLevel(const std::string& text) {
    json root = json::parse(text, nullptr, false);
    if (!root.is_discarded()) return root.is_object() && root.contains("tileMatrix");
    // A broken file is ours when it names our fields.
    return text.find("\"tileMatrix\"") != std::string::npos ||
           text.find("\"busConfigs\"") != std::string::npos;
}
