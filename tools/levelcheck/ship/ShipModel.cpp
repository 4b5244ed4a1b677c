/*
 * Plays a ship level without any scene. ShipBoardLayout::From flattens the level into fixed tables
 * indexed by cell, and ShipModel keeps the changing state over them: who stands where, the wait
 * line, the pier ship. TapCell drives a turn: the passenger leaves its cell, a tunnel may refill
 * it, everyone on the board is evaluated, and then comes seating or waiting with its loss checks.
 * That order decides outcomes and must stay. The single rules are asked of ShipRules, and Key sums
 * up a state for comparison.
 */
#include "ship/ShipModel.h"

#include "ship/ShipRules.h"

#include <algorithm>

// Row 0 is the pier, so orientation 0 points towards it, then 1 is x + 1, 2 is y + 1 and 3 is x -
// 1. From (2, 3), orientation 1 gives (3, 3). Other values count as 0. The result may lie off the
// board; callers check.
GridPoint ShipBoardLayout::TunnelOut(int x, int y, int orientation) {
    static constexpr int dx[] = {0, 1, 0, -1};
    static constexpr int dy[] = {-1, 0, 1, 0};
    const int o = orientation >= 0 && orientation < 4 ? orientation : 0;
    return {x + dx[o], y + dy[o]};
}

// Passengers are numbered row by row as they are met, those in tunnels included; that number
// indexes roles here and people in the model. -1 in a table means none. The model keeps a pointer
// to the layout, so the layout must outlive it.
ShipBoardLayout ShipBoardLayout::From(const ShipLevelCfg& cfg) {
    ShipBoardLayout l;
    l.width = cfg.gridX;
    l.height = cfg.gridY;
    const size_t cells = static_cast<size_t>(l.width) * l.height;
    l.blocked.assign(cells, 0);
    l.tunnel.assign(cells, 0);
    l.tunnelOut.assign(cells, -1);
    l.feedingTunnel.assign(cells, -1);
    l.queues.assign(cells, {});
    l.startPassenger.assign(cells, -1);
    l.sides.assign(cells, {});
    l.ships = cfg.busConfigs;
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) {
            const TileArray* t = cfg.Cell(x, y);
            const int c = l.Cell(x, y);
            // The position in this list is the bit number in a passenger's seen mask, so the order
            // must not change during play.
            for (GridPoint n : ShipRules::NeighbourCells({x, y}, l.width, l.height))
                l.sides[c].push_back(l.Cell(n.x, n.y));
            if (!t) continue;
            l.blocked[c] = t->isDisabled;
            l.tunnel[c] = t->isTunnel;
            if (t->isTunnel) {
                const auto [ox, oy] = TunnelOut(x, y, t->cellOrientation);
                // A tunnel pointing off the board keeps tunnelOut at -1, and Release then does
                // nothing.
                if (ox >= 0 && oy >= 0 && ox < l.width && oy < l.height) {
                    l.tunnelOut[c] = l.Cell(ox, oy);
                    l.feedingTunnel[l.Cell(ox, oy)] = c;
                }
                for (const ShipRole& r : t->passengers) {
                    l.queues[c].push_back(static_cast<int>(l.roles.size()));
                    l.roles.push_back(r);
                }
            } else if (!t->passengers.empty()) {
                l.startPassenger[c] = static_cast<int>(l.roles.size());
                l.roles.push_back(t->passengers.front());
            }
        }
    }
    return l;
}

// Works in three passes: fill the plain cells, create the passengers, evaluate them. Create looks
// at neighbouring cells, so it needs all plain cells filled first.
ShipModel::ShipModel(const ShipBoardLayout* layout) : layout(layout) {
    const size_t cells = layout->blocked.size();
    occupant.assign(cells, -1);
    released.assign(cells, 0);
    people.assign(layout->roles.size(), {});
    wait.fill(-1);
    // Every plain cell holds its passenger before any view exists, as the scene's cells do.
    for (size_t c = 0; c < cells; ++c)
        occupant[c] = static_cast<int16_t>(layout->startPassenger[c]);
    // The scene builds column by column (x outer, y inner).
    for (int x = 0; x < layout->width; ++x) {
        for (int y = 0; y < layout->height; ++y) {
            const int c = layout->Cell(x, y);
            // A tunnel lets its first passenger out during the build, in its turn among the
            // columns. That fixes its place in the creation order, which the stuck check follows.
            if (layout->tunnel[c]) {
                Release(c);
            } else if (layout->startPassenger[c] >= 0) {
                Create(layout->startPassenger[c], c);
            }
        }
    }
    EvaluateAll(true);
    if (layout->ships.empty()) Lose("no ships");
}

