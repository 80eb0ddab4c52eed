/*
 * Loads a printed picture, registers it with the tracker, and reacts when the tracker finds,
 * follows or loses it. Finding it starts the load of its model; the end of that load sends the
 * scale, and each tracked pose then sends position and rotation through the view model. All
 * targets share that view model, whose `IsARLoading` is true while a load may begin and false
 * while one runs. Findings and losses also arm a delayed update, which runs from `Update`.
 */
#include "ar/tracking/ARTargetController.h"

#include "anatomy/manager/AnatomyManager.h"
#include "ar/tracking/ARTargetTracker.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/WebLoader.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/files/PathUtil.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

constexpr double UpdateDelay = 0.4;

bool IsCurrentModel(const std::string& folder) {
    const anatomy::ModelShowerBase* current = anatomy::AnatomyManager::Instance().CurrentModelControl();
    return current && current->BundleID == folder;
}

} // namespace

void ARTargetController::SetTargetFromCloud(ImageTarget target) {
    targetType = TargetType::Cloud;
    TargetSize = target.scale;
    mTarget = std::move(target);
}

void ARTargetController::Describe(Fields& fields) {
    fields.Add("TargetName", TargetName);
    fields.Add("TargetPath", TargetPath);
    fields.Add("Type", Type);
    fields.Add("targetType", targetType);
    fields.Add("TargetSize", TargetSize);
    fields.Add("ImageTracker", ImageTracker);
    fields.Add("modelCN", modelCN);
    fields.Add("modelPath", modelPath);
    fields.Add("modleSize", modleSize);
}

void ARTargetController::Created() {
    mViewModel = ViewModelBinder::Add<ARViewModel>();
}

// A cloud target already has its picture from `SetTargetFromCloud`, so it takes over the name and
// loads nothing.
void ARTargetController::FirstFrame() {
    if (targetType != TargetType::Cloud)
        Start(LoadTarget());
    else if (mTarget)
        TargetName = mTarget->name;
}

void ARTargetController::Update() {
    // The delay counts from the latest change. A finding at 10.0 s is due after 10.4 s, but a loss
    // at 10.3 s moves that to after 10.7 s.
    if (!mChangedAt || Clock::Time() - *mChangedAt <= UpdateDelay)
        return;
    mChangedAt.reset();
    mViewModel->ARTrackerDelayUpdate(static_cast<float>(Clock::Time()));
    // A loss leaves the object active so that this method still runs; it is hidden only here, when
    // no picture is tracked any more.
    if (!mViewModel->ARTrackered.Value())
        Owner().SetActive(false);
}

void ARTargetController::Destroyed() {
    if (ImageTracker)
        ImageTracker->UnloadImageTarget(*this);
}

std::string ARTargetController::Address() const {
    if (Type == PathType::Address)
        return TargetPath;
    return "file://" + (Type == PathType::Absolute ? TargetPath : PathUtil::FromStreamingAssets(TargetPath));
}

