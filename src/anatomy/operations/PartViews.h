#pragma once

#include "anatomy/operations/IModelView.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"

// The three kinds of part, each able to do more than the one before.
namespace soma::anatomy {

/// On a part in a model's template: further renderers that are tinted with it.
class AnatomyModelLight : public Component {
public:
    std::vector<Handle<Renderer>> renderers;

    void Describe(Fields& fields) override;
};

/// A part that can be selected and never shows it.
class SingleModelView : public Object, public IAnatomyModelView, public IClickObject {
public:
    explicit SingleModelView(SceneObject& part) : mPart(part) {}

    /// The part's name; empty once the part is destroyed.
    std::string ID() const override;
    SceneObject* Trans() const override { return mPart; }
    bool State() const override { return mState; }
    bool OpaqueState() const override { return mOpaqueState; }

    virtual void SetActive(bool flag) { mState = flag; }
    void Show() override {}
    void Hide() override { SetActive(false); }
    void OnReset() override {}
    void SetHighlight() override {}
    void SetNoHighlight() override {}
    void SetTransparent() override {}
    void SetOpaque() override {}
    void Clear() override {}
    void Dispose() override;

protected:
    Handle<SceneObject> mPart;
    bool mOpaqueState = false;

private:
    bool mState = false;
    bool mIsDisposed = false;
};

/// A part that hides by shrinking to nothing, and whose X-ray only lets clicks through.
class SingleAnatomyModelView : public SingleModelView {
public:
    /// The part's pose and materials now are those that a reset brings back.
    explicit SingleAnatomyModelView(SceneObject& part);

    void SetActive(bool flag) override;
    void Show() override { SetActive(true); }
    void OnReset() override;
    void SetTransparent() override;
    void SetOpaque() override;
    void Clear() override;

protected:
    struct Surface {
        Handle<Renderer> renderer;
        MaterialList materials;
    };

    /// Of the part and of all below it.
    std::vector<Surface> mSurfaces;

private:
    void SetClickable(bool clickable);

    std::vector<Handle<MeshCollider>> mColliders;
    Pose mRestPose;
};

/// A part that turns yellow when it is selected and into a ghost when it is X-rayed.
class AnatomyModelView : public SingleAnatomyModelView {
public:
    explicit AnatomyModelView(SceneObject& part);

    /// These renderers are tinted with the part, but not X-rayed.
    void AddOtherLight(const AnatomyModelLight& otherLight);
    bool HightlightState() const { return mIsHighlighted; }

    void Show() override;
    void OnReset() override;
    void SetHighlight() override;
    void SetNoHighlight() override;
    void SetTransparent() override;
    void Clear() override;

private:
    struct Tint {
        std::shared_ptr<Material> material;
        Color original;
    };

    void AddTints(const MaterialList& materials);

    std::vector<Tint> mTints;
    std::shared_ptr<Material> mXray;
    bool mIsHighlighted = false;
};

} // namespace soma::anatomy
