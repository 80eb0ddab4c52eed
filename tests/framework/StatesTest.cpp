/*
 * Runs the two state machines, a component that creates states by name and a plain one that is
 * given them, and records enter, update and exit in one string. They differ on an unknown name:
 * the first stays in its state, the second leaves it.
 */
#include "FrameworkTest.h"
#include "framework/states/FSM.h"
#include "framework/states/StateManager.h"

namespace soma::test {
namespace {

// Shared by all states here, so the fixture empties it before each test.
std::string steps;

struct Idle : StateBase {
    void OnInit() override {}
    void OnEnter() override { steps += "enter "; }
    void OnUpdate() override { steps += "update "; }
    void OnExit() override { steps += "exit "; }
    void OnReset() override {}
    void Dispose() override {}
};

struct Walking : FSMStateBase {
    void OnEnter() override { steps += "enter "; }
    void Update() override { steps += "update "; }
    void OnExit() override { steps += "exit "; }
};

struct States : FrameworkTest {
    States() { steps.clear(); }
};

TEST_F(States, TheManagerMakesStatesByNameAndStaysPutForUnknownOnes) {
    // The manager finds the class by this name and kind.
    RegisterClasses<Idle>(ClassKind::State);
    auto& manager = SceneObject::Create().Add<StateManager>();
    // The repeated "Idle" does not enter again, and "Nope" logs two errors without an exit.
    for (const char* id : {"Idle", "Idle", "Nope"})
        manager.EnterState(id);
    Frames();
    manager.Clear();
    // After Clear no update may follow, so "exit" stays last.
    Frames();
    EXPECT_EQ(steps, "enter update exit ");
    EXPECT_THAT(log.Lines(LogKind::Error), ElementsAre("类型获取为空！请检查是否添加属性：Nope", "类型不存在：Nope"));
}

TEST_F(States, TheMachineLeavesItsStateAlsoForAnUnknownName) {
    FSM machine;
    machine.AddState(std::make_shared<Walking>());
    EXPECT_EQ(Thrown([&] { machine.AddState(std::make_shared<Walking>()); }), "状态重复：SOMA.Test.Walking");
    // Walking is entered once but updated twice. "Nope" causes the exit, and the update after it
    // has no state to reach.
    for (const char* name : {"SOMA.Test.Walking", "SOMA.Test.Walking", "Nope"}) {
        machine.EnterState(name);
        machine.UpdateState();
    }
    EXPECT_EQ(steps, "enter update update exit ");
}

} // namespace
} // namespace soma::test
