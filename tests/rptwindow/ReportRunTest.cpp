// Running a report from the window: a stored query paged with its page
// buttons, the user's groups limiting its rows, typed field values with a
// quote, the ranking pie, the computed reports' dispatch through the
// analyses' provider, and the window opening on rows where it runs at once.
#include "ReportFixture.h"

#include "analysis/AnalysisCalls.h"
#include "grid/GridCells.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "rptwindow/ReportChart.h"
#include "rptwindow/ReportDispatch.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPieSeries>

namespace {

// Records every analysis asked for; computes nothing.
class RecordingAnalyses : public mdlRpt::AnalysisProvider {
public:
    // The call is stored as a copy, but its pointers, such as result, still aim into the window
    // that made it. The answer is an optional that holds a text, so the caller gets a reply and
    // not nullopt.
    std::optional<QString> Run(mdlRpt::AnalysisCall& call) override {
        calls.push_back(call);
        return QString();
    }
    void UpdateJHStateAll(const QString& planTable) override { plans << planTable; }
    std::vector<mdlRpt::AnalysisCall> calls;
    QStringList plans;
};

// Each test writes its rows first and opens the window on them afterwards. The base fixture owns
// the window, and the helpers below read its grid and labels directly, so they need an opened one.
class ReportRunTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fatal assertion leaves only the function it stands in. Without this check the inserts
        // below would run on a setup that had already failed.
        if (HasFatalFailure()) return;
        Columns();
        // Number 1905 is left out on purpose: the computed reports' test adds that report to see
        // it refused. A new test report needs its number here before it can run.
        AllowReports(QStringLiteral("|21|23|91|201|1901|1902|1903|1904|"));
    }
    void TearDown() override {
        // A test installs a provider that lives on its own stack, gone by the time this runs.
        // Clearing the pointer first keeps the window's teardown and the next test from reaching
        // it.
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    // A report of the sales group (2) with the stored query.
    void Report(int id, const QString& sql, int buildType = 0, int gridType = 1901, int panel = 0) {
        // The query is stored inside a quoted literal, so its quotes are doubled: Name='X' is
        // written as Name=''X''. ShowXJ is 0 and ShowZJ 1, a report with a total and no subtotals.
        ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, GridType, BuildType, SqlConType, "
                               "DateCode, SqlQuery, ShowXJ, ShowZJ) Values (%1, 2, 9, '测试报表', %2, %3, %4, '', '%5', 0, 1)")
                    .arg(id).arg(gridType).arg(buildType).arg(panel).arg(QString(sql).replace(u'\'', QStringLiteral("''"))));
    }
    // The test reports' grid: Name, Code and GroupID.
    void Columns() {
        ExecSys(QStringLiteral("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows, FrozenCols, WordWrap, "
                               "RowHeight, FuncList) Values (1901, 59, '测试报表', 'Pub_Customer', 1, 0, 0, 300, '')"));
        int order = 0;
        for (const char* key : {"Name", "Code", "GroupID"}) {
            ++order;
            // Key, caption and field name are the same text, so tests can look a column up by its
            // field. SQLFlag is 1 for Name alone, the field the quote test types into.
            ExecSys(QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo, "
                                   "SqlNo, SQLFlag) Values (1901, '%1', '%1', '%1', 1000, 8, 0, %2, 0, %3)")
                        .arg(QString::fromLatin1(key)).arg(order).arg(order == 1 ? 1 : 0));
        }
    }
    void Numbers(int count) {
        // A count of 0 leaves the table empty but present, as the empty result's test needs. Row i
        // holds the value i, so the first cell of a page tells where the page starts.
        Exec(QStringLiteral("Create Table RptNums (N int)"));
        ASSERT_TRUE(gDbAdo->BeginTrans());
        for (int i = 1; i <= count; ++i) Exec(QStringLiteral("Insert Into RptNums (N) Values (%1)").arg(i));
        ASSERT_TRUE(gDbAdo->CommitTrans());
    }
    // A report over the numbers 1 to rows run page by page.
    frmReport& RunPaged(int id, int rows, const QString& sql, const QString& pageSize) {
        // Table and report row must exist before the window opens, and paging and page size must
        // be set before the load, which is when the pages are counted.
        Numbers(rows);
        Report(id, sql);
        frmReport& w = Opened(id);
        w.mPaged = 1;
        w.txtPageSize->setText(pageSize);
        w.LoadRsToGrid(id);
        return w;
    }
    // The data rows the grid shows.
    int DataRows() const { return window->grdPage->Rows() - window->grdPage->FixedRows(); }
    QString Caption() const { return window->lblPageInfo->text(); }
    // Reads column 1 below the fixed rows. When a total is shown its label is the last entry, so
    // last() finds the total and first() the first data row.
    QStringList FirstColumn() const {
        QStringList out;
        for (int r = window->grdPage->FixedRows(); r < window->grdPage->Rows(); ++r)
            out << window->grdPage->TextMatrix(r, 1);
        return out;
    }
};

