// What the sanitizers have to know about the libraries that the game runs with.

#ifdef __SANITIZE_ADDRESS__

// The JVM makes segmentation faults on purpose and handles them. The leak check misjudges where the thread-local
// storage of an opened library lies, and crashes unless it is told not to look.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0";
}

// The JVM and D-Bus never free their own tables. Fontconfig links its patterns by offsets, which the leak check cannot
// follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libdbus-1.so\nleak:libfontconfig."
           "so";
}

// No library is unloaded: what the graphics driver keeps in its globals would look lost once they are gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
