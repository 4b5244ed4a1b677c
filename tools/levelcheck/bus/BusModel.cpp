/*
 * Plays bus levels as plain state changes, with geometry reduced to flat boxes and rays. Build
 * turns the file's pieces into fixed buses, tunnels and sliders, and refuses layouts these rules
 * cannot play. Start then makes a State, and Tap checks a move, applies it and settles what
 * follows from it. The model stays constant during play, so many states can share it; the per-bus
 * vectors of a state are indexed like the model's bus list and belong with that model only.
 */
#include "BusModel.h"

#include "bus/PieceRules.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>

namespace {

// What the bus templates measure: collider length and how far ahead of the centre the three
// way rays start, per seat type; the rays sit 0.4 either side of the middle.
constexpr float kBusLength[3] = {2.1f, 2.7f, 3.7f};
// Each start lies 0.1 ahead of the bus's nose (1.15 against 2.1 / 2, for instance), so a ray never
// begins inside its own bus. Seat types 0 to 2 index these tables.
constexpr float kRayFront[3] = {1.15f, 1.45f, 1.95f};
// Less than the half width of 0.5, so something that overlaps just the outer 0.1 of the way does
// not block.
constexpr float kRaySide = 0.4f;
constexpr float kWayLength = 100;
constexpr int kSeats[3] = {4, 6, 10};
// A tunnel's exit rays and where its buses stop after driving out.
constexpr float kTunnelRayFront = 2.2f;
// Measured from the ray start, so the rays reach 7.7 ahead of the tunnel's centre. The longest bus
// stopped at 4.5 covers 2.65 to 6.35, which lies within that reach.
constexpr float kTunnelRayLength = 5.5f;
constexpr float kTunnelExit = 4.5f;
// A slider's buses ride 3.5 either side of its centre.
constexpr float kSliderHalfTrack = 3.5f;

// std::stof throws on a part that is not a number, so the text must hold numbers only.
std::vector<float> ParseNumbers(const std::string& text) {
    std::vector<float> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) out.push_back(std::stof(part));
    return out;
}

struct Frame {
    glm::vec2 center{0}, forward{0, 1}, right{1, 0};
    bool flat = true;  // turned about the vertical axis only
};

// Drops the vertical axis: x and z become the two plane coordinates. Position needs two or three
// numbers, and angles four.
Frame FrameOf(const BusFilePiece& p) {
    Frame f;
    const std::vector<float> pos = ParseNumbers(p.position);
    f.center = pos.size() == 3 ? glm::vec2(pos[0], pos[2]) : glm::vec2(pos[0], pos[1]);
    const std::vector<float> a = ParseNumbers(p.angles);
    // The file has w last, while glm's constructor takes it first. A quarter turn,
    // "0,0.7071,0,0.7071", makes forward about (1,0) and right about (0,-1).
    const glm::quat q(a[3], a[0], a[1], a[2]);
    const glm::vec3 fwd = q * glm::vec3(0, 0, 1);
    const glm::vec3 right = q * glm::vec3(1, 0, 0);
    f.forward = {fwd.x, fwd.z};
    f.right = {right.x, right.z};
    // The tolerance absorbs rounded decimals: 0.7071 twice gives a forward length of about
    // 0.99998, which passes.
    f.flat = std::abs(fwd.y) < 1e-3f && std::abs(right.y) < 1e-3f &&
             std::abs(glm::length(f.forward) - 1) < 1e-3f;
    return f;
}

BusModel::Box BusBox(glm::vec2 center, glm::vec2 forward, int seatType) {
    BusModel::Box b;
    b.center = center;
    b.forward = forward;
    b.halfLength = kBusLength[seatType] / 2;
    b.halfWidth = 0.5f;
    return b;
}

// A quarter turn clockwise seen in the plane: forward (0,1) gives (1,0), in step with Frame's own
// right.
glm::vec2 Right(const BusModel::Box& b) {
    return {b.forward.y, -b.forward.x};
}

// The three way rays of a bus box: origins, all along its forward direction.
std::vector<glm::vec2> RayOrigins(const BusModel::Box& b, float front) {
    const glm::vec2 r = Right(b);
    return {b.center + b.forward * front - r * kRaySide, b.center + b.forward * front,
            b.center + b.forward * front + r * kRaySide};
}

