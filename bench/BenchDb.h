#pragma once
// The SQLite file of a benchmark's tables, opened on a link of its own.
#include "platform/db/DbLink.h"

inline void OpenBenchFile(DbLink& link, const QString& path, bool create = false) {
    link.DataSource = path;
    link.CreateIfMissing = create;
    link.Open();
}
