// A shared library that is no plug-in module: it exports no _mod_descrip.
#if defined(_WIN32)
#define TEST_EXPORT __declspec(dllexport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TEST_EXPORT int vesk_test_not_a_module(void) { return 1; }