// Tunnels and blocked cells are no path, even when a tunnel has run empty.
bool ShipModel::Walkable(int cell) const {
    return !layout->blocked[cell] && !layout->tunnel[cell] && occupant[cell] < 0;
}

// Differs from "not walkable": a blocked cell holds nobody, and a tunnel holds somebody only while
// passengers remain in its queue.
bool ShipModel::Held(int cell) const {
    if (layout->tunnel[cell]) return released[cell] < layout->queues[cell].size();
    return occupant[cell] >= 0;
}

// Breadth-first search over walkable cells. The start is not tested, as its own passenger stands
// there, and only the cells stepped onto can count as exit, so callers hand the row to the rules
// separately. The buffers are kept per thread to spare an allocation on each call and are reset at
// the top.
bool ShipModel::CanReachExit(int start) const {
    const int w = layout->width;
    thread_local std::vector<uint8_t> seen;
    thread_local std::vector<int> queue;
    seen.assign(occupant.size(), 0);
    queue.clear();
    queue.push_back(start);
    seen[start] = 1;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cur = queue[head];
        const int cx = cur % w, cy = cur / w;
        const int next[4][2] = {{cx, cy + 1}, {cx + 1, cy}, {cx, cy - 1}, {cx - 1, cy}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= layout->height) continue;
            const int c = layout->Cell(n[0], n[1]);
            if (seen[c] || !Walkable(c)) continue;
            if (n[1] == 0) return true;
            seen[c] = 1;
            queue.push_back(c);
        }
    }
    return false;
}

// A side is given to the rule as two facts: a departure was seen there, and the cell is walkable
// now. Both are needed, as a tunnel can refill a cell somebody has left.
int ShipModel::ChainCount(const Passenger& p, int id) const {
    std::vector<ShipRules::Side> sides;
    const auto& watched = layout->sides[p.cell];
    for (size_t k = 0; k < watched.size(); ++k)
        sides.push_back({(p.seen >> k) & 1, Walkable(watched[k])});
    return ShipRules::ChainCount(layout->roles[id].isChained, sides);
}

bool ShipModel::AnySideCleared(const Passenger& p, int) const {
    const auto& watched = layout->sides[p.cell];
    for (size_t k = 0; k < watched.size(); ++k) {
        if (((p.seen >> k) & 1) && Walkable(watched[k])) return true;
    }
    return false;
}

// Puts the passenger on its cell and at the end of the creation order. Its cell stays the same
// from here on, even after it leaves.
void ShipModel::Create(int id, int cell) {
    Passenger& p = people[id];
    const ShipRole& r = layout->roles[id];
    occupant[cell] = static_cast<int16_t>(id);
    p.where = 1;
    p.cell = static_cast<int16_t>(cell);
    p.box = static_cast<int8_t>(r.curtainState);
    bool held = false;
    if (r.isChained || r.bombTimer > 0) {
        // Whether any side holds somebody at this moment; the bomb's starting steps depend on it.
        for (int s : layout->sides[cell]) held = held || Held(s);
    }
    p.bombSteps = static_cast<int8_t>(ShipRules::InitialBombSteps(r.bombTimer, held));
    order.push_back(static_cast<int16_t>(id));
}

void ShipModel::Release(int tunnelCell) {
    const auto& q = layout->queues[tunnelCell];
    const int out = layout->tunnelOut[tunnelCell];
    if (out < 0 || released[tunnelCell] >= q.size()) return;
    const int id = q[released[tunnelCell]];
    // Counted before Create runs, because Create asks Held about the neighbours: a tunnel that has
    // just let out its last passenger must already look empty.
    released[tunnelCell] += 1;
    Create(id, out);
}

