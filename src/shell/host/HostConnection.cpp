/*
 * Carries calls both ways between the player and its host over one channel. Outgoing calls are
 * either sent without waiting or asked and answered. Incoming ones are drained on each update,
 * matched by name and run on the `ReceiveMsg` of the same object once their JSON arguments have
 * been checked. A call that fails this is logged and skipped, and the ones behind it still run.
 * When the channel closes, the player winds up and quits.
 */
#include "shell/host/HostConnection.h"

#include <cfloat>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "framework/services/SimpleContext.h"
#include "shell/core/ISceneController.h"
#include "shell/host/ReceiveMsg.h"
#include "shell/host/SendMobileMsg.h"

namespace soma {
namespace {

Result<> Invoke(ReceiveMsg& receiver, void (ReceiveMsg::*operation)(), const Json::Array& arguments) {
    if (!arguments.empty())
        return Fail("it takes no argument");
    (receiver.*operation)();
    return {};
}

Result<> ReadArgument(const Json& argument, std::string& value) {
    const auto* text = argument.As<std::string>();
    if (!text)
        return Fail("its argument is no text");
    value = *text;
    return {};
}

// A JSON number may be held as an integer or as a double, so both are tried. A double outside the
// range of a float is refused, as converting it would be undefined: 1e39 fails, since `FLT_MAX` is
// about 3.4e38.
Result<> ReadArgument(const Json& argument, float& value) {
    if (const auto* whole = argument.As<std::int64_t>())
        value = static_cast<float>(*whole);
    else if (const auto* number = argument.As<double>(); number && std::abs(*number) <= FLT_MAX)
        value = static_cast<float>(*number);
    else if (number)
        return Fail("its argument {} is beyond what it can take", *number);
    else
        return Fail("its argument is no number");
    return {};
}

// The operation's parameter type picks the `ReadArgument` overload. A `const std::string&` is
// stripped to `std::string`, which gives a local to read into. The operation runs only if the read
// succeeds.
template <class Parameter>
Result<> Invoke(ReceiveMsg& receiver, void (ReceiveMsg::*operation)(Parameter), const Json::Array& arguments) {
    if (arguments.size() != 1)
        return Fail("it takes one argument");
    std::remove_cvref_t<Parameter> value{};
    const Result<> read = ReadArgument(arguments.front(), value);
    if (read)
        (receiver.*operation)(value);
    return read;
}

} // namespace

Result<HostAnswer> HostConnection::Call(const HostCall& call) {
    const HostChannel::Call line{call.method, {call.arguments.begin(), call.arguments.end()}};
    if (!call.wantsAnswer) {
        // Once set, the flag outlasts other outgoing calls. `Update` reads it to tell an exit that
        // the player has announced from a host that simply closed the channel.
        mHasQuit |= call.method == SendMobileMsg::unityQuit;
        mChannel.Send(line);
        return HostAnswer();
    }
    const Result<Json> answer = mChannel.Ask(line);
    // A host that has gone is no failure of the player: the question goes unanswered.
    if (!answer && mChannel.HasGone()) {
        Log::Info("{}: {}", call.method, answer.error());
        return HostAnswer();
    }
    if (!answer)
        return Fail(answer);
    if (const auto* text = answer->As<std::string>())
        return *text;
    if (const auto* flag = answer->As<bool>())
        return *flag;
    // An answer that is neither text nor a flag, such as null, counts as none.
    return HostAnswer();
}

void HostConnection::Created() {
    // Ahead of the first frame's steps, in which the scene reads its budget.
    MainThread::Post([deliver = Action<>(this, &HostConnection::DeliverCalls)] { deliver(); });
}

void HostConnection::Update() {
    // Runs ahead of the closed check, so calls that `Receive` still hands out are carried out
    // before the player quits.
    DeliverCalls();
    if (!mChannel.IsClosed())
        return;
    // As after the exit button: the scene lets go of the models and the camera, and the host hears "UnityQuit".
    if (!mHasQuit) {
        Log::Info("the host has closed the player's input");
        if (auto* scenes = SimpleContext::Get<ISceneController>())
            scenes->UnLoadScene();
    }
    Application::Quit();
}

void HostConnection::DeliverCalls() {
    while (const auto call = mChannel.Receive()) {
        // Any call but "Dispose" means that the host goes on using the player. After "UnityQuit",
        // a "Dispose" leaves the flag true, while a "ShowModel" makes it false.
        mHasQuit &= call->name == "Dispose";
        if (const Result<> delivered = Deliver(*call); !delivered)
            Log::Warning("skipped the host's call \"{}\": {}", call->name, delivered.error());
    }
}

Result<> HostConnection::Deliver(const HostChannel::Call& call) {
    auto& receiver = Owner().GetOrAdd<ReceiveMsg>();
    if (call.name == "ShowModel")
        return Invoke(receiver, &ReceiveMsg::ShowModel, call.arguments);
    if (call.name == "ShowAR")
        return Invoke(receiver, &ReceiveMsg::ShowAR, call.arguments);
    if (call.name == "LoadModel")
        return Invoke(receiver, &ReceiveMsg::LoadModel, call.arguments);
    if (call.name == "SetLoadSize")
        return Invoke(receiver, &ReceiveMsg::SetLoadSize, call.arguments);
    if (call.name == "Dispose")
        return Invoke(receiver, &ReceiveMsg::Dispose, call.arguments);
    return Fail("there is no such operation");
}

} // namespace soma
