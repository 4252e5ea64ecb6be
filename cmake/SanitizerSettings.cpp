// Linked into every program of the sanitize preset.

/// What the system's libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libLLVM\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's runtime guesses the extent of a loaded library's thread-local storage, and a wrong guess now and then
/// crashes the leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// The GL driver stays loaded, so that the leak report can tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
