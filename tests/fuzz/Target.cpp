/*
 * Hands each libFuzzer input to the one `Run` linked in.
 */
#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    soma::fuzz::Run({data, size});
    // Zero lets the corpus keep this input.
    return 0;
}
