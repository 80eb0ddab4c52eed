/*
 * Runs WebLoader against a local HttpServer that serves a temporary folder and can be told to
 * misbehave. Fetch waits for one request and folds its outcome into one string, so that contents
 * and errors are compared alike; FetchInto is a routine that leaves progress and result behind,
 * for requests that must run side by side. A test sets the server's fault, fetches, and may then
 * clear the fault to show that later requests work again. The limit on bytes in flight is set
 * through a static call, so the test that lowers it raises it again at its end.
 */
#include "engine/io/WebLoader.h"

#include <algorithm>

#include "engine/io/Download.h"

#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::HasSubstr;
using Fault = HttpServer::Fault;

class WebLoaderTest : public EngineTest {
protected:
    std::string Fetch(const std::string& address, float timeout = 60) {
        const auto bytes = Finish(WebLoader::Fetch(address, {}, timeout, WebLoader::Most::Bundle));
        return bytes ? std::string(AsText(*bytes)) : "failed: " + bytes.error();
    }

    // The address is taken by value because the coroutine outlives the caller's temporary string.
    // Both pointers must stay valid until the routine ends or is stopped; the result stays empty
    // until the awaited fetch is over.
    Routine FetchInto(std::string address, float* progress, std::optional<Result<Bytes>>* result,
                      std::size_t mostBytes = WebLoader::Most::Text) {
        *result = co_await WebLoader::Fetch(address, [=](float part) { *progress = part; }, 60, mostBytes);
    }

    TempFolder folder;
    // Must be declared after the folder, whose path it needs while it is built.
    HttpServer server{folder.Path()};
};

TEST_F(WebLoaderTest, TakesAddressesAsPeopleWriteThem) {
    const std::string path = folder.Write("心 脏/50%.dat", "heart");
    // The lone percent sign in the raw form has no two hex digits after it and must survive, while
    // %25 becomes one. The doubled slash, the backslash and the query must not change which file
    // is meant.
    for (const std::string& address : {server.Address("心 脏//50%.dat?from=a b"),
                                       server.Address("%E5%BF%83%20脏\\50%25.dat"), path, "file:///" + path}) {
        const auto frame = Clock::FrameNumber();
        EXPECT_EQ(Fetch(address), "heart") << address;
        // Even a local file may not be delivered within the frame that asked for it.
        EXPECT_GT(Clock::FrameNumber(), frame);
    }
    EXPECT_THAT(server.Requests(), testing::Each("/心 脏/50%.dat"));
}

TEST_F(WebLoaderTest, ReportsEachWayOfFailing) {
    folder.Write("a", "0123456789");
    const std::pair<Fault, const char*> cases[] = {{Fault::NotFound, "was not found"},
                                                   {Fault::ServerError, "500"},
                                                   {Fault::Drop, "cannot fetch"},
                                                   {Fault::Stall, "does not answer"}};
    for (const auto& [fault, report] : cases) {
        server.SetFault(fault);
        // A stalled server would hold the test for the full 60 seconds, so that case alone gets a
        // short timeout.
        EXPECT_THAT(Fetch(server.Address("a"), fault == Fault::Stall ? 0.1f : 60), HasSubstr(report));
    }
    server.SetFault(Fault::None);
    // A missing file is a success without a value here, where Fetch would report an error.
    EXPECT_EQ(Finish(WebLoader::FetchIfPresent(server.Address("b"))).value(), std::nullopt);
    EXPECT_THAT(Fetch("http://127.0.0.1:1/a"), HasSubstr("cannot fetch"));
    EXPECT_EQ(Fetch(server.Address("a")), "0123456789");
}

TEST_F(WebLoaderTest, FramesAndOtherFetchesGoOnBesideAStalledOne) {
    folder.Write("slow", "0123456789");
    folder.Write("quick", "q");
    server.SetFault(Fault::Stall, "slow");
    const Object owner;
    float progress = 0, stoppedProgress = 0;
    std::optional<Result<Bytes>> result, stoppedResult;
    Routines::Start(owner, FetchInto(server.Address("slow"), &progress, &result));
    RoutineHandle stopped = Routines::Start(owner, FetchInto(server.Address("slow"), &stoppedProgress, &stoppedResult));
    // Half of the ten bytes have arrived for both requests, so both are stopped in the middle of a
    // body and not before it.
    ASSERT_TRUE(RunUntil([&] { return progress == 0.5f && stoppedProgress == 0.5f; }));
    EXPECT_EQ(Fetch(server.Address("quick")), "q");
    // Must come before the fault is lifted, or this request could finish too and fill its result.
    stopped.Stop();

    server.SetFault(Fault::None);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(AsText(result->value()), "0123456789");
    EXPECT_FALSE(stoppedResult);
    EXPECT_FALSE(LoadingScope::IsAnyOpen());
}

TEST_F(WebLoaderTest, AServerIsHeldToTheSizeOfItsKindOfFileAndAllRequestsToOneSum) {
    folder.Write("table.dat", "row");
    server.SetFault(Fault::Endless);
    const auto table = Finish(WebLoader::Fetch(server.Address("table.dat")));
    ASSERT_FALSE(table);
    EXPECT_THAT(table.error(), HasSubstr("larger than 64 MB"));

    // Requests that may each be large cannot hold more than the sum together, and what they held is given back.
    Download::SetMostBytesInFlight(std::size_t{8} << 20);
    const Object owner;
    float progress = 0;
    // Sized at once, since the routines keep pointers to the elements and growing the vector would
    // move them.
    std::vector<std::optional<Result<Bytes>>> results(3);
    for (auto& result : results)
        Routines::Start(owner, FetchInto(server.Address("table.dat"), &progress, &result, WebLoader::Most::Bundle));
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(results, [](auto& result) { return result.has_value(); }); }));
    // The bodies have no end, so even the last request left running meets the 8 MB limit.
    for (const auto& result : results)
        EXPECT_THAT(result->error(), HasSubstr("downloads under way already hold"));
    server.SetFault(Fault::None);
    folder.Write("bundle", std::string(6 << 20, 'b'));
    // 6 MB fit under the limit of 8 MB if the failed requests together still hold no more than 2
    // MB.
    EXPECT_EQ(Fetch(server.Address("bundle")).size(), 6u << 20) << "nothing is held any more";
    Download::SetMostBytesInFlight(std::size_t{3} << 30);
}

TEST_F(WebLoaderTest, ChecksCertificates) {
    folder.Write("a", "secret");
    const HttpServer secure(folder.Path(), HttpServer::Scheme::Https);
    EXPECT_THAT(Fetch(secure.Address("a")), HasSubstr("certificate"));
    setenv("SSL_CERT_FILE", secure.CertificateFile().c_str(), 1);
    EXPECT_EQ(Fetch(secure.Address("a")), "secret");
    // The same server is reached, but under a name that its certificate does not carry, so
    // trusting the certificate is not enough.
    EXPECT_THAT(Fetch(strings::Replace(secure.Address("a"), "127.0.0.1", "localhost")), HasSubstr("host name"));
}

} // namespace
} // namespace soma::test
