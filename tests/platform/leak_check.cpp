// Mesa's software driver keeps a little memory to the end, and is unloaded before a sanitized build's leak
// check can tell it from ours. The runtime's and the game's tests look for our own leaks.
// The sanitizer's runtime asks for this name.
extern "C" const char* __lsan_default_options() { // NOLINT(readability-identifier-naming)
    return "detect_leaks=0";
}
