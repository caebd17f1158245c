#pragma once
// The demo book shop as the record services see it: the shipped system
// database as gDbSys and the demo account set as gDbAdo, on each engine,
// with the logged-in user's rights under the test's control.
#include "support/TestRights.h"
#include "support/TestWindows.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/FieldNames.h"
#include "grid/GridDispList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/dlgInputEx.h"
#include "support/DemoShop.h"
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

#include <QApplication>
#include <QDir>
#include <QImage>

class RecordsTest : public DemoShopFixture {
protected:
    TestDb::FreshDb& ado = shop;

    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gPermUserID = 5;
        gPermDict = PermDictionary{};
        gOnlyOperMe = 0;
        gAutoLog = 1;
        gDBVer = 0;
    }
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
        gPermDict = PermDictionary{};
        gGridDispList.Clear();
    }
    void Deny(int msgId, int oper) {
        TestRights::Deny(msgId, oper);
    }
    QVariant Value(const QString& sql) { return ado->Scalar(sql); }
    // Text fields of a layout, one to a layout row from firstRow on, their
    // codes naming them.
    static void AddLayoutFields(int layout, const QStringList& codes, int firstRow = 1) {
        for (int i = 0; i < codes.size(); ++i)
            ASSERT_TRUE(gDbSys->ExecuteSql(QString("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, RowCount, ColCount, "
                                                   "Title, Code, Field, Style, HasButton, CmbStyle, IsLocked, [NotNull], "
                                                   "DataFormat, DataType) Values (%1, %2, %2, %3, 2, 1, 1, '%4', '%4', '%4', "
                                                   "0, 0, 0, 0, 0, 0, 0)")
                                               .arg(layout * 10 + i)
                                               .arg(layout)
                                               .arg(firstRow + i)
                                               .arg(codes[i])));
    }
    // The input layout id (its grid type alike) on the table: the shipped
    // one, or else one of the test's own with the caption; then the text
    // fields, one a layout row from firstRow on.
    static void AddLayout(int id, const QString& table, const QString& caption, const QStringList& fields, int firstRow = 1) {
        if (gDbSys->Scalar(QString("Select Count(*) From DBTblList Where ID=%1").arg(id)).toInt() == 0)
            ASSERT_TRUE(gDbSys->ExecuteSql(QString("Insert Into DBTblList (ID, GridType, tblName, Caption, NeedAuth, AutoCode, "
                                                   "ColWidth, lblWidth, RowHeight, SpaceColWidth, SpaceRowHeight) Values (%1, %1, "
                                                   "'%2', '%3', 0, 0, 2400, 1300, 300, 200, 120)")
                                               .arg(id)
                                               .arg(table, caption)));
        AddLayoutFields(id, fields, firstRow);
    }
    // A list grid of the table's rows with the given columns, row 0 fixed.
    static void Fill(Flex::FlexGrid& grid, const QStringList& keys, const QList<QStringList>& rows) {
        grid.SetCols(keys.size() + 1);
        grid.SetRows(1 + rows.size());
        grid.SetFixedRows(1);
        grid.SetSelectionMode(Flex::SelListBox);
        for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
    }
    static bool Screenshot(QWidget& window, const QString& name) {
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        if (shot.isNull()) return false;
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
        return DrawnPixels(shot, 2) > 500;
    }
};

// The record entry dialog on the current configuration version, for a
// user without a department of his own.
class EntryDialogTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (HasFatalFailure()) return;
        gSysVer = 7;
        gUserDept.clear();
    }
    // A dialog set up on a record of the table (id -1 for a new one), loaded and shown.
    std::unique_ptr<dlgInputEx> Open(int mode, int layout, const QString& table, int id, int parent = 0,
                                     Flex::FlexGrid* grid = nullptr, int msgId = 0, Recordset* rsParent = nullptr) {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(mode, layout, parent, grid,
                ado->OpenRecordset("Select * From " + table + " Where ID=" + QString::number(id)), {}, rsParent, {}, msgId);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return w;
    }
    static void Set(dlgInputEx& w, const QString& field, const QString& text) {
        ControlItem* f = w.Field(field);
        ASSERT_TRUE(f) << field.toStdString();
        f->SetText(text);
    }
};
