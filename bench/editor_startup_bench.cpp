// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real Quarredit: from starting the program to its window being mapped on an X
// display (a private Xvfb the benchmark starts once). The X server tells us of the map, so the
// time is read off an event, not a poll.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Times a real program from its spawn to the moment an X server reports a mapped window.
// PrivateDisplay starts the server, learns its display number through a pipe and subscribes to map
// events; the benchmark then spawns the editor on that display, waits for the event, and ends the
// editor before the next round. The subscription has to be in place before the editor starts, or
// its map could be missed.
extern char** environ;

namespace {

// One Xvfb for the whole run, and a connection that hears every window mapped on its screen.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-noreset", "-screen", "0", "1024x768x24"};
    server_ = Spawn(args, {});  // inherits the pipe's write end, which is not close-on-exec
    // With our copy of the write end closed, the read below sees end of file if the server dies
    // early, instead of blocking for good.
    close(fds[1]);
    char buffer[16] = {};
    // Blocks until the server has chosen a free display and written its number and a newline:
    // "99\n" becomes ":99".
    const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (got <= 0) throw std::runtime_error("Xvfb did not start");
    std::string number(buffer);
    while (!number.empty() && number.back() == '\n') number.pop_back();
    name_ = ":" + number;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X connection");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // On the root window this mask reports changes to its direct children, which are the top-level
    // windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    // Requests wait in xcb's buffer; without the flush the server might not know of the
    // subscription when the editor maps its window.
    xcb_flush(connection_);
  }
  ~PrivateDisplay() {
    xcb_disconnect(connection_);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  const std::string& name() const { return name_; }

  // Waits for the next top-level window to be mapped.
  void WaitForMap() {
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
      // The top bit only marks an event sent by another client, so it is masked off: 147 and 19
      // both count as a map.
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return;
    }
    throw std::runtime_error("X connection lost");
  }

  // Starts a program found through PATH with its output discarded, and throws if it cannot. The
  // caller owns the returned process and must reap it with waitpid.
  static pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // These arrays point into the strings of args and env, so neither may change until the spawn
    // returns.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devnull = open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&actions, devnull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, devnull, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(devnull);
    if (failed != 0) throw std::runtime_error("cannot start " + args[0]);
    return pid;
  }

 private:
  pid_t server_ = 0;
  std::string name_;
  xcb_connection_t* connection_ = nullptr;
};

void BM_EditorStartToShownWindow(benchmark::State& state) {
  // Made on the first call and kept until exit, so the server's own start never falls inside a
  // timed iteration.
  static PrivateDisplay display;
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "quarredit-bench";
  std::filesystem::create_directories(scratch / "runtime");
  std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
  const std::vector<std::string> env{
      "DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + (scratch / "runtime").string(),
      "XDG_CONFIG_HOME=" + (scratch / "config").string(), "XDG_CACHE_HOME=" + (scratch / "cache").string()};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t editor = PrivateDisplay::Spawn({QUARREDIT_PROGRAM}, env);
    display.WaitForMap();
    const auto shown = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    // Ended and reaped after the time is taken, so closing costs nothing in the figure and no two
    // editors overlap.
    kill(editor, SIGTERM);
    waitpid(editor, nullptr, 0);
  }
}
BENCHMARK(BM_EditorStartToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3)->ReportAggregatesOnly(false);

}  // namespace

BENCHMARK_MAIN();
