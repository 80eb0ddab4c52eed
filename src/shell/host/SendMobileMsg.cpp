/*
 * Packs a method name and up to two texts into a `HostCall` and passes it to the registered host.
 * Failures, a missing host included, end here as a logged error and an empty answer, so the typed
 * calls can return a plain value.
 */
#include "shell/host/SendMobileMsg.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"

namespace soma {

void SendMobileMsg::SendMsgToMobile(const std::string& funcName, const Argument& parm) {
    Log::Info("调用移动端方法:{},参数:{}", funcName, parm.value_or(""));
    SendMsg(funcName, parm);
}

void SendMobileMsg::SetAndroidStatusBar(int value) {
    if (auto* host = SimpleContext::Get<IHost>())
        host->SetWindowFlags(value, value);
}

HostAnswer SendMobileMsg::Call(const std::string& funcName, const Argument& parm1, const Argument& parm2,
                               bool wantsAnswer) {
    // Arguments reach the host by position alone, so a second one without a first would arrive as
    // the first.
    if (parm2 && !parm1)
        return {};
    HostCall call{funcName, {}, wantsAnswer};
    for (const Argument& argument : {parm1, parm2})
        if (argument)
            call.arguments.push_back(*argument);

    // Looked up on each call, so a host may be registered after this class is first used.
    auto* host = SimpleContext::Get<IHost>();
    const Result<HostAnswer> answer = host ? host->Call(call) : Fail("this build has no host");
    if (!answer)
        Log::Error("{}: {}", funcName, answer.error());
    return answer.value_or(HostAnswer());
}

void SendMobileMsg::LogQuestion(const std::string& funcName, const Argument& parm1, const Argument& parm2) {
    if (parm1)
        Log::Info("<T>调用移动端方法:{},参数1：{},参数2：{}", funcName, *parm1, parm2.value_or(""));
    else
        Log::Info("<T>调用移动端方法:{}", funcName);
}

} // namespace soma
