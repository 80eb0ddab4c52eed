/*
 * Builds trees of flow nodes from records, as a description would give them, and checks their
 * states, their effects on the scene and the errors for bad records. Node makes a record, Build
 * turns records into nodes, and Run also hands the first node to the NodeManager as the root of a
 * tree and starts it. After that a test lets time pass with Frames or Pass, sends messages, and
 * reads node states, node names or the log. The nodes come back in the order of the records, so
 * the tests reach them by index.
 */
#include "flow/FlowClasses.h"
#include "flow/actions/AudioActions.h"
#include "flow/actions/TweenActions.h"
#include "flow/core/NodeControllor.h"
#include "flow/core/NodeUtil.h"
#include "flow/decorators/Decorator.h"
#include "framework/FrameworkClasses.h"
#include "framework/bus/MessageData.h"
#include "framework/objects/ObjectControlBase.h"
#include "support/EngineTest.h"

namespace soma::flow {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The id is given twice, and the tests expect a node's name to be its ID plus a mark for its
// state. The type goes without its namespace, which is put in front here.
NodeInfo Node(std::string id, std::string type, Parameters parameters = {}, std::vector<std::string> children = {}) {
    NodeInfo node{id, id, "SOMA.Flow." + type, {}, std::move(children)};
    for (auto& [name, value] : parameters)
        node.FieldList.push_back({name, "", value});
    return node;
}

class FlowTest : public test::EngineTest {
protected:
    // The classes have to be registered before the first Build, which looks node types up by name.
    // The ball, a member with an initialiser, already exists when this body runs.
    FlowTest() {
        RegisterFrameworkClasses();
        RegisterFlowClasses();
        ball.Add<ObjectControlBase>();
    }

    static Result<std::vector<MonoBaseNode*>> Build(std::vector<NodeInfo> records) {
        NodeInfoList description;
        description.NodeList = std::move(records);
        return NodeUtil::CreateNodes(description);
    }

    // The first record must be the root. Changes a test makes to the nodes right after this call
    // still come before the first frame.
    static std::vector<MonoBaseNode*> Run(std::vector<NodeInfo> records) {
        const auto nodes = Build(std::move(records)).value();
        NodeManager::Instance().AddNodeTree("tree", *nodes.front());
        NodeManager::Instance().StartRunNode();
        return nodes;
    }

    static void Send(const Any& payload) {
        ManagerCenter::Dispatch(AreaCode::NODE, NodeEventCode::NODE_SEND_MSSAGE, payload);
    }

    static NodeInfo Move() {
        return Node(
            "move", "DoMove",
            {{"MoveObjectName", "Ball"}, {"TargetPosition", "(3.0, 0.0, 0.0)"}, {"Duration", "1"}, {"IsWait", "true"}});
    }

    // Counts whole lines equal to the text since the test began, so the number grows from round to
    // round.
    int Logged(const std::string& line) const { return std::ranges::count(log.Lines(LogKind::Info), line); }

