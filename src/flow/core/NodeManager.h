#pragma once

#include <map>
#include <vector>

#include "flow/core/IBaseNode.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma::flow {

/// Keeps the node trees, ticks the running ones after all other work of a frame, and delivers node messages. A root or
/// listener that is destroyed is no longer there.
class NodeManager : public MonoSingleton<NodeManager> {
public:
    /// Runs every root that was registered with its node.
    void StartRunNode() { runNodeTreeList = nodeTreeList; }
    /// Forgets everything and disposes nothing.
    void Clear();

    void RegistListener(const std::string& msgID, IMessageNode& node) { dict[msgID].emplace_back(&node); }
    void RemoveListener(const std::string& msgID) { dict.erase(msgID); }
    void RemoveListener(const std::string& msgID, const IMessageNode& node);
    void Dispatch(const std::string& msgID, const Any& data = {});

    /// Builds the tree of the built-in description `id`. `StartRunNode` does not start it: tick `GetNode(id)`, or
    /// register that root under a second id.
    void AddNodeTree(const std::string& id);
    void AddNodeTree(const std::string& id, IBaseNode& root);
    void RemoveNodeTree(const std::string& id);
    void RemoveAllNodeTree();
    IBaseNode* GetNode(const std::string& id) const;

    static void SendMessage(int areaCode, std::string_view eventCode, const Any& data);
    /// From the registry of named objects.
    static SceneObject* GetSceneObject(std::string_view id);
    template <class T>
    static T* GetClassObject(std::string_view id) {
        SceneObject* object = FindRegistered(id);
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
            return object ? object->Get<T>() : nullptr;
    }

protected:
    void LateUpdate() override;

private:
    static SceneObject* FindRegistered(std::string_view id);
    bool RefuseTaken(const std::string& id) const;
    /// Empties the root's places without moving the others, as the running list may be in the middle of a tick.
    void Retire(IBaseNode& root);

    std::map<std::string, std::vector<Handle<IMessageNode>>> dict;
    std::map<std::string, Handle<IBaseNode>> dicNodeTree;
    std::vector<Handle<IBaseNode>> nodeTreeList;
    std::vector<Handle<IBaseNode>> runNodeTreeList;
};

} // namespace soma::flow
