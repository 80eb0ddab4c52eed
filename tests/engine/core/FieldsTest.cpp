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
