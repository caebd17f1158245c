#pragma once
// The layout designer on the demo shop, for the tests of its commands and
// pages: set up on a record layout, loaded, and photographed offscreen.
#include "designers/dlgDBStyle.h"
#include "order/OrderFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestRights.h"

#include <QDir>

inline constexpr int kSupplierLayout = 1101;

class DesignerTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        if (HasFatalFailure()) return;
        TestRights::Reset();
        gSysVer = 7;
    }
    std::unique_ptr<dlgDBStyle> RecordDesigner(int layout) {
        auto w = std::make_unique<dlgDBStyle>();
        w->InitEx(layout, 59, "DBTblDftRpt");
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    static bool Picture(QWidget& window, const QString& name) {
        window.show();
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
        return DrawnPixels(shot, 2) > 500;
    }
    static QString Sys(const QString& sql) { return gDbSys->Scalar(sql).toString(); }
    // Types the text into the cell as a user does; false when the edit was refused.
    static bool Edit(Flex::FlexGrid& grid, int row, int col, const QString& text) {
        grid.Select(row, col);
        grid.EditCell();
        if (!grid.IsEditing()) return false;
        grid.SetEditText(text);
        const QString before = grid.TextMatrix(row, col);
        grid.FinishEditing(true);
        return grid.TextMatrix(row, col) != before || before == text;
    }
};
