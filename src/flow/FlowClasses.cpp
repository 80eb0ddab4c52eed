/*
 * Makes the flow classes known to the class registry, then announces to the framework the area in
 * which nodes receive messages and the codes used there. Shared bases such as TweenAction,
 * AudioAction and RelativeAction are left out of the lists, which name the concrete nodes. A new
 * node class needs an entry here as well as its own header.
 */
#include "flow/FlowClasses.h"

#include "flow/actions/AnimationActions.h"
#include "flow/actions/AudioActions.h"
#include "flow/actions/PlacingActions.h"
#include "flow/actions/TimingActions.h"
#include "flow/actions/TweenActions.h"
#include "flow/actions/ViewActions.h"
#include "flow/composites/CompositeNode.h"
#include "flow/core/NodeControllor.h"
#include "flow/core/NodeInfo.h"
#include "flow/decorators/Decorator.h"
#include "flow/decorators/RootNode.h"
#include "flow/messages/SendMessageToCenter.h"
#include "framework/services/ReflectUtil.h"

namespace soma {

void RegisterFlowClasses() {
    using namespace flow;
    RegisterClasses<NodeInfoList, RootNode, TestNode>();
    RegisterClasses<SequenceNode, SelectorNode, ParallelNode, VRPCSelectorNode>();
    RegisterClasses<DoMove, DoRotation, DoLocalRotation, DoScale, Rotate, DoTransform>();
    RegisterClasses<SetActive, SetParent, BindObject, SetPosition, SetAngle>();
    // The using directive sets flow's names beside soma's, so a bare Log would be ambiguous
    // wherever soma::Log is visible too.
    RegisterClasses<flow::Log, Delay, PlayAnimation, PlayAnimator, WaitAnimationCompleted>();
    RegisterClasses<PlayAudio, PlayAudioByEvent, SetTexture, VRUIShowAction, VRUIHideAction>();
    RegisterClasses<SendMessageNode, SendMessageToCenter, WaitMessageNode, WaitMessageNodeByString, WaitTrigger>();
    RegisterClasses<PlayNode, WatiNodeCompleted, StopNode, StopSomeNode, ResetNode>();
    ManagerCenter::RegistArea<NodeModuleManager>(AreaCode::NODE);
    ReflectUtil::RegistCodeClass(ClassOf<NodeEventCode>(), NodeEventCode::All);
}

} // namespace soma
