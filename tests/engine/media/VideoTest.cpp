/*
 * Plays generated films through VideoPlayer from files, archives and local servers, and checks
 * which picture is shown, how playing ends and what the speaker gets. The films carry a number in
 * each picture, ten to the second, so FrameNumberOf turns the output back into a time. The tests
 * drive the player themselves: Watch runs a set number of frames with an Update after each, and
 * PlayThrough updates until the state is no longer Playing. Errors arrive through the Failed
 * callback and gather in a list, while a failed film ends in the state Closed. Repeating stands in
 * for a server whose answer has no end, and FrameReader is tested directly at the close.
 */
#include <array>
#include <atomic>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Download.h"
#include "engine/io/WebLoader.h"
#include "engine/media/FrameReader.h"
#include "engine/media/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Films.h"
#include "support/HttpServer.h"
#include "support/Pictures.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

using State = VideoPlayer::State;

/// A server on the loopback interface that answers each request with a line over and over: a header, so that the
/// headers never end, or a whole interim answer.
class Repeating {
public:
    explicit Repeating(std::string line) : mLine(std::move(line)) {
        // Port 0 lets the system pick a free one, which getsockname reads back into the same
        // structure for Address to use.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (bind(mListener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(mListener, 4) != 0 ||
            getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        mPort = ntohs(address.sin_port);
        // Started last, when the socket already listens. An exception thrown after this point
        // would destroy a joinable thread, which terminates the program.
        mThread = std::thread([this] { Serve(); });
    }
    // The thread holds a pointer to this object, so it must stay where it is.
    Repeating(const Repeating&) = delete;
    ~Repeating() {
        // Ends the wait for a client, and the answer to one that still listens.
        mIsOver = true;
        shutdown(mListener, SHUT_RDWR);
        // The socket is closed only after the join. Closed earlier, its number could be given to
        // another file while Serve still passes it to accept.
        mThread.join();
        close(mListener);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/film.mp4", mPort); }

private:
    void Serve() const {
        // Takes one client at a time and closes it in the loop's step. Once the destructor shuts
        // the listener down, accept returns a negative value and the loop ends.
        for (int client = 0; (client = accept(mListener, nullptr, nullptr)) >= 0; close(client)) {
            std::array<char, 4096> request{};
            std::ignore = recv(client, request.data(), request.size(), 0);
            // A line that is itself a status line is sent bare as an interim answer. A header
            // first needs a status line before it, and the blank line that would end the headers
            // does not follow.
            const std::string start = mLine.starts_with("HTTP/") ? "" : "HTTP/1.1 200 OK\r\n";
            // Without MSG_NOSIGNAL a client that hangs up would raise SIGPIPE and kill the whole
            // test program. Sending an empty start gives 0, so 0 passes here, whereas the loop
            // below needs progress.
            bool isHeard = send(client, start.data(), start.size(), MSG_NOSIGNAL) >= 0;
            while (isHeard && !mIsOver)
                isHeard = send(client, mLine.data(), mLine.size(), MSG_NOSIGNAL) > 0;
        }
    }

    const std::string mLine;
    const int mListener = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    // Written by the thread that destroys the object and read by the serving one.
    std::atomic<bool> mIsOver = false;
    std::thread mThread;
};

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        player.Failed = [this](const std::string& error) { failures.push_back(error); };
    }

    void Watch(float seconds) {
        // Rounded to whole frames, since a float division that lands just below a whole number
        // would otherwise lose one.
        for (long left = std::lround(seconds / Step); left > 0; --left) {
            Frames();
            player.Update();
        }
    }

    /// Gives the state that playing ends in.
    State PlayThrough(const std::string& location) {
        // The wait is skipped if Open refuses the location. The comma operator updates the player
        // on each check before its state is read.
        if (player.Open(location))
            EXPECT_TRUE(RunUntil([&] { return player.Update(), player.GetState() != State::Playing; }));
        return player.GetState();
    }

    int Shown() const { return FrameNumberOf(player.Output()->Pixels()); }

    /// Plays through a speaker that writes to a file, with the delay between its blocks in milliseconds. The speaker,
    /// and not the frame clock, sets the pace.
    void Listen(const char* delay = nullptr) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
        if (delay)
            setenv("SDL_DISKAUDIODELAY", delay, 1);
        Clock::SetFixedStep({});
    }

    /// The left channel of what the speaker wrote.
    std::vector<float> Heard() const {
        const std::string bytes = folder.Read("heard");
        std::vector<float> left;
        // Steps over one sample of every channel but copies the first alone. The bound leaves out
        // a float that is cut off at the end of the file.
        for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float) * Sound::Channels)
            std::memcpy(&left.emplace_back(), bytes.data() + at, sizeof(float));
        return left;
    }

    TempFolder folder;
    // Needs the folder above it to exist already. Three seconds at ten pictures each give the
    // numbers 0 to 29.
    const std::string film = WriteCountingFilm(folder / "影 片.mp4", 3);
    VideoPlayer player;
    std::vector<std::string> failures;
};