TEST_P(ReportRunTest, PagesOfAStoredQueryAndTheirButtons) {
    auto prompts = StrictPrompts();
    // The table holds 401 numbers but the query takes 400, which at 200 a page is exactly two
    // pages, with no empty third one. The blank before 200 shows that the typed size may carry
    // spaces.
    frmReport& w = RunPaged(1901, 401, QStringLiteral("Select N As Name From RptNums Where N<=400 Order By N"), QStringLiteral(" 200"));
    EXPECT_EQ(w.mPageCount, 2);
    EXPECT_EQ(Caption(), QStringLiteral("当前页[1]共[2]页：共[400]条记录"));

    w.mSqlQuery = QStringLiteral("Select N As Name From RptNums Order By N");
    w.LoadRsToGrid(1901);
    // One row more starts a third page: 401 rows at 200 a page are 200, 200 and 1, so the last
    // page begins with 401.
    EXPECT_EQ(w.mPageCount, 3);
    w.tbrPage_ButtonClick(QStringLiteral("Last"));
    EXPECT_EQ(w.mPageNo, 3);
    EXPECT_EQ(Caption(), QStringLiteral("当前页[3]共[3]页：共[401]条记录"));
    EXPECT_EQ(FirstColumn().first(), QStringLiteral("401"));
    // One answer for each refusal to come: Next on the last page and Pre on the first. First
    // itself asks nothing, and both refusals leave the page number as it was.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w.tbrPage_ButtonClick(QStringLiteral("Next"));
    EXPECT_EQ(w.mPageNo, 3);
    w.tbrPage_ButtonClick(QStringLiteral("First"));
    w.tbrPage_ButtonClick(QStringLiteral("Pre"));
    EXPECT_EQ(w.mPageNo, 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"已经是最末页了", "已经是最前页了"}));
    w.tbrPage_ButtonClick(QStringLiteral("Next"));
    EXPECT_EQ(FirstColumn().first(), QStringLiteral("201"));

    // Size 1 typed after the run: the next page button loads from its page's first row to the end.
    w.txtPageSize->setText(QStringLiteral("1"));
    w.tbrPage_ButtonClick(QStringLiteral("First"));
    EXPECT_GE(DataRows(), 401);
    // The caption keeps the three pages counted by the last load. A page button does not count
    // again, or size 1 would give 401 pages.
    EXPECT_EQ(Caption(), QStringLiteral("当前页[1]共[3]页：共[401]条记录"));
}

TEST_P(ReportRunTest, AnEmptyPagedResultAndAZeroPageSize) {
    auto prompts = StrictPrompts();
    frmReport& w = RunPaged(1902, 0, QStringLiteral("Select N As Name From RptNums"), QStringLiteral("200"));
    EXPECT_EQ(Caption(), QStringLiteral("没有符合条件的记录，请检查查询条件"));  // said, not an empty grid alone
    EXPECT_EQ(DataRows(), 0);
    prompts.ThenButton(Ui::Answer::Ok);
    w.tbrPage_ButtonClick(QStringLiteral("Next"));
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"无数据库记录"}));
    EXPECT_EQ(w.mPageNo, 2);

    w.txtPageSize->setText(QStringLiteral("0"));
    prompts.ThenButton(Ui::Answer::Ok);
    w.LoadRsToGrid(1902);
    // Asked holds the prompts since the start of the test: the one from the Next button and now
    // the one for size 0. The assertion also keeps back() from reading an empty list.
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked().back().icon, Ui::Icon::Warning);
}

