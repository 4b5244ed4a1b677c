/*
 * Works out what a special passenger does next purely from the values passed in, so the caller has
 * to store the returned counts and pass them back next time. The tallies in Side drive both
 * ChainCount and AnySideCleared, whose answer lights the bomb in EvaluateBomb. IceHolds is the
 * shared ice test for taps, summaries and rescues. CanGoSummary describes one passenger,
 * StuckCheck scans those summaries, and StuckRescue works out the new state of the one it picks.
 */
#include "ship/ShipRules.h"

#include "common/PublicConst.h"

#include <algorithm>

namespace ShipRules {

std::vector<GridPoint> NeighbourCells(GridPoint cell, int gridX, int gridY) {
    std::vector<GridPoint> cells;
    for (GridPoint d : {GridPoint{-1, 0}, GridPoint{1, 0}, GridPoint{0, -1}, GridPoint{0, 1}}) {
        const GridPoint n{cell.x + d.x, cell.y + d.y};
        if (n.x >= 0 && n.y >= 0 && n.x < gridX && n.y < gridY) cells.push_back(n);
    }
    return cells;
}

bool AnySideCleared(const std::vector<Side>& sides) {
    return std::any_of(sides.begin(), sides.end(),
                       [](const Side& s) { return s.departures >= 1 && s.walkableNow; });
}

int InitialBombSteps(int bombTimer, bool neighbourHeld) {
    // No bomb is -1 rather than 0, because EvaluateBomb skips only negative steps and takes 0 as
    // an explosion.
    return bombTimer > 0 && neighbourHeld ? bombTimer : -1;
}

bool CountsDepartures(int chainCount, int bombTimer) {
    return chainCount > 0 || bombTimer > 0;
}

int NextCurtainState(int boxState, bool initCheck) {
    if (boxState == 0 || initCheck) return boxState;
    return boxState == 1 ? 2 : 1;
}

CurtainLook CurtainLookFor(int boxState) {
    return {boxState == 1, boxState == 2, boxState != 1};
}

int ChainCount(bool chained, const std::vector<Side>& sides) {
    if (!chained) return 0;
    // Counted afresh from the current sides, so a chain comes back when a cleared cell is occupied
    // again. The clamp covers extra sides: 2 chains and 3 cleared sides give 0, not -1.
    const auto cleared = std::count_if(sides.begin(), sides.end(), [](const Side& s) {
        return s.departures >= 1 && s.walkableNow;
    });
    return std::max(0, PublicConst::InitChainCount - static_cast<int>(cleared));
}

std::string ChainPicture(int chainCount) {
    if (chainCount <= 0) return {};
    // The number is the count of chains already gone: starting from 2, 2 left gives shenzi0 and 1
    // left gives shenzi1.
    return "Sprite/shenzi" + std::to_string(std::max(0, PublicConst::InitChainCount - chainCount));
}

BombTurn EvaluateBomb(const Bomb& bomb, bool sideCleared) {
    BombTurn turn;
    turn.bomb = bomb;
    if (bomb.steps < 0) return turn;
    turn.shown = true;
    turn.bomb.lit = bomb.lit || sideCleared;
    if (!turn.bomb.lit) return turn;
    turn.counting = true;
    // The evaluation that lights the bomb costs no move. From 3 steps, successive evaluations give
    // 3, 2, 1, 0, with the warning from 2 and the explosion at 0. Refilling the neighbour cell
    // does not put the bomb out.
    if (bomb.litBefore) turn.bomb.steps = std::max(0, bomb.steps - 1);
    turn.bomb.litBefore = true;
    turn.warning = turn.bomb.steps <= 2;
    turn.explodes = turn.bomb.steps == 0;
    return turn;
}

std::optional<Crack> CrackStep(bool frozen, int frozenCount) {
    if (!frozen) return std::nullopt;
    Crack c;
    // Counts 0 to 3 show pictures 1 to 4; the step from 4 to 5 shows none, and at 5 IceHolds turns
    // false.
    if (frozenCount >= 0 && frozenCount < 4) {
        c.iceShown = true;
        c.picture = frozenCount + 1;
    }
    c.frozenCount = frozenCount + 1;
    return c;
}

bool IceHolds(bool frozen, int frozenCount) {
    return frozen && frozenCount < kThawCracks;
}

Rescue StuckRescue(int boxState, bool frozen, int frozenCount) {
    Rescue r{boxState, frozenCount, false, false};
    if (boxState == 1) {
        r.boxState = 0;
        r.curtainRemoved = true;
    }
    if (IceHolds(frozen, frozenCount)) {
        r.frozenCount = kThawCracks;
        r.thawed = true;
    }
    return r;
}

CanGo CanGoSummary(int boxState, bool frozen, int frozenCount, int chainCount, int animState) {
    // The curtain is tested before the ice, so a passenger with both reports the curtain.
    if (boxState == 1) return {false, kBlockedByCurtain};
    if (IceHolds(frozen, frozenCount)) return {false, kBlockedByIce};
    // Chains report no blocking kind, so StuckCheck does not pick a passenger for its chains
    // alone.
    if (chainCount > 0) return {false, kNotBlocked};
    return {animState >= 0, kNotBlocked};
}

bool AbleToGo(int row, int chainCount, const std::function<bool()>& exitReachable) {
    if (row == 0) return true;
    return chainCount == 0 && exitReachable && exitReachable();
}

TapAnswer AnswerTap(const TapFacts& facts, const std::function<bool()>& walkExists) {
    if (facts.busy) return TapAnswer::Ignore;
    if (facts.boxState == 1 || IceHolds(facts.frozen, facts.frozenCount)) return TapAnswer::Refuse;
    // Row 0 is tested after curtain and ice but before chains, so a chained passenger there still
    // goes.
    if (facts.row == 0) return TapAnswer::Go;
    if (facts.chainCount > 0) return TapAnswer::Refuse;
    return walkExists && walkExists() ? TapAnswer::Go : TapAnswer::Refuse;
}

StuckVerdict StuckCheck(size_t passengers, const std::function<CanGo(size_t)>& summaryOf) {
    std::optional<size_t> curtain;
    std::optional<size_t> ice;
    for (size_t i = 0; i < passengers; ++i) {
        const CanGo s = summaryOf(i);
        if (s.able) return {StuckVerdict::Kind::GoesOn, 0};
        // Later curtains overwrite earlier ones while the first ice is kept: ice, curtain, ice,
        // curtain rescues index 3.
        if (s.kind == kBlockedByCurtain) curtain = i;
        if (s.kind == kBlockedByIce && !ice) ice = i;
    }
    if (curtain) return {StuckVerdict::Kind::Rescue, *curtain};
    if (ice) return {StuckVerdict::Kind::Rescue, *ice};
    return {StuckVerdict::Kind::Lose, 0};
}

ColourDisplay ColourDisplayFor(const Look& current, const ShipRole& role, int animState) {
    ColourDisplay d;
    d.look = current;
    if (role.isSecret && animState == -1) {
        d.questionShown = true;
        d.look.tint = PublicConst::GrayColor;
        d.look.outlineColor = PublicConst::GrayColor;
        return d;
    }
    d.revealed = true;
    const int c = role.color;
    // Colours outside 0 to 9 must not index the tables; they fall back to grey without emission.
    const bool known = c >= 0 && c < 10;
    d.look.tint = known ? PublicConst::ShipRoleColors[c] : PublicConst::GrayColor;
    if (animState == -1) {
        d.look.outlineWidth = 0.45f;
        d.look.outlineColor =
            known ? PublicConst::ShipRoleOutLineColors[c] : PublicConst::GrayColor;
    } else {
        d.look = AbleOutline(d.look);
    }
    d.look.emission = known && PublicConst::shipRoleOpenEmissions[c];
    if (d.look.emission) {
        d.look.emissionColor = PublicConst::shipRoleSkinEmissionColors[c];
        d.look.glossiness = PublicConst::shipRoleSkinEmissionSmoothnesses[c];
    }
    d.reservedShown = role.isReserved;
    return d;
}

Look AbleOutline(Look look) {
    look.outlineWidth = PublicConst::PassengerOutLineWidth;
    look.outlineColor = {0, 0, 0, 1};
    return look;
}

}  // namespace ShipRules