// The cell is emptied first, since a feeding tunnel fills it again at once. The newcomer therefore
// takes part in the evaluation of the same turn.
void ShipModel::TakeOffCell(int id) {
    const int cell = people[id].cell;
    occupant[cell] = -1;
    if (layout->feedingTunnel[cell] >= 0) Release(layout->feedingTunnel[cell]);
}

void ShipModel::Crack(Passenger& p, int id) {
    const auto c = ShipRules::CrackStep(layout->roles[id].isFrozen, p.frozen);
    // Capped at kThawCracks, so passengers cracked more often than that do not make otherwise
    // equal states differ in Key.
    if (c) p.frozen = static_cast<int8_t>(std::min(c->frozenCount, ShipRules::kThawCracks));
}

// One passenger's share of a turn. Those waiting, walking or seated are passed by. The departure
// is noted in seen first, because the chain count and the bomb below both read it.
void ShipModel::Evaluate(int id, bool initCheck) {
    Passenger& p = people[id];
    if (p.where != 1) return;
    const ShipRole& r = layout->roles[id];
    // The chain count used here is still that of the evaluation before. A side that was empty from
    // the start gets no bit, as only a departure sets one.
    if (ShipRules::CountsDepartures(p.chains, r.bombTimer) && lastDeparture >= 0) {
        const auto& watched = layout->sides[p.cell];
        for (size_t k = 0; k < watched.size(); ++k) {
            if (watched[k] == lastDeparture) p.seen |= static_cast<uint8_t>(1u << k);
        }
    }
    if (r.curtainState > 0)
        p.box = static_cast<int8_t>(ShipRules::NextCurtainState(p.box, initCheck));
    p.chains = static_cast<int8_t>(ChainCount(p, id));
    if (p.bombSteps >= 0) {
        const ShipRules::BombTurn turn = ShipRules::EvaluateBomb(
            {p.bombSteps, p.bombLit != 0, p.bombLitBefore != 0}, AnySideCleared(p, id));
        p.bombSteps = static_cast<int8_t>(turn.bomb.steps);
        p.bombLit = turn.bomb.lit;
        p.bombLitBefore = turn.bomb.litBefore;
        // Only noted here; TapCell settles it after seating, so a win by this same tap stands.
        if (turn.explodes) explodePending = true;
    }
    // Once able, a passenger stays able and its ice cracks at each evaluation. The turn in which
    // it becomes able brings the first crack already.
    if (p.able) {
        Crack(p, id);
        return;
    }
    const int row = p.cell / layout->width;
    if (!ShipRules::AbleToGo(row, p.chains, [&] { return CanReachExit(p.cell); })) return;
    p.able = 1;
    Crack(p, id);
}

void ShipModel::EvaluateAll(bool initCheck) {
    const auto all = order;
    for (int id : all) Evaluate(id, initCheck);
}

// onboard is the number of seats still unpromised. Plain passengers may not use up seats kept for
// reserved ones: with capacity 3, one reserved seat and two plain passengers promised, 1 > 1 - 0
// is false, so a third plain passenger is refused while a reserved one fits. A ship without
// reserved seats takes no reserved passenger.
bool ShipModel::CanBoard(int id) const {
    if (ship >= static_cast<int>(layout->ships.size())) return false;
    const ShipConfig& s = layout->ships[ship];
    const ShipRole& r = layout->roles[id];
    if (r.color != s.color) return false;
    const int onboard = s.passengerCapacity - promised;
    if (onboard <= 0) return false;
    if (s.reservedCount <= 0) return !r.isReserved;
    if (r.isReserved) return reservedTaken < s.reservedCount;
    return onboard > s.reservedCount - reservedTaken;
}

// Seats are counted when promised, before anybody sits, so nobody else can be given the same seat.
// The caller must have asked CanBoard.
void ShipModel::Promise(int id) {
    promised += 1;
    if (layout->ships[ship].reservedCount > 0 && layout->roles[id].isReserved) reservedTaken += 1;
}

