/*
 * Follows a book from the host's XML list to the models loaded from its folder. ARBookXML turns
 * the list into cards and into paths of present and absent models, all held in static lists.
 * ARBookMenuControl then loads the present ones, and StartARAction() has to come before
 * ARModelLoad(). What was loaded is read from the log, and how each run ended from the reports
 * that finishAction collects.
 */
#include <filesystem>

#include "BookFixture.h"
#include "ar/book/ARBookMenuControl.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Strings.h"
#include "resources/tables/DataManager.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BookTest : public BookFixture {
protected:
    BookTest() {
        book.finishAction = [this](bool done) { finishes.push_back(done); };
    }

    // The cards are static and outlive a call, so the list is read again before they are copied.
    std::vector<std::string> CardNames() {
        ARBookXML::GetModelList();
        std::vector<std::string> names;
        for (const ARCardInfo& card : ARBookXML::ARCardInfoList)
            names.push_back(card.modelName);
        return names;
    }

    /// Gives the names of the folders that were loaded.
    std::vector<std::string> LoadBook() {
        log.Clear();
        finishes.clear();
        // Each run of ARModelLoad() must report through finishAction, and the last report decides
        // whether another run follows. If nothing was reported, at() throws instead of reading
        // outside the vector.
        for (bool more = book.StartARAction(); more; more = !finishes.at(finishes.size() - 1))
            Finish(book.ARModelLoad());
        std::vector<std::string> loaded;
        for (const std::string& line : log.Lines(LogKind::Info))
            if (line.starts_with("加载:"))
                loaded.push_back(paths::FileName(line));
        return loaded;
    }

    // Counts the first bundle only, in units of 1,048,576 bytes: a file of 524,288 bytes gives
    // 0.5.
    float MegabytesOf(std::string_view name) {
        const auto manifest = BundleManifest::Load(paths::Join(folder / name, "manifest.dat")).value();
        return static_cast<float>(manifest.bundleInfos.front().fileSize) / (1 << 20);
    }

    ARBookMenuControl book;
    std::vector<bool> finishes;
};

