/*
 * Carries one bus from the board to a pier slot and through boarding. ClickBus casts rays and
 * either takes a slot and leaves the board, or drives at the obstacle and comes back. FixedUpdate
 * moves the bus by the flags move, retreat and moveToWait, OnTriggerEnter switches between them,
 * and StepPath follows the points ReachWall laid until BusHasArriveWaitPos. PassengerOnBoardEnd
 * then fills seats until BusLeave hands the bus to the pier. SetPier and SetBoard come before
 * SetData, which uses the parts Awake found.
 */
#include "bus/BusEx.h"

#include "bus/BoardBuilder.h"
#include "bus/BoosterRules.h"
#include "bus/BusRules.h"
#include "bus/BusServices.h"
#include "bus/GameScreens.h"
#include "bus/KeyCageBook.h"
#include "bus/PieceRules.h"
#include "bus/Pier.h"
#include "bus/SliderEx.h"
#include "bus/TunnelEx.h"
#include "bus/WaitPosEx.h"
#include "common/PublicConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateFields.h"
#include "platform/ui/Animation.h"
#include "shell/ColourAssist.h"

#include <algorithm>

namespace {
constexpr float kGrowTo = 1.2f;
constexpr float kGrowRate = 0.5f;
// Distance at which a retreating bus snaps home. A single step longer than 0.6 could jump across
// this window, so retreat speed and step time must stay below that.
constexpr float kRetreatSnap = 0.3f;
// Distance at which a waypoint counts as reached; by the same reasoning a path step must stay
// under 1.0.
constexpr float kWaypointReach = 0.5f;
constexpr float kBumpSeconds = 0.3f;
constexpr const char* kKeyClip = "GetKey";
constexpr const char* kCageClip = "Open";
// The cage templates' bars are made for a body this long, and stretched to the bus's.
constexpr float kCageBarsLength = 2.5f;
constexpr float kCageSlack = 0.2f;

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
}  // namespace

// Must come before Awake, which uses the seat type to know how many seats to look for and
// baseRenderPath to find the body.
void BusEx::Load(TemplateFields& fields) {
    const int type = fields.Int("seatType", 0);
    if (type < 0 || type > 2) {
        Log::Error("BusEx: seatType {} is not 0, 1 or 2; using 0", type);
        seatType = BusSeatType::FourSeat;
    } else {
        seatType = static_cast<BusSeatType>(type);
    }
    baseRenderPath = fields.String("baseRender", "");
}

void BusEx::SetPier(Pier* p) {
    pier = p;
}

void BusEx::SetBoard(BoardBuilder* b) {
    board = b;
}

// onboardCount holds seats not yet promised, capability seats not yet sat in. A four-seat bus with
// two seats promised and one passenger seated has 2 and 3.
bool BusEx::PromiseSeat() {
    if (onboardCount <= 0) return false;
    --onboardCount;
    return true;
}

int BusEx::Seats() const {
    return PublicConst::BusTypeCapability[static_cast<int>(seatType)];
}

