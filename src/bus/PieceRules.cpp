/*
 * Holds the rules for board pieces as functions of their arguments, with no state kept between
 * calls. SortOutPieces cleans a level's pieces before play and reports what it changed; KeyDeparts
 * and JudgeStuckBoard decide what happens during play and leave acting on it to the caller. Key
 * and cage types alternate, and several rules rest on a cage's number being its key's plus one.
 */
#include "bus/PieceRules.h"

#include "common/GameEnums.h"
#include "common/PublicConst.h"

#include <array>

namespace PieceRules {

namespace {
constexpr float kNoLength = 0.00001f;

bool KnownType(int t) {
    return t >= static_cast<int>(SceneTunnelType::NormalBus) &&
           t <= static_cast<int>(SceneTunnelType::BronzeLock);
}

CountDigits Digits(int count, bool centre) {
    CountDigits d;
    // Two digits are all there is room for: 120 shows as 99 and -3 as 0.
    count = std::max(0, std::min(count, 99));
    d.units = count % 10;
    d.showTens = count > 9;
    d.tens = count / 10;
    // Of the two kinds of count, the tunnel's asks for centring: 7 is centred, while 42 fills both
    // places.
    d.centreUnits = centre && !d.showTens;
    return d;
}
}  // namespace

bool IsKeyType(int t) {
    return t >= static_cast<int>(SceneTunnelType::GoldKey) &&
           t <= static_cast<int>(SceneTunnelType::BronzeLock) && t % 2 == 1;
}

bool IsCageType(int t) {
    return t >= static_cast<int>(SceneTunnelType::GoldKey) &&
           t <= static_cast<int>(SceneTunnelType::BronzeLock) && t % 2 == 0;
}

std::string KeyOrCagePath(int t) {
    if (!IsKeyType(t) && !IsCageType(t)) return {};
    return "Prefab/KeyAndCage/" + EnumName(static_cast<SceneTunnelType>(t));
}

CountDigits TunnelCount(int count) {
    return Digits(count, true);
}

CountDigits SliderCount(int count) {
    return Digits(count, false);
}

float SliderRideSeconds(const glm::vec3& start, const glm::vec3& end) {
    return glm::length(end - start) / PublicConst::BusSliderMoveSpeed;
}

glm::vec3 SliderDirection(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 d = end - start;
    const float len = glm::length(d);
    // Start and end at the same point give a zero direction instead of a division by zero.
    return len > kNoLength ? d / len : glm::vec3(0);
}

KeyOutcome KeyDeparts(int keyType, const std::vector<int>& locked) {
    KeyOutcome out;
    if (locked.empty()) return out;
    // Key 3 with cages {6, 4, 8, 4} opens index 1 and, as one more 4 remains, leaves the other
    // keys alone. With {6, 4} it opens index 1 and the others are dropped; with {6} it opens
    // nothing and they are dropped too.
    const int cage = keyType + 1;
    int more = 0;
    for (int i = 0; i < static_cast<int>(locked.size()); ++i) {
        if (locked[i] != cage) continue;
        if (out.openCage < 0) {
            out.openCage = i;
        } else {
            ++more;
        }
    }
    // Another cage of this metal still waits for a key: the other keys keep theirs.
    out.dropOtherKeys = more == 0;
    return out;
}

std::vector<PieceProblem> SortOutPieces(std::vector<BusPiece>& pieces,
                                        const std::vector<int>& fileTunnelTypes) {
    std::vector<PieceProblem> problems;
    std::vector<BusPiece> kept;
    for (size_t i = 0; i < pieces.size(); ++i) {
        BusPiece& p = pieces[i];
        // Types are matched to pieces by position, so both lists must be in the same order; a
        // missing entry counts as 0.
        const int type = i < fileTunnelTypes.size() ? fileTunnelTypes[i] : 0;
        const int n = p.number >= 0 ? p.number : static_cast<int>(i);
        std::string what;
        if (!KnownType(type)) {
            what = "unknown \"TunnelType\" " + std::to_string(type);
        } else if (p.seatTypes.size() != p.colors.size()) {
            what = "\"SeatType\" has " + std::to_string(p.seatTypes.size()) +
                   " entries but \"Color\" has " + std::to_string(p.colors.size());
        } else if (p.seatTypes.empty()) {
            what = p.IsTunnel()   ? "a tunnel with no buses"
                   : p.IsSlider() ? "a slider with no buses"
                                  : "a bus with no \"SeatType\"";
        }
        if (!what.empty()) {
            // The last value tells the two kinds of problem apart: true for a piece left out,
            // false for one kept with a change.
            problems.push_back({n, what, true});
            continue;
        }
        kept.push_back(std::move(p));
    }
    // Counted after the first pass, so a key on a rejected piece cannot justify a cage. One slot
    // per type, 0 to 8.
    std::array<int, 9> keys{};
    for (const BusPiece& p : kept) ++keys[static_cast<int>(p.tunnelType)];
    for (BusPiece& p : kept) {
        const int type = static_cast<int>(p.tunnelType);
        // One key of the metal is enough to keep all its cages; they are not matched one to one.
        if (!IsCageType(type) || keys[type - 1] > 0) continue;
        problems.push_back({p.number,
                            "a " + EnumName(p.tunnelType) + " cage with no " +
                                EnumName(static_cast<SceneTunnelType>(type - 1)) + " on the board",
                            false});
        // As an ordinary bus it no longer waits for a key that cannot come.
        p.tunnelType = SceneTunnelType::NormalBus;
    }
    pieces = std::move(kept);
    return problems;
}

BoardEnd JudgeStuckBoard(const StuckBoard& b) {
    // The order of the tests matters: an empty queue is sent off before buses are considered, and
    // a loss is called just when nothing is still walking, driving in or boarding.
    if (b.boardCanMove) return BoardEnd::Playing;
    if (b.queueLength <= 0) return BoardEnd::SendOff;
    if (b.headWalking || b.slotBusDrivingIn || b.slotBusTakesHead) return BoardEnd::Playing;
    // Buses that are full (or fully promised) leave on their own; when the last has gone the
    // level is won with passengers still queued.
    return b.slotBusWaiting ? BoardEnd::Lost : BoardEnd::Playing;
}

}  // namespace PieceRules
