/*
 * Turns a loaded level into scene objects and answers what is left to play. Bind finds the
 * containers and SetBusSkin fills the path tables that RandomColorGroup and InstantiateBus read,
 * so both must run before a board is built. CreateBusList then makes the pieces from the level and
 * CreatePassengerLine the queue. Buses that appear later enter through AddBusToGameLogic, and
 * ForgetBus takes them out again. The lists hold handles, which are tested before use because an
 * object may be gone by then.
 */
#include "bus/BoardBuilder.h"

#include "bus/BusEx.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/PassengerEx.h"
#include "bus/Pier.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "common/PublicConst.h"
#include "common/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/resources/Resources.h"

#include <algorithm>

namespace {
// State that outlives a scene, kept in one struct so that a single assignment in ResetStatics puts
// all of it back.
struct Statics {
    BoardBuilder::ColorMapping mapping;
    std::vector<int> levelHasBusColorList;
};

// Built on the first call, so code that runs during static initialisation can reach it whatever
// the order of the source files.
Statics& S() {
    static Statics s;
    return s;
}

// Final pose of busPosition. CreateBusList applies it only after the pieces are set up, so piece
// positions from the level are in the unturned frame.
const glm::vec3 kBoardFramePos{-1.2f, 0, -2.4f};
constexpr float kBoardFrameYaw = -45.3f;
}  // namespace

BoardBuilder::ColorMapping& BoardBuilder::Mapping() {
    return S().mapping;
}
std::vector<int>& BoardBuilder::LevelHasBusColorList() {
    return S().levelHasBusColorList;
}
// The constant exists for its initialiser, which registers ResetStatics before main starts; its
// value is never read.
[[maybe_unused]] const bool joinedBoardBuilder =
    StaticState::Join("BoardBuilder", &BoardBuilder::ResetStatics);

// Assigns into the existing object, so references handed out by Mapping and LevelHasBusColorList
// stay valid and see the defaults: identity realColor, blank material paths and no seen colours.
void BoardBuilder::ResetStatics() {
    S() = Statics{};
}

// Only sceneTop, busParent and busPosition are logged when absent. The handles stay null then, and
// the methods that use them skip their work.
void BoardBuilder::Bind() {
    auto find = [](const char* path) {
        GameObject* o = GameObject::Find(path);
        if (!o) Log::Error("GameLogic: the scene lacks {}", path);
        return Handle<GameObject>(o);
    };
    sceneTop = find("MapBg/SceneTop");
    if (sceneTop) building = sceneTop->FindChild("Building");
    busParent = find("BusParent");
    busPosition = find("BusPosition");
    // The pier reports a missing queue container; the board only needs the spawn point.
    roleParent = GameObject::Find("RoleParent");
    if (roleParent) bornPos = roleParent->FindChild("LineBornPos");
}

// Builds path strings only and loads nothing. With skin 2, seat type 1 gets the template
// "Prefab/Skin/2/1" and its colour 7 the material "Prefab/Skin/2/Color/1/7".
void BoardBuilder::SetBusSkin() {
    std::string skin = "Prefab/Skin/" + std::to_string(BusServices::CurUseSkinIndex());
    // A skin whose buses were never shipped would leave the board empty: the first skin's buses
    // play instead.
    if (!Resources::Exists(skin + "/0") && Resources::Exists("Prefab/Skin/0/0")) {
        Log::Error("GameLogic: {} has no bus templates; the buses wear skin 0", skin);
        skin = "Prefab/Skin/0";
    }
    for (int t = 0; t < 3; ++t) {
        busOrigin[t] = skin + "/" + std::to_string(t);
        if (!Resources::Exists(busOrigin[t]))
            Log::Error("GameLogic: bus template {} is missing", busOrigin[t]);
        for (int c = 0; c < 10; ++c) {
            seatMats[t][c] = skin + "/Color/" + std::to_string(t) + "/" + std::to_string(c);
        }
    }
}

