#include "engine/core/Fields.h"

#include "engine/core/Class.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

namespace soma {
namespace flow {
struct Probe : Object {};
} // namespace flow

namespace {

enum class Corner { Center, TopLeft };

struct Row {
    std::string Id = "none";
    void Describe(Fields& fields) { fields.Add("Id", Id); }
};

struct Table {
    std::uint32_t Crc = 0;
    float Ratio = 0.1f;
    Corner Place = Corner::Center;
    Vec3 Position;
    std::vector<std::shared_ptr<Row>> Rows;

    void Describe(Fields& fields) {
        fields.Add("Crc", Crc);
        fields.Add("Ratio", Ratio);
        fields.Add("Place", Place);
        fields.Add("Position", Position);
        fields.Add("Rows", Rows);
    }
};

TEST(Fields, RecordsAreReadLenientlyAndWrittenInOrder) {
    const auto table = FromJson<Table>("\xEF\xBB\xBF"
                                       R"({"Rows":[{"Id":"心"},{"Other":1}],"Position":"1 2.5, 3","Place":"top-left",)"
                                       R"("Crc":4294967295,"Unknown":[]})");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(ToJson(*table), R"({"Crc":4294967295,"Ratio":0.1,"Place":1,"Position":{"x":1.0,"y":2.5,"z":3.0},)"
                              R"("Rows":[{"Id":"心"},{"Id":"none"}]})");
}

TEST(Fields, BadTextIsAnErrorThatDoesNotQuoteIt) {
    const std::string cases[] = {"",
                                 "[]",
                                 R"({"Crc":-1})",
                                 R"({"Ratio":1e300})",
                                 R"({"Place":"nowhere"})",
                                 R"({"Position":"1 2"})",
                                 R"({"Rows":[7]})",
                                 R"({"Rows":"secret)",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases) {
        const auto table = FromJson<Table>(text);
        ASSERT_FALSE(table) << text.substr(0, 40);
        EXPECT_FALSE(table.error().contains("secret"));
    }
}

TEST(Json, ReadsAMillionObjectsAndKeepsTheLastOfARepeatedName) {
    // Each object once cost a walk over all those before it: a million took an hour.
    std::string many = "[{}";
    for (int i = 1; i < 1'000'000; ++i)
        many += ",{}";
    const auto list = Json::Parse(many + "]");
    ASSERT_TRUE(list) << list.error();
    EXPECT_EQ(list->As<Json::Array>()->size(), 1'000'000u);

    std::string wide = R"({"a":1,"b":2,"a":3)";
    for (int i = 0; i < 100'000; ++i)
        wide += fmt::format(R"(,"k{}":{})", i, i);
    const auto object = Json::Parse(wide + R"(,"k7":"again","a":4})");
    ASSERT_TRUE(object) << object.error();
    const auto& members = *object->As<Json::Members>();
    ASSERT_EQ(members.size(), 100'002u);
    EXPECT_EQ(members[0], (std::pair<std::string, Json>("a", 4)));
    EXPECT_EQ(members[1], (std::pair<std::string, Json>("b", 2)));
    EXPECT_EQ(members[9], (std::pair<std::string, Json>("k7", "again")));

    EXPECT_TRUE(Json::Parse(std::string(200, '[') + std::string(200, ']')));
    EXPECT_FALSE(Json::Parse(std::string(300, '[') + std::string(300, ']')));
}

TEST(Class, IsFoundByEitherNameAndNeverMadeAsAnotherType) {
    RegisterClasses<flow::Probe>();
    const Class* found = Class::Find("SOMA.Flow.Probe");
    ASSERT_TRUE(found);
    EXPECT_EQ(Class::Find("Probe"), found);
    EXPECT_TRUE(found->Create<flow::Probe>());
    EXPECT_FALSE(found->Create<Asset>());
}

TEST(Strings, WorkOnCharactersAndSurviveBadBytes) {
    EXPECT_EQ(strings::Trim("\u3000 心 脏\u3000\n"), "心 脏");
    EXPECT_EQ(strings::Encode(strings::Decode("aé心🫀")), "aé心🫀");
    EXPECT_EQ(strings::Decode("\xE5\xBF"
                              "a\xC0\x80"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    EXPECT_EQ(strings::Fixed(2.5, 0) + strings::Fixed(-0.001, 2), "30.00");
    EXPECT_FALSE(strings::Parse<float>("1,5"));
}

} // namespace
} // namespace soma