TEST_P(ReportRunTest, TheSalesListWithItsSubtotalsAndTotalPictured) {
    frmReport& w = Opened(21);
    w.mPaged = 1;
    w.txtPageSize->setText(QStringLiteral("600"));
    w.dtpStart[0]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    w.dtpEnd[0]->setDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    // With both boxes ticked a subtotal row stands somewhere among the sales and the total closes
    // the list, which is why one check uses contains and the other last.
    w.chkShowXJ->setChecked(true);
    w.chkShowZJ->setChecked(true);
    w.LoadRsToGrid(21);
    ASSERT_TRUE(w.mRsRpt);
    ASSERT_GT(w.mRsRpt->RecordCount(), 0) << w.BuildQuerySql().toStdString();
    const QStringList firsts = FirstColumn();
    ASSERT_FALSE(firsts.isEmpty());
    EXPECT_TRUE(firsts.contains(QStringLiteral("小计："))) << firsts.join(u',').toStdString();
    EXPECT_EQ(firsts.last(), QStringLiteral("合计："));
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("sales-list-paged")));
}

// 销售明细表 read page by page from the database: every page ends with the
// total of all the sales lines, as the bills add up, not of the rows shown.
TEST_P(ReportRunTest, TheSalesListPagesInTheDatabaseWithTheTotalOfAllItsLines) {
    auto prompts = StrictPrompts();
    // The expected figures come straight from the bill tables and not through the report's stored
    // query, so a mistake in the report cannot hide in the expectation.
    const RecordsetPtr stored = gDbAdo->OpenRecordset(QStringLiteral(
        "Select Count(*), Sum(L.SumP), Sum(L.Amount) From JXC_IOCKCJB L, JXC_IOCK H Where H.Code = L.BillCode And "
        "H.OrderType In (41,44) And L.EditFlag > -1"));
    ASSERT_TRUE(stored && !stored->IsEOF());
    const int lines = stored->Value(0).toInt();
    const double money = stored->Value(1).toDouble(), amount = stored->Value(2).toDouble();
    // Three lines at two a page are the fewest that give a second page. With fewer, the steps
    // through Next and Pre below would prove nothing.
    ASSERT_GE(lines, 3) << "the demo shop sells on several lines";

    frmReport& w = Opened(21);
    w.txtPageSize->setText(QStringLiteral("2"));
    w.dtpStart[0]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    w.dtpEnd[0]->setDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    // Subtotals stay off because shown() takes every row above the last as a sales line, and a
    // subtotal row would be counted as one.
    w.chkShowXJ->setChecked(false);
    w.chkShowZJ->setChecked(true);
    w.LoadRsToGrid(21);
    // Rounds up: 5 lines make (5+1)/2 = 3 pages, 4 lines make 2.
    const int pages = (lines + 1) / 2;
    EXPECT_EQ(Caption(), QStringLiteral("当前页[1]共[%1]页：共[%2]条记录").arg(pages).arg(lines));
    Flex::FlexGrid& grid = *w.grdPage;
    // The total is the grid's last row. Columns are found by key, so the user's column order does
    // not matter.
    const auto totalOf = [&](const char* key) {
        return GridCells::Number(grid, grid.Rows() - 1, grid.ColIndex(QString::fromLatin1(key)));
    };
    // Stops one row before the end to leave the total out. Bill and goods code together name a
    // line in the failure message and in the comparison after Pre.
    const auto shown = [&] {
        QStringList rows;
        for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r)
            rows << grid.TextMatrix(r, grid.ColIndex(QStringLiteral("BillCode"))) + u'/' +
                        grid.TextMatrix(r, grid.ColIndex(QStringLiteral("CLCode")));
        return rows;
    };
    QStringList seen;
    for (int page = 1; page <= pages; ++page) {
        // The load has already brought page 1, so the button is pressed from the second page on.
        if (page > 1) w.tbrPage_ButtonClick(QStringLiteral("Next"));
        EXPECT_EQ(w.mPageNo, page);
        EXPECT_EQ(FirstColumn().last(), QStringLiteral("合计："));
        // The same sum is expected on every page. A total of the rows shown would differ as soon
        // as the lines are spread over pages.
        EXPECT_NEAR(totalOf("SumP"), money, 0.005) << "page " << page;
        EXPECT_NEAR(totalOf("Amount"), amount, 0.005) << "page " << page;
        seen << shown();
    }
    EXPECT_EQ(seen.size(), lines) << "each line on one page: " << seen.join(u',').toStdString();
    w.tbrPage_ButtonClick(QStringLiteral("Pre"));
    EXPECT_EQ(w.mPageNo, pages - 1);
    // Pre leads to the page before the last, and its lines must be those seen on the way forward.
    // With 5 lines and 3 pages that is page 2, entries 2 and 3 of the list.
    EXPECT_EQ(shown(), seen.mid((pages - 2) * 2, 2));

    // A print reads every line, whatever page is shown.
    const RecordsetPtr whole = w.WholeResult();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->RecordCount(), lines);
    EXPECT_TRUE(prompts.AskedTexts().isEmpty());
}

