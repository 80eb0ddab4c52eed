/*
 * Shows one question at a time with its options as toggles, and the verdict once it is judged. The
 * buttons call the ExamQuestion directly; it answers through SetQuestionAction, and
 * SetQuestionPanel rebuilds the options. Toggles write each choice into the item, which outlives
 * them, so going back to a question brings back its choices and verdict. Judging returns through
 * FinishAction to ShowVerdict.
 */
#include "media/exam/QuestonWinow.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "framework/services/AppFacade.h"
#include "ui/UIUtil.h"

namespace soma {

QuestonWinow::QuestonWinow() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
}

void QuestonWinow::InitView() {
    CommonUIBase::InitView();
    OnClick("Button_关闭", [this] { HideSelf(); });
    mExam = AppFacade::GetObject<ExamQuestion>();
    if (!mExam || !mExam->Data())
        return Log::Error("考试数据为空，请检查数据是否已加载？");

    // Must be set before SetQuestion(0), which shows the first question through it.
    mExam->SetQuestionAction = {this, &QuestonWinow::SetQuestionPanel};
    mExam->SetQuestion(0);
    Child<Button>("Button_确定").OnClick.Add(mExam.Get(), &ExamQuestion::Judge);
    Child<Button>("Button_上一题").OnClick.Add(mExam.Get(), &ExamQuestion::SetLastQuestion);
    Child<Button>("Button_下一题").OnClick.Add(mExam.Get(), &ExamQuestion::SetNextQuestion);
}

void QuestonWinow::Dispose() {
    // Clear also drops SetQuestionAction, which points at this window.
    if (mExam)
        mExam->Clear();
    CommonUIBase::Dispose();
}

// Runs on each visit to a question. FinishAction is assigned and not added to, so an item has one
// handler however often it is visited.
void QuestonWinow::SetQuestionPanel(const std::shared_ptr<QuestionItem>& item) {
    SetText("Title", fmt::format("第 {} 题，共 {} 题", mExam->Num + 1, mExam->Count()));
    SetText("Text_问题", item->Info.Question);
    UIUtil::DestroyAll(mOptions);
    for (int number = 1; number <= std::ssize(item->Info.Answer); ++number)
        AddOption(item, number);
    Child<ScrollView>("Scroll View").SetOffset({});
    ShowVerdict(*item);

    // The item holds this handler, so it is there whenever that runs.
    item->FinishAction = {this, [this, &judged = *item](bool isRight) {
                              if (!isRight)
                                  Log::Info("答案选择错误！");
                              ShowVerdict(judged);
                          }};
}

void QuestonWinow::AddOption(const std::shared_ptr<QuestionItem>& item, int number) {
    SceneObject& option = UIUtil::CreateButton(Child("Toggle"));
    mOptions.emplace_back(option);
    option.SetName(fmt::format("Option{}", number));
    option.FindDescendant("TextLabel")->Get<Text>()->text = item->Info.Answer[number - 1];
    option.FindDescendant("NumberLable")->Get<Text>()->text = std::to_string(number);
    option.SetActive(true);

    Toggle& toggle = *option.Get<Toggle>();
    // Set silently and before the handler is added: this only restores a choice that the item
    // already holds.
    toggle.SetOnSilently(item->HasOption(number));
    // Captures the shared item, so a toggle changes the question it was made for, whichever is
    // current.
    toggle.OnValueChanged.Add([item, number](bool on) { on ? item->AddOption(number) : item->RemoveOption(number); });
}

// Runs for each question shown and again after judging. The right answers are destroyed first and
// rebuilt only for a judged question, so those of the previous one do not stay behind.
void QuestonWinow::ShowVerdict(const QuestionItem& item) {
    const bool isJudged = item.IsFinish();
    Child<Button>("Button_确定").SetInteractable(!isJudged);
    for (const SceneObject* option : mOptions)
        option->Get<Toggle>()->SetInteractable(!isJudged);
    Child("Verdict").SetActive(isJudged);
    Child("_Right").SetActive(isJudged && item.IsRight());
    Child("_Wrong").SetActive(isJudged && !item.IsRight());
    UIUtil::DestroyAll(mRightAnswers);
    if (isJudged)
        CreateRightAnswer(item.Info.RightOption);
}

void QuestonWinow::CreateRightAnswer(const std::vector<int>& numbers) {
    Log::Info("创建正确答案列表");
    for (const int number : numbers) {
        SceneObject& answer = UIUtil::CreateButton(Child("Item_正确答案"));
        mRightAnswers.emplace_back(answer);
        answer.SetActive(true);
        answer.GetInChildren<Text>()->text = std::to_string(number);
    }
}

} // namespace soma
