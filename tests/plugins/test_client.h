// What the test client plug-in hands out, shared with the tests that load it.
#pragma once

#define TEST_CLIENT_GLOBAL "VeskTest_Global"
#define TEST_CLIENT_COMMAND "VeskTest_Command"
#define TEST_CLIENT_COMMAND_CLASS "LayoutGeneric"

// The service that stub_service answers and needs_service asks for; the host has none.
#define TEST_STUB_SERVICE "LW Foo 3"
#define TEST_STUB_ANSWER 42

struct TestClientState {
    void *serverData;                       // what startup answered
    int lastVersion;                        // of the last activation
    void *lastServerData;                   // handed to the last activation
    int commandActivations;
    void (*onShutdown)(void *serverData);   // set by the test; called by shutdown
};
