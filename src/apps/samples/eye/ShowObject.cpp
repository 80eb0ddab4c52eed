/*
 * Builds the show-object viewer's data for the eye and writes it to disk. A tree of groups and
 * parts is completed recursively, which numbers the entries, collects their descriptions and adds
 * a node to the model for each group below the root. Signs are then added, and the results become
 * JSON files held in memory. The media files join them before anything is written, and the model
 * goes last, as a bundle. The maker gathers all this in its members, so its steps depend on their
 * order.
 */
#include "apps/samples/eye/ShowObject.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/modelling/Editing.h"
#include "display/labels/SignLabelInfo.h"
#include "display/viewer/ModelData.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "resources/catalog/BundleEncryption.h"
#include "tools/pipeline/ModelBundle.h"

#include <fmt/ranges.h>

namespace soma::samples {

namespace {

// The id is also the root of the tree, the name of the output folder and the prefix of the media
// paths. The bundle path is both written into the JSON and used for the bundle, and the two must
// agree.
const std::string ModelId = "EyeModel", BundlePath = "Bundles/EyeModel";

ModelData Group(std::string id, std::string name, std::vector<ModelData> children) {
    return {.ID = std::move(id), .Name = std::move(name), .ChildData = std::move(children)};
}

// Groups bring their names along, while the leaves have just an id and get their names from the
// name list. Each leaf id must be in that list, and the first child of a group must lead to a node
// of the model.
ModelData PartTree() {
    const ModelData wall = Group("Wall", "眼球壁",
                                 {Group("FibrousCoat", "纤维膜", {{"Cornea"}, {"Sclera"}, {"ScleralVenousSinus"}}),
                                  Group("VascularCoat", "血管膜", {{"Iris"}, {"CiliaryBody"}, {"Choroid"}}),
                                  Group("InnerCoat", "内膜", {{"Retina"}, {"Macula"}, {"OpticDisc"}})});
    return Group(ModelId, "眼",
                 {wall,
                  Group("Contents", "眼球内容物", {{"Lens"}, {"Zonules"}, {"VitreousBody"}}),
                  Group("Muscles", "眼球外肌",
                        {{"SuperiorRectus"},
                         {"InferiorRectus"},
                         {"MedialRectus"},
                         {"LateralRectus"},
                         {"SuperiorOblique"},
                         {"InferiorOblique"},
                         {"Trochlea"},
                         {"CommonTendinousRing"}}),
                  Group("Vessels", "血管",
                        {{"RetinalArteries"},
                         {"RetinalVeins"},
                         {"AnteriorCiliaryArteries"},
                         {"PosteriorCiliaryArteries"},
                         {"VorticoseVeins"}}),
                  {"OpticNerve"}});
}

struct Sign {
    // `part` names the node that the sign is placed relative to, and the file that it goes into.
    std::string part, id, name, info;
    /// In millimetres.
    Vec3 point, outward;
};

std::vector<Sign> Signs() {
    using namespace eye;
    // The limbus sign stands at 31 degrees, 2 behind the limbus, and so on the sclera. Its azimuth
    // of 130 and the equator's 120 are in the lower temporal quarter, clear of the cut.
    return {
        {"Sclera",
         "Limbus",
         "角膜缘",
         "角膜与巩膜的移行区，深部有巩膜静脉窦。",
         OnGlobe(Limbus + 2, 130, ScleraRadius),
         {0.1f, 0.1f, -1}},
        {"Sclera",
         "Equator",
         "赤道",
         "眼球前、后极之间最宽的一圈。",
         OnGlobe(90, 120, ScleraRadius),
         {-1, 0.45f, 0.25f}},
        {"Retina",
         "Fovea",
         "中央凹",
         "黄斑中央的凹陷，只有视锥细胞，是视觉最敏锐的部位。",
         OnFundus({}),
         {-1, 0.7f, -0.2f}},
        {"Retina",
         "OraSerrata",
         "锯状缘",
         "视网膜视部与盲部的分界。",
         OnGlobe(OraSerrata, 0, CavityRadius),
         {-0.5f, 0.5f, -0.7f}},
        {"Lens", "AnteriorPole", "晶状体前极", "晶状体前面的中心。", {0, 0, -9.3f}, {0, 0, -1}},
    };
}

// Used once: Make moves the files and the model out. The eye and the names are held by reference
// and must outlive it, while the model is a copy that can be changed.
class ShowObjectMaker {
public:
    ShowObjectMaker(const eye::Eye& eye, const NameList& names) : mEye(eye), mNames(names), mModel(eye.model) {
        // The viewer opens at no angle, so it is the model that turns its opening to the camera.
        for (ModelNode& node : mModel.nodes)
            node.pose = {Turn() * (node.pose.position - eye.view.pivot), Turn()};
    }

    /// The folder's files by name, and the model with a node for each group.
    std::pair<std::map<std::string, std::string>, Model> Make() && {
        ModelData tree = PartTree();
        // The root itself is not completed, so it gets no index, description or node.
        for (ModelData& part : tree.ChildData)
            Complete(part);
        // The signs add their texts to mDetails, so this must come before ModelDetailInfo.json is
        // made. Likewise the tree is written only once Complete has filled in its names.
        AddSigns();
        Add(ShowObjectData::ModeBasicInfoPath,
            ModelPathInfo{ModelId, "EyeRoot", "ModelInfo.json", BundlePath, "ModelDetailInfo.json", "SignInfo"});
        Add("ModelInfo.json", tree);
        Add("ModelDetailInfo.json", mDetails);
        return {std::move(mFiles), std::move(mModel)};
    }

private:
    // The inverse of the camera's rotation: turning the model by it shows the side that a camera
    // with this yaw and pitch would see.
    Quat Turn() const { return glm::inverse(FromEuler({mEye.view.pitch, mEye.view.yaw, 0})); }