bool AnyRayHits(const std::vector<glm::vec2>& origins, glm::vec2 dir, float length,
                const BusModel::Box& box) {
    for (const glm::vec2& o : origins) {
        // Zero counts as a hit, since misses are negative.
        if (RayEntersBox(o, dir, length, box) >= 0) return true;
    }
    return false;
}

}  // namespace

// Slab test in the box's own axes: the ray is inside the box where its spans across and along
// overlap. The direction must have length 1 for the result to be a distance. From (0,1.15) heading
// (0,1), a box of half length 1.35 centred at (0,5) is entered at 3.85 - 1.35 = 2.5.
float RayEntersBox(glm::vec2 origin, glm::vec2 direction, float length, const BusModel::Box& box) {
    const glm::vec2 r = Right(box);
    const glm::vec2 rel = origin - box.center;
    // Index 0 is across the box and index 1 along it, in all three arrays.
    const float o[2] = {glm::dot(rel, r), glm::dot(rel, box.forward)};
    const float d[2] = {glm::dot(direction, r), glm::dot(direction, box.forward)};
    const float h[2] = {box.halfWidth, box.halfLength};
    // Starting exactly on the edge counts as inside, hence as a miss.
    if (std::abs(o[0]) <= h[0] && std::abs(o[1]) <= h[1]) return -1;
    float tmin = 0, tmax = length;
    for (int k = 0; k < 2; ++k) {
        // A ray parallel to this pair of sides never crosses them, so it either lies between them
        // throughout or misses. Dividing by d would fail here.
        if (std::abs(d[k]) < 1e-7f) {
            if (std::abs(o[k]) > h[k]) return -1;
            continue;
        }
        float t1 = (-h[k] - o[k]) / d[k], t2 = (h[k] - o[k]) / d[k];
        // A ray running against the axis meets the far side's value first.
        if (t1 > t2) std::swap(t1, t2);
        // Starting from 0 and length, this narrowing also rejects boxes behind the origin and
        // boxes beyond the ray's end.
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    return tmin;
}

bool BoxesOverlap(const BusModel::Box& a, const BusModel::Box& b) {
    // Separating axes: the two boxes' own axes.
    const glm::vec2 axes[4] = {a.forward, Right(a), b.forward, Right(b)};
    const glm::vec2 d = b.center - a.center;
    for (const glm::vec2& axis : axes) {
        // Half the shadow box a casts on the axis; rb is the same for b.
        const float ra = a.halfLength * std::abs(glm::dot(a.forward, axis)) +
                         a.halfWidth * std::abs(glm::dot(Right(a), axis));
        const float rb = b.halfLength * std::abs(glm::dot(b.forward, axis)) +
                         b.halfWidth * std::abs(glm::dot(Right(b), axis));
        // One axis with a gap is enough to part them. Touching counts as apart: parallel boxes of
        // half width 0.5 with centres 1.0 apart side by side do not overlap.
        if (std::abs(glm::dot(d, axis)) >= ra + rb) return false;
    }
    return true;
}

// Gathers plain buses first and sets sliders and tunnels aside, appends their buses afterwards,
// then refuses layouts where a slider's motion would matter. Bus indices depend on this order, so
// changing it changes every index held in a state.
std::optional<BusModel> BusModel::Build(const BusLevelFile& file, std::string& error,
                                        bool openSlots) {
    BusModel m;
    m.slotCount = kFreeSlots + (openSlots ? kOpenableSlots : 0);
    std::array<int, 9> typeCount{};
    // Clamped to keep the array index in range.
    for (const BusFilePiece& p : file.pieces) ++typeCount[std::clamp(p.tunnelType, 0, 8)];
    std::vector<std::pair<int, const BusFilePiece*>> tunnelPieces;
    std::vector<std::pair<int, Frame>> sliderPieces;
    for (size_t i = 0; i < file.pieces.size(); ++i) {
        const BusFilePiece& p = file.pieces[i];
        const std::string field = "Buses[" + std::to_string(i) + "]";
        const Frame f = FrameOf(p);
        if (!f.flat) {
            error = field + ".Angles: not a turn about the vertical axis";
            return std::nullopt;
        }
        if (p.tunnelType == 1) {
            tunnelPieces.push_back({static_cast<int>(i), &p});
            continue;
        }
        if (p.tunnelType == 2) {
            sliderPieces.push_back({static_cast<int>(i), f});
            continue;
        }
        // A cage's key type is one below its own. Only plain pieces carry a type into their Bus,
        // so a cage with no such piece could never open.
        if (PieceRules::IsCageType(p.tunnelType) && typeCount[p.tunnelType - 1] == 0) {
            error = field + ".TunnelType: a cage whose key is on no bus of the board";
            return std::nullopt;
        }
        Bus b;
        // Named after the piece's place in the file, not the bus's index: if piece 0 is a tunnel,
        // piece 1 is "bus1" but sits at index 0.
        b.name = "bus" + std::to_string(i);
        b.seatType = p.seatTypes[0];
        b.seats = kSeats[b.seatType];
        // Colours are 1-based in the file and 0-based here, as are the passengers further down.
        b.color = p.colors[0] - 1;
        b.type = p.tunnelType;
        b.box = BusBox(f.center, f.forward, b.seatType);
        m.buses.push_back(b);
    }
    // Slider buses, then tunnel buses, follow the board's own as the game creates them.
    for (const auto& [index, f] : sliderPieces) {
        const BusFilePiece& p = file.pieces[index];
        Slider s;
        float maxLength = 0, minFront = 100;
        for (size_t k = 0; k < p.seatTypes.size(); ++k) {
            Bus b;
            b.name = "slider" + std::to_string(index) + "_bus" + std::to_string(k);
            b.seatType = p.seatTypes[k];
            b.seats = kSeats[b.seatType];
            b.color = p.colors[k] - 1;
            // The index this slider will get when it is pushed after the loop.
            b.slider = static_cast<int>(m.sliders.size());
            // Every bus of the slider gets the same box at the left end of the track. The way
            // checks skip slider buses, and the sweep stands in for them.
            b.box = BusBox(f.center - f.right * kSliderHalfTrack, f.forward, b.seatType);
            maxLength = std::max(maxLength, kBusLength[b.seatType]);
            minFront = std::min(minFront, kRayFront[b.seatType]);
            s.buses.push_back(static_cast<int>(m.buses.size()));
            m.buses.push_back(b);
        }
        s.sweep.center = f.center;
        s.sweep.forward = f.forward;
        s.sweep.halfLength = maxLength / 2;
        // The track's half plus half a bus width, 4.0 in all, to cover a bus at either end.
        s.sweep.halfWidth = kSliderHalfTrack + 0.5f;
        s.corridor.forward = f.forward;
        s.corridor.halfLength = kWayLength / 2;
        // The outermost rays reach 3.5 + 0.4, and 0.05 is added as margin.
        s.corridor.halfWidth = kSliderHalfTrack + kRaySide + 0.05f;
        // Starts at the rearmost ray start among its buses: with 1.15 it spans 1.15 to 101.15
        // ahead of the centre.
        s.corridor.center = f.center + f.forward * (minFront + kWayLength / 2);
        m.sliders.push_back(s);
    }
    for (const auto& [index, p] : tunnelPieces) {
        const Frame f = FrameOf(*p);
        Tunnel t;
        t.body.center = f.center;
        t.body.forward = f.forward;
        for (size_t k = 0; k < p->seatTypes.size(); ++k) {
            Bus b;
            b.name = "tunnel" + std::to_string(index) + "_bus" + std::to_string(k);
            b.seatType = p->seatTypes[k];
            b.seats = kSeats[b.seatType];
            b.color = p->colors[k] - 1;
            b.tunnel = static_cast<int>(m.tunnels.size());
            // Every bus of a tunnel stops at the same spot, so their boxes coincide; they come out
            // one after another.
            b.box = BusBox(f.center + f.forward * kTunnelExit, f.forward, b.seatType);
            t.buses.push_back(static_cast<int>(m.buses.size()));
            m.buses.push_back(b);
        }
        m.tunnels.push_back(t);
    }
    for (int c : file.passengers) m.passengers.push_back(c - 1);

    // Sliders move in time; only sliders that nothing crosses are played by this model.
    for (size_t si = 0; si < m.sliders.size(); ++si) {
        const Slider& s = m.sliders[si];
        for (size_t bi = 0; bi < m.buses.size(); ++bi) {
            const Bus& b = m.buses[bi];
            if (b.slider == static_cast<int>(si)) continue;
            // Another slider is represented by its whole sweep, since its buses may be anywhere on
            // the track.
            const Box& other = b.slider >= 0 ? m.sliders[b.slider].sweep : b.box;
            if (BoxesOverlap(other, s.corridor) || BoxesOverlap(other, s.sweep)) {
                error = "Buses[" + std::to_string(sliderPieces[si].first) +
                        "]: the slider's buses would meet " + b.name +
                        " while they ride; a slider needs its track and the way ahead clear";
                return std::nullopt;
            }
            // The reverse direction: the slider may have a clear way itself and still pass in
            // front of a standing bus.
            if (b.slider < 0 && AnyRayHits(RayOrigins(b.box, kRayFront[b.seatType]), b.box.forward,
                                           kWayLength, s.sweep)) {
                error = "Buses[" + std::to_string(sliderPieces[si].first) +
                        "]: the slider crosses " + b.name +
                        "'s way, so whether it may go would depend on the moment";
                return std::nullopt;
            }
        }
        // The exit rays are built as in TunnelExitClear, so the two must be changed together.
        for (const Tunnel& t : m.tunnels) {
            const glm::vec2 r = {t.body.forward.y, -t.body.forward.x};
            const glm::vec2 c = t.body.center + t.body.forward * kTunnelRayFront;
            if (AnyRayHits({c - r * kRaySide, c, c + r * kRaySide}, t.body.forward,
                           kTunnelRayLength, s.sweep)) {
                error = "Buses[" + std::to_string(sliderPieces[si].first) +
                        "]: the slider crosses a tunnel's exit";
                return std::nullopt;
            }
        }
    }
    for (size_t i = 0; i < m.buses.size(); ++i) {
        // Plain and slider buses stand from the start; tunnel buses wait to be released.
        if (m.buses[i].tunnel < 0) m.startBoard.push_back(static_cast<int>(i));
    }
    return m;
}

// Packs what decides the rest of the game into bytes, so equal positions give equal keys. Slot
// numbers are left out because only how many are taken matters, and that equals the arrival count.
// The queue position follows from the seats filled, as buses leave unfilled only after the queue
// has ended. Arrival order stays in, because it decides who boards first.
std::string BusModel::State::Key() const {
    std::string k;
    k.reserve(where.size() * 3 + arrival.size() * 2 + tunnelNext.size() * 2 + 8);
    for (size_t i = 0; i < where.size(); ++i)
        k.push_back(static_cast<char>(where[i] | (caged[i] << 2) | (hasKey[i] << 3)));
    k.push_back('|');
    for (size_t t = 0; t < tunnelNext.size(); ++t) {
        k.push_back(static_cast<char>(tunnelNext[t]));
        k.push_back(static_cast<char>(tunnelBorn[t]));
    }
    k.push_back('|');
    for (int b : arrival) {
        // One byte per index, so keys stay distinct for up to 256 buses.
        k.push_back(static_cast<char>(b & 0xff));
        k.push_back(static_cast<char>(remaining[b]));
    }
    return k;
}

// Settles before the first tap, since a level with nothing movable on the board may need a tunnel
// to release at once.
BusModel::State BusModel::Start() const {
    State s;
    const size_t n = buses.size();
    s.where.assign(n, kHidden);
    s.caged.assign(n, 0);
    s.hasKey.assign(n, 0);
    s.remaining.assign(n, 0);
    for (int b : startBoard) s.where[b] = kBoard;
    for (size_t i = 0; i < n; ++i) {
        const int t = buses[i].type;
        s.remaining[i] = buses[i].seats;
        if (PieceRules::IsKeyType(t)) {
            s.hasKey[i] = 1;
            s.keyOrder.push_back(static_cast<int>(i));
        } else if (PieceRules::IsCageType(t)) {
            s.caged[i] = 1;
            s.lockOrder.push_back(static_cast<int>(i));
        }
    }
    s.tunnelNext.assign(tunnels.size(), 0);
    s.tunnelBorn.assign(tunnels.size(), 0);
    s.slotBus.assign(slotCount, -1);
    Settle(s);
    return s;
}

// Tests geometry alone; cages and free slots are for the caller to check.
bool BusModel::WayFree(const State& s, int bus) const {
    const Bus& b = buses[bus];
    if (b.slider >= 0) return true;
    const std::vector<glm::vec2> origins = RayOrigins(b.box, kRayFront[b.seatType]);
    for (size_t o = 0; o < buses.size(); ++o) {
        if (static_cast<int>(o) == bus || s.where[o] != kBoard || buses[o].slider >= 0) continue;
        if (AnyRayHits(origins, b.box.forward, kWayLength, buses[o].box)) return false;
    }
    return true;
}

// The bus given as except is treated as already gone; -1 leaves none out.
bool BusModel::TunnelExitClear(const State& s, int tunnel, int except) const {
    const Box& body = tunnels[tunnel].body;
    const glm::vec2 r = {body.forward.y, -body.forward.x};
    const glm::vec2 c = body.center + body.forward * kTunnelRayFront;
    const std::vector<glm::vec2> origins = {c - r * kRaySide, c, c + r * kRaySide};
    for (size_t o = 0; o < buses.size(); ++o) {
        if (static_cast<int>(o) == except || s.where[o] != kBoard || buses[o].slider >= 0) continue;
        if (AnyRayHits(origins, body.forward, kTunnelRayLength, buses[o].box)) return false;
    }
    return true;
}

// Does not look at the exit; callers decide that. An exhausted tunnel is left as it is.
void BusModel::ReleaseNext(State& s, int tunnel) const {
    const Tunnel& t = tunnels[tunnel];
    if (s.tunnelNext[tunnel] >= static_cast<int>(t.buses.size())) return;
    s.tunnelBorn[tunnel] = 1;
    s.where[t.buses[s.tunnelNext[tunnel]++]] = kBoard;
}

void BusModel::PickUpKey(State& s, int keyBus) const {
    s.hasKey[keyBus] = 0;
    // With no cage left, nothing reads keyOrder any more, so it may keep this key.
    if (s.lockOrder.empty()) return;
    s.keyOrder.erase(std::remove(s.keyOrder.begin(), s.keyOrder.end(), keyBus), s.keyOrder.end());
    std::vector<int> types;
    // The rule answers with a position in this list, so it must match lockOrder entry for entry
    // until the cage is opened.
    for (int c : s.lockOrder) types.push_back(buses[c].type);
    const int keyType = buses[keyBus].type;
    const PieceRules::KeyOutcome out = PieceRules::KeyDeparts(keyType, types);
    if (out.openCage >= 0) {
        // Must come before the erase, which shifts the positions.
        s.caged[s.lockOrder[out.openCage]] = 0;
        s.lockOrder.erase(s.lockOrder.begin() + out.openCage);
    }
    // The other keys of this type disappear from their buses, which stay on the board without
    // them. Cages still waiting for that type may then be locked for good.
    if (out.dropOtherKeys) {
        for (int k : s.keyOrder) {
            if (buses[k].type == keyType) s.hasKey[k] = 0;
        }
        s.keyOrder.erase(std::remove_if(s.keyOrder.begin(), s.keyOrder.end(),
                                        [&](int k) { return buses[k].type == keyType; }),
                         s.keyOrder.end());
    }
}

// True when no key of the matching type is still in play. Such a bus neither counts as movable nor
// stands in the way of a win.
bool BusModel::LockedForGood(const State& s, int bus) const {
    if (!s.caged[bus] || s.where[bus] != kBoard) return false;
    for (int k : s.keyOrder) {
        if (buses[k].type == buses[bus].type - 1) return false;
    }
    return true;
}

// Not a pure question: when no board bus counts as movable it may release a tunnel bus and reports
// that through released. A bus that is merely blocked still counts as movable, because its way is
// not tested here.
bool BusModel::BoardCanMove(State& s, bool& released) const {
    released = false;
    for (size_t b = 0; b < buses.size(); ++b) {
        if (s.where[b] == kBoard && !LockedForGood(s, static_cast<int>(b))) return true;
    }
    for (size_t t = 0; t < tunnels.size(); ++t) {
        if (s.tunnelNext[t] >= static_cast<int>(tunnels[t].buses.size())) continue;
        // Only a tunnel's first bus needs a clear exit at this point.
        if (!s.tunnelBorn[t] && !TunnelExitClear(s, static_cast<int>(t), -1)) continue;
        ReleaseNext(s, static_cast<int>(t));
        released = true;
        return true;
    }
    return false;
}

// Runs boarding, tunnel release, send-off and the verdict in that order, starting over after each
// release. The verdict is thus given once nothing more happens by itself.
void BusModel::Settle(State& s) const {
    const int n = static_cast<int>(passengers.size());
    for (;;) {
        // Passengers board strictly in queue order, so one whom no bus takes holds up all behind.
        // The earliest arrival of the colour fills first: with two 4-seat buses and five matching
        // passengers, the first leaves full and the second gets one.
        while (s.queueHead < n) {
            const int c = passengers[s.queueHead];
            auto it = std::find_if(s.arrival.begin(), s.arrival.end(), [&](int b) {
                return buses[b].color == c && s.remaining[b] > 0;
            });
            if (it == s.arrival.end()) break;
            // Copied because the erase below invalidates the iterator.
            const int b = *it;
            ++s.queueHead;
            if (--s.remaining[b] == 0) {
                s.where[b] = kGone;
                std::replace(s.slotBus.begin(), s.slotBus.end(), b, -1);
                s.arrival.erase(it);
            }
        }
        bool released = false;
        const bool canMove = BoardCanMove(s, released);
        // The verdict below must see the new bus, so everything is worked out again.
        if (released) continue;
        if (s.queueHead >= n && !canMove) {
            // Nobody is left to board: the waiting buses are sent off.
            for (int b : s.arrival) s.where[b] = kGone;
            s.arrival.clear();
            std::fill(s.slotBus.begin(), s.slotBus.end(), -1);
        }
        // Counts buses, not passengers: those at the pier, those on the board that are not locked
        // for good and those still in tunnels. A level can therefore be won with a caged bus left
        // standing.
        bool anyLeft = !s.arrival.empty();
        for (size_t b = 0; b < buses.size() && !anyLeft; ++b) {
            anyLeft = s.where[b] == kBoard && !LockedForGood(s, static_cast<int>(b));
        }
        for (size_t t = 0; t < tunnels.size() && !anyLeft; ++t) {
            anyLeft = s.tunnelNext[t] < static_cast<int>(tunnels[t].buses.size());
        }
        if (!anyLeft) {
            s.outcome = Outcome::Won;
            return;
        }
        if (s.queueHead < n) {
            const bool slotFree =
                std::find(s.slotBus.begin(), s.slotBus.end(), -1) != s.slotBus.end();
            // Boarding has already stopped at this passenger, so no waiting bus can free a slot.
            if (!slotFree) {
                s.outcome = Outcome::Lost;
                s.reason =
                    "the slots filled up and none of their buses takes the next passenger "
                    "(colour " +
                    std::to_string(passengers[s.queueHead] + 1) + ")";
            } else if (!canMove && !s.arrival.empty()) {
                // Here a slot is free, but no bus can come to fill it.
                s.outcome = Outcome::Lost;
                s.reason =
                    "nothing on the board can move and no waiting bus takes the next "
                    "passenger (colour " +
                    std::to_string(passengers[s.queueHead] + 1) + ")";
            }
        }
        return;
    }
}

// All refusals come before the first change to the state, which is how a refused tap leaves it
// untouched. When several apply, a cage is reported before full slots, and full slots before a
// blocked way.
BusModel::TapResult BusModel::Tap(State& s, int bus) const {
    if (bus < 0 || bus >= static_cast<int>(buses.size()) || s.where[bus] != kBoard)
        return TapResult::Absent;
    if (s.outcome != Outcome::Playing) return TapResult::Absent;
    if (s.caged[bus]) return TapResult::Caged;
    const auto slot = std::find(s.slotBus.begin(), s.slotBus.end(), -1);
    if (slot == s.slotBus.end()) return TapResult::NoSlot;
    if (!WayFree(s, bus)) return TapResult::Blocked;
    // The tunnels look at their exits while the leaving bus is out of the way.
    std::vector<int> release;
    // Collected before anything moves, for tunnels that have not yet released a bus. One blocked
    // solely by the leaving bus gets its turn now.
    for (size_t t = 0; t < tunnels.size(); ++t) {
        if (s.tunnelBorn[t] || s.tunnelNext[t] >= static_cast<int>(tunnels[t].buses.size()))
            continue;
        if (TunnelExitClear(s, static_cast<int>(t), bus)) release.push_back(static_cast<int>(t));
    }
    *slot = bus;
    s.where[bus] = kSlot;
    s.arrival.push_back(bus);
    // Before Settle, so that a cage opened by this key already counts as movable there.
    if (s.hasKey[bus]) PickUpKey(s, bus);
    // The next bus follows as soon as this one leaves. The tunnel cannot be listed twice, because
    // the loop above skips those that have already released.
    if (buses[bus].tunnel >= 0) release.push_back(buses[bus].tunnel);
    for (int t : release) ReleaseNext(s, t);
    Settle(s);
    return TapResult::Sent;
}

// Applies the same tests as Tap, so each bus returned would be Sent; the two must stay in step.
std::vector<int> BusModel::FreeTaps(const State& s) const {
    std::vector<int> out;
    if (s.outcome != Outcome::Playing) return out;
    if (std::find(s.slotBus.begin(), s.slotBus.end(), -1) == s.slotBus.end()) return out;
    for (size_t b = 0; b < buses.size(); ++b) {
        if (s.where[b] == kBoard && !s.caged[b] && WayFree(s, static_cast<int>(b)))
            out.push_back(static_cast<int>(b));
    }
    return out;
}

std::vector<int> BusModel::BoardBuses(const State& s) const {
    std::vector<int> out;
    for (size_t b = 0; b < buses.size(); ++b) {
        if (s.where[b] == kBoard) out.push_back(static_cast<int>(b));
    }
    return out;
}

// Returns -1 for an unknown name, which Tap accepts and answers with Absent.
int BusModel::BusNamed(const std::string& name) const {
    for (size_t b = 0; b < buses.size(); ++b) {
        if (buses[b].name == name) return static_cast<int>(b);
    }
    return -1;
}

std::string BusModel::Picture(const State& s) const {
    std::vector<std::string> board, pier;
    for (size_t b = 0; b < buses.size(); ++b) {
        if (s.where[b] == kBoard) board.push_back(buses[b].name);
        if (s.where[b] == kSlot) pier.push_back(PierBusWords(buses[b].name, s.remaining[b]));
    }
    return BoardWords(board, pier, static_cast<int>(passengers.size()) - s.queueHead);
}

std::string PierBusWords(const std::string& name, int seatsLeft) {
    return name + "(" + std::to_string(seatsLeft) + " seats)";
}

// Takes the lists by value to sort its own copies. Sorting is by text, so "bus10" comes before
// "bus2".
std::string BoardWords(std::vector<std::string> board, std::vector<std::string> pier, int queue) {
    std::sort(board.begin(), board.end());
    std::sort(pier.begin(), pier.end());
    std::string out = "board:";
    for (const std::string& n : board) out += " " + n;
    out += " | pier:";
    for (const std::string& n : pier) out += " " + n;
    out += " | queue: " + std::to_string(queue);
    return out;
}

// Includes buses still inside tunnels and on sliders.
int BusModel::Colours() const {
    std::set<int> c;
    for (const Bus& b : buses) c.insert(b.color);
    return static_cast<int>(c.size());
}

// A tunnel or slider counts once however many buses it holds. One tunnel, one slider and two buses
// of types 3 and 4 make 4.
int BusModel::Specials() const {
    int n = static_cast<int>(tunnels.size() + sliders.size());
    for (const Bus& b : buses) n += b.type >= 3 ? 1 : 0;
    return n;
}