// Looks up the parts by fixed paths. A part that is absent leaves a null handle, which later code
// tests, so a template may lack optional parts.
void BusEx::Awake() {
    GameObject& self = gameObject();
    if (!baseRenderPath.empty()) baseRender = self.FindChild(baseRenderPath);
    if (!baseRender) Log::Error("baseRender缺失，请检查资源 {}", self.Path());
    myCollider = BusServices::FindCollider(self);
    shakeTran = self.FindChild("LeaveOffset/offset");
    if (baseRender) {
        if (GameObject* parent = baseRender->Parent()) roof = parent->FindChild("che_ding");
    }
    seatsPart = self.FindChild("LeaveOffset/offset/zuo_yi");
    trail = self.FindChild("LeaveOffset/weiqi_zuji");
    bumpAnim = self.FindChild("LeaveOffset/offset/BumpAnim");
    arrow = self.FindChild("LeaveOffset/offset/BumpAnim/Arrow");
    cupMarker = self.FindChild("LeaveOffset/offset/Cup");
    keyParent = self.FindChild("KeyParent/Anim");
    cageParent = self.FindChild("CageParent");
    // Names count from 1 and the lists from 0, so RoleSeat1 is index 0. An entry is added even
    // when the child is absent, which keeps roles, stars and roleFaces in step.
    for (int k = 1; k <= Seats(); ++k) {
        const std::string seat = "LeaveOffset/offset/RoleSeat" + std::to_string(k);
        roles.emplace_back(self.FindChild(seat));
        stars.emplace_back(self.FindChild(seat + "/star"));
        roleFaces.emplace_back(self.FindChild(seat + "/FaceParent/Face"));
        if (roles.back()) roles.back()->SetActive(false);
        if (stars.back()) stars.back()->SetActive(false);
        if (roleFaces.back()) roleFaces.back()->SetActive(false);
    }
    starHideCoroutines.resize(roles.size());
    faceTurned.resize(roleFaces.size());
    for (int k = 0; k < 3; ++k) {
        rayTrans.emplace_back(self.FindChild("Ray" + std::to_string(k)));
        if (!rayTrans.back()) Log::Error("BusEx: {} lacks Ray{}", self.Path(), k);
    }
    if (seatsPart) seatsPart->SetActive(false);
    if (cupMarker) cupMarker->SetActive(false);
    animState = -2;
}

void BusEx::OnDestroy() {
    for (RoutineHandle& h : starHideCoroutines) h.Stop();
    // The crash effect hangs under the bus's parent, so it would not go away with the bus.
    if (GameObject* eff = hitEff.Get()) GameObject::Destroy(eff);
}

bool BusEx::TrailShown() const {
    return trail && trail->ActiveSelf();
}

// Both seat counters start at the full number of seats, so calling this on a bus already boarding
// would empty its count.
void BusEx::SetData(const BusPiece& piece) {
    config = piece;
    ShowCupFlag = piece.ShowCupFlag;
    CupFlag = ShowCupFlag;
    if (cupMarker) cupMarker->SetActive(ShowCupFlag);
    capability = Seats();
    onboardCount = capability;
    // A colour that is already set wins over the piece's own; only a negative myColor is filled
    // in.
    if (myColor < 0) myColor = piece.colors.empty() ? 0 : piece.colors.front();
    SetShowColor(myColor);
    const int type = piece.TypeValue();
    if (PieceRules::IsKeyType(type) || PieceRules::IsCageType(type)) SetKeyOrLock();
}

// c is a colour of the level file, which the mapping turns into what is shown. myColor is not
// touched, so flashing can show other colours and StopFlash can go back. An index outside 0 to 9
// keeps the present look.
void BusEx::SetShowColor(int c) {
    if (c < 0 || c >= 10) {
        Log::Error("BusEx: colour {} is outside 0..9 on {}", c, gameObject().Path());
        return;
    }
    const BoardBuilder::ColorMapping& map = BoardBuilder::Mapping();
    for (const Handle<GameObject>& role : roles) {
        if (!role) continue;
        BusServices::SetMaterialColor(*role, "_Color", map.Colors[c]);
        if (map.openEmissions[c]) {
            BusServices::SetMaterialColor(*role, "_EmissionColor", map.skinEmissionColors[c]);
            BusServices::SetMaterialFloat(*role, "_Glossiness", map.skinEmissionSmoothnesses[c]);
        } else {
            // Written out rather than skipped, because a flashing bus may have worn an emissive
            // colour just before and would keep its glow.
            BusServices::SetMaterialColor(*role, "_EmissionColor", {0, 0, 0, 1});
            BusServices::SetMaterialFloat(*role, "_Glossiness", 0.5f);
        }
    }
    const std::array<std::string, 10>& mats = seatType == BusSeatType::FourSeat  ? map.FourBusColors
                                              : seatType == BusSeatType::SixSeat ? map.SixBusColors
                                                                                 : map.TenBusColors;
    // The path is blank until the mapping has been built; the body then keeps its current
    // material.
    if (!mats[c].empty()) {
        if (baseRender) BusServices::SetMaterial(*baseRender, mats[c]);
        if (roof) BusServices::SetMaterial(*roof, mats[c]);
    }
    // On the roof's rear half, clear of the cup marker; it rides the leaving animation.
    static const AssistMarkPlace kRoof{{0, 1.02f, -0.55f}, {90, 0, 0}, 0.75f};
    GameObject* body = gameObject().FindChild("LeaveOffset/offset");
    // Marked by the real colour behind the entry, so the mark agrees with the body after a
    // shuffle.
    ColourAssist::Mark(body ? *body : gameObject(), map.realColor[c], kRoof);
}

