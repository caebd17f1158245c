// The approver's way through the approval list on the demo shop: a supplier
// submitted by its buyer waits in 待我审批; a double-click on its row opens
// it in the entry dialog at its step, and two passes finish its flow.
#include "ListFixture.h"

#include "approval/frmAuthList.h"
#include "approval/mdlDocAuthAction.h"
#include "platform/ui/Modal.h"
#include "recordlist/AuthRowRecord.h"
#include "recordlist/RecordListWindows.h"
#include "records/dlgInputEx.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace auth_row_record_test {

constexpr int kSupplier = 2;  // 浙江少年儿童出版社

class AuthRowRecordTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        if (HasFatalFailure()) return;
        RecordListWindows::Register();
        Exec("Update Pub_Vender Set BillMan='张三' Where ID=" + QString::number(kSupplier));
        mdlDoc::AuthAction submit{QStringLiteral("供应商资料"), 3, 1101, QStringLiteral("Pub_Vender"), kSupplier};
        ASSERT_EQ(mdlDoc::RecordAuthAction(*gDbAdo, QStringLiteral("张三"), submit), mdlDoc::AuthOutcome::Recorded);
        gUserName = QStringLiteral("Admin");
        list.Init(1431, gDbAdo.get(), gUserName);
        list.show();
    }
    void TearDown() override {
        frmAuthList::SetRecordOpener({});
        ListFixture::TearDown();
    }
    QString Supplier(const QString& column) {
        return gDbAdo->Scalar("Select " + column + " From Pub_Vender Where ID=" + QString::number(kSupplier)).toString();
    }
    static int SupplierRow(const frmAuthList& w) {
        const Flex::FlexGrid& g = *w.grdPage;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex("DBID")) == "1101" && g.TextMatrix(r, g.ColIndex("ObjID")) == "2") return r;
        return -1;
    }
    int SupplierRow() const { return SupplierRow(list); }
    // Double-clicks the supplier's row of the window; act answers the entry dialog.
    void OpenSupplier(frmAuthList& w, const std::function<void(dlgInputEx&)>& act) {
        const int row = SupplierRow(w);
        ASSERT_GE(row, 0);
        Ui::ModalScript modals([](const QString& what) { ADD_FAILURE() << "unexpected window " << what.toStdString(); });
        modals.Then("dlgInputEx", [&](QDialog& d) {
            auto* entry = qobject_cast<dlgInputEx*>(&d);
            ASSERT_NE(entry, nullptr);
            act(*entry);
        });
        w.OpenRow(row, "Name");
        EXPECT_EQ(modals.Pending(), 0u);
    }
    // The supplier opened for approval shows the step's name and the
    // caption of 提交, and is passed.
    void PassStep(const QString& step, const QString& submitCaption, const QString& picture) {
        OpenSupplier(list, [&](dlgInputEx& entry) {
            EXPECT_EQ(entry.mlngOperType, 5);
            EXPECT_EQ(entry.lblStepNo->text(), step);
            EXPECT_EQ(entry.lblAuthStatus->text(), "等待办理");
            EXPECT_TRUE(entry.lblAuthManList->text().contains("Admin"));
            EXPECT_EQ(entry.cmdBatchSubmit->text(), submitCaption);
            EXPECT_TRUE(entry.cmdBatchSubmit->isEnabled());
            EXPECT_TRUE(entry.cmbAuthResult->isVisibleTo(&entry));
            if (!picture.isEmpty()) EXPECT_TRUE(Shot(entry, picture));
            entry.cmbAuthResult->setCurrentText(mdlDoc::kAuthPass);
            entry.cmbAuthResult_Click();
            EXPECT_EQ(entry.cmbAuthNote->currentText(), "同意");
            entry.tbrTop_ButtonClick("BatchSubmit");
            EXPECT_FALSE(entry.isVisible());
        });
    }
    bool Shot(QWidget& w, const QString& name) const {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        return DrawnPixels(shot, 4) > 2000 &&
               shot.save(folder + QStringLiteral("/%1-%2.png").arg(name, TestDb::EngineName(GetParam())));
    }

    frmAuthList list;
};

