#include "engine/host/HostChannel.h"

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
    void Close(int end) { close(std::exchange(ends[end], -1)); }

    int ends[2];
};

class HostChannelTest : public testing::Test {
protected:
    void Say(std::string_view text) { ASSERT_EQ(write(toPlayer.ends[1], text.data(), text.size()), std::ssize(text)); }

    LogCapture log;
    Pipe toPlayer, toHost;
    HostChannel channel{PipeLink(toPlayer.ends[0], toHost.ends[1])};
};

TEST_F(HostChannelTest, BadLinesAreSkippedAndALineMayComeInPieces) {
    Say("nonsense\n[1]\n{\"call\":7}\n{\"call\":\"A\",\"args\":1}\n\n{\"result\":1}\n{\"call\":\"Show");
    EXPECT_FALSE(channel.Receive());
    EXPECT_EQ(log.Lines(LogKind::Warning).size(), 5);

    Say("Model\",\"args\":[\"眼\"]}\r\n{\"call\":\"Last\"}");
    EXPECT_EQ(channel.Receive().value().arguments, Json::Array{"眼"});
    toPlayer.Close(1);
    EXPECT_EQ(channel.Receive().value().name, "Last");
    EXPECT_TRUE(channel.IsClosed());
}

TEST_F(HostChannelTest, ALineTooLongIsSkippedToItsEnd) {
    HostChannel small{PipeLink(toPlayer.ends[0], toHost.ends[1], 16)};
    Say("{\"call\":\"Show\",\"args\":[\"a very long name");
    EXPECT_FALSE(small.Receive());
    Say(", still going\"]}\n{\"call\":\"Next\"}\n");
    EXPECT_EQ(small.Receive().value().name, "Next");
    EXPECT_THAT(log.Lines(LogKind::Warning), testing::ElementsAre(HasSubstr("longer than 16 bytes")));
}

TEST_F(HostChannelTest, AQuestionKeepsTheCallsThatComeBeforeItsAnswer) {
    Say("{\"call\":\"ShowAR\"}\n{\"result\":\"/book\"}\n");
    EXPECT_EQ(channel.Ask({"HotLink", {"a\n\"b\""}}), Json("/book"));
    EXPECT_EQ(PipeLink(toHost.ends[0]).Read(0), R"({"call":"HotLink","args":["a\n\"b\""]})");
    EXPECT_EQ(channel.Receive().value().name, "ShowAR");
}

TEST_F(HostChannelTest, AHostThatIsSilentOrGoneFailsTheQuestion) {
    channel.timeout = 0.01;
    EXPECT_THAT(channel.Ask({"GetCommonPath"}).error(), HasSubstr("not answered"));
    toPlayer.Close(1);
    toHost.Close(0);
    channel.timeout = 600;
    EXPECT_THAT(channel.Ask({"GetCommonPath"}).error(), HasSubstr("gone"));
}

} // namespace
} // namespace soma::test
