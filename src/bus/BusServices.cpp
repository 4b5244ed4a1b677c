/*
 * Connects the bus board to the engine, the configuration, the saved player progress and the sound
 * through free functions. The scene helpers look up the component they need on the given object
 * and, when it is absent, do nothing or return a neutral value. LoadLevel does the most work: it
 * turns the cached level record into a BusLevel, has PieceRules sort out unusable pieces and hands
 * the result over only when it is complete. Player and level data stay with PlayerInfoCtrl and
 * ConfigCtrl; the only state held here is the list of sprites already reported missing.
 */
#include "bus/BusServices.h"

#include "bridge/GameSdk.h"
#include "bus/PieceRules.h"
#include "config/ConfigCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Animation.h"
#include "progress/CollectActData.h"
#include "progress/PlayerInfoCtrl.h"
#include "shell/AudioManager.h"

#include <algorithm>
#include <set>

namespace BusServices {

namespace {
// On a miss `hit` keeps its old contents, so callers must test the result before reading it.
// `hit.object` is a borrowed pointer.
bool FromHit(const std::optional<RaycastHit>& found, RayHit& hit) {
    if (!found || !found->collider) return false;
    hit.object = &found->collider->gameObject();
    hit.point = found->point;
    hit.distance = found->distance;
    return true;
}
}  // namespace

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RayHit& hit) {
    // A negative distance means no limit.
    return FromHit(
        Physics::Raycast(origin, direction, maxDistance < 0 ? Physics::kInfinity : maxDistance),
        hit);
}

// False means either that nothing was hit or that the object has no Camera.
bool ScreenRaycast(GameObject& camera, const glm::vec2& screenPoint, RayHit& hit) {
    Camera* cam = camera.GetComponent<Camera>();
    if (!cam) return false;
    return FromHit(Physics::Raycast(cam->ScreenPointToRay(screenPoint)), hit);
}

glm::vec2 WorldToScreenPoint(GameObject& camera, const glm::vec3& world) {
    Camera* cam = camera.GetComponent<Camera>();
    if (!cam) return {0, 0};
    const glm::vec3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
}

GameObject& ColliderObject(BoxCollider& collider) {
    return collider.gameObject();
}

Component* FindCollider(GameObject& object) {
    for (const auto& c : object.Components()) {
        // Wrapping the name in a string_view compares the characters, not the pointers. The
        // component stays owned by the object; null means it has no box collider.
        if (std::string_view(c->TypeName()) == "BoxCollider") return c.get();
    }
    return nullptr;
}

void SetMaterialColor(GameObject& rendererObject, const std::string& property, const glm::vec4& c) {
    if (auto* r = rendererObject.GetComponent<MeshRenderer>())
        r->GetMaterial().SetColor(property, c);
}

void SetMaterialFloat(GameObject& rendererObject, const std::string& property, float value) {
    if (auto* r = rendererObject.GetComponent<MeshRenderer>())
        r->GetMaterial().SetFloat(property, value);
}

void SetMaterial(GameObject& rendererObject, const std::string& path) {
    auto* r = rendererObject.GetComponent<MeshRenderer>();
    // A material that fails to load leaves the current one in place.
    if (!r) return;
    // The file behind it is parsed once per engine: every bus of a level takes one of thirty.
    if (std::optional<Material> m = Material::Load(path)) r->SetMaterial(*m);
}

void SetSprite(GameObject& spriteObject, const std::string& path) {
    auto* r = spriteObject.GetComponent<SpriteRenderer>();
    if (!r) return;
    // Found pictures are kept by the engine's resource cache: the digits change with every
    // boarding.
    std::shared_ptr<Sprite> sprite = Resources::LoadSprite(path);
    if (!sprite) {
        // Said once per picture: a missing digit would otherwise be reported on every change.
        static std::set<std::string> reported;
        // `insert().second` is true only the first time a path is added. The set lasts for the
        // whole run, so a new level does not repeat the warning.
        if (reported.insert(path).second) Log::Warning("BusServices: sprite {} is missing", path);
    }
    // Also reached with a null sprite, so a missing picture replaces the old one instead of
    // leaving, say, a stale digit on show.
    r->SetSprite(std::move(sprite));
}

glm::vec3 MeshSize(GameObject& rendererObject) {
    const auto* r = rendererObject.GetComponent<MeshRenderer>();
    return r ? r->size : glm::vec3(0);
}

bool HasAnimation(GameObject& animated, const std::string& clip) {
    const Animation* a = animated.GetComponent<Animation>();
    return a && a->GetClip(clip);
}

// Returns the clip's length so that the caller can time what follows; 0 means that nothing was
// started.
float PlayAnimation(GameObject& animated, const std::string& clip) {
    Animation* a = animated.GetComponent<Animation>();
    if (!a || !a->GetClip(clip)) return 0;
    a->Play(clip);
    return a->GetClipLength(clip);
}

bool MaterialExists(const std::string& path) {
    return Resources::Exists(path);
}

