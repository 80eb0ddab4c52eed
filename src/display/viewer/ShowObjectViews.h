#pragma once

#include "display/viewer/IShowObjectView.h"
#include "engine/render/Renderer.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma {

/// A part's state and its events. It is known to `ShowObjectManager` by the name its object had when it was created.
class ShowObjectViewBase : public ObjectControlBase, public IShowObjectView {
public:
    void Regist() override;

    void DisplayHighLight() override;
    void DisplayNormal() override;
    void Show() override;
    void Hide() override;
    void SetTransparent() override { mTransparentState = true; }
    void SetNoTransparent() override { mTransparentState = false; }
    void ShowSignLabel() override;
    void HideSignLabel() override;
    void OnReset() override;
    void ShowAll() override;

    bool State() const override { return mState; }
    void SetState(bool visible) override { mState = visible; }
    bool SelectState() const override { return mSelectState; }
    bool TransparentState() const override { return mTransparentState; }
    bool SignLabelState() const override { return mSignLabelState; }
    SceneObject& PartObject() const override { return Owner(); }
    ISceneObject& AsSceneObject() override { return *this; }

protected:
    ShowObjectViewBase() = default;
    void Created() override;
    void Destroyed() override;

private:
    void TellParent(bool visible) const;

    bool mState = true;
    bool mSelectState = false;
    bool mTransparentState = false;
    bool mSignLabelState = false;
};

/// A part with a mesh collider. The parts below it are highlighted with it, but hidden and X-rayed on their own.
class ShowObjectView : public ShowObjectViewBase {
public:
    void DisplayHighLight() override;
    void DisplayNormal() override;
    void Show() override;
    void Hide() override;
    void SetTransparent() override;
    void SetNoTransparent() override;
    void OnReset() override;
    bool IsDrawn() const override { return mIsDrawn; }
    bool IsGroup() const override { return false; }

private:
    struct Look {
        Handle<Renderer> renderer;
        MaterialList materials;
    };

    void Created() override;
    void ParentChanged(Keep) override { mInitialPosition = Owner().LocalPosition(); }
    void SetShader(Shader shader);
    void SetDrawn(bool drawn);

    std::vector<Look> mLooks;
    Vec3 mInitialPosition;
    bool mIsDrawn = true;
};

/// A group, which passes showing, hiding and highlighting on to its children.
class ParentObjectView : public ShowObjectViewBase {
public:
    void DisplayHighLight() override;
    void DisplayNormal() override;
    void Show() override;
    void Hide() override;
    bool IsDrawn() const override;
    bool IsGroup() const override { return true; }

private:
    void ForChildren(void (IShowObjectView::*operation)()) const;
};

} // namespace soma
