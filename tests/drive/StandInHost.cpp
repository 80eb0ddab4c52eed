/*
 * Plays the host's side of the channel: what the player writes collects in `heard`, and Read hands
 * back lines queued by Say or an answer made up from the last question. The object registers
 * itself as HostChannel::StandIn for its lifetime, so only one may live at a time.
 */
#include "drive/StandInHost.h"

#include "engine/host/HostChannel.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "shell/LaunchOptions.h"
#include "shell/host/SendMobileMsg.h"

namespace soma::drive {
namespace {

Json UsualAnswer(const std::string& question) {
    const std::string& library = LaunchOptions::Current().library;
    const std::string book = library.empty() ? Folders::Share() + "/samples" : Files::Absolute(library);
    const Json name = *Json::Parse(question)->Find("call");
    if (name == SendMobileMsg::getCommonPath)
        return book;
    if (name == SendMobileMsg::bookModelXML)
        return book + "/3dmodel.xml";
    return true;
}

} // namespace

StandInHost::StandInHost() {
    HostChannel::StandIn = this;
}

StandInHost::~StandInHost() {
    HostChannel::StandIn = nullptr;
}

void StandInHost::Say(std::string line) {
    const auto message = Json::Parse(line);
    (message && message->Find("result") ? mAnswers : mLines).push_back(std::move(line));
}

std::string StandInHost::TakeNews() {
    std::string news;
    while (mTaken < heard.size())
        news += heard[mTaken++] + '\n';
    return news;
}

std::optional<std::string> StandInHost::Read(double seconds) {
    // A positive wait marks a question. With no answer queued, the last line in `heard` must be
    // that question, as the made-up answer is derived from it. A wait of zero only polls the other
    // lines.
    const bool isAsked = seconds > 0;
    if (isAsked && mAnswers.empty())
        return Json(Json::Members{{"result", UsualAnswer(heard.back())}}).Text();
    std::deque<std::string>& waiting = isAsked ? mAnswers : mLines;
    if (waiting.empty())
        return std::nullopt;
    std::string line = std::move(waiting.front());
    waiting.pop_front();
    return line;
}

} // namespace soma::drive
