/*
 * Turns main-mode level text into a BusLevelFile and back. Reading stops at the first problem and
 * reports the path of the field with what is wrong there. ReadBusLevelFile loads the bytes for
 * ReadBusLevelText, which sends each entry of Buses through ReadPiece and then checks the queue.
 * The writer checks nothing itself and uses the field names the reader expects.
 */
#include "BusLevelFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

// nlohmann calls integers and floats alike "number", so 1.5 gives "expected an integer, found
// number".
std::string TypeName(const json& j) {
    return j.type_name();
}

// Reads an array of integers; an error names the field.
bool IntArray(const json& j, const std::string& field, std::vector<int>& out, std::string& error) {
    if (!j.is_array()) {
        error = field + ": expected an array of numbers, found " + TypeName(j);
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        // A float is refused even when whole, such as 3.0. In [1, "x"] the 1 is already in `out`
        // when index 1 fails, so callers drop `out` after a false.
        if (!j[i].is_number_integer()) {
            error =
                field + "[" + std::to_string(i) + "]: expected an integer, found " + TypeName(j[i]);
            return false;
        }
        out.push_back(j[i].get<int>());
    }
    return true;
}

bool Text(const json& j, const std::string& field, std::string& out, std::string& error) {
    if (!j.is_string()) {
        error = field + ": expected text, found " + TypeName(j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Each comma-separated part must be a number to its last character: "1.6,4" counts two, while
// "1.6,4x" fails because stod uses one of the last part's two characters. stod throws on a part
// without a number or out of range, and the catch makes that a false.
bool Numbers(const std::string& text, size_t count) {
    std::stringstream in(text);
    std::string part;
    size_t n = 0;
    while (std::getline(in, part, ',')) {
        try {
            size_t used = 0;
            std::stod(part, &used);
            if (used != part.size()) return false;
        } catch (...) {
            return false;
        }
        ++n;
    }
    return n == count;
}

// An absent field keeps the value `p` came with, and the checks further down judge that value.
// `contains` comes first because operator[] on a const json must not be given a missing key.
bool ReadPiece(const json& j, const std::string& field, BusFilePiece& p, std::string& error) {
    if (!j.is_object()) {
        error = field + ": expected an object, found " + TypeName(j);
        return false;
    }
    if (j.contains("SeatType") && !IntArray(j["SeatType"], field + ".SeatType", p.seatTypes, error))
        return false;
    if (j.contains("Color") && !IntArray(j["Color"], field + ".Color", p.colors, error))
        return false;
    if (j.contains("Position") && !Text(j["Position"], field + ".Position", p.position, error))
        return false;
    if (j.contains("Angles") && !Text(j["Angles"], field + ".Angles", p.angles, error))
        return false;
    if (j.contains("TunnelType")) {
        if (!j["TunnelType"].is_number_integer()) {
            error = field + ".TunnelType: expected an integer, found " + TypeName(j["TunnelType"]);
            return false;
        }
        p.tunnelType = j["TunnelType"].get<int>();
    }
    if (p.tunnelType < 0 || p.tunnelType > 8) {
        error = field + ".TunnelType: unknown piece " + std::to_string(p.tunnelType);
        return false;
    }
    if (p.seatTypes.empty()) {
        error = field + ".SeatType: the piece holds no bus";
        return false;
    }
    // Equal sizes also keep `p.colors[i]` in bounds in the loop over the seat types below.
    if (p.seatTypes.size() != p.colors.size()) {
        error = field + ".Color: " + std::to_string(p.colors.size()) + " colours for " +
                std::to_string(p.seatTypes.size()) + " seat types";
        return false;
    }
    // Types 1 and 2 may hold several buses, the others exactly one: two seat types pass with
    // TunnelType 1 and are refused with 3.
    const bool holder = p.tunnelType == 1 || p.tunnelType == 2;
    if (!holder && p.seatTypes.size() != 1) {
        error = field + ".SeatType: a single bus has " + std::to_string(p.seatTypes.size()) +
                " seat types";
        return false;
    }
    for (size_t i = 0; i < p.seatTypes.size(); ++i) {
        if (p.seatTypes[i] < 0 || p.seatTypes[i] > 2) {
            error = field + ".SeatType[" + std::to_string(i) + "]: unknown seat type " +
                    std::to_string(p.seatTypes[i]);
            return false;
        }
        if (p.colors[i] < 1 || p.colors[i] > 10) {
            error = field + ".Color[" + std::to_string(i) + "]: colour " +
                    std::to_string(p.colors[i]) + " is outside 1..10";
            return false;
        }
    }
    if (!Numbers(p.position, 2) && !Numbers(p.position, 3)) {
        error = field + ".Position: \"" + p.position + "\" is not x,z";
        return false;
    }
    if (!Numbers(p.angles, 4)) {
        error = field + ".Angles: \"" + p.angles + "\" is not a quaternion x,y,z,w";
        return false;
    }
    return true;
}

}  // namespace

BusFileRead ReadBusLevelText(const std::string& text) {
    BusFileRead read;
    // With exceptions off, bad text, empty text included, comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        read.error = "(file): not JSON or cut short";
        return read;
    }
    if (!j.is_object()) {
        read.error = "(file): expected an object, found " + TypeName(j);
        return read;
    }
    if (!j.contains("Buses")) {
        read.error = "Buses: missing";
        return read;
    }
    if (!j["Buses"].is_array()) {
        read.error = "Buses: expected an array, found " + TypeName(j["Buses"]);
        return read;
    }
    // Filled on the side and moved into `read` after the last check, so an early return hands out
    // no half-read level.
    BusLevelFile level;
    for (size_t i = 0; i < j["Buses"].size(); ++i) {
        BusFilePiece p;
        if (!ReadPiece(j["Buses"][i], "Buses[" + std::to_string(i) + "]", p, read.error))
            return read;
        level.pieces.push_back(std::move(p));
    }
    if (level.pieces.empty()) {
        read.error = "Buses: no piece";
        return read;
    }
    if (!j.contains("OriginList")) {
        read.error = "OriginList: missing";
        return read;
    }
    // An empty queue passes: only the types and the colour range are checked here, not whether
    // passengers match seats.
    if (!IntArray(j["OriginList"], "OriginList", level.passengers, read.error)) return read;
    for (size_t i = 0; i < level.passengers.size(); ++i) {
        if (level.passengers[i] < 1 || level.passengers[i] > 10) {
            read.error = "OriginList[" + std::to_string(i) + "]: colour " +
                         std::to_string(level.passengers[i]) + " is outside 1..10";
            return read;
        }
    }
    read.level = std::move(level);
    return read;
}

BusFileRead ReadBusLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        BusFileRead read;
        read.error = "(file): cannot be opened";
        return read;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ReadBusLevelText(text.str());
}

// Asks only for the Buses key, so a level that ReadBusLevelText would refuse is still recognised.
// A file that cannot be opened is not.
bool LooksLikeBusLevel(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    const json j = json::parse(text.str(), nullptr, false);
    // A broken file with the main mode's field names is still ours to report on.
    if (j.is_discarded()) return text.str().find("\"Buses\"") != std::string::npos;
    return j.is_object() && j.contains("Buses");
}

// The frame is written by hand and each piece dumped compactly, which gives one line per piece.
// nlohmann's default object sorts its keys, so the order of the assignments below does not show in
// the text.
std::string WriteBusLevel(const BusLevelFile& level) {
    std::string out = "{\n \"Buses\": [\n";
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        const BusFilePiece& p = level.pieces[i];
        json j;
        j["SeatType"] = p.seatTypes;
        j["Color"] = p.colors;
        j["Position"] = p.position;
        j["Angles"] = p.angles;
        j["TunnelType"] = p.tunnelType;
        out += "  " + j.dump() + (i + 1 < level.pieces.size() ? ",\n" : "\n");
    }
    out += " ],\n \"OriginList\": " + json(level.passengers).dump() + "\n}\n";
    return out;
}
