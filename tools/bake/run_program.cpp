/*
 * Starts a child process with its output and error streams on two pipes, drains both until they
 * end, then collects the exit status. The order matters: the parent gives up its write ends before
 * reading, and waits for the child only after the reading loop. Error text is kept apart from the
 * result and appears only in the exception.
 */
#include "bake/run_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "bake/bake_error.hpp"

extern char** environ;

namespace bake {

namespace {

class Pipe {
 public:
  Pipe() {
    // Close-on-exec, so that programs started at the same time by other workers do not hold this pipe open.
    if (pipe2(_ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  int Read() const { return _ends[0]; }
  int Write() const { return _ends[1]; }
  void CloseRead() { Close(_ends[0]); }
  void CloseWrite() { Close(_ends[1]); }

 private:
  // Setting the descriptor to -1 makes closing repeatable, so the destructor can follow an
  // explicit CloseWrite without closing a number that has since been reused.
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  std::array<int, 2> _ends{-1, -1};
};

std::string Tail(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  // Keeps the end, where programs tend to state the final error: 1000 characters become "..." and
  // the last 400.
  constexpr std::size_t kKept = 400;
  return text.size() > kKept ? "..." + text.substr(text.size() - kKept) : text;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& origin,
                       const std::vector<std::string>& environment) {
  if (arguments.empty()) throw BakeError(origin, 0, "no program to run");
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // The caller's entries go first, so a lookup that takes the first match prefers them to
  // inherited ones of the same name.
  for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
  envp.push_back(nullptr);

  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps its standard
  // streams while the original pipe ends vanish at exec.
  posix_spawn_file_actions_adddup2(&actions, out.Write(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.Write(), STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (spawned != 0) {
    throw BakeError(origin, 0, "cannot run " + arguments[0] + ": " + std::strerror(spawned));
  }
  // While the parent still held a write end, the reads below would never see end of file and the
  // loop would not finish.
  out.CloseWrite();
  err.CloseWrite();

  std::string output;
  std::string errors;
  std::array<pollfd, 2> fds{pollfd{out.Read(), POLLIN, 0}, pollfd{err.Read(), POLLIN, 0}};
  std::array<std::string*, 2> sinks{&output, &errors};
  int open = 2;
  while (open > 0) {
    // Both pipes are watched together; reading one to its end first could deadlock with a child
    // blocked on the other, full one.
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const auto count = read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        // poll skips negative descriptors, so a finished stream drops out while the other goes on.
        // The Pipe still owns and closes the real one.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const auto how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status));
    const auto detail = Tail(errors);
    throw BakeError(origin, 0, arguments[0] + " failed with " + how + (detail.empty() ? "" : ": " + detail));
  }
  return output;
}

}  // namespace bake
