/*
 * Runs an HTTP or HTTPS server on a thread of its own and lets a test spoil its answers. The
 * test's thread sets the fault and the redirect, while the server's threads read them and note
 * each request, so one mutex guards that shared state. A stalled answer sleeps on a condition
 * variable until the fault changes.
 */
#include "support/HttpServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::test {

class HttpServer::Serving {
public:
    Serving(std::string folder, Scheme scheme) : mFolder(std::move(folder)) {
        mServer = scheme == Scheme::Https ? MakeSecureServer() : std::make_unique<httplib::Server>();
        // An idle connection would hold up the end of the test.
        mServer->set_keep_alive_max_count(1);
        mServer->set_tcp_nodelay(true);
        mServer->Get(".*", [this](const auto& request, auto& response) { Answer(request.path, response); });
        const int port = mServer->bind_to_any_port("127.0.0.1");
        if (port < 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        // Set before the thread starts, and not changed afterwards, so Address() reads it without
        // the lock.
        root = fmt::format("{}://127.0.0.1:{}/", scheme == Scheme::Https ? "https" : "http", port);
        mThread = std::jthread([this] { mServer->listen_after_bind(); });
        // Waits until the server runs, so that neither a first request nor the stop in the
        // destructor can come too early.
        while (!mServer->is_running())
            std::this_thread::yield();
    }
    ~Serving() {
        // Wakes the stalled answers first. One left asleep would keep the server's thread from
        // ending, and the destructor would wait for it forever.
        SetFault(Fault::None, {});
        mServer->stop();
    }

    // An empty `pathEnd` matches every path, as each string both ends with and contains the empty
    // one.
    void SetFault(Fault fault, std::string pathEnd, bool anywhere = false) {
        const std::scoped_lock lock(mMutex);
        mFault = fault;
        mFaultyPathEnd = std::move(pathEnd);
        mIsFaultyAnywhere = anywhere;
        mFaultChanged.notify_all();
    }

    std::vector<std::string> Requests() {
        // Gives a copy made under the lock, as requests may still be arriving.
        const std::scoped_lock lock(mMutex);
        return mRequests;
    }

    std::string CertificateFile() const { return mKeys / "certificate.pem"; }

    void RedirectTo(std::string root) {
        const std::scoped_lock lock(mMutex);
        mRedirectRoot = std::move(root);
    }

    std::string root;

private:
    std::unique_ptr<httplib::Server> MakeSecureServer() const {
        const std::string key = mKeys / "key.pem";
        // The address stands in subjectAltName because clients look for an IP address there, and
        // "-nodes" leaves the key without a passphrase. The wait matters: the server reads both
        // files as it is constructed.
        Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=Soma test", "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", CertificateFile()})
            .Wait();
        return std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), key.c_str());
    }

    // Notes the request even if it is then redirected or refused. The fault is given by value, so
    // an answer keeps the one it began with.
    Fault Note(const std::string& path) {
        const std::scoped_lock lock(mMutex);
        mRequests.push_back(path);
        const bool faulty = mIsFaultyAnywhere ? path.contains(mFaultyPathEnd) : path.ends_with(mFaultyPathEnd);
        return faulty ? mFault : Fault::None;
    }

    // The order of the cases is their precedence: a redirect hides every fault, and a server error
    // is given even for a file that does not exist.
    void Answer(const std::string& path, httplib::Response& response) {
        const Fault fault = Note(path);
        const auto file = Files::Read(mFolder + path);
        // The new root ends in a slash, as Address() does, so the path gives up its own: "/a.dat"
        // is appended as "a.dat".
        if (const std::string elsewhere = RedirectRoot(); !elsewhere.empty())
            response.set_redirect(elsewhere + path.substr(1));
        else if (fault == Fault::ServerError)
            response.status = 500;
        else if (fault == Fault::NotFound || !file)
            response.status = 404;
        else if (fault == Fault::NoRanges)
            SendWhole(std::string(AsText(*file)), response);
        else if (fault == Fault::Endless)
            SendForever(std::string(AsText(*file)), response);
        else if (fault == Fault::Gzip) {
            // The bytes go out as they lie on the disk, so a client can unpack them only if the
            // file already holds gzip data.
            response.set_header("Content-Encoding", "gzip");
            SendWhole(std::string(AsText(*file)), response);
        } else if (!file->empty())
            response.set_content_provider(file->size(), "application/octet-stream",
                                          [this, fault, body = *file](auto, auto, httplib::DataSink& sink) {
                                              // The provider runs after Answer() has returned, so
                                              // it owns a copy of the file.
                                              return Send(AsText(body), fault, sink);
                                          });
    }

    std::string RedirectRoot() {
        const std::scoped_lock lock(mMutex);
        return mRedirectRoot;
    }

    static void SendWhole(std::string body, httplib::Response& response) {
        // A status that is set keeps the library from answering a range; a length unsaid keeps it from cutting one.
        response.status = 200;
        response.set_chunked_content_provider("application/octet-stream",
                                              [body = std::move(body)](std::size_t, httplib::DataSink& sink) {
                                                  sink.write(body.data(), body.size());
                                                  // Without this the library would call again and send
                                                  // the body once more.
                                                  sink.done();
                                                  return true;
                                              });
    }

    static void SendForever(std::string body, httplib::Response& response) {
        // Doubles the body to at least 1 MiB, so that each call sends a large piece: 300,000 bytes
        // grow to 600,000 and then 1,200,000. An empty file starts from one zero byte, as doubling
        // nothing would never end.
        while (body.size() < (1 << 20))
            body += body.empty() ? std::string(1, '\0') : body;
        response.status = 200;
        response.set_chunked_content_provider("application/octet-stream",
                                              [body = std::move(body)](std::size_t, httplib::DataSink& sink) {
                                                  // Never says it is done, so the library keeps asking
                                                  // until a write fails.
                                                  return sink.write(body.data(), body.size());
                                              });
    }

    bool Send(std::string_view body, Fault fault, httplib::DataSink& sink) {
        const std::size_t half = body.size() / 2;
        sink.write(body.data(), half);
        if (fault == Fault::Stall) {
            std::unique_lock lock(mMutex);
            // Watches the current fault, not the one this answer began with, so changing it
            // releases every stalled answer, whatever its path. The second half then follows. The
            // wait gives up the mutex, so other requests go on meanwhile.
            mFaultChanged.wait(lock, [this] { return mFault != Fault::Stall; });
        }
        // For a drop, false makes the library give up the answer after the first half: 2 bytes of
        // 5.
        return fault != Fault::Drop && sink.write(body.data() + half, body.size() - half);
    }

    const std::string mFolder;
    TempFolder mKeys;
    std::mutex mMutex;
    std::condition_variable mFaultChanged;
    Fault mFault = Fault::None;
    std::string mFaultyPathEnd;
    bool mIsFaultyAnywhere = false;
    std::vector<std::string> mRequests;
    std::string mRedirectRoot;
    std::unique_ptr<httplib::Server> mServer;
    // Declared last, so it is destroyed and joined first, while the server and the state its
    // handlers use still exist.
    std::jthread mThread;
};

HttpServer::HttpServer(std::string folder, Scheme scheme)
    : mServing(std::make_unique<Serving>(std::move(folder), scheme)) {}

// Defined here, where Serving is complete, as the unique_ptr needs that to delete it.
HttpServer::~HttpServer() = default;

std::string HttpServer::Address(std::string_view path) const {
    return mServing->root + std::string(path);
}

std::string HttpServer::CertificateFile() const {
    return mServing->CertificateFile();
}

void HttpServer::SetFault(Fault fault, std::string pathEnd) {
    mServing->SetFault(fault, std::move(pathEnd));
}

void HttpServer::SetFaultWhere(Fault fault, std::string part) {
    mServing->SetFault(fault, std::move(part), true);
}

void HttpServer::RedirectTo(std::string root) {
    mServing->RedirectTo(std::move(root));
}

std::vector<std::string> HttpServer::Requests() const {
    return mServing->Requests();
}

} // namespace soma::test
