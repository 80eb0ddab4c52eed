#include "framework/messenger/Messenger.h"

#include "engine/core/Log.h"

namespace soma {
namespace {

std::string AddMismatch(const EventName& event, const ICallback& current, const ICallback& added) {
    if (event.channel)
        return fmt::format("添加消息频道侦听器错误，频道: {}. 侦听类型 {} 事件类型 {}", *event.channel,
                           current.Signature(), added.Signature());
    return fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current listeners "
                       "have type {} and listener being added has type {}",
                       event.name, current.Signature(), added.Signature());
}

std::string RemoveMismatch(const EventName& event, const ICallback& current, const ICallback& removed) {
    if (event.channel)
        return fmt::format("事件类型不匹配,频道：{}，事件：{}", *event.channel, event.name);
    return fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                       "listeners have type {} and listener being removed has type {}",
                       event.name, current.Signature(), removed.Signature());
}

std::string NothingToRemove(const EventName& event) {
    if (event.channel)
        return fmt::format("删除消息错误,频道：{}，事件：{}", *event.channel, event.name);
    return fmt::format("Attempting to remove listener with for event type \"{}\" but current listener is null.",
                       event.name);
}

} // namespace

void Messenger::PrintEvents() const {
    Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, listeners] : mEvents)
        Log::Info("\t\t\t{}\t\t{}", name, listeners ? listeners->Signature() : "");
    Log::Info("\n");
}

void Messenger::Clear() {
    mEvents.clear();
    mChannels.clear();
}

Messenger::Events& Messenger::TableOf(const EventName& event) {
    Events& events = event.channel ? mChannels[*event.channel] : mEvents;
    const auto listed = events.find(event.name);
    if (listed != events.end() && listed->second && listed->second->IsEmpty())
        events.erase(listed);
    return events;
}

void Messenger::AddCallback(const EventName& event, std::shared_ptr<ICallback> handler) {
    auto& listeners = TableOf(event)[event.name];
    if (listeners && !listeners->Matches(*handler))
        throw ListenerException(AddMismatch(event, *listeners, *handler));
    if (listeners)
        listeners->Add(*handler);
    else if (!handler->IsEmpty())
        listeners = std::move(handler);
}

void Messenger::RemoveCallback(const EventName& event, const ICallback& handler) {
    if (!HasTable(event))
        return;
    Events& events = TableOf(event);
    const auto listed = events.find(event.name);
    if (listed == events.end())
        return;
    ICallback* listeners = listed->second.get();
    if (!listeners)
        throw ListenerException(NothingToRemove(event));
    if (!listeners->Matches(handler))
        throw ListenerException(RemoveMismatch(event, *listeners, handler));
    listeners->Remove(handler);
    if (listeners->IsEmpty())
        events.erase(listed);
}

const ICallback* Messenger::FindCallback(const EventName& event, const ICallback& expected) {
    if (!HasTable(event))
        throw std::out_of_range(fmt::format("there is no channel \"{}\"", *event.channel));
    const Events& events = TableOf(event);
    const auto listed = events.find(event.name);
    if (listed == events.end())
        return nullptr;
    if (!listed->second || !listed->second->Matches(expected))
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", event.name));
    return listed->second.get();
}

} // namespace soma
