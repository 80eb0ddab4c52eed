#pragma once

#include <array>
#include <string_view>

#include "framework/bus/ManagerCenter.h"

namespace soma {

/// The codes of the area `UI`. Those that end in "_3D" always go to the world-space manager.
struct UIEventCode {
    /// The view's name, or a `MessageData` of the name and then data, position and completion: `<Any>`, `<Any, Any>`,
    /// `<Any, Action<>>`, `<Any, Any, Action<>>` or `<Any, Any, Any, Action<>>`.
    static constexpr std::string_view UI_SHOW = "UI_SHOW";
    /// The name, `MessageData<Any>` or `MessageData<Any, Action<>>`.
    static constexpr std::string_view UI_HIDE = "UI_HIDE";
    /// `MessageData<Any, Any>` of the name and the data.
    static constexpr std::string_view UI_UPDATE = "UI_UPDATE";
    static constexpr std::string_view UI_CLEAR = "UI_CLEAR";
    /// The root of the templates, as text or `MessageData<Any>`.
    static constexpr std::string_view UI_INITIAL = "UI_INITIAL";
    /// A `UIMgr::UIModeType`.
    static constexpr std::string_view UI_MODE = "UI_MODE";
    static constexpr std::string_view UI_INITIAL_3D = "UI_INITIAL_3D";
    static constexpr std::string_view UI_SHOW_3D = "UI_SHOW_3D";
    static constexpr std::string_view UI_HIDE_3D = "UI_HIDE_3D";
    static constexpr std::string_view UI_UPDATE_3D = "UI_UPDATE_3D";

    static constexpr std::array All{UI_SHOW, UI_HIDE,       UI_UPDATE,  UI_CLEAR,   UI_INITIAL,
                                    UI_MODE, UI_INITIAL_3D, UI_SHOW_3D, UI_HIDE_3D, UI_UPDATE_3D};
};

/// Sends "UI_SHOW": `ShowWindow("TipWindow", "保存成功")`.
inline void ShowWindow(std::string_view viewName, Any data = {}, Action<> onCompleted = {}) {
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_SHOW,
                            MessageData<Any, Any, Action<>>{viewName, std::move(data), std::move(onCompleted)});
}

/// Sends "UI_HIDE".
inline void HideWindow(std::string_view viewName, Action<> onCompleted = {}) {
    ManagerCenter::Dispatch(AreaCode::UI, UIEventCode::UI_HIDE,
                            MessageData<Any, Action<>>{viewName, std::move(onCompleted)});
}

} // namespace soma
