#pragma once

#include <string>

#include "engine/core/Action.h"
#include "framework/core/Values.h"

namespace soma {

/// The listeners of one named event, whatever arguments they take.
class ICallback {
public:
    virtual ~ICallback() = default;

    virtual bool IsEmpty() const = 0;
    /// `other` is of the same class.
    virtual void Add(const ICallback& other) = 0;
    virtual void Remove(const ICallback& other) = 0;

    /// "Callback<bool>"
    std::string Signature() const { return TypeName(typeid(*this)); }
    bool Matches(const ICallback& other) const { return typeid(*this) == typeid(other); }
};

template <class... Args>
class Callback final : public ICallback {
public:
    explicit Callback(Action<Args...> listeners) : handlers(std::move(listeners)) {}

    bool IsEmpty() const override { return !handlers; }
    void Add(const ICallback& other) override { handlers.Add(static_cast<const Callback&>(other).handlers); }
    void Remove(const ICallback& other) override { handlers.Remove(static_cast<const Callback&>(other).handlers); }

    Action<Args...> handlers;
};

namespace detail {

template <class Result, class Owner, class... Args>
Action<Stored<Args>...> ActionLike(Result (Owner::*)(Args...));
template <class Result, class Owner, class... Args>
Action<Stored<Args>...> ActionLike(Result (Owner::*)(Args...) const);
template <class Lambda>
auto ActionLike(Lambda) -> decltype(ActionLike(&Lambda::operator()));

} // namespace detail

/// The `Action` whose arguments are those of a method or lambda, by value.
template <class F>
using ActionFor = decltype(detail::ActionLike(std::declval<F>()));

} // namespace soma
