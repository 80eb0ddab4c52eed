#include "media/exam/ExamQuestion.h"
#include "support/ResourcesTest.h"

namespace soma::test {
namespace {

using ExamTest = ResourcesTest;

TEST_F(ExamTest, AnAnswerIsRightWithExactlyTheRightOptions) {
    struct Case {
        std::vector<int> right, chosen;
        bool isRight;
    };
    for (const Case& answer : std::vector<Case>{{{3, 1}, {1, 3}, true},
                                                {{3, 1}, {1, 1, 3}, true},
                                                {{3, 1}, {1, 2, 3}, false},
                                                {{3, 1}, {1, 2}, false},
                                                {{3, 1}, {}, false},
                                                {{}, {}, true}}) {
        QuestionItem item({.RightOption = answer.right});
        item.AddOption(4);
        for (const int option : answer.chosen)
            item.AddOption(option);
        item.RemoveOption(4);
        item.Judge();
        EXPECT_EQ(item.IsRight(), answer.isRight) << testing::PrintToString(answer.chosen);
    }
}

TEST_F(ExamTest, ASetIsReplacedOnlyByOneThatCanBeRead) {
    ExamQuestion exam;
    exam.Judge();
    exam.SetNextQuestion();
    exam.SetData(folder.Write("two.json", R"({"ExaminationInfoList": [{"Question": "a b"}, {"Question": "c"}]})"));
    for (int step = 0; step < 3; ++step)
        exam.SetNextQuestion();

    for (const std::string& bad : {folder / "missing.json", folder.Write("cut.json", R"({"ExaminationInfoList": [)")})
        exam.SetData(bad);
    EXPECT_EQ(std::ranges::count(Complaints(), "试题数据为空！"), 2);
    EXPECT_EQ(exam.Num, 1);
    EXPECT_EQ(exam.GetQuestionItem(0)->Info.Question, "a b");

    exam.SetData(folder.Write("one.json", R"({"ExaminationInfoList": [{"Question": "d"}]})"));
    EXPECT_EQ(exam.Num, 0);
    EXPECT_EQ(exam.Count(), 1);
}

} // namespace
} // namespace soma::test
