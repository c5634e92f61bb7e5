// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx917::test {
namespace {

// Runs a child on three pipes: posix_spawn starts it, and one poll loop feeds its input and
// collects both outputs. The loop ends once the parent's three ends are closed, and only then does
// waitpid collect the status. Fail reads errno, so nothing may overwrite it between the failing
// call and Fail.
[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // Close-on-exec keeps the parent's ends out of the child, where a stray copy of the input's
    // write end would hold back end of input. The dup2 copies lack the flag and survive.
    if (::pipe2(fds, O_CLOEXEC) != 0) Fail("pipe2");
    read = fds[0];
    write = fds[1];
  }
};

// The -1 matters to the loop: poll skips negative descriptors and leaves their revents 0.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input) {
  // A child that stops reading early must give us EPIPE, not kill the test.
  std::signal(SIGPIPE, SIG_IGN);

  Pipe in;
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

  // The ignored SIGPIPE above would otherwise be inherited by the child.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argStorage{path};
  argStorage.insert(argStorage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers aim into argStorage, which must stay unchanged until the spawn.
  for (std::string& arg : argStorage) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // While the parent held the output write ends, its reads would never reach end of file.
  CloseFd(in.read);
  CloseFd(out.write);
  CloseFd(err.write);
  if (spawned != 0) {
    // posix_spawn returns its error instead of setting errno.
    errno = spawned;
    Fail("posix_spawn");
  }

  // Non-blocking, or a large write could wait on a child that waits on us to drain its output.
  if (::fcntl(in.write, F_SETFL, O_NONBLOCK) != 0) Fail("fcntl");

  ProgramRun run;
  std::size_t written = 0;
  if (input.empty()) CloseFd(in.write);
  while (in.write >= 0 || out.read >= 0 || err.read >= 0) {
    std::array<pollfd, 3> fds{{{in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      Fail("poll");
    }
    if (fds[0].revents != 0) {
      // A write may be partial: if 65536 of 100000 bytes go in, the next one starts at offset
      // 65536.
      const ssize_t put = ::write(in.write, input.data() + written, input.size() - written);
      if (put < 0 && errno != EINTR && errno != EAGAIN) {
        CloseFd(in.write);  // EPIPE: the program has stopped reading
      } else if (put > 0) {
        written += static_cast<std::size_t>(put);
        if (written == input.size()) CloseFd(in.write);
      }
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
      // Any event leads to a read, since a closed writer may report POLLHUP alone; the read then
      // returns 0.
      if (fds[i].revents == 0) continue;
      int& fd = i == 1 ? out.read : err.read;
      std::string& sink = i == 1 ? run.out : run.err;
      char buffer[65536];
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got > 0) {
        sink.append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        CloseFd(fd);
      }
    }
  }

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) Fail("waitpid");
  }
  // Exit code 3 gives true, 3, 0; death by SIGABRT gives false, -1, 6.
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

}  // namespace qx917::test
