// Linked into every program of the thread-sanitizer preset.

/// Races that the checker sees inside the system's libraries, where they hand data between their own threads through
/// locks of their own that it cannot see. Each names a library's function or file, never the game's code: a race that
/// the game's own threads make is always told.
extern "C" const char* __tsan_default_suppressions() {
    return
        // Pango matches fonts on a thread of its own and hands the patterns back through GLib's futex locks.
        "race:FcValueSave\n"
        // Mesa's software rasteriser hands work to its threads through futexes of its own.
        "race:swrast_dri.so\n"
        // The sound server's client library makes its locks on one thread and hands them to its loop's thread through
        // lock-free queues of its own, built without the checker; only its lock function is named, so that the game's
        // own code on that loop's thread stays checked.
        "race:pa_mutex_lock\n"
        // A file that FreeType mapped on the start's thread, and let go, may lie where a library is loaded later: the
        // checker still holds the mapping as that thread's write, and takes the library's first use of its own globals
        // for a race with it. Only the mapping itself is named; no race of the program's own has it as an access.
        "race:interceptor_mmap$\n";
}

/// A report fails the program that made it, even where its tests passed.
extern "C" const char* __tsan_default_options() {
    return "exitcode=66:second_deadlock_stack=1";
}
