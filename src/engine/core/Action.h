#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Handle.h"

namespace soma {

namespace detail {

struct Handler {
    /// The bytes of a method pointer, or an address that stands for a lambda's type.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    Life owner;
    Key key{};
};

/// The part of `Action` that does not depend on its arguments.
class HandlerList {
public:
    /// Whether raising would run anything.
    explicit operator bool() const;
    bool operator==(const HandlerList& other) const;

    /// Removes every handler of `owner`.
    void RemoveAll(const Object* owner);
    void Clear() { mHandlers.reset(); }

protected:
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    void Append(std::shared_ptr<const Handler> handler);
    void Append(HandlerList other);
    void RemoveLast(HandlerList other);
    bool ContainsAll(const HandlerList& other) const;

    /// Shared by copies and by running raises, so it is copied before it is changed.
    std::shared_ptr<Handlers> mHandlers;

private:
    Handlers& Edit();
};

template <class F>
Handler::Key KeyOf(const F& function) {
    Handler::Key key{};
    if constexpr (std::is_member_function_pointer_v<F>) {
        static_assert(sizeof function == sizeof key);
        std::memcpy(key.data(), &function, sizeof function);
    } else {
        static char tag;
        const void* address = &tag;
        std::memcpy(key.data(), &address, sizeof address);
    }
    return key;
}

} // namespace detail

/// A list of handlers, copied by value: the one callback and event type.
///
///     button->OnClick.Add(this, &Panel::Close);
///     toggle->OnValueChanged.Add(this, [this](bool on) { Show(on); });
///     Load(folder, {this, &Panel::Loaded});
///
/// Handlers run in the order they were added, one added twice runs twice, and one whose owner has died is skipped. A
/// raise walks the list as it was when the raise began. A handler may take all the arguments, none, or, if it has
/// an owner, the last one alone.
template <class... Args>
class Action : public detail::HandlerList {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// A handler without an owner. Whatever it captures must outlive the list, as a routine's locals outlive what it
    /// awaits. A lambda that captures `this` takes the form with an owner.
    template <class F>
        requires(!std::derived_from<F, HandlerList> && (std::invocable<F&, Args...> || std::invocable<F&>))
    Action(F function) {
        Append(Make({}, {}, std::move(function)));
    }

    /// `function` is a method of `owner`, or a lambda.
    template <class Owner, class F>
    Action(Owner* owner, F function) {
        const Life& life = AsObject(owner)->GetLife();
        const auto key = detail::KeyOf(function);
        if constexpr (std::is_member_function_pointer_v<F>)
            Append(Make(life, key, std::bind_front(function, owner)));
        else
            Append(Make(life, key, std::move(function)));
    }

    void Add(const Action& other) { Append(other); }
    template <class Owner, class F>
    void Add(Owner* owner, F function) {
        Append(Action(owner, std::move(function)));
    }

    /// Removes the last match of each handler of `other`.
    void Remove(const Action& other) { RemoveLast(other); }
    template <class Owner, class F>
    void Remove(Owner* owner, F function) {
        RemoveLast(Action(owner, std::move(function)));
    }

    bool Contains(const Action& other) const { return ContainsAll(other); }

    /// An empty list does nothing. A handler's exception ends the raise and goes to the caller.
    void operator()(Args... args) const {
        const auto snapshot = mHandlers;
        if (!snapshot)
            return;
        for (const auto& handler : *snapshot)
            if (!handler->owner.HasEnded())
                static_cast<const Typed&>(*handler).call(args...);
    }

private:
    struct Typed : detail::Handler {
        std::function<void(Args...)> call;
    };

    template <class F>
    static std::shared_ptr<const detail::Handler> Make(const Life& owner, detail::Handler::Key key, F function) {
        if constexpr (std::invocable<F&, Args...>)
            return std::make_shared<Typed>(Typed{{owner, key}, std::move(function)});
        else if constexpr (std::invocable<F&>)
            return Make(owner, key, [function = std::move(function)](Args...) mutable { function(); });
        else
            return Make(owner, key, [function = std::move(function)](Args... args) mutable {
                function(std::get<sizeof...(Args) - 1>(std::tie(args...)));
            });
    }
};

} // namespace soma
