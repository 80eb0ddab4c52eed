#pragma once

#include "ar/ARViewModel.h"
#include "ar/tracking/ImageTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/tracking/IPrintedPicture.h"

namespace soma {

class ARTargetTracker;

enum class TargetType { LocalImage, LocalTargetData, Cloud };
/// How a target's path becomes an address.
enum class PathType { Absolute, StreamingAssets, Address };

/// One printed picture of the book. It follows the picture, loads its model when it is found, and says where the
/// model belongs: at its first child. Set its fields before its first frame.
class ARTargetController : public Component, public IPrintedPicture {
public:
    /// Written by the tracker alone.
    bool Tracked = false;
    std::string TargetName;
    std::string TargetPath;
    PathType Type = PathType::StreamingAssets;
    TargetType targetType = TargetType::LocalImage;
    float TargetSize = 1;
    Handle<ARTargetTracker> ImageTracker;

    std::string modelCN;
    std::string modelPath;
    float modleSize = 1;
    /// As the card has them. It is the first child that carries them.
    Vec3 offPosition, offEularAngle;

    /// Null until the picture has been learned.
    const ImageTarget* Target() const { return mTarget ? &*mTarget : nullptr; }
    void SetTargetFromCloud(ImageTarget target);
    Vec2 PictureSize() const override { return Vec2(1, mTarget ? mTarget->heightShare : 1) * TargetSize; }
    float TargetWidth() const { return Owner().LocalScale().x; }
    float TargetHeight() const { return Owner().LocalScale().y; }
    void SetXFlip() { mFlipsX = !mFlipsX; }

    // For the tracker, which also calls them while the object is hidden.

    void OnFound();
    void OnTracking(const Mat4& pose);
    /// After `Tracked` has been cleared.
    void OnLost();
    void OnStop();

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void FirstFrame() override;
    void Update() override;
    void Destroyed() override;

    std::string Address() const;
    Routine LoadTarget();
    void LoadModel();
    /// Also after a failure, and once the user has been told that there is no model.
    void ModelLoadEnded();
    ARTargetController* TrackedTarget() const;
    void PlaceModel() const;
    void ArmDelayedUpdate();

    Handle<ARViewModel> mViewModel;
    std::optional<ImageTarget> mTarget;
    bool mFlipsX = false;
    /// The time of the last finding or loss, until its delayed update has run.
    std::optional<double> mChangedAt;
};

} // namespace soma
