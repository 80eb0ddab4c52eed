#pragma once

#include <string>

// An account library as the review builds read it, for tests and measures of long lists.
namespace soma::test {

/// Writes `library`/`account` with `count` models named "m0", "m1", …, each holding only `preview` as its
/// "model/preview.png". The previews share the one file where the file system allows it, so that thousands cost no
/// room. Throws on failure.
void WriteAccountLibrary(const std::string& library, const std::string& account, int count, const std::string& preview);

/// The sample eye's preview, 800 x 522 pixels.
std::string SamplePreview();

} // namespace soma::test
