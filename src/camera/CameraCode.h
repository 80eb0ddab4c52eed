#pragma once

#include <array>
#include <string_view>

namespace soma {

/// The ids under which controllers are registered.
struct CameraCode {
    static constexpr std::string_view FPS_CAMERA = "FPSCAMERA";
    static constexpr std::string_view FLY_CAMERA = "FLY_CAMERA";
    static constexpr std::string_view ROTATE_CAMERA = "ROTATE_CAMERA";
    static constexpr std::string_view VR_CAMERA = "VR_CAMERA";
};

/// The codes of the area `CAMERA`. A target is a scene object, or its name in `SceneObjctManager`.
struct CameraEventCode {
    /// Flies to a scene object, or to the target of a `MessageData<Any>` or `MessageData<Any, Action<>>`.
    static constexpr std::string_view CAM_MOVT_TO_TARGET = "CAM_MOVT_TO_TARGET";
    /// Jumps to a scene object or to the target of a `MessageData<Any, Action<>>`; flies to a `CameraBasicData`.
    static constexpr std::string_view CAM_SET_TO_TARGET = "CAM_SET_TO_TARGET";
    /// A camera's id.
    static constexpr std::string_view CAM_ACTIVE_CAMERA = "CAM_ACTIVE_CAMERA";
    /// True while the pointer works on a window, which stops the camera altogether.
    static constexpr std::string_view CAM_RAY_ON_UI = "CAM_RAY_ON_UI";
    /// The lock withholds gestures. It is a flag, not a count.
    static constexpr std::string_view CAM_LOCK = "CAM_LOCK";
    static constexpr std::string_view CAM_UNLOCK = "CAM_UNLOCK";
    /// A `RotateCameraData`.
    static constexpr std::string_view CAM_INIT = "CAM_INIT";
    /// A `CameraPreset`, or a `MessageData<Any, Any>` of one and its data.
    static constexpr std::string_view CAM_EXCUTE = "CAM_EXCUTE";
    static constexpr std::string_view CAM_CLEAR = "CAM_CLEAR";
    /// True or false.
    static constexpr std::string_view CAM_LIGHT = "CAM_LIGHT";

    static constexpr std::array All{CAM_MOVT_TO_TARGET, CAM_SET_TO_TARGET, CAM_ACTIVE_CAMERA, CAM_RAY_ON_UI, CAM_LOCK,
                                    CAM_UNLOCK,         CAM_INIT,          CAM_EXCUTE,        CAM_CLEAR,     CAM_LIGHT};
};

/// What "CAM_EXCUTE" can ask of the orbit camera. The two resets take the scene object to fit as their data.
struct CameraPreset {
    static constexpr std::string_view TO_TOP = "TO_TOP";
    static constexpr std::string_view TO_BOTTOM = "TO_BOTTOM";
    static constexpr std::string_view TO_LEFT = "TO_LEFT";
    static constexpr std::string_view TO_RIGHT = "TO_RIGHT";
    static constexpr std::string_view TO_FRONT = "TO_FRONT";
    static constexpr std::string_view TO_BACK = "TO_BACK";
    static constexpr std::string_view RESET = "RESET";
    static constexpr std::string_view RESET_AT_ONCE = "RESET_AT_ONCE";
};

} // namespace soma
