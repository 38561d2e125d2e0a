#pragma once
// The callable a tween writes each step's value through, owned by the tween's record. Small,
// trivially copyable callables (a lambda holding a Ref) live inline, so a frame of tweens walks
// contiguous memory and allocates nothing; larger ones are boxed once. Move-only.

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class TweenSetter {
public:
    TweenSetter() = default;

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TweenSetter> &&
             std::is_invocable_v<std::decay_t<F>&, const T&>)
        TweenSetter(F&& function) {  // NOLINT: implicit, so a lambda can be passed directly
        using Stored = std::decay_t<F>;
        if constexpr (sizeof(Stored) <= kInlineSize && alignof(Stored) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Stored>) {
            ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(function));
            static constexpr Ops kInline{
                [](void* storage, const T& value) { (*static_cast<Stored*>(storage))(value); },
                nullptr};
            ops_ = &kInline;
        } else {
            Stored* boxed = new Stored(std::forward<F>(function));
            std::memcpy(storage_, &boxed, sizeof boxed);
            static constexpr Ops kBoxed{
                [](void* storage, const T& value) { (**static_cast<Stored**>(storage))(value); },
                [](void* storage) { delete *static_cast<Stored**>(storage); }};
            ops_ = &kBoxed;
        }
    }

    TweenSetter(TweenSetter&& other) noexcept { take(other); }
    TweenSetter& operator=(TweenSetter&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    TweenSetter(const TweenSetter&) = delete;
    TweenSetter& operator=(const TweenSetter&) = delete;
    ~TweenSetter() { release(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()(const T& value) { ops_->call(storage_, value); }

private:
    static constexpr size_t kInlineSize = 16;
    struct Ops {
        void (*call)(void*, const T&);
        void (*destroy)(void*);  // boxed callables only
    };

    // Inline state is trivially copyable and a boxed one is a pointer: both move as bytes.
    void take(TweenSetter& other) {
        std::memcpy(storage_, other.storage_, kInlineSize);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void release() {
        if (ops_ && ops_->destroy) {
            ops_->destroy(storage_);
        }
        ops_ = nullptr;
    }

    const Ops* ops_ = nullptr;
    alignas(void*) std::byte storage_[kInlineSize] = {};
};

}  // namespace engine
