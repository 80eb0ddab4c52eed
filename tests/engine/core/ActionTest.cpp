#include "engine/core/Action.h"

#include "support/EngineTest.h"

namespace soma {
namespace {

struct Listener : Object {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A(int) { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Action, HandlersAreKnownByOwnerAndMethod) {
    std::string heard;
    Listener first(heard), second(heard);
    Action<int> event;
    event.Add(&first, &Listener::A);
    event.Add(&first, &Listener::B);
    event.Add(&first, &Listener::A);
    const Action<int> copy = event;

    event.Remove(&second, &Listener::A);
    event.Remove(&first, &Listener::A);
    event(0);
    EXPECT_EQ(std::exchange(heard, ""), "ab") << "the last match goes, and only the owner's";
    copy(0);
    EXPECT_EQ(heard, "aba");
    event.RemoveAll(&first);
    EXPECT_FALSE(event);
}

TEST(Action, ARaiseWalksASnapshotAndSkipsTheDead) {
    std::string heard;
    Listener late(heard), removed(heard);
    auto doomed = std::make_unique<Listener>(heard);
    auto event = std::make_unique<Action<int>>();
    event->Add([&] {
        event->Add(&late, &Listener::A);
        event->Remove(&removed, &Listener::B);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::A);
    event->Add(&removed, &Listener::B);
    (*event)(0);
    EXPECT_EQ(heard, "b");
}

} // namespace
} // namespace soma
