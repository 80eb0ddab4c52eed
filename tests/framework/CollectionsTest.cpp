/*
 * Drives the containers and the undo history through short scripts of calls and compares results,
 * exceptions and, for the observable ones, a string to which the callbacks append. That string
 * fixes which callback fires and in what order, and a call that changes nothing shows up as a
 * missing entry.
 */
#include "FrameworkTest.h"
#include "framework/collections/ObservableDictionary.h"
#include "framework/collections/ObservableList.h"
#include "framework/collections/SimpleStack.h"
#include "framework/undo/CommandManager.h"

namespace soma::test {
namespace {

TEST(ObservableList, TellsOfEachChangeAfterItIsMade) {
    ObservableList<char> list;
    std::string events;
    list.OnAdd = [&](char item) { events += fmt::format("+{} ", item); };
    list.OnInsert = [&](int index, char item) { events += fmt::format("{}@{} ", item, index); };
    list.OnUpdate = [&](char from, char to) { events += fmt::format("{}>{} ", from, to); };
    // Count() is read inside the handler, so the entry proves that the item is already gone. With
    // d and b left, Clear logs "-d1 -b0": front item first, one call per item.
    list.OnRemove = [&](char item) { events += fmt::format("-{}{} ", item, list.Count()); };
    list.OnRemoveAt = [&](int index) { events += fmt::format("-@{} ", index); };
    list.OnValueChanged = [&](SharedList<char> old, SharedList<char>) { events += old ? "list " : "null "; };
    for (const char item : {'a', 'b'})
        list.Add(item);
    list.Insert(1, 'c');
    list.Update('c', 'd');
    // An absent item raises no event. The list is now a, d, b, so index 3 is already out of range.
    list.Update('x', 'y');
    EXPECT_FALSE(list.Remove('x'));
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    list.RemoveAt(0);
    list.Clear();
    // The entries "null list" come from this call and the two after it. Clear must also not throw
    // once the value has been set to null.
    list.SetValue(list.Value());
    list.SetValue(nullptr);
    list.Clear();
    EXPECT_EQ(events, "+a +b c@1 c>d -@0 -d1 -b0 null list ");
}

TEST(ObservableDictionary, ANewKeyIsAnUpdateAndAChangedValueAnAddition) {
    ObservableDictionary<std::string, int> map;
    std::string events;
    map.OnAdd = [&](const std::string& key, int) { events += "add " + key + ";"; };
    map.OnUpdate = [&](const std::string& key, int) { events += "update " + key + ";"; };
    map.OnRemove = [&](const std::string& key) { events += "remove " + key + ";"; };
    map.Set("z", 1);
    map.Add("a", 2);
    map.Set("z", 3);
    // Setting an equal value calls neither handler.
    map.Set("z", 3);
    EXPECT_EQ(Thrown([&] { map.Add("a", 4); }), "An item with the same key has already been added.");
    // Values follow the order in which the keys came, not key order, and replacing 1 by 3 leaves z
    // in first place.
    EXPECT_THAT(map.Values(), ElementsAre(3, 2));
    EXPECT_TRUE(map.Remove("z"));
    // Clear drops a without calling OnRemove; a missing key then reads as 0.
    map.Clear();
    EXPECT_EQ(map.Get("a"), 0);
    EXPECT_EQ(events, "update z;update a;add z;remove z;");
}

TEST(SimpleList, GrowsInOrderAndRefusesIndexesPastItsCount) {
    SimpleList<int> list;
    // AddStart puts each item in front, which gives 65, 64, ... 1. The 65th no longer fits 64
    // slots, hence the data size of 128.
    for (int i = 1; i <= 65; ++i)
        list.AddStart(i);
    EXPECT_THROW(list.RemoveAt(65), std::out_of_range);
    EXPECT_THROW(list.Insert(66, 0), std::out_of_range);
    EXPECT_EQ(list.data.size(), 128u);
    EXPECT_EQ(list.RemoveEnd(), 1);
    EXPECT_EQ(list.Remove(64), 64);
    // The only 64 is gone, so the miss returns the default value and the list still starts 65, 63.
    EXPECT_EQ(list.Remove(64), 0);
    EXPECT_EQ(list[1], 63);
    EXPECT_EQ(list.Count, 63);
    EXPECT_EQ(SimpleList<Color>().RemoveEnd(), colors::Clear);
}

TEST(SimpleStack, PopsTheTopAndReplacesItWhenFull) {
    SimpleStack<int> stack;
    stack.SetMaxCount(2);
    // 1, 2 and 3 are all held; the fourth push replaces the top item, 3, with 1.
    for (const int item : {1, 2, 3, 1})
        stack.Push(item);
    EXPECT_THAT(stack.ToArray(), ElementsAre(1, 2, 1));
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_THAT(stack.ToArray(), ElementsAre(1, 2));
    EXPECT_EQ(stack.Remove(1), 1);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 0);
}

struct Append : ControlBaseCommand {
    Append(std::string& to, char added) : text(to), letter(added) {}
    void Excute() override { text += letter; }
    // Erases every occurrence of the letter, so the letters added to one text have to differ.
    void Undo() override { std::erase(text, letter); }
    std::string& text;
    char letter;
};

TEST(CommandManager, UndoesTheNewestAndForgetsTheOldest) {
    CommandManager commands(2);
    std::string text;
    for (const char letter : {'a', 'b', 'c'})
        commands.Excute(std::make_shared<Append>(text, letter));
    commands.Undo();
    EXPECT_EQ(text, "ab");
    commands.Undo();
    // Only c and b were remembered, so this third undo finds nothing and "a" stays.
    commands.Undo();
    commands.Excute(std::make_shared<Append>(text, 'd'));
    // Forgets d's command without undoing it, so the next Undo has no effect.
    commands.OnReset();
    commands.Undo();
    EXPECT_EQ(text, "ad");
}

} // namespace
} // namespace soma::test
