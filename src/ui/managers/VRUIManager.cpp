#include "ui/managers/VRUIManager.h"

#include "engine/core/Log.h"
#include "framework/services/ReflectUtil.h"

namespace soma {
namespace {

void Place(SceneObject& object, const Any& posData) {
    if (const SceneObject* place = posData.Get<SceneObject>()) {
        object.SetPosition(place->Position());
        object.SetRotation(place->Rotation());
    } else if (const Vec3* position = posData.As<Vec3>()) {
        object.SetPosition(*position);
    }
}

} // namespace

void VRUIManager::ShowUIView(const std::string& viewName, const Any& uiData, const Any& posData,
                             const Action<>& onCompleted) {
    if (viewName.empty())
        return Log::Error("[UIManger:50:ShowUI] 页面展示错误!_uiViewName为空字符串为空！");
    const Handle<ViewEntry> entry = Find(viewName) ? Find(viewName) : Create(viewName).Get();
    if (!entry)
        return Log::Error("[UIManger:66:ShowUI] 页面展示错误!_baseUI is null！");
    if (entry->IsHiding())
        return entry->WhenNotHiding({this, [=, this] { ShowUIView(viewName, uiData, posData, onCompleted); }});

    const UIViewMode mode = entry->View().UIDisType.mUIViewMode;
    Place(*entry->View().UIObject, posData);
    entry->View().UpdateView(uiData);
    if (!entry)
        return;
    if (mode == UIViewMode::NeedBack) {
        ShowNeedBack(entry, onCompleted);
    } else if (mode == UIViewMode::Normal && !Holds(mShown, entry)) {
        mShown.push_back(entry);
        Reveal(*entry, onCompleted);
    }
}

Handle<ViewEntry> VRUIManager::Create(const std::string& viewName) {
    auto view = ReflectUtil::Create<UIViewBase>(ClassKind::View, viewName);
    if (!view)
        return nullptr;
    const std::string path = TemplatePath(*view, viewName);
    SceneObject* object = LoadTemplate(path);
    if (!object) {
        Log::Error("未加载{}对象，请检查路径是否存在{}或资源包是否未加载！！", viewName, path);
        return nullptr;
    }
    object->SetParent(&Owner());
    return Adopt(viewName, std::move(view), *object);
}

void VRUIManager::ShowNeedBack(Handle<ViewEntry> entry, Action<> onCompleted) {
    if (Holds(mStack, entry))
        return Log::Warning("面板已在栈中！！！");
    onCompleted.Add(entry.Get(), [this, entry] {
        mStack.push_back(entry);
        RevealTop();
    });
    if (mStack.empty())
        onCompleted();
    else
        Conceal(*mStack.back(), onCompleted);
}

void VRUIManager::HideUIView(const std::string& viewName, const Action<>& onCompleted) {
    ViewEntry* entry = Find(viewName);
    if (!entry)
        return Log::Warning("[HideUIView]_baseUI为空!!");
    entry->CancelWaitingShow();
    const UIViewMode mode = entry->View().UIDisType.mUIViewMode;
    if (mode == UIViewMode::Normal)
        HideNormal(*entry, onCompleted);
    else if (mode == UIViewMode::NeedBack)
        HideNeedBack(onCompleted);
}

void VRUIManager::HideNormal(ViewEntry& entry, Action<> onCompleted) {
    if (!Holds(mShown, &entry))
        return Log::Warning("HideNormalUIView   _baseUI为空！！");
    onCompleted.Add([name = entry.name] { Log::Info("HideView{}", name); });
    Conceal(entry, onCompleted);
}

void VRUIManager::HideNeedBack(Action<> onCompleted) {
    if (mStack.empty())
        return Log::Warning("[HideNeedBackUIView]栈为空{}", mStack.size());
    ViewEntry* top = mStack.back();
    onCompleted.Add(top, [this, top] {
        std::erase(mStack, top);
        RevealTop();
    });
    Conceal(*top, onCompleted);
}

} // namespace soma