// Copies paths out of seatMats, so it must run again after SetBusSkin changes the skin. If perm[2]
// is 7, file colour 2 shows with the materials, colour and emission of real colour 7, and
// realColor[2] becomes 7.
void BoardBuilder::RandomColorGroup(bool useRandomColor) {
    ColorMapping& map = Mapping();
    if (!useRandomColor || BusServices::CurLevel() == 0) {
        for (int c = 0; c < 10; ++c) {
            map.Colors[c] = PublicConst::Colors[c];
            map.FourBusColors[c] = seatMats[0][c];
            map.SixBusColors[c] = seatMats[1][c];
            map.TenBusColors[c] = seatMats[2][c];
            map.realColor[c] = c;
        }
        return;
    }
    const std::array<int, 10> perm =
        BusRules::DrawColorPermutation([](int lo, int hi) { return Random::Range(lo, hi); });
    for (int c = 0; c < 10; ++c) {
        // One index r reads every table, which keeps a bus body, its seated figures and its
        // emission on the same real colour.
        const int r = perm[c];
        map.Colors[c] = PublicConst::Colors[r];
        map.FourBusColors[c] = seatMats[0][r];
        map.SixBusColors[c] = seatMats[1][r];
        map.TenBusColors[c] = seatMats[2][r];
        map.openEmissions[c] = PublicConst::openEmissions[r];
        map.skinEmissionColors[c] = PublicConst::skinEmissionColors[r];
        map.skinEmissionSmoothnesses[c] = PublicConst::skinEmissionSmoothnesses[r];
        map.realColor[c] = r;
    }
}

// Reads into a local first, so a failed read cannot leave the current level half overwritten.
bool BoardBuilder::LoadLevel(int levelIndex) {
    BusLevel loaded;
    if (BusServices::LoadLevel(levelIndex, loaded)) {
        level = std::move(loaded);
        return true;
    }
    Log::Error("GameLogic: level {} could not be read; the board keeps the previous level",
               levelIndex);
    return false;
}

// Sets the pieces up under an unturned frame, turns the frame with them in it, then hands them to
// busParent. It appends to the lists without emptying them, so a rebuild needs Clear first. The
// pier is stored even when a container is absent.
void BoardBuilder::CreateBusList(Pier& atPier) {
    pier = &atPier;
    if (!busPosition || !busParent) return;
    Transform& frame = busPosition->transform();
    // The previous build left this frame at its turned pose. Resetting it lets each SetData run in
    // the same frame on every build; the quaternion is written w first, so this is no rotation.
    frame.SetLocalPosition({0, 0, 0});
    frame.SetLocalRotation({1, 0, 0, 0});
    // A rebuilt board starts unscaled too, so every try is laid out alike.
    busParent->transform().SetLocalScale(glm::vec3(1));
    // The choice is drawn only while busCupIdx is empty, so a retry shows the same cups until
    // ForgetCups is called. The indices are positions in level.pieces, which is why isTunnel gets
    // an entry for every piece, sliders included.
    if (BusServices::CurLevel() > 4 && busCupIdx.empty()) {
        std::vector<bool> isTunnel;
        for (const BusPiece& p : level.pieces) isTunnel.push_back(p.IsTunnel());
        busCupIdx = BusRules::ChooseCupPieces(isTunnel, level.cupCount,
                                              [](int lo, int hi) { return Random::Range(lo, hi); });
    }
    std::vector<int>& colorsSeen = LevelHasBusColorList();
    for (size_t i = 0; i < level.pieces.size(); ++i) {
        // A copy, because the cup flag is written into it below and the loaded level must stay as
        // read for the next try.
        BusPiece piece = level.pieces[i];
        // A negative number falls back to the list position: the piece at index 4 with number -1
        // becomes "bus4".
        const std::string n = std::to_string(piece.number >= 0 ? piece.number : i);
        GameObject* obj = nullptr;
        if (piece.IsTunnel()) {
            obj = Resources::Instantiate("Prefab/TunnelObj", busPosition.Get());
            if (obj) obj->SetName("tunnel" + n);
        } else if (piece.IsSlider()) {
            obj = Resources::Instantiate("Prefab/SliderObj", busPosition.Get());
            if (obj) obj->SetName("slider" + n);
        } else {
            obj = InstantiateBus(piece.seatTypes.empty() ? 0 : piece.seatTypes.front(),
                                 busPosition.Get());
            // The name has a job: BusEx recognises other buses in its rays and triggers by the
            // text "bus", which the tunnel and slider names do not contain.
            if (obj) obj->SetName("bus" + n);
        }
        if (!obj) continue;
        obj->transform().SetLocalPosition(piece.position);
        obj->transform().SetLocalRotation(piece.rotation);
        // Listed before the component checks, so Clear also destroys a piece that turns out to
        // lack its component.
        MapObjList.emplace_back(obj);
        // A tunnel or slider takes its piece and joins its list; its buses come later.
        auto holder = [&](auto* part, auto& list, const char* what) {
            if (!part) {
                Log::Error("GameLogic: {} has no {}", obj->Name(), what);
                return;
            }
            part->SetBoard(this);
            part->SetData(piece);
            list.emplace_back(part);
        };
        if (piece.IsTunnel()) {
            holder(obj->GetComponent<TunnelEx>(), tunnelsList, "TunnelEx");
            continue;
        }
        if (piece.IsSlider()) {
            holder(obj->GetComponent<SliderEx>(), slidersList, "SliderEx");
            continue;
        }
        BusEx* bus = obj->GetComponent<BusEx>();
        if (!bus) {
            Log::Error("GameLogic: {} has no BusEx", obj->Name());
            continue;
        }
        // Pier and board go in before SetData, because SetData may enter the bus in the board's
        // key and cage book.
        bus->SetPier(&atPier);
        bus->SetBoard(this);
        piece.ShowCupFlag =
            std::find(busCupIdx.begin(), busCupIdx.end(), static_cast<int>(i)) != busCupIdx.end();
        bus->SetData(piece);
        const int color = piece.colors.empty() ? 0 : piece.colors.front();
        if (std::find(colorsSeen.begin(), colorsSeen.end(), color) == colorsSeen.end())
            colorsSeen.push_back(color);
        BusExList.emplace_back(bus);
    }
    frame.SetLocalPosition(kBoardFramePos);
    frame.SetLocalRotation(MathUtil::Euler(0, kBoardFrameYaw, 0));
    // Done after the turn, since a piece already taken out from under busPosition would not follow
    // it.
    for (const Handle<GameObject>& o : MapObjList) {
        if (o) o->SetParent(busParent.Get(), true);
    }
    // Slider buses are placed at world positions, so they wait until their slider stands in its
    // final pose. Buses that join through AddBusToGameLogic grow other lists than the one walked
    // here.
    for (const Handle<SliderEx>& s : slidersList) {
        if (s) s->CreateSliderBuses();
    }
    // Applied last, so the whole board, slider buses included, shrinks with its parent instead of
    // being attached to an already scaled one.
    if (Utility::GetScreenRate() > 2) busParent->transform().SetLocalScale(glm::vec3(0.9f));
}

