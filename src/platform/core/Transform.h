#pragma once
// Transform: an object's place in the tree and in the world. Each GameObject owns exactly one;
// it is never created or destroyed on its own. The world pose is cached: every change of a local
// pose or of the parent marks the transform and everything below it stale, and the next read
// recomputes it through the parent chain. A stale transform's children are always stale too, so
// marking stops early at a transform that is stale already.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <cstring>
#include <string_view>

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }

    // Setting the pose a transform already has, to the bit, changes nothing: the cached world
    // pose stays (a face turned to a camera that did not move is set the same every step).
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        if (Same(p, localPosition)) return;
        localPosition = p;
        Translated();
    }
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        const glm::quat n = glm::normalize(q);
        if (Same(n, localRotation)) return;
        localRotation = n;
        Moved();
    }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) {
        if (Same(s, localScale)) return;
        localScale = s;
        Moved();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale, ignoring any skew from rotated non-uniform parents.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    const glm::mat4& LocalToWorldMatrix() const;
    const glm::mat4& WorldToLocalMatrix() const;
    // Changes whenever the world pose was recomputed, so a cache of world poses (the physics
    // world) can tell which of its transforms moved since it last looked.
    std::uint64_t WorldStamp() const {
        Refresh();
        return worldStamp;
    }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    enum class Space { Self, World };
    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    // Tree navigation; the same as asking the owning GameObject.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;

    // Grows on every change of any transform's pose or parent, so a cache of world poses
    // (the physics world) can tell at a glance that nothing moved. Main thread only.
    static std::uint64_t ChangeCount() { return changeCount; }

    // The parent changed (a move in the tree): the world pose of this transform and everything
    // below it is stale.
    void ParentChanged() { Moved(); }

private:
    static inline std::uint64_t changeCount = 0;
    static inline std::uint64_t stampCounter = 0;

    // Bit for bit: a negative zero is a change, and so is anything set to NaN.
    template <typename T>
    static bool Same(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    void Moved() {
        ++changeCount;
        MarkStale();
    }
    // Only the local position changed: a fresh world pose is moved along instead of being
    // dropped, as pieces and passengers move every step and read their position the next.
    void Translated();
    void MarkStale();
    void MarkChildrenStale();
    void Refresh() const {
        if (stale) Recompute();
    }
    void Recompute() const;

    GameObject& owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1.0f};

    // The cached world pose; valid while !stale. The inverse is made on first use.
    mutable glm::mat4 world{1.0f};
    mutable glm::mat4 inverseWorld{1.0f};
    mutable glm::quat worldRotation{1, 0, 0, 0};
    mutable std::uint64_t worldStamp = 0;
    mutable bool stale = true;
    mutable bool inverseStale = true;
    // Every child is stale: moving this transform again need not tell them. A child made fresh
    // clears it; a child added is stale already.
    mutable bool childrenStale = false;
};
