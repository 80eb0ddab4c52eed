#pragma once

#include <memory>
#include <optional>

#include "media/exam/QuestionItem.h"

namespace soma {

/// A set of questions, their answers and the current one. `QuestonWinow` shows the set that is in `AppFacade`.
class ExamQuestion : public Object {
public:
    /// The index of the current question.
    int Num = 0;
    /// Shows a question.
    Action<const std::shared_ptr<QuestionItem>&> SetQuestionAction;

    ExamQuestion() = default;
    explicit ExamQuestion(ExaminationData data) { SetData(std::move(data)); }

    const std::optional<ExaminationData>& Data() const { return mData; }
    /// Replaces the questions and shows the first. No data is logged and changes nothing.
    void SetData(std::optional<ExaminationData> data);
    void SetData(const std::string& dataPath) { SetData(GetQuestionData(dataPath)); }
    /// Through the file service. Nothing for a file that cannot be read or parsed.
    static std::optional<ExaminationData> GetQuestionData(const std::string& dataPath);

    int Count() const { return static_cast<int>(mItems.size()); }
    /// Null when there is no such question.
    std::shared_ptr<QuestionItem> GetQuestionItem(int num) const;

    void SetQuestion(const std::shared_ptr<QuestionItem>& item) const { SetQuestionAction(item); }
    /// Makes that question, or the nearest, the current one and shows it.
    void SetQuestion(int num);
    void SetNextQuestion() { SetQuestion(Num + 1); }
    void SetLastQuestion() { SetQuestion(Num - 1); }
    void Judge();
    void Clear();

private:
    std::optional<ExaminationData> mData;
    std::vector<std::shared_ptr<QuestionItem>> mItems;
};

} // namespace soma
