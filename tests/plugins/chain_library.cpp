// A library that needs_chain.cpp imports, found where the platform looks, which itself
// imports the library that no loader finds (missing_library.cpp).
#if defined(_WIN32)
#define TEST_EXPORT __declspec(dllexport)
#define TEST_IMPORT __declspec(dllimport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#define TEST_IMPORT
#endif

extern "C" TEST_IMPORT int vesk_test_missing_function(void);

extern "C" TEST_EXPORT int vesk_test_chain_function(void) { return vesk_test_missing_function() + 1; }