TEST_P(ReportRunTest, TheUsersGroupsLimitTheRowsAndTypedQuotesFindTheirRows) {
    Report(1903, QStringLiteral("Select Code, Name, GroupID From Pub_Customer"));
    // The doubled quote stores a single one: the name in the table is O'Neil书店.
    Exec(QStringLiteral("Update Pub_Customer Set Name='O''Neil书店' Where ID=1"));
    frmReport& w = Opened(1903);
    w.LoadRsToGrid(1903);
    ASSERT_TRUE(w.mRsRpt);
    // Counted before the user has a permission row, as the measure for the limited run that
    // follows in the same window. That second load must therefore read the rights anew.
    const int all = w.mRsRpt->RecordCount();
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|')").arg(gPermUserID));
    w.LoadRsToGrid(1903);
    ASSERT_TRUE(w.mRsRpt);
    EXPECT_LT(w.mRsRpt->RecordCount(), all);
    // Starts from MoveFirst so the check does not depend on where loading the grid left the
    // cursor.
    for (w.mRsRpt->MoveFirst(); !w.mRsRpt->IsEOF(); w.mRsRpt->MoveNext())
        EXPECT_NE(w.mRsRpt->ValueOr(QStringLiteral("GroupID")).toInt(), 5);

    // A typed name with a quote: the statement runs and finds its row.
    window.reset();
    // The reset destroyed the first window, so w refers to nothing from here on and only again may
    // be used.
    frmReport& again = Opened(1903);
    ASSERT_NE(Field(QStringLiteral("Name")), nullptr);
    Field(QStringLiteral("Name"))->SetText(QStringLiteral("O'Neil"));
    // The typed text is only the beginning of the stored name, so the row is found by likeness and
    // not by equality. The permission row still applies, so customer 1 must lie in an allowed
    // group.
    again.chkSqlLike->setChecked(true);
    again.LoadRsToGrid(1903);
    ASSERT_TRUE(again.mRsRpt) << gDbAdo->LastErrorText().toStdString();
    ASSERT_EQ(again.mRsRpt->RecordCount(), 1);
    again.mRsRpt->MoveFirst();
    EXPECT_EQ(again.mRsRpt->ValueOr(QStringLiteral("Name")).toString(), QStringLiteral("O'Neil书店"));
}

TEST_P(ReportRunTest, TheRankingPie) {
    frmReport& w = Opened(23);
    // The ranking takes its period from the third pair of pickers, unlike the sales list, which
    // uses the first.
    w.dtpStart[2]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    w.dtpEnd[2]->setDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    w.LoadRsToGrid(23);
    ASSERT_TRUE(w.mRsRpt);
    const auto* view = w.msChartRpt->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    // value(0) gives a null pointer when the chart has no series, and the cast passes it on, so
    // the assertion below fails cleanly instead of the test crashing.
    const auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), w.mRsRpt->RecordCount());
    const QList<QLegendMarker*> markers = view->chart()->legend()->markers(view->chart()->series().value(0));
    ASSERT_FALSE(markers.isEmpty());
    // The legend carries the rank and the slice label the share, so the two texts are checked
    // apart.
    EXPECT_TRUE(markers.first()->label().startsWith(QStringLiteral("1. "))) << markers.first()->label().toStdString();
    EXPECT_TRUE(pie->slices().first()->label().endsWith(u'%'));
    w.tabRpt->setCurrentIndex(0);
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("ranking-pie")));
}

