#pragma once

#include "media/exam/ExamQuestion.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Asks the questions of the `ExamQuestion` that is in `AppFacade` when the window first opens. Disposing the window
/// empties that set.
class QuestonWinow : public CommonUIBase {
public:
    QuestonWinow();

    void InitView() override;
    void Dispose() override;

private:
    void SetQuestionPanel(const std::shared_ptr<QuestionItem>& item);
    void AddOption(const std::shared_ptr<QuestionItem>& item, int number);
    /// Of a question that is not judged yet, this shows nothing and leaves the controls usable.
    void ShowVerdict(const QuestionItem& item);
    void CreateRightAnswer(const std::vector<int>& numbers);

    Handle<ExamQuestion> mExam;
    std::vector<Handle<SceneObject>> mOptions, mRightAnswers;
};

} // namespace soma
