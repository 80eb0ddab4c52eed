/*
 * Takes UI messages by code. The readers bring a payload's possible forms down to one `Request`;
 * `Forward` then picks the manager call from the code and from whether its name ended in `_3D`.
 * Creating the module manager starts the controller, which binds the codes, and disabling the
 * controller unbinds them.
 */
#include "ui/managers/UIControlManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "ui/managers/UIMgr.h"

namespace soma {
namespace {

struct Request {
    /// A view's name, or the root of the templates.
    Any name;
    // Fields that a form does not carry stay empty and are passed on so.
    Any data{};
    Any position{};
    Action<> onCompleted{};
};

// Each of these three takes the forms of the one before it, and more.

std::optional<Request> ReadName(const Any& message) {
    if (const auto* named = message.As<MessageData<Any>>())
        return Request{named->Arg1};
    return message.As<std::string>() ? std::optional(Request{message}) : std::nullopt;
}

std::optional<Request> ReadHide(const Any& message) {
    // The second argument is the callback here. In `ReadShow` a pair of two `Any` is a name and
    // its data.
    if (const auto* hide = message.As<MessageData<Any, Action<>>>())
        return Request{.name = hide->Arg1, .onCompleted = hide->Arg2};
    return ReadName(message);
}

std::optional<Request> ReadShow(const Any& message) {
    if (const auto* show = message.As<MessageData<Any, Any, Any, Action<>>>())
        return Request{show->Arg1, show->Arg2, show->Arg3, show->Arg4};
    // The form of three leaves out the position, not the data.
    if (const auto* show = message.As<MessageData<Any, Any, Action<>>>())
        return Request{show->Arg1, show->Arg2, {}, show->Arg3};
    if (const auto* show = message.As<MessageData<Any, Any>>())
        return Request{show->Arg1, show->Arg2};
    return ReadHide(message);
}

/// Gives false when the payload is of no form that the code takes.
bool Forward(std::string_view code, bool isWorld, const Any& message) {
    UIMgr& ui = UIMgr::Instance();
    // Both functions of a pair take the same arguments, so `isWorld` need only choose the pointer.
    if (code == UIEventCode::UI_SHOW) {
        const auto show = ReadShow(message);
        if (show)
            (ui.*(isWorld ? &UIMgr::Show3DUI : &UIMgr::ShowUI))(show->name.ToString(), show->data, show->position,
                                                                show->onCompleted);
        return show.has_value();
    }
    if (code == UIEventCode::UI_HIDE) {
        const auto hide = ReadHide(message);
        if (hide)
            (ui.*(isWorld ? &UIMgr::Hide3DUI : &UIMgr::HideUI))(hide->name.ToString(), hide->onCompleted);
        return hide.has_value();
    }
    if (code == UIEventCode::UI_UPDATE) {
        const auto* update = message.As<MessageData<Any, Any>>();
        if (update)
            (ui.*(isWorld ? &UIMgr::Update3DUI : &UIMgr::UpdateUI))(update->Arg1.ToString(), update->Arg2);
        return update != nullptr;
    }
    if (code == UIEventCode::UI_INITIAL) {
        const auto root = ReadName(message);
        if (root)
            (ui.*(isWorld ? &UIMgr::Initialize3D : &UIMgr::Initialize))(root->name.ToString());
        return root.has_value();
    }
    // The suffix makes no difference to this code or to clearing. A number is cast as it is, so it
    // must be a value of the enum.
    if (code == UIEventCode::UI_MODE) {
        if (const auto* mode = message.As<UIMgr::UIModeType>())
            ui.SetUIMode(*mode);
        else if (const int* number = message.As<int>())
            ui.SetUIMode(static_cast<UIMgr::UIModeType>(*number));
        else
            return false;
    }
    // Any payload will do for clearing. A code that matches none of the above also gives true, and
    // so no warning.
    if (code == UIEventCode::UI_CLEAR)
        ui.Clear();
    return true;
}

} // namespace

void UIModuleManager::OnCreate() {
    UIControlManager::Instance().OnInit();
}

void UIControlManager::Excute(std::string_view eventCode, const Any& message) {
    constexpr std::string_view WorldSuffix = "_3D";
    if (World::IsShuttingDown())
        return;
    const bool isWorld = eventCode.ends_with(WorldSuffix);
    // The suffix is cut off, so the comparisons and the warning see the plain code.
    if (isWorld)
        eventCode.remove_suffix(WorldSuffix.size());
    if (!Forward(eventCode, isWorld, message))
        Log::Warning("{}发送消息类型不匹配！", eventCode);
}

void UIControlManager::Disabled() {
    UnBind();
    Dispose();
}

} // namespace soma
