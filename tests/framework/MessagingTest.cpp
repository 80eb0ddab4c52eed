/*
 * Checks two ways of sending: the manager centre, which passes an area and a code to the modules
 * bound in the scene, and the messenger, which calls listeners by event name and optional channel.
 * Modules and listeners append to a string, so one comparison shows who ran, how often and in what
 * order. Several cases change the bindings while a message is being delivered.
 */
#include "FrameworkTest.h"
#include "framework/messenger/Messenger.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma::test {
namespace {

struct Module : ObjectControlBase {
    using ObjectControlBase::Bind;
    using ObjectControlBase::UnBind;
    void Excute(std::string_view, const Any&) override { received(); }
    Action<> received;
};

struct Bus : FrameworkTest {
    Module& Bound(const std::string& name) {
        auto& module = SceneObject::Create(name).Add<Module>();
        // The name is captured by value because the handler outlives this call.
        module.received = [this, name] { calls += name; };
        module.Bind({"GO"});
        return module;
    }
    std::string calls;
};

TEST_F(Bus, EveryModuleStillBoundRunsOnceWhateverTheHandlersDo) {
    Module& a = Bound("a");
    Bound("b");
    Module& c = Bound("c");
    // Binding the same code again must not make a run twice.
    a.Bind({"GO"});
    // Adds to the first handler, so "a" is logged before the bindings change.
    a.received.Add([&] {
        a.UnBind();
        c.UnBind();
        Bound("d");
        a.Bind({"GO"});
    });
    // The area is given as a number in text. a rebinds itself but runs once, c is unbound before
    // its turn, and d, bound during delivery, still runs: "abd".
    ManagerCenter::Dispatch("4", "GO");
    EXPECT_EQ(calls, "abd");
    EXPECT_THAT(log.Lines(LogKind::Warning), IsEmpty());
}

TEST_F(Bus, UnknownCodesWarnAndUnknownAreasDoNot) {
    Module& module = Bound("a");
    module.Bind({"STOP"});
    // Drops both GO and STOP, so GO is then an unknown code.
    module.UnBind();
    // The area 9 has no manager and passes silently; the single warning comes from the next line.
    ManagerCenter::Dispatch(9, "GO");
    ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, "GO");
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre("没有事件代码:SceneObjctManager,GO"));
    // As text, only a number is accepted for the area, not the enumerator's name.
    EXPECT_THROW(ManagerCenter::Dispatch("UI", "GO"), std::invalid_argument);
}

TEST_F(Bus, ADestroyedObjectRemovesOnlyItsOwnName) {
    // The "(Clone)" ending is dropped for registration, so the next object collides with this one
    // under "Heart".
    SceneObject& first = Bound("Heart(Clone)").Owner();
    // The second object was refused the name, so its destruction must leave the first one's entry
    // in place.
    Bound("Heart").Owner().DestroyNow();
    auto& registry = SceneObjctManager::Instance();
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre("对象重名，请检查：Heart"));
    EXPECT_EQ(registry.GetObject("Heart"), &first);

    registry.Clear();
    Module& successor = Bound("Heart");
    // The name now belongs to the successor; the late end of its former owner must not remove it.
    first.DestroyNow();
    EXPECT_EQ(registry.GetComponent<Module>("Heart"), &successor);
    EXPECT_TRUE(registry.RemoveComponent<Module>("Heart"));
    EXPECT_FALSE(registry.AddComponent<Module>("Heart"));
    EXPECT_TRUE(log.Contains("添加组件失败Module"));
}

TEST_F(Bus, TaggedObjectsAreEquippedOncePerName) {
    for (const char* name : {"Rib", "Rib", "Skull"})
        SceneObject::Create(name).SetTag("Bone");
    // No object carries "Muscle", which does no harm. Rib and Skull get one component each, and
    // the second Rib is only reported.
    SceneObjctManager::Instance().Initialize<Component>({"Muscle", "Bone"});
    EXPECT_EQ(World::FindComponents<ObjectControlBase>().size(), 2u);
    EXPECT_TRUE(SceneObjctManager::Instance().GetObject("Skull"));
    EXPECT_TRUE(log.Contains("场景中存在重名对象:Rib"));
}

struct Listener : Object {
    void Reset() { heard += "reset;"; }
    void Name(const std::string& name) { heard += name + ";"; }
    bool Flag(bool) const { return true; }
    std::string heard;
};

TEST(Messenger, CallsListenersByNameEnumeratorAndChannel) {
    Messenger messenger;
    Listener listener;
    // An event without listeners is no error in the default channel, unlike the unknown channel at
    // the end.
    messenger.Broadcast("UI");
    messenger.AddListener(AreaCode::UI, &listener, &Listener::Reset);
    messenger.AddListener("UI", &listener, &Listener::Reset);
    // The enumerator and its name are the same event. Of the two identical entries one is removed,
    // so Reset runs once.
    messenger.RemoveListener("UI", &listener, &Listener::Reset);
    messenger.AddListener({"tools", "UI"}, &listener, &Listener::Name);
    messenger.AddListener("Sum", &listener, [&](int a, int b) { listener.heard += std::to_string(a + b); });
    messenger.Broadcast("UI");
    // The same event name in a channel is separate: only Name hears "pen".
    messenger.Broadcast({"tools", AreaCode::UI}, "pen");
    messenger.Broadcast("Sum", 1, 2);
    EXPECT_EQ(listener.heard, "reset;pen;3");
    messenger.RemoveListener({"none", "UI"}, &listener, &Listener::Reset);
    EXPECT_THROW(messenger.Broadcast({"none", "UI"}), std::out_of_range);
}

TEST(Messenger, SignaturesMustAgreeWhileAListenerLives) {
    Messenger messenger;
    Listener other;
    auto listener = std::make_unique<Listener>();
    // The parameters alone form the signature, Callback<bool>; the returned bool plays no part.
    messenger.AddListener("RESET", listener.get(), &Listener::Flag);
    EXPECT_THAT(Thrown([&] { messenger.AddListener("RESET", &other, &Listener::Reset); }),
                testing::HasSubstr("Current listeners have type Callback<bool>"));
    EXPECT_THROW(messenger.RemoveListener("RESET", &other, &Listener::Reset), ListenerException);
    EXPECT_THROW(messenger.Broadcast("RESET"), BroadcastException);

    // The entry dies with its target, which frees the event for a signature without parameters.
    listener.reset();
    // Clearing from inside a listener must not stop the broadcast under way: Reset, added after
    // it, still runs.
    messenger.AddListener("RESET", &other, [&] { messenger.Clear(); });
    messenger.AddListener("RESET", &other, &Listener::Reset);
    messenger.Broadcast("RESET");
    EXPECT_EQ(other.heard, "reset;");
}

} // namespace
} // namespace soma::test
