#pragma once
// Reading a query's result as a window showing it would: every column of
// every row.
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

// The number of rows read.
inline int ReadAllRows(QSqlQuery& q) {
    int rows = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}
