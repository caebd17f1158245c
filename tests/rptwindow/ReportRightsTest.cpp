// The user's rights over every shipped report and analysis: a clerk kept to
// one customer group and one supplier group sees no row of another group's
// party, a user without the cost right sees no cost, cost sum, gain or margin
// column, stored queries only read, and the shared catalogue, its templates,
// reminder days and stored queries are an administrator's to change.
#include "ReportFixture.h"

#include "analysis/StockAnalyses.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/TestRights.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHash>
#include <QRegularExpression>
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

TEST_P(ReportRightsTest, AClerksMonthlySalesAddOnlyTheBillsOfTheCustomersSheMaySee) {
    Ui::PromptScript prompts([](const QString&) {});
    const QString weicheng = QStringLiteral("9787020024759");
    // 围城's row of 月度销售: its quantity and amount of the year.
    const auto row = [&](int id) {
        frmReport& w = Run({QStringLiteral("AnlyList"), id, {}});
        const Flex::FlexGrid& g = *w.grdPage;
        const int r = g.FindRow(weicheng, g.FixedRows(), g.ColIndex(QStringLiteral("CLCode")));
        if (r < g.FixedRows()) return std::pair{0.0, 0.0};
        return std::pair{Vb::Val(g.TextMatrix(r, g.ColIndex(QStringLiteral("Amount")))),
                         Vb::Val(g.TextMatrix(r, g.ColIndex(QStringLiteral("TotalPrice"))))};
    };
    const auto noted = [&](int id) {
        frmReport& w = Run({QStringLiteral("AnlyList"), id, {}});
        return w.lblWholeShop->isVisibleTo(&w);
    };
    EXPECT_FALSE(noted(3073));
    const auto [shopAmount, shopMoney] = row(2062);
    // The lines of this year's bills to customers outside 零售客户 (the schools).
    const RecordsetPtr others = gDbAdo->OpenRecordset(
        QStringLiteral("Select Sum(-1*L.Amount*L.IOType), Sum(-1*L.SumP*L.IOType) From JXC_IOCKCJB L Inner Join JXC_IOCK H "
                       "On H.Code=L.BillCode Where L.EditFlag>-1 And L.CLCode=") + Sql::Text(weicheng) +
        QStringLiteral(" And H.BillDate>=") + Sql::Date(QDate(QDate::currentDate().year(), 1, 1)) +
        QStringLiteral(" And H.Customer In (Select Name From Pub_Customer Where GroupID<>1)"));
    ASSERT_TRUE(others && !others->IsEOF());
    const double otherAmount = others->Value(0).toDouble(), otherMoney = others->Value(1).toDouble();
    ASSERT_GT(otherAmount, 0) << "the year has no school's 围城: the case shows nothing";

    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|1|')").arg(gPermUserID));
    const auto [amount, money] = row(2062);
    EXPECT_DOUBLE_EQ(amount, shopAmount - otherAmount);
    EXPECT_NEAR(money, shopMoney - otherMoney, 0.005);
    // 商品月度销售, the goods' own entry of the same figures, adds the same bills.
    EXPECT_DOUBLE_EQ(row(2172).first, amount);
    // The stock and the bank accounts are the shop's whoever looks: they say so on their face.
    EXPECT_FALSE(noted(2062));
    EXPECT_TRUE(noted(3073));
    EXPECT_TRUE(noted(5505));
}