TEST_F(BookTest, TheListGivesCardsInOrderAndSortsThemByDownload) {
    // This file makes "a/b" a model that is present. The list calls it "a.zip/b.zip", so ".zip"
    // has to go from each part of the path, while the card keeps the name as listed.
    folder.Write("a/b/manifest.dat", "{}");
    host.list = "<book><catalog><catalog>" + Entry("a.zip/b.zip", "pages/one.2.jpg") + "</catalog></catalog><!-- -->" +
                R"(<model is-ar="true"><name>flat</name></model>)" + Entry("blank", "") + Entry("later") + "</book>";
    // "flat" names no picture and "blank" an empty one. Neither becomes a card, and neither counts
    // as a complaint.
    EXPECT_THAT(CardNames(), ElementsAre("a.zip/b.zip", "later"));
    EXPECT_EQ(ARBookXML::ARCardInfoList.front().imageName, "one");
    EXPECT_EQ(ARBookXML::ARCardInfoList.front().imagePath, folder / "pages/one.2.jpg");
    EXPECT_THAT(ARBookXML::modelPalthList, ElementsAre(folder / "a/b"));
    EXPECT_THAT(ARBookXML::nonModelPathList, ElementsAre(folder / "later"));
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(BookTest, AMalformedListIsLoggedAndKeepsItsValidCards) {
    // Each list comes with the cards that must survive it. Text that breaks off keeps the cards
    // before the break, and entries with an empty path or one that leads out of the book are
    // dropped one by one.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"<shelf>" + Entry("a") + "</shelf>", {}},
        {"<book>" + Entry("a") + "<model is-ar=", {"a"}},
        {"<book><model/>" + Entry("a") + "</book>", {"a"}},
        {"<book>" + Entry("../out") + Entry("b", "../out.jpg") + Entry("") + Entry("a") + "</book>", {"a"}},
    };
    for (const auto& [list, names] : cases) {
        log.Clear();
        host.list = list;
        EXPECT_EQ(CardNames(), names) << list;
        EXPECT_FALSE(Complaints().empty()) << list;
    }
    // One refused element costs only itself, and the log says where it is.
    const std::string deep = std::string(60, '{') + Entry("deep") + std::string(60, '}');
    // A repeated attribute and a nesting of 60 catalogs are both refused. The braces in the second
    // are placeholders that become the opening and closing tags.
    const std::pair<std::string, std::string> refused[] = {
        {R"(<model is-ar="1" is-ar="1"><name>twice</name></model>)", "book list:3"},
        {strings::Replace(strings::Replace(deep, "{", "<catalog>"), "}", "</catalog>"), "book list:3"},
    };
    for (const auto& [element, place] : refused) {
        log.Clear();
        // The line breaks put the refused element on the third line, which is the number the log
        // must give. The card after it shows that reading goes on.
        host.list = "<book>\n" + Entry("a") + "\n" + element + "\n" + Entry("b") + "</book>";
        EXPECT_THAT(CardNames(), ElementsAre("a", "b")) << element;
        EXPECT_THAT(Complaints(), ElementsAre(testing::StartsWith(place))) << element;
    }
    // A host without a list gives one line, and the list comes back whole once it is there again.
    host.list = "<book>" + Entry("a") + "</book>";
    EXPECT_THAT(CardNames(), ElementsAre("a"));
    host.hasList = false;
    log.Clear();
    EXPECT_THAT(CardNames(), IsEmpty());
    EXPECT_THAT(Complaints(), ElementsAre(testing::HasSubstr("has no model list")));
    // The text is the same as before the gap, so the check for an unchanged list must not leave
    // the cards empty.
    host.hasList = true;
    EXPECT_THAT(CardNames(), ElementsAre("a"));

    // Links are followed before the check, so they lead nowhere outside either.
    const TempFolder elsewhere;
    elsewhere.Write("model/Config.dat", "{}");
    std::filesystem::create_directory_symlink(elsewhere / "model", folder / "evil_link");
    // Creates the "pages" folder too, which must exist before the link is made in it.
    folder.Write("pages/one.jpg", "page");
    std::filesystem::create_symlink("/etc/passwd", folder / "pages/evil.jpg");
    log.Clear();
    host.list = "<book>" + Entry("evil_link") + Entry("b", "pages/evil.jpg") + Entry("a") + "</book>";
    EXPECT_THAT(CardNames(), ElementsAre("a"));
    // One complaint for each of the two links, and none for "a".
    EXPECT_EQ(Complaints().size(), 2);

    const std::string secret = folder.Write("secret", "hidden");
    // The entity must not be resolved: the name stays "&e;" and does not become the file's text,
    // "hidden".
    host.list = "<!DOCTYPE book [<!ENTITY e SYSTEM \"file://" + secret + "\">]><book>" + Entry("&e;") + "</book>";
    EXPECT_THAT(CardNames(), ElementsAre("&e;"));
}

TEST_F(BookTest, ABadEntryLeavesTheOtherModelsToLoadAhead) {
    for (const char* name : {"A", "Twice", "B"})
        WriteModel(folder / name);
    // Gives the middle entry two is-ar attributes. Its folder exists, so only the refused entry
    // can keep it from loading.
    host.list = "<book>" + Entry("A") + strings::Replace(Entry("Twice"), "<model ", R"(<model is-ar="0" )") +
                Entry("B") + "</book>";
    EXPECT_THAT(LoadBook(), ElementsAre("A", "B"));
    EXPECT_THAT(ARBookXML::ARCardInfoList, testing::SizeIs(2));
}

TEST_F(BookTest, AListIsReadAgainOnlyWhenItHasChanged) {
    // This separator is logged once for each card read, so the count tells whether the list was
    // parsed since the log was last cleared.
    const auto cardLines = [&] { return std::ranges::count(log.Lines(LogKind::Info), "---------- -----------"); };
    for (const char* name : {"A", "B"})
        WriteModel(folder / name);
    List({"A"});
    ARBookXML::GetModelList();
    List({"A", "B"});
    EXPECT_THAT(LoadBook(), ElementsAre("A", "B"));
    EXPECT_EQ(cardLines(), 2);

    // Without this, A and B would still count as loaded and the next LoadBook() would give only C.
    book.Clear();
    List({"A", "B", "C"});
    ARBookXML::GetModelList();
    // The folder arrives after the list was read. C must still load although the unchanged list is
    // not parsed again, so the folders are checked at each start.
    WriteModel(folder / "C");
    EXPECT_THAT(LoadBook(), ElementsAre("A", "B", "C"));
    EXPECT_EQ(cardLines(), 0);
    EXPECT_THAT(ARBookXML::ARCardInfoList, testing::SizeIs(3));
}

