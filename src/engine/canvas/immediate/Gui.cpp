/*
 * Lets callers describe an interface anew each frame while real scene objects persist behind it.
 * Each call goes through Ask, which finds or makes the matching Element in the container whose
 * body is running, and then updates it. Input events leave notes on the element, which the next
 * matching call reads and clears. In LateUpdate the root sweeps away the elements that no call
 * asked for, so an interface vanishes once its calls stop.
 */
#include "engine/canvas/immediate/Gui.h"

#include "engine/app/Screen.h"
#include "engine/assets/Builtin.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"

namespace soma {
namespace {

/// Stands on the object behind a call. The n-th call of a kind in a container finds the n-th object of that kind, so
/// a caption may change between press and release.
class Element final : public Component {
public:
    /// A new object from a template of "Gui.xml".
    static Element& Make(std::string_view kind, SceneObject* parent) {
        const auto source = Builtin::Load<Template>(fmt::format("Gui/{}", kind));
        if (!source)
            throw std::runtime_error(fmt::format("the built-in template \"Gui/{}\" is missing", kind));
        SceneObject& object = Instantiate(*source, parent);
        object.SetName(std::string(kind));
        auto& element = object.Add<Element>();
        SceneObject* content = object.FindDescendant("Content");
        // Children go into a descendant named Content where the template has one, otherwise
        // straight into the object.
        element.mContent = content ? content : &object;
        element.Listen();
        return element;
    }

    /// Without an id, the next one of that kind in this frame.
    Element& Child(std::string_view kind, std::optional<int> id = {}) {
        SceneObject& content = *mContent;
        // The third Button call in a container gets the key Button and 2. An element is thus
        // recognised by its place among its kind, and its state passes to another call if an
        // earlier one is left out.
        Handle<Element>& child = mChildren[{kind, id ? *id : mCounts[kind]++}];
        if (!child)
            child = Make(kind, &content);
        // Keeps the siblings in the order of the calls, counted over all kinds, and touches the
        // hierarchy only when that order has changed.
        if (const int index = mAsked++; index >= content.ChildCount() || &content.Child(index) != &child->Owner())
            child->Owner().SetSiblingIndex(index);
        child->mIsAsked = true;
        return *child;
    }

    /// Removes what no call has asked for since the last time.
    void Sweep() {
        std::erase_if(mChildren, [](const auto& entry) {
            const Handle<Element>& child = entry.second;
            // Reading the mark also clears it for the next frame. A child that was not asked for
            // is destroyed with all below it, after which its handle is null and the entry is
            // erased too.
            if (child && std::exchange(child->mIsAsked, false))
                child->Sweep();
            else if (child)
                child->Owner().DestroyNow();
            return !child;
        });
        mCounts.clear();
        mAsked = 0;
    }

    bool wasClicked = false;
    // Summed in screen pixels until Window takes it, so several moves between two calls are not
    // lost.
    Vec2 dragged;
    /// The offset that a scroll box last reported: if the caller comes with another, the caller has moved it.
    Vec2 reportedOffset;

private:
    void Listen() {
        const auto noteClick = [this] { wasClicked = true; };
        if (auto* button = Owner().Get<soma::Button>())
            button->OnClick.Add(this, noteClick);
        if (auto* toggle = Owner().Get<soma::Toggle>())
            toggle->OnValueChanged.Add(this, noteClick);
        if (auto* title = Owner().GetInChildren<PointerEvents>()) {
            // Starts from the press, so the distance covered before the drag was recognised counts
            // as well.
            title->OnBeginDrag.Add(this, [this](const PointerEvent& event) { mPointer = event.pressPosition; });
            title->OnDrag.Add(this, [this](const PointerEvent& event) {
                dragged += event.position - std::exchange(mPointer, event.position);
            });
        }
    }

    void LateUpdate() override {
        // Only the root has no parent; it reaches the others by recursion.
        if (!Owner().Parent())
            Sweep();
    }