// Seat types outside 0 to 2 are clamped, so 5 gives the template of type 2 and -1 that of type 0.
GameObject* BoardBuilder::InstantiateBus(int seat, GameObject* parent) {
    const std::string& path = busOrigin[std::clamp(seat, 0, 2)];
    GameObject* obj = Resources::Instantiate(path, parent);
    if (!obj) Log::Error("GameLogic: bus template {} did not give a bus", path);
    return obj;
}

// An object without a BusEx is destroyed here and null comes back, so the caller must not touch
// the object after that. The cup flag is taken from config as it stands, and the colour is not
// added to LevelHasBusColorList.
BusEx* BoardBuilder::AddBusToGameLogic(GameObject& object, const BusPiece& config) {
    BusEx* bus = object.GetComponent<BusEx>();
    if (!bus) {
        Log::Error("GameLogic: {} has no BusEx", object.Path());
        GameObject::Destroy(&object);
        return nullptr;
    }
    MapObjList.emplace_back(&object);
    BusExList.emplace_back(bus);
    bus->SetPier(pier.Get());
    bus->SetBoard(this);
    bus->SetData(config);
    return bus;
}

void BoardBuilder::CheckTunnels() {
    for (const Handle<TunnelEx>& t : tunnelsList) {
        if (t) t->RayCheck();
    }
}

// Once listed, the object belongs to the board and Clear destroys it if it still exists. BusEx
// hands over a flying key this way.
void BoardBuilder::AdoptObject(GameObject& object) {
    if (busParent) object.SetParent(busParent.Get(), true);
    MapObjList.emplace_back(&object);
}