    void Add(const std::string& name, const Record auto& record) {
        mFiles[name] = ToJson(record, Json::Layout::Indented);
    }

    void Complete(ModelData& part) {
        // Numbers run from the top down, starting at 1: Wall is 1, FibrousCoat 2, Cornea 3 and
        // VascularCoat 6.
        part.Index = std::to_string(++mCount);
        // Children come before their group, because AddGroup needs their names and the node of the
        // first one, which may itself be a group.
        for (ModelData& child : part.ChildData)
            Complete(child);
        part.ChildData.empty() ? DescribePart(part) : AddGroup(part);
    }

    void DescribePart(ModelData& part) {
        // An id that is missing from the name list throws here.
        const Names& names = mNames.at(part.ID);
        part.Name = names.chinese;
        ModelInfo info{.Name = names.chinese, .ID = part.ID, .EnName = names.english, .Info = names.description};
        // These paths must match the names under which WriteShowObject stores the media. The sound
        // is given without its extension.
        if (part.ID == "Iris" || part.ID == "Sclera") {
            info.EnAudio = ModelId + "/eye";
            info.Video = ModelId + "/pupil.mp4";
            info.Images = {ModelId + "/front.jpg"};
        }
        mDetails.ModelInfoList.push_back(std::move(info));
    }

    /// It stands where its first child does.
    void AddGroup(const ModelData& group) {
        // A copy, since the push below may move the nodes. Wall stands where FibrousCoat does, and
        // that where Cornea does.
        const Vec3 place = mModel.nodes[NodeNamed(mModel, group.ChildData.front().ID)].pose.position;
        mModel.nodes.push_back({.name = group.ID, .pose = {place}});
        std::vector<std::string> members;
        for (const ModelData& child : group.ChildData)
            members.push_back(child.Name);
        // For Wall this gives \"包括纤维膜、血管膜、内膜。\"
        mDetails.ModelInfoList.push_back(
            {.Name = group.Name, .ID = group.ID, .Info = fmt::format("包括{}。", fmt::join(members, "、"))});
    }

    void AddSigns() {
        // One file for each part, so the five signs make three files: Lens, Retina and Sclera.
        std::map<std::string, SignLabelInfo> files;
        for (const Sign& sign : Signs()) {
            // Taken from the eye's own model and not from mModel, which is already turned: eye.fit
            // gives points in the unturned space. The sign is stored relative to its node, whose
            // pose then turns it along.
            const Vec3 origin = mEye.model.nodes[NodeNamed(mEye.model, sign.part)].pose.position;
            SignLabelInfo& file = files[sign.part];
            file.ID = sign.part;
            file.Type = sign.part == "Lens" ? "SignInfoNormal" : "SignInfoLineLabel";
            file.SignLabelList.emplace_back(sign.id, sign.name, mEye.fit(sign.point) - origin,
                                            ToEuler(Quat(axis::Up, Normalized(sign.outward))));
            mDetails.ModelInfoList.push_back({.Name = sign.name, .ID = sign.id, .Info = sign.info});
        }
        for (const auto& [part, file] : files)
            Add("SignInfo/" + part + ".json", file);
    }

    const eye::Eye& mEye;
    const NameList& mNames;
    Model mModel;
    ModelInfoData mDetails;
    std::map<std::string, std::string> mFiles;
    int mCount = 0;
};

} // namespace

Result<> WriteShowObject(const eye::Eye& eye, const NameList& names, const std::string& eyeFolder,
                         const std::string& streaming) {
    auto [files, model] = ShowObjectMaker(eye, names).Make();
    for (const char* name : {"front.jpg", "pupil.mp4", "eye.wav"}) {
        // All media are read before the first file is written, so a missing one leaves the output
        // folder untouched.
        const auto file = Files::Read(fmt::format("{}/media/{}", eyeFolder, name));
        if (!file)
            return Fail(file);
        files[name] = AsText(*file);
    }
    for (const auto& [name, content] : files) {
        // The sound goes to Audios/Bundles/EyeModel/eye.wav, and the other files straight to
        // EyeModel, such as EyeModel/SignInfo/Lens.json.
        const std::string path =
            fmt::format("{}/{}{}/{}", streaming, name.ends_with(".wav") ? "Audios/Bundles/" : "", ModelId, name);
        // The first failure ends the writing. Files written before it stay, and the bundle set is
        // not extended.
        if (const auto written = Files::Write(path, content, Files::Parents::Create); !written)
            return written;
    }
    const NamedBundle bundle = MakePartBundle(std::move(model), BundlePath);
    const auto extended = ExtendBundleSet(streaming + "/bundles", {&bundle, 1},
                                          BundleEncryption::Default().Cipher(BundleCipher::Mode::Cbc));
    return extended ? Result<>() : Fail(extended);
}

} // namespace soma::samples
