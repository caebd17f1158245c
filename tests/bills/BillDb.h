#pragma once
// A fresh account set with the shipped bill tables, on one engine.
#include "support/TestDb.h"

class BillDbTest : public testing::TestWithParam<int> {
protected:
    TestDb::FreshDb db{GetParam(), TestDb::BlankSetData()};
    void SetUp() override { ASSERT_TRUE(db->IsOpen()); }
    // An empty recordset of the table with one added row.
    RecordsetPtr NewRow(const QString& table) {
        RecordsetPtr rs = db->OpenRecordset("Select * From " + table + " Where 1=0");
        if (rs) rs->AddNew();
        return rs;
    }
    RecordsetPtr Rows(const QString& table) { return db->OpenRecordset("Select * From " + table); }
};