TEST_P(AuthRowRecordTest, TheApproverPassesBothStepsFromTheApprovalList) {
    auto prompts = StrictPrompts();
    ASSERT_GE(SupplierRow(), 0) << "the submitted supplier does not wait for Admin";
    EXPECT_TRUE(Shot(list, "frmAuthList-waiting-supplier"));

    PassStep("采购主管审核", "提交", "dlgInputEx-supplier-for-approval");
    EXPECT_EQ(Supplier("AuthStepNo"), "1");
    EXPECT_EQ(Supplier("AuthStatus"), "等待办理");
    // The list was loaded again: the row stands at the second step, still Admin's.
    ASSERT_GE(SupplierRow(), 0);
    EXPECT_EQ(list.grdPage->TextMatrix(SupplierRow(), list.grdPage->ColIndex("AuthStepName")), "采购主管审核");

    PassStep("店长审批", "审核", {});
    EXPECT_EQ(Supplier("AuthStatus"), "办理审结");
    EXPECT_LT(SupplierRow(), 0);  // nothing more waits for anyone
}

// The maker finds the supplier sent back in 我的申请, opens it for editing
// and submits it again.
TEST_P(AuthRowRecordTest, TheMakerSubmitsARefusedRecordAgainFromHisApplications) {
    auto prompts = StrictPrompts();
    mdlDoc::AuthAction refuse{QStringLiteral("供应商资料"), 3, 1101, QStringLiteral("Pub_Vender"), kSupplier, mdlDoc::kAuthRefuse};
    ASSERT_EQ(mdlDoc::RecordAuthAction(*gDbAdo, QStringLiteral("Admin"), refuse), mdlDoc::AuthOutcome::Recorded);
    ASSERT_EQ(Supplier("AuthStatus"), "未提交/未通过");
    gUserName = QStringLiteral("张三");
    frmAuthList own;
    own.Init(1434, gDbAdo.get(), gUserName);
    OpenSupplier(own, [](dlgInputEx& entry) {
        EXPECT_EQ(entry.mlngOperType, 3);
        EXPECT_EQ(entry.lblAuthStatus->text(), "未提交/未通过");
        EXPECT_EQ(entry.cmdBatchSubmit->text(), "提交");
        EXPECT_TRUE(entry.cmdBatchSubmit->isEnabled());
        entry.tbrTop_ButtonClick("BatchSubmit");
        EXPECT_FALSE(entry.isVisible());
    });
    EXPECT_EQ(Supplier("AuthStatus"), "等待办理");
    EXPECT_EQ(Supplier("AuthStepNo"), "0");
}

TEST_P(AuthRowRecordTest, ARowNamingNoConfiguredRecordOpensNothing) {
    auto prompts = StrictPrompts();
    Ui::ModalScript modals([](const QString& what) { ADD_FAILURE() << "unexpected window " << what.toStdString(); });
    Flex::FlexGrid& g = *list.grdPage;
    const int row = SupplierRow();
    ASSERT_GE(row, 0);
    // A bill's layout has no record configuration; a record id of 0 would be the row's own id.
    for (const auto& [objId, dbid] : {std::pair{"2", "4201"}, std::pair{"0", "1101"}}) {
        g.SetTextMatrix(row, g.ColIndex("ObjID"), objId);
        g.SetTextMatrix(row, g.ColIndex("DBID"), dbid);
        g.SetRow(row);
        EXPECT_EQ(AuthRowRecord::Open(5, g, 0), 0) << objId << "/" << dbid;
    }
    EXPECT_TRUE(modals.Shown().isEmpty());
}

OSTREL_ON_EVERY_ENGINE(AuthRowRecordTest);

}  // namespace auth_row_record_test
