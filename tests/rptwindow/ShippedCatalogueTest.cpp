// Every report of the shipped catalogues opened through the report window
// on the demo shop, as a user runs it: its first screen (the rows, the
// option boxes its kind offers, its condition fields, a print without a
// 1899 period, no failed statement) and the bill behind a row of the
// reports whose rows are bill lines.
#include "ReportFixture.h"

#include "analysis/StockAnalyses.h"
#include "editions/EditionAnalyses.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "grid/GridDispList.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/ImageCombo.h"
#include "platform/ui/Modal.h"
#include "report/frmPreview.h"
#include "shell/WindowRequest.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QDateTimeEdit>
#include <cmath>
#include <map>
#include <set>

namespace {

// The demo shop's evening of 17 December 2026.
const QDateTime kNow(QDate(2026, 12, 17), QTime(20, 0));

const std::set<int> kStockSummaries = {73, 74, 75, 76, 183, 184, 185, 186, 420};
const std::set<int> kStockDetails = {405, 413, 415};
// The computed reports whose analysis takes the window's condition.
const std::set<int> kConditioned = {73,  74,  75,  76,  183, 184, 185, 186, 420, 423, 405, 413, 415, 83,  84,  210, 313,
                                    51,  161, 61,  171, 52,  162, 62,  172, 53,  163, 63,  173, 64,  174, 65,  175,
                                    71,  181, 72,  182, 81,  191, 82,  192, 505};

struct Report {
    QString table;
    int id = 0, gridType = 0;
    QString name;
};

class ShippedCatalogueTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        kept = gDftPathRpt;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        mdlRpt::RegisterStockAnalyses();
        mdlRpt::RegisterEditionAnalyses();
        // The layouts as the program reads them at start-up: of the shipped
        // configuration version, with their sums.
        keptVersion = gSysVer;
        gSysVer = mdlSystem::GetSysConfigVersion(*gDbSys);
        gGridDispList.Clear();
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        gGridDispList.Clear();
        gSysVer = keptVersion;
        gDftPathRpt = kept;
        ReportFixture::TearDown();
    }
    // The reports (not the groups) below the edition's groups of a catalogue.
    std::vector<Report> Reports(const QString& table) const {
        std::vector<Report> out;
        const RecordsetPtr rs = gDbSys->OpenRecordset(
            QStringLiteral("Select ID, GridType, Name From %1 Where ParentID In (1,2,3,5,6,9) Order By ID").arg(table));
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            out.push_back({table, rs->Value(0).toInt(), rs->Value(1).toInt(), rs->Value(2).toString()});
        return out;
    }
    void AllowAll() {
        QString ids = QStringLiteral("|");
        for (const char* table : {"AnlyList", "AnlyListEx"})
            for (const Report& r : Reports(QString::fromLatin1(table))) ids += QString::number(r.id) + u'|';
        AllowReports(ids);
    }
    // The report opened from the tree and queried with the toolbar's button.
    frmReport& Run(const Report& r) {
        frmReport& w = Opened(r.id, true, r.table, QStringLiteral("1,2,3,5,6,9"), kNow);
        TreeNode* node = Node(r.id);
        EXPECT_TRUE(node) << r.name.toStdString();
        if (node) w.treeGroup->SetSelectedItem(node);
        // A month or quarter panel is run for this month or quarter, as a user picks one.
        for (const auto& [panel, period] : {std::pair{1, kNow.date().month()}, {6, (kNow.date().month() + 2) / 3}})
            if (w.mSqlConType == panel && w.cmbPeriod[size_t(panel)]->currentIndex() < 0)
                w.cmbPeriod[size_t(panel)]->setCurrentIndex(w.cmbPeriod[size_t(panel)]->findData(period));
        w.tbrTop_ButtonClick(QStringLiteral("find"));
        return w;
    }
    // The print variables and the printed texts of the report's preview.
    QString Printed(frmReport& w) {
        QString shown;
        Ui::ModalScript modals;
        modals.Then(QStringLiteral("frmPreview"), [&](QDialog& d) {
            auto& preview = static_cast<frmPreview&>(d);
            for (const auto& [key, value] : preview.Parms()) shown += key + u'=' + value + u'|';
            for (const auto& page : preview.Pages())
                for (const auto& cell : page.cells) shown += cell.text + u'|';
            preview.reject();
        });
        int view = 0;
        w.ProcPrintPreview(view);
        EXPECT_EQ(modals.Pending(), 0u) << w.mAnlyName.toStdString();
        return shown;
    }
    static bool Shown(const QWidget* b) { return !b->isHidden(); }
    QStringList ConditionKeys(int gridType) const {
        QStringList keys;
        const RecordsetPtr rs = gDbSys->OpenRecordset(
            QStringLiteral("Select [Key] From GridDisp Where SQLFlag=1 And GridType=") + QString::number(gridType));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) keys << rs->Value(0).toString();
        return keys;
    }

    QString kept;
    int keptVersion = 0;
};