TEST_F(BookTest, TheBudgetCountsSkippedModelsAndStaysExceeded) {
    for (const char* name : {"Lazy", "Broken", "A", "B", "C"})
        WriteModel(folder / name);
    folder.Write("Lazy/Config.dat", R"({"IsInit":false})");
    folder.Write("Broken/Config.dat", "{");
    folder.Write("Hollow/manifest.dat", R"({"bundleInfos":[]})");
    List({"Lazy", "Hollow", "Broken", "A", "B", "C"});
    // Lazy and Broken are not loaded but use up their share, so A just fits and B goes over. Were
    // they not counted, there would be room left for B. C is left out as well once the budget is
    // exceeded.
    book.MaxSize = MegabytesOf("Lazy") + MegabytesOf("Broken") + MegabytesOf("A");
    EXPECT_THAT(LoadBook(), ElementsAre("A"));
    // One report for each of the six models, whether loaded or skipped, with true only for the
    // last.
    EXPECT_THAT(finishes, ElementsAre(false, false, false, false, false, true));
    EXPECT_EQ(ViewModelBinder::Add<ProgressViewModel>().Progress.Value(), 1);
}

TEST_F(BookTest, TheSameBookLoadsOnlyWhatIsNewAndAnotherUnloadsIt) {
    WriteModel(folder / "A");
    List({"B", "A", "C"});
    EXPECT_THAT(LoadBook(), ElementsAre("A"));
    EXPECT_THAT(LoadBook(), IsEmpty());
    // With nothing new to load, the book still reports once that it is done.
    EXPECT_THAT(finishes, ElementsAre(true));
    WriteModel(folder / "B");
    EXPECT_THAT(LoadBook(), ElementsAre("B"));
    EXPECT_THAT(ARBookXML::nonModelPathList, ElementsAre(folder / "C"));

    // Another folder makes it another book, so A and B are unloaded, which gives the two log lines
    // counted below.
    host.book = folder / "other";
    EXPECT_THAT(LoadBook(), IsEmpty());
    EXPECT_EQ(std::ranges::count_if(log.Lines(LogKind::Info), [](auto& line) { return line.contains("现在卸载"); }), 2);
}

TEST_F(BookTest, ClearingEndsALoadWithoutFinishingIt) {
    WriteModel(folder / "A");
    List({"A"});
    ASSERT_TRUE(book.StartARAction());
    const RoutineHandle run = manager.Start(book.ARModelLoad());
    book.Clear();
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    // Leaves time for a late report, which would show up in finishes.
    Frames(5);
    EXPECT_THAT(finishes, IsEmpty());
    // The cleared load leaves nothing behind that would make A count as loaded.
    EXPECT_THAT(LoadBook(), ElementsAre("A"));
}

TEST_F(BookTest, LoadingAheadLeavesTheShownModelItsOwnTables) {
    ModelFolder other = SmallModel();
    // Adds one row to the relations, so the row count tells which model a table came from.
    other.AddNames("Further", {"另一个"});
    const std::size_t rows = SmallModel().relations.InfoList.size();
    IModelLoader& loader = *SimpleContext::Get<IModelLoader>();
    const std::string small = WriteModel(folder / "Small"), ahead = WriteModel(folder / "Other", other);
    manager.Load(small);
    // Goes to the loader directly, so Small stays the shown model while the tables of Other are
    // read.
    Finish(loader.LoadAsyn(ahead, {}, {}));
    Pass(1);
    EXPECT_EQ(manager.CurrentModelControl()->ModelRealtaionInfoList->InfoList.size(), rows);

    folder.Write("Small/Config.dat", "");
    // Starts as false, so the test also fails if the callback is never called.
    bool gotNull = false;
    Finish(loader.LoadAsyn(small, {}, [&](std::shared_ptr<BundleInfoData> record) { gotNull = !record; }));
    EXPECT_TRUE(gotNull);
    // The shared table still holds the rows of Other, loaded last: a load that fails must not
    // replace it.
    EXPECT_EQ(DataManager::Instance().GetTable<ModelRealtaionInfoList>(table_names::Relations)->InfoList.size(),
              rows + 1);
}

} // namespace
} // namespace soma::test
