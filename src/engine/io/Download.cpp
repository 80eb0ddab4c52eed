/*
 * Runs http and https requests on one network thread, which alone drives libcurl's multi handle. A
 * `Download` queues a `Transfer` that both sides share; the thread wraps it in a `Request`,
 * gathers the body and leaves the outcome in the `Transfer`. No lock guards that outcome: `isDone`
 * hands it from the network thread to the owner, and `isCancelled` travels the other way. Bodies
 * are also counted against one sum for the whole process through `Download::Held`.
 */
#include "engine/io/Download.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Cipher.h"
#include "engine/io/WebRules.h"

namespace soma {

struct Download::Transfer {
    std::string address;
    std::chrono::duration<float> timeout;
    std::size_t mostBytes;
    std::atomic<float> progress = 0;
    std::atomic<bool> isCancelled = false;
    std::atomic<bool> isDone = false;
    /// The network thread's until `isDone`.
    Result<std::optional<Bytes>> outcome;
};

namespace {

using std::chrono::steady_clock;

// Counts living `Download` objects, so one that is done still counts until it is destroyed.
std::atomic<int> underWay = 0;
/// The bodies of all requests, and of the readers that hold theirs with `Download::Held`.
std::atomic<std::size_t> bytesInFlight = 0;
std::atomic<std::size_t> mostBytesInFlight = std::size_t{3} << 30;

bool IsLoopback(std::string_view url) {
    const std::string_view rest = url.substr(url.find("://") + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    return host == "localhost" || host == "127.0.0.1";
}

/// A transfer's side on the network thread.
class Request {
public:
    // libcurl keeps pointers to this object and to `mError`, so a request must stay at one address
    // until its handle is cleaned up. It cannot be copied, and `Network` holds it by `unique_ptr`.
    Request(CURLM* multi, std::shared_ptr<Download::Transfer> transfer)
        : mMulti(multi), mTransfer(std::move(transfer)) {
        web::ApplyRules(mEasy, Download::Escaped(mTransfer->address), mError);
        curl_easy_setopt(mEasy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(mMulti, mEasy);
    }
    Request(const Request&) = delete;
    ~Request() {
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
    }

    bool IsOver() const { return mTransfer->isDone || mTransfer->isCancelled; }

    // The status is looked at before the code, because `CURLOPT_FAILONERROR` turns a 404 into an
    // error code too, and a 404 has to end as an empty success. A refusal comes next, as libcurl
    // would report only a failed write.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        if (status == 404)
            End(std::nullopt);
        else if (!mRefusal.empty())
            EndWithFailure(mRefusal);
        else if (code != CURLE_OK)
            EndWithFailure(mError[0] ? mError : curl_easy_strerror(code));
        else if (status / 100 != 2)
            EndWithFailure(fmt::format("the server answered {}", status));
        else {
            Bytes body = std::exchange(mBody, {});
            End(std::move(body));
        }
    }

    // `IsOver` keeps a finished outcome from being overwritten. `mLastHeard` moves only when body
    // bytes arrive, so connecting, redirects and headers all count as silence.
    void CheckTimeout() {
        if (!IsOver() && steady_clock::now() - mLastHeard > mTransfer->timeout)
            EndWithFailure("the server does not answer");
    }

private:
    // libcurl passes an element size of 1, so `count` is in bytes. Returning the error aborts the
    // transfer, which then reaches `Finish` with `mRefusal` set.
    static std::size_t Receive(const char* data, std::size_t, std::size_t count, Request* request) {
        Bytes& body = request->mBody;
        if (body.size() + count > request->mTransfer->mostBytes) {
            const std::size_t most = request->mTransfer->mostBytes;
            // A limit of 5242880 reads as "5 MB", one of 1000 as "1000 bytes".
            request->mRefusal = most % (1 << 20) == 0 ? fmt::format("it is larger than {} MB", most >> 20)
                                                      : fmt::format("it is larger than {} bytes", most);
            return CURL_WRITEFUNC_ERROR;
        }
        if (const auto held = request->mHeld.Add(count); !held) {
            request->mRefusal = held.error();
            return CURL_WRITEFUNC_ERROR;
        }
        body.insert(body.end(), data, data + count);
        request->mLastHeard = steady_clock::now();
        curl_off_t total = 0;
        curl_easy_getinfo(request->mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0)
            request->mTransfer->progress = Clamp01(static_cast<float>(body.size()) / total);
        return count;
    }

    // The order matters: the outcome is stored before `isDone`, since the owner may take it the
    // moment it sees the flag, and the wake comes last so that the main thread finds the flag set.
    // The body's bytes stop counting here, even if the owner has not taken them yet.
    void End(Result<std::optional<Bytes>> outcome) {
        mHeld.Clear();
        mBody = {};
        mTransfer->outcome = std::move(outcome);
        mTransfer->isDone = true;
        MainThread::Wake();
    }
    void EndWithFailure(std::string_view reason) { End(Fail("cannot fetch {}: {}", mTransfer->address, reason)); }

    CURLM* mMulti;
    CURL* mEasy = curl_easy_init();
    std::shared_ptr<Download::Transfer> mTransfer;
    Bytes mBody;
    Download::Held mHeld;
    steady_clock::time_point mLastHeard = steady_clock::now();
    char mError[CURL_ERROR_SIZE] = {};
    /// Why the body was refused.
    std::string mRefusal;
};

/// One thread for all requests: they share connections, and a silent server holds up no worker.
class Network {
public:
    static Network& Instance() {
        static Network network;
        return network;
    }

    // The wake-up ends a poll that could sleep for a minute. The thread must be joined before the
    // multi handle goes, as `Run` removes its requests from that handle when it returns.
    ~Network() {
        mThread.request_stop();
        curl_multi_wakeup(mMulti);
        mThread.join();
        curl_multi_cleanup(mMulti);
    }

    void Add(std::shared_ptr<Download::Transfer> transfer) {
        const std::scoped_lock lock(mMutex);
        mNew.push_back(std::move(transfer));
        // A wake-up sent while the thread is not polling makes its next poll return at once, so a
        // transfer queued just after `TakeNew` does not wait.
        curl_multi_wakeup(mMulti);
    }

private:
    /// In milliseconds: how soon a time-out or a cancellation is noticed, and the sleep when nothing is under way.
    static constexpr int BusyPoll = 50, IdlePoll = 60'000;

    Network() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
        mThread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Run(std::stop_token stop) {
        std::vector<std::unique_ptr<Request>> requests;
        while (!stop.stop_requested()) {
            for (auto& transfer : TakeNew())
                requests.push_back(std::make_unique<Request>(mMulti, std::move(transfer)));
            Advance();
            for (const auto& request : requests)
                request->CheckTimeout();
            // Destroying a request takes its handle out of the multi handle, so this waits until
            // `Advance` has read the messages that refer to the handles.
            std::erase_if(requests, [](const auto& request) { return request->IsOver(); });
            curl_multi_poll(mMulti, nullptr, 0, requests.empty() ? IdlePoll : BusyPoll, nullptr);
        }
    }

    std::vector<std::shared_ptr<Download::Transfer>> TakeNew() {
        const std::scoped_lock lock(mMutex);
        return std::exchange(mNew, {});
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(mMulti, &count);
        while (const CURLMsg* finished = curl_multi_info_read(mMulti, &count)) {
            Request* request = nullptr;
            curl_easy_getinfo(finished->easy_handle, CURLINFO_PRIVATE, &request);
            request->Finish(finished->data.result);
        }
    }

    CURLM* mMulti;
    std::mutex mMutex;
    std::vector<std::shared_ptr<Download::Transfer>> mNew;
    std::jthread mThread;
};

} // namespace

void web::ApplyRules(CURL* easy, const std::string& url, char* error) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // libcurl applies this list to redirects as well, so an https address cannot be led on to
    // plain http.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, strings::Lower(url).starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Kept as a pointer, unlike the address, which libcurl copies: the buffer must last as long as
    // the handle uses it.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    if (const char* authorities = std::getenv("SSL_CERT_FILE"))
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
    if (IsLoopback(url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

std::string Download::Escaped(std::string_view address) {
    const std::size_t host = address.find("://") + 3;
    const std::size_t path = std::min(address.find_first_of("/\\", host), address.size());
    const std::size_t query = address.find('?');
    std::string url = strings::Lower(address.substr(0, host)) + std::string(address.substr(host, path - host));
    for (std::size_t i = path; i < address.size(); ++i) {
        // Unsigned, so that the bytes of UTF-8 sequences compare above '~' and are escaped: "é"
        // becomes "%C3%A9".
        const unsigned char c = address[i] == '\\' && i < query ? '/' : address[i];
        // A percent sign with no hex digits behind it is escaped itself, so "50%" becomes "50%25".
        const bool isStrayPercent = c == '%' && cipher::FromHex(address.substr(i + 1, 2)).value_or(Bytes()).empty();
        if (c <= ' ' || c > '~' || isStrayPercent || std::string_view("\"<>\\^`{|}").contains(c))
            url += fmt::format("%{:02X}", c);
        else if (c != '/' || url.back() != '/' || i > query)
            url += c;
    }
    return url;
}

Download::Download(const std::string& address, float timeout, std::size_t mostBytes)
    : mTransfer(std::make_shared<Transfer>(address, std::chrono::duration<float>(timeout), mostBytes)) {
    ++underWay;
    Network::Instance().Add(mTransfer);
}

Download::~Download() {
    // Does not wait: the network thread shares ownership of the transfer and drops its request on
    // a later pass.
    mTransfer->isCancelled = true;
    --underWay;
}

void Download::SetMostBytesInFlight(std::size_t bytes) {
    mostBytesInFlight = bytes;
}

// A failed exchange loads the current sum into `held` and the limit is checked again, so threads
// that add at once cannot pass it together. `mCount` grows only after success, so `Clear` gives
// back exactly what was taken.
Result<> Download::Held::Add(std::size_t count) {
    std::size_t held = bytesInFlight;
    do {
        if (held + count > mostBytesInFlight)
            return Fail("downloads under way already hold {} MB", held >> 20);
    } while (!bytesInFlight.compare_exchange_weak(held, held + count));
    mCount += count;
    return {};
}

void Download::Held::Clear() {
    bytesInFlight -= std::exchange(mCount, 0);
}

bool Download::IsAnyUnderWay() {
    return underWay > 0;
}

bool Download::IsDone() const {
    return mTransfer->isDone;
}

float Download::Progress() const {
    return mTransfer->progress;
}

Result<std::optional<Bytes>> Download::Take() {
    return std::move(mTransfer->outcome);
}

} // namespace soma
