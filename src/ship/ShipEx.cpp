/*
 * Tracks a ship's seats with two counts: onboardCount drops when a seat is promised, capability
 * when the passenger arrives, so a seat can be taken while its passenger is still walking. SetData
 * comes first, as it fills both counts, the links and the looks. After that a passenger passes
 * through CanOnBoard, PassengerOnBoardStart and PassengerOnBoardEnd; the last promise and the last
 * arrival each lead to a callback in the links. Sideways moves are separate: MoveTo stores the
 * goal and Update carries it out frame by frame.
 */
#include "ship/ShipEx.h"

#include "common/PublicConst.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Animator.h"
#include "shell/ColourAssist.h"
#include "ship/ShipFeedback.h"
#include "ship/ShipSpriteBook.h"

namespace {
constexpr const char* kHullPicture = "Hull/Picture";

// Seats count from 0 in code but from 1 in the prefab, so seat 0 is "offset/RoleSeat1".
std::string SeatPath(int seat) {
    return "offset/RoleSeat" + std::to_string(seat + 1);
}
}  // namespace

GameObject* ShipEx::Child(const std::string& path) const {
    return gameObject().FindChild(path);
}

void ShipEx::Awake() {
    // The colour is the hull's picture, not the hull's body: the body is shared by every colour.
    if (!Child(kHullPicture)) Log::Error("baseSprite缺失，请检查资源");
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        for (const char* part : {"/Role", "/Reserved", "/star"}) {
            if (GameObject* o = Child(SeatPath(seat) + part)) o->SetActive(false);
        }
        // Seated figures sit still.
        if (GameObject* figure = Child(SeatPath(seat) + "/Role")) {
            if (auto* anim = figure->GetComponent<Animator>()) anim->SetInteger("State", -2);
        }
    }
}

void ShipEx::SetData(const ShipConfig& cfg) {
    SetData(cfg, Links());
}

void ShipEx::SetData(const ShipConfig& cfg, Links levelLinks) {
    // The links are stored before anything else because the skin number and sprite book used below
    // are read from them.
    links = std::move(levelLinks);
    config = cfg;
    capability = onboardCount = cfg.passengerCapacity;
    hasBoardReserved = 0;
    initHasReserved = cfg.reservedCount > 0;
    hullSprite = "ShipSkin/" + std::to_string(links.shipSkin) + "/" + std::to_string(cfg.color);
    ShipSpriteBook::Show(links.sprites, Child(kHullPicture), hullSprite);
    // A colour outside 0 to 9 must not index ShipRoleColors: such a ship gets grey figures and no
    // colour mark.
    const bool known = cfg.color >= 0 && cfg.color < 10;
    const glm::vec4 tint = known ? PublicConst::ShipRoleColors[cfg.color] : PublicConst::GrayColor;
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        GameObject* figure = Child(SeatPath(seat) + "/Role");
        MeshRenderer* r = figure ? figure->GetComponentInChildren<MeshRenderer>(true) : nullptr;
        if (r) r->GetMaterial().SetColor(Material::kColor, tint);
    }
    // On the hull's side that faces the pier's camera: the deck is hidden under its picture
    // and the seated passengers.
    static const AssistMarkPlace kSide{{0, 0.3f, -0.92f}, {0, 0, 0}, 0.7f};
    if (GameObject* hull = Child("Hull"))
        ColourAssist::Mark(*hull, known ? cfg.color : ColourAssist::kNoColour, kSide);
    RefreshReservedFlag();
}

// Reads promised seats, not filled ones, so passengers still walking count as aboard. A ship
// without reserved seats refuses reserved passengers altogether.
bool ShipEx::CanOnBoard(const ShipRole& role) const {
    if (role.color != config.color) return false;
    if (onboardCount <= 0) return false;
    if (!initHasReserved) return !role.isReserved;
    if (role.isReserved) return hasBoardReserved < config.reservedCount;
    // Seats promised to reserved passengers stay free for them.
    return onboardCount > config.reservedCount - hasBoardReserved;
}

void ShipEx::PassengerOnBoardStart(const ShipRole& role) {
    onboardCount -= 1;
    if (initHasReserved && role.isReserved) hasBoardReserved += 1;
    // Fires while the last passenger is still walking, well before links.seated, which waits for
    // the arrival.
    if (onboardCount <= 0 && links.lastSeatPromised) links.lastSeatPromised();
}

