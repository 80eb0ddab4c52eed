/*
 * Runs two node trees, one laid out in the scene and one built from a description, and lists the
 * names of the steps of the one last started. A start button resets both trees, waits for the next
 * frame and then sends the message that its tree waits for. Apart from that, `TweenReceiver`
 * listens for messages that carry its object's ID, and starts or stops the movement of that
 * object.
 */
#include "shell/dev/FlowTour.h"

#include "camera/CameraControlManager.h"
#include "engine/animation/Tween.h"
#include "flow/core/NodeControllor.h"
#include "framework/bus/MessageData.h"
#include "framework/services/SimpleContext.h"
#include "resources/builtin/ResourceLoader.h"
#include "ui/managers/VRUIManager.h"

namespace soma {

void FlowTour::Describe(Fields& fields) {
    fields.Add("start", mStart);
    fields.Add("startBuilt", mStartBuilt);
    fields.Add("reset", mReset);
    fields.Add("steps", mSteps);
    fields.Add("tour", mTour);
    fields.Add("description", mDescription);
}

void FlowTour::FirstFrame() {
    SimpleContext::Regist<IResLoad>(&ResourceLoader::Instance());
    VRUIManager::Instance().Initialize("WorldUI");
    CameraControlManager::Instance().OnInit();

    auto& manager = flow::NodeManager::Instance();
    manager.AddNodeTree(mDescription);
    // The result is null if there is no such node or it is of another type. The second start
    // button is then disabled, and `Reset` passes over the missing tree.
    mBuiltTour = dynamic_cast<flow::MonoBaseNode*>(manager.GetNode(mDescription));
    // A description that failed to build has been logged; the laid-out tour runs without it.
    if (mBuiltTour)
        manager.AddNodeTree(mDescription + "/running", *mBuiltTour);
    mStartBuilt->SetInteractable(mBuiltTour);
    manager.StartRunNode();
    // The laid-out tour is listed until a start button chooses a tree.
    mShown = mTour;

    mStart->OnClick.Add(this, [this] { Start(Run(mTour, "TOUR")); });
    mStartBuilt->OnClick.Add(this, [this] { Start(Run(mBuiltTour, "BUILT_TOUR")); });
    mReset->OnClick.Add(this, &FlowTour::Reset);
}

void FlowTour::Update() {
    if (!mShown)
        return;
    std::vector<std::string> names;
    // These are the direct children, so steps nested deeper are not listed.
    for (const SceneObject* step : mShown->Owner().Children())
        names.push_back(step->Name());
    mSteps->text = fmt::format("{}", fmt::join(names, "\n"));
}

Routine FlowTour::Run(Handle<flow::MonoBaseNode> tree, std::string message) {
    Reset();
    mShown = tree;
    // A message is lost unless its node has been entered, which takes a tick.
    co_await NextFrame();
    ManagerCenter::Dispatch(AreaCode::NODE, flow::NodeEventCode::NODE_SEND_MSSAGE, message);
}

void FlowTour::Reset() {
    // Both are reset whichever is to start, so a tour that is still running does not go on beside
    // the new one.
    for (flow::MonoBaseNode* tree : {mTour, mBuiltTour})
        if (tree)
            tree->OnReset();
}

void TweenReceiver::OnInit() {
    ObjectControlBase::OnInit();
    // An object with the ID "Ball" listens for "Ball_TWEEN_START", "Ball_TWEEN" and
    // "Ball_TWEEN_STOP".
    Bind({ObjectID() + "_TWEEN_START", ObjectID() + "_TWEEN", ObjectID() + "_TWEEN_STOP"});
}

void TweenReceiver::Excute(std::string_view, const Any& message) {
    // Any of the three messages first stops the running movement, so tweens never compete for the
    // object. What follows depends on the type of the message, not on its code: one with neither
    // payload just stops the object, and the longer payload adds an action to run on completion.
    Tween::KillAll(Owner());
    if (const auto* request = message.As<MessageData<std::string, int, float>>())
        MoveTo(request->Arg1, request->Arg2, request->Arg3, {});
    else if (const auto* awaited = message.As<MessageData<std::string, int, float, Action<>>>())
        MoveTo(awaited->Arg1, awaited->Arg2, awaited->Arg3, awaited->Arg4);
}

void TweenReceiver::MoveTo(const std::string& target, int ease, float seconds, const Action<>& done) {
    // The ease travels as an int and must be a value of `Ease`. If no object has the target's
    // name, no tween starts.
    if (const SceneObject* destination = flow::NodeManager::GetSceneObject(target))
        Tween::Move(Owner(), destination->Position(), seconds).SetEase(static_cast<Ease>(ease)).OnComplete(done);
}

} // namespace soma
