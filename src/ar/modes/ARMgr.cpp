/*
 * Starts and stops AR for a book: it puts a background renderer on the camera, makes or reuses the
 * session and tracker, and builds a target object for each card that has a model path. `ARinit`
 * must run before `ARStart`, which needs the camera and the view model. The setup and the targets
 * outlive a scene change, so targets are destroyed here explicitly.
 */
#include "ar/modes/ARMgr.h"

#include "ar/book/ARBookXML.h"
#include "ar/tracking/ARTargetController.h"
#include "camera/CameraManage.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/builtin/ResManager.h"

namespace soma {
namespace {

SceneObject& MakeKept(const std::string& templatePath) {
    const Handle<SceneObject> object = ResManager::Instance().LoadAsset(templatePath, true);
    object->KeepAcrossScenes();
    return *object;
}

} // namespace

void ARMgr::ARinit() {
    mViewModel = ViewModelBinder::Add<ARViewModel>();
    mCamera = CameraManage::Instance().CurrentCamera();
    if (!mCamera)
        mCamera = Camera::Main();
}

void ARMgr::InitImageTargets(const std::string& modelPath, ARCardInfo& card) {
    if (modelPath.empty())
        return;
    // The pose is written into the caller's card, so the book's list holds it too. When none is
    // stored the card keeps its own, and a card without any gets the default pose below.
    if (const auto stored = ARCardInfo::Load(modelPath); stored && stored->transform)
        card.transform = stored->transform;
    else
        Log::Warning("ARConfig 不存在,路径:{}", modelPath);
    const ARTransfrom pose = card.transform.value_or(ARTransfrom());

    SceneObject& object = *mTargets.emplace_back(MakeKept("AR/ImageTarget"));
    // This must be the object's first child: the controller places the model at child 0, and so
    // takes the card's offset from there.
    SceneObject::Create(card.imageName, &object).SetLocalPose({pose.localPosition, FromEuler(pose.localEulerAngles)});

    auto& target = object.GetOrAdd<ARTargetController>();
    target.TargetName = card.imageName;
    target.TargetPath = card.imagePath;
    target.Type = PathType::Absolute;
    target.targetType = static_cast<TargetType>(card.imageType);
    target.ImageTracker = mTracker;
    target.modelCN = card.modelName;
    target.modelPath = card.modelPath;
    target.modleSize = pose.scale;
    target.offPosition = pose.localPosition;
    target.offEularAngle = pose.localEulerAngles;
}

void ARMgr::ARStart() {
    Log::Info("===========ARStart");
    mRenderer = mCamera->Owner().GetOrAdd<CameraImageRenderer>();
    // A new session asks for its camera as it is created, so only one left from an earlier start
    // has to be told to open it.
    if (mSession) {
        mSession->StartOpenCamera(true);
        mTracker->StartTracker();
    } else {
        MakeSetup();
    }
    SetARCameraBackGround(true);
    MakeTargets();
    // True lets a found target load its model; the target sets it to false until that load has
    // ended.
    mViewModel->IsARLoading.SetValue(true);
}

void ARMgr::SetARCameraBackGround(bool open) {
    if (mSession)
        mSession->CameraBackgroundRenderer = open ? mRenderer : nullptr;
}

void ARMgr::SetARTracker(bool tracker) {
    if (!mTracker)
        return;
    mTracker->StopTracker();
    mViewModel->ARTrackered.SetValue(false);
    if (tracker)
        mTracker->StartTracker();
}

void ARMgr::SetARCamera(int) {
    if (mSession)
        mSession->SwitchCamera();
}

void ARMgr::ARStop() {
    if (!mRenderer)
        return;
    mSession->CloseCamera();
    mRenderer->DestroyNow();
    SetARTracker(false);
    // With no book remembered, the next start makes the targets again even for the same book.
    mCommonPath.reset();
}

void ARMgr::Quit() {
    ARStop();
    DestroyTargets();
}

void ARMgr::MakeSetup() {
    SceneObject& setup = MakeKept("AR/ARSetup");
    mSession = setup.Find("ARSession")->Get<ARCameraSession>();
    mTracker = setup.Find("ImageTracker")->Get<ARTargetTracker>();
    mSession->ImgTracker = mTracker;
    mTracker->CenterTarget = CenterMode::Camera;
    mTracker->TargetCamera = mCamera;
}

void ARMgr::MakeTargets() {
    // The targets are the cards of the list that the book loader has read.
    const std::string& commonPath = ARBookXML::bookPath;
    if (std::exchange(mCommonPath, commonPath) == commonPath)
        return;
    Log::Info("AR 初始化识别图");
    DestroyTargets();
    for (ARCardInfo& card : ARBookXML::ARCardInfoList)
        InitImageTargets(card.modelPath, card);
}

void ARMgr::DestroyTargets() {
    for (const auto& target : std::exchange(mTargets, {}))
        if (target)
            target->DestroyNow();
}

} // namespace soma
