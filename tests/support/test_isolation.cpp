/*
 * Gives every test a fresh start and names the test that was running when the process dies.
 * TestIsolation, appended as a gtest listener, snapshots the environment, current folder, umask
 * and desktop services at each test start, and gives the test a new configuration folder. It then
 * runs the registered atStart hooks in the order they were added. At test end it runs the atEnd
 * hooks in reverse and restores the snapshots. The crash note is prepared in a static buffer
 * before each test so that signal handlers, the sanitizer death callback and atexit can write it
 * without allocating.
 */
#include "tests/support/test_isolation.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/safe_file_out.h"
#include "framework/core/services.h"
#include "tests/support/test_support.h"

// The process environment, read directly to take a full snapshot of every variable before each
// test.
extern char** environ;

#if defined(__SANITIZE_ADDRESS__)
#define ARVEL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARVEL_TEST_SANITIZED 1
#endif
#endif

#ifdef ARVEL_TEST_SANITIZED
// Declared here to register WriteNote as the function the sanitizer runtime calls once it has
// printed its report and is about to end the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace arvel::test {
namespace {

// The note that names the running test when the program ends during it,
// written from a signal handler: made before the test starts.
char g_note[2048];
// Zero means no test is running, so an exit between tests writes nothing.
volatile size_t g_noteLength = 0;
// Set on the first write so the note appears once, even when a signal handler and then atexit both
// reach WriteNote.
volatile sig_atomic_t g_noteWritten = 0;

// Uses only write(2) on a buffer filled beforehand, so it may run inside a signal handler; retries
// on EINTR and gives up on any other error or a zero-length write.
void WriteNote() {
  size_t length = g_noteLength;
  if (length == 0 || g_noteWritten) return;
  g_noteWritten = 1;
  for (size_t done = 0; done < length;) {
    ssize_t n = ::write(STDERR_FILENO, g_note + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
}

// The signals the note is written for, and what handled them before.
#ifdef ARVEL_TEST_SANITIZED
// The sanitizers report faults themselves and then call the death callback.
constexpr int kSignals[] = {SIGABRT, SIGILL};
#else
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif
// Indexed by signal number and filled by sigaction, so each handler can pass its signal on to
// whatever was installed before.
struct sigaction g_previous[NSIG];

// After the note, passes the signal on: to a previous SA_SIGINFO or plain handler, drops it if it
// was ignored, or restores the default action and raises it again so the process still dies with
// that signal.
void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  WriteNote();
  const struct sigaction& previous = g_previous[signal];
  if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(signal, info, context);
    return;
  }
  if (previous.sa_handler == SIG_IGN) return;
  if (previous.sa_handler != SIG_DFL) {
    previous.sa_handler(signal);
    return;
  }
  // The signal is blocked in its handler: it ends the program once the
  // handler returns.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Each handler takes SA_SIGINFO to receive info and context for chaining; atexit also covers a
// test that calls exit.
void InstallNoteHandlers() {
  for (int signal : kSignals) {
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, &g_previous[signal]);
  }
#ifdef ARVEL_TEST_SANITIZED
  __sanitizer_set_death_callback(WriteNote);
#endif
  std::atexit(WriteNote);
}

// Resolves the running binary's path through /proc; when that fails, the note uses a generic
// phrase instead.
std::string ProgramName() {
  std::error_code ec;
  std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  return exe.empty() ? std::string("the test program") : exe;
}

// How to run the program's tests again in the same order.
std::string ReplayCommand() {
  // Rebuilds the run: the shard variables when both are set, the shuffle seed when shuffling, and
  // the filter in single quotes unless it is the default "*".
  std::string command;
  const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
  const char* shard = std::getenv("GTEST_SHARD_INDEX");
  if (shards && shard) command += std::string("GTEST_TOTAL_SHARDS=") + shards + " GTEST_SHARD_INDEX=" + shard + " ";
  command += ProgramName();
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  if (GTEST_FLAG_GET(shuffle))
    command += " --gtest_shuffle --gtest_random_seed=" + std::to_string(unit.random_seed());
  std::string filter = GTEST_FLAG_GET(filter);
  if (filter != "*") command += " '--gtest_filter=" + filter + "'";
  return command;
}

using Environment = std::map<std::string, std::string>;

// Splits each entry at its first '=', so values may themselves contain '='; entries without '='
// are skipped.
Environment CurrentEnvironment() {
  Environment env;
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* eq = std::strchr(*entry, '=');
    if (!eq) continue;
    env.emplace(std::string(*entry, static_cast<size_t>(eq - *entry)), std::string(eq + 1));
  }
  return env;
}

