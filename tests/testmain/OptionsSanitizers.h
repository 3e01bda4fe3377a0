#pragma once
// The address sanitizer's own defaults in the test programs (ASAN_OPTIONS adds to them and wins
// where both name an option). Its tracking of the dynamic thread-local blocks is off: with this
// system's C library, the leak check at the program's exit can take a block boundary that is
// none for a block's start and stop the program ("Tracer caught signal 11"), on one build and not
// the next, depending only on the order the libraries were linked in. Those blocks belong to the
// libraries loaded at run time (Qt's plugins, the code-page converters), not to our code.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
