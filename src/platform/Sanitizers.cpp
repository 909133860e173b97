// Keeps the leak checker's eye on the game's own memory. Other builds get nothing from this file.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

// Mesa and D-Bus keep memory of their own to the end.
const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\nleak:libdbus-1\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// GCC 12's runtime guesses the bounds of a loaded library's thread-local block from its address. Now and then it
// guesses wrong, and the leak checker crashes at exit.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// A library is known by name only while it is loaded, and SDL unloads the graphics driver before leaks are looked for.
int dlclose(void* /*library*/) { return 0; }
}

#endif
