/*
 * Plays the host at the far ends of two pipes and checks how the channel reads calls, matches
 * answers to questions and reports a host that fails. Text written with Say goes through toPlayer
 * to the channel, which hands out calls by Receive and answers by Ask; what the channel writes
 * goes into toHost. Closing an end stands for a host that has gone or no longer reads. The
 * captured log shows which lines were refused and how serious a failure was.
 */
#include "engine/host/HostChannel.h"

#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "support/EngineTest.h"

namespace soma::test {
namespace {

using testing::HasSubstr;

struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        for (const int end : {0, 1})
            Close(end);
    }
    // Leaves -1 behind, so that the destructor does not close the number again after a test has
    // closed it: by then it could belong to another file.
    void Close(int end) { close(std::exchange(ends[end], -1)); }

    int ends[2];
};

class HostChannelTest : public testing::Test {
protected:
    // Adds no line break, so a test can stop in the middle of a line.
    void Say(std::string_view text) { ASSERT_EQ(write(toPlayer.ends[1], text.data(), text.size()), std::ssize(text)); }

    LogCapture log;
    Pipe toPlayer, toHost;
    HostChannel channel{PipeLink(toPlayer.ends[0], toHost.ends[1])};
};

TEST_F(HostChannelTest, BadLinesAreSkippedAndALineMayComeInPieces) {
    // Six whole lines, one of them empty, give five warnings; the unfinished seventh gives none
    // and waits for its rest.
    Say("nonsense\n[1]\n{\"call\":7}\n{\"call\":\"A\",\"args\":1}\n\n{\"result\":1}\n{\"call\":\"Show");
    EXPECT_FALSE(channel.Receive());
    EXPECT_EQ(log.Lines(LogKind::Warning).size(), 5);

    Say("Model\",\"args\":[\"眼\"]}\r\n{\"call\":\"Last\"}");
    EXPECT_EQ(channel.Receive().value().arguments, Json::Array{"眼"});
    // The last call has no line break; the end of the pipe completes it.
    toPlayer.Close(1);
    EXPECT_EQ(channel.Receive().value().name, "Last");
    EXPECT_TRUE(channel.IsClosed());
}

TEST_F(HostChannelTest, ALineTooLongIsSkippedToItsEnd) {
    // With a limit of 16 bytes, the first line is too long after its first piece of 40, and its
    // second piece must not be read as a line of its own. The call to Next has 15 bytes and fits.
    HostChannel small{PipeLink(toPlayer.ends[0], toHost.ends[1], 16)};
    Say("{\"call\":\"Show\",\"args\":[\"a very long name");
    EXPECT_FALSE(small.Receive());
    Say(", still going\"]}\n{\"call\":\"Next\"}\n");
    EXPECT_EQ(small.Receive().value().name, "Next");
    EXPECT_THAT(log.Lines(LogKind::Warning), testing::ElementsAre(HasSubstr("longer than 16 bytes")));
}

TEST_F(HostChannelTest, AQuestionKeepsTheCallsThatComeBeforeItsAnswer) {
    // Both lines lie in the pipe before the question is asked, so Ask has to read past the call to
    // reach its answer. An answer without a number is taken for the question that waits.
    Say("{\"call\":\"ShowAR\"}\n{\"result\":\"/book\"}\n");
    EXPECT_EQ(channel.Ask({"HotLink", {"a\n\"b\""}}), Json("/book"));
    EXPECT_EQ(PipeLink(toHost.ends[0]).Read(0), R"({"call":"HotLink","args":["a\n\"b\""],"id":1})");
    EXPECT_EQ(channel.Receive().value().name, "ShowAR");
}

TEST_F(HostChannelTest, AnAnswerIsTakenOnlyForTheQuestionItNames) {
    channel.timeout = 0.01;
    EXPECT_FALSE(channel.Ask({"GetCommonPath"}));
    // The answer to the first question comes while the second one waits, and so do an answer to a question never
    // asked and one whose number is not a number.
    Say(R"({"result":"/book","id":1})"
        "\n"
        R"({"result":"/other","id":9})"
        "\n"
        R"({"result":"/odd","id":"2"})"
        "\n"
        R"({"result":"/book/3dmodel.xml","id":2})"
        "\n");
    channel.timeout = 600;
    EXPECT_EQ(channel.Ask({"BookModelXML"}), Json("/book/3dmodel.xml"));
    EXPECT_THAT(log.Lines(LogKind::Warning),
                testing::ElementsAre(HasSubstr("answer to question 1, while question 2 waits"),
                                     HasSubstr("question 9, while question 2"), HasSubstr("no whole number")));

    Say(R"({"result":"/third","id":3})"
        "\n"
        R"({"result":true})"
        "\n");
    // The failed first question used up a number too, so this is the third. The line after its
    // answer must stay in the pipe for the next question.
    EXPECT_EQ(channel.Ask({"HotLink", {"a"}}), Json("/third"));
    EXPECT_EQ(channel.Ask({"HotLink", {"b"}}), Json(true));
}

TEST_F(HostChannelTest, ALongLineMayComeInManyPieces) {
    const std::string name(PipeLink::LongestLine - 100, 'a');
    // A pipe holds a limited amount, so writing all of it before the first Receive could block for
    // good; hence a thread of its own.
    std::jthread host([&] {
        Say(R"({"call":"ShowModel","args":[")");
        for (std::size_t at = 0; at < name.size(); at += 4096)
            Say(std::string_view(name).substr(at, 4096));
        Say("\"]}\n");
        toPlayer.Close(1);
    });
    std::optional<HostChannel::Call> call;
    while (!call && !channel.IsClosed())
        call = channel.Receive();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->arguments, Json::Array{name});
}

TEST_F(HostChannelTest, AHostThatIsSilentOrGoneFailsTheQuestion) {
    channel.timeout = 0.01;
    EXPECT_THAT(channel.Ask({"GetCommonPath"}).error(), HasSubstr("not answered"));
    toPlayer.Close(1);
    toHost.Close(0);
    channel.timeout = 600;
    EXPECT_THAT(channel.Ask({"GetCommonPath"}).error(), HasSubstr("gone"));
    // A host that has gone is no failure of the player, also for its last word.
    channel.Send({"UnityQuit"});
    EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty());
    EXPECT_TRUE(log.Contains("the host has gone"));
}

TEST_F(HostChannelTest, AHostThatNoLongerReadsIsGoneForEveryQuestionAtOnce) {
    // Its lines could still come, but no question reaches it.
    toHost.Close(0);
    channel.timeout = 0.01;
    for (const char* question : {"GetCommonPath", "BookModelXML"})
        EXPECT_THAT(channel.Ask({question}).error(), HasSubstr("gone")) << question;
    EXPECT_EQ(std::ranges::count_if(log.Lines(LogKind::Info),
                                    [](const std::string& line) { return line.contains("not sent"); }),
              1)
        << "the second question is not written";
    Say("{\"call\":\"ShowAR\"}\n");
    EXPECT_EQ(channel.Receive().value().name, "ShowAR");
}

TEST_F(HostChannelTest, AWriteThatFailsWhileTheHostIsThereIsAnError) {
    // Every write to this device fails as if the disk were full, which differs from the broken
    // pipe that a departed host leaves.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    HostChannel channel{PipeLink(toPlayer.ends[0], full)};
    channel.Send({"UnityQuit"});
    close(full);
    EXPECT_THAT(log.Lines(LogKind::Error), testing::ElementsAre(HasSubstr("cannot write to the host")));
}

} // namespace
} // namespace soma::test
