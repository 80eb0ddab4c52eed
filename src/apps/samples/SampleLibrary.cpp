/*
 * Makes the sample models in memory, then writes them out as a library of folders. One eye is
 * built, and each row of the Samples table derives its own ModelFolder from it; the vector of
 * these runs parallel to the table, so one index serves both. Names go in first, then the links,
 * which quote the names of other rows, then the pictures. Writing moves the folders out of the
 * vector, so it comes last.
 */
#include "apps/samples/SampleLibrary.h"

#include "apps/samples/Studio.h"
#include "apps/samples/eye/Samples.h"
#include "apps/samples/eye/ShowObject.h"
#include "apps/samples/media/Media.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "resources/tables/AnimationInfo.h"
#include "resources/tables/ExamineResInfo.h"

namespace soma::samples {
namespace {

const Size PreviewSize{800, 522}, SmallPreviewSize{280, 182}, ClipPictureSize{400, 260}, MediaSize{1200, 900};
/// How far into a clip its picture is taken.
constexpr float TellingMoment = 0.7f;

struct Sample {
    /// In the library. A sub-model lies in its parent's folder, and comes after it here.
    std::string folder;
    /// Its line in names.tsv.
    std::string identifier;
    ModelFolder (*make)(const eye::Eye&);
    /// Where the first sample's hotpoints look for a picture of this one.
    std::string mediaPicture;
    /// A window that opens with the player of its clips.
    std::string clipWindow;
};

// The first row has a special part: its folder also receives the hotpoint menu, the pictures named
// by other rows and the media. Another row put before it would take that over.
const std::vector<Sample> Samples = {
    {"Eye", "Eye", eye::WholeEye},
    {"Eye/child_Front", "EyeFront", eye::FrontSegment, "media/front.jpg"},
    {"EyeMotion", "EyeMotion", eye::EyeInMotion, "", "ThumbListPanel"},
    {"Pupil", "Pupil", eye::MovingPupil, "", "AnimationHeartPlayPanel"},
    {"Lens", "Lens", eye::SuspendedLens},
    {"Fundus", "Fundus", eye::Fundus, "media/fundus.jpg"},
    {"EyeMuscles", "EyeMuscles", eye::Muscles, "media/muscles.jpg"},
    {"EyeCoats", "EyeCoats", eye::Coats},
};

std::string Stored(const Result<Bytes>& file) {
    return std::string(AsText(file.value()));
}

bool IsSubModel(const Sample& sample) {
    return sample.folder.contains('/');
}

/// The sample itself, then its sub-models and the other folders of the library.
ModelExtensionInfoList LinksOf(const Sample& sample, const std::vector<ModelFolder>& contents) {
    ModelExtensionInfoList links;
    for (std::size_t index = 0; index < Samples.size(); ++index) {
        const Sample& other = Samples[index];
        auto link = std::make_shared<ModelExtensionInfo>();
        link->Id = other.identifier;
        link->NameCN = contents[index].names.chinese;
        link->Type = contents[index].kind == ModelType::SCENE ? "SCENE" : "MODEL";
        // The slash tells a sub-model from a name that merely begins alike. For Eye,
        // "Eye/child_Front" gives "child_Front" while "EyeMotion" gives "../EyeMotion". For Pupil,
        // "Eye/child_Front" is skipped. The sample's own link gets no Content here.
        if (other.folder.starts_with(sample.folder + '/'))
            link->Content = other.folder.substr(sample.folder.size() + 1);
        else if (IsSubModel(other))
            continue;
        else if (&other != &sample)
            link->Content = "../" + other.folder;
        // Rows come in table order, so the sample's own link must be put in front: Lens is reached
        // only after Eye, EyeMotion and Pupil.
        links.InfoList.insert(&other == &sample ? links.InfoList.begin() : links.InfoList.end(), std::move(link));
    }
    return links;
}

/// The studio shows the model.
void AddClipTable(ModelFolder& content, const Sample& sample, const NameList& names, Studio& studio) {
    AnimationListInfo table;
    table.DefaultAnimation = content.model.clips.front().clipName;
    for (const AnimationClip& clip : content.model.clips) {
        const Names& shown = names.at("Clip_" + clip.clipName);
        const std::string picture = fmt::format("clips/{}.jpg", clip.clipName);
        studio.Pose(clip, TellingMoment);
        content.files[picture] = Stored(studio.Take(ClipPictureSize).EncodeJpeg());
        table.InfoList.push_back(
            std::make_shared<AnimationInfo>(AnimationInfo{clip.clipName, shown.chinese, shown.description, picture}));
    }
    // Only the first row of the table names the window, however many clips there are.
    table.InfoList.front()->Content = sample.clipWindow;
    content.AddTable(table_names::Animations, table);
}

void AddPictures(std::vector<ModelFolder>& contents, const NameList& names, Studio& studio) {
    std::vector<Picture> previews;
    for (std::size_t index = 0; index < Samples.size(); ++index) {
        const Sample& sample = Samples[index];
        ModelFolder& content = contents[index];
        // This puts up a fresh model, so the media picture, taken before any clip is posed, has it
        // at rest.
        studio.Show(content.model, content.view);
        if (!sample.mediaPicture.empty())
            contents.front().files[sample.mediaPicture] = Stored(studio.Take(MediaSize).EncodeJpeg());
        if (!content.model.clips.empty())
            AddClipTable(content, sample, names, studio);
        previews.push_back(studio.Take(PreviewSize));
    }
    // Only encoding is left by now. Each call touches the picture and files of its own index
    // alone, so the calls need no lock.
    Workers::ForEach(previews.size(), [&](std::size_t index) {
        contents[index].files["model/preview.png"] = Stored(previews[index].EncodePng());
        contents[index].files["model/small_preview.png"] =
            Stored(previews[index].Resized(SmallPreviewSize).EncodePng());
    });
}

std::vector<ModelFolder> MakeContents(const eye::Eye& eye, const NameList& names, Studio& studio) {
    std::vector<ModelFolder> contents;
    for (const Sample& sample : Samples) {
        ModelFolder& content = contents.emplace_back(sample.make(eye));
        content.identifier = sample.identifier;
        content.AddNames(names);
    }
    // A second pass, because LinksOf reads the names and kinds of all rows, later ones included.
    for (std::size_t index = 0; index < Samples.size(); ++index)
        if (!IsSubModel(Samples[index]))
            contents[index].AddTable(table_names::Links, LinksOf(Samples[index], contents));
    AddPictures(contents, names, studio);
    return contents;
}

/// With this table the samples' folder is an account's library.
ExamineResInfoList AccountLibrary(const std::vector<ModelFolder>& contents) {
    ExamineResInfoList library;
    for (std::size_t index = 0; index < Samples.size(); ++index)
        if (!IsSubModel(Samples[index]))
            library.InfoList.push_back(
                std::make_shared<ExamineResInfo>(Samples[index].folder, contents[index].names.chinese));
    return library;
}

/// Under the bundle path that `soma dev model-load` asks for.
ModelFolder DeveloperMuscles(const eye::Eye& eye) {
    // Made again from the eye, as the contents of the EyeMuscles row have been moved away by now.
    // It gets none of the tables and previews that the samples get.
    ModelFolder content = eye::Muscles(eye);
    content.identifier = "Muscle";
    content.bundlePath = "Bundles/Muscle";
    return content;
}

Result<> Replace(const std::string& path, ModelFolder content) {
    // Clearing the folder first keeps files of an earlier run from lingering. If that fails,
    // nothing is written and the failure is returned.
    const auto removed = Files::RemoveAll(path);
    return removed ? WriteModelFolder(std::move(content), path) : removed;
}

} // namespace

Result<> WriteSampleLibrary(const std::string& sourceFolder, const std::string& folder) {
    // Both source files are read before anything is made or removed, so a missing one leaves the
    // old library as it was.
    const auto names = ReadNameList(paths::Join(sourceFolder, "eye/names.tsv"));
    if (!names)
        return Fail(names);
    const auto hotpointMenu = Files::ReadText(paths::Join(sourceFolder, "eye/hotpoints.json"));
    if (!hotpointMenu)
        return Fail(hotpointMenu);

    const eye::Eye eye = eye::Eye::Make();
    Studio studio;
    std::vector<ModelFolder> contents = MakeContents(eye, *names, studio);
    // Has to be made before the loop below moves the contents away, though it is written after it.
    const std::string library = ToJson(AccountLibrary(contents));
    contents.front().files[std::string(table_names::MarkMenu) + table_names::Extension] = *hotpointMenu;
    // Table order matters here: replacing Eye clears everything beneath it, so Eye/child_Front
    // must be written afterwards.
    for (std::size_t index = 0; index < Samples.size(); ++index)
        if (const auto written = Replace(paths::Join(folder, Samples[index].folder), std::move(contents[index]));
            !written)
            return written;
    if (const auto listed = Files::Write(fmt::format("{}/{}.dat", folder, ExamineResInfoList::TableName), library);
        !listed)
        return listed;
    const auto written = Replace(paths::Join(folder, "dev/Muscle"), DeveloperMuscles(eye));
    const std::string eyeFolder = paths::Join(folder, Samples[0].folder);
    // The media go in after the loop, which would otherwise clear them. A failed step skips those
    // after it, and its failure is returned.
    const auto filmed = written ? WriteMedia(eye, studio, eyeFolder) : written;
    return filmed ? WriteShowObject(eye, *names, eyeFolder, Folders::Share() + "/streaming/general") : filmed;
}

} // namespace soma::samples