TEST_P(ShippedCatalogueTest, EveryShippedReportOpensOnItsFirstScreen) {
    AllowAll();
    // Reports the demo shop has no rows for on its evening, and why.
    const std::set<int> empty = {
        23,   // 图书销售排行 runs for today: the demo sold nothing on 17 December
        92,   // 会员生日提醒: no member's birthday falls in the week after 17 December
        310,  // 销售订单执行情况表: the demo's sales orders are older than the last 30 days
        519,  // 操作员上线统计 for December: the demo's operation log ends in November
        92074,  // 售后巡检到期: the demo's after-sales services have no second kind
    };
    int reports = 0;
    for (const char* table : {"AnlyList", "AnlyListEx"}) {
        for (const Report& r : Reports(QString::fromLatin1(table))) {
            SCOPED_TRACE((r.table + u' ' + QString::number(r.id) + u' ' + r.name).toStdString());
            ++reports;
            Ui::PromptScript prompts = StrictPrompts();
            frmReport& w = Run(r);
            EXPECT_TRUE(prompts.Asked().empty());
            if (!empty.count(r.id)) EXPECT_GT(w.grdPage->Rows(), w.grdPage->FixedRows());
            // The option boxes of the report's kind.
            EXPECT_EQ(Shown(w.chkUnitHB), kStockSummaries.count(r.gridType) == 1);
            EXPECT_EQ(Shown(w.chkQMShowZero), kStockSummaries.count(r.gridType) == 1);
            EXPECT_EQ(Shown(w.chkNotShowDel), kStockSummaries.count(r.gridType) == 1);
            EXPECT_EQ(Shown(w.chkShowZero), kStockDetails.count(r.gridType) == 1);
            EXPECT_EQ(Shown(w.chkShowXJ), kStockDetails.count(r.gridType) == 0);
            EXPECT_EQ(Shown(w.chkShowUnExec), r.gridType == 202 || r.gridType == 310);
            // Its condition fields.
            const QStringList keys = ConditionKeys(r.gridType);
            if (kConditioned.count(r.gridType)) EXPECT_FALSE(keys.isEmpty());
            for (const QString& key : keys) EXPECT_NE(Field(key), nullptr) << key.toStdString();
            // Its print, with a period line only for a report with dates.
            const QString printed = Printed(w);
            EXPECT_FALSE(printed.contains(QStringLiteral("1899"))) << printed.toStdString();
            const bool dates = w.mSqlConType == 0 || (w.mSqlConType >= 2 && w.mSqlConType <= 4);
            EXPECT_EQ(printed.contains(QStringLiteral("期间：")), dates) << printed.toStdString();
            EXPECT_TRUE(prompts.Asked().empty());
        }
    }
    EXPECT_GE(reports, 50);
}

// The condition fields narrow the computed reports: 库存明细账 to one title,
// 库存汇总表 to one supplier's titles, 应收款汇总 to one customer.
TEST_P(ShippedCatalogueTest, TheConditionFieldsNarrowTheComputedReports) {
    AllowAll();
    Ui::PromptScript prompts = StrictPrompts();
    const struct {
        Report report;
        const char* field;
        const char* text;
        const char* shown;  // the column that shows the text on every row, if any
    } cases[] = {
        {{QStringLiteral("AnlyList"), 3413, 413, QStringLiteral("库存明细账")}, "CLName", "围城", "CLName"},
        {{QStringLiteral("AnlyList"), 3073, 73, QStringLiteral("库存汇总表")}, "Vender", "商务印书馆", nullptr},
        {{QStringLiteral("AnlyList"), 6083, 83, QStringLiteral("应收款汇总")}, "Customer", "文三路小学", "Customer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.name.toStdString());
        frmReport& w = Run(c.report);
        const int all = w.grdPage->Rows();
        ControlItem* field = Field(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        field->SetText(QString::fromUtf8(c.text));
        w.tbrTop_ButtonClick(QStringLiteral("find"));
        const Flex::FlexGrid& g = *w.grdPage;
        ASSERT_GT(g.Rows(), g.FixedRows());
        EXPECT_LT(g.Rows(), all);
        if (!c.shown) continue;
        const int col = g.ColIndex(QLatin1String(c.shown));
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString text = g.TextMatrix(r, col);
            if (!text.isEmpty() && !text.endsWith(u'：')) EXPECT_EQ(text, QString::fromUtf8(c.text)) << r;  // 小计：/合计： aside
        }
    }
    EXPECT_TRUE(prompts.Asked().empty());
}

// The figures of a grid by the text of one column, the sub and total rows
// left out, without keys whose figure is 0.
std::map<QString, double> FiguresBy(const Flex::FlexGrid& g, const char* key, const char* figure) {
    std::map<QString, double> out;
    const int k = g.ColIndex(QLatin1String(key)), f = g.ColIndex(QLatin1String(figure));
    EXPECT_GE(k, 0) << key;
    EXPECT_GE(f, 0) << figure;
    if (k < 0 || f < 0) return out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        bool sumRow = false;
        for (int c = 0; c < g.Cols(); ++c) sumRow = sumRow || g.TextMatrix(r, c).endsWith(u'：');
        const QString name = g.TextMatrix(r, k).trimmed();
        if (!sumRow && !name.isEmpty()) out[name] += g.TextMatrix(r, f).remove(u',').toDouble();
    }
    std::erase_if(out, [](const auto& kv) { return std::abs(kv.second) < 0.005; });
    return out;
}

