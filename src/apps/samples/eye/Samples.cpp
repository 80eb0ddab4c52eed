/*
 * Makes each sample as a new folder from one finished eye, which is only read. The whole eye and
 * the eye in motion keep the eye's own scale, so millimetres reach them through its fit. The
 * others take a selection of parts, change it if need be, and hand it to a helper that fits it to
 * the view again. Their pivots are therefore given in the space of the refitted model.
 */
#include "apps/samples/eye/Samples.h"

#include "apps/samples/eye/Clips.h"
#include "apps/samples/eye/Marks.h"
#include "apps/samples/modelling/Editing.h"

namespace soma::samples::eye {
namespace {

// The model is taken by value, so the fitting changes this copy and not the eye. A failed fit does
// not yield a folder, as its result is unwrapped at once.
ModelFolder Fitted(ModelType kind, Model model, const OpeningView& view) {
    FitToView(model).value();
    return {.kind = kind, .model = std::move(model), .view = view};
}

} // namespace

ModelFolder WholeEye(const Eye& eye) {
    ModelFolder content{.model = eye.model, .view = eye.view};
    AddMarks(content, eye.fit);
    return content;
}

ModelFolder FrontSegment(const Eye& eye) {
    const Model parts = PartsOf(eye.model, {"Cornea", "ScleralVenousSinus", "Iris", "CiliaryBody", "Lens", "Zonules"});
    return Fitted(ModelType::ANATOMY, parts, {.yaw = 30, .pitch = 18, .pivot = {0, -0.1f, 0}});
}

ModelFolder EyeInMotion(const Eye& eye) {
    // There is room in front for the exploded view.
    const OpeningView view{.yaw = 52, .pitch = 18, .pivot = eye.fit({0, -3, -4}), .zoom = 0.88f};
    ModelFolder content{.kind = ModelType::ANIMATION, .model = eye.model, .view = view};
    // The clips go into the folder's copy of the model, which still has the scale that eye.fit
    // describes.
    AddAllClips(content.model, eye.fit);
    return content;
}

ModelFolder MovingPupil(const Eye& eye) {
    Model parts = PartsOf(eye.model, {"Iris"});
    // The clip has to be added before Fitted rescales the parts, while eye.fit still holds for
    // them.
    AddPupilClip(parts, eye.fit);
    return Fitted(ModelType::ANIMATION_SINGLE, std::move(parts), {.yaw = 10, .pitch = 6, .zoom = 0.85f});
}

ModelFolder SuspendedLens(const Eye& eye) {
    const Model parts = PartsOf(eye.model, {"Lens", "Zonules", "CiliaryBody"});
    return Fitted(ModelType::SINGLE, parts, {.yaw = 165, .pitch = 12, .zoom = 0.9f});
}

ModelFolder Fundus(const Eye& eye) {
    const Model parts = PartsOf(eye.model, {"Retina", "Macula", "OpticDisc", "RetinalArteries", "RetinalVeins"});
    return Fitted(ModelType::SINGLE_LIGHT, parts, {.yaw = 8, .pitch = 6, .pivot = {0, -0.1f, -0.6f}});
}

ModelFolder Muscles(const Eye& eye) {
    const Model parts = PartsOf(eye.model, {"Sclera", "Cornea", "Iris", "OpticNerve", "SuperiorRectus",
                                            "InferiorRectus", "MedialRectus", "LateralRectus", "SuperiorOblique",
                                            "InferiorOblique", "Trochlea", "CommonTendinousRing"});
    return Fitted(ModelType::SINGLE_ANATOMY, parts, {.yaw = -62, .pitch = 22});
}

ModelFolder Coats(const Eye& eye) {
    // In millimetres. The globe is 24 across, so 27 leaves a gap of 3 between neighbours.
    constexpr float Apart = 27;
    Model parts = PartsOf(eye.model, {"Sclera", "Cornea", "Choroid", "CiliaryBody", "Iris", "Retina", "Macula",
                                      "OpticDisc", "RetinalArteries", "RetinalVeins"});
    const int middleCoat = NodeNamed(parts, "Choroid"), innerCoat = NodeNamed(parts, "Retina");
    // Each turns its opening to the camera.
    const Quat turn = FromEuler({-16, -24, 0});
    // The order of the nodes decides the coat. When they stand as named above, Choroid is 2 and
    // Retina 5: nodes 0 and 1 go to one side, 2 to 4 stay in the middle, and the rest go to the
    // other side.
    for (int index = 0; ModelNode & node : parts.nodes) {
        const float place = index < middleCoat ? -Apart : index < innerCoat ? 0 : Apart;
        // Each node turns about the centre of the globe, which keeps the parts of a coat together.
        // The shift is added after the turn, so the row stays level, and is scaled from
        // millimetres to the model.
        node.pose = {turn * (node.pose.position - eye.fit({})) + axis::Right * place * eye.fit.scale, turn};
        ++index;
    }
    return Fitted(ModelType::SCENE, std::move(parts), {.pitch = 8, .pivot = {0, -0.12f, 0}, .zoom = 0.88f});
}

} // namespace soma::samples::eye