// Not a plain query: it can make tunnels check their exits or release a bus. A bus hemmed in by
// others still counts as movable, since only slots and cages are looked at.
bool BoardBuilder::BoardCanMove() {
    for (const Handle<BusEx>& h : BusExList) {
        const BusEx* bus = h.Get();
        if (!bus || bus->gameObject().IsDestroying() || bus->waitPosIndex >= 0) continue;
        if (!LockedForGood(*bus)) return true;
    }
    for (const Handle<TunnelEx>& h : tunnelsList) {
        TunnelEx* t = h.Get();
        if (!t || t->BusesInside() == 0) continue;
        if (t->Releasing()) return true;
        if (!t->hasBornBus) {
            if (t->RayCheck()) return true;
            continue;
        }
        // Its last bus left the board without telling it (no board bus is left to be it).
        t->DelayBornBus();
        return true;
    }
    return false;
}
// Passenger i takes colour i and spawn place i. One that fails to build is skipped without
// shifting the rest.
void BoardBuilder::CreatePassengerLine(Pier& pier) {
    if (!roleParent) return;
    const int n = static_cast<int>(level.passengers.size());
    pier.BeginQueue(n);
    const glm::vec3 born = bornPos ? bornPos->transform().LocalPosition() : glm::vec3(0);
    for (int i = 0; i < n; ++i) {
        GameObject* obj = Resources::Instantiate("Prefab/RoleModel", roleParent.Get(),
                                                 BusRules::SpawnPosition(i, born), {0, 0, 0});
        PassengerEx* p = obj ? obj->GetComponent<PassengerEx>() : nullptr;
        if (!p) {
            Log::Error("GameLogic: Prefab/RoleModel did not give a passenger");
            if (obj) GameObject::Destroy(obj);
            continue;
        }
        obj->SetName("pEx " + std::to_string(i));
        // Passengers behind the visible stretch are created and queued too, but with their figures
        // hidden.
        p->SetFigureVisible(i < BusRules::kVisibleQueue);
        pier.JoinQueue(p);
        p->SetColor(level.passengers[i]);
    }
}

void BoardBuilder::SetMapBgImage(int id) {
    const std::string stem = "Sprite/GameScene/" + std::to_string(id);
    if (sceneTop) BusServices::SetSprite(*sceneTop, stem + "/SceneTop");
    if (building) {
        BusServices::SetSprite(*building, stem + "/Building");
        // An id without an entry in the position table changes the picture and leaves the building
        // where it was.
        if (id >= 0 && id < static_cast<int>(PublicConst::SceneBgBuildingPos.size())) {
            building->transform().SetLocalPosition(PublicConst::SceneBgBuildingPos[id]);
        }
    }
}

// Drops dead handles in the same pass. The object stays in MapObjList, so Clear can still destroy
// it.
void BoardBuilder::ForgetBus(const BusEx* bus) {
    BusExList.erase(std::remove_if(BusExList.begin(), BusExList.end(),
                                   [&](const Handle<BusEx>& h) { return !h || h.Get() == bus; }),
                    BusExList.end());
}

bool BoardBuilder::LockedForGood(const BusEx& bus) const {
    return bus.isCageLock && bus.waitPosIndex < 0 && !keys.HasKeyFor(bus.config.TypeValue());
}

// Unlike BoardCanMove, this counts buses that own a slot, since they stay in BusExList until
// ForgetBus.
bool BoardBuilder::AnyBusLeft() const {
    const bool onBoard =
        std::any_of(BusExList.begin(), BusExList.end(), [&](const Handle<BusEx>& h) {
            return h && !h->gameObject().IsDestroying() && !LockedForGood(*h);
        });
    return onBoard || std::any_of(tunnelsList.begin(), tunnelsList.end(),
                                  [](const auto& t) { return t && t->BusesInside() > 0; });
}

void BoardBuilder::Clear() {
    for (const Handle<BusEx>& b : BusExList) {
        if (b) GameObject::Destroy(&b->gameObject());
    }
    // Reaches what BusExList does not hold: tunnels, sliders, pieces without their component and
    // adopted keys.
    for (const Handle<GameObject>& o : MapObjList) {
        if (o) GameObject::Destroy(o.Get());
    }
    BusExList.clear();
    MapObjList.clear();
    tunnelsList.clear();
    slidersList.clear();
    keys.Clear();
}
