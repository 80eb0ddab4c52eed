#pragma once

#include <array>
#include <optional>

#include "anatomy/showers/ModelShowerBase.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Renderer.h"
#include "tools/placement/ARTargetModelMgr.h"

namespace soma {

/// The window in which an author decides how a model stands on its printed picture.
class ARTargetImageToolWindow : public Component {
public:
    /// The quad that shows the picture; optional.
    Handle<MeshRenderer> targetImageQuadMat;

    /// Asks for a model folder, and loads its model and then its picture.
    void LoadModle();
    /// An empty path asks for the file.
    void LoadTexture(const std::string& path);
    void ButtonAuto();
    void ButtonSave();

    // These take a slider's value, from 0 to 1. `axis` is 0 for x, 1 for y and 2 for z.
    void SetScale(float slider);
    void SetPostion(int axis, float slider);
    void SetRotation(int axis, float slider);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    /// A slider and the number field beside it, for a value between `least` and `most`.
    struct Dial {
        Handle<Slider> slider;
        Handle<InputField> field;
        float least = 0;
        float most = 1;
        /// What the model has now, which the field shows.
        float value = 0;
        /// Gives the model a value that the author chose.
        Action<float> use;

        float SliderAt(float shown) const { return (shown - least) / (most - least); }
        /// Shows what that slider value stands for, and uses it.
        void Follow(float sliderValue);
        /// Takes the field's text if it is a number in range; else the field shows the value in use again.
        void Enter(const std::string& text);
        void Show(float shown);
    };

    template <class T>
    T& Child(std::string_view path) const;
    void MakeDial(Dial& dial, std::string_view panel, std::string_view name, float least, float most,
                  Action<float> use);
    void ShowScale(float scale);
    void ShowPosition(Vec3 position);
    void ShowRotation(Vec3 degrees);

    Routine PickModel();
    void ModelLoaded(const std::string& folder);
    Routine FetchPicture(std::string path);
    void ShowPicture(std::shared_ptr<Texture> picture, std::string name);
    /// Logs an error if there is none.
    SceneObject* RequireModel();
    /// What a save of the card writes, to be run on a worker; fails where the folder's record cannot be read.
    Result<std::move_only_function<Result<>()>> CardSave(const SceneObject& body) const;
    Routine Save(std::move_only_function<Result<>()> save);
    void ShowSaved(const Result<>& saved) const;
    void ShowStatus(std::string text) const;

    std::optional<ARTargetModelMgr> mModel;
    Handle<anatomy::ModelShowerBase> mShower;
    std::string mModelPath;
    std::shared_ptr<Texture> mPicture;
    std::string mPictureName;
    RoutineHandle mFetch;
    /// Until the save under way has ended; the save button is dimmed meanwhile.
    bool mIsSaving = false;

    Dial mScaleDial;
    std::array<Dial, 3> mPositionDials;
    std::array<Dial, 3> mRotationDials;
    Vec3 mPosition{0};
    Vec3 mRotation{0};
};

} // namespace soma