TEST_F(VideoTest, ShowsTheFrameOfItsTime) {
    ASSERT_TRUE(player.Open(film));
    Watch(Step);
    EXPECT_EQ(player.Time(), 0);
    EXPECT_NEAR(player.Duration(), 3, 0.05);
    EXPECT_LT(ColorDistance(player.Output()->Pixels().GetPixel(100, 100), colors::Blue), 0.05);
    Watch(1);
    EXPECT_EQ(Shown(), 10);

    player.Pause();
    Watch(1);
    EXPECT_EQ(Shown(), 10);
    // Seeks forwards and then backwards while paused. The number is rounded down: 2.55 shows
    // picture 25 and 0.35 shows picture 3.
    for (const double time : {2.55, 0.35}) {
        player.Seek(time);
        Watch(Step);
        EXPECT_EQ(Shown(), static_cast<int>(time * 10));
    }

    player.rate = 2;
    player.Play();
    Watch(1);
    // One second at double rate from 0.35 leads to 2.35, so picture 23. Another 0.4 seconds would
    // lead to 3.15, past the end, where the last picture stays.
    EXPECT_EQ(Shown(), 23);
    Watch(0.4f);
    EXPECT_EQ(player.GetState(), State::Ended);
    EXPECT_EQ(Shown(), 29);
    // Play on an ended film starts again from the beginning.
    player.Play();
    Watch(Step);
    EXPECT_EQ(Shown(), 0);

    // A time past the end is no error: the film ends on its last picture.
    player.Seek(99);
    Watch(0.1f);
    EXPECT_EQ(player.GetState(), State::Ended);
    EXPECT_EQ(Shown(), 29);
}

TEST_F(VideoTest, ThePictureFollowsASpeakerThatRunsAtItsOwnPace) {
    // Half the speed of a real one: by the frame clock the film would end with half its sound unheard.
    Listen("46");
    EXPECT_EQ(PlayThrough(WriteCountingFilm(folder / "short.mp4", 1)), State::Ended);
    EXPECT_EQ(Shown(), 9);
    // Samples other than zero are counted to leave out silence around the film. One second of
    // sound must have reached the speaker whole, give or take an eighth.
    EXPECT_NEAR(std::ranges::count_if(Heard(), [](float sample) { return sample != 0; }), Sound::Rate,
                Sound::Rate / 8.0);
}

TEST_F(VideoTest, AFasterVideoSoundsAtTheSamePitch) {
    Listen();
    player.rate = 2;
    EXPECT_EQ(PlayThrough(WriteCountingFilm(folder / "short.mp4", 2)), State::Ended);
    EXPECT_EQ(Shown(), 19);
    std::vector<float> sounding = Heard();
    std::erase(sounding, 0.f);
    // Two seconds of film at double rate make one second of sound.
    EXPECT_NEAR(sounding.size(), Sound::Rate, Sound::Rate / 8.0);
    int rises = 0;
    // Each rise through zero is one period of the tone. Sound that was merely played faster would
    // come out at 880 Hz instead of 440.
    for (std::size_t at = 1; at < sounding.size(); ++at)
        rises += sounding[at - 1] < 0 && sounding[at] >= 0;
    EXPECT_NEAR(rises * static_cast<double>(Sound::Rate) / sounding.size(), 440, 20) << "Hz";
}

