#pragma once
// BusServices: the main-mode board's one door to the rest of the game and the engine: ray casts
// and collider switches, material and sprite changes, the player profile, the level records,
// sounds, vibration and analytics. Keeping these calls in one place keeps the board's rules
// readable and lets a test or the level checker see every outside effect.
// Main thread only. Missing pieces (no camera, no renderer on an object) answer "nothing hit"
// or do nothing; a level that cannot be read answers false.
#include "bus/BusPiece.h"
#include "common/GameEnums.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class BoxCollider;
class Component;
class GameObject;

namespace BusServices {

struct RayHit {
    GameObject* object = nullptr;
    glm::vec3 point{0};
    float distance = 0;
};

// First enabled collider along the ray within `maxDistance` (negative: no limit).
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RayHit& hit);
// First collider under a screen point (pixels, origin bottom-left) seen from `camera`.
bool ScreenRaycast(GameObject& camera, const glm::vec2& screenPoint, RayHit& hit);
// Screen point (pixels) of a world position seen from `camera`.
glm::vec2 WorldToScreenPoint(GameObject& camera, const glm::vec3& world);
// The object's own box collider, or null.
Component* FindCollider(GameObject& object);
GameObject& ColliderObject(BoxCollider& collider);

void SetMaterialColor(GameObject& rendererObject, const std::string& property, const glm::vec4& c);
void SetMaterialFloat(GameObject& rendererObject, const std::string& property, float value);
// Replaces the object's material with the material resource at `path`.
void SetMaterial(GameObject& rendererObject, const std::string& path);
void SetSprite(GameObject& spriteObject, const std::string& path);
bool MaterialExists(const std::string& path);
// Size of the object's primitive mesh; zero when it has none.
glm::vec3 MeshSize(GameObject& rendererObject);
// Whether the object's Animation holds clip `clip`.
bool HasAnimation(GameObject& animated, const std::string& clip);
// Plays clip `clip` of the object's Animation from its start; its length in seconds, 0 when
// there is none.
float PlayAnimation(GameObject& animated, const std::string& clip);

int CurLevel();
int Coins();
void SaveCoins(int coins);
int CurUseSkinIndex();
bool ItemUnlocked(ItemType type);
void SetItemUnlocked(ItemType type);
int AddAndGetItemUseItems();

// Loads the level index if it is not loaded yet.
void EnsureLevelIndex();
// The level to play for profile level `index` (past the end of the index: the configuration
// layer's rule). False when no level could be read.
bool LoadLevel(int index, BusLevel& out);

// The weekly collection activity notes the level being played.
void NoteLevelRate();

void PlayClip(AudioType clip);
void PlayVibration(int milliseconds, int strength);
// The configured music volume, and the volume the music plays at now (fades).
float BgmVolume();
void SetBgmCurVolum(float volume);
void Behaviour(int eventId, const std::string& value);
void BehaviourTriggerParam(const std::string& eventName, const std::vector<std::string>& values);

}  // namespace BusServices