int ShipModel::WaitingCount() const {
    return static_cast<int>(std::count_if(wait.begin(), wait.end(), [](int w) { return w >= 0; }));
}

// Asks the rules whether anyone can still go, in creation order. The verdict is to carry on, to
// lose, or to rescue one passenger by easing its curtain or ice.
void ShipModel::StuckCheck() {
    if (outcome == Outcome::Won) return;
    // order holds all who are out of the tunnels and not yet seated. If all of them stand in the
    // wait line, or nobody is left, there is no one on the board to be stuck.
    if (static_cast<int>(order.size()) <= WaitingCount()) return;
    std::vector<int> candidates;
    for (int id : order) {
        if (people[id].where == 1 || people[id].where == 4) candidates.push_back(id);
    }
    const auto verdict = ShipRules::StuckCheck(candidates.size(), [&](size_t i) {
        Passenger& p = people[candidates[i]];
        const ShipRole& r = layout->roles[candidates[i]];
        p.chains = static_cast<int8_t>(ChainCount(p, candidates[i]));
        // Walking to the ship from the wait line: curtain and bomb are cleared, the walk itself
        // counts as able.
        if (p.where == 4) return ShipRules::CanGoSummary(0, false, 5, p.chains, 1);
        return ShipRules::CanGoSummary(p.box, r.isFrozen, p.frozen, p.chains, p.able ? 0 : -1);
    });
    if (verdict.kind == ShipRules::StuckVerdict::Kind::Lose) {
        Lose("stuck: no passenger can move");
    } else if (verdict.kind == ShipRules::StuckVerdict::Kind::Rescue) {
        const int id = candidates[verdict.rescued];
        Passenger& p = people[id];
        const auto rescue = ShipRules::StuckRescue(p.box, layout->roles[id].isFrozen, p.frozen);
        p.box = static_cast<int8_t>(rescue.boxState);
        if (rescue.thawed) {
            p.frozen = static_cast<int8_t>(rescue.frozenCount);
            Crack(p, id);
        }
    }
}

// The first result stands: a later loss changes neither a win nor an earlier loss's reason.
void ShipModel::Lose(const std::string& reason) {
    if (outcome != Outcome::Playing) return;
    outcome = Outcome::Lost;
    lossReason = reason;
}

// Seats the boarder, then sends off each ship whose seats are all promised. It loops because the
// wait line can fill the next ship at once: with capacity 2 and two matching passengers waiting,
// that ship sails without a tap. Passing the last ship wins if the level is still being played.
void ShipModel::SeatAndSail(int seated) {
    auto seat = [&](int id) {
        people[id].where = 3;
        order.erase(std::find(order.begin(), order.end(), id));
    };
    seat(seated);
    StuckCheck();
    while (ship < static_cast<int>(layout->ships.size()) &&
           promised >= layout->ships[ship].passengerCapacity) {
        ship += 1;
        promised = 0;
        reservedTaken = 0;
        if (ship >= static_cast<int>(layout->ships.size())) {
            if (outcome == Outcome::Playing) outcome = Outcome::Won;
            return;
        }
        // The new pier ship calls the waiting passengers it can seat, left to right.
        std::vector<int> walkers;
        for (size_t s = 0; s < wait.size(); ++s) {
            if (wait[s] < 0 || !CanBoard(wait[s])) continue;
            // Promised one by one, so CanBoard sees the seats already given to those further left.
            // All walkers are marked 4 before the first sits down, and the stuck check counts
            // those still walking as able to go.
            Promise(wait[s]);
            people[wait[s]].where = 4;
            walkers.push_back(wait[s]);
            wait[s] = -1;
        }
        // The walkers nearest the pier sit down first.
        std::stable_sort(walkers.begin(), walkers.end(), [&](int a, int b) {
            // Distance is measured from slot 3, and the sort is stable: walkers from slots 1, 3
            // and 5 sit down in the order 3, 1, 5.
            return std::abs(people[a].slot - 3) < std::abs(people[b].slot - 3);
        });
        for (int id : walkers) {
            seat(id);
            StuckCheck();
        }
    }
}

