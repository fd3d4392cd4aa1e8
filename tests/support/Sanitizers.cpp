#if __has_feature(address_sanitizer)

// The graphics driver keeps its caches in globals, which would look leaked once it is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

#endif