// Removes variables the test added, then sets only those whose value changed or that were removed.
void RestoreEnvironment(const Environment& saved) {
  Environment now = CurrentEnvironment();
  for (const auto& [name, value] : now)
    if (!saved.count(name)) ::unsetenv(name.c_str());
  for (const auto& [name, value] : saved) {
    auto it = now.find(name);
    if (it == now.end() || it->second != value) ::setenv(name.c_str(), value.c_str(), 1);
  }
}

struct Isolation {
  std::function<void()> atStart;
  std::function<void()> atEnd;
};

// A function-local static, so hooks can be added before any other static in this file is built.
std::vector<Isolation>& Isolations() {
  static std::vector<Isolation> isolations;
  return isolations;
}

class TestIsolation : public ::testing::EmptyTestEventListener {
 public:
  // The note is built and copied before the test runs, because the handlers cannot allocate; it is
  // cut to the 2048-byte buffer, and the length is set last so a handler never sees a half-copied
  // note.
  void OnTestStart(const ::testing::TestInfo& test) override {
    std::string note = std::string("\n*** The program ended while the test ") + test.test_suite_name() + "." +
                       test.name() + " ran. To run the tests again in this order:\n    " + ReplayCommand() + "\n";
    size_t length = std::min(note.size(), sizeof g_note);
    std::memcpy(g_note, note.data(), length);
    g_noteWritten = 0;
    g_noteLength = length;

    environment_ = CurrentEnvironment();
    currentDir_ = std::filesystem::current_path().string();
    // umask can only be read by setting it, so it is set to 0 and the old value is put back at
    // once.
    umask_ = ::umask(0);
    ::umask(umask_);
    // The same read-by-swapping trick keeps the installed services to reinstall at test end.
    services_ = SetServices(nullptr);
    SetServices(services_);
    // Created after the environment snapshot, so setting the variable is undone by
    // RestoreEnvironment at test end.
    config_ = std::make_unique<TempDir>();
    ::setenv("ARVEL_CONFIG_DIR", config_->path().c_str(), 1);
    for (const Isolation& isolation : Isolations())
      if (isolation.atStart) isolation.atStart();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    // Hooks end in reverse order of addition, so a later layer's state is undone before the state
    // it was built on.
    for (auto it = Isolations().rbegin(); it != Isolations().rend(); ++it)
      if (it->atEnd) it->atEnd();
    TSafeFileOut::SetFaultHookForTesting(nullptr);
    SetServices(services_);
    ::umask(umask_);
    std::error_code ec;
    // The error_code overload keeps a missing start folder from throwing inside the listener.
    std::filesystem::current_path(currentDir_, ec);
    RestoreEnvironment(environment_);
    // Runs after the environment is restored, then removes the test's configuration folder with
    // its contents.
    config_.reset();
    g_noteLength = 0;
  }

  // Prints the replay command on stdout only when some test failed, and flushes so it appears
  // before the process exits.
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    if (unit.Failed()) std::printf("To run these tests again in the same order:\n    %s\n", ReplayCommand().c_str());
    std::fflush(stdout);
  }

 private:
  Environment environment_;
  std::string currentDir_;
  mode_t umask_ = 022;
  TDesktopServices* services_ = nullptr;
  std::unique_ptr<TempDir> config_;
};

}  // namespace

// Hooks run in the order added at test start and in reverse at test end.
void AddIsolation(std::function<void()> atStart, std::function<void()> atEnd) {
  Isolations().push_back({std::move(atStart), std::move(atEnd)});
}

// Appending the listener hands its ownership to gtest.
void InstallTestIsolation() {
  InstallNoteHandlers();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
}

}  // namespace arvel::test
