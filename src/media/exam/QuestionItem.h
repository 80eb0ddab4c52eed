#pragma once

#include "engine/core/Action.h"
#include "media/exam/ExaminationData.h"

namespace soma {

/// One question and how it has been answered so far.
class QuestionItem {
public:
    const ExaminationInfo Info;
    /// After judging, with whether the answer was right.
    Action<bool> FinishAction;

    explicit QuestionItem(ExaminationInfo info) : Info(std::move(info)) {}

    void AddOption(int option);
    void RemoveOption(int option);
    bool HasOption(int option) const { return std::ranges::count(mOptions, option) > 0; }

    /// Right when the chosen options are exactly the right ones, in any order.
    void Judge();
    bool IsFinish() const { return mIsFinish; }
    bool IsRight() const { return mIsRight; }

private:
    std::vector<int> mOptions;
    bool mIsFinish = false;
    bool mIsRight = false;
};

} // namespace soma