// The same from a query of two columns over the stored rows.
std::map<QString, double> FiguresOf(const QString& sql) {
    std::map<QString, double> out;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    EXPECT_TRUE(rs) << sql.toStdString() << gDbAdo->LastErrorText().toStdString();
    for (; rs && !rs->IsEOF(); rs->MoveNext()) out[rs->Value(0).toString()] += rs->Value(1).toDouble();
    std::erase_if(out, [](const auto& kv) { return std::abs(kv.second) < 0.005; });
    return out;
}

// A condition field chosen in a computed report, and what the report then
// shows: figures by key from a plain query over the stored rows, or the
// rows of the whole report whose key a list of members names.
struct Narrowing {
    Report report;
    const char* field;
    const char* choice;
    bool fromNewYear;  // the period from 1 January, else the report's own
    const char* key;
    const char* figure;
    QString expected;  // the figures by key; empty: the rows of the whole report whose key members lists
    QString members;
};

// Runs the report, then again with the field set to the choice (a tree's
// entry by its caption, a list's text as typed), and compares the figures.
void ExpectNarrowed(const Narrowing& c, frmReport& w) {
    if (c.fromNewYear) {
        w.dtpStart[size_t(w.mSqlConType)]->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        w.tbrTop_ButtonClick(QStringLiteral("find"));
    }
    const std::map<QString, double> all = FiguresBy(*w.grdPage, c.key, c.figure);
    ControlItem* field = w.mCtrlItems ? w.mCtrlItems->GetItem(QString::fromLatin1(c.field)) : nullptr;
    ASSERT_NE(field, nullptr);
    if (field->cmbTree) {
        int at = -1;
        for (int i = 0; i < field->cmbTree->Count(); ++i)
            if (field->cmbTree->ItemText(i) == QString::fromUtf8(c.choice)) at = i;
        ASSERT_GE(at, 0);
        field->cmbTree->SetSelectedIndex(at);
    } else {
        w.mCtrlItems_GotFocus(field);
        EXPECT_EQ(field->Text(), "");  // the list of users chose nobody: the box stays empty to type into
        field->SetText(QString::fromUtf8(c.choice));
    }
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    std::map<QString, double> expected;
    if (!c.expected.isEmpty()) {
        expected = FiguresOf(c.expected);
    } else {
        std::set<QString> names;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Name From ") + c.members + QStringLiteral(" K"));
        EXPECT_TRUE(rs) << gDbAdo->LastErrorText().toStdString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) names.insert(rs->Value(0).toString());
        for (const auto& [name, value] : all)
            if (names.count(name)) expected[name] = value;
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_LT(expected.size(), all.size());  // the choice narrows
    const std::map<QString, double> shown = FiguresBy(*w.grdPage, c.key, c.figure);
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(shown.count(name)) << name.toStdString();
        EXPECT_NEAR(shown.at(name), value, 0.005) << name.toStdString();
    }
}

const QString kLines = QStringLiteral(" From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1 ");
const QString kSchools = QStringLiteral("(Select Name From Pub_Customer Where GroupID In (Select ID From Pub_CusGroup Where "
                                        "RelKey = ',2' Or RelKey Like ',2,%'))");
const QString kPublishers = QStringLiteral("(Select Name From Pub_Vender Where GroupID In (Select ID From Pub_VenGroup Where "
                                           "RelKey = ',1' Or RelKey Like ',1,%'))");