TEST_P(ReportRightsTest, WithoutTheCostRightNoShippedReportShowsAFigureAtCost) {
    Ui::PromptScript prompts([](const QString&) {});
    // The stored catalogue's marking: the columns of each layout valued at cost.
    QHash<int, QStringList> atCost;
    for (RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select GridType, [Key] From GridDisp Where CostValued=1"));
         rs && !rs->IsEOF(); rs->MoveNext())
        atCost[rs->Value(0).toInt()] << rs->Value(1).toString();
    // What a shop knows to be at cost is marked: stock at its purchase price,
    // the ledger's purchase lines, purchase prices, gains.
    const std::pair<int, const char*> known[] = {
        {73, "QCSumPrice"}, {73, "BQSumPriceIn"}, {73, "QMSumPrice"}, {76, "SumQMSumPrice"}, {72, "Sum1"}, {413, "CostPrice"},
        {413, "SumPrice"},  {413, "SumP"},        {51, "avgprice"},   {52, "TotalPrice"},    {1111, "CJPrice"}, {64, "SumGain"},
        {174, "SumCostPrice"}, {65, "BQCusVal2"}, {1174, "SaleProfit"}};
    for (const auto& [gridType, key] : known) EXPECT_TRUE(atCost[gridType].contains(QLatin1String(key))) << gridType << ' ' << key;
    // Sale figures are not: 销售明细表's amount, the sales by month.
    EXPECT_FALSE(atCost[1121].contains(QStringLiteral("SumP")));
    EXPECT_FALSE(atCost[62].contains(QStringLiteral("Sum1")));

    const auto gridTypeOf = [](const Shipped& r) {
        return gDbSys->Scalar(QStringLiteral("Select GridType From ") + r.table + QStringLiteral(" Where ID=") + QString::number(r.id)).toInt();
    };
    // The figures at cost in the grid, the result and what a print or an export reads.
    const auto costShown = [&](frmReport& w, int gridType) {
        QStringList found;
        const QStringList keys = atCost.value(gridType) << QStringLiteral("CostPrice");
        const Flex::FlexGrid& g = *w.grdPage;
        for (int c = 1; c < g.Cols(); ++c)
            if (keys.contains(g.ColKey(c), Qt::CaseInsensitive)) found << QStringLiteral("grid ") + g.ColKey(c);
        for (const auto& [what, rs] : {std::pair<const char*, RecordsetPtr>{"result ", w.mRsRpt}, {"print ", w.WholeResult()}})
            if (rs)
                for (int f = 0; f < rs->FieldCount(); ++f)
                    if (keys.contains(rs->Field(f).Name, Qt::CaseInsensitive)) found << QLatin1String(what) + rs->Field(f).Name;
        return found;
    };
    const Shipped stockSummary{QStringLiteral("AnlyList"), 3073, {}};
    // With the right the stock summary's values and the ledger's amounts are there.
    for (const Shipped& r : {stockSummary, Shipped{QStringLiteral("AnlyList"), 3413, {}}, Shipped{QStringLiteral("AnlyList"), 2174, {}}})
        EXPECT_FALSE(costShown(Run(r), gridTypeOf(r)).isEmpty()) << r.id;

    TestRights::Deny(mdlGridEx::kGoodsCommand, mdlGridEx::kCostRight);
    for (const Shipped& r : Catalogue())
        EXPECT_EQ(costShown(Run(r), gridTypeOf(r)).join(u' ').toStdString(), "")
            << r.table.toStdString() << ' ' << r.id << ' ' << r.name.toStdString();
    // 库存汇总表 keeps its quantities: 围城's 期末数量 as the stock table holds it.
    frmReport& summary = Run(stockSummary);
    const int row = summary.grdPage->FindRow(QStringLiteral("9787020024759"), summary.grdPage->FixedRows(),
                                             summary.grdPage->ColIndex(QStringLiteral("CLCode")));
    ASSERT_GE(row, summary.grdPage->FixedRows());
    EXPECT_EQ(Vb::Val(summary.grdPage->TextMatrix(row, summary.grdPage->ColIndex(QStringLiteral("QMAmount")))),
              gDbAdo->Scalar(QStringLiteral("Select Sum(Amount) From JXC_CKCJB Where CLCode='9787020024759'")).toDouble());
    // 销售明细表's amount is the sale's, not a cost: it stays.
    EXPECT_GT(Run({QStringLiteral("AnlyList"), 21, {}}).grdPage->ColIndex(QStringLiteral("SumP")), 0);
}

TEST_P(ReportRightsTest, NoShippedReportsFigureCarriesAnExponent) {
    Ui::PromptScript prompts([](const QString&) {});
    // A residue of adding binary fractions reads 4.54747350886464E-12.
    const QRegularExpression exponent(QStringLiteral("^-?[0-9.]+e[-+]?[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    for (const Shipped& r : Catalogue()) {
        frmReport& w = Run(r);
        QSet<QString> texts = Shown(w);
        if (const RecordsetPtr print = w.WholeResult())
            for (print->MoveFirst(); !print->IsEOF(); print->MoveNext())
                for (int f = 0; f < print->FieldCount(); ++f) texts << print->Value(f).toString();
        QStringList found;
        for (const QString& t : texts)
            if (exponent.match(t).hasMatch()) found << t;
        EXPECT_EQ(found.join(u' ').toStdString(), "") << r.table.toStdString() << ' ' << r.id << ' ' << r.name.toStdString();
    }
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
