// The library that needs_missing.cpp imports; built where no loader looks for it.
#if defined(_WIN32)
#define TEST_EXPORT __declspec(dllexport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TEST_EXPORT int vesk_test_missing_function(void) { return 1; }
