#include "session/client_guard.h"

#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csetjmp>
#include <csignal>
#include <pthread.h>
#endif

namespace session {
namespace {

constexpr std::chrono::milliseconds kWatchdogTick{50};

// The guarded call under way: one in the program at a time. Read by the fault handler,
// on the thread that set it.
std::atomic<ClientGuard *> guarded{nullptr};
static_assert(std::atomic<ClientGuard *>::is_always_lock_free);

#if defined(_WIN32)

DWORD guardedThread = 0;
PVOID vectoredHandler = nullptr;
std::function<void(const std::string &)> *faultCallback = nullptr;

const char *faultName(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_IN_PAGE_ERROR: return "in-page error";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer division by zero";
    case EXCEPTION_INT_OVERFLOW: return "integer overflow";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
    case EXCEPTION_DATATYPE_MISALIGNMENT: return "misaligned data";
    default: return nullptr;
    }
}

LONG CALLBACK onException(EXCEPTION_POINTERS *e) {
    const char *name = faultName(e->ExceptionRecord->ExceptionCode);
    if (!name || !guarded || GetCurrentThreadId() != guardedThread) return EXCEPTION_CONTINUE_SEARCH;
    guarded = nullptr;  // a fault inside the report is not caught again
    (*faultCallback)(name);
    ExitProcess(1);
}

#else

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kSignalStack = 64 * 1024;

sigjmp_buf faultJump;
volatile std::sig_atomic_t caughtSignal = 0;
pthread_t guardedThread;
struct sigaction previous[sizeof kFaultSignals / sizeof *kFaultSignals];

const char *faultName(int signal) {
    switch (signal) {
    case SIGSEGV: return "segmentation fault, SIGSEGV";
    case SIGBUS: return "bus error, SIGBUS";
    case SIGILL: return "illegal instruction, SIGILL";
    case SIGFPE: return "arithmetic fault, SIGFPE";
    default: return "aborted, SIGABRT";
    }
}

extern "C" void onFaultSignal(int signal) {
    if (guarded && pthread_equal(pthread_self(), guardedThread)) {
        guarded = nullptr;
        caughtSignal = signal;
        siglongjmp(faultJump, 1);
    }
    // Not a guarded call: the fault goes to the handler there was before (a sanitizer's, or
    // the default), as it would have without the guard. A fault of an instruction happens
    // again on return; an abort is raised again.
    for (std::size_t i = 0; i < std::size(kFaultSignals); ++i)
        if (kFaultSignals[i] == signal) sigaction(signal, &previous[i], nullptr);
    if (signal == SIGABRT) std::raise(signal);
}

#endif

}  // namespace

ClientGuard::ClientGuard(std::chrono::milliseconds stepTimeout, std::function<std::uint64_t()> progress,
                         std::function<void(const std::string &fault)> onFault, std::function<void()> onHang)
    : timeout_(stepTimeout), progress_(std::move(progress)), onFault_(std::move(onFault)),
      onHang_(std::move(onHang)) {
#if defined(_WIN32)
    faultCallback = &onFault_;
    vectoredHandler = AddVectoredExceptionHandler(1, onException);
#else
    static char *signalStack = new char[kSignalStack];  // kept for the program's life
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = kSignalStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFaultSignal;
    action.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFaultSignals); ++i) sigaction(kFaultSignals[i], &action, &previous[i]);
#endif
    watchdog_ = std::thread([this] { watch(); });
}

ClientGuard::~ClientGuard() {
    stopping_ = true;
    watchdog_.join();
#if defined(_WIN32)
    RemoveVectoredExceptionHandler(vectoredHandler);
    faultCallback = nullptr;
#else
    for (std::size_t i = 0; i < std::size(kFaultSignals); ++i) sigaction(kFaultSignals[i], &previous[i], nullptr);
#endif
}

void ClientGuard::run(const std::function<void()> &call) {
    if (guarded) {
        call();
        return;
    }
#if defined(_WIN32)
    guardedThread = GetCurrentThreadId();
    guarded = this;
    guarding_ = true;
    call();
#else
    guardedThread = pthread_self();
    if (sigsetjmp(faultJump, 1) != 0) {
        guarding_ = false;
        onFault_(faultName(caughtSignal));
        std::_Exit(1);
    }
    guarded = this;
    guarding_ = true;
    call();
#endif
    guarding_ = false;
    guarded = nullptr;
}

// Every tick: while a call is under way, the time since the host was last called.
void ClientGuard::watch() {
    std::uint64_t seen = 0;
    auto since = std::chrono::steady_clock::now();
    while (!stopping_) {
        std::this_thread::sleep_for(kWatchdogTick);
        const auto now = std::chrono::steady_clock::now();
        const std::uint64_t progress = progress_();
        if (!guarding_ || progress != seen) {
            seen = progress;
            since = now;
        } else if (now - since >= timeout_) {
            onHang_();
            std::_Exit(1);
        }
    }
}

}  // namespace session
