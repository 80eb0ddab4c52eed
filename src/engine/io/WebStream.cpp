/*
 * Reads a remote file through blocking range requests of 1 MiB and keeps the part read last. Open
 * asks for the first part, which shows whether the server sends parts and how large the file is;
 * ReadAt then copies from the kept part or asks for another. Both go through Get, which drives one
 * reused curl handle while the callbacks Receive and Header fill the shared Answer. Get clears
 * that Answer first, so a result has to be taken out before the next request.
 */
#include "engine/io/WebStream.h"

#include <chrono>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/io/Download.h"
#include "engine/io/WebRules.h"

namespace soma {
namespace {

using std::chrono::steady_clock;

/// Of a file, in one request: a video reads a second or more of itself from it.
constexpr std::size_t PartBytes = std::size_t{1} << 20;
/// In milliseconds: how soon a stop or a silence is noticed.
constexpr int Poll = 50;

constexpr long Whole = 200, Part = 206;

} // namespace

/// One request and what has come of it.
struct WebStream::Answer {
    // The constructor fills the first three members by position, so they must stay first and in
    // this order.
    std::string address;
    std::chrono::duration<float> timeout;
    std::stop_token stop;
    /// Which sets the library up, the first time.
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    char error[CURL_ERROR_SIZE] = {};

    // How much of a whole answer may be kept; 0, which ReadAt passes, refuses one altogether.
    std::size_t mostWholeBytes = 0;
    Bytes body;
    Download::Held held;
    /// From "Content-Range: bytes FIRST-LAST/TOTAL".
    std::optional<std::uint64_t> first, total;
    // Why Receive broke the transfer off. Curl itself would report no more than a failed write.
    std::string refusal;
    steady_clock::time_point lastHeard;