void BusEx::SetColliderEnabled(bool on) {
    if (myCollider) myCollider->SetEnabled(on);
}

// A free way books a slot at once. A blocked one only checks that a slot is there, then drives
// into the obstacle and returns. The vibration comes before the checks, so an ignored tap is felt
// too.
void BusEx::ClickBus() {
    BusServices::PlayVibration(120, 20);
    // A bus that owns a slot (driving to it, standing in it, the VIP slot's included) or that
    // the helicopter is coming for is no longer the player's to send; one coming out of a
    // tunnel or caged cannot be sent yet.
    if (move || retreat || moveToWait || bornMove || isCageLock || OwnsSlotOrLifted()) return;
    Pier* at = pier.Get();
    if (!at) return;
    if (SliderEx* slider = sliderEx.Get()) slider->SliderMove(false);
    if (at->OfferToHelicopter(*this)) return;
    // Kept in a member because OnTriggerEnter reads it later to tell a bus on its way out from one
    // bound to crash.
    rayCheckWallResult = RayCheckWall();
    int slot = -1;
    if (rayCheckWallResult) {
        at->GetEmptyWaitPos(slot, false);
        if (slot < 0) {
            GameScreens::Get().FloatingText("noMoreWaitPos");
            return;
        }
        // The slot is taken before LeaveBoard, so the tunnels, slider and key it sets off already
        // meet a bus with waitPosIndex set.
        BusLogicInWaitPos(slot);
        moveToWaitScaleChange = true;
        // Noted now because LeaveBoard clears sliderEx.
        const bool fromSlider = static_cast<bool>(sliderEx);
        LeaveBoard();
        if (fromSlider) SetTrailShown(true);
    } else {
        at->GetEmptyWaitPos(slot, true);
        if (slot < 0) {
            GameScreens::Get().FloatingText("noMoreWaitPos");
            return;
        }
    }
    // Where a retreat ends.
    OriginalPos = transform().Position();
    move = true;
    const glm::vec3 forward = transform().Forward();
    // A forward vector of almost no length gives a zero direction instead of a division by nearly
    // zero.
    moveDir = glm::length(forward) > 0.00001f ? glm::normalize(forward) : glm::vec3(0);
}

// The way is free unless the first thing some ray meets is a bus still without a slot. Buses that
// own a slot are already leaving and do not block. The nearest bus hit over all rays is kept in
// hitPoint, where Crash puts its effect.
bool BusEx::RayCheckWall() {
    bool free = true;
    bool haveHit = false;
    float nearest = 0;
    for (const Handle<GameObject>& ray : rayTrans) {
        if (!ray) continue;
        BusServices::RayHit hit;
        const Transform& t = ray->transform();
        if (!BusServices::Raycast(t.Position(), t.Forward(), kRayLength, hit)) continue;
        if (!hit.object || hit.object == &gameObject()) continue;
        if (!Contains(hit.object->Name(), "bus")) continue;
        if (!haveHit || hit.distance < nearest) {
            haveHit = true;
            nearest = hit.distance;
            hitPoint = hit.point;
            hitPointDistance = hit.distance;
        }
        BusEx* other = hit.object->GetComponent<BusEx>();
        if (other && other->waitPosIndex == -1) free = false;
    }
    rayHitedWall = free;
    return free;
}

