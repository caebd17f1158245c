// The user's rights over every shipped report and analysis: a clerk kept to
// one customer group and one supplier group sees no row of another group's
// party, a user without the cost right sees no cost, cost sum, gain or margin
// column, stored queries only read, and the shared catalogue, its templates,
// reminder days and stored queries are an administrator's to change.
#include "ReportFixture.h"

#include "analysis/StockAnalyses.h"
#include "core/DbGlobals.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/TestRights.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace {

struct Shipped {
    QString table;
    int id = 0;
    QString name;
};

class ReportRightsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        mdlRpt::RegisterStockAnalyses();
        QStringList ids;
        for (const Shipped& r : Catalogue()) ids << QString::number(r.id);
        AllowReports(u'|' + ids.join(u'|') + u'|');
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    // Every report of both shipped catalogues that runs (a stored query or an analysis).
    std::vector<Shipped> Catalogue() const {
        std::vector<Shipped> out;
        for (const char* table : {"AnlyList", "AnlyListEx"}) {
            const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select ID, Name From ") + QLatin1String(table) +
                                                          QStringLiteral(" Where GridType>0 Order By ID"));
            for (; rs && !rs->IsEOF(); rs->MoveNext())
                out.push_back({QLatin1String(table), rs->Value(0).toInt(), rs->Value(1).toString()});
        }
        return out;
    }
    // The report opened on its own and run over every date of the demo shop.
    frmReport& Run(const Shipped& r) {
        window.reset();
        frmReport& w = Opened(r.id, true, r.table,
                              r.table == QLatin1String("AnlyList") ? QStringLiteral("1,2,3,5,6,9") : QStringLiteral("1,2,3,5"));
        for (int p = 0; p < frmReport::kPanels; ++p) {
            if (w.dtpStart[size_t(p)]) w.dtpStart[size_t(p)]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
            if (w.dtpEnd[size_t(p)]) w.dtpEnd[size_t(p)]->setDateTime(QDateTime(QDate::currentDate().addYears(1), QTime(23, 59, 59)));
        }
        w.LoadRsToGrid(r.id);
        return w;
    }
    // Every text of the result grid's data rows and of the result's rows.
    static QSet<QString> Shown(const frmReport& w) {
        QSet<QString> texts;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            for (int c = 0; c < w.grdPage->Cols(); ++c) texts << w.grdPage->TextMatrix(r, c).trimmed();
        if (const RecordsetPtr& rs = w.mRsRpt) {
            for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
                for (int f = 0; f < rs->FieldCount(); ++f) texts << rs->Value(f).toString().trimmed();
        }
        return texts;
    }
    QStringList Names(const QString& sql) const {
        QStringList names;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->Value(0).toString();
        return names;
    }
    // The clerk's groups: the customer group 1 (零售客户) and the supplier group 1 (出版社).
    void KeepToOneGroupEach() {
        for (int role : {120059, 110059})
            Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '|1|')")
                     .arg(gPermUserID).arg(role));
    }
    // The names of the list that the report shows.
    static QStringList ShownOf(const QSet<QString>& shown, const QStringList& names) {
        QStringList found;
        for (const QString& name : names)
            if (shown.contains(name)) found << name;
        return found;
    }
    // A clerk: the operator manager is not hers, so she is no administrator.
    void NoAdministrator() { TestRights::Deny(1073, 1); }
};

