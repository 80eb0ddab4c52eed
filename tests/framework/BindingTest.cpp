/*
 * Checks that bindable properties notify their listeners only of real changes, and that handlers
 * can be bound by property name through the model itself, ViewModelBinder or PropertyBinder.
 * Window is the listener: it writes the values it is told of into seen, and the tests compare that
 * text. Mistakes show in two ways, as log lines from the models and as exceptions from
 * PropertyBinder.
 */
#include "FrameworkTest.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/ProgressViewModel.h"
#include "framework/binding/PropertyBinder.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::test {
namespace {

struct Model : ProgressViewModel {
    BindableProperty<Color> Tint;
    BindableProperty<SharedList<int>> Items;
    BindableProperty<Handle<SceneObject>> Picked;
    int initialised = 0;

    void OnInitial() override { ++initialised; }
    // The call to the base is what adds the inherited fields; without it "Progress" could not be
    // found by name.
    void Describe(Fields& fields) override {
        ProgressViewModel::Describe(fields);
        fields.Add("Tint", Tint);
    }
};

struct Window : Object {
    void Changed(float from, float to) { seen += fmt::format("{}>{};", from, to); }
    void Show(float value) { seen += fmt::format("{};", value); }
    std::string seen;
};

struct Binding : FrameworkTest {
    Window window;
};

TEST_F(Binding, OnlyARealChangeNotifies) {
    Model model;
    model.Progress.AddListener(&window, &Window::Show);
    // The property starts at 0, which equals -0, so the first value is silent. NAN counts as equal
    // to itself here, unlike with ==, so it is told once, as is 1.
    for (const float value : {-0.f, NAN, NAN, 1.f, 1.f})
        model.Progress.SetValue(value);
    model.Progress.RemoveListener(&window, &Window::Show);
    model.Progress.SetValue(2);
    EXPECT_EQ(window.seen, "nan;1;");

    int changes = 0;
    const auto count = [&] { ++changes; };
    model.Tint.AddListener(count);
    model.Items.AddListener(count);
    model.Picked.AddListener(count);
    model.Tint.SetValue(colors::Clear);
    model.Picked.SetValue(nullptr);
    EXPECT_EQ(model.Items.ToString(), "null");
    // Lists are compared by pointer, not by content: two empty lists in turn are two changes, and
    // setting the held one again is none.
    model.Items.SetValue(std::make_shared<std::vector<int>>());
    model.Items.SetValue(std::make_shared<std::vector<int>>());
    model.Items.SetValue(model.Items.Value());
    EXPECT_EQ(changes, 2);
}

TEST_F(Binding, ByNameReachesInheritedFieldsAndReportsWrongOnes) {
    // No model exists yet, so this only warns. The handler is not kept for later, or the change to
    // 1 below would be seen twice.
    ViewModelBinder::Bind<Model, float>("Progress", {&window, &Window::Changed});
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre("获取ViewModel : SOMA.Test.Model失败"));

    Model& model = ViewModelBinder::Add<Model>();
    EXPECT_EQ(ViewModelBinder::Add<Model>().initialised, 1);
    ViewModelBinder::Bind<Model, float>("Progress", {&window, &Window::Changed});
    // Tint is a Color, so binding it as float fails, and this one call logs both errors.
    model.Bind<float>("Tint", {&window, &Window::Changed});
    model.Progress.SetValue(1);
    model.UnBind<float>("Progress", {&window, &Window::Changed});
    model.Progress.SetValue(2);
    EXPECT_EQ(window.seen, "0>1;");
    EXPECT_THAT(log.Lines(LogKind::Error),
                ElementsAre("获取属性失败 'SOMA.Test.Model.Tint' ", "没有找到属性： 'SOMA.Test.Model.Tint'"));
}

TEST_F(Binding, ABinderMovesItsHandlersFromModelToModel) {
    Model first, second;
    PropertyBinder<Model> binder;
    binder.ViewModel = first;
    binder.AddListener<float>("Progress", {&window, &Window::Changed});
    // Wrong names and types are refused when a handler is added, not when a model is bound.
    EXPECT_EQ(Thrown([&] { binder.Add<float>("Nope", {}); }), "没有找到属性： 'Model.Nope'");
    EXPECT_EQ(Thrown([&] { binder.AddListener<int>("Tint", {}); }), "Illegal bindableproperty field 'Model.Tint' ");
    binder.Unbind(&first);
    binder.Bind(&second);
    // Binding null leaves the second model bound, for its change to 2 is still heard.
    binder.Bind(nullptr);
    first.Progress.SetValue(1);
    second.Progress.SetValue(2);
    EXPECT_EQ(window.seen, "0>2;");
}

} // namespace
} // namespace soma::test
