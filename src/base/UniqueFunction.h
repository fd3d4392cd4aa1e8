#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

template <class Signature>
class UniqueFunction;

/// A callable that may hold what cannot be copied, such as a promise, and so can only be moved itself: what the
/// standard's `move_only_function` is, which the browser's C++ library does not have yet.
template <class R, class... Args>
class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() noexcept = default;
    UniqueFunction(std::nullptr_t) noexcept {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, UniqueFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    UniqueFunction(F&& callable) : held(std::make_unique<Held<std::decay_t<F>>>(std::forward<F>(callable))) {}

    UniqueFunction(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(std::nullptr_t) noexcept {
        held.reset();
        return *this;
    }

    explicit operator bool() const noexcept { return held != nullptr; }
    friend bool operator==(const UniqueFunction& function, std::nullptr_t) noexcept { return !function; }

    /// Only when it holds something.
    R operator()(Args... args) { return held->Call(std::forward<Args>(args)...); }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual R Call(Args&&... args) = 0;
    };

    template <class F>
    struct Held final : Callable {
        template <class G>
        explicit Held(G&& callable) : callable(std::forward<G>(callable)) {}
        R Call(Args&&... args) override { return std::invoke_r<R>(callable, std::forward<Args>(args)...); }

        F callable;
    };

    std::unique_ptr<Callable> held;
};

}  // namespace base
