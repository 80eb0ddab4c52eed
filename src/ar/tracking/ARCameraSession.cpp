#include "ar/tracking/ARCameraSession.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/render/FrameRenderer.h"
#include "framework/core/Values.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

constexpr std::string_view CameraFailure = "无法打开摄像头，AR 看不到书页";

/// The back camera, then the front one.
std::vector<std::string> Devices() {
    std::vector<std::string> devices = FrameReader::Cameras();
    if (!ARCameraSession::Source.empty())
        devices.insert(devices.begin(), ARCameraSession::Source);
    return devices;
}

} // namespace

void ARCameraSession::StartOpenCamera(bool isBack) {
    if (!mIsInitialized)
        return RequestPermission();
    const Result<> opened = Open(isBack);
    const auto line = fmt::format("[AR] open camera {} result {}", isBack ? "back" : "front", ToText(bool(opened)));
    if (opened)
        Log::Info("{}", line);
    else
        TellFailure(fmt::format("{}: {}", line, opened.error()));
}

void ARCameraSession::CloseCamera() {
    mAwaitsPermission = false;
    mFeed.reset();
    FrameRenderer::Current().settings.invertCulling = false;
}

void ARCameraSession::OpenCamera(bool isBack) {
    if (mFeed)
        StartOpenCamera(isBack);
}

void ARCameraSession::SwitchCamera() {
    if (mFeed)
        OpenCamera(!mIsBack);
    else
        Log::Info("only support AR camera");
}

Mat4 ARCameraSession::ImageRotation(float degrees) {
    return glm::mat4_cast(AngleAxis(-degrees, axis::Forward));
}

void ARCameraSession::Describe(Fields& fields) {
    fields.Add("CameraSize", CameraSize);
    fields.Add("UseSecondCamera", UseSecondCamera);
    fields.Add("ForkOutputNum", ForkOutputNum);
    fields.Add("JoinNum", JoinNum);
}

void ARCameraSession::Update() {
    if (!mFeed)
        return;
    const bool feedsTracker = ImgTracker && std::min(ForkOutputNum, JoinNum) >= 2;
    mFeed->SetTracker(feedsTracker ? ImgTracker->Input() : nullptr);
    const auto frame = mFeed->Newest();
    if (!frame || std::exchange(mFrameIndex, frame->index) == frame->index)
        return;
    if (ImgTracker)
        ImgTracker->UpdateFrame({*frame, ImageRotation(frame->orientation)});
    if (CameraBackgroundRenderer)
        CameraBackgroundRenderer->UpdateFrame(*frame, !mIsBack);
}

/// A desktop asks nobody: a device that the user may not read fails when it is opened.
void ARCameraSession::RequestPermission() {
    mAwaitsPermission = true;
    Start(AwaitPermission());
}

/// Meanwhile the libraries that read the devices load on a worker: on the main thread they would hold a frame for a
/// tenth of a second or more.
Routine ARCameraSession::AwaitPermission() {
    // An answer never comes within the asking call, so that AR stopped in the same frame opens no camera.
    co_await NextFrame();
    // A failure is told when the camera is opened.
    co_await OnWorker([devices = Devices()] {
        return std::ranges::all_of(
            devices, [](const std::string& device) { return FrameReader::LoadAhead(device).has_value(); });
    });
    if (std::exchange(mAwaitsPermission, false))
        Initialize();
    Log::Info("[AR] RequestPermissions status Granted msg ");
}

void ARCameraSession::Initialize() {
    if (Devices().empty())
        return TellFailure("[AR] AR camera device can not work");
    Log::Info("[AR] use AR camera device");
    const Result<> opened = Open(!UseSecondCamera);
    mIsInitialized = opened.has_value();
    if (!opened)
        TellFailure(fmt::format("[AR] open camera failed: {}", opened.error()));
}

void ARCameraSession::TellFailure(const std::string& line) {
    Log::Error("{}", line);
    // Else the user sees the bar of AR over what was there before, and nothing that says why.
    ShowWindow("MessageBoxWinow", std::string(CameraFailure));
}

Result<> ARCameraSession::Open(bool isBack) {
    CloseCamera();
    const std::vector<std::string> devices = Devices();
    const std::size_t index = isBack ? 0 : 1;
    auto feed = index < devices.size() ? CameraFeed::Open(devices[index], CameraSize) : Fail("there is no such camera");
    if (!feed)
        return Fail(feed);
    mFeed = std::move(*feed);
    mIsBack = isBack;
    mFrameIndex = -1;
    FrameRenderer::Current().settings.invertCulling = !isBack;
    return {};
}

} // namespace soma
