#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <typename T>
class WeakPtr;

/// Base of every reference-counted object. An object lives while some `RefPtr` holds it; a raw pointer only borrows.
/// Counts are not atomic: these objects belong to the engine's thread.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// How many objects exist now. A figure that keeps growing is a leak.
    static std::size_t liveCount();

private:
    template <typename T>
    friend class RefPtr;
    template <typename T>
    friend class WeakPtr;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) destroy();
    }
    void destroy() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<bool> alive_;  ///< Shared with the weak pointers; made for the first of them.
};

/// Keeps an object alive. It converts to and from a raw pointer freely, because the count is in the object.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) {
        if (counted_) counted_->retain();
    }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) {
        if (counted_) counted_->retain();
    }
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    const Ref* counted_ = nullptr;  ///< The same object; kept apart so that a header may forward-declare `T`.
};

/// Names an object without keeping it: reads as null once the object is gone.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object) {
        if (const Ref* counted = object) {
            if (!counted->alive_) counted->alive_ = std::make_shared<bool>(true);
            alive_ = counted->alive_;
        }
    }

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Holds the object until the end of the frame.
void keepForFrame(Ref* object);

/// Ends the frame: lets go of everything that `keepForFrame` held.
void releaseFrameObjects();

/// A new object that its caller holds.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// A new object that is released at the end of the frame unless something holds it by then.
template <typename T, typename... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

/// The two-phase factory behind every `create`: `make`, then `init(args...)`. Null when `init` fails.
template <typename T, typename... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// Wraps a callback that may outlive `owner` (an HTTP answer, a dialog's result): it runs only while the owner lives.
template <typename Callback>
auto whileAlive(Ref* owner, Callback callback) {
    return [weak = WeakPtr<Ref>(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (const RefPtr<Ref> held = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
