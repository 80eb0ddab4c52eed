#pragma once

#include <map>

#include "framework/messenger/IMessenger.h"

namespace soma {

class Messenger : public Object, public IMessenger {
public:
    void PrintEvents() const override;
    void Clear() override;
    void Dispose() override { Clear(); }

private:
    /// An event that was only ever given an empty handler is listed with null.
    using Events = std::map<std::string, std::shared_ptr<ICallback>>;

    void AddCallback(const EventName& event, std::shared_ptr<ICallback> handler) override;
    void RemoveCallback(const EventName& event, const ICallback& handler) override;
    const ICallback* FindCallback(const EventName& event, const ICallback& expected) override;

    /// The table that the event belongs in. The event has left it if all its listeners have died.
    Events& TableOf(const EventName& event);
    bool HasTable(const EventName& event) const { return !event.channel || mChannels.contains(*event.channel); }

    Events mEvents;
    std::map<std::string, Events> mChannels;
};

} // namespace soma