// Tells everything that held the bus that it has gone: tunnels, key, slider and the tunnel it came
// from.
void BusEx::LeaveBoard() {
    if (BoardBuilder* b = board.Get()) {
        // With its collider on, the departing bus could itself be found in front of a tunnel's
        // exit during the check.
        SetColliderEnabled(false);
        b->CheckTunnels();
        SetColliderEnabled(true);
    }
    if (HasKey()) ShowGetKeyAnim();
    if (SliderEx* slider = sliderEx.Get()) {
        // Cleared before the slider is told, so the bus no longer counts as riding while
        // RemoveBusEx runs. The tunnel link below is handled the same way.
        sliderEx.Reset();
        sliderMove = false;
        slider->RemoveBusEx(this);
    }
    if (TunnelEx* tunnel = tEx.Get()) {
        tEx.Reset();
        tunnel->DelayBornBus();
    }
}

// The end point lies kBornDistance along z in the parent's space, not along the bus's own forward.
// ClickBus refuses the bus while bornMove is set.
void BusEx::SetBusBornMove() {
    bornMove = true;
    bornMoveTime = 0;
    bornMoveEnd = transform().LocalPosition() + glm::vec3(0, 0, TunnelEx::kBornDistance);
}

// start is used as a world position. Ride time and direction are worked out once here from the two
// ends.
void BusEx::SetSliderBusData(const glm::vec3& start, const glm::vec3& end, SliderEx* slider,
                             int index, int total) {
    sliderMoveStart = start;
    sliderMoveEnd = end;
    sliderEx = slider;
    sliderIdx = index;
    totalIdx = total;
    transform().SetPosition(start);
    sliderMoveTime = PieceRules::SliderRideSeconds(start, end);
    sliderMoveDirNormaliz = PieceRules::SliderDirection(start, end);
}

// Does nothing once a key or cage is attached. If the parent or template is absent, keyBus and
// isCageLock stay false, so the bus is not locked behind a cage nobody can see.
void BusEx::SetKeyOrLock() {
    if (keyOrCageObj) return;
    const int type = config.TypeValue();
    const bool key = PieceRules::IsKeyType(type);
    const std::string& path = KeyCageBook::GetKeyOrCagePrefab(type);
    GameObject* parent = key ? keyParent.Get() : cageParent.Get();
    if (path.empty() || !parent) {
        Log::Error("BusEx: {} has no {} for its {}", gameObject().Path(),
                   key ? "KeyParent/Anim" : "CageParent", path);
        return;
    }
    GameObject* obj = Resources::Instantiate(path, parent);
    if (!obj) {
        Log::Error("BusEx: template {} is missing; {} plays as an ordinary bus", path,
                   gameObject().Path());
        return;
    }
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->transform().SetLocalRotation({1, 0, 0, 0});
    keyOrCageObj = obj;
    if (key) {
        keyBus = true;
    } else {
        obj->SetName("Cage");
        // From here ClickBus refuses the bus until OpenCageLater clears the flag.
        isCageLock = true;
        GameObject* bars = obj->FindChild("Bars");
        const float body = baseRender ? BusServices::MeshSize(*baseRender).z : 0;
        // Stretches the bars along z only: a body 4.8 long gives (4.8 + 0.2) / 2.5 = 2. A body of
        // unknown size leaves them as made.
        if (bars && body > 0)
            bars->transform().SetLocalScale({1, 1, (body + kCageSlack) / kCageBarsLength});
    }
    if (BoardBuilder* b = board.Get()) b->Keys().AddBusToKeyOrLock(this, key);
    if (arrow) arrow->SetActive(false);
}