    Handle<SceneObject> mContent;
    // The keys do not own their text, so a kind must be a string that outlives the element, such
    // as a literal.
    std::map<std::pair<std::string_view, int>, Handle<Element>> mChildren;
    std::map<std::string_view, int> mCounts;
    int mAsked = 0;
    bool mIsAsked = false;
    Vec2 mPointer;
};

Handle<Element> root;
/// Whose body is running.
Handle<Element> container;

Element& Container() {
    if (!root) {
        root = Element::Make("Canvas", nullptr);
        root->Owner().SetName("Gui");
        root->Owner().KeepAcrossScenes();
    }
    // Set at every request, so that the interface follows a change of the screen's size.
    root->Owner().GetOrAdd<CanvasScaler>().SetScaleFactor(Gui::Scale());
    return container ? *container : *root;
}

void Fill(Element& element, const Gui::Body& body) {
    // The destructor puts the outer container back even if the body throws, and nested bodies
    // unwind in order.
    struct Restore {
        Handle<Element> outer;
        ~Restore() { container = outer; }
    } const restore{std::exchange(container, element)};
    body();
}

void Place(Element& element, const GuiRect& rect) {
    auto& transform = RectTransform::Of(element.Owner());
    transform.SetInsetAndSize(Edge::Left, rect.x, rect.width);
    transform.SetInsetAndSize(Edge::Top, rect.y, rect.height);
}

Element& Ask(std::string_view kind, const GuiStyle& style, std::optional<int> id = {}) {
    Element& element = Container().Child(kind, id);
    auto& item = element.Owner().GetOrAdd<LayoutItem>();
    // Set on every call, because the same object may be placed freely in one frame and by the
    // layout in the next.
    item.ignore = style.at.has_value();
    item.grow = style.grow ? 1 : 0;
    if (style.at)
        Place(element, *style.at);
    else
        RectTransform::Of(element.Owner()).SetWantedSize({style.width, style.height});
    return element;
}

void SetCaption(Element& element, Text& text, const std::string& caption) {
    text.text = caption;
    if (!caption.empty())
        element.Owner().SetName(caption);
}

Element& AskWithCaption(std::string_view kind, const std::string& caption, const GuiStyle& style) {
    Element& element = Ask(kind, style);
    // Every template used here must contain a Text, though it may be inactive.
    Text& text = *element.Owner().GetInChildren<Text>(Search::InactiveToo);
    SetCaption(element, text, caption);
    text.color = style.color;
    return element;
}

} // namespace

float Gui::Scale() {
    const Vec2 steps = Vec2(Screen::Extent()) / Vec2(1280, 720);
    // Whole steps only: 2560 by 1440 gives 2, 1920 by 1080 gives 1, and smaller screens stay at 1.
    return std::max(1.f, std::floor(std::min(steps.x, steps.y)));
}

// The caller must keep the returned rectangle and pass it in next time, or a dragged window jumps
// back. The id, not the order of calls, tells windows apart.
GuiRect Gui::Window(int id, GuiRect rect, const std::string& title, const Body& body) {
    Element& window = Ask("Window", {.at = rect}, id);
    if (const Vec2 dragged = std::exchange(window.dragged, {}) / Scale(); dragged != Vec2()) {
        // Enough of the title stays on the screen to take hold of it again.
        constexpr float Grip = 20;
        const Vec2 screen = Vec2(Screen::Extent()) / Scale();
        // On a screen 1280 wide, a window of width 300 may have x from -280 to 1260.
        rect.x = std::max(std::min(rect.x + dragged.x, screen.x - Grip), Grip - rect.width);
        // Subtracted, because pointer positions grow upwards while y is measured down from the
        // top.
        rect.y = std::max(std::min(rect.y - dragged.y, screen.y - Grip), 0.f);
        Place(window, rect);
    }
    SetCaption(window, *window.Owner().Find("Title")->Get<Text>(), title);
    Fill(window, body);
    return rect;
}

void Gui::Row(const Body& body) {
    Fill(Ask("Row", {}), body);
}

void Gui::Box(const GuiStyle& style, const Body& body) {
    Fill(Ask("Box", style), body);
}

Vec2 Gui::ScrollBox(Vec2 offset, const GuiStyle& style, const Body& body) {
    Element& box = Ask("ScrollBox", style);
    ScrollView& view = *box.Owner().Get<ScrollView>();
    Fill(box, body);
    // A caller that hands back the last result leaves the user's scrolling alone. Any other value
    // is applied, after a rebuild that takes in what the body has just added.
    if (offset != box.reportedOffset) {
        Layout::Rebuild(box.Owner());
        view.SetOffset(offset);
    }
    return box.reportedOffset = view.Offset();
}

bool Gui::Button(const std::string& caption, const GuiStyle& style) {
    return std::exchange(AskWithCaption("Button", caption, style).wasClicked, false);
}

bool Gui::Toggle(bool on, const std::string& caption, const GuiStyle& style) {
    Element& element = AskWithCaption("Toggle", caption, style);
    // A click flips the caller's value: true with a click gives false. The caller's value wins
    // over the control's own state, and it is set silently because a change event would be noted
    // as another click.
    on = on != std::exchange(element.wasClicked, false);
    element.Owner().Get<soma::Toggle>()->SetOnSilently(on);
    return on;
}

void Gui::Label(const std::string& text, const GuiStyle& style) {
    AskWithCaption("Label", text, style);
}

} // namespace soma
