#include "resources/tables/AnimationInfo.h"
#include "resources/tables/DataManager.h"
#include "resources/tables/HotPointInfo.h"
#include "resources/tables/ModelCatalog.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "resources/tables/ModelTreeStuctureInfo.h"
#include "resources/tables/TreeMenuData.h"
#include "support/ResourcesTest.h"

namespace soma::test {
namespace {

class TablesTest : public ResourcesTest {
protected:
    /// Loads the table "T" from a file with this text, or from none.
    template <class T>
    void Load(std::optional<std::string> text) {
        std::ignore = Files::Remove(folder / "T.dat");
        if (text)
            folder.Write("T.dat", *text);
        Finish(store.LoadAsynData<T>(folder.Path() + "/", "T"));
    }

    const std::string rows =
        R"({"InfoList": [{"Id": "a", "ResumeId": "1", "Other": 5}, {"Id": "a", "ResumeId": "2"}]})";
    DataManager& store = DataManager::Instance();
};

TEST_F(TablesTest, TheFirstRowOfAKeyWinsAndOtherClassesGiveNull) {
    Load<ModelRealtaionInfoList>(rows);
    const auto table = store.GetTable<ModelRealtaionInfoList>("T");
    EXPECT_EQ(table->InfoList.size(), 2u);
    EXPECT_EQ(table->GetResumeID("a"), "1");
    EXPECT_EQ(table->GetResumeID("b"), std::nullopt);
    EXPECT_EQ(store.Get<ModelRealtaionInfo>("T", "a"), table->InfoList[0]);
    EXPECT_FALSE(store.Get<ModelExtensionInfo>("T", "a"));
    EXPECT_FALSE(store.GetTable<ModelExtensionInfoList>("T"));

    Load<ModelCatalogInfo>(R"({"InfoList":[{"Name":"胸","Models":["心"]}]})");
    EXPECT_THAT(store.Get<ModelCatalog>("T", "胸")->Models, testing::ElementsAre("心"));
    EXPECT_FALSE(table->Contains("a")) << "a replaced table is disposed";
}

TEST_F(TablesTest, AFileWithoutATableRemovesTheEarlierOne) {
    const std::pair<std::optional<std::string>, std::size_t> cases[] = {
        {std::nullopt, 0}, {" \n", 0}, {rows.substr(0, 30), 1}, {R"({"InfoList":[7]})", 1}};
    for (const auto& [text, complaints] : cases) {
        Load<ModelRealtaionInfoList>(rows);
        const auto held = store.GetTable<ModelRealtaionInfoList>("T");
        log.Clear();
        Load<ModelRealtaionInfoList>(text);
        EXPECT_FALSE(store.GetTable<IDataInfo>("T"));
        EXPECT_TRUE(held->Contains("a"));
        EXPECT_EQ(Complaints().size(), complaints);
    }
    Load<ModelTreeStuctureInfo>(R"({"Id":"a","Children":[{"Id":"b"}]})");
    EXPECT_FALSE(store.GetTable<IDataInfo>("T"));
    EXPECT_TRUE(log.Contains("解析数据为空！T"));
}

TEST_F(TablesTest, EachLoadTakesTheFileServiceThatIsRegisteredThen) {
    Load<ModelRealtaionInfoList>(rows);
    SimpleContext::Remove<IFileOperation>();
    log.Clear();
    Load<ModelRealtaionInfoList>(rows);
    EXPECT_FALSE(store.GetTable<IDataInfo>("T"));
    EXPECT_THAT(Complaints(), testing::SizeIs(1));
    SimpleContext::Regist<IFileOperation>(std::make_shared<SystemFileOperation>(""));
    Load<ModelRealtaionInfoList>(rows);
    EXPECT_TRUE(store.GetTable<IDataInfo>("T"));
}

TEST_F(TablesTest, MarksThatStandFarOrNowhereAreLeftOutWithALine) {
    Load<ModelHotPointList>(R"json({"InfoList":[{"Id":"p","HotPointInfos":[
        {"Id":"near","Position":"0.5,-1,999","Type":"MK"},{"Id":"far","Position":"1e30,0,0","Type":"MK"},
        {"Id":"beyond","Position":"(1000.5,0,0)","Type":"HT"},{"Id":"nan","Position":"nan,0,0","Type":"HT"},
        {"Id":"huge","Position":"0,1e400,0","Type":"HT"},{"Id":"tiny","Position":"0,1e-400,+1","Type":"HT"},
        {"Id":"unplaced","Position":"0,x","Type":"HT"}]}]})json");
    const auto table = store.GetTable<ModelHotPointList>("T");
    ASSERT_TRUE(table);
    const auto idIs = [](const char* id) { return testing::Pointee(testing::Field(&HotPointInfo::Id, id)); };
    EXPECT_THAT(table->InfoList[0]->HotPointInfos, testing::ElementsAre(idIs("near"), idIs("tiny"), idIs("unplaced")));
    EXPECT_THAT(Complaints(), testing::SizeIs(4));
    EXPECT_TRUE(log.Contains("\"far\" on \"p\""));
}

TEST(Tables, NestedRowsAndFurtherMembersSurviveWriting) {
    const std::string menu = R"({"InfoList":[{"Id":"1","Name":"心","Content":"","Type":"WORD","Value":"","Child":[)"
                             R"({"Id":"2","Name":"","Content":"c","Type":"PIC","Value":"a.png","Child":[]}]}]})";
    EXPECT_EQ(ToJson(FromJson<anatomy::TreeMenuDataList>(menu).value()), menu);
    const std::string clips = R"({"InfoList":[],"DefaultAnimation":"beat"})";
    EXPECT_EQ(ToJson(FromJson<AnimationListInfo>(clips).value()), clips);
}

TEST(Tables, MarksWithoutATypeAreNotFound) {
    const auto table = FromJson<ModelHotPointList>(R"({"InfoList":[
        {"Id":"p","HotPointInfos":[{"Id":"m"},{"Id":"n"},{"Id":"","Type":"HT"}]},
        {"Id":"q","HotPointInfos":[{"Id":"m","Type":"MK"},{"Id":"m","Type":"HT"}]}]})");
    EXPECT_EQ(table->ContainsID("m"), "MK");
    EXPECT_EQ(table->ContainsID("n"), std::nullopt);
    EXPECT_EQ(table->ContainsID(""), std::nullopt);
    EXPECT_TRUE(table->ContainsType("HT"));
    EXPECT_FALSE(table->ContainsType("ht"));
    EXPECT_FALSE(table->ContainsType(""));
}

TEST(Tables, EntryTypesGoByExactName) {
    for (const auto& [type, index] : {std::pair{"VIDEO", 2}, {"video", -1}, {"SCENE", -1}, {"", -1}})
        EXPECT_EQ(ModelExtensionInfo{.Type = type}.GetTypeIndex(), index) << type;
    for (const auto& [index, name] : {std::pair{3, "PICTURE"}, {5, ""}, {-1, ""}})
        EXPECT_EQ(ModelExtensionInfo::GetTypeName(index), name);
}

} // namespace
} // namespace soma::test
