#pragma once
// The shipped system database and the demo book shop as the open account
// set, on one engine, with the grid layouts cached, and a bill window made
// for a bill type of the shop.
#include "core/SysDbFixture.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "core/StartupGlobals.h"
#include "grid/mdlGridEx.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "order/dlgOrder.h"
#include "stock/GoodsRowData.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "support/DemoShop.h"
#include "support/TestWindows.h"

#include <QLineEdit>

class OrderTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gMoneyLen = 2;
        gDftPriceType = 0;
        gAnitCodeMode = 0;
        gDelState = 0;
        mdlGridEx::InitGridDispFromDB();
    }
    void TearDown() override {
        gDftPriceType = 0;
        gAnitCodeMode = 0;
        gDelState = 0;
    }

    // A loaded window of the bill type, not shown.
    std::unique_ptr<dlgOrder> Window(int orderType, int modal = 0, int seeMode = 0) {
        auto w = std::make_unique<dlgOrder>();
        EXPECT_TRUE(w->Init(nullptr, orderType, modal, 0, {}));
        w->SetSeeMode(seeMode);
        w->Form_Load();
        return w;
    }
    static QString Cell(const dlgOrder& w, int row, const char* key) {
        return w.grdPage->TextMatrix(row, w.grdPage->ColIndex(QString::fromLatin1(key)));
    }
    static int Lines(const dlgOrder& w) { return w.grdPage->Rows() - w.grdPage->FixedRows(); }
    // Types the text into the cell as the user does: the editor opens, takes it and closes.
    static void Type(dlgOrder& w, int row, const char* key, const QString& text) {
        Flex::FlexGrid& g = *w.grdPage;
        g.SetEditable(Flex::EditKeyboardMouse);
        const int col = g.ColIndex(QString::fromLatin1(key));
        ASSERT_GT(col, 0) << key;
        g.Select(row, col);
        g.EditCell();
        ASSERT_TRUE(g.IsEditing()) << key;
        g.SetEditText(text);
        g.FinishEditing(true);
    }
    static void Scan(dlgOrder& w, const QString& text) {
        w.txtBarCode->setText(text);
        w.InsertMtlByCode();
    }

    SysDbTest::ProgramFolder folder;
    Ui::PromptScript prompts = StrictPrompts();
};

// Books of the demo shop.
inline const QString kWeiCheng = QStringLiteral("9787020024759");   // 围城: sale 39, Price1 35.1, Price2 29.25, cost 23.4
inline const QString kPingFan = QStringLiteral("9787020008735");    // 平凡的世界
inline const QString kHuoZhe = QStringLiteral("9787506365437");     // 活着