    SceneObject& ball = SceneObject::Create("Ball");
};

TEST_F(FlowTest, ASequenceWaitsMovesPausesSoundsAndLogsAndRunsAgainAfterAReset) {
    const auto nodes = Run({Node("all", "SequenceNode", {}, {"wait", "move", "pause", "sound", "say"}),
                            Node("wait", "WaitMessageNode", {{"NodeMessageCode", "GO"}}), Move(),
                            Node("pause", "Delay", {{"delayTime", "0.5"}}),
                            Node("sound", "PlayAudio", {{"ClipPath", "Flow/Chime"}, {"IsWait", "True"}}),
                            Node("say", "Log", {{"LogContent", "there"}})});
    for (const int round : {1, 2}) {
        Pass(1);
        // A message that wraps the code together with a value does not release the waiting node;
        // the bare code sent further down does.
        Send(MessageData<Any, Any>{"GO", 5});
        Pass(1);
        EXPECT_EQ(ball.Position().x, 0);
        // The suffix means "running"; the one expected at the end of the round means "finished".
        EXPECT_EQ(nodes[1]->NodeName(), "wait[执行中....]");

        Send("GO");
        // One frame goes to the message, then 15 frames at 30 a second are half of the move's
        // second: half of 3 is 1.5.
        Frames(1 + 15);
        EXPECT_NEAR(ball.Position().x, 1.5, 1e-3);
        Frames(15);
        EXPECT_EQ(ball.Position().x, 3);
        // The delay takes 0.5 of these seconds, which leaves the chime about 0.4, less than its
        // length. As IsWait is set, the log line has to wait for it.
        Pass(0.9f);
        EXPECT_EQ(Logged("there"), round - 1) << "the sound is still playing";
        Pass(1);
        EXPECT_EQ(Logged("there"), round);
        for (const MonoBaseNode* node : nodes)
            EXPECT_EQ(node->NodeName(), node->ID() + "[完毕]");

        nodes[0]->OnReset();
        for (const MonoBaseNode* node : nodes)
            EXPECT_EQ(node->NodeName(), node->ID());
        // The reset concerns the nodes, so the ball is put back by hand for the second round to
        // start from 0 too.
        ball.SetPosition({});
    }
}

TEST_F(FlowTest, AStopHaltsAMoveAndTheSequenceGoesOnAlsoInASecondVisit) {
    for (const int visit : {1, 2}) {
        ball.SetPosition({});
        const auto nodes =
            Run({Node("all", "SequenceNode", {}, {"move", "say"}), Move(), Node("say", "Log", {{"LogContent", "on"}})});
        Frames(1 + 10);
        // After 10 of 30 frames the ball is at 1. Stopping leaves it there and counts as the end
        // of the step, so "say" runs.
        nodes[1]->OnStop();
        Pass(1);
        EXPECT_NEAR(ball.Position().x, 1, 1e-3);
        EXPECT_EQ(Logged("on"), visit);
        // The next visit adds a tree under the same name, so this one is removed first.
        nodes[0]->Owner().DestroyNow();
        Frames();
    }
}

TEST_F(FlowTest, CompositesReportWhatTheirChildrenDo) {
    struct Case {
        std::string composite;
        std::vector<std::string> children;
        NodeState expected;
    };
    using enum NodeState;
    const Case cases[] = {{"SequenceNode", {}, COMPLETE},
                          {"SequenceNode", {"done", "fails"}, RUNNING},
                          {"SelectorNode", {"runs", "done"}, COMPLETE},
                          {"SelectorNode", {"runs", "fails"}, READY},
                          {"ParallelNode", {"done", "fails"}, RUNNING},
                          {"ParallelNode", {"fails"}, FAILURE},
                          {"ParallelNode", {}, COMPLETE}};
    for (const auto& [composite, children, expected] : cases) {
        // A SelectorNode without children serves as the child that fails, and a delay of 9 seconds
        // as the one still running. Children a case does not list are built all the same but stay
        // outside "top".
        const auto nodes = Build({Node("top", composite, {}, children), Node("done", "Log"),
                                  Node("fails", "SelectorNode"), Node("runs", "Delay", {{"delayTime", "9"}})});
        // A single tick is made, so the table holds the state after the first pass, not the final
        // outcome.
        EXPECT_EQ(nodes.value()[0]->Tick(), expected) << composite << " of " << children.size();
    }
}

TEST_F(FlowTest, ABadDescriptionGivesAnErrorAndLeavesNothing) {
    const std::pair<NodeInfo, std::string> cases[] = {
        {Node("bad", "Nothing"), "not a class of node"},
        {Node("bad", "NodeInfoList"), "not a class of node"},
        {Node("bad", "Delay", {{"delayTime", "1,5"}}), "delayTime"},
        {Node("bad", "DoMove", {{"TargetPosition", "(1, 2)"}}), "three numbers"},
        {Node("bad", "DoMove", {{"EaseType", "Wobble"}}), "EaseType"},
        {Node("bad", "SequenceNode", {}, {"absent"}), "no child"},
        {Node("bad", "SequenceNode", {}, {"top"}), "cycle"},
        {Node("bad", "SequenceNode", {}, {"wait"}), "already under \"top\""}};
    // In each case some nodes are described correctly, so comparing the roots before and after
    // shows that a failed build also removes what it had already made.
    const auto roots = World::Roots();
    for (const auto& [bad, reason] : cases) {
        const auto built = Build({Node("top", "SequenceNode", {}, {"wait", "bad"}),
                                  Node("wait", "WaitMessageNode", {{"NodeMessageCode", "GO"}}), bad});
        ASSERT_FALSE(built) << reason;
        EXPECT_THAT(built.error(), testing::HasSubstr(reason));
        EXPECT_EQ(World::Roots(), roots);
    }
    EXPECT_THAT(Build({}).error(), testing::HasSubstr("no node"));
}

struct Listener : Component, IMessageNode {
    void Excute(const Any&) override {}
};

TEST_F(FlowTest, AListenerThatIsDestroyedIsNoLongerRegistered) {
    SceneObject& object = SceneObject::Create("Listener");
    NodeManager::Instance().RegistListener("CUE", object.Add<Listener>());
    object.DestroyNow();
    NodeManager::Instance().Dispatch("CUE");
    // The line says that this message ID is not registered: destroying the component took it off
    // the list, and the dispatch found nobody.
    EXPECT_EQ(Logged("该消息ID没有注册：CUE"), 1);
}

TEST_F(FlowTest, AWatchedDelayTakesItsFullTime) {
    const auto nodes = Run({Node("all", "ParallelNode", {}, {"pause", "watch"}),
                            Node("pause", "Delay", {{"delayTime", "1"}}), Node("watch", "WatiNodeCompleted")});
    // Were the watcher to advance the delay as well, its time would run twice as fast and it would
    // end after about half a second, before the first check.
    static_cast<Decorator*>(nodes[2])->Node = nodes[1];
    Pass(0.9f);
    EXPECT_EQ(nodes[0]->nodeState, NodeState::RUNNING);
    Pass(0.2f);
    EXPECT_EQ(nodes[0]->nodeState, NodeState::COMPLETE);
}

TEST_F(FlowTest, ADisabledWaitNodeLeavesTheOthersListeningAndSoundEventsComeAgainAfterAReset) {
    const Parameters code{{"NodeMessageCode", "CUE"}};
    const auto nodes =
        Run({Node("all", "ParallelNode", {}, {"off", "on", "sound"}), Node("off", "WaitMessageNode", code),
             Node("on", "WaitMessageNode", code), Node("sound", "PlayAudioByEvent")});
    // Both wait nodes listen for the same code, so switching one off must remove that one alone.
    // It then misses the message and is still running at the end of the round.
    nodes[1]->SetEnabled(false);
    nodes[3]->Owner().Get<AudioSource>()->clip = NodeUtil::GetAudioClip("Flow/Chime");
    static_cast<PlayAudioByEvent*>(nodes[3])->AudioEventList = {{0.3f, 2, "NODE_SEND_MSSAGE", "CUE"}};
    for (int round = 0; round < 2; ++round) {
        Pass(0.3f);
        EXPECT_EQ(nodes[2]->nodeState, NodeState::RUNNING);
        Pass(0.5f);
        EXPECT_EQ(nodes[2]->nodeState, NodeState::COMPLETE);
        EXPECT_EQ(nodes[1]->nodeState, NodeState::RUNNING);
        // The second round passes only if the event, already sent once, is sent again after the
        // reset.
        nodes[0]->OnReset();
    }
}

} // namespace
} // namespace soma::flow