// A bill's amount in the base currency.
const QString kRate = QStringLiteral("Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = H.MoneyType), 1)");
// The goods of a group with the groups below it.
QString GoodsOf(const char* relKey) {
    return QStringLiteral("(Select Code From Pub_CJB Where GroupID In (Select ID From Pub_CJGroup Where RelKey = '%1' Or "
                          "RelKey Like '%1,%'))")
        .arg(QLatin1String(relKey));
}
// The figure per goods code of a query that gives it per whole goods key
// (code, unit, name, type), as a report row per key shows it.
QString PerCode(const QString& figure, const QString& where) {
    return QStringLiteral("Select CLCode, Sum(F) From (Select L.CLCode, ") + figure + QStringLiteral(" As F") + kLines + where +
           QStringLiteral(" Group By L.CLCode, L.Unit, L.CLName, L.XHType) K Group By CLCode");
}

// The goods group, the customers' and suppliers' groups and the bill's maker
// narrow the analyses; a group takes the groups below it. The figures are
// added from the bills: the goods of 文学 (with 小说 and 诗歌散文) in stock,
// the lines of the 出版社 suppliers' bills, the receivables of the schools
// (as the whole report shows them), the retail sales the clerk 吴佳琪 made.
TEST_P(ShippedCatalogueTest, TheGroupAndBillMakerFieldsNarrowTheAnalyses) {
    AllowAll();
    Ui::PromptScript prompts = StrictPrompts();
    const Narrowing cases[] = {
        {{QStringLiteral("AnlyList"), 3073, 73, QStringLiteral("库存汇总表")}, "GroupID", "文学", false, "CLCode", "QMAmount",
         QStringLiteral("Select L.CLCode, Sum(L.Amount*L.IOType)") + kLines +
             QStringLiteral("And H.BillDate < '2026-12-18' And L.CLCode In ") + GoodsOf(",1,2") + QStringLiteral(" Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 3413, 413, QStringLiteral("库存明细账")}, "VenGroupID", "出版社", true, "BillCode", "Amount",
         QStringLiteral("Select H.Code, Sum(L.Amount*L.IOType)") + kLines +
             QStringLiteral("And H.BillDate >= '2026-01-01' And H.BillDate < '2026-12-18' And H.Vender In ") + kPublishers +
             QStringLiteral(" Group By H.Code"),
         {}},
        {{QStringLiteral("AnlyList"), 6083, 83, QStringLiteral("应收款汇总")}, "CusGroupID", "学校", false, "Customer", "QMMoney",
         {}, kSchools},
        {{QStringLiteral("AnlyList"), 2313, 313, QStringLiteral("客户币种汇总")}, "BillMan", "吴佳琪", true, "Customer", "SumPriceEx",
         QStringLiteral("Select H.Customer, Sum(-L.SumP*L.IOType)") + kLines +
             QStringLiteral("And H.OrderType In (41,42,44) And H.BillMan = '吴佳琪' Group By H.Customer"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.name.toStdString());
        ExpectNarrowed(c, Run(c.report));
    }
    EXPECT_TRUE(prompts.Asked().empty());
}

// The analyses of prices, months, the balance, the stock's structure, the
// ageing, the receivables and the bank accounts narrow by their fields. The
// figures are added from the bills of 2026 up to the demo's evening: at the
// 门市库, of the schools, of 文学 or 小说 (both sides of the balance), made by
// the clerk 吴佳琪; the shares of the stock structure are of the warehouse's
// own stock; the ageings and the account show the rows of the whole report
// for the schools, the supplier and the account chosen.
TEST_P(ShippedCatalogueTest, ThePriceMonthStockAgeingAndBankAnalysesNarrowByTheirFields) {
    AllowAll();
    Ui::PromptScript prompts = StrictPrompts();
    const QString year = QStringLiteral("And H.BillDate >= '2026-01-01' And H.BillDate < '2026-12-18' ");
    const QString shop = QStringLiteral("And L.CKName = '门市库' ");
    const QString bought = QStringLiteral("And H.OrderType In (31,33,35,36) ");
    const QString sold = QStringLiteral("And H.OrderType In (41,42,44) ");
    const Narrowing cases[] = {
        {{QStringLiteral("AnlyList"), 1051, 51, QStringLiteral("进货价格分析")}, "CKName", "门市库", true, "CLCode", "maxprice",
         PerCode(QStringLiteral("Max(L.Price*") + kRate + u')', year + shop + bought + QStringLiteral("And L.IOType = 1")), {}},
        {{QStringLiteral("AnlyList"), 2061, 61, QStringLiteral("销售价格分析")}, "CusGroupID", "学校", true, "CLCode", "minprice",
         PerCode(QStringLiteral("Min(L.Price*") + kRate + u')',
                 year + QStringLiteral("And H.OrderType In (41,42,43,44) And L.IOType = -1 And H.Customer In ") + kSchools),
         {}},
        {{QStringLiteral("AnlyList"), 2062, 62, QStringLiteral("月度销售")}, "BillMan", "吴佳琪", false, "CLCode", "TotalPrice",
         QStringLiteral("Select L.CLCode, Sum(-L.SumP*L.IOType*") + kRate + u')' + kLines + year + sold +
             QStringLiteral("And H.BillMan = '吴佳琪' Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 1053, 53, QStringLiteral("进货月度比较")}, "GroupID", "文学", false, "CLCode", "SumAmount",
         QStringLiteral("Select L.CLCode, Sum(L.Amount*L.IOType)") + kLines + bought +
             QStringLiteral("And H.BillDate >= '2026-12-01' And H.BillDate < '2027-01-01' And L.CLCode In ") + GoodsOf(",1,2") +
             QStringLiteral(" Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 2064, 64, QStringLiteral("年度销售月报")}, "CKName", "门市库", false, "Month", "SumPrice",
         QStringLiteral("Select Month(H.BillDate), Sum(-L.SumP*L.IOType*") + kRate + u')' + kLines + year + sold + shop +
             QStringLiteral("Group By Month(H.BillDate)"),
         {}},
        {{QStringLiteral("AnlyList"), 2065, 65, QStringLiteral("进销平衡表")}, "GroupID", "小说", true, "CLCode", "QMAmount",
         PerCode(QStringLiteral("Abs(Sum(L.Amount*L.IOType))"),
                 year + QStringLiteral("And H.OrderType In (41,42,43,44) And L.CLCode In ") + GoodsOf(",1,2,5")),
         {}},
        {{QStringLiteral("AnlyList"), 2065, 65, QStringLiteral("进销平衡表")}, "GroupID", "小说", true, "CLCode", "QCAmount",
         QStringLiteral("Select L.CLCode, Sum(L.Amount*L.IOType)") + kLines + year + bought + QStringLiteral("And L.CLCode In ") +
             GoodsOf(",1,2,5") + QStringLiteral(" Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 3071, 71, QStringLiteral("库存结构分析")}, "CKName", "门市库", false, "CLCode", "PerAmount",
         QStringLiteral("Select L.CLCode, 100.0*Sum(L.Amount*L.IOType)/(Select Sum(L.Amount*L.IOType)") + kLines + shop +
             u')' + kLines + year + shop + QStringLiteral("Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 3072, 72, QStringLiteral("月度库存")}, "GroupID", "小说", false, "CLCode", "Amount12",
         QStringLiteral("Select L.CLCode, Sum(L.Amount*L.IOType)") + kLines + year + QStringLiteral("And L.CLCode In ") +
             GoodsOf(",1,2,5") + QStringLiteral(" Group By L.CLCode"),
         {}},
        {{QStringLiteral("AnlyList"), 6081, 81, QStringLiteral("应收账龄")}, "CusGroupID", "学校", false, "Customer", "Days1",
         {}, kSchools},
        {{QStringLiteral("AnlyList"), 6081, 81, QStringLiteral("应收账龄")}, "CusGroupID", "学校", false, "Customer", "Days9",
         {}, kSchools},
        {{QStringLiteral("AnlyList"), 6082, 82, QStringLiteral("应付账龄")}, "Vender", "人民文学出版社", false, "Vender", "Days9",
         {}, QStringLiteral("(Select Name From Pub_Vender Where Name = '人民文学出版社')")},
        {{QStringLiteral("AnlyList"), 6083, 83, QStringLiteral("应收款汇总")}, "BillMan", "吴佳琪", true, "Customer", "BQMoney",
         QStringLiteral("Select H.Customer, Sum(Case When H.OrderType = 42 Then -H.TotalPrice Else H.TotalPrice End*") + kRate +
             QStringLiteral(") From JXC_IOCK H Where H.FlagE > -1 ") + year + sold +
             QStringLiteral("And H.BillMan = '吴佳琪' Group By H.Customer"),
         {}},
        {{QStringLiteral("AnlyList"), 5505, 505, QStringLiteral("银行账户")}, "AccountName", "工商银行基本户", false, "AccountName",
         "QMMoney", {}, QStringLiteral("(Select Name From Pub_Bank Where Name = '工商银行基本户')")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.report.name + u' ' + QLatin1String(c.figure)).toStdString());
        ExpectNarrowed(c, Run(c.report));
    }
    // A condition that finds nothing shows nothing, not the run before; the
    // typed text stays one value, quotes and all.
    frmReport& w = Run({QStringLiteral("AnlyList"), 1052, 52, QStringLiteral("月度进货")});
    ASSERT_GT(w.grdPage->Rows(), w.grdPage->FixedRows());
    Field("CLName")->SetText(QStringLiteral("没有这本书' Or '1'='1"));
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    EXPECT_EQ(w.grdPage->Rows(), w.grdPage->FixedRows());
    EXPECT_TRUE(prompts.Asked().empty());
}

// A group field lists the groups the user may see, with those above them.
TEST_P(ShippedCatalogueTest, TheGroupFieldsListTheGroupsTheUserMaySee) {
    AllowAll();
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|')").arg(gPermUserID));
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 110059, '|2|')").arg(gPermUserID));
    const auto groups = [this](const char* key) {
        QStringList names;
        const ImageCombo* tree = Field(QString::fromLatin1(key))->cmbTree;
        for (int i = 0; tree && i < tree->Count(); ++i) names << tree->ItemText(i);
        return names;
    };
    Opened(3413);
    ASSERT_NE(Field("CusGroupID"), nullptr);
    EXPECT_EQ(groups("CusGroupID"), QStringList({"所有", "学校", "中小学"}));
    EXPECT_EQ(groups("VenGroupID"), QStringList({"所有", "发行商"}));
    EXPECT_EQ(groups("GroupID").size(), 10);  // the goods groups are not limited here
}

// A double click on a row of the reports whose rows are bill lines opens
// that bill, to be looked at only.
TEST_P(ShippedCatalogueTest, ADoubleClickOnABillRowOpensThatBill) {
    AllowAll();
    QList<mdlNav::WindowRequest> opened;
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgOrder"), [&opened](const mdlNav::WindowRequest& r) { opened << r; });
    Ui::PromptScript prompts = StrictPrompts();
    const struct {
        int id;
        const char* table;
    } cases[] = {{11, "JXC_IOCK"}, {21, "JXC_IOCK"}, {51, "JXC_SFB"}, {3413, "JXC_IOCK"}, {3405, "JXC_IOCK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const RecordsetPtr row = gDbSys->OpenRecordset(QStringLiteral("Select GridType From AnlyList Where ID=%1").arg(c.id));
        ASSERT_TRUE(row && !row->IsEOF());
        frmReport& w = Run({QStringLiteral("AnlyList"), c.id, row->Value(0).toInt(), QString()});
        Flex::FlexGrid& g = *w.grdPage;
        const int code = g.ColIndex(QStringLiteral("BillCode"));
        ASSERT_GE(code, 1);
        int r = g.FixedRows();
        while (r < g.Rows() && g.TextMatrix(r, code).trimmed().isEmpty()) ++r;
        ASSERT_LT(r, g.Rows());
        const QString bill = g.TextMatrix(r, code).trimmed();
        g.SetRow(r);
        opened.clear();
        emit g.DblClick();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].Arg(QStringLiteral("Init"), 0).toString(), bill);
        const int type = gDbAdo->Scalar(QStringLiteral("Select OrderType From %1 Where Code=").arg(QLatin1String(c.table)) +
                                        Sql::Text(bill)).toInt();
        EXPECT_GT(type, 0);
        EXPECT_EQ(opened[0].Arg(QStringLiteral("Init"), 1).toInt(), type);
        EXPECT_EQ(opened[0].Arg(QStringLiteral("SetSeeMode")).toInt(), 1);  // looked at, never edited
    }
    EXPECT_TRUE(prompts.Asked().empty());
}

// 会员生日提醒 lists the birthdays from today to its days ahead, across the
// year's end, and 设置提前提醒天数 widens the window at the next run.
TEST_P(ShippedCatalogueTest, TheBirthdayReminderLooksAheadAcrossTheYearsEnd) {
    AllowAll();
    const struct {
        int member;
        const char* birthday;
    } members[] = {{40, "1990-12-20"}, {41, "1985-12-28"}, {42, "1979-12-31"}, {43, "2001-01-03"}, {44, "1995-01-06"}};
    Exec(QStringLiteral("Update Member Set Birthday=Null"));
    for (const auto& m : members)
        Exec(QStringLiteral("Update Member Set Birthday=#%1# Where ID=%2").arg(QLatin1String(m.birthday)).arg(m.member));
    const auto listed = [](const frmReport& w) {
        QStringList codes;
        const int code = w.grdPage->ColIndex(QStringLiteral("Code"));
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r) codes << w.grdPage->TextMatrix(r, code);
        codes.sort();
        return codes;
    };
    const auto codeOf = [](int member) {
        return gDbAdo->Scalar(QStringLiteral("Select Code From Member Where ID=%1").arg(member)).toString();
    };
    Ui::PromptScript prompts = StrictPrompts();
    // 28 December with the shipped 7 days: to 4 January, the 20th gone by.
    const QDateTime evening(QDate(2026, 12, 28), QTime(19, 0));
    frmReport& w = Opened(92, true, QStringLiteral("AnlyList"), QStringLiteral("9"), evening);
    w.treeGroup->SetSelectedItem(Node(92));
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    QStringList expected = {codeOf(41), codeOf(42), codeOf(43)};
    expected.sort();
    EXPECT_EQ(listed(w), expected);
    prompts.ThenText(QStringLiteral("10"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("settipdays"));
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    expected << codeOf(44);
    expected.sort();
    EXPECT_EQ(listed(w), expected);
    EXPECT_EQ(prompts.Pending(), 0u);
}

// A day start typed as "8:30" holds for the panel's defaults, the presets
// and the conditions of date-only bounds alike.
TEST_P(ShippedCatalogueTest, ADayStartOfHalfPastEightHoldsEverywhere) {
    AllowAll();
    mdlReg::SaveRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("8:30"));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"), kNow);
    const auto stamp = [](const QDateTimeEdit* e) { return e->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    EXPECT_EQ(stamp(w.dtpStart[0]), "2026-11-17 08:30:00");
    EXPECT_EQ(stamp(w.dtpEnd[0]), "2026-12-18 08:29:59");
    EXPECT_EQ(stamp(w.dtpStart[2]), "2026-12-17 08:30:00");
    w.treeGroup->SetSelectedItem(Node(21));
    w.tbrTop_ButtonMenuClick(QStringLiteral("daycur"));
    EXPECT_EQ(stamp(w.dtpStart[0]), "2026-12-17 08:30:00");
    EXPECT_EQ(stamp(w.dtpEnd[0]), "2026-12-18 08:29:59");
    // A bound of a day alone starts at the day start too.
    w.dtpStart[0]->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    w.dtpEnd[0]->setDateTime(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    const QString condition = w.BuildConditionSql();
    EXPECT_TRUE(condition.contains(QStringLiteral("2026-12-01 08:30:00"))) << condition.toStdString();
    EXPECT_TRUE(condition.contains(QStringLiteral("2026-12-17 08:30:00"))) << condition.toStdString();
    EXPECT_TRUE(prompts.Asked().empty());
}

// 进销综合报表 and 图书销售排行 take the returns off, as the shop adds its
// bills up: received less sent back, sold less brought back.
TEST_P(ShippedCatalogueTest, TheBalanceAndTheRankingNetTheReturns) {
    AllowAll();
    const auto quantity = [](const char* types) {
        return gDbAdo->Scalar(QStringLiteral("Select Sum(L.Amount) From JXC_IOCKCJB L Inner Join JXC_IOCK H On "
                                             "H.Code = L.BillCode Where L.EditFlag > -1 And L.CLName = '围城' And "
                                             "H.OrderType In (%1)").arg(QLatin1String(types)), 0).toDouble();
    };
    const double received = quantity("31,36") - quantity("33");
    const double sold = quantity("41,44") - quantity("42");
    ASSERT_GT(quantity("33"), 0);  // the demo's returns of 围城
    ASSERT_GT(quantity("42"), 0);
    Ui::PromptScript prompts = StrictPrompts();
    const auto wholeYears = [](frmReport& w) {
        const auto panel = size_t(w.mSqlConType);
        w.dtpStart[panel]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        w.dtpEnd[panel]->setDateTime(QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59)));
        w.tbrTop_ButtonClick(QStringLiteral("find"));
    };
    const auto cell = [](const frmReport& w, const char* key, const char* column) {
        const int name = w.grdPage->ColIndex(QLatin1String(key));
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (w.grdPage->TextMatrix(r, name) == QStringLiteral("围城"))
                return w.grdPage->TextMatrix(r, w.grdPage->ColIndex(QLatin1String(column))).toDouble();
        return -1.0;
    };
    frmReport& balance = Run({QStringLiteral("AnlyList"), 315, 315, QStringLiteral("进销综合报表")});
    wholeYears(balance);
    EXPECT_DOUBLE_EQ(cell(balance, "CLName", "InAmount"), received);
    EXPECT_DOUBLE_EQ(cell(balance, "CLName", "OutAmount"), sold);
    frmReport& ranking = Run({QStringLiteral("AnlyList"), 23, 1123, QStringLiteral("图书销售排行")});
    wholeYears(ranking);
    EXPECT_DOUBLE_EQ(cell(ranking, "Name", "SumCount"), sold);
    EXPECT_TRUE(prompts.Asked().empty());
}

// Subtotal and total rows add up only what their layout sums (never a unit
// price, a year or a month); 操作员上线统计 runs by month; a statement that
// fails says so.
TEST_P(ShippedCatalogueTest, TotalsMonthsAndAFailedStatement) {
    AllowAll();
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& sales = Run({QStringLiteral("AnlyList"), 21, 1121, QStringLiteral("销售明细表")});
    Flex::FlexGrid& g = *sales.grdPage;
    const int price = g.ColIndex(QStringLiteral("CJPrice")), sum = g.ColIndex(QStringLiteral("SumP"));
    int totals = 0;
    double lines = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const bool total = g.RowData(r).toInt() == 1 || g.TextMatrix(r, GridCells::LabelCol(g)) == GridCells::kTotalLabel;
        if (!total) {
            lines += g.TextMatrix(r, sum).toDouble();
            continue;
        }
        ++totals;
        EXPECT_TRUE(g.TextMatrix(r, price).isEmpty()) << r;
        EXPECT_FALSE(g.TextMatrix(r, sum).isEmpty()) << r;
    }
    EXPECT_GT(totals, 0);
    EXPECT_GT(lines, 0);

    frmReport& log = Run({QStringLiteral("AnlyList"), 519, 519, QStringLiteral("操作员上线统计")});
    log.txtYear[1]->setText(QStringLiteral("2026"));
    log.cmbPeriod[1]->setCurrentIndex(log.cmbPeriod[1]->findData(9));
    log.tbrTop_ButtonClick(QStringLiteral("find"));
    Flex::FlexGrid& l = *log.grdPage;
    const int month = l.ColIndex(QStringLiteral("TJMonth")), year = l.ColIndex(QStringLiteral("TJYear"));
    ASSERT_GT(l.Rows(), l.FixedRows());
    for (int r = l.FixedRows(); r < l.Rows(); ++r) {
        if (l.TextMatrix(r, GridCells::LabelCol(l)) == GridCells::kTotalLabel) {
            EXPECT_TRUE(l.TextMatrix(r, year).isEmpty());
            EXPECT_TRUE(l.TextMatrix(r, month).isEmpty());
        } else {
            EXPECT_EQ(l.TextMatrix(r, month), "9") << r;
        }
    }
    // 登录次数: Admin's logins of September, as the log lists them.
    const int logins = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log Where Action='Login' And "
                                                     "LoginUserName='Admin' And OccurTime >= #2026-09-01# And "
                                                     "OccurTime < #2026-10-01#").replace(u'#', GetParam() == DbEngine::PostgreSQL ? u'\'' : u'#'))
                           .toInt();
    ASSERT_GT(logins, 0);
    const int name = l.ColIndex(QStringLiteral("Name")), count = l.ColIndex(QStringLiteral("SumCount"));
    int admin = -1;
    for (int r = l.FixedRows(); r < l.Rows(); ++r)
        if (l.TextMatrix(r, name) == QStringLiteral("Admin")) admin = r;
    ASSERT_GE(admin, 0);
    EXPECT_EQ(l.TextMatrix(admin, count).toInt(), logins);
    EXPECT_TRUE(prompts.Asked().empty());

    // A stored query the account set cannot run.
    ExecSys(QStringLiteral("Update AnlyList Set SqlQuery='Select Nothing From NoSuchTable' Where ID=21"));
    prompts.ThenButton(Ui::Answer::Ok);
    frmReport& broken = Run({QStringLiteral("AnlyList"), 21, 1121, QStringLiteral("销售明细表")});
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(QStringLiteral("报表查询失败："))) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(broken.grdPage->Rows(), broken.grdPage->FixedRows());
}

// Up and Down move the highlight through the tree; 查询 runs the report
// highlighted, not the one clicked last.
TEST_P(ShippedCatalogueTest, TheKeyboardsHighlightIsTheReportThatRuns) {
    AllowAll();
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"), kNow);
    w.show();
    w.treeGroup->setFocus();
    w.treeGroup->SetSelectedItem(Node(21));
    for (int i = 0; i < 2; ++i) QTest::keyClick(w.treeGroup, Qt::Key_Down);
    ASSERT_EQ(w.treeGroup->SelectedItem(), Node(23)) << "销售明细表, 销售订单执行情况表, then 图书销售排行";
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    EXPECT_EQ(w.mAnlyType, 23);
    EXPECT_EQ(w.mGridType, 1123);
    EXPECT_GE(w.grdPage->ColIndex(QStringLiteral("SumCount")), 1);
    EXPECT_TRUE(prompts.Asked().empty());
}

OSTREL_ON_EVERY_ENGINE(ShippedCatalogueTest);

}  // namespace
