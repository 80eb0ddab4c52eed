/*
 * Shows and hides views on a canvas, with their entries cached by name. Showing finds or creates
 * an entry, raises it, hands it the data, makes room according to its mode, lists it and reveals
 * it. Hiding conceals it and passes follow-up work along as a callback. Views that need a way back
 * wait in `mStack`, the others are in `mShown`; `mPopups` and `mFrozen` cut across both. Views can
 * call back into the manager, so handles are checked again after such calls.
 */
#include "ui/managers/UIManager.h"

#include <algorithm>

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "framework/services/ReflectUtil.h"
#include "ui/UIUtil.h"

namespace soma {
namespace {

// The order must match the values of `UIViewType`, which index `mRoots`.
constexpr std::array RootNames{"NormalRoot", "FixedRoot", "PopupRoot"};
constexpr Color BackgroundColor{10 / 255.f, 10 / 255.f, 10 / 255.f, 0.5f};

bool IsPopup(const ViewEntry& entry) {
    return entry.View().UIDisType.mUIViewType == UIViewType::Popup;
}

bool HasBackground(const ViewEntry* entry) {
    return entry->View().UIDisType.mUIPierceType == UIPierceType::WithBg;
}

bool GivesWay(const ViewEntry* entry) {
    return !entry->IsHiding() && entry->View().UIDisType.mUIHideType == UIHideType::HideIfOtherShow;
}

} // namespace

void UIManager::Initialize(const std::string& uiPath) {
    UIPath = uiPath;
    Clear();
    // An empty path is logged but does not stop the set-up: a canvas found by its tag can still
    // serve.
    if (UIPath.empty())
        Log::Error("UI 资源路径为空!");
    if (!mCanvas)
        mCanvas = World::FindWithTag("UICanvas");
    if (!mCanvas)
        mCanvas = LoadTemplate(UIPath + "/UICanvas");
    if (!mCanvas)
        return Log::Error("没有加载到Canvas，请检查路径是否正确！或没有设置Canvas Tag");
    mCanvas->SetParent(&Owner());
    mCanvas->KeepAcrossScenes();
    for (std::size_t i = 0; i < mRoots.size(); ++i) {
        if (!mRoots[i])
            mRoots[i] = SceneObject::Create(RootNames[i]);
        UIUtil::AddChildForCanvas(*mCanvas, *mRoots[i]);
    }
}

void UIManager::Clear() {
    mPopups.clear();
    mFrozen.clear();
    CancelColliderBg();
    UIManagerBase::Clear();
}

void UIManager::ShowUIView(const std::string& viewName, const Any& uiData, const Any&, const Action<>& onCompleted) {
    // The cache comes first, so one name keeps one entry. The unnamed position argument is not
    // used here.
    if (ViewEntry* cached = Find(viewName))
        Show(cached, uiData, onCompleted);
    else if (viewName.empty())
        Log::Error("[UIManger:130:ShowUIView] 页面展示错误!_viewName为空字符串或_uiBase为空！");
    else if (auto view = ReflectUtil::Create<UIViewBase>(ClassKind::View, viewName))
        Show(Create(viewName, std::move(view)), uiData, onCompleted);
}

Handle<ViewEntry> UIManager::Create(const std::string& viewName, std::unique_ptr<UIViewBase> view) {
    const std::string path = TemplatePath(*view, view->UIPrefabName());
    SceneObject* root = GetUIViewRoot(*view);
    // A missing root and a failed load end alike: null goes back, `Show` returns at once and
    // `onCompleted` is not called.
    SceneObject* object = root ? LoadTemplate(path) : nullptr;
    if (!object) {
        Log::Error("加载对象失败，资源路径为：{}", path);
        return nullptr;
    }
    // A template that names no rectangle fills the screen.
    RectTransform::Of(*object);
    UIUtil::AnchorUIChild(*root, *object);
    return Adopt(viewName, std::move(view), *object);
}

// Any call into a view may clear the manager; `entry` then reads as null.
void UIManager::Show(Handle<ViewEntry> entry, const Any& uiData, const Action<>& onCompleted) {
    if (!entry)
        return;
    // A view on its way out cannot be revealed yet, so the whole call is repeated once it is
    // hidden. `HideUIView` can cancel that wait.
    if (entry->IsHiding())
        return entry->WhenNotHiding({this, [=, this] { Show(entry, uiData, onCompleted); }});
    const bool isListed = Holds(mShown, entry) || Holds(mStack, entry);
    const UIViewMode mode = entry->View().UIDisType.mUIViewMode;
    Raise(*entry);
    entry->View().UpdateView(uiData);
    if (!entry)
        return;
    // A repeated show stops here: it neither makes room nor enters a list twice.
    if (isListed)
        return entry->View().ShownAgain(onCompleted);
    // Done before the entry is listed; otherwise a view that clears out all others would hide
    // itself along with them.
    MakeRoom(mode);
    if (!entry)
        return;
    ListPopup(*entry);
    // Once shown by name, the view must not be reshown later as a frozen one.
    std::erase(mFrozen, entry);
    (mode == UIViewMode::NeedBack ? mStack : mShown).push_back(entry);
    Reveal(*entry, onCompleted);
}

void UIManager::Raise(ViewEntry& entry) {
    // Raising the shown ones in list order keeps their order among themselves; the entry then goes
    // above them.
    if (Holds(mShown, &entry))
        for (const ViewEntry* shown : mShown)
            shown->View().UIObject->SetAsLastSibling();
    else
        mCurrent = entry;
    entry.View().UIObject->SetAsLastSibling();
}

void UIManager::MakeRoom(UIViewMode mode) {
    if (mode == UIViewMode::Normal) {
        // Just the first that gives way is hidden, even if several could.
        if (const auto first = std::ranges::find_if(mShown, GivesWay); first != mShown.end())
            Hide(**first, {});
    } else if (mode == UIViewMode::NeedBack) {
        // The covered view stays on the stack, for `RevealTop` to bring back.
        if (!mStack.empty() && !mStack.back()->IsHiding())
            Conceal(*mStack.back(), {});
    } else {
        // Works on a copy, as hiding may change the lists. A handle may also become null when an
        // earlier view is hidden.
        Entries others = std::exchange(mStack, {});
        others.insert(others.end(), mShown.begin(), mShown.end());
        for (const Handle<ViewEntry>& other : others)
            if (other && other->IsHiding())
                UnlistPopup(*other);
            else if (other)
                Hide(*other, {});
    }
}

void UIManager::HideUIView(const std::string& viewName, const Action<>& onCompleted) {
    ViewEntry* entry = Find(viewName);
    if (!entry)
        return;
    // Otherwise a show waiting for the fade would bring the view back after this call.
    entry->CancelWaitingShow();
    if (Holds(mShown, entry))
        return Hide(*entry, onCompleted);
    UnlistPopup(*entry);
    std::erase(mFrozen, entry);
    if (entry->View().UIDisType.mUIViewMode == UIViewMode::NeedBack && !mStack.empty()) {
        ViewEntry& top = *mStack.back();
        // With A below B, B is popped before it hides, so `RevealTop` finds A on top once B is
        // gone.
        mStack.pop_back();
        Action<> done = onCompleted;
        done.Add(this, &UIManager::RevealTop);
        Hide(top, done);
    }
}

void UIManager::Hide(ViewEntry& entry, Action<> onCompleted) {
    // Done before the fade, so the popup stops answering Escape at once.
    UnlistPopup(entry);
    std::erase(mFrozen, &entry);
    // It may be frozen again while it fades, and must not come back with the others.
    Action<> done(this, [this, &entry] { std::erase(mFrozen, &entry); });
    done.Add(onCompleted);
    Conceal(entry, done);
}

void UIManager::HideUICurrentView() {
    if (mCurrent)
        HideUIView(mCurrent->name);
}

void UIManager::Update() {
    UIManagerBase::Update();
    if (!Input::WasPressed(Key::Escape) || TextInput::IsActive())
        return;
    // The popup shown last that answers the key.
    for (auto popup = mPopups.rbegin(); popup != mPopups.rend(); ++popup)
        if (*popup && !(*popup)->IsHiding() && (*popup)->View().Escape())
            return;
}

void UIManager::ListPopup(ViewEntry& entry) {
    if (!IsPopup(entry))
        return;
    // A newly shown background goes to the end before the popup does, which puts it right below
    // the popup.
    if (HasBackground(&entry))
        SetColliderBg();
    entry.View().UIObject->SetAsLastSibling();
    if (!Holds(mPopups, &entry))
        mPopups.emplace_back(entry);
}

void UIManager::UnlistPopup(ViewEntry& entry) {
    if (!IsPopup(entry))
        return;
    std::erase(mPopups, &entry);
    // The background moves under the first popup left that needs it. With it at 0, A at 1 and B at
    // 2, unlisting A sets it to 1, just below B.
    if (const auto blocking = std::ranges::find_if(mPopups, HasBackground); blocking == mPopups.end())
        CancelColliderBg();
    else if (HasBackground(&entry) && mBackground)
        mBackground->SetSiblingIndex((*blocking)->View().UIObject->SiblingIndex() - 1);
    entry.View().UIObject->SetAsFirstSibling();
}

void UIManager::SetColliderBg() {
    // One background serves all blocking popups, and is not moved when more are opened.
    if (mBackground && mBackground->IsActive())
        return;
    if (!mBackground) {
        mBackground = SceneObject::Create("ColliderBackground");
        UIUtil::AddChildForCanvas(*mRoots[std::to_underlying(UIViewType::Popup)], *mBackground);
        mBackground->Add<Image>().color = BackgroundColor;
    }
    mBackground->SetActive(true);
    mBackground->SetAsLastSibling();
}

void UIManager::CancelColliderBg() {
    if (SceneObject* background = std::exchange(mBackground, nullptr))
        background->DestroyNow();
}

ViewEntry* UIManager::ShownOrWarn(const std::string& viewName) const {
    if (ViewEntry* entry = Find(viewName); Holds(mShown, entry))
        return entry;
    Log::Warning("该页面不在页面显示列表中:{}", viewName);
    return nullptr;
}

void UIManager::Freeze(ViewEntry& entry) {
    if (Holds(mFrozen, &entry))
        return;
    mFrozen.emplace_back(entry);
    entry.View().FreezeView();
}

void UIManager::FreezeUIView(const std::string& viewName) {
    if (ViewEntry* entry = ShownOrWarn(viewName))
        Freeze(*entry);
}

void UIManager::ReshowUIView(const std::string& viewName) {
    // The count erased tells whether the view was frozen; if not, nothing is reshown.
    if (ViewEntry* entry = ShownOrWarn(viewName); entry && std::erase(mFrozen, entry) > 0)
        entry->View().ReShowView();
}

void UIManager::FreezeCurrentShowUIViews() {
    // Goes by active objects, so views still fading out are caught as well.
    for (ViewEntry* entry : All())
        if (entry && entry->View().UIObject && entry->View().UIObject->IsActive())
            Freeze(*entry);
}

void UIManager::ReShowFreezeUIViews() {
    // Emptied before the loop, so a view that freezes another while reshowing does not disturb it.
    for (const ViewEntry* entry : std::exchange(mFrozen, {}))
        if (entry)
            entry->View().ReShowView();
}

SceneObject* UIManager::GetUIViewRoot(const UIViewBase& view) const {
    return mRoots.at(std::to_underlying(view.UIDisType.mUIViewType));
}

void UIManager::SetResolution(Vec2 referenceResolution) {
    if (mCanvas)
        mCanvas->GetOrAdd<CanvasScaler>().SetReferenceResolution(referenceResolution);
    else
        Log::Error("CanvasObject is null!");
}

bool UIManager::IsPointerOnGUI() const {
    return EventSystem::IsPointerOverUI();
}

} // namespace soma
