// Built into the program only with the sanitizers: leaks the leak checker
// finds in other people's libraries, not in the program, left out quietly
// (the tests read the program's own output). Qt's Wayland platform (the
// wallpaper under sway goes through it) leaves libwayland-client's
// allocations at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_suppressions() { return "leak:libwayland-client.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
