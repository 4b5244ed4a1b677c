#pragma once
// Handle<T>: a non-owning reference to a GameObject or Component that goes empty when the
// object is really destroyed (at the end of the frame in which Destroy was called).
// Parents own children and objects own components; everything else holds handles.
#include <cassert>
#include <memory>

// Base of everything a handle can point at: holds the token whose expiry empties handles.
// The token is made when the first handle is: most renderers and plain nodes never get one.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;
    std::weak_ptr<const char> LifeToken() const {
        if (!lifeToken) lifeToken = std::make_shared<char>(0);
        return lifeToken;
    }

private:
    mutable std::shared_ptr<char> lifeToken;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : token(object ? object->LifeToken() : std::weak_ptr<const char>()), ptr(object) {}

    T* Get() const { return token.expired() ? nullptr : ptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        token.reset();
        ptr = nullptr;
    }

private:
    std::weak_ptr<const char> token;
    T* ptr = nullptr;
};
