/*
 * Records the chosen option numbers, each at most once, and compares them with the right ones.
 */
#include "media/exam/QuestionItem.h"

#include "engine/core/Log.h"

namespace soma {

void QuestionItem::AddOption(int option) {
    Log::Info("AddOption{}", option);
    if (!HasOption(option))
        mOptions.push_back(option);
}

void QuestionItem::RemoveOption(int option) {
    Log::Info("RemoveOption{}", option);
    std::erase(mOptions, option);
}

void QuestionItem::Judge() {
    // Choosing 3 and then 1 matches {1, 3}; choosing 1 alone does not.
    mIsRight = std::ranges::is_permutation(mOptions, Info.RightOption);
    mIsFinish = true;
    // Called last, because the handler may read both flags.
    FinishAction(mIsRight);
}

} // namespace soma