    ~Answer() {
        curl_multi_cleanup(multi);
        curl_easy_cleanup(easy);
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Curl calls this for each piece of the body. Returning CURL_WRITEFUNC_ERROR ends the
    // transfer, and Get then reports the refusal. The size is tested before the piece is added, so
    // the body does not outgrow its limit even when the server ignores the range.
    static std::size_t Receive(const char* data, std::size_t, std::size_t count, Answer* answer) {
        answer->lastHeard = steady_clock::now();
        const bool isWhole = answer->Status() == Whole;
        if (isWhole && answer->mostWholeBytes == 0) {
            answer->refusal = "the server no longer sends a part of the file alone";
            return CURL_WRITEFUNC_ERROR;
        }
        if (answer->body.size() + count > (isWhole ? answer->mostWholeBytes : PartBytes)) {
            answer->refusal = isWhole ? fmt::format("the server sends it only whole, and it is larger than {} MB",
                                                    answer->mostWholeBytes >> 20)
                                      : "the server sends more than was asked for";
            return CURL_WRITEFUNC_ERROR;
        }
        // A part is held to PartBytes already; a whole file can be far larger and so counts toward
        // the limit shared with the downloads.
        if (isWhole)
            if (const auto counted = answer->held.Add(count); !counted) {
                answer->refusal = counted.error();
                return CURL_WRITEFUNC_ERROR;
            }
        answer->body.insert(answer->body.end(), data, data + count);
        return count;
    }

    // Curl hands over one header line at a time, without a closing null. A status line starts a
    // new answer, for instance after a redirect, so what an earlier one said of its range is
    // dropped. "Content-Range: bytes 1048576-2097151/5000000" gives 1048576 as first and 5000000
    // as total.
    static std::size_t Header(const char* data, std::size_t, std::size_t count, Answer* answer) {
        answer->lastHeard = steady_clock::now();
        const std::string line = strings::Lower(strings::Trim(std::string_view(data, count)));
        if (line.starts_with("http/"))
            answer->first = answer->total = std::nullopt;
        constexpr std::string_view Range = "content-range: bytes ";
        if (line.starts_with(Range)) {
            const std::string_view span = std::string_view(line).substr(Range.size());
            answer->first = strings::Parse<std::uint64_t>(span.substr(0, span.find('-')));
            answer->total = strings::Parse<std::uint64_t>(span.substr(span.find('/') + 1));
        }
        return count;
    }
};

WebStream::WebStream(const std::string& address, float timeout, std::stop_token stop)
    : mAnswer(std::make_unique<Answer>(address, std::chrono::duration<float>(timeout), std::move(stop))) {
    Answer& answer = *mAnswer;
    web::ApplyRules(answer.easy, Download::Escaped(address), answer.error);
    curl_easy_setopt(answer.easy, CURLOPT_WRITEFUNCTION, Answer::Receive);
    // Curl keeps this bare pointer. It stays good because the Answer lives on the heap for as long
    // as the stream does.
    curl_easy_setopt(answer.easy, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(answer.easy, CURLOPT_HEADERFUNCTION, Answer::Header);
    curl_easy_setopt(answer.easy, CURLOPT_HEADERDATA, &answer);
}

// Defined here because destroying the unique_ptr needs the complete Answer.
WebStream::~WebStream() = default;

Result<std::variant<Bytes, std::unique_ptr<WebStream>>>
WebStream::Open(const std::string& address, float timeout, std::stop_token stop, std::size_t mostWholeBytes) {
    std::unique_ptr<WebStream> stream(new WebStream(address, timeout, std::move(stop)));
    const auto status = stream->Get(0, mostWholeBytes);
    if (!status)
        return Fail(status);
    Answer& answer = *stream->mAnswer;
    if (*status == Whole)
        return std::exchange(answer.body, {});
    // A part is of use only if it starts where it was asked to and tells the size of the file,
    // which bounds the later reads.
    if (*status != Part || answer.first != 0 || !answer.total)
        return Fail("cannot fetch {}: the server answered {} to a part of the file", address, *status);
    stream->mSize = *answer.total;
    stream->mPart = std::exchange(answer.body, {});
    return stream;
}

// Gives no more than the kept part still holds, so a caller that needs more has to ask again. With
// the part from 0 to 1048575, 4096 bytes wanted at 1048000 give 576, and the next read, at
// 1048576, fetches a new part. If that fetch fails, the old part stays usable.
Result<std::size_t> WebStream::ReadAt(std::uint64_t offset, std::span<std::uint8_t> to) {
    if (offset >= mSize)
        return 0;
    if (offset < mPartStart || offset >= mPartStart + mPart.size()) {
        const auto status = Get(offset, 0);
        if (!status)
            return Fail(status);
        Answer& answer = *mAnswer;
        if (*status != Part || answer.first != offset || answer.body.empty())
            return Fail("cannot fetch {}: the server no longer sends the part that was asked for", answer.address);
        mPart = std::exchange(answer.body, {});
        mPartStart = offset;
    }
    const std::size_t count = std::min<std::uint64_t>(to.size(), mPartStart + mPart.size() - offset);
    std::copy_n(mPart.begin() + static_cast<std::ptrdiff_t>(offset - mPartStart), count, to.begin());
    return count;
}

Result<long> WebStream::Get(std::uint64_t offset, std::size_t mostWholeBytes) {
    Answer& answer = *mAnswer;
    answer.body = {};
    answer.held.Clear();
    answer.refusal.clear();
    answer.first = answer.total = std::nullopt;
    answer.mostWholeBytes = mostWholeBytes;
    // The silence is counted from here, so the time taken to connect is part of it.
    answer.lastHeard = steady_clock::now();
    // Both ends of a range are included, hence the 1 taken off: offset 0 asks for "0-1048575".
    const std::string range = fmt::format("{}-{}", offset, offset + PartBytes - 1);
    curl_easy_setopt(answer.easy, CURLOPT_RANGE, range.c_str());

    curl_multi_add_handle(answer.multi, answer.easy);
    std::string failure;
    for (int running = 1;;) {
        curl_multi_perform(answer.multi, &running);
        // Tested before the stop and the timeout, so a transfer that has just ended still counts.
        if (!running)
            break;
        if (answer.stop.stop_requested()) {
            failure = "it was given up";
            break;
        }
        if (steady_clock::now() - answer.lastHeard > answer.timeout) {
            failure = "the server does not answer";
            break;
        }
        curl_multi_poll(answer.multi, nullptr, 0, Poll, nullptr);
    }
    int left = 0;
    // The message belongs to the multi handle and is lost when the easy handle is removed, so its
    // code is copied first. There is none when the loop was left early, but then the failure is
    // already set.
    const CURLMsg* finished = curl_multi_info_read(answer.multi, &left);
    const CURLcode code = finished ? finished->data.result : CURLE_OK;
    curl_multi_remove_handle(answer.multi, answer.easy);

    const long status = answer.Status();
    // The most exact cause wins: a stop or silence, then the refusal behind a failed write, then
    // curl's own error, and last a status outside 200 to 299.
    if (failure.empty() && !answer.refusal.empty())
        failure = answer.refusal;
    else if (failure.empty() && code != CURLE_OK)
        failure = answer.error[0] ? answer.error : curl_easy_strerror(code);
    else if (failure.empty() && status / 100 != 2)
        failure = fmt::format("the server answered {}", status);
    if (!failure.empty())
        return Fail("cannot fetch {}: {}", answer.address, failure);
    return status;
}

} // namespace soma
