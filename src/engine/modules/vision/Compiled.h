#pragma once

#include <memory>

#include "engine/core/Result.h"
#include "engine/modules/vision/Reference.h"

// What learning a page yields, kept in a file beside its picture so that it need not be learned again; the format is
// described in docs/compiled-pages.md.
namespace soma::vision {

/// The file of what was learned of `reference`.
Bytes Compile(const Reference& reference);

/// What was learned of `picture`, the grey picture as a page is learned from, read from `file` alone. Fails, before it
/// allocates anything, for a file that is not whole, not of this version or not made from this very picture, and for
/// one whose numbers cannot be a page's.
Result<std::shared_ptr<Reference>> Recall(const cv::Mat1b& picture, ByteView file);

} // namespace soma::vision
