/*
 * Exercises three ways of obtaining objects: a service container that builds types from their
 * declared parameters, contexts that hold a container and named values, and a registry of
 * factories. The small types below supply the cases: an interface with one implementation,
 * constructor dependencies, plain arguments, a component injected after creation, and a type that
 * needs itself. The global context and registry are shared, whereas the container and pool tests
 * make their own.
 */
#include "FrameworkTest.h"
#include "framework/factories/FactoryContainer.h"
#include "framework/injection/Context.h"
#include "framework/injection/Injector.h"
#include "framework/injection/ServiceContainer.h"

namespace soma::test {
namespace {

struct IOrgan : virtual IDisposable {};
struct Heart : Object, IOrgan {
    void Dispose() override { ++disposed; }
    int disposed = 0;
};
// Parameters lists the constructor's argument types in order; the container resolves each of them
// to build the object. It is deliberately no IOrgan, which the binding test relies on.
struct Body : Object {
    using Parameters = std::tuple<Service<IOrgan>>;
    explicit Body(Service<IOrgan> given) : organ(given) {}
    Service<IOrgan> organ;
};
struct Label : Object {
    using Parameters = std::tuple<std::string, int>;
    Label(std::string name, int number) : text(name + std::to_string(number)) {}
    std::string text;
};
struct Monitor : Component, IInjectable {
    // A component is not built through a constructor with services, so it names its members here
    // and the injector fills them, one directly and one through its setter.
    void Inject(const Injector& inject) override {
        inject.Field("organ", organ);
        inject.Property("Body", this, &Monitor::SetBody);
    }
    void SetBody(Service<Body> given) { body = given; }
    Service<IOrgan> organ;
    Service<Body> body;
};
// Building one first needs another one, which would never end if the container did not notice.
struct Loop : Object {
    using Parameters = std::tuple<Service<Loop>>;
    explicit Loop(Service<Loop>) {}
};

using Containers = FrameworkTest;

TEST_F(Containers, BindingsAreSingletonsUnlessTransient) {
    ServiceContainer container;
    // With false an unbound type gives an empty result, whereas Body below, equally unbound, is
    // built on demand.
    EXPECT_FALSE(container.Resolve(ObjectType::Of<Heart>(), false));
    container.Bind<IOrgan, Heart>();
    const auto first = container.Resolve<IOrgan>();
    ASSERT_TRUE(first);
    EXPECT_EQ(container.Resolve<Body>()->organ, first);

    // The second binding only warns and Heart stays bound: Body could not be returned as an
    // IOrgan. ToTansient still acts on the existing binding, so each later Resolve makes a new
    // Heart.
    container.Bind<IOrgan, Body>().ToTansient();
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre("该类型已存在!SOMA.Test.IOrgan"));
    const auto second = container.Resolve<IOrgan>();
    EXPECT_TRUE(second && second != first && second != container.Resolve<IOrgan>());
    // Turning transient also means that the first Heart no longer counts as a singleton.
    EXPECT_FALSE(container.ContainsSingleton(ObjectType::Of<IOrgan>()));
    EXPECT_EQ(Thrown([&] { container.Resolve<Loop>(); }), "SOMA.Test.Loop depends on itself");
}

TEST_F(Containers, TheApplicationContextInjectsItsComponentSingletons) {
    auto& context = Context::GetApplicationContext();
    const auto heart = std::make_shared<Heart>();
    // Binds a finished object, so both the field and the Body built for the property must refer to
    // this very Heart.
    context.GetContainer().Bind<IOrgan>(heart);
    Monitor& monitor = context.CreateMonoSingleton<Monitor>();
    EXPECT_EQ(monitor.organ.Get(), heart.get());
    EXPECT_EQ(monitor.body->organ.Get(), heart.get());
    EXPECT_EQ(&context.CreateMonoSingleton<Monitor>(), &monitor);
    context.DisposeMonosigleton<Monitor>();
    EXPECT_NE(&context.CreateMonoSingleton<Monitor>(), &monitor);
}

TEST_F(Containers, NamedValuesCascadeToTheParentContext) {
    const auto parent = std::make_shared<Context>();
    parent->Set("rate", 72);
    Context::AddContext("child", std::make_shared<Context>(nullptr, parent));
    // The value lives only in the parent; the flag decides whether the lookup goes on there.
    EXPECT_EQ(*Context::GetContext("child")->Get<int>("rate", true), 72);
    EXPECT_FALSE(Context::GetContext("child")->Get<int>("rate", false));
    EXPECT_EQ(Thrown([&] { Context::AddContext("child", parent); }), "已存在context：child");
    EXPECT_EQ(Thrown([] { Context::RemoveContext("other"); }), "不存在context：other");
}

TEST_F(Containers, EachKindOfFactoryHandsOutByItsOwnRule) {
    auto& registry = FactoryContainer::Container();
    EXPECT_EQ(Thrown([&] { registry.Register<IOrgan>(FactoryType::Pool); }), "类型为接口和抽象类不能注册！");
    // The arguments are checked against Parameters, string then int, at registration and not at
    // the first creation.
    EXPECT_THROW(registry.Register<Label>(FactoryType::Singleton, {7, "rib"}), std::invalid_argument);
    // Heart is no component, so it cannot be hosted by a scene object.
    EXPECT_THROW(registry.Register<Heart>(FactoryType::MonoSingleton), std::invalid_argument);
    // Succeeds only because the refused attempt above left no entry for Label.
    registry.Register<Label>(FactoryType::Singleton, {"rib", 7});
    registry.Register<IOrgan, Heart>(FactoryType::Singleton);
    registry.Register<Heart>("fresh", FactoryType::Transient);
    registry.Register<Monitor>(FactoryType::MonoSingleton);
    // The name alone must be unique; another factory type does not help.
    EXPECT_EQ(Thrown([&] { registry.Register<Heart>("fresh", FactoryType::Pool); }), "类型重复！fresh");

    EXPECT_EQ(registry.GetObject<Label>()->text, "rib7");
    EXPECT_NE(registry.GetObject<Heart>("fresh"), registry.GetObject<Heart>("fresh"));
    const auto monitor = registry.GetObject<Monitor>();
    EXPECT_EQ(monitor->Owner().Name(), "[ SOMA.Test.Monitor_MonoSigleton ]");
    const auto heart = registry.GetObject<IOrgan, Heart>();
    // The local handle keeps the released Heart alive, so its counter can still be read.
    registry.ReleaseObject(heart.AsAny());
    EXPECT_EQ(heart->disposed, 1);

    registry.Clear();
    // The component is gone only after frames have run, and then its handle turns false.
    Frames();
    EXPECT_FALSE(monitor);
    EXPECT_EQ(Thrown([&] { registry.GetObject<Heart>("fresh"); }), "该类型没有注册！fresh");
}

TEST_F(Containers, AnOverFullPoolDropsOnlyItsOwnObjects) {
    PoolObjectFactory pool(0, 1);
    const Any kept = pool.CreateObject(ObjectType::Of<Heart>());
    const Any surplus = pool.CreateObject(ObjectType::Of<Heart>());
    const Any foreign = std::make_shared<Heart>();
    // Created objects are in use, not in the pool, until they are released.
    EXPECT_FALSE(pool.GetObject<Heart>());
    // The pool has room for one. The foreign object is left alone, surplus is disposed although it
    // comes back before kept, and kept can be handed out once more.
    for (const Any& object : {foreign, surplus, kept})
        pool.ReleaseObject(object);
    EXPECT_EQ(foreign.Get<Heart>()->disposed, 0);
    EXPECT_EQ(surplus.Get<Heart>()->disposed, 1);
    EXPECT_EQ(pool.GetObject<Heart>().Get(), kept.Get<Heart>());
    EXPECT_FALSE(pool.GetObject<Heart>());
}

} // namespace
} // namespace soma::test
