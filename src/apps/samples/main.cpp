#include "apps/samples/SampleLibrary.h"

// The build runs this; see docs/model-folder.md.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: soma-samples SOURCES FOLDER\n");
        return 2;
    }
    soma::Result<> written;
    try {
        written = soma::samples::WriteSampleLibrary(argv[1], argv[2]);
    } catch (const std::exception& error) {
        written = soma::Fail("{}", error.what());
    }
    if (!written)
        fmt::print(stderr, "soma-samples: {}\n", written.error());
    return written ? 0 : 1;
}
