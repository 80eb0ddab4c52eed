/*
 * Loads a question set from JSON and steps through it. SetData turns each ExaminationInfo into a
 * fresh QuestionItem without any chosen options. SetQuestion updates Num and then passes the item
 * to SetQuestionAction, so the receiver can already read the new number.
 */
#include "media/exam/ExamQuestion.h"

#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/IFileOperation.h"

namespace soma {

void ExamQuestion::SetData(std::optional<ExaminationData> data) {
    if (!data)
        return Log::Error("试题数据为空！");
    mData = std::move(data);
    mItems.clear();
    for (const ExaminationInfo& info : mData->ExaminationInfoList)
        mItems.push_back(std::make_shared<QuestionItem>(info));
    Num = 0;
    SetQuestion(Num);
}

std::optional<ExaminationData> ExamQuestion::GetQuestionData(const std::string& dataPath) {
    auto* files = SimpleContext::Get<IFileOperation>();
    const auto text = files ? files->ReadFile(dataPath) : std::nullopt;
    if (!text)
        return std::nullopt;
    const auto data = FromJson<ExaminationData>(*text);
    if (!data) {
        Log::Error("{}: {}", dataPath, data.error());
        return std::nullopt;
    }
    Log::Info("{}", data->ExaminationInfoList.size());
    return *data;
}

std::shared_ptr<QuestionItem> ExamQuestion::GetQuestionItem(int num) const {
    return num >= 0 && num < Count() ? mItems[num] : nullptr;
}

void ExamQuestion::SetQuestion(int num) {
    // Without items the upper bound below would be -1, which std::clamp does not allow. With 5
    // questions, stepping on from index 4 asks for 5 and gets 4 again.
    if (mItems.empty())
        return;
    Num = std::clamp(num, 0, Count() - 1);
    SetQuestion(GetQuestionItem(Num));
}

void ExamQuestion::Judge() {
    if (const auto item = GetQuestionItem(Num))
        item->Judge();
}

void ExamQuestion::Clear() {
    mItems.clear();
    mData.reset();
    // Dropping the action keeps later calls from reaching a window that has been disposed.
    SetQuestionAction = {};
    Num = 0;
}

} // namespace soma