// A refused tap costs no turn: nothing is evaluated and nobody moves. where becomes 4 for one on
// the way to the ship, 2 for one in the wait line, and 3 once seated.
ShipModel::Tap ShipModel::TapCell(int x, int y) {
    if (outcome != Outcome::Playing) return Tap::Refused;
    if (x < 0 || y < 0 || x >= layout->width || y >= layout->height) return Tap::NoPassenger;
    const int cell = layout->Cell(x, y);
    const int id = occupant[cell];
    if (id < 0) return Tap::NoPassenger;
    Passenger& p = people[id];
    const ShipRole& r = layout->roles[id];
    ShipRules::TapFacts facts;
    facts.boxState = p.box;
    facts.frozen = r.isFrozen;
    facts.frozenCount = p.frozen;
    facts.row = y;
    // Chains are counted only behind the pier row; a passenger in row 0 is judged without them.
    if (y != 0) {
        p.chains = static_cast<int8_t>(ChainCount(p, id));
        facts.chainCount = p.chains;
    }
    if (ShipRules::AnswerTap(facts, [&] { return CanReachExit(cell); }) != ShipRules::TapAnswer::Go)
        return Tap::Refused;

    // Decided before anything on the board changes, so that a full wait line can still refuse the
    // tap.
    const bool toShip = CanBoard(id);
    int slot = -1;
    if (!toShip) {
        for (size_t s = 0; s < wait.size() && slot < 0; ++s) {
            if (wait[s] < 0) slot = static_cast<int>(s);
        }
        if (slot < 0) return Tap::Refused;  // the line is full: nothing moves
    }
    // Leaving the board clears the curtain and defuses the passenger's own bomb.
    p.box = 0;
    p.bombSteps = -1;
    p.where = toShip ? 4 : 2;  // off the board: the evaluation passes it by
    if (toShip) {
        Promise(id);
    } else {
        wait[slot] = static_cast<int16_t>(id);
    }
    TakeOffCell(id);
    // Must be set before the evaluation, where the neighbours compare it with their sides.
    lastDeparture = cell;
    EvaluateAll(false);
    if (toShip) {
        SeatAndSail(id);
    } else {
        p.slot = static_cast<int8_t>(slot);
        // Taking the last free slot loses at once, even if others could still board.
        if (WaitingCount() == static_cast<int>(wait.size()))
            Lose("wait line full");
        else
            StuckCheck();
    }
    // Handled last, so a win or another loss from the same tap keeps its place.
    if (explodePending) {
        explodePending = false;
        for (Passenger& q : people) {
            if (q.where == 1 && q.bombSteps == 0) q.bombSteps = -1;
        }
        Lose("a bomb went off");
    }
    return Tap::Moved;
}

// The same tests as TapCell, but without changing the state; a rule changed in one must change in
// the other, or a search would offer taps that are refused. With the wait line full, only those
// who can board remain.
std::vector<int> ShipModel::TappableCells() const {
    std::vector<int> cells;
    if (outcome != Outcome::Playing) return cells;
    const bool slotFree = WaitingCount() < static_cast<int>(wait.size());
    for (size_t c = 0; c < occupant.size(); ++c) {
        const int id = occupant[c];
        if (id < 0) continue;
        const Passenger& p = people[id];
        const ShipRole& r = layout->roles[id];
        const int row = static_cast<int>(c) / layout->width;
        ShipRules::TapFacts facts;
        facts.boxState = p.box;
        facts.frozen = r.isFrozen;
        facts.frozenCount = p.frozen;
        facts.row = row;
        facts.chainCount = row != 0 ? ChainCount(p, id) : 0;
        if (ShipRules::AnswerTap(facts, [&] { return CanReachExit(static_cast<int>(c)); }) !=
            ShipRules::TapAnswer::Go)
            continue;
        if (!slotFree && !CanBoard(id)) continue;
        cells.push_back(static_cast<int>(c));
    }
    return cells;
}

bool ShipModel::WouldBoard(int cell) const {
    return occupant[cell] >= 0 && CanBoard(occupant[cell]);
}