void ShipEx::PassengerOnBoardEnd(const ShipRole& role, bool fromWait) {
    // Seats fill towards the highest index: a ship for 3 uses seats 0, 1, 2, while a ship for 2
    // starts at seat 1. Once capability is 0 the result is 3, which the check below rejects.
    const int seat = kMaxSeats - capability;
    if (seat < 0 || seat >= kMaxSeats) {
        Log::Error("ShipEx: no seat left for a passenger of colour {}", role.color);
        return;
    }
    if (GameObject* figure = Child(SeatPath(seat) + "/Role")) figure->SetActive(true);
    if (GameObject* seatObj = Child(SeatPath(seat))) {
        if (auto* fill = seatObj->GetComponent<Animation>()) fill->Play();
    }
    if (initHasReserved) {
        if (GameObject* mark = Child(SeatPath(seat) + "/Reserved"))
            mark->SetActive(role.isReserved);
        RefreshReservedFlag();
    }
    if (GameObject* star = Child(SeatPath(seat) + "/star")) {
        star->SetActive(true);
        // A timer left from an earlier star on this seat would hide the new one too soon, so it is
        // stopped first.
        starHideCoroutines[seat].Stop();
        starHideCoroutines[seat] = StartRoutine(HideStarLater(seat));
    }
    capability -= 1;
    if (!fromWait) ShipFeedback::PlayVibration(120, 20);
    // Counts arrivals, so the queue can't move on while someone is still walking to this ship.
    if (capability == 0) {
        ShipFeedback::PlayVibration(90, 10);
        StartRoutine(MoveQueueLater());
    }
}

Routine ShipEx::HideStarLater(int seat) {
    co_await WaitSeconds(1.0);
    if (GameObject* star = Child(SeatPath(seat) + "/star")) star->SetActive(false);
}

Routine ShipEx::MoveQueueLater() {
    co_await WaitSeconds(0.5);
    if (links.seated) links.seated(config.ShowCupFlag);
}

void ShipEx::RefreshReservedFlag() {
    GameObject* flag = Child("Flag");
    if (config.reservedCount <= 0) {
        if (flag) flag->SetActive(false);
        flagSprite.clear();
        flagNumberSprite.clear();
        return;
    }
    if (flag) flag->SetActive(true);
    // Counts promises, not arrivals: with 2 reserved seats and 1 promised the flag shows 1. The
    // picture itself changes only when this method runs, on SetData or on an arrival.
    const int left = config.reservedCount - hasBoardReserved;
    GameObject* number = Child("Flag/Count");
    if (left < 1) {
        flagSprite = "Sprite/GreenFlag";
        ShipSpriteBook::Show(links.sprites, flag, flagSprite);
        flagNumberSprite.clear();
        if (number) number->SetActive(false);
    } else {
        // The number sits on the flag; without its own picture it would float alone.
        flagSprite = "Sprite/Flag";
        ShipSpriteBook::Show(links.sprites, flag, flagSprite);
        flagNumberSprite = "Sprite/NumFont/" + std::to_string(left);
        if (number) number->SetActive(true);
        ShipSpriteBook::Show(links.sprites, number, flagNumberSprite);
    }
}

void ShipEx::ShowDoorAnim() {
    GameObject* door = Child("offset/1");
    if (!door) return;
    ++doorAnimCount;
    if (auto* anim = door->GetComponent<Animation>()) anim->Play();
}

void ShipEx::MoveTo(const glm::vec3& t, std::function<void()> callback) {
    target = t;
    // The start point is kept because Update takes its speed from the whole distance, not from
    // what remains.
    tempPos = transform().Position();
    moveCallback = std::move(callback);
    move = true;
}

void ShipEx::Update(float dt) {
    if (!move) return;
    glm::vec3 p = transform().Position();
    const float span = target.x - tempPos.x;
    // Speed is twice the distance per second, so a move takes about half a second whatever its
    // length: from 0 to 4 it runs at 8 units a second. Only x changes; a target to the left is
    // reached at once.
    p.x += dt * span * 2.0f;
    // A move with no distance to go would never pass its target: end it at once.
    if (p.x > target.x || span <= 0) {
        p.x = target.x;
        transform().SetPosition(p);
        move = false;
        // The callback is taken out and the move closed before the call, so a callback that starts
        // another MoveTo doesn't have its new move wiped.
        auto callback = std::move(moveCallback);
        moveCallback = nullptr;
        if (callback) callback();
        return;
    }
    transform().SetPosition(p);
}

void ShipEx::OnDestroy() {
    // Stops the star timers, which would otherwise look up children of a ship that is gone.
    for (auto& h : starHideCoroutines) h.Stop();
}

bool ShipEx::SeatShown(int seat) const {
    GameObject* o = Child(SeatPath(seat) + "/Role");
    return o && o->ActiveSelf();
}
bool ShipEx::ReservedMarkShown(int seat) const {
    GameObject* o = Child(SeatPath(seat) + "/Reserved");
    return o && o->ActiveSelf();
}
bool ShipEx::StarShown(int seat) const {
    GameObject* o = Child(SeatPath(seat) + "/star");
    return o && o->ActiveSelf();
}
bool ShipEx::FlagShown() const {
    GameObject* o = Child("Flag");
    return o && o->ActiveSelf();
}