TEST_P(ReportRunTest, TheSlicesOfThePie) {
    // SumCount is a text column so that a row can hold an empty figure, as D does.
    Exec(QStringLiteral("Create Table RptPie (Name varchar(20), SumCount varchar(20))"));
    for (const char* row : {"'A', '10'", "'B', '30'", "'C', '60'", "'D', ''", "'E', '12.5'"})
        Exec(QStringLiteral("Insert Into RptPie (Name, SumCount) Values (%1)").arg(QString::fromUtf8(row)));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Name, SumCount From RptPie Where Name<'D'"));
    ASSERT_TRUE(rs);
    const auto slices = ReportChart::Slices(*rs);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0].legend, QStringLiteral("1. A[10]"));
    EXPECT_EQ(slices[2].legend, QStringLiteral("3. C[60]"));
    QStringList percents;
    for (const auto& s : slices) percents << s.percent;
    // The three rows add up to 100, so each share equals its figure: 10 of 100 is 10.00%.
    EXPECT_EQ(percents, QStringList({"10.00%", "30.00%", "60.00%"}));
    const RecordsetPtr odd = gDbAdo->OpenRecordset(QStringLiteral("Select Name, SumCount From RptPie Where Name>'C'"));
    ASSERT_TRUE(odd);
    const auto more = ReportChart::Slices(*odd);
    ASSERT_EQ(more.size(), 2u);
    // An empty text counts as 0 in the value but stays empty between the legend's brackets. The
    // legend shows the cell as stored, and ranks start again at 1 for each result.
    EXPECT_EQ(more[0].value, 0);
    EXPECT_EQ(more[0].legend, QStringLiteral("1. D[]"));
    EXPECT_EQ(more[1].value, 12.5);
    const RecordsetPtr bare = gDbAdo->OpenRecordset(QStringLiteral("Select Name From RptPie"));
    EXPECT_THROW(ReportChart::Slices(*bare), std::runtime_error);
}

TEST(ReportDispatch, GridTypesToProceduresAndArguments) {
    using A = ReportDispatch::Arg;
    // Answers every named argument with its own enum number, so calls can be built and compared
    // without a window.
    const auto named = [](A a) { return QVariant(int(a)); };
    // Dereferences Find unchecked, so it may be used only for grid types that have a dispatch row.
    // The unknown 9999 is asked through Find itself.
    const auto call = [&](int gridType) { return ReportDispatch::MakeCall(*ReportDispatch::Find(gridType), named); };
    const auto sales = call(519), period = call(63);
    EXPECT_EQ(sales.procedure, QStringLiteral("AnlyIOAmountByPeriod"));
    EXPECT_EQ(sales.args, period.args);
    EXPECT_EQ(sales.args.front().value, -1);
    EXPECT_EQ(sales.args[1].kind, mdlRpt::AnalysisArg::Kind::Period);
    EXPECT_EQ(call(53).args.front().value, 1);
    // The stock ledger variants differ in their first, eleventh and twelfth argument only.
    const auto ledger = call(73);
    ASSERT_EQ(ledger.args.size(), 14u);
    // Indexes count from 0, so 10 is the eleventh argument. The first tuple is spelled out to fix
    // the element type, which turns the plain numbers of the others into QVariant. Each variant is
    // compared as a whole list, so a second difference fails too.
    for (const auto& [type, index, value] : {std::tuple{74, 0, QVariant(true)}, {186, 10, 1}, {420, 11, 1}, {423, 11, 2}}) {
        auto expected = ledger.args;
        expected[size_t(index)].value = value;
        EXPECT_EQ(call(type).args, expected) << type;
    }
    EXPECT_TRUE(ReportDispatch::Find(413)->returnsQuery);
    EXPECT_EQ(call(6097).args[4].value, QStringLiteral("库存物资"));
    EXPECT_EQ(ReportDispatch::Find(9999), nullptr);
}

