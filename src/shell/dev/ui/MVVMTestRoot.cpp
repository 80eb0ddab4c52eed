/*
 * Created registers the loader and the UI manager, then initializes the UI and shows the window.
 * Update turns key presses into view-model values and leaves the window to follow through its
 * bindings.
 */
#include "shell/dev/ui/MVVMTestRoot.h"

#include "engine/input/Input.h"
#include "framework/injection/Context.h"
#include "framework/services/SimpleContext.h"
#include "resources/builtin/ResourceLoader.h"
#include "shell/dev/ui/MVVMTestWindow.h"
#include "ui/managers/UIManager.h"

namespace soma {
namespace {

struct Style {
    Key key;
    Color background;
    int textSize;
};

constexpr Color Grey{0.5f, 0.5f, 0.5f};
// Key 2, for example, gives a grey background and text of size 20.
constexpr Style Styles[] = {{Key::Digit1, Grey, 15}, {Key::Digit2, Grey, 20}, {Key::Digit3, colors::Yellow, 11}};

} // namespace

void MVVMTestRoot::Created() {
    // The managers take their loader from the locator, not from the container.
    SimpleContext::Regist<IResLoad>(&ResourceLoader::Instance());
    ApplicationContext& context = Context::GetApplicationContext();
    context.GetContainer().Bind<IResLoad, ResourceLoader>(ResourceLoader::Instance());
    context.GetContainer().Bind<IUIManager>(UIManager::Instance());

    // Comes after both bindings, since the manager is fetched from the container; it is
    // initialized before it shows a view.
    const auto ui = context.GetService<IUIManager>();
    ui->Initialize("UI");
    ui->ShowUIView<MVVMTestWindow>();
}

void MVVMTestRoot::Update() {
    // MVVMTestWindow asks the binder for the same type, which is how the values reach it.
    auto& viewModel = ViewModelBinder::Add<UIViewStyleViewModel>();
    // The loop does not stop at a match: with two keys pressed in one frame, the later entry wins.
    for (const Style& style : Styles)
        if (Input::WasPressed(style.key)) {
            viewModel.WindowBgColor.SetValue(style.background);
            viewModel.ButtonTextMiddleSize.SetValue(style.textSize);
        }
}

} // namespace soma
