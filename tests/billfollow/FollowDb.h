#pragma once
// A fresh account set (gDbAdo) with the shipped tables, on one engine, and a
// few short ways to fill and read it.
#include "support/TestDb.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace Flex {
class FlexGrid;
}

// A grid of one fixed row and the given rows in all, its columns keyed in order.
void KeyedGrid(Flex::FlexGrid& grid, const QStringList& keys, int rows = 1);

class FollowDb : public testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const QString& sql);
    // The first column of the first row; an invalid value when there is no row.
    QVariant Value(const QString& sql);
    double Number(const QString& sql) { return Value(sql).toDouble(); }
    int Count(const QString& table, const QString& condition = QStringLiteral("1=1"));
    // A bill header row: number, bill type, stock sense and total; the rest
    // of its columns as "Column=value" SQL assignments in extra (", Vender='甲'").
    void AddBill(const QString& table, const QString& code, int orderType, int inOut, double total,
                 const QString& extraColumns = {}, const QString& extraValues = {});

    // gDbSys with the shipped bill types of OrderList.
    void OpenBillTypes();

    TestDb::FreshDb set{GetParam(), TestDb::BlankSetData()};
    std::unique_ptr<TestDb::FreshDb> sys;
};
