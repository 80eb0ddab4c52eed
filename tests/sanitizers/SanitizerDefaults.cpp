// Linked into every program of a sanitizer build.

/// Libraries stay loaded. Once the graphics driver has been unloaded, all that its globals held looks leaked, and by
/// a module without a name that no suppression could match.
extern "C" int dlclose(void*) {
    return 0;
}

/// The desktop bus keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// Tests compare what programs print.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// A race is reported with both stacks, and a program that had one exits with a failure.
extern "C" const char* __tsan_default_options() {
    return "second_deadlock_stack=1 history_size=4";
}

/// The graphics driver, the decoders' frame threads and the tracker's thread pools keep their threads in step by atomic
/// operations in libraries that are not instrumented, which ThreadSanitizer does not see. The tests' HTTP server is a
/// library of that kind too, and what it shares between its own workers is not ours to mend.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "race:swrast_dri.so\n"
           "race:libLLVM\n"
           "race:libavcodec.so\n"
           "race:libavutil.so\n"
           "race:libopencv_core.so\n"
           "race:libtbb.so\n"
           "race:libcpp-httplib.so\n";
}
