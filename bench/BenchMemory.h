#pragma once
// The process's resident memory for the benchmarks that report it: the peak
// since the last reset (VmHWM) or the current one, and the allocator's
// memory in use.
#include <QByteArray>
#include <QFile>
#include <malloc.h>

// Resident memory in MB of the /proc/self/status field ("VmHWM:", "VmRSS:").
inline double StatusMB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Hands what earlier passes freed back to the system and starts the peak
// afresh from the memory resident now.
inline void ResetPeak() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

inline double InUseMB() { return double(mallinfo2().uordblks) / 1048576.0; }

// How far the resident memory rose above its level before work() ran, in MB.
template <class Work>
double PeakGrowthMB(Work&& work) {
    ResetPeak();
    const double before = StatusMB("VmRSS:");
    work();
    return StatusMB("VmHWM:") - before;
}
