/*
 * Connects a page of controls to a model, a rename dialog and a long list. On the first frame,
 * controls of five kinds get a handler that writes their name and value to the status line; some
 * then get a second handler that does their work, so one click can both report and act. List rows
 * are wired later, as the list asks for their cells. Objects are looked up by name, so the names
 * used here must match those in the scene.
 */
#include "shell/dev/EngineScene.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace soma {
namespace {

constexpr float DegreesPerSecond = 30;
/// In the order of the drop-down's options.
const Vec3 Views[] = {{-12, -30, 0}, {0, 0, 0}, {0, -90, 0}, {-90, 0, 0}};

} // namespace

ListCell* EngineScene::GetCellView(RecyclingList& list, int dataIndex) {
    ListCell* cell = list.TakeCell(Find<ListCell>("RowTemplate"));
    SceneObject& row = cell->Owner();
    // Indices start at 0 and the shown numbers at 1, so index 0 is "Row 1".
    row.SetName(fmt::format("Row {}", dataIndex + 1));
    row.Find("Text")->Get<Text>()->text = fmt::format("第 {} 行", dataIndex + 1);
    // The handler is assigned, not added: a recycled cell would otherwise keep the handler of its
    // earlier use and report a click more than once.
    row.Get<Button>()->OnClick = {this, [this, cell] { Report(*cell, "click"); }};
    return cell;
}

void EngineScene::Describe(Fields& fields) {
    fields.Add("stand", mStand);
    fields.Add("status", mStatus);
}

void EngineScene::FirstFrame() {
    ReportAllControls();
    WireModel();
    WireDialog();
    Find<RecyclingList>("Rows").SetSource(this);
}

void EngineScene::Update() {
    SceneObject& model = mStand->Owner();
    // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 1/60 s
    // turns the model by 0.5°. With the new turn on the left, the model spins about its parent's
    // up axis, however the chosen view has tilted it.
    if (mSpinning)
        model.SetLocalRotation(AngleAxis(DegreesPerSecond * Clock::Delta(), axis::Up) * model.LocalRotation());
}

void EngineScene::ReportAllControls() {
    for (Control* control : Owner().GetAllInChildren<Control>()) {
        // Everything is captured by value, as the handlers outlive this loop. The control's name
        // is read when the event comes.
        const auto report = [this, control](const auto& value) { Report(*control, fmt::to_string(value)); };
        if (auto* button = dynamic_cast<Button*>(control))
            button->OnClick.Add(this, [report] { report("click"); });
        else if (auto* toggle = dynamic_cast<Toggle*>(control))
            toggle->OnValueChanged.Add(this, [report](bool on) { report(on); });
        else if (auto* slider = dynamic_cast<Slider*>(control))
            slider->OnValueChanged.Add(this, [report](float value) { report(strings::Fixed(value, 2)); });
        else if (auto* dropdown = dynamic_cast<Dropdown*>(control))
            dropdown->OnValueChanged.Add(this, [report](int value) { report(value); });
        else if (auto* field = dynamic_cast<InputField*>(control))
            field->OnEndEdit.Add(this, [report](const std::string& text) { report(text); });
    }
}

void EngineScene::WireModel() {
    mStand->OnPicked.Add(this, [this](const ModelExtensionInfo& entry) {
        Find<Text>("PartName").text = entry.NameCN;
        Find<Text>("PartEnglishName").text = entry.NameEN;
        Find<Text>("PartDescription").text = entry.Content;
    });
    Find<Toggle>("Spin").OnValueChanged.Add(this, [this](bool on) { mSpinning = on; });
    // The option's number is the index into `Views`, so the drop-down must not have more options
    // than the table has entries. Option 2, for example, gives {0, -90, 0}.
    Find<Dropdown>("View").OnValueChanged.Add(this, [this](int view) { mStand->Owner().SetLocalEuler(Views[view]); });
    Find<Slider>("Zoom").OnValueChanged.Add(this, [this](float zoom) {
        mStand->Owner().SetLocalScale(zoom);
        // The handle's size stays within 0 to 1 while the zoom is within 0.5 to 1.5; a zoom of 1
        // gives half the bar.
        Find<ScrollBar>("Progress").SetHandleSize(zoom - 0.5f);
    });
    Find<Button>("Reset").OnClick.Add(this, [this] {
        // The slider's own handler restores the scale and the bar. The drop-down is set silently,
        // so the angles are set here, which also undoes any spin when the first view was already
        // chosen.
        Find<Slider>("Zoom").SetValue(1);
        Find<Dropdown>("View").SetValueSilently(0);
        mStand->Owner().SetLocalEuler(Views[0]);
    });
    for (Toggle* swatch : Find<ToggleGroup>("Swatches").Owner().GetAllInChildren<Toggle>()) {
        const Color color = swatch->Owner().Child(0).Get<Graphic>()->color;
        swatch->OnValueChanged.Add(this, [this, color] { mStand->outlineColor = color; });
        // A swatch that starts switched on raises no change, so its colour is applied now.
        if (swatch->IsOn())
            mStand->outlineColor = color;
    }
}

void EngineScene::WireDialog() {
    SceneObject* dialog = &Find<Graphic>("DialogScrim").Owner();
    Find<Button>("Rename").OnClick.Add(this, [this, dialog] {
        dialog->SetActive(true);
        Find<InputField>("NewName").SetValue(Find<Text>("PartName").text);
        Find<InputField>("NewName").Focus();
    });
    // The dialog can be inactive at this point, so the search must take in inactive objects, or
    // its buttons would not close it.
    for (Button* button : dialog->GetAllInChildren<Button>(Search::InactiveToo))
        button->OnClick.Add(this, [dialog] { dialog->SetActive(false); });
    // The edited name is copied back by this handler alone, so closing the dialog in another way
    // leaves the part's name as it was.
    Find<Button>("Confirm").OnClick.Add(this,
                                        [this] { Find<Text>("PartName").text = Find<InputField>("NewName").Value(); });
}

void EngineScene::Report(const Component& control, std::string_view value) {
    // A value of several lines is joined to keep the status on one line: "a", a line break and "b"
    // become "a / b".
    mStatus->text = fmt::format("{}: {}", control.Owner().Name(), strings::Replace(value, "\n", " / "));
}

} // namespace soma
