#pragma once

#include "display/labels/SignLabelInfo.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"

namespace soma {

class ISignLabel : public virtual IDisposable {
public:
    std::string ID, Name;

    /// The entry's coordinates are readable.
    virtual void OnInit(SceneObject& parent, const SignLabel& entry) = 0;
    virtual void OnUpdate() = 0;
};

/// A copy of a built-in template on a part. A click turns it blue and opens its window.
class ModelSignInfoBase : public Object, public ISignLabel {
public:
    void OnInit(SceneObject& parent, const SignLabel& entry) override;
    /// Keeps the template's size in the world, whatever the scale of the part.
    void OnUpdate() override;
    void Dispose() override;
    void DisplayHighLight();
    void DisplayNormal();

protected:
    virtual std::string_view GetSignPath() const = 0;
    /// The label of this kind that was clicked last.
    virtual Handle<ModelSignInfoBase>& LastSignInfoObject() = 0;

    Handle<SceneObject> signObject;

private:
    Vec3 mSize{1};
    struct Paint {
        std::shared_ptr<Material> material;
        Color normalColor;
    };

    void OnClick();

    std::vector<Paint> mPaints;
};

/// Each kind `T` has a highlighted label of its own.
template <class T>
class ModelSignInfo : public ModelSignInfoBase {
    Handle<ModelSignInfoBase>& LastSignInfoObject() override {
        static Handle<ModelSignInfoBase> last;
        return last;
    }
};

/// A plain marker.
class SignInfoNormal : public ModelSignInfo<SignInfoNormal> {
    std::string_view GetSignPath() const override { return "Bundles/Prefabs/ModelSignLabel/SignLabel"; }
};

/// A leader line with the name at its end. Near the camera both shrink, so that they keep their size on screen.
class SignInfoLineLabel : public ModelSignInfo<SignInfoLineLabel> {
public:
    void OnInit(SceneObject& parent, const SignLabel& entry) override;
    void OnUpdate() override;

private:
    std::string_view GetSignPath() const override { return "Bundles/Prefabs/ModelSignLabel/SignInfoLineLabel"; }

    Handle<SceneObject> mLine, mText;
};

// Marks that a label's template may carry.

class SignInfoParentMono : public Component {
public:
    std::string ID;

    void Describe(Fields& fields) override { fields.Add("ID", ID); }
};

/// Takes its object with it.
class SignInfoMono : public Component {
public:
    std::string ID, Name;

    void Describe(Fields& fields) override;

private:
    void Destroyed() override { Owner().Destroy(); }
};

} // namespace soma
