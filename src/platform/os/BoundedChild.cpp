/*
 * Runs a piece of work in a forked child and collects its bytes through a pipe. The child sets its
 * own limits, writes the result and exits, while the parent reads until end of stream, the output
 * bound or the deadline. The parent then reaps the child and judges the outcome from its own two
 * flags, the exit status and whether output arrived.
 */
#include "platform/os/BoundedChild.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Os {
namespace {

void writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

// The child's own bounds: its address space may grow by the memory bound
// beyond what it inherited, its processor time by the time bound.
void boundChild(const ChildBounds& bound) {
    rlimit memory{};
    if (getrlimit(RLIMIT_AS, &memory) == 0) {
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // The first number in statm is the total size in pages: 50,000 pages of 4,096 bytes with
        // the default bound give 204,800,000 + 1,073,741,824 bytes.
        const rlim_t wanted = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(bound.memoryBytes);
        if (memory.rlim_max == RLIM_INFINITY || wanted < memory.rlim_max) memory.rlim_cur = wanted;
        setrlimit(RLIMIT_AS, &memory);
    }
    const rlimit cpu{rlim_t(bound.seconds), rlim_t(bound.seconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    // Processor time stands still while the child sleeps, so this clock ends a blocked child: at
    // 120 seconds for a bound of 60, two before the parent's deadline.
    alarm(unsigned(bound.seconds) * 2);
}

}  // namespace

ChildResult RunBounded(const ChildBounds& bound, const std::function<QByteArray()>& work) {
    ChildResult result;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {ChildEnd::NotStarted, {}, 0};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {ChildEnd::NotStarted, {}, 0};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        boundChild(bound);
        // The child leaves by _exit, so exit handlers and stdio buffers copied from the parent do
        // not run or flush twice.
        writeAll(pipeEnds[1], work());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    bool tooMuch = false, tooLong = false;
    const QDeadlineTimer deadline(std::chrono::seconds(bound.seconds * 2 + 2));
    char buffer[64 * 1024];
    for (;;) {
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            if (deadline.hasExpired()) {
                tooLong = true;
                break;
            }
            continue;
        }
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of stream arrives only once no write end is open, which is why the parent closed its
        // own copy first.
        if (n <= 0) break;
        if (result.output.size() + n > bound.outputBytes) {
            tooMuch = true;
            break;
        }
        result.output.append(buffer, n);
    }
    ::close(pipeEnds[0]);
    // Killing comes before the wait, which would otherwise block on a child still running.
    if (tooMuch || tooLong) ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.peakBytes = qint64(usage.ru_maxrss) * 1024;
    const bool outOfTime = tooLong || (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGALRM));
    if (tooMuch) result.end = ChildEnd::TooMuchOutput;
    else if (outOfTime) result.end = ChildEnd::OutOfTime;
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.output.isEmpty()) result.end = ChildEnd::Failed;
    else result.end = ChildEnd::Done;
    // Partial output is dropped, so callers see bytes only with Done.
    if (result.end != ChildEnd::Done) result.output.clear();
    return result;
}

}  // namespace Os
