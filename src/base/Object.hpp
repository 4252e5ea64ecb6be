#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace boxcar {

template <class T>
using Ptr = std::shared_ptr<T>;

/// The base of everything that is shared and that callbacks can be tied to (see `Owner`).
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// Run by `create` after the constructor: the place for virtual calls and for `share(this)`.
    virtual void onCreate() {}

    /// Ends every listener, tween and delayed call tied to this object so far.
    void cancelCallbacks() { _life.reset(); }

    /// Like `cancelCallbacks`, and whatever is tied to this object later is dead from the start.
    void retire() {
        cancelCallbacks();
        _isRetired = true;
    }

private:
    template <class T, class... Args>
    friend Ptr<T> create(Args&&... args);
    friend class Owner;

    mutable Ptr<const Object*> _life;
    bool _isRetired = false;
};

/// Constructs an object and then lets it finish building itself.
template <class T, class... Args>
Ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).onCreate();
    return object;
}

/// A share in an object that `create` has finished constructing.
template <std::derived_from<Object> T>
Ptr<T> share(T* object) {
    return Ptr<T>(object->shared_from_this(), object);
}

/// The object that a callback belongs to. The callback never runs once its owner is disposed, unregistered or
/// destroyed, and the owner is kept alive while it runs, so it may capture the owner's `this`.
/// Pass `this`; that works in a constructor too.
class Owner {
public:
    Owner(const Object* object);

    template <std::derived_from<Object> T>
    Owner(const Ptr<T>& object) : Owner(object.get()) {}

    /// For a callback that is meant to outlive its maker. It must capture values only.
    static Owner none() { return {}; }

    bool isAlive() const { return !_object || !_life.expired(); }
    bool is(const Object* object) const { return _object == object && isAlive(); }

    /// Hold the result while the callback runs.
    Ptr<const Object> retain() const;

private:
    Owner() = default;

    const Object* _object = nullptr;
    std::weak_ptr<const Object*> _life;
};

/// Keeps something that has just been removed alive to the end of the frame: one of its methods may be running.
void releaseLater(Ptr<const void> object);

/// Lets go of everything given to `releaseLater`. The main loop calls it between frames.
void releaseRemovedObjects();

} // namespace boxcar