TEST_F(VideoTest, PlaysFromArchivesAndServers) {
    const HttpServer server(folder.Path());
    const std::string zip = WriteZip(folder / "a.zip", {{"a.mp4", folder.Read("影 片.mp4")}});
    for (const std::string& location : {"file:///" + film, zip + "!/a.mp4", server.Address("影 片.mp4")}) {
        EXPECT_EQ(PlayThrough(location), State::Ended) << location;
        EXPECT_EQ(Shown(), 29);
    }

    const HttpServer secure(folder.Path(), HttpServer::Scheme::Https);
    // Refused while the server's certificate is unknown; the same address plays once the variable
    // names that certificate.
    EXPECT_EQ(PlayThrough(secure.Address("影 片.mp4")), State::Closed);
    setenv("SSL_CERT_FILE", secure.CertificateFile().c_str(), 1);
    EXPECT_EQ(PlayThrough(secure.Address("影 片.mp4")), State::Ended) << failures.back();
}

TEST_F(VideoTest, AVideoPlaysAndSeeksFromAServerThatSendsFilesOnlyWholeWhereverItsIndexLies) {
    HttpServer server(folder.Path());
    server.SetFault(HttpServer::Fault::NoRanges);
    // An index at the end is the harder case, because the player needs it before the pictures
    // although it arrives after them.
    for (const bool indexAtEnd : {false, true}) {
        WriteCountingFilm(folder / "whole.mp4", 10, indexAtEnd);
        EXPECT_EQ(PlayThrough(server.Address("whole.mp4")), State::Ended) << indexAtEnd;
        EXPECT_EQ(Shown(), 99);
        player.Seek(0.5);
        EXPECT_TRUE(RunUntil([&] { return player.Update(), Shown() == 5; }));
    }
    EXPECT_THAT(failures, testing::IsEmpty());
    // One request for each film: seeking back to 0.5 is served from what was already read and does
    // not ask again.
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(VideoTest, AVideoReadWholeIsCountedWithTheDownloadsUnderWay) {
    HttpServer server(folder.Path());
    server.SetFault(HttpServer::Fault::Endless);
    Download::SetMostBytesInFlight(std::size_t{8} << 20);
    EXPECT_EQ(PlayThrough(server.Address("影 片.mp4")), State::Closed);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures[0], testing::HasSubstr("downloads under way already hold"));

    // What a failed video held, and one that is whole, are given back: the sum is free for a body as large as itself.
    server.SetFault(HttpServer::Fault::NoRanges);
    EXPECT_EQ(PlayThrough(server.Address("影 片.mp4")), State::Ended);
    server.SetFault(HttpServer::Fault::None);
    // As large as the whole limit, so a single byte still held by a video would make this fetch
    // fail.
    folder.Write("bundle", std::string(8 << 20, 'b'));
    const auto bundle =
        Finish(WebLoader::Fetch(server.Address("bundle"), {}, WebLoader::DefaultTimeout(), WebLoader::Most::Bundle));
    EXPECT_TRUE(bundle) << bundle.error();
    Download::SetMostBytesInFlight(std::size_t{3} << 30);
}

TEST_F(VideoTest, AVideoFromAServerKeepsTheRulesOfEveryOtherDownload) {
    ASSERT_TRUE(Files::Copy(film, folder / "film.mp4"));
    // The option -k keeps the original beside the compressed copy; both are asked for below.
    ASSERT_EQ(Process({"gzip", "-k", folder / "film.mp4"}).Wait().exitCode, 0);
    HttpServer plain(folder.Path()), secure(folder.Path(), HttpServer::Scheme::Https);
    setenv("SSL_CERT_FILE", secure.CertificateFile().c_str(), 1);

    secure.RedirectTo(plain.Address());
    EXPECT_EQ(PlayThrough(secure.Address("film.mp4")), State::Closed) << "from https down to plain http";
    // The downgrade is refused before anything is sent to the plain server, not after its answer.
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());
    secure.RedirectTo("");
    // Shows that the redirect, and not the certificate or the film, caused the failure above.
    EXPECT_EQ(PlayThrough(secure.Address("film.mp4")), State::Ended);

    plain.SetFault(HttpServer::Fault::Gzip);
    EXPECT_EQ(PlayThrough(plain.Address("film.mp4.gz")), State::Closed) << "compressed, though nobody asked for it";
    unsetenv("SSL_CERT_FILE");
}

