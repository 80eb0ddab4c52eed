#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/core/IDisposable.h"
#include "framework/messenger/Callback.h"

namespace soma {

struct ListenerException : std::logic_error {
    using logic_error::logic_error;
};

struct BroadcastException : std::logic_error {
    using logic_error::logic_error;
};

/// Names an event: by a text, by an enumerator's name, or as `{"channel", "event"}`.
struct EventName {
    template <std::convertible_to<std::string_view> Text>
    EventName(const Text& event) : name(event) {}
    template <class E>
        requires std::is_scoped_enum_v<E>
    EventName(E event) : name(EnumName(event)) {}
    EventName(std::string_view inChannel, EventName event) : channel(inChannel), name(std::move(event.name)) {}

    std::optional<std::string> channel;
    std::string name;
};

class IMessageAdd {
public:
    virtual ~IMessageAdd() = default;

    /// Throws `ListenerException` when the event's listeners take other arguments.
    template <class... Args>
    void AddListener(const EventName& event, Action<Args...> handler) {
        AddCallback(event, std::make_shared<Callback<Args...>>(std::move(handler)));
    }
    /// `function` is a method of `owner` or a lambda; it stops listening when `owner` dies.
    template <class Owner, class F>
    void AddListener(const EventName& event, Owner* owner, F function) {
        AddListener(event, ActionFor<F>(owner, std::move(function)));
    }

protected:
    virtual void AddCallback(const EventName& event, std::shared_ptr<ICallback> handler) = 0;
};

class IMessageRemove {
public:
    virtual ~IMessageRemove() = default;

    /// Removes the last match. Throws `ListenerException` when the event's listeners take other arguments.
    template <class... Args>
    void RemoveListener(const EventName& event, Action<Args...> handler) {
        RemoveCallback(event, Callback<Args...>(std::move(handler)));
    }
    template <class Owner, class F>
    void RemoveListener(const EventName& event, Owner* owner, F function) {
        RemoveListener(event, ActionFor<F>(owner, std::move(function)));
    }

protected:
    virtual void RemoveCallback(const EventName& event, const ICallback& handler) = 0;
};

class IMessageBroadCast {
public:
    virtual ~IMessageBroadCast() = default;

    /// Throws `BroadcastException` when the listeners take other arguments, and `std::out_of_range` for a channel
    /// that nobody ever listened on.
    template <class... Args>
    void Broadcast(const EventName& event, const Args&... args) {
        using Expected = Callback<Stored<const Args&>...>;
        if (const ICallback* listeners = FindCallback(event, Expected({})))
            static_cast<const Expected*>(listeners)->handlers(Stored<const Args&>(args)...);
    }

protected:
    /// Null when nobody listens; else of the class of `expected`.
    virtual const ICallback* FindCallback(const EventName& event, const ICallback& expected) = 0;
};

/// Named events with typed arguments.
///
///     messenger->AddListener(AnatomyMessageType::SELECT_MULTI, this, &Shower::SetMultiple);
///     messenger->Broadcast(AnatomyMessageType::SELECT_MULTI, true);
class IMessenger : public virtual IDisposable, public IMessageAdd, public IMessageBroadCast, public IMessageRemove {
public:
    /// Leaves the method listening once, or not at all, however it stood before.
    template <class Owner, class F>
    void SetListener(bool listening, const EventName& event, Owner* owner, F method) {
        RemoveListener(event, owner, method);
        if (listening)
            AddListener(event, owner, method);
    }

    virtual void PrintEvents() const = 0;
    virtual void Clear() = 0;
};

} // namespace soma