TEST_P(ReportRightsTest, AClerkKeptToOneGroupSeesNoOtherGroupsPartyInAnyShippedReport) {
    Ui::PromptScript prompts([](const QString&) {});
    const QStringList foreignCustomers = Names(QStringLiteral("Select Name From Pub_Customer Where GroupID Not In (1,0)"));
    const QStringList foreignSuppliers = Names(QStringLiteral("Select Name From Pub_Vender Where GroupID Not In (1,0)"));
    ASSERT_TRUE(foreignCustomers.contains(QStringLiteral("文三路小学")) && foreignCustomers.contains(QStringLiteral("西湖区图书馆")));
    ASSERT_FALSE(foreignSuppliers.isEmpty());
    const auto foreignIn = [&](const QSet<QString>& shown) {
        QStringList found;
        for (const QString& name : foreignCustomers + foreignSuppliers)
            if (shown.contains(name)) found << name;
        return found;
    };
    // Unlimited, the sales and receivables name those customers: the table below means something.
    const std::vector<Shipped> catalogue = Catalogue();
    ASSERT_GE(catalogue.size(), 40u);
    QSet<int> showingForeign;
    for (const Shipped& r : catalogue)
        if (!foreignIn(Shown(Run(r))).isEmpty()) showingForeign << r.id;
    for (int id : {21, 61, 6083, 6081, 2313}) EXPECT_TRUE(showingForeign.contains(id)) << id;

    KeepToOneGroupEach();
    int withRows = 0;
    for (const Shipped& r : catalogue) {
        const QSet<QString> shown = Shown(Run(r));
        EXPECT_EQ(foreignIn(shown), QStringList()) << r.table.toStdString() << ' ' << r.id << ' ' << r.name.toStdString();
        if (showingForeign.contains(r.id) && window->mRsRpt && window->mRsRpt->RecordCount() > 0) ++withRows;
    }
    // The limited reports still list the clerk's own customers.
    EXPECT_GE(withRows, 3);
    // The till's sales (no customer record) stay in 销售明细表.
    Run({QStringLiteral("AnlyList"), 21, {}});
    ASSERT_TRUE(window->mRsRpt);
    EXPECT_GT(window->mRsRpt->RecordCount(), 0);
}

TEST_P(ReportRightsTest, WithoutTheCostRightNoShippedReportShowsACostOrAGain) {
    Ui::PromptScript prompts([](const QString&) {});
    const QStringList costKeys = {QStringLiteral("CostPrice"), QStringLiteral("SumCost"), QStringLiteral("SumCostPrice"),
                                  QStringLiteral("SumGain"), QStringLiteral("IncSumGain"), QStringLiteral("PerSumGain")};
    const auto costColumns = [&](const frmReport& w) {
        QStringList found;
        const Flex::FlexGrid& g = *w.grdPage;
        for (int c = 1; c < g.Cols(); ++c)
            if (costKeys.contains(g.ColKey(c), Qt::CaseInsensitive) || (g.FixedRows() > 0 && mdlGridEx::NamesCost(g.TextMatrix(0, c))))
                found << g.ColKey(c);
        if (w.mRsRpt)
            for (int f = 0; f < w.mRsRpt->FieldCount(); ++f)
                if (costKeys.contains(w.mRsRpt->Field(f).Name, Qt::CaseInsensitive)) found << w.mRsRpt->Field(f).Name;
        return found;
    };
    // With the right the year's gains and the ledger's cost amounts are there.
    for (int id : {2064, 2174, 3413}) EXPECT_FALSE(costColumns(Run({QStringLiteral("AnlyList"), id, {}})).isEmpty()) << id;
    TestRights::Deny(mdlGridEx::kGoodsCommand, mdlGridEx::kCostRight);
    for (const Shipped& r : Catalogue()) {
        frmReport& w = Run(r);
        EXPECT_EQ(costColumns(w), QStringList()) << r.table.toStdString() << ' ' << r.id << ' ' << r.name.toStdString();
    }
    // The ledger keeps its sale amounts; only 成本金额 (SumP there) leaves.
    frmReport& ledger = Run({QStringLiteral("AnlyList"), 3413, {}});
    EXPECT_LT(ledger.grdPage->ColIndex(QStringLiteral("SumP")), 0);
    EXPECT_GT(ledger.grdPage->ColIndex(QStringLiteral("SumPrice")), 0);
    // 销售明细表's SumP is the sale amount, not a cost: it stays.
    EXPECT_GT(Run({QStringLiteral("AnlyList"), 21, {}}).grdPage->ColIndex(QStringLiteral("SumP")), 0);
}

