#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace orelin {

// Runs work(0) ... work(count - 1) at the same time, each in a process of its own, and answers
// whether every one of them answered true. The children start together: each waits on a pipe
// that the parent closes once all are forked.
inline bool RunInChildProcesses(int count, const std::function<bool(int)>& work) {
  int gate[2];
  if (::pipe(gate) != 0) return false;
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(gate[1]);
      char ignored;
      while (::read(gate[0], &ignored, 1) > 0) {
      }
      ::_exit(work(i) ? 0 : 1);
    }
    if (child > 0) children.push_back(child);
  }
  ::close(gate[0]);
  ::close(gate[1]);
  bool allDone = static_cast<int>(children.size()) == count;
  for (const pid_t child : children) {
    int status = 0;
    allDone &=
        ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allDone;
}

}  // namespace orelin
