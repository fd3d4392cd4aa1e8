#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

namespace engine {

/// Never 0, and never used again, so it is safe as a key that outlives its object.
using ObjectId = std::uint64_t;

/// What a `Ref` can point at: an entity or a component.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return tether->id; }

    /// A destroyed object's memory lasts until the frame ends, so code that is running in it may finish.
    bool Destroyed() const { return tether->target == nullptr; }

protected:
    Object() = default;
    void ReleaseRefs() { tether->target = nullptr; }

private:
    template <class T>
    friend class Ref;

    struct Tether {
        Object* target;
        ObjectId id;
    };

    [[noreturn]] static void FailOnNull();

    static inline ObjectId lastId = 0;
    std::shared_ptr<Tether> tether = std::make_shared<Tether>(this, ++lastId);
};

/// The way to keep an entity or a component past the current call: it reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : tether(target ? target->tether : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : tether(target.tether) {}
    template <class U>
        requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : tether(other.tether) {}

    T* Get() const { return tether ? static_cast<T*>(tether->target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Object::FailOnNull();
        return *target;
    }

    /// The target's id, also after it is destroyed; 0 when there never was one.
    ObjectId Id() const { return tether ? tether->id : 0; }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<Object::Tether> tether;
};

}  // namespace engine
