#include "platform/window/children.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

pid_t forking_process = 0;

void note_the_parent() {
    forking_process = ::getpid();
}

void end_with_the_parent() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that ended before the line above has no one left to end us.
    if (::getppid() != forking_process) ::_exit(EXIT_FAILURE);
}

} // namespace

void end_children_with_us() {
    static const int watched = pthread_atfork(note_the_parent, nullptr, end_with_the_parent);
    (void)watched;
}

} // namespace platform