// The player values from here to AddAndGetItemUseItems are passed straight through to
// PlayerInfoCtrl without a copy kept here.
int CurLevel() {
    return PlayerInfoCtrl::curLevel();
}
int Coins() {
    return PlayerInfoCtrl::GetCoinCount();
}
void SaveCoins(int coins) {
    PlayerInfoCtrl::SaveCoinCount(coins);
}
int CurUseSkinIndex() {
    return PlayerInfoCtrl::GetCurUseSkinIndex();
}
bool ItemUnlocked(ItemType type) {
    return PlayerInfoCtrl::GetItemUnlocked(type);
}
void SetItemUnlocked(ItemType type) {
    PlayerInfoCtrl::SetItemUnlocked(type);
}
int AddAndGetItemUseItems() {
    return PlayerInfoCtrl::AddAndGetItemUseItems();
}

void EnsureLevelIndex() {
    // Loads only while no index is held, so repeated calls cost nothing more.
    if (!ConfigCtrl::totalCfg) ConfigCtrl::LoadTotalConfig();
}

// Fills a local `read` and moves it to `out` as the last step, so a false result leaves the
// caller's level untouched.
bool LoadLevel(int index, BusLevel& out) {
    EnsureLevelIndex();
    // With a negative entry no file is loaded: the cached level is used, its name ends in "?", and
    // the cup count and background keep their defaults.
    const int entry = ConfigCtrl::ResolveLevelIndex(index);
    if (entry >= 0)
        ConfigCtrl::LoadLevelCfg(ConfigCtrl::CurLevelFolderName(PlayerInfoCtrl::curLevelFolder),
                                 entry);
    // A file that could not be read leaves the previous level cached, which is played again.
    if (!ConfigCtrl::levelCfg) return false;
    BusLevel read;
    read.name = ConfigCtrl::CurLevelFolderName(PlayerInfoCtrl::curLevelFolder) + "/" +
                (entry >= 0 ? ConfigCtrl::totalCfg->TotalConfig[entry].name : std::string("?"));
    std::vector<int> fileTypes;
    for (const BusConfig& c : ConfigCtrl::levelCfg->Buses) {
        BusPiece piece;
        // The raw type is kept beside the piece because the next lines clamp it: a file value of
        // 12 becomes 8 in the piece, and only `fileTypes` still shows the 12 to SortOutPieces.
        fileTypes.push_back(c.TunnelType);
        // Numbered before the sorting out, so a piece keeps its index in the file even when an
        // earlier one is dropped.
        piece.number = static_cast<int>(read.pieces.size());
        piece.tunnelType = static_cast<SceneTunnelType>(std::clamp(c.TunnelType, 0, 8));
        piece.seatTypes = c.SeatType;
        // File colours count from 1: 1 becomes 0 and 10 becomes 9, while 0 or 14 is pulled to the
        // nearest end.
        for (int color : c.Color) piece.colors.push_back(std::clamp(color - 1, 0, 9));
        piece.position = c.BusPos();
        piece.rotation = c.BusRotation();
        read.pieces.push_back(std::move(piece));
    }
    // Remembered so that a level whose pieces were all dropped is refused, while one that lists
    // none in its file still goes through.
    const bool hadPieces = !read.pieces.empty();
    for (const PieceRules::PieceProblem& p : PieceRules::SortOutPieces(read.pieces, fileTypes)) {
        Log::Error("Level {}: piece {}: {}; {}", read.name, p.piece, p.what,
                   p.dropped ? "it is left out" : "it plays without its cage");
    }
    if (hadPieces && read.pieces.empty()) {
        Log::Error("Level {}: no piece can be played; the level is refused", read.name);
        return false;
    }
    for (int color : ConfigCtrl::levelCfg->OriginList)
        read.passengers.push_back(std::clamp(color - 1, 0, 9));
    // Without level data BusLevel's own defaults stand: two cups and background 0.
    if (std::optional<LevelData> data =
            entry >= 0 ? ConfigCtrl::GetLevelData(entry) : std::nullopt) {
        read.cupCount = data->cupCount;
        read.sceneBgId = data->SceneBgId;
    }
    out = std::move(read);
    return true;
}

void NoteLevelRate() {
    CollectActData::SetCurLevelRate();
}

// The sound, vibration and event calls from here on pass their arguments on unchanged; apart from
// BgmVolume they return nothing, so a caller cannot tell whether a clip really played.
void PlayClip(AudioType clip) {
    AudioManager::PlayClip(clip);
}
void PlayVibration(int milliseconds, int strength) {
    AudioManager::PlayVibration(milliseconds, strength);
}
float BgmVolume() {
    return AudioManager::GetBgmOriginVolume();
}
void SetBgmCurVolum(float volume) {
    AudioManager::SetBgmCurVolum(volume);
}
void Behaviour(int eventId, const std::string& value) {
    Zintra::GameSdk::Behaviour(eventId, value);
}
void BehaviourTriggerParam(const std::string& eventName, const std::vector<std::string>& values) {
    Zintra::GameSdk::BehaviourTriggerParam(eventName, values);
}

}  // namespace BusServices
