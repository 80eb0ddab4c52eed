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
    const Json* arguments = message.Find("args");
    if (arguments && !arguments->As<Json::Array>())
        return Fail("\"args\" is not a list");
    return HostChannel::Call{*name->As<std::string>(), arguments ? *arguments->As<Json::Array>() : Json::Array()};
}

} // namespace

void HostChannel::Send(const Call& call) {
    Link().Write(Json(Json::Members{{"call", call.name}, {"args", call.arguments}}).Text());
}

Result<Json> HostChannel::Ask(const Call& call) {
    Send(call);
    const double deadline = Clock::RealTime() + timeout;
    for (double left = timeout; left > 0; left = deadline - Clock::RealTime()) {
        const auto line = Link().Read(left);
        if (!line)
            break;
        if (auto answer = Take(*line))
            return *std::move(answer);
    }
    return Link().IsClosed() ? Fail("the host has gone") : Fail("the host has not answered within {} s", timeout);
}

std::optional<HostChannel::Call> HostChannel::Receive() {
    while (mCalls.empty()) {
        const auto line = Link().Read(0);
        if (!line)
            return std::nullopt;
        if (Take(*line))
            Log::Warning("skipped an answer from the host that nothing waits for: {}", *line);
    }
    Call call = std::move(mCalls.front());
    mCalls.pop_front();
    return call;
}

std::optional<Json> HostChannel::Take(const std::string& line) {
    if (strings::Trim(line).empty())
        return std::nullopt;
    const Result<Json> message = Json::Parse(line);
    if (const Json* answer = message ? message->Find("result") : nullptr)
        return *answer;
    if (auto call = message ? ReadCall(*message) : Fail(message))
        mCalls.push_back(*std::move(call));
    else
        Log::Warning("skipped a bad line from the host ({}): {:.200}", call.error(), line);
    return std::nullopt;
}

} // namespace soma