TEST_P(ReportRunTest, ComputedReportsGoToTheAnalysesOfTheEdition) {
    RecordingAnalyses analyses;
    mdlRpt::SetAnalysisProvider(&analyses);
    // Build type 1 sends the run to the analyses, so no query text is needed. Grid type 519 picks
    // the procedure and panel 6 supplies the year and the period.
    Report(1904, {}, 1, 519, 6);
    frmReport& w = Opened(1904);
    w.txtYear[6]->setText(QStringLiteral("2024"));
    w.LoadRsToGrid(1904);
    ASSERT_EQ(analyses.calls.size(), 1u);
    // A reference into the vector: the next recorded call may move the elements, so c must not be
    // used after the checks that follow here.
    const auto& c = analyses.calls.front();
    EXPECT_EQ(c.procedure, QStringLiteral("AnlyIOAmountByPeriod"));
    EXPECT_EQ(c.period, w.cmbPeriod[6]);
    EXPECT_EQ(c.args[4].value, QStringLiteral("2024"));
    // The blank after XHType belongs to the expected text. The batch option later adds its key
    // behind it.
    EXPECT_EQ(c.args[5].value, QStringLiteral("CLCode,Unit,CLName,XHType "));
    EXPECT_EQ(c.result, &w.mRsRpt);

    // A year that is no whole number: refused with a message, nothing computed.
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    w.txtYear[6]->setText(QStringLiteral("2024 or 1"));
    w.LoadRsToGrid(1904);
    EXPECT_EQ(analyses.calls.size(), 1u);
    EXPECT_EQ(prompts.Asked().size(), 1u);

    // The equipment stubs and unknown grid types compute nothing.
    w.mSqlConType = 0;
    for (int type : {5026, 5029, 4711}) {
        const int rows = w.grdPage->Rows();
        // The dispatch goes by this field of the open window and not by the report's row, which
        // still says 519. That lets one report stand for several grid types.
        w.mGridType = type;
        w.LoadRsToGrid(1904);
        EXPECT_EQ(w.grdPage->Rows(), rows) << type;
    }
    EXPECT_EQ(analyses.calls.size(), 1u);

    // The dates go as date and time, whatever the workstation's short date;
    // the batch option widens the goods keys of the next run.
    w.mGridType = 51;
    w.dtpStart[0]->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    w.dtpEnd[0]->setDateTime(QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59)));
    w.mShowPiHao = 1;
    w.LoadRsToGrid(1904);
    ASSERT_EQ(analyses.calls.size(), 2u);
    EXPECT_EQ(analyses.calls.back().args[3].value, QStringLiteral("2024-05-01 00:00:00"));
    EXPECT_EQ(analyses.calls.back().args[4].value, QStringLiteral("2024-05-31 23:59:59"));
    EXPECT_EQ(analyses.calls.back().args[5].value, QStringLiteral("CLCode,Unit,CLName,XHType ,PiHao"));
    // Dropped so that the refusals below can again be checked against a single recorded call.
    analyses.calls.pop_back();

    // A dispatch row that reads dates on a panel without pickers fails with the message.
    prompts.ThenButton(Ui::Answer::Ok);
    w.mSqlConType = 6;
    w.mGridType = 51;
    w.LoadRsToGrid(1904);
    EXPECT_EQ(analyses.calls.size(), 1u);
    EXPECT_EQ(prompts.Asked().size(), 2u);

    // A report the user may not query: the message, and the grid as it was.
    Report(1905, {}, 1, 519, 6);
    // Report 1905 matches 1904 in every setting and lacks only the permission, so the refusal can
    // come from nothing else.
    prompts.ThenButton(Ui::Answer::Ok);
    w.LoadRsToGrid(1905);
    EXPECT_EQ(analyses.calls.size(), 1u);
    EXPECT_TRUE(prompts.Asked().back().text.contains(QStringLiteral("没有对该报表查询的权限")));

    // The free function passes the table name to the installed provider, here the recording one.
    mdlRpt::UpdateJHStateAll(QStringLiteral("Equip_WXJH"));
    EXPECT_EQ(analyses.plans, QStringList({"Equip_WXJH"}));
}

TEST_P(ReportRunTest, TheWindowOpensOnRowsWhereItRunsAtOnce) {
    // Built by hand because the flag has to be set between Init and Form_Load. Nothing here calls
    // LoadRsToGrid: the rows must come from opening the form.
    window = std::make_unique<frmReport>();
    window->Init(91, QStringLiteral("AnlyList"), QStringLiteral("9"), true);
    window->SetRemindFlag();
    window->Form_Load();
    ASSERT_TRUE(window->mRsRpt);
    EXPECT_GT(DataRows(), 0);
    window.reset();

    window = std::make_unique<frmReport>();
    window->Init(0, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), true);
    window->SetClickSql();
    window->Form_Load();
    window->dtpStart[0]->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    window->dtpEnd[0]->setDateTime(QDateTime(QDate(2099, 12, 31), QTime(0, 0)));
    // With SetClickSql the click on the report's node runs the query, so the dates must be in the
    // pickers before it.
    window->treeGroup_NodeClick(Node(201));
    EXPECT_GT(DataRows(), 0);
}

// The TEST_P cases run only once they are instantiated. The dispatch test above is a plain TEST,
// needs no database and runs once.
OSTREL_ON_EVERY_ENGINE(ReportRunTest);

}  // namespace
