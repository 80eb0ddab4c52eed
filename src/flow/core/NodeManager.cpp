/*
 * Trees are kept by id in `dicNodeTree`, and roots registered as nodes also in `nodeTreeList`,
 * which `StartRunNode` copies into the list that `LateUpdate` ticks. Removing a tree only blanks
 * its places in the two lists; the next `LateUpdate` sweeps them out before it ticks. Messages
 * take a separate path, from `Dispatch` through `dict` to the listeners of one id.
 */
#include "flow/core/NodeManager.h"

#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "flow/core/NodeUtil.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/objects/SceneObjctManager.h"

namespace soma::flow {

void NodeManager::Clear() {
    runNodeTreeList.clear();
    nodeTreeList.clear();
    dict.clear();
    dicNodeTree.clear();
}

void NodeManager::RemoveListener(const std::string& msgID, const IMessageNode& node) {
    const auto listeners = dict.find(msgID);
    if (listeners == dict.end())
        return;
    std::erase_if(listeners->second, [&](const IMessageNode* listener) { return !listener || listener == &node; });
    // An id without listeners keeps no entry, since `Dispatch` takes an entry to mean that
    // somebody listens.
    if (listeners->second.empty())
        dict.erase(listeners);
}

void NodeManager::Dispatch(const std::string& msgID, const Any& data) {
    // A listener that has been destroyed is no longer registered.
    if (const auto listeners = dict.find(msgID); listeners != dict.end()) {
        std::erase_if(listeners->second, std::logical_not());
        if (listeners->second.empty())
            dict.erase(listeners);
    }
    // The message is not kept: a listener that registers later does not receive it.
    if (!dict.contains(msgID))
        return soma::Log::Info("该消息ID没有注册：{}", msgID);
    // Looked up anew for each step: a listener may add others, which are then reached too.
    for (std::size_t i = 0; dict.contains(msgID) && i < dict[msgID].size(); ++i)
        if (IMessageNode* listener = dict[msgID][i])
            listener->Excute(data);
}

void NodeManager::AddNodeTree(const std::string& id) {
    if (RefuseTaken(id))
        return;
    const auto description = Builtin::Load<NodeInfoList>(id);
    const auto nodes = description ? NodeUtil::CreateNodes(*description) : Fail("there is no such description");
    // On failure the id stays free. On success `front` is valid, because `CreateNodes` refuses a
    // description without nodes.
    if (!nodes)
        soma::Log::Error("Node tree \"{}\": {}", id, nodes.error());
    else
        dicNodeTree[id] = nodes->front();
}

void NodeManager::AddNodeTree(const std::string& id, IBaseNode& root) {
    if (RefuseTaken(id))
        return;
    dicNodeTree[id] = &root;
    nodeTreeList.emplace_back(&root);
}

void NodeManager::RemoveNodeTree(const std::string& id) {
    if (IBaseNode* root = GetNode(id))
        Retire(*root);
    dicNodeTree.erase(id);
}

void NodeManager::RemoveAllNodeTree() {
    // `Retire` empties places in this very list but never changes its length, so the loop stays
    // valid. A root registered under two ids has both places emptied and is disposed once.
    for (IBaseNode* root : nodeTreeList)
        if (root)
            Retire(*root);
    dicNodeTree.clear();
}

IBaseNode* NodeManager::GetNode(const std::string& id) const {
    const auto found = dicNodeTree.find(id);
    return found == dicNodeTree.end() ? nullptr : found->second.Get();
}

void NodeManager::SendMessage(int areaCode, std::string_view eventCode, const Any& data) {
    ManagerCenter::Dispatch(areaCode, eventCode, data);
}

SceneObject* NodeManager::GetSceneObject(std::string_view id) {
    SceneObject* object = FindRegistered(id);
    if (object)
        soma::Log::Info("{}", object->Name());
    return object;
}

void NodeManager::LateUpdate() {
    for (auto* roots : {&nodeTreeList, &runNodeTreeList})
        std::erase_if(*roots, std::logical_not());
    // Goes by index and tests each place, as a tick may retire roots or replace the list. With
    // roots A, B and C, if A's tick retires B, place 1 becomes empty and C is still ticked at
    // place 2.
    for (std::size_t i = 0; i < runNodeTreeList.size(); ++i)
        if (IBaseNode* root = runNodeTreeList[i])
            Guarded([root] { root->Tick(); });
}

SceneObject* NodeManager::FindRegistered(std::string_view id) {
    return id.empty() ? nullptr : SceneObjctManager::Instance().GetObject(id);
}

bool NodeManager::RefuseTaken(const std::string& id) const {
    if (GetNode(id))
        soma::Log::Info("已包含该节点树：{}", id);
    // An id whose root has been destroyed counts as free and can be used again.
    return GetNode(id) != nullptr;
}

void NodeManager::Retire(IBaseNode& root) {
    // The places are emptied before the disposal, so the running list no longer reaches the root.
    // Entries in `dicNodeTree` are left to the callers.
    for (auto* roots : {&nodeTreeList, &runNodeTreeList})
        for (Handle<IBaseNode>& listed : *roots)
            if (listed == &root)
                listed = nullptr;
    root.Dispose();
}

} // namespace soma::flow
