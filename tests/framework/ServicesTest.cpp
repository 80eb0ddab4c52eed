/*
 * Covers how values and services are passed around: the Any payload and its text form, the service
 * registries, creation of classes by name, and both kinds of singleton. The last test makes its
 * own application, because it looks at what is left after one has shut down. Registries and
 * singletons are reached through static calls, so a test must remove or destroy an entry before
 * the same key can be filled anew.
 */
#include <thread>

#include "FrameworkTest.h"
#include "framework/bus/ManagerCenter.h"
#include "framework/services/AppFacade.h"
#include "framework/services/ReflectUtil.h"
#include "framework/services/SimpleContext.h"
#include "framework/singletons/CoroutineManager.h"
#include "framework/singletons/Singleton.h"

namespace soma::test {
namespace {

struct IReader {
    virtual ~IReader() = default;
};
struct IWriter {
    virtual ~IWriter() = default;
};
struct PlainReader : IReader {};
// Implements both interfaces, so one registered object can be asked for as either.
struct Device : Component, IReader, IWriter {};

using Services = FrameworkTest;

TEST_F(Services, PayloadsKeepTheirExactTypeAndHaveATextForm) {
    const Any nested = MessageData<Any, Any>{"Box", MessageData<std::string, Action<>>{"sure?", [] {}}};
    const auto* outer = nested.As<MessageData<Any, Any>>();
    ASSERT_TRUE(outer);
    // A text literal is stored as std::string, not as a char pointer.
    EXPECT_EQ(*outer->Arg1.As<std::string>(), "Box");
    EXPECT_TRUE((outer->Arg2.As<MessageData<std::string, Action<>>>()));
    // As matches the exact type: a payload with a std::string is not found as one with an Any,
    // though a string would convert.
    EXPECT_FALSE((outer->Arg2.As<MessageData<Any, Action<>>>()));

    SceneObject& heart = SceneObject::Create("Heart");
    // Covers the forms one by one: empty and null give no text, a scene object its name by
    // reference or pointer, and a type without a text form its type name.
    const std::pair<Any, const char*> texts[] = {{{}, ""},
                                                 {true, "True"},
                                                 {2.5f, "2.5"},
                                                 {AreaCode::NODE, "NODE"},
                                                 {heart, "Heart"},
                                                 {&heart, "Heart"},
                                                 {PlainReader{}, "SOMA.Test.PlainReader"},
                                                 {std::shared_ptr<int>(), ""},
                                                 {Vec2(1, 2), "(1.0, 2.0)"}};
    for (const auto& [value, text] : texts)
        EXPECT_EQ(value.ToString(), text);

    // Refers to the object instead of copying it, and notices its end: after DestroyNow it is
    // false and Get returns null.
    const Any object = heart;
    EXPECT_EQ(object.Get<SceneObject>(), &heart);
    heart.DestroyNow();
    EXPECT_FALSE(object);
    EXPECT_FALSE(object.Get<SceneObject>());
}

TEST_F(Services, FirstRegistrationWinsAndLookupsAreCheckedCasts) {
    const auto first = std::make_shared<PlainReader>();
    SimpleContext::Regist<IReader>(first);
    SimpleContext::Regist<IReader>(std::make_shared<PlainReader>());
    // The key of an interface is its full type name, and the second registration has been ignored.
    EXPECT_EQ(SimpleContext::Get<IReader>("SOMA.Test.IReader"), first.get());
    SimpleContext::Regist("text", "no reader");
    // The entry exists but holds a string, so the cast yields null instead of throwing.
    EXPECT_FALSE(SimpleContext::Get<IReader>("text"));
    // Needed before Device can take the key, as the first registration wins.
    SimpleContext::Remove<IReader>();
    EXPECT_FALSE(SimpleContext::Get<IReader>());

    auto& device = SceneObject::Create().Add<Device>();
    SimpleContext::Regist<IReader>(&device);
    AppFacade::RegistObject<IWriter>(device);
    // Looks under IReader's key but asks for IWriter, which Device also implements.
    EXPECT_EQ(SimpleContext::Get<IWriter>("SOMA.Test.IReader"), &device);
    EXPECT_EQ(AppFacade::GetObject<IWriter>(), &device);
    // The two registries do not share entries: IWriter was registered with AppFacade only.
    EXPECT_FALSE(SimpleContext::Get<IWriter>());
    device.DestroyNow();
    EXPECT_FALSE(SimpleContext::Get<IReader>());
}

TEST_F(Services, AViewNameIsNeverHandedOutAsAScene) {
    RegisterClasses<Device>(ClassKind::View);
    EXPECT_TRUE(ReflectUtil::Create<IReader>(ClassKind::View, "Device"));
    // The name is known, but for another kind, which gives null and a logged error; an unknown
    // name in GetType throws.
    EXPECT_FALSE(ReflectUtil::Create<IReader>(ClassKind::Scene, "Device"));
    EXPECT_THAT(log.Lines(LogKind::Error), ElementsAre("类型获取为空！请检查是否添加属性：Device"));
    EXPECT_EQ(Thrown([] { ReflectUtil::GetType("Nope"); }), "找不到该类:'Nope'");
}

struct Placed : MonoSingleton<Placed> {
    static constexpr std::string_view MonoSingletonPath = "[控制器]/Placed";
    // Counts for the whole process and is not reset, so the test can expect exact numbers only
    // while nothing else creates one.
    static inline int created = 0;
    void OnCreate() override {
        ++created;
        // Instance() must already answer with this object here; otherwise the call would build a
        // second one from within the first.
        EXPECT_EQ(&Instance(), this);
    }
};

TEST_F(Services, AComponentSingletonIsBuiltOnceAtItsPathAndAgainAfterDisposal) {
    EXPECT_FALSE(Placed::Existing());
    EXPECT_EQ(Placed::Instance().Owner().Path(), "[控制器]/Placed");
    // Without a path of its own, the singleton sits at the root under its type name.
    EXPECT_EQ(CoroutineManager::Instance().Owner().Path(), "CoroutineManager");
    Placed::Instance().Dispose();
    // Dispose takes effect only when frames run, whereas DestroyNow below acts at once.
    EXPECT_TRUE(Placed::Existing());
    Frames();
    EXPECT_FALSE(Placed::Existing());
    EXPECT_EQ(Placed::created, 1);
    Placed::Instance().Owner().DestroyNow();
    EXPECT_EQ(Placed::created, 2);

    auto& inScene = SceneObject::Create().Add<Placed>();
    // A component already in the scene is taken over as the instance. OnCreate does not run for
    // it, so the count stays 2.
    EXPECT_EQ(&Placed::Instance(), &inScene);
    EXPECT_EQ(Placed::created, 2);
}

struct Plain : Singleton<Plain> {
    // Atomic, since several threads ask for the first instance at once.
    static inline std::atomic<int> alive = 0;
    void OnCreate() override { ++alive; }
    ~Plain() override { --alive; }
};

// No fixture, because the application has to end inside the test: the checks after the inner block
// see what its shutdown released.
TEST(Shutdown, ReleasesServicesAndSingletonsAndBuildsNothingNew) {
    std::weak_ptr<PlainReader> service;
    {
        Application app({.display = Display::None, .fixedStep = {}});
        RegisterFrameworkClasses();
        const auto reader = std::make_shared<PlainReader>();
        SimpleContext::Regist<IReader>(reader);
        service = reader;
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back(Plain::Instance);
        // Destroying a jthread joins it, so all four calls are finished before the count is read.
        threads.clear();
        EXPECT_EQ(Plain::alive, 1);
        // Runs during shutdown: a late dispatch must pass quietly, a component singleton must
        // refuse to be built, and no scene object may appear.
        World::AtShutdown([] {
            ManagerCenter::Dispatch(AreaCode::SCENEOBJECT, "LATE");
            EXPECT_THROW(Placed::Instance(), std::logic_error);
            EXPECT_THAT(World::Roots(), IsEmpty());
        });
    }
    // The local pointer went with the block, so only a registry that still held the reader could
    // keep it alive.
    EXPECT_TRUE(service.expired());
    EXPECT_EQ(Plain::alive, 0);
}

} // namespace
} // namespace soma::test
