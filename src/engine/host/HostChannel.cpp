/*
 * Turns calls, questions and answers into JSON lines over a link and sorts what comes back. Each
 * incoming line goes through one function, which returns an answer to its caller and puts a call
 * into a queue. Asking and receiving both read the same link, so a call that arrives during a
 * question is kept until it is asked for, in order of arrival. Questions are numbered from 1,
 * which tells a late answer from the one awaited.
 */
#include "engine/host/HostChannel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace soma {
namespace {

Result<HostChannel::Call> ReadCall(const Json& message) {
    const Json* name = message.Find("call");
    if (!name || !name->As<std::string>())
        return Fail("it names no \"call\" and has no \"result\"");
    // Missing arguments count as an empty list, while arguments of another type make the whole
    // call bad.
    const Json* arguments = message.Find("args");
    if (arguments && !arguments->As<Json::Array>())
        return Fail("\"args\" is not a list");
    return HostChannel::Call{*name->As<std::string>(), arguments ? *arguments->As<Json::Array>() : Json::Array()};
}

/// A question names its number, so that its answer can name it too.
std::string LineOf(const HostChannel::Call& call, std::optional<std::int64_t> id = {}) {
    Json::Members members{{"call", call.name}, {"args", call.arguments}};
    if (id)
        members.emplace_back("id", *id);
    return Json(std::move(members)).Text();
}

} // namespace

void HostChannel::Send(const Call& call) {
    Link().Write(LineOf(call));
}

Result<Json> HostChannel::Ask(const Call& call) {
    const std::int64_t id = ++mAsked;
    // A host that has gone once stays gone: each question would only wait out its time.
    if (!Link().HasGone())
        Link().Write(LineOf(call, id));
    // Looked at again because the write above may be what shows that the host has gone; waiting
    // would then be useless.
    if (Link().HasGone())
        return Fail("the host has gone");
    // A fixed end, so that calls and stale answers that come in meanwhile do not extend the wait.
    const double deadline = Clock::RealTime() + timeout;
    for (double left = timeout; left > 0; left = deadline - Clock::RealTime()) {
        const auto line = Link().Read(left);
        if (!line)
            break;
        auto answer = Take(*line);
        // If question 4 ran out of time, its answer may arrive while question 5 waits; the number
        // keeps it from being taken for the answer to 5.
        if (answer && (!answer->id || answer->id == id))
            return std::move(answer->result);
        if (answer)
            Log::Warning("skipped an answer to question {}, while question {} waits: {:.200}", *answer->id, id, *line);
    }
    return Link().IsClosed() ? Fail("the host has gone") : Fail("the host has not answered within {} s", timeout);
}

std::optional<HostChannel::Call> HostChannel::Receive() {
    // Kept calls come first. The link is read with no waiting time, and only until a line yields a
    // call.
    while (mCalls.empty()) {
        const auto line = Link().Read(0);
        if (!line)
            return std::nullopt;
        if (Take(*line))
            Log::Warning("skipped an answer from the host that nothing waits for: {:.200}", *line);
    }
    Call call = std::move(mCalls.front());
    mCalls.pop_front();
    return call;
}

std::optional<HostChannel::Answer> HostChannel::Take(const std::string& line) {
    if (strings::Trim(line).empty())
        return std::nullopt;
    const Result<Json> message = Json::Parse(line);
    // A "result" alone makes the line an answer, even if it also has a "call".
    const Json* result = message ? message->Find("result") : nullptr;
    const Json* id = result ? message->Find("id") : nullptr;
    if (result && !id)
        return Answer{*result, std::nullopt};
    if (result && id->As<std::int64_t>())
        return Answer{*result, *id->As<std::int64_t>()};
    // Picks the reason in order: not JSON, a result whose number is unusable, or whatever
    // `ReadCall` finds wrong. Only a good call is queued.
    if (auto call = !message ? Fail(message) : result ? Fail("its \"id\" is no whole number") : ReadCall(*message))
        mCalls.push_back(*std::move(call));
    else
        Log::Warning("skipped a bad line from the host ({}): {:.200}", call.error(), line);
    return std::nullopt;
}

} // namespace soma