// Lets go of the key first, so RemoveKeyModel can no longer destroy it in flight, then plays the
// pick-up clip.
void BusEx::ShowGetKeyAnim() {
    GameObject* key = keyOrCageObj.Get();
    if (!key) return;
    keyOrCageObj.Reset();
    keyBus = false;
    BoardBuilder* b = board.Get();
    // The key flies on its own: the bus may be gone before the cage opens.
    if (b) b->AdoptObject(*key);
    const float length = BusServices::PlayAnimation(*key, kKeyClip);
    // The routine runs on the key's own Animation component, so it does not stop when the bus is
    // destroyed.
    Component* runner = key->GetComponent<Animation>();
    if (runner) {
        runner->StartRoutine(
            KeyCageBook::PickUpLater(key, length, config.TypeValue(), board, this, pier));
    } else {
        // With nothing to run the wait, the key goes at once and the matching cage is checked
        // straight away.
        GameObject::Destroy(key);
        if (b) b->Keys().CheckLock(config.TypeValue(), this);
    }
}

void BusEx::UnlockCage() {
    // The opening is the cage's own animation: a component under every bus's "CageParent"
    // would run on every bus of every level.
    GameObject* cage = keyOrCageObj.Get();
    // With no cage object the wait is zero, and the lock is still lifted through the same routine.
    const float length = cage ? BusServices::PlayAnimation(*cage, kCageClip) : 0;
    StartRoutine(OpenCageLater(length));
}

// The lock falls only after the opening clip, so a tap during the animation is still refused.
Routine BusEx::OpenCageLater(float seconds) {
    co_await WaitSeconds(seconds);
    if (GameObject* cage = keyOrCageObj.Get()) GameObject::Destroy(cage);
    keyOrCageObj.Reset();
    if (arrow) arrow->SetActive(true);
    isCageLock = false;
}

// keyOrCageObj holds either a key or a cage, so the keyBus test keeps a cage from being removed
// here.
void BusEx::RemoveKeyModel() {
    if (!keyBus) return;
    if (GameObject* k = keyOrCageObj.Get()) GameObject::Destroy(k);
    keyOrCageObj.Reset();
    keyBus = false;
}

// Makes the bus owner of the slot and tells the pier. waitPosIndex is what other code tests to see
// whether a bus is still on the board.
void BusEx::BusLogicInWaitPos(int slot) {
    waitPosIndex = slot;
    // Off the board the shuffle no longer touches the bus: it shows what it really is.
    if (randomColor) StopFlash();
    Pier* at = pier.Get();
    if (BusServices::CurLevel() == 0) {
        // The id moves on with each bus sent on level 0: clickedIdx 2 reports 1000003.
        const int id = 1000001 + clickedIdx;
        BusServices::Behaviour(id, std::to_string(id));
        ++clickedIdx;
    }
    if (at) at->SetBusInWait(this, slot);
}

void BusEx::StepGrow(float dt) {
    glm::vec3 s = transform().LocalScale() + glm::vec3(kGrowRate * dt);
    // A hair of slack so float steps of 0.01 reach 1.2 on the 20th step.
    if (s.x >= kGrowTo - 1e-4f) {
        s = glm::vec3(kGrowTo);
        moveToWaitScaleChange = false;
    }
    transform().SetLocalScale(s);
}

