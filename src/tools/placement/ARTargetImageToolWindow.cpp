#include "tools/placement/ARTargetImageToolWindow.h"

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/manager/ShownModel.h"
#include "ar/ARCardInfo.h"
#include "camera/CameraManage.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/WebLoader.h"
#include "engine/render/Texture.h"
#include "framework/binding/ViewModelBinder.h"
#include "tools/DialogUtil.h"
#include "tools/placement/ARAnatomyManager.h"
#include "tools/placement/ARTargetImageInfoMgr.h"

namespace soma {
namespace {

constexpr float LargestScale = 4;
constexpr float PositionLimit = 1;
constexpr float RotationLimit = 180;
constexpr std::array AxisNames{"X", "Y", "Z"};

/// A negative zero, as an angle turned back into range can be, shows as 0.
std::string NumberText(float value) {
    return fmt::format("{:.7g}", value == 0 ? 0.f : value);
}

/// Between -180 and 180, as the dials show them. An angle that a card stores, from 0 to 360, is turned exactly, and so
/// comes back the same from `AsCardAngles`: a card that is read and saved again does not change.
Vec3 AsDialAngles(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        float& angle = degrees[axis];
        angle = angle > RotationLimit ? angle - 360 : angle < -RotationLimit ? angle + 360 : angle;
    }
    return degrees;
}

/// From 0 to 360, as a card stores them.
Vec3 AsCardAngles(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = (degrees[axis] < 0 ? degrees[axis] + 360 : degrees[axis]) + 0.f;
    return degrees;
}

Task<Result<Picture>> FetchDecoded(std::string path) {
    Result<Bytes> file =
        co_await WebLoader::Fetch(std::move(path), {}, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    if (!file)
        co_return Fail(file);
    co_return co_await OnWorker([bytes = std::move(*file)] { return Picture::Decode(bytes); });
}

} // namespace

void ARTargetImageToolWindow::Dial::Follow(float sliderValue) {
    Show(least + (most - least) * sliderValue);
    use(value);
}

void ARTargetImageToolWindow::Dial::Enter(const std::string& text) {
    const std::optional<float> entered = strings::Parse<float>(text);
    if (entered && *entered >= least && *entered <= most && *entered != value) {
        Show(*entered);
        use(value);
    }
    // What the author sees is what a save writes.
    field->SetValue(NumberText(value));
}

void ARTargetImageToolWindow::Dial::Show(float shown) {
    value = shown;
    slider->SetValueSilently(SliderAt(shown));
    field->SetValue(NumberText(shown));
}

void ARTargetImageToolWindow::Describe(Fields& fields) {
    fields.Add("targetImageQuadMat", targetImageQuadMat);
}

template <class T>
T& ARTargetImageToolWindow::Child(std::string_view path) const {
    return *Handle(Handle(Owner().FindDescendant(path))->Get<T>());
}

void ARTargetImageToolWindow::FirstFrame() {
    mModel.emplace();
    mModel->scaleAction = {this, &ARTargetImageToolWindow::ShowScale};
    mModel->positionAction = {this, &ARTargetImageToolWindow::ShowPosition};
    mModel->rotationAction = {this, &ARTargetImageToolWindow::ShowRotation};

    Child<Button>("Button_load").OnClick.Add(this, &ARTargetImageToolWindow::LoadModle);
    Child<Button>("Button_target").OnClick.Add(this, [this] { LoadTexture(""); });
    Child<Button>("Button_auto").OnClick.Add(this, &ARTargetImageToolWindow::ButtonAuto);
    Child<Button>("Button_save").OnClick.Add(this, &ARTargetImageToolWindow::ButtonSave);

    MakeDial(mScaleDial, "Panel_scale", "scale", 0, LargestScale,
             {this, [this](float scale) { mModel->SetScale(scale); }});
    for (int axis = 0; axis < 3; ++axis) {
        MakeDial(mPositionDials[axis], "Panel_postion", AxisNames[axis], -PositionLimit, PositionLimit,
                 {this, [this, axis](float value) {
                      mPosition[axis] = value;
                      mModel->SetPostion(mPosition);
                  }});
        MakeDial(mRotationDials[axis], "Panel_rotation", AxisNames[axis], -RotationLimit, RotationLimit,
                 {this, [this, axis](float angle) {
                      mRotation[axis] = angle;
                      mModel->SetRotate(mRotation);
                  }});
    }
    ShowScale(1);
    ShowPosition(mPosition);
    ShowRotation(mRotation);
    // It is no view of the UI manager, so hiding the interface would leave it.
    ViewModelBinder::Add<anatomy::AnatomyViewModel>().UIHidden.AddListener(
        this, [this](bool hidden) { Owner().SetActive(!hidden); });
}

void ARTargetImageToolWindow::MakeDial(Dial& dial, std::string_view panel, std::string_view name, float least,
                                       float most, Action<float> use) {
    dial = {Child<Slider>(fmt::format("Panel_editor/{}/Slider_{}", panel, name)),
            Child<InputField>(fmt::format("Panel_editor/{}/InputField_{}", panel, name)),
            least,
            most,
            0,
            std::move(use)};
    // The window owns its dials, and outlives their controls.
    dial.slider->OnValueChanged.Add(this, [&dial](float sliderValue) { dial.Follow(sliderValue); });
    dial.field->OnEndEdit.Add(this, [&dial](const std::string& text) { dial.Enter(text); });
}

void ARTargetImageToolWindow::SetScale(float slider) {
    mScaleDial.Follow(slider);
}

void ARTargetImageToolWindow::SetPostion(int axis, float slider) {
    mPositionDials.at(axis).Follow(slider);
}

void ARTargetImageToolWindow::SetRotation(int axis, float slider) {
    mRotationDials.at(axis).Follow(slider);
}

void ARTargetImageToolWindow::ShowScale(float scale) {
    mScaleDial.Show(scale);
}

void ARTargetImageToolWindow::ShowPosition(Vec3 position) {
    mPosition = position;
    for (int axis = 0; axis < 3; ++axis)
        mPositionDials[axis].Show(position[axis]);
}

void ARTargetImageToolWindow::ShowRotation(Vec3 degrees) {
    mRotation = AsDialAngles(degrees);
    for (int axis = 0; axis < 3; ++axis)
        mRotationDials[axis].Show(mRotation[axis]);
}

void ARTargetImageToolWindow::LoadModle() {
    Start(PickModel());
}

Routine ARTargetImageToolWindow::PickModel() {
    const std::string file = co_await DialogUtil::Open(FileDialog::Filter("Manifest文件(*.dat)", "*.dat"));
    if (file.empty())
        co_return;
    const std::string folder = paths::Parent(strings::Replace(file, "\\", "/"));
    Log::Info("{}", folder);
    anatomy::ARAnatomyManager::LoadModle(anatomy::AnatomyManager::Instance(), folder,
                                         {this, [this, folder] { ModelLoaded(folder); }});
}

void ARTargetImageToolWindow::ModelLoaded(const std::string& folder) {
    anatomy::ModelShowerBase* shown = anatomy::ShownModel();
    if (!shown || shown->ModelPath != folder) {
        const bool hasRecord = Files::IsFile(paths::Join(folder, BundleInfoData::FileName));
        return ShowStatus(fmt::format("无法载入 {}{}", paths::FileName(folder),
                                      hasRecord ? "" : fmt::format("：缺少 {}", BundleInfoData::FileName)));
    }
    if (shown == mShower.Get())
        return;
    mShower = shown;
    mModelPath = folder;
    mModel->Clear();
    if (const SceneObject* body = mModel->ModeTran()) {
        ShowScale(body->LocalScale().x);
        ShowPosition(body->LocalPosition());
        ShowRotation(body->LocalEuler());
    }
    // The folder's card is what a save would write over: the model stands as it says, on the picture it names.
    std::string picture = fmt::format("{}/{}.jpg", folder, paths::FileName(folder));
    if (const Result<ARCardInfo> card = ARCardInfo::Load(folder)) {
        if (card->transform)
            mModel->Place(*card->transform);
        if (const std::string named = paths::FileName(card->imagePath); Files::IsFile(paths::Join(folder, named)))
            picture = paths::Join(folder, named);
    } else if (Files::IsFile(paths::Join(folder, ARCardInfo::FileName))) {
        ReportFailure(fmt::format("无法读取 {}，保存时将写入新的摆放\n{}", ARCardInfo::FileName, card.error()));
    }
    ShowStatus(fmt::format("已载入 {}", paths::FileName(folder)));
    mFetch.Stop();
    ShowPicture(nullptr, "");
    LoadTexture(picture);
}

void ARTargetImageToolWindow::LoadTexture(const std::string& path) {
    const std::string trimmed(strings::Trim(path));
    if (!trimmed.empty() && !Files::IsFile(trimmed))
        return;
    mFetch.Stop();
    mFetch = Start(FetchPicture(trimmed));
}

Routine ARTargetImageToolWindow::FetchPicture(std::string path) {
    if (path.empty())
        path = co_await DialogUtil::Open(FileDialog::Filter("imageTraget文件(*.jpg)", "*.jpg"));
    if (path.empty())
        co_return;
    const std::string name = paths::FileName(path);
    Log::Info("{}", name);
    Result<Picture> picture = co_await FetchDecoded(path);
    if (picture)
        ShowPicture(std::make_shared<Texture>(std::move(*picture)), name);
    else
        ReportFailure(fmt::format("无法读取识别图 {}：{}", name, picture.error()));
}

void ARTargetImageToolWindow::ShowPicture(std::shared_ptr<Texture> picture, std::string name) {
    mPicture = std::move(picture);
    mPictureName = std::move(name);
    Child<Text>("Button_target/Text").text = mPictureName;
    Child<Image>("Button_target").sprite = mPicture ? Sprite::FromTexture(mPicture) : nullptr;
    if (!targetImageQuadMat)
        return;
    targetImageQuadMat->FirstMaterial()->mainTexture = mPicture;
    targetImageQuadMat->SetEnabled(mPicture != nullptr);
    if (mPicture) {
        const Vec2 size = mPicture->GetSize();
        targetImageQuadMat->Owner().SetLocalScale({1, size.y / size.x, 1});
    }
}

SceneObject* ARTargetImageToolWindow::RequireModel() {
    // During a load the body, the folder and the picture may belong to different models.
    const anatomy::ModelShowerBase* shown = anatomy::ShownModel();
    SceneObject* body = shown && shown == mShower.Get() ? mModel->ModeTran() : nullptr;
    if (!body)
        ReportFailure("请先载入模型");
    return body;
}

void ARTargetImageToolWindow::ButtonAuto() {
    if (!RequireModel())
        return;
    CameraManage::Instance().ExcuteMessage(CameraPreset::TO_FRONT);
    mModel->AutoSet();
}

void ARTargetImageToolWindow::ButtonSave() {
    // The first save writes what was in place when it was asked for; a second one may follow once it has ended.
    if (mIsSaving)
        return;
    const SceneObject* body = RequireModel();
    if (!body)
        return;
    // A card without its picture could not be found in the book.
    if (!mPicture)
        return ReportFailure("请先选择识别图，再保存");
    if (auto save = CardSave(*body))
        Start(Save(std::move(*save)));
    else
        ShowSaved(Fail(save));
}

Result<std::move_only_function<Result<>()>> ARTargetImageToolWindow::CardSave(const SceneObject& body) const {
    const std::string recordPath = paths::Join(mModelPath, BundleInfoData::FileName);
    // Read from the disk, so that a record that has gone is told as such and not as text that is no JSON.
    const auto text = Files::ReadText(recordPath);
    if (!text)
        return Fail(text);
    const auto record = FromJson<BundleInfoData>(*text);
    if (!record)
        return Fail("{}: {}", recordPath, record.error());
    // The angles are the dials' own, which the body's rotation would give back only to within a rounding error.
    const ARTransfrom pose{body.LocalPosition(), AsCardAngles(mRotation), body.LocalScale().x};
    return std::move_only_function<Result<>()>(
        [folder = mModelPath, name = mPictureName, modelCN = record->NameCN, pose, picture = mPicture->Pixels()] {
            return ARTargetImageInfoMgr::Save(folder, name, paths::FileName(folder), modelCN, pose, picture);
        });
}

/// Learning the picture takes more than half a second, so it is saved on a worker while the frames go on. A quit
/// meanwhile waits for the save, which never stops half way.
Routine ARTargetImageToolWindow::Save(std::move_only_function<Result<>()> save) {
    mIsSaving = true;
    Child<Button>("Button_save").SetInteractable(false);
    ShowStatus("正在保存 ARConfig.dat…");
    const Result<> saved = co_await OnWorker(std::move(save), Workers::Unbegun::Run);
    mIsSaving = false;
    Child<Button>("Button_save").SetInteractable(true);
    ShowSaved(saved);
}

void ARTargetImageToolWindow::ShowSaved(const Result<>& saved) const {
    ShowStatus(saved ? "已保存 ARConfig.dat" : "保存失败");
    if (!saved)
        ReportFailure(fmt::format("保存失败：{}", saved.error()));
}

void ARTargetImageToolWindow::ShowStatus(std::string text) const {
    Child<Text>("Text_status").text = std::move(text);
}

} // namespace soma
