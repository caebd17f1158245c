#pragma once
// The shipped system database and the demo book shop as the open account
// set, on one engine, with the grid layouts cached and a clean settings
// store; rights are granted unless a test denies one.
#include "core/DbGlobals.h"
#include "core/SysDbFixture.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "grid/GridDispList.h"
#include "support/DemoShop.h"
#include "grid/mdlGridEx.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/TestModals.h"
#include "support/TestRights.h"
#include "support/TestWindows.h"

#include <QDir>
#include <QImage>

class GoodsTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gPermUserID = 5;
        gPermDict = PermDictionary{};
        gUserCKList.clear();
        gAutoLog = 1;
        gSoftOpt[0] = 1;
        mdlGridEx::InitGridDispFromDB();
    }
    void TearDown() override {
        gPermDict = PermDictionary{};
        gUserCKList.clear();
        gSoftOpt[0] = 0;
        gGridDispList.Clear();
    }
    static void Deny(int msgId, int oper) { TestRights::Deny(msgId, oper); }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    static QString Cell(const Flex::FlexGrid& grid, int row, const char* key) {
        return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key)));
    }
    static QStringList Column(const Flex::FlexGrid& grid, const char* key) {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << Cell(grid, r, key);
        return texts;
    }
    static int Rows(const Flex::FlexGrid& grid) { return grid.Rows() - grid.FixedRows(); }
    // Saves the picture for a look and tells whether it shows more than a blank window.
    static bool Screenshot(QWidget& window, const QString& name) {
        const QImage shot = window.grab().toImage();
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
        return DrawnPixels(shot, 3) > 2000;
    }

    SysDbTest::ProgramFolder folder;
    Ui::PromptScript prompts = StrictPrompts();
};

// Books of the demo shop.
inline const QString kWeiCheng = QStringLiteral("9787020024759");  // 围城, group 5, sale 39, stocked
inline const QString kBaiYe = QStringLiteral("9787544258609");     // 白夜行, group 5