// Moves one step towards the current waypoint. An x of kNoTarget marks that none is set, and the
// next one is then taken from the front of pathPoint.
void BusEx::StepPath(float dt) {
    glm::vec3 pos = transform().Position();
    if (tempTarget.x == BusRules::kNoTarget) {
        if (pathPoint.empty()) {
            moveToWait = false;
            if (moveEnd) {
                // Moved out and cleared before the call, so a callback that sets a new moveEnd
                // does not have it wiped.
                auto end = std::move(moveEnd);
                moveEnd = nullptr;
                end();
            }
            return;
        }
        tempTarget = pathPoint.front();
        pathPoint.erase(pathPoint.begin());
        tempPos = pos;
        // Passes over points already within reach, but keeps the last one so the bus still ends
        // exactly on it.
        while (!pathPoint.empty() && glm::distance(tempTarget, pos) <= kWaypointReach) {
            tempTarget = pathPoint.front();
            pathPoint.erase(pathPoint.begin());
        }
    }
    // Measured from where the leg began, not from the present position, so heading and yaw stay
    // constant along the leg.
    const glm::vec3 d = tempTarget - tempPos;
    const float len = glm::length(d);
    const glm::vec3 dir = len > 0.00001f ? d / len : glm::vec3(0);
    const float step = PublicConst::BusMoveSpeed * dt;
    pos.x += dir.x * step;
    pos.z += dir.z * step;
    const float yaw = BusRules::BusYaw(d);
    if (yaw != moveAngle) {
        moveAngle = yaw;
        transform().SetLocalRotation(MathUtil::Euler(0, yaw, 0));
    }
    // The snap also sets the height, which the steps above leave alone. A step of no length counts
    // as arrival too.
    if (glm::distance(pos, tempTarget) <= kWaypointReach || glm::length(dir * step) == 0) {
        pos = tempTarget;
        tempTarget = {BusRules::kNoTarget, 0, 0};
    }
    transform().SetPosition(pos);
}

// Starting from the bus's own colour makes the first draw differ from it; that change comes after
// changeTime has passed.
void BusEx::StartFlash() {
    randomColor = true;
    randomShowColor = myColor;
    changeCounting = 0;
}

void BusEx::StopFlash() {
    randomColor = false;
    changeCounting = 0;
    if (myColor >= 0) SetShowColor(myColor);
}

