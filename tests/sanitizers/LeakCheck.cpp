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
