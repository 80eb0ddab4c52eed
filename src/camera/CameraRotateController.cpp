/*
 * Steers the orbit camera in two stages. Gestures, side views and resets change the wanted values
 * mDealX, mDealY and mDealDistance; Update then moves mYaw, mPitch and mDistance towards them and
 * places the pivot and the camera. Flights and jumps instead go through SetPose, which writes
 * wanted and present values alike. OnInit has to run first, since it creates the pivot that the
 * other steps write to, and whatever starts a new movement calls StopMoving before it, so that two
 * tweens do not write the same values.
 */
#include "camera/CameraRotateController.h"

#include <glm/gtx/component_wise.hpp>

#include "camera/CameraManage.h"
#include "camera/ScreenClearance.h"
#include "engine/animation/Tween.h"
#include "engine/app/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "framework/util/Util.h"
#include "ui/input/ITouchEvent.h"

namespace soma {
namespace {

constexpr std::string_view SettingsAsset = "RotateCamera";

constexpr float DegreesPerStep = 10;
/// A share of the distance.
constexpr float ZoomPerStep = 0.05f;
/// The fit distance in radii of the target.
constexpr float FitFactor = 3;

/// Less than a pixel's worth. The smoothing ends here, since a camera that creeps on keeps every frame drawing.
constexpr float RestDegrees = 0.03f;
constexpr float RestShareOfDistance = 5e-4f;

constexpr float PresetSeconds = 0.7f;
constexpr float LevellingSeconds = 0.57f;

// The yaw takes PresetSeconds in each view, while the pitch has its own time: for a side view the
// wanted pitch is level after 0.57 s and the wanted yaw arrives after 0.7 s.
struct SideView {
    std::string_view code;
    float yaw, pitch, pitchSeconds;
};

constexpr SideView SideViews[] = {
    {CameraPreset::TO_TOP, 0, -90, PresetSeconds},     {CameraPreset::TO_BOTTOM, 0, 90, PresetSeconds},
    {CameraPreset::TO_LEFT, -90, 0, LevellingSeconds}, {CameraPreset::TO_RIGHT, 90, 0, LevellingSeconds},
    {CameraPreset::TO_FRONT, 0, 0, LevellingSeconds},  {CameraPreset::TO_BACK, 180, 0, LevellingSeconds},
};

// Covers a share of the gap each frame and lands exactly on the target once the rest is small
// enough. From 0 towards 10, with a frame of 0.02 s and a rate of 5, the share is 0.1 and the
// result 1.
float Follow(float value, float target, bool smooth, float rate, float rest) {
    const float next = smooth ? Lerp(value, target, Clock::Delta() * rate) : target;
    return std::abs(target - next) <= rest ? target : next;
}

// Flights interpolate angles as plain numbers, so 350 becomes -10: from 0 the camera then turns
// back by 10 degrees instead of nearly all the way round. 180 stays as it is.
float Signed(float degrees) {
    return degrees > 180 && degrees < 360 ? degrees - 360 : degrees;
}

/// The object below `target` that makes it a camera reference, or null.
const SceneObject* ReferenceCamera(SceneObject& target) {
    // A camera on the target itself does not count, so such a target is still fitted by its
    // colliders. The first camera found on another object decides.
    for (const Camera* camera : target.GetAllInChildren<Camera>())
        if (&camera->Owner() != &target)
            return &camera->Owner();
    return nullptr;
}

/// Parts that are hidden by scale zero have none.
std::vector<Bounds> ColliderBoxes(SceneObject& target) {
    std::vector<Bounds> boxes;
    for (const Collider* collider : target.GetAllInChildren<Collider>())
        if (const Bounds box = collider->WorldBounds(); !box.IsEmpty())
            boxes.push_back(box);
    return boxes;
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// A model with a part or mark far out of reach gives a fit whose size no float holds.
bool IsFinite(const CameraBasicData& pose) {
    return std::isfinite(pose.InitDis) && IsFinite(pose.InitAngle) && IsFinite(pose.Position);
}

/// A hundredth of a second for each unit or degree of the largest change.
float FlightSeconds(const CameraBasicData& from, const CameraBasicData& to, bool turns) {
    const Vec3 turn = turns ? glm::abs(to.InitAngle - from.InitAngle) : Vec3{};
    const float change =
        std::max({std::abs(to.InitDis - from.InitDis), turn.x, turn.y, glm::distance(from.Position, to.Position)});
    // A largest change of 40 gives 0.4 s; changes under 25 take 0.25 s and those over 100 take 1
    // s.
    return std::clamp(change * 0.01f, 0.25f, 1.f);
}

} // namespace

void CameraRotateController::OnInit() {
    Regist();
    if (const auto settings = Builtin::Load<RotateCameraData>(SettingsAsset))
        mSettings = *settings;
    else
        Log::Warning("The camera settings \"{}\" are missing; the defaults are used", SettingsAsset);

    mPivot = SceneObject::Create("[ 旋转相机 ]", &GetInstance().Owner());
    Owner().SetParent(mPivot);
    CameraBasicData start = SettingsPose();
    // The first view orbits the origin; only InitCameraData puts the pivot at the position given
    // in the settings.
    start.Position = {};
    SetPose(start, Angles::Take);
}

void CameraRotateController::Regist() {
    GetInstance().RegistCamera(CameraCode::ROTATE_CAMERA, *this);
}

void CameraRotateController::InitCameraData(const Any& data) {
    Log::Info("初始化相机数据{}", data.ToString());
    if (const auto* settings = data.Get<RotateCameraData>()) {
        // A tween still running would overwrite the new pose on its next step.
        StopMoving();
        mSettings = *settings;
        SetPose(SettingsPose(), Angles::Take);
    }
}

void CameraRotateController::SetEnable(bool enable) {
    CameraControlBase::SetEnable(enable);
    mPivot->SetActive(enable);
}

void CameraRotateController::SwitchCameraLight(bool on) {
    for (Light* light : Owner().GetAllInChildren<Light>())
        light->SetEnabled(on);
}

void CameraRotateController::Update() {
    // Wanted values may still change while the controller is held here, and the camera follows
    // them once it runs again.
    if (!Forbidden || !IsEnable || !IsEnableControl)
        return;
    if (mMoveXYZ != Vec3{})
        mPivot->SetPosition(mPivot->Position() + mMoveXYZ);
    mYaw = Follow(mYaw, mDealX, mSettings.AllowRotateSmooth, mSettings.RotateSmoothSpeed, RestDegrees);
    mPitch = Follow(mPitch, mDealY, mSettings.AllowRotateSmooth, mSettings.RotateSmoothSpeed, RestDegrees);
    // The threshold grows with the distance: at a wanted distance of 20 the zoom comes to rest
    // within 0.01.
    mDistance = Follow(mDistance, mDealDistance, mSettings.AllowZoomSmooth, mSettings.ZoomSmoothSpeed,
                       std::abs(mDealDistance) * RestShareOfDistance);

    // The offset and the camera share one rotation, so the camera keeps facing the pivot while it
    // rises and sinks around it. At pitch 0 and distance 10 it stands at (0, 0, -10) in the
    // pivot's space, and the pivot's own rotation adds the yaw.
    const Quat pitch = AngleAxis(mPitch, axis::Right);
    Owner().SetLocalPose({pitch * Vec3(0, 0, -mDistance), pitch, Owner().LocalScale()});
    mPivot->SetRotation(AngleAxis(mYaw, axis::Up));
}

void CameraRotateController::SetDealX(float step) {
    // The yaw is not wrapped: 350 plus 20 is kept as 370, so the smoothing carries on forwards
    // instead of swinging back through 340 degrees.
    if (!mIsMovingToTarget)
        mDealX += step * DegreesPerStep * mSettings.RotateSpeed;
}

void CameraRotateController::SetDealY(float step) {
    if (mIsMovingToTarget)
        return;
    // A positive step lowers the pitch. The limits are applied to gesture steps only, even to a
    // step of 0; presets and flights write the pitch without them.
    const float pitch = mDealY - step * DegreesPerStep * mSettings.RotateSpeed;
    mDealY = Util::ClampAngle(pitch, mSettings.YMinLimit, mSettings.YMaxLimit);
}

void CameraRotateController::SetDealDistance(float step) {
    if (mIsMovingToTarget)
        return;
    // The step is a share of the camera's present distance, so zooming slows down close to the
    // model. At distance 20, with a step and a ZoomSpeed of 1, the wanted distance shrinks by 1.
    const float nearer = step * mSettings.ZoomSpeed * ZoomPerStep * glm::length(Owner().LocalPosition());
    mDealDistance = glm::clamp(mDealDistance - nearer, mSettings.MinDis, mSettings.MaxDis);
}

void CameraRotateController::SetMoveXYZ(Vec3 step) {
    // During a flight to a target a pan is set to zero, since Update would otherwise go on adding
    // it to the pivot.
    mMoveXYZ = mIsMovingToTarget ? Vec3{} : step * WorldPerMoveStep();
}

float CameraRotateController::WorldPerMoveStep() const {
    const Camera* camera = CurrentCamera();
    // Without a camera or a picture height the result is 0, which avoids a division by zero and
    // makes a pan stand still.
    const float pixels = camera ? camera->PixelRect().Height() : 0;
    if (pixels <= 0)
        return 0;
    // The height of the world seen at the pivot's depth. With a field of view of 60 degrees and
    // distance 10 that is about 11.55 units, so on 1000 pixels one pixel is worth 0.01155 units.
    const float seen = camera->orthographic ? 2 * camera->orthographicSize
                                            : 2 * mDistance * std::tan(glm::radians(camera->fieldOfView) / 2);
    return seen / pixels / ITouchEvent::MovePerPixel;
}

void CameraRotateController::MoveToTarget(SceneObject* target, Action<> action) {
    if (!target)
        return;
    const CameraBasicData pose = GetCameraData(*target);
    if (!IsFinite(pose)) {
        Log::Warning("{} reaches too far for the camera to fit it, so the view stays", target->Name());
        // There is no flight to wait for, so the action runs at once.
        return action();
    }
    FlyTo(pose, ReferenceCamera(*target) ? Angles::Take : Angles::Keep, std::move(action));
    // FlyTo starts with StopMoving, which clears this flag, so it has to be raised afterwards.
    mIsMovingToTarget = true;
}

void CameraRotateController::SetToTarget(SceneObject* target) {
    if (!target)
        return;
    // Whatever is under way ends even when the fit then turns out to be unusable.
    StopMoving();
    const CameraBasicData pose = GetCameraData(*target);
    if (!IsFinite(pose))
        return Log::Warning("{} reaches too far for the camera to fit it, so the view stays", target->Name());
    Log::Info("{}", pose.InitAngle);
    SetPose(pose, ReferenceCamera(*target) ? Angles::Take : Angles::Keep);
}

void CameraRotateController::SetCameraData(const CameraBasicData& data) {
    CameraBasicData pose = data;
    if (pose.ClearOfPanels) {
        // Framed once, so that a reset, whatever windows it finds open, comes back to the same picture.
        const Opening::Asked asked{data.InitDis, data.InitAngle, data.Position, Screen::Extent()};
        // The key holds the distance as it was asked for, not the adjusted one, together with the
        // screen size. The same request after a resize is therefore framed anew.
        auto opening = std::ranges::find(mOpenings, asked, &Opening::asked);
        // Inserting may move the vector's elements, so the iterator is taken from the return
        // value.
        if (opening == mOpenings.end())
            opening = mOpenings.insert(opening, {asked, DistanceClearOfPanels(data)});
        pose.InitDis = opening->distance;
    }
    FlyTo(pose, Angles::Take, {});
}

float CameraRotateController::DistanceClearOfPanels(const CameraBasicData& pose) const {
    // Under an orthographic camera the distance does not change the size of the picture, so there
    // is nothing to gain by stepping back.
    const Camera* camera = CurrentCamera();
    if (!camera || camera->orthographic)
        return pose.InitDis;
    const float clear = ScreenClearance();
    const Quat turn = AngleAxis(pose.InitAngle.x, axis::Up) * AngleAxis(pose.InitAngle.y, axis::Right);
    // Half the width and half the height that are clear of panels, at a depth of 1. For 60
    // degrees, aspect 2 and a clearance of 0.8 this is about (0.92, 0.46).
    const Vec2 reach = clear * std::tan(glm::radians(camera->fieldOfView / 2)) * Vec2(camera->Aspect(), 1);
    // Each corner of what can be clicked, as seen from the pivot, must come within the clear box.
    float needed = pose.InitDis;
    for (const Collider* collider : World::FindComponents<Collider>()) {
        const Bounds box = collider->WorldBounds();
        // The three bits of the index choose between min and max on x, y and z; corner 5 is max x,
        // min y, max z. An empty box is skipped.
        for (int corner = 0; corner < 8 && !box.IsEmpty(); ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 seen = glm::inverse(turn) * (point - pose.Position);
            // The camera stands at -distance on the view axis, so a corner's depth is distance + z
            // and its offset must not exceed reach times that depth. With reach (1, 0.5), the
            // corner (3, 1, 2) needs max(3, 2) - 2 = 1.
            needed = std::max(needed, glm::compMax(glm::abs(Vec2(seen)) / reach) - seen.z);
        }
    }
    // A view that was made to show the inside of the model steps back no further than its picture shrinks by.
    return std::min(needed, pose.InitDis / clear);
}

void CameraRotateController::ExcuteMessage(std::string_view code, const Any& data) {
    if (code == CameraPreset::RESET || code == CameraPreset::RESET_AT_ONCE) {
        ResetView(data.Get<SceneObject>(), code == CameraPreset::RESET_AT_ONCE);
    } else if (const auto view = std::ranges::find(SideViews, code, &SideView::code); view != std::end(SideViews)) {
        // Being inside the match, this leaves a running flight alone when the code is unknown.
        // Distance and pivot keep their places in a side view.
        StopMoving();
        Glide(mDealX, view->yaw, PresetSeconds);
        Glide(mDealY, view->pitch, view->pitchSeconds);
    }
}

CameraBasicData CameraRotateController::GetCameraData(SceneObject& target) const {
    if (const SceneObject* camera = ReferenceCamera(target)) {
        // The reference's distance and angles are used on the understanding that it looks at the
        // target, which becomes the pivot.
        const Vec3 angles = camera->LocalEuler();
        return {.InitDis = glm::distance(target.Position(), camera->Position()),
                .InitAngle = {Signed(angles.y), Signed(angles.x), 0},
                .Position = target.Position()};
    }
    return {.InitDis = GetChildrenMaxBoundSize(target),
            .InitAngle = {Signed(Owner().LocalEuler().x), Signed(mPivot->LocalEuler().y), 0},
            .Position = GetCentroid(target)};
}

float CameraRotateController::GetChildrenMaxBoundSize(SceneObject& target) const {
    const std::vector<Bounds> boxes = ColliderBoxes(target);
    // Without colliders there is no size to fit, and a reference is not meant to be fitted, so
    // both get the distance from the settings.
    if (boxes.empty() || ReferenceCamera(target))
        return mSettings.BasicData.InitDis;
    const Vec3 centre = GetCentroid(target);
    float radius = 0;
    for (const Bounds& box : boxes)
        radius = std::max(radius, glm::distance(box.max, centre));
    // Further than that where a narrow screen or the panels would cut the sphere off.
    const Camera* camera = CurrentCamera();
    if (!camera || camera->orthographic)
        return radius * FitFactor;
    // The tangent of the half angle on the narrower side: an aspect below 1 makes the width
    // decide.
    const float reach =
        ScreenClearance() * std::tan(glm::radians(camera->fieldOfView / 2)) * std::min(camera->Aspect(), 1.f);
    // A sphere touches the edge of a view cone at radius / sin(half angle). For radius 2 and a
    // reach of 0.3 that is about 6.96, more than the usual 6; with a reach of 0.5 it is about
    // 4.47, and 6 holds.
    return std::max(radius * FitFactor, radius / std::sin(std::atan(reach)));
}

Vec3 CameraRotateController::GetCentroid(SceneObject& target) {
    std::vector<Vec3> centres;
    for (const Bounds& box : ColliderBoxes(target))
        centres.push_back(box.Center());
    return centres.empty() ? target.Position() : GetCentroid(centres);
}

Vec3 CameraRotateController::GetCentroid(std::span<const Vec3> points) {
    Vec3 sum;
    for (const Vec3& point : points)
        sum += point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

CameraBasicData CameraRotateController::PresentPose() const {
    return {.InitDis = mDistance, .InitAngle = {mYaw, mPitch, 0}, .Position = mPivot->Position()};
}

CameraBasicData CameraRotateController::SettingsPose() const {
    CameraBasicData pose = mSettings.BasicData;
    // SetPose takes yaw from x and pitch from y, so settings angles of (20, 45) become yaw 45 and
    // pitch 20.
    std::swap(pose.InitAngle.x, pose.InitAngle.y);
    return pose;
}

void CameraRotateController::SetPose(const CameraBasicData& pose, Angles angles) {
    mDealDistance = mDistance = pose.InitDis;
    // With Keep, a smoothed turn that has not finished goes on during the move. The pivot moves
    // right away, while distance and angles reach the camera in the next Update.
    if (angles == Angles::Take) {
        mDealX = mYaw = pose.InitAngle.x;
        mDealY = mPitch = pose.InitAngle.y;
    }
    mPivot->SetPosition(pose.Position);
}

void CameraRotateController::FlyTo(const CameraBasicData& pose, Angles angles, Action<> arrived) {
    StopMoving();
    // From a view that has been broken, a flight would only carry the fault along: it starts where it ends.
    if (!IsFinite(PresentPose()))
        SetPose(pose, Angles::Take);
    const CameraBasicData from = PresentPose();
    // Both ends are captured by value because the tween outlives this call, and each step is
    // worked out from the fixed start, so no error builds up on the way.
    const auto advance = [this, from, pose, angles](float share) {
        SetPose({.InitDis = Lerp(from.InitDis, pose.InitDis, share),
                 .InitAngle = Lerp(from.InitAngle, pose.InitAngle, share),
                 .Position = Lerp(from.Position, pose.Position, share)},
                angles);
    };
    // The flag falls first, as `arrived` may begin the next flight.
    Tween::Value(*this, 0.f, 1.f, FlightSeconds(from, pose, angles == Angles::Take), advance)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, [this] { mIsMovingToTarget = false; }})
        .OnComplete(arrived);
}

// The reference is written to long after this call returns, so it must name a member of this
// controller. Tying the tween to the controller lets StopMoving end it.
void CameraRotateController::Glide(float& value, float to, float seconds) {
    Tween::Value(*this, value, to, seconds, [&value](float now) { value = now; });
}

void CameraRotateController::ResetView(SceneObject* target, bool atOnce) {
    StopMoving();
    const Vec3 angles = mSettings.BasicData.InitAngle;
    const float fitted = target ? GetChildrenMaxBoundSize(*target) : mSettings.BasicData.InitDis;
    // A target whose size is not finite falls back to the distance from the settings.
    const float distance = std::isfinite(fitted) ? fitted : mSettings.BasicData.InitDis;
    // Only the pivot jumps in this branch. The other three are wanted values, which Update still
    // approaches smoothly where the settings allow it.
    if (atOnce) {
        mDealX = angles.x;
        mDealY = angles.y;
        mDealDistance = distance;
        mPivot->SetPosition({});
    } else {
        Glide(mDealX, angles.x, PresetSeconds);
        Glide(mDealY, angles.y, PresetSeconds);
        Glide(mDealDistance, distance, PresetSeconds);
        Tween::Move(*mPivot, {}, PresetSeconds);
    }
}

void CameraRotateController::StopMoving() {
    Tween::KillAll(*this);
    // The pivot's move in ResetView belongs to the pivot, not to this controller, so it has to be
    // ended separately.
    Tween::KillAll(*mPivot);
    // A flight that was cut short does not clear the flag itself, and gestures would stay shut
    // out.
    mIsMovingToTarget = false;
    mMoveXYZ = {};
}

} // namespace soma
