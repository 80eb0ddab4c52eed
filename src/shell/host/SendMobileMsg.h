#pragma once

#include <optional>

#include "shell/host/IHost.h"

namespace soma {

/// Calls the methods of the registered `IHost` by name. A call that fails is logged, and gives false or an empty text.
class SendMobileMsg {
public:
    using Argument = std::optional<std::string>;

    static constexpr const char* getCommonPath = "GetCommonPath";
    static constexpr const char* bookModelXML = "BookModelXML";
    static constexpr const char* getSceneType = "GetSceneType";
    static constexpr const char* hotSpotVideo = "HotSpotVideo";
    static constexpr const char* hotSpotAudio = "HotSpotAudio";
    static constexpr const char* hotSpotImage = "HotSpotImage";
    static constexpr const char* hotLink = "HotLink";
    static constexpr const char* notFoundModelContent = "NotFoundModelContent";
    static constexpr const char* unityQuit = "UnityQuit";

    // With a second argument but no first, nothing is called. `T` is `bool` or `std::string`.

    static void SendMsg(const std::string& funcName, const Argument& parm1 = {}, const Argument& parm2 = {}) {
        Call(funcName, parm1, parm2, false);
    }
    template <class T>
    static T SendMsg(const std::string& funcName, const Argument& parm1 = {}, const Argument& parm2 = {}) {
        const HostAnswer answer = Call(funcName, parm1, parm2, true);
        const T* value = std::get_if<T>(&answer);
        return value ? *value : T();
    }

    // The same, with a line in the log.

    static void SendMsgToMobile(const std::string& funcName, const Argument& parm = {});
    template <class T>
    static T SendMsgToMobile(const std::string& funcName, const Argument& parm1 = {}, const Argument& parm2 = {}) {
        LogQuestion(funcName, parm1, parm2);
        return SendMsg<T>(funcName, parm1, parm2);
    }

    /// Sets those flags of the host's window, and leaves its others alone.
    static void SetAndroidStatusBar(int value);

private:
    static HostAnswer Call(const std::string& funcName, const Argument& parm1, const Argument& parm2, bool wantsAnswer);
    static void LogQuestion(const std::string& funcName, const Argument& parm1, const Argument& parm2);
};

} // namespace soma