TEST_P(ReportRightsTest, AStoredQueryOnlyReads) {
    Ui::PromptScript prompts([](const QString&) {});
    const int customers = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_Customer")).toInt();
    ASSERT_GT(customers, 0);
    ExecSys(QStringLiteral("Update AnlyList Set SqlQuery='Delete From Pub_Customer Where ID>0' Where ID=61"));
    Run({QStringLiteral("AnlyList"), 61, {}});
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_Customer")).toInt(), customers);
    // Inside a transaction too: the write is refused, what was written before stays.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    Exec(QStringLiteral("Update Pub_Customer Set LinkMan='kept' Where ID=3"));
    EXPECT_FALSE(gDbAdo->OpenReadOnly(QStringLiteral("Update Pub_Customer Set LinkMan='lost' Where ID=4")));
    const RecordsetPtr read = gDbAdo->OpenReadOnly(QStringLiteral("Select LinkMan From Pub_Customer Where ID=3"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Value(0).toString(), QStringLiteral("kept"));
    gDbAdo->RollbackTrans();
    // And the connection writes again afterwards.
    Exec(QStringLiteral("Update Pub_Customer Set LinkMan='after' Where ID=4"));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select LinkMan From Pub_Customer Where ID=4")).toString(), QStringLiteral("after"));
}

TEST_P(ReportRightsTest, TheSharedCatalogueTemplatesAndQueriesAreRefusedToAClerk) {
    NoAdministrator();
    const QString before = gDbSys->Scalar(QStringLiteral("Select Name From AnlyList Where ID=21")).toString();
    const QString stored = gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=21")).toString();
    const int tipDays = gDbSys->Scalar(QStringLiteral("Select TipDays From AnlyList Where ID=21")).toInt();
    Ui::PromptScript prompts = StrictPrompts();
    for (int i = 0; i < 7; ++i) prompts.ThenButton(Ui::Answer::Ok);
    frmReport& w = Opened(21);
    w.treeGroup->SetSelectedItem(Node(21));
    w.ExecuteCommand(1038);  // 修改报表名称
    w.ExecuteCommand(7);     // 隐藏选中报表
    w.ExecuteCommand(1041);  // 上移
    w.tbrTop_ButtonMenuClick(QStringLiteral("settipdays"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("rptdesign"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("dftrpt"));
    w.txtSql->setPlainText(QStringLiteral("Select * From Pub_Customer"));
    w.txtSql_Validate();
    EXPECT_EQ(prompts.Pending(), 0u);
    for (const QString& text : prompts.AskedTexts()) EXPECT_TRUE(text.contains(QStringLiteral("只有管理员"))) << text.toStdString();
    EXPECT_EQ(w.txtSql->toPlainText(), stored);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Name From AnlyList Where ID=21")).toString(), before);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select SqlQuery From AnlyList Where ID=21")).toString(), stored);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select TipDays From AnlyList Where ID=21")).toInt(), tipDays);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select IsHide From AnlyList Where ID=21")).toInt(), 0);
    EXPECT_TRUE(Node(21));
}

TEST_P(ReportRightsTest, AClerkKeptToSomeGoodsGroupsSeesNoOtherBookInAnyShippedReport) {
    Ui::PromptScript prompts([](const QString&) {});
    // 文学 with its 小说 and 诗歌散文 (and 图书 above them): no 少儿, 教辅, 社科, 文具 or 音像制品.
    const QStringList foreign = Names(QStringLiteral("Select Code From Pub_CJB Where GroupID Not In (1,2,5,6,0)"));
    ASSERT_FALSE(foreign.isEmpty());
    const std::vector<Shipped> catalogue = Catalogue();
    QSet<int> showingForeign;
    for (const Shipped& r : catalogue)
        if (!ShownOf(Shown(Run(r)), foreign).isEmpty()) showingForeign << r.id;
    EXPECT_GE(showingForeign.size(), 10);
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 105059, '|1|2|5|6|')").arg(gPermUserID));
    for (const Shipped& r : catalogue)
        EXPECT_EQ(ShownOf(Shown(Run(r)), foreign), QStringList()) << r.table.toStdString() << ' ' << r.id << ' ' << r.name.toStdString();
}

OSTREL_ON_EVERY_ENGINE(ReportRightsTest);

}  // namespace