Routine ARTargetController::LoadTarget() {
    const LoadingScope loading;
    auto expected = ImageTracker ? ImageTracker->ExpectTarget() : ARTargetTracker::Expected();
    co_await Until{[&expected] { return expected.MayBegin(); }};
    const std::string address = Address();
    auto file = co_await WebLoader::Fetch(address, {}, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    if (!file)
        co_return Log::Error("加载错误：{}，错误路径{}", file.error(), address);

    // What was compiled of the picture beside it spares learning it; without that it is learned.
    const std::string compiledAddress = PictureTarget::CompiledPath(address);
    auto compiled =
        co_await WebLoader::FetchIfPresent(compiledAddress, {}, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    // Only a failed read is warned of. A compiled file that is simply absent gives a successful
    // but empty result, and the picture is learned without a message.
    if (!compiled)
        Log::Warning("{} cannot be read, and its picture is learned: {}", compiledAddress, compiled.error());
    const bool hasCompiled = compiled && *compiled;
    // The two steps run one after the other, each owning it for its time.
    const auto making = std::make_shared<ImageTarget::Making>(
        targetType == TargetType::LocalTargetData ? ImageTarget::Making::Kind::TargetData
                                                  : ImageTarget::Making::Kind::ImageFile,
        std::move(*file), TargetName, TargetSize,
        hasCompiled ? std::optional(ImageTarget::Making::Compiled{std::move(**compiled), compiledAddress})
                    : std::nullopt);
    // It starts as a failure, so a picture without a compiled file takes the same learning branch
    // as one whose compiled file is refused.
    auto target = Result<ImageTarget>(Fail("nothing is compiled of it"));
    if (hasCompiled)
        target = co_await OnWorker([making] { return making->Read(); });
    if (!target) {
        // Pages whose compiled files are all refused, as after a change of version, wait for their turn by the score:
        // each then holds its file, not its picture.
        if (!expected.MayLearn())
            making->SetAside();
        co_await Until{[&expected] { return expected.MayLearn(); }};
        target = co_await OnWorker([making] { return making->Learn(); });
    }
    if (!target)
        co_return Log::Error("{}: {}", TargetPath, target.error());
    mTarget = std::move(*target);
    // The tracker gets the target only once `mTarget` is set. After that the object stays hidden
    // until `OnFound` shows it.
    if (ImageTracker) {
        ImageTracker->LoadImageTarget(*this);
        Owner().SetActive(false);
    }
}

void ARTargetController::OnFound() {
    ArmDelayedUpdate();
    Log::Info("[AR] OnFound targtet name: {}", TargetName);
    Owner().SetActive(true);
    // The flag is set before the load begins, because its change clears the scale of the picture
    // before. The other way round, a load that ended at once would lose the scale it had just
    // sent.
    mViewModel->ARTrackered.SetValue(true);
    LoadModel();
}

void ARTargetController::OnTracking(const Mat4& pose) {
    if (!mViewModel->ARTrackered.Value())
        return;
    Pose local = Pose::FromMatrix(pose);
    // An odd number of `SetXFlip` calls mirrors the picture's x axis: a scale of 0.2 becomes -0.2,
    // and y and z stay.
    if (mFlipsX)
        local.scale.x = -local.scale.x;
    Owner().SetLocalPose(local);
    PlaceModel();
}

void ARTargetController::OnLost() {
    Log::Info("[AR] OnLost targtet name: {}", TargetName);
    ArmDelayedUpdate();
    // While another picture is still tracked, the shared flag stays true and that picture's model
    // is loaded instead.
    if (ARTargetController* stillTracked = TrackedTarget())
        stillTracked->LoadModel();
    else
        mViewModel->ARTrackered.SetValue(false);
}

void ARTargetController::OnStop() {
    ArmDelayedUpdate();
}

void ARTargetController::LoadModel() {
    // One load runs at a time for all targets. A picture found during a load is turned away here,
    // and `ModelLoadEnded` picks it up if the first one is lost by then.
    if (TargetPath.empty() || !mTarget || !ImageTracker || !mViewModel->IsARLoading.Value())
        return;
    mViewModel->IsARLoading.SetValue(false);
    const Action<> ended(this, &ARTargetController::ModelLoadEnded);
    if (Files::IsFolder(modelPath))
        return anatomy::AnatomyManager::Instance().Load(modelPath, ended);
    Log::Error("模型不存在:{}", modelPath);
    // Both actions of the message lead to `ModelLoadEnded`; without that, `IsARLoading` would stay
    // false and no target could load again.
    ShowWindow("MessageBoxWinow",
               MessageData<Any, Action<>, Action<>>{modelCN + "模型未下载，请您先下载模型", ended, ended});
}

void ARTargetController::ModelLoadEnded() {
    Log::Info("============================{}", ToText(mViewModel->ARTrackered.Value()));
    // The scale is sent only if this target's own model is the current one, so a failed load does
    // not put the model before it on the picture. It goes out before the flag changes, since that
    // change decides visibility by the scale.
    if (Tracked && IsCurrentModel(modelPath))
        mViewModel->ARTrackScale(modleSize);
    mViewModel->IsARLoading.SetValue(true);
    if (Tracked)
        PlaceModel();
    else if (ARTargetController* foundMeanwhile = TrackedTarget())
        foundMeanwhile->LoadModel();
}

ARTargetController* ARTargetController::TrackedTarget() const {
    return ImageTracker ? ImageTracker->TrackedTarget() : nullptr;
}

void ARTargetController::PlaceModel() const {
    // The first child carries the card's offset, so its world pose is where the model belongs;
    // without a child the picture's own pose serves.
    const SceneObject& anchor = Owner().ChildCount() > 0 ? Owner().Child(0) : Owner();
    // The rotation is held back while a load runs, but the position is sent regardless.
    if (mViewModel->IsARLoading.Value())
        mViewModel->ARTrackQuaternion(anchor.Euler());
    mViewModel->ARTrackPosition(anchor.Position());
}

void ARTargetController::ArmDelayedUpdate() {
    mChangedAt = Clock::Time();
}

} // namespace soma