// Bytes that are equal for states that play on alike. Cells are left out because a passenger's
// number fixes its cell, and tunnel progress because it shows in who has come out. lastDeparture
// is left out because TapCell sets it anew before it is read.
std::string ShipModel::Key() const {
    std::string k;
    k.reserve(people.size() * 8 + order.size() * 2 + 16);
    k.push_back(static_cast<char>(ship));
    k.push_back(static_cast<char>(promised));
    k.push_back(static_cast<char>(reservedTaken));
    k.push_back(static_cast<char>(outcome));
    // Who waits does not matter, only the colour and whether reserved: colour 2 reserved is 2 * 2
    // + 1 = 5, and an empty slot is -1.
    for (int16_t w : wait)
        k.push_back(static_cast<char>(
            w < 0 ? -1 : layout->roles[w].color * 2 + layout->roles[w].isReserved));
    for (const Passenger& p : people) {
        k.push_back(static_cast<char>(p.where));
        // Off the board the place is all that counts. A passenger on the board adds four more
        // bytes, and the 1 written before them keeps the key unambiguous.
        if (p.where != 1) continue;
        // Able takes bit 0, the curtain bits 1 and 2, the bomb flags bits 3 and 4: able with
        // curtain 2 and a lit bomb is 1 + 4 + 8 = 13.
        k.push_back(
            static_cast<char>(p.able | (p.box << 1) | (p.bombLit << 3) | (p.bombLitBefore << 4)));
        k.push_back(static_cast<char>(p.seen | (p.chains << 4)));
        k.push_back(static_cast<char>(p.bombSteps));
        k.push_back(static_cast<char>(p.frozen));
    }
    // Creation order picks whom the stuck check rescues; it only matters among the rescuable.
    for (int16_t id : order) {
        const ShipRole& r = layout->roles[id];
        if (people[id].where == 1 && (r.curtainState > 0 || r.isFrozen))
            k.push_back(static_cast<char>(id));
    }
    return k;
}

int ShipModel::ShipsLeft() const {
    return static_cast<int>(layout->ships.size()) - ship;
}

// The colour, then one letter for each thing that holds now: colour 4, reserved, able, with 2 bomb
// steps left is "4rab2". A broken chain, thawed ice or a bomb at -1 leaves no mark.
std::string ShipPassengerText(const ShipRole& role, bool able, int box, int chains, int frozen,
                              int bombSteps) {
    std::string t = std::to_string(role.color);
    if (role.isReserved) t += "r";
    if (able) t += "a";
    if (box == 1) t += "c";
    if (box == 2) t += "o";
    if (role.isChained && chains > 0) t += "k" + std::to_string(chains);
    if (ShipRules::IceHolds(role.isFrozen, frozen)) t += "i" + std::to_string(frozen);
    if (bombSteps >= 0) t += "b" + std::to_string(bombSteps);
    return t;
}

// One line per row with the pier row on top; "T2" is a tunnel with two passengers still inside.
// The wait line shows colours only.
std::string ShipModel::Picture() const {
    std::string out;
    for (int y = 0; y < layout->height; ++y) {
        for (int x = 0; x < layout->width; ++x) {
            const int c = layout->Cell(x, y);
            if (x) out += ' ';
            if (layout->blocked[c]) {
                out += '#';
            } else if (layout->tunnel[c]) {
                out += "T" + std::to_string(layout->queues[c].size() - released[c]);
            } else if (occupant[c] < 0) {
                out += '.';
            } else {
                const Passenger& p = people[occupant[c]];
                out += ShipPassengerText(layout->roles[occupant[c]], p.able, p.box, p.chains,
                                         p.frozen, p.bombSteps);
            }
        }
        out += '\n';
    }
    out += "wait:";
    for (int16_t w : wait) {
        out += ' ';
        out += w < 0 ? "." : std::to_string(layout->roles[w].color);
    }
    out += "\nships left: " + std::to_string(ShipsLeft()) +
           ", seats taken: " + std::to_string(promised) + "\n";
    return out;
}
