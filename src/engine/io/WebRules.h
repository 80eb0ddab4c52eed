#pragma once

#include <string>

#include <curl/curl.h>

namespace soma::web {

/// What every request to a server keeps to, inside the engine: http and https alone, no step down from https, a few
/// redirects, certificates checked (against SSL_CERT_FILE if that is set), no compression that was not asked for, and
/// the library's bound on the size of headers. `error` has room for CURL_ERROR_SIZE characters.
void ApplyRules(CURL* easy, const std::string& url, char* error);

} // namespace soma::web
