#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/SceneObject.h"
#include "flow/core/IBaseNode.h"
#include "flow/core/NodeManager.h"

namespace soma::flow {

/// A node on a scene object of its own, whose name shows how far the node has come. Many nodes look objects up when
/// they are created, so a scene lists its registered objects before its trees.
class MonoBaseNode : public Component, public IBaseNode {
public:
    NodeState nodeState = NodeState::READY;

    NodeState GetNodeState() const { return nodeState; }
    const std::string& ID() const override { return mID; }
    void SetID(std::string id) override { mID = std::move(id); }
    const std::string& NodeName() const override { return Owner().Name(); }
    void SetNodeName(std::string name) override { mNodeName = std::move(name); }
    /// Takes the object's present name as the node's own.
    void SetNodeName() { mNodeName = mInitName = Owner().Name(); }

    NodeState Tick() override;
    void OnEnter() override {}
    NodeState OnRun() override { return NodeState::RUNNING; }
    void OnExit() override {}
    void OnReset() override;
    void OnStop() override;
    /// Destroys the component and leaves its object.
    void Dispose() override { Destroy(); }

    /// From the registry of named objects.
    static SceneObject* GetSceneObject(std::string_view id) { return NodeManager::GetSceneObject(id); }
    template <class T>
    static T* GetClassObject(std::string_view id) {
        return NodeManager::GetClassObject<T>(id);
    }

    void Describe(Fields& fields) override { fields.Add("ID", mID); }

protected:
    void Created() override { SetNodeName(); }
    void Complete() { nodeState = NodeState::COMPLETE; }

    bool isOnEnter = false;

private:
    void ShowState(std::string_view suffix);

    std::string mID;
    std::string mNodeName;
    std::string mInitName;
    bool isOnRun = false;
    bool isOnExit = false;
};

/// A node that does something.
class ActionNode : public MonoBaseNode {
public:
    /// Whether an action with a lasting effect completes only when that has ended.
    bool IsWait = false;

    virtual void SetAttribute() {}
    NodeState OnRun() override { return nodeState; }
    void Describe(Fields& fields) override;

protected:
    /// What to hand to whoever does the work. A node that does not wait completes here and hands over nothing.
    Action<> Completion();
    NodeState RunningWhile(bool busy) const { return IsWait && busy ? NodeState::RUNNING : NodeState::COMPLETE; }
    /// From the registry; an error is logged if it is not there.
    SceneObject* RequireTarget(std::string_view name) const;
};

/// A node that completes once it has been told of something.
class Condition : public MonoBaseNode {
public:
    virtual void Check(const Any& data);

    void OnEnter() override { isSuccess = false; }
    NodeState OnRun() override { return nodeState = isSuccess ? NodeState::COMPLETE : NodeState::RUNNING; }
    void OnReset() override;
    void OnStop() override;

protected:
    bool isSuccess = false;
};

} // namespace soma::flow
