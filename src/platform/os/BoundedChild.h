#pragma once
// Work on a file from outside that a damaged or crafted file could make
// allocate without end, loop or crash (a library's reader): run in a child
// process with bounded memory and processor time, its result handed back
// over a pipe, so that the worst such a file does is end the child.
#include <QByteArray>
#include <functional>

namespace Os {

// The memory the child may take beyond what it started with, its processor
// time (the parent waits twice that: the child may sleep on a disk), and
// the most it may hand back.
struct ChildBounds {
    qint64 memoryBytes = 1024LL * 1024 * 1024;
    int seconds = 60;
    qint64 outputBytes = 512LL * 1024 * 1024;
};

enum class ChildEnd {
    Done,          // the work returned; output holds what it returned
    NotStarted,    // no child could be made
    TooMuchOutput, // it handed back more than the bound
    OutOfTime,     // past its processor time, or past twice that waited for
    Failed,        // it died (out of memory, a crash) or returned nothing
};

struct ChildResult {
    ChildEnd end = ChildEnd::Failed;
    QByteArray output;
    qint64 peakBytes = 0;  // the child's largest resident size
};

// Runs work in a forked child within the bounds. The child's error output
// goes nowhere (a library's warnings about a damaged file are no output of
// the program); work must not touch the windows.
ChildResult RunBounded(const ChildBounds& bounds, const std::function<QByteArray()>& work);

}  // namespace Os
