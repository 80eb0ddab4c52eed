#pragma once

#include <memory>
#include <string>
#include <vector>

namespace soma::test {

/// Serves the files of a folder on the loopback interface, for as long as it lives.
class HttpServer {
public:
    enum class Scheme { Http, Https };
    enum class Fault {
        None,
        NotFound,
        ServerError,
        Stall,    ///< Sends half the file, and then nothing until the fault is changed.
        Drop,     ///< Sends half the file and hangs up.
        NoRanges, ///< Sends every file whole, in pieces of unknown length, whatever part was asked for.
        Endless,  ///< Sends the file over and over, in pieces of unknown length, until the client hangs up.
        Gzip,     ///< Sends the file whole and says it is compressed with gzip, as a file named "….gz" is.
    };

    explicit HttpServer(std::string folder, Scheme scheme = Scheme::Http);
    ~HttpServer();

    /// "http://127.0.0.1:port/" and `path`.
    std::string Address(std::string_view path = {}) const;
    /// For https: a certificate that nobody trusts until SSL_CERT_FILE names this file.
    std::string CertificateFile() const;

    /// For the paths that end in `pathEnd`, so by default for all. Replaces the earlier fault.
    void SetFault(Fault fault, std::string pathEnd = {});
    /// For the paths that hold `part` anywhere.
    void SetFaultWhere(Fault fault, std::string part);
    /// Answers every request with a redirect to the same path under `root`, such as another server's `Address()`; an
    /// empty root ends that.
    void RedirectTo(std::string root);
    /// The decoded paths that were asked for, such as "/heart/Config.dat".
    std::vector<std::string> Requests() const;

private:
    class Serving;
    std::unique_ptr<Serving> mServing;
};

} // namespace soma::test
