#pragma once
// The bill window on the demo shop's stored sales issue, with the shipped
// print templates and the rights of an administrator unless a test takes
// some away.
#include "OrderFixture.h"
#include "core/mdlReg.h"
#include "report/frmPreview.h"
#include "support/TestModals.h"
#include "support/TestRights.h"
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

#include <QTemporaryDir>

class PrintTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        if (HasFatalFailure()) return;
        mdlReg::InitRegPath(QStringLiteral("Software\\Ostrel"), QStringLiteral("Postion"), QStringLiteral("Setting"));
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        gDftPathOutput = dir.path();
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        gUserID = 1;
        gPrintOne = 0;
        gPrintExec = 0;
    }
    void TearDown() override {
        gPrintOne = 0;
        gPrintExec = 0;
        gPermDict = PermDictionary{};
        mdlReg::ResetStore();
        OrderTest::TearDown();
    }
    void Deny(int msgId, int oper) {
        TestRights::Deny(msgId, oper);
    }
    // A loaded window showing the stored bill, opened by the bill type's command.
    std::unique_ptr<dlgOrder> Stored(int orderType, const QString& code, int msgId) {
        clsOrder order;
        order.Code = code;
        order.SetOrderType(orderType);
        auto w = std::make_unique<dlgOrder>();
        EXPECT_TRUE(w->Init(&order, orderType, 0, 0, {}));
        w->SetMsgID(msgId);
        w->Form_Load();
        return w;
    }
    std::unique_ptr<dlgOrder> Sale() { return Stored(41, kSale, 1084); }
    int StoredFlagE() { return gDbAdo->Scalar("Select FlagE From JXC_IOCK Where Code='" + kSale + "'").toInt(); }

    const QString kSale = QStringLiteral("XS20261205001");  // 文三路小学's audited sales issue
    QTemporaryDir dir;
    TestModals modals;
};

// The texts of every cell of the pages.
inline QStringList PageTexts(const Report::PageSet& pages) {
    QStringList out;
    for (const Report::Page& page : pages)
        for (const Report::PlacedCell& cell : page.cells) out << cell.text;
    return out;
}