void BusEx::StepFlash(float dt) {
    changeCounting += dt;
    if (changeCounting < changeTime) return;
    changeCounting = 0;
    static const std::vector<int> kAllColors{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    randomShowColor = BoosterRules::DrawOtherColor(
        kAllColors, randomShowColor, [](int lo, int hi) { return Random::Range(lo, hi); });
    SetShowColor(randomShowColor);
}

void BusEx::SetTrailShown(bool shown) {
    if (trail) trail->SetActive(shown);
}

// Flashing and growing run alongside the drive, while move, retreat and moveToWait exclude one
// another in that order. Whoever starts a phase must clear the flag of the earlier one.
void BusEx::FixedUpdate() {
    const float dt = Time::FixedDeltaTime();
    if (randomColor) StepFlash(dt);
    if (moveToWaitScaleChange) StepGrow(dt);
    if (move) {
        transform().SetPosition(transform().Position() + moveDir * PublicConst::BusMoveSpeed * dt);
        // ReachWall fills pathPoint while the bus still drives straight on; the path takes over
        // only once the bus is outside the board.
        if (!pathPoint.empty() && BusRules::IsOutsideBoard(transform().Position())) {
            move = false;
            moveToWait = true;
        }
    } else if (retreat) {
        // moveDir was already reversed by Crash or OnTriggerEnter, so adding it leads back to
        // OriginalPos.
        glm::vec3 pos = transform().Position() + moveDir * PublicConst::BusRetreatSpeed * dt;
        if (glm::distance(pos, OriginalPos) <= kRetreatSnap) {
            pos = OriginalPos;
            retreat = false;
        }
        transform().SetPosition(pos);
    } else if (moveToWait) {
        StepPath(dt);
    }
    if (showBoardShake && shakeTran) {
        // Two steps up by 0.05, two steps down.
        const float delta = shakeAnimFrame > 2 ? 0.05f : -0.05f;
        shakeTran->transform().SetLocalScale(shakeTran->transform().LocalScale() +
                                             glm::vec3(delta));
        // From 4 the scale runs 1.05, 1.10, 1.05, 1.00. Setting 1 at the end removes rounding left
        // by the additions.
        if (--shakeAnimFrame <= 0) {
            showBoardShake = false;
            shakeTran->transform().SetLocalScale(glm::vec3(1));
        }
    }
    if (bumpTime > 0 && bumpAnim) {
        // The scale peaks at 1.08 halfway, with 0.15 seconds left. Stopping at exactly 0 makes the
        // last step write a scale of 1.
        bumpTime = std::max(0.0f, bumpTime - dt);
        const float wobble = 1.0f + 0.08f * std::sin(bumpTime / kBumpSeconds * 3.14159265f);
        bumpAnim->transform().SetLocalScale(glm::vec3(wobble));
    }
    if (busLeaveFaceFollow) {
        Pier* at = pier.Get();
        GameObject* camera = at ? at->Camera() : nullptr;
        if (camera) {
            const Transform& cam = camera->transform();
            const std::uint64_t cameraStamp = cam.WorldStamp();
            for (size_t k = 0; k < roleFaces.size(); ++k) {
                GameObject* f = roleFaces[k].Get();
                if (!f) continue;
                Transform& t = f->transform();
                FaceTurn& last = faceTurned[k];
                // Skips a face when neither it nor the camera has moved since its last turn.
                if (last.face == t.WorldStamp() && last.camera == cameraStamp) continue;
                t.SetRotation(MathUtil::LookRotation(t.Position() - cam.Position()));
                // The stamp is read again after the turn, since the turn itself can change it and
                // an older value would never match.
                last = {t.WorldStamp(), cameraStamp};
            }
        }
    }
}

// A bus with a free way reacts to walls only and ignores other buses. One with a blocked way
// crashes into a bus, or turns back at a wall. The test of move and rayCheckWallResult drops
// contacts of a bus standing still or retreating from a crash.
void BusEx::OnTriggerEnter(BoxCollider& other) {
    // Hanging under the helicopter it touches walls on the way; the road is not its way.
    if (lifted) return;
    if (!move && !rayCheckWallResult) return;
    GameObject& otherObject = BusServices::ColliderObject(other);
    const std::string& name = otherObject.Name();
    if (Contains(name, "Wall")) {
        if (rayCheckWallResult) {
            ReachWall(name);
        } else if (move) {
            // The bus that blocked the way drove off before this one reached it: come back
            // rather than drive on past the board for ever.
            move = false;
            retreat = true;
            moveDir = -moveDir;
        }
    } else if (Contains(name, "bus") && !rayCheckWallResult) {
        Crash(otherObject);
    }
}

// Plans the drive round the board from the wall touched to the bus's slot. It needs the slot
// ClickBus booked, and leaves move set so FixedUpdate can finish the straight stretch.
void BusEx::ReachWall(const std::string& wallName) {
    Pier* at = pier.Get();
    if (!at || waitPosIndex < 0) return;
    pathPoint.clear();
    // Off for the rest of the way, so passing buses and further walls raise no more triggers.
    SetColliderEnabled(false);
    retreat = false;
    glm::vec3 slotPos, corner;
    at->GetWaitPosAndCorner(waitPosIndex, slotPos, corner);
    pathPoint =
        BusRules::WallPath(BusRules::WallSideOf(wallName), transform().Position().x,
                           at->LeftPathTargetPoint(), at->RightPathTargetPoint(), corner, slotPos);
    // Capturing this is sound because the function is stored in the bus itself and goes with it.
    moveEnd = [this] { BusHasArriveWaitPos(); };
}

// Shows the hit and sends the bus back. The effect stands at the point found by the rays at the
// tap, turned half round from the bus's heading.
void BusEx::Crash(GameObject& other) {
    if (GameObject* old = hitEff.Get()) GameObject::Destroy(old);
    if (BusEx* otherBus = other.GetComponent<BusEx>()) otherBus->PlayBump();
    GameObject* parent = gameObject().Parent();
    const glm::vec3 euler = transform().LocalEulerAngles() + glm::vec3(0, 180, 0);
    if (GameObject* eff = Resources::Instantiate("Effect/scene/bump_eff", parent)) {
        eff->transform().SetPosition(hitPoint);
        eff->transform().SetLocalRotation(MathUtil::Euler(euler));
        hitEff = eff;
        StartRoutine(RemoveEffectLater(eff));
    }
    BusServices::PlayClip(AudioType::CarCrash);
    move = false;
    retreat = true;
    moveDir = -moveDir;
}

// Takes its own handle rather than reading hitEff, which may hold a newer effect by then; one
// already destroyed is skipped.
Routine BusEx::RemoveEffectLater(Handle<GameObject> effect) {
    co_await WaitSeconds(1.0);
    if (GameObject* e = effect.Get()) GameObject::Destroy(e);
}

void BusEx::PlayBump() {
    bumpTime = kBumpSeconds;
}

// The roof and arrow go and the seats show before the pier is told, so BusArrived meets a bus
// ready for passengers.
void BusEx::BusHasArriveWaitPos() {
    arriveWait = true;
    if (roof) roof->SetActive(false);
    if (arrow) arrow->SetActive(false);
    if (seatsPart) seatsPart->SetActive(true);
    if (Pier* p = pier.Get()) p->BusArrived(this);
}

// Seats fill from index 0: a four-seat bus with capability 3 seats this passenger at 4 - 3 = 1.
// With capability 0 the index equals the number of seats and is rejected.
void BusEx::PassengerOnBoardEnd() {
    const int s = Seats() - capability;
    if (s < 0 || s >= static_cast<int>(roles.size())) {
        Log::Error("BusEx: {} got a passenger with no seat left", gameObject().Path());
        return;
    }
    if (roles[s]) roles[s]->SetActive(true);
    if (stars[s]) {
        stars[s]->SetActive(true);
        // An earlier timer for this star is stopped, or it would hide the star too soon.
        starHideCoroutines[s].Stop();
        starHideCoroutines[s] = StartRoutine(HideStarLater(s));
    }
    // Back to 1 before restarting, so passengers boarding in quick succession do not add their
    // shakes together.
    if (shakeTran) shakeTran->transform().SetLocalScale(glm::vec3(1));
    shakeAnimFrame = 4;
    showBoardShake = true;
    BusServices::PlayVibration(90, 10);
    --capability;
    // Full now (the cup's own half-second pause shows nothing, so the bus leaves at once).
    if (capability == 0) {
        BusLeave();
    } else if (Pier* p = pier.Get()) {
        p->CheckBoardEnd();
    }
}

Routine BusEx::HideStarLater(int seat) {
    co_await WaitSeconds(1.0);
    if (seat < static_cast<int>(stars.size()) && stars[seat]) stars[seat]->SetActive(false);
}

// Only puts the bus in the pier's leaving line; the departure state is set separately by
// StartLeaving.
void BusEx::BusLeave() {
    BusServices::PlayVibration(90, 10);
    if (Pier* p = pier.Get()) p->AddBusToWaitLeave(this);
}

void BusEx::StartLeaving() {
    animState = -1;
    // From now on FixedUpdate keeps the seat faces turned along the camera's line of sight.
    busLeaveFaceFollow = true;
}

// Seats count from 0 here, and an index out of range or an absent figure reads as not shown.
bool BusEx::IsSeatShown(int seat) const {
    return seat >= 0 && seat < static_cast<int>(roles.size()) && roles[seat] &&
           roles[seat]->ActiveSelf();
}

bool BusEx::IsStarShown(int seat) const {
    return seat >= 0 && seat < static_cast<int>(stars.size()) && stars[seat] &&
           stars[seat]->ActiveSelf();
}

GameObject* BusEx::RoleFace(int seat) const {
    return seat >= 0 && seat < static_cast<int>(roleFaces.size()) ? roleFaces[seat].Get() : nullptr;
}

glm::vec3 BusEx::ShakeScale() const {
    return shakeTran ? shakeTran->transform().LocalScale() : glm::vec3(1);
}