TEST_F(VideoTest, AServerWhoseHeadersNeverEndIsGivenUp) {
    for (const std::string& line :
         {"X-Padding: " + std::string(1000, 'x') + "\r\n", std::string("HTTP/1.1 100 Continue\r\n\r\n")}) {
        SCOPED_TRACE(line.substr(0, 20));
        const Repeating server(line);
        // The server keeps sending until its client hangs up or it is destroyed, which happens
        // after this line. So the player itself must give up for the state to change.
        EXPECT_EQ(PlayThrough(server.Address()), State::Closed);
    }
    EXPECT_EQ(failures.size(), 2);
}

TEST_F(VideoTest, BadVideosFailAndReachNothingElse) {
    const HttpServer server(folder.Path());
    // Open must refuse these at once. "concat:" and "pipe:" are FFmpeg protocols that would reach
    // other files or the standard input; the last location is a folder.
    for (const std::string& location : {folder / "none.mp4", "concat:" + film, std::string("pipe:0"), folder.Path()})
        EXPECT_FALSE(player.Open(location)) << location;

    const std::string whole = folder.Read("影 片.mp4");
    const std::string list = "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" + server.Address("a.mp4") + "\n";
    for (const std::string& location :
         {folder.Write("text.mp4", "no film"), folder.Write("head.mp4", whole.substr(0, 300)),
          folder.Write("list.m3u8", list), WriteTone(folder / "sound.wav", 0.1), server.Address("list.m3u8")}) {
        // Cleared in each round so that the single failure counted below belongs to this location.
        failures.clear();
        EXPECT_EQ(PlayThrough(location), State::Closed) << location;
        EXPECT_EQ(failures.size(), 1);
    }
    // The playlist was fetched, but the film it names was not asked for.
    EXPECT_THAT(server.Requests(), testing::Each("/list.m3u8"));
}

TEST_F(VideoTest, AServerThatStopsFailsTheVideoAndDelaysNoQuit) {
    HttpServer server(folder.Path());
    WebLoader::SetDefaultTimeout(0.3f);
    for (const auto fault : {HttpServer::Fault::Drop, HttpServer::Fault::Stall}) {
        server.SetFault(fault);
        EXPECT_EQ(PlayThrough(server.Address("影 片.mp4")), State::Closed);
    }

    // With an hour's timeout, a player that waited for its request when destroyed would visibly
    // hang the test.
    WebLoader::SetDefaultTimeout(3600);
    const std::size_t asked = server.Requests().size();
    VideoPlayer stalled;
    ASSERT_TRUE(stalled.Open(server.Address("影 片.mp4")));
    // Waits until the server has seen the request, so that the player is destroyed at the end of
    // the test with a request really under way.
    EXPECT_TRUE(RunUntil([&] { return stalled.Update(), server.Requests().size() > asked; }));
}

TEST_F(VideoTest, AFrameReaderGivesEveryFrameOfAFilmAndAStillForEver) {
    auto reader = FrameReader::Open(film).value();
    EXPECT_EQ(reader.FrameRate(), 10);
    // The second round shows that Rewind restarts both the pictures and their times.
    for (int round = 0; round < 2; ++round) {
        int count = 0;
        // The end of the film is a successful result without a frame, which ends the loop; it is
        // not an error.
        for (; const auto frame = reader.Next().value(); ++count) {
            EXPECT_EQ(FrameNumberOf(frame->picture), count);
            EXPECT_NEAR(frame->time, count / 10.0, 1e-3);
        }
        EXPECT_EQ(count, 30);
        ASSERT_TRUE(reader.Rewind());
    }

    const Picture still({4, 2}, PixelFormat::RGBA32, colors::Red);
    ASSERT_TRUE(still.Save(folder / "still.png"));
    reader = FrameReader::Open(folder / "still.png").value();
    // A still has no end, so a second call gives the same picture again.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(reader.Next().value()->picture, still);

    // A location of digits alone is taken as the number of a camera, not as a file name.
    EXPECT_EQ(FrameReader::Open("987").error(), "there is no camera \"/dev/video987\"");
    EXPECT_FALSE(FrameReader::Open(folder.Write("bad.mp4", "no film")));
}

} // namespace
} // namespace soma::test
