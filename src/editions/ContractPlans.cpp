/*
 * Builds two contract reports in work tables and loads them into a grid: payment plans by month,
 * and the days and money of contract terms within a period. AnlyHTSFByMonth picks a Grouping by
 * grid type, inserts the rows with one statement, then derives differences, areas and category
 * prices in updates that read columns filled before them. AnlyHTSFByDays needs a single insert.
 * Both work through an AnalysisRun and read their table only after its Finish succeeded. The SQL
 * pieces rely on fixed aliases: B for contracts, P for plans, A for the first month's actuals, S
 * for its signings.
 */
#include "editions/ContractPlans.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisPeriod.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QMap>

namespace mdlRpt {

namespace {

const QString kProgress = QStringLiteral("正在分析合同应收付款");
// The work table has the columns YSFM1 to YSFM12, and the same number limits the period's length.
// Raising it needs more columns in HT_SFJHEx.
constexpr int kMonthColumns = 12;
// Stands for the columns Price1 to Price10 and for the highest category number that gets a price.
constexpr int kCategoryPrices = 10;

// How a plan report groups the contracts: by contract (4140), else by the
// grouping fields, with what it adds to its rows.
struct Grouping {
    QStringList fields;       // empty: one row per contract
    // The report refuses to start while the request names no project.
    bool needsProject = false;
    // Runs addAreas, which joins on XMName, so the grouping fields must include it.
    bool areas = false;
    // Needs areas as well: the prices are divided by the built area that addAreas writes.
    bool categoryPrices = false;
    // The grid's month columns get their captions, and the unused ones are hidden, after loading.
    bool captions = false;
};

// The initialisers are positional, in the order of the fields of Grouping. An unknown grid type
// gives no grouping, and the report then ends without a message.
std::optional<Grouping> groupingOf(int gridType) {
    const QStringList project = {QStringLiteral("XMName")};
    const QStringList byCategory = {QStringLiteral("XMName"), QStringLiteral("GCLBCode"), QStringLiteral("GCLB"),
                                    QStringLiteral("Vender")};
    switch (gridType) {
    case 4140: return Grouping{{}, false, false, false, true};
    case 4141: return Grouping{byCategory, true, true, false, false};
    case 4142: return Grouping{project, false, true, false, false};
    case 4143: return Grouping{project, false, true, true, false};
    case 4144: return Grouping{{QStringLiteral("XMName"), QStringLiteral("Vender")}, false, false, false, true};
    case 4145: return Grouping{byCategory, true, true, false, false};
    case 4146: return Grouping{project, false, true, false, false};
    default: return std::nullopt;
    }
}

// The key of a row in a source whose contract id is idColumn: the contract,
// or each grouping field with an empty text for a missing value (so that
// rows of one group meet whatever the engine makes of NULL).
struct Key {
    // Held by reference, so a Key must not outlive the Grouping it was made from.
    const Grouping& g;
    // The contract id is ID in HTB but ObjID in the views. It is used only without grouping
    // fields, and Match does not use it at all.
    QString idColumn;

    QString Selected() const {
        // Renamed to ObjID whatever the source calls it, so that Match can compare one name on
        // both sides.
        if (g.fields.isEmpty()) return idColumn + QStringLiteral(" As ObjID");
        QStringList out;
        for (const QString& f : g.fields) out << QStringLiteral("Coalesce(") + f + QStringLiteral(",'') As ") + f;
        return out.join(u',');
    }
    QString Grouped() const {
        if (g.fields.isEmpty()) return idColumn;
        QStringList out;
        // The same expressions as in Selected but without aliases, since a Group By must repeat
        // the expression and not its new name. Change both together.
        for (const QString& f : g.fields) out << QStringLiteral("Coalesce(") + f + QStringLiteral(",'')");
        return out.join(u',');
    }
    QString Label() const {
        // The label becomes NameX: the contract's code, or the group's fields joined, which
        // matches the grouping expressions and so needs no aggregate.
        if (g.fields.isEmpty()) return QStringLiteral("Coalesce(Code,'')");
        QStringList out;
        for (const QString& f : g.fields) out << QStringLiteral("Coalesce(") + f + QStringLiteral(",'')");
        return out.join(QStringLiteral(" & "));
    }
    // The rows of sources a and b (their aliases) of one key.
    QString Match(const QString& a, const QString& b) const {
        QStringList out;
        for (const QString& f : g.fields.isEmpty() ? QStringList{QStringLiteral("ObjID")} : g.fields)
            out << a + u'.' + f + u'=' + b + u'.' + f;
        return out.join(QStringLiteral(" And "));
    }
};

// The rows of a table or view that the panel's condition keeps.
QString kept(const QString& source, const QString& condition) {
    // The 1=1 lets a condition be appended with And. The filtered rows are wrapped as V, so
    // callers can add a Where of their own. The same condition text is put on HTB, v_HT_SFJH and
    // v_HTSFB, so it can only name columns that all of them have.
    return QStringLiteral("(Select * From ") + source + QStringLiteral(" Where 1=1") + NormaliseCondition(condition) +
           QStringLiteral(") V");
}

QString sumWithin(const QString& dateColumn, const QString& value, const QDate& from, const QDate& before,
                  const QString& as) {
    // The range includes from and excludes before. Adjoining ranges therefore count no line twice,
    // and a value with a time on the last day still falls inside when before is the day after.
    return QStringLiteral("Sum(Case When ") + dateColumn + QStringLiteral(">=") + Sql::Date(from) + QStringLiteral(" And ") +
           dateColumn + QStringLiteral("<") + Sql::Date(before) + QStringLiteral(" Then Coalesce(") + value +
           QStringLiteral(",0) Else 0 End) As ") + as;
}

// These names serve both as columns of HTB and as columns of the work table, so a new figure must
// exist in both.
const QStringList kFigures = {QStringLiteral("TotalPrice"),  QStringLiteral("AuthMoney"),   QStringLiteral("AuthDiffMoney"),
                              QStringLiteral("SumWSFMoney"), QStringLiteral("SumYSFMoney"), QStringLiteral("SumCont")};

// A row's figures of the contracts, or their sums over the group.
QString contracts(const Grouping& g, const QString& condition) {
    const Key key{g, QStringLiteral("ID")};
    QStringList figures;
    for (const QString& f : kFigures)
        figures << (g.fields.isEmpty() ? QStringLiteral("Coalesce(%1,0) As %1") : QStringLiteral("Sum(Coalesce(%1,0)) As %1")).arg(f);
    QString sql = QStringLiteral("(Select ") + key.Label() + QStringLiteral(" As NameX,") + key.Selected() + u',' +
                  (g.fields.isEmpty() ? QStringLiteral("Coalesce(BZRate,0) As BZRate,") : QString()) + figures.join(u',') +
                  QStringLiteral(" From ") + kept(QStringLiteral("HTB"), condition);
    // Contracts without a project stay out of grouped reports: the comparison drops empty names,
    // and also NULL, for which it is not true. The Where stands outside the derived table V, after
    // the panel's condition.
    if (!g.fields.isEmpty()) sql += QStringLiteral(" Where XMName<>'' Group By ") + key.Grouped();
    return sql + QStringLiteral(") B");
}

// Each month's plan lines (from the period's begin to its end) and the
// first month's ten-day parts, summed by row in one pass.
QString plans(const Grouping& g, const AnalysisPeriod& period, int months, const QString& condition, QStringList& columns) {
    // The column names are added to columns in the order of the sums, and insertRows uses that
    // list to take the figures over.
    const Key key{g, QStringLiteral("ObjID")};
    const QDate first(period.start.year(), period.start.month(), 1);
    const QDate after = period.end.addDays(1);
    QStringList sums;
    for (int k = 1; k <= months; ++k) {
        // Only the first and last months are cut to the period. For 15 January to 10 March, YSFM1
        // runs from 15 January to 31 January, YSFM2 is all of February, and YSFM3 runs from 1 to
        // 10 March.
        const QDate from = k == 1 ? period.start : first.addMonths(k - 1);
        const QDate before = std::min(first.addMonths(k), after);
        columns << QStringLiteral("YSFM%1").arg(k);
        sums << sumWithin(QStringLiteral("YSDate"), QStringLiteral("YSMoney"), from, before, columns.last());
    }
    // The parts cover the whole first month whatever day the period starts on: days 1 to 10, 11 to
    // 20, and 21 to the month's end, be it 28 or 31 days long.
    const QDate parts[] = {first, first.addDays(10), first.addDays(20), first.addMonths(1)};
    for (int k = 1; k <= 3; ++k) {
        columns << QStringLiteral("YSFD%1").arg(k);
        sums << sumWithin(QStringLiteral("YSDate"), QStringLiteral("YSMoney"), parts[k - 1], parts[k], columns.last());
    }
    // The outer range must hold both the months and the ten-day parts, so it starts on the first
    // of the month and reaches at least to that month's end. For a period from 5 to 20 March,
    // YSFM1 stops after the 20th, but the third part still needs the lines up to the 31st.
    return QStringLiteral("(Select ") + key.Selected() + u',' + sums.join(u',') + QStringLiteral(" From ") +
           kept(QStringLiteral("v_HT_SFJH"), condition) + QStringLiteral(" Where YSDate>=") + Sql::Date(first) +
           QStringLiteral(" And YSDate<") + Sql::Date(std::max(after, first.addMonths(1))) + QStringLiteral(" Group By ") +
           key.Grouped() + QStringLiteral(") P");
}

// One sum of the first month (dated from its first day up to the next
// month's) by row.
QString firstMonth(const Grouping& g, const QString& source, const QString& idColumn, const QString& dateColumn,
                   const QString& value, const QString& column, const QDate& first, const QString& condition,
                   const QString& alias) {
    const Key key{g, idColumn};
    // Grouped by the report's key, so a contract or group has at most one row here and the join in
    // insertRows does not multiply rows.
    return QStringLiteral("(Select ") + key.Selected() + u',' +
           sumWithin(dateColumn, value, first, first.addMonths(1), column) + QStringLiteral(" From ") +
           kept(source, condition) + QStringLiteral(" Where ") + dateColumn + QStringLiteral(">=") + Sql::Date(first) +
           QStringLiteral(" And ") + dateColumn + QStringLiteral("<") + Sql::Date(first.addMonths(1)) +
           QStringLiteral(" Group By ") + key.Grouped() + QStringLiteral(") ") + alias;
}

// The rows of the report in one statement: the contracts (or their groups)
// joined to their plans and the first month's actuals and signings, every
// other figure 0, numbered in the order of their labels (not by contract).
bool insertRows(AnalysisRun& run, const QString& table, const Grouping& g, const AnalysisPeriod& period, int months,
                const QString& condition) {
    const QDate first(period.start.year(), period.start.month(), 1);
    QStringList planned;
    const QString p = plans(g, period, months, condition, planned);
    // Columns and values are matched by position, so each addition must put one entry in both
    // lists.
    QStringList columns = {QStringLiteral("NameX")}, values = {QStringLiteral("B.NameX")};
    const QStringList keys = g.fields.isEmpty() ? QStringList{QStringLiteral("ObjID"), QStringLiteral("BZRate")} : g.fields;
    for (const QString& c : keys + kFigures) columns << c, values << QStringLiteral("B.") + c;
    // A row without plan lines finds no partner in the left join; its NULL becomes 0 here, as do
    // the actuals and signings below.
    for (const QString& c : planned) columns << c, values << QStringLiteral("Coalesce(P.") + c + QStringLiteral(",0)");
    columns << QStringLiteral("CurSFKMoney") << QStringLiteral("CurQDMoney");
    values << QStringLiteral("Coalesce(A.CurSFKMoney,0)") << QStringLiteral("Coalesce(S.CurQDMoney,0)");
    // The figures not known yet start at 0 and not NULL, because one NULL month would turn the
    // whole sum in addDifferences into NULL. With 3 months, YSFM4 to YSFM12 are filled this way.
    QStringList zeros;
    for (int i = months + 1; i <= kMonthColumns; ++i) zeros << QStringLiteral("YSFM%1").arg(i);
    zeros << QStringLiteral("SumYSFM") << QStringLiteral("SumWSFMJ") << QStringLiteral("SumJDWSF");
    for (int i = 1; i <= 5; ++i) zeros << QStringLiteral("SumGD%1").arg(i);
    zeros << QStringLiteral("GCJZMJ") << QStringLiteral("GCJRMJ") << QStringLiteral("GCKGJZMJ") << QStringLiteral("GCKGJRMJ")
          << QStringLiteral("DFPrice") << QStringLiteral("KSDBL") << QStringLiteral("KSPrice");
    for (int i = 1; i <= kCategoryPrices; ++i) zeros << QStringLiteral("Price%1").arg(i);
    for (const QString& c : zeros) columns << c, values << QStringLiteral("0");
    columns << QStringLiteral("OrderNO");
    // Contracts get 0 and are sorted by label and id when read; groups are read back in this
    // numbering.
    values << (g.fields.isEmpty() ? QStringLiteral("0") : QStringLiteral("Row_Number() Over (Order By B.NameX)"));
    const Key key{g, {}};
    return run.Exec(QStringLiteral("Insert Into ") + table + QStringLiteral(" (") + columns.join(u',') +
                    QStringLiteral(") Select ") + values.join(u',') + QStringLiteral(" From ") + contracts(g, condition) +
                    QStringLiteral(" Left Join ") + p + QStringLiteral(" On ") + key.Match(QStringLiteral("B"), QStringLiteral("P")) + QStringLiteral(" Left Join ") +
                    firstMonth(g, QStringLiteral("v_HTSFB"), QStringLiteral("ObjID"), QStringLiteral("SSDate"),
                               QStringLiteral("SSMoney"), QStringLiteral("CurSFKMoney"), first, condition, QStringLiteral("A")) +
                    QStringLiteral(" On ") + key.Match(QStringLiteral("B"), QStringLiteral("A")) + QStringLiteral(" Left Join ") +
                    firstMonth(g, QStringLiteral("HTB"), QStringLiteral("ID"), QStringLiteral("BillDate"),
                               QStringLiteral("TotalPrice"), QStringLiteral("CurQDMoney"), first, condition, QStringLiteral("S")) +
                    QStringLiteral(" On ") + key.Match(QStringLiteral("B"), QStringLiteral("S")));
}

// The first Update must finish before the second, which reads SumYSFM. For TotalPrice 100,
// AuthDiffMoney 10, SumYSFMoney 40 and SumWSFMoney 50, SumGD1 is 50, SumGD2 is 0 and SumGD3 is 40.
// SumGD4 and SumGD5 use the same formulas as SumJDWSF and SumWSFMJ, so a change to one belongs in
// the other.
bool addDifferences(AnalysisRun& run, const QString& table) {
    QStringList months;
    for (int i = 1; i <= kMonthColumns; ++i) months << QStringLiteral("YSFM%1").arg(i);
    const QString sumYSFM = months.join(u'+');
    return run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set SumYSFM=") + sumYSFM) &&
           run.Exec(QStringLiteral("Update ") + table +
                    QStringLiteral(" Set SumWSFMJ=SumWSFMoney-SumYSFM, SumJDWSF=SumCont-SumYSFMoney, "
                                   "SumGD1=TotalPrice-AuthDiffMoney-SumYSFMoney, "
                                   "SumGD2=SumWSFMoney-(TotalPrice-AuthDiffMoney-SumYSFMoney), "
                                   "SumGD3=TotalPrice-AuthDiffMoney-SumWSFMoney, SumGD4=SumCont-SumYSFMoney, "
                                   "SumGD5=SumWSFMoney-SumYSFM"));
}

// The project's areas and the prices per area; a project without a built
// area gets no price.
bool addAreas(AnalysisRun& run, const QString& table) {
    const QStringList areas = {QStringLiteral("GCJZMJ"), QStringLiteral("GCJRMJ"), QStringLiteral("GCKGJZMJ"),
                               QStringLiteral("GCKGJRMJ")};
    QStringList most;
    for (const QString& a : areas) most << QStringLiteral("Max(Coalesce(") + a + QStringLiteral(",0)) As ") + a;
    // Grouping by Name gives the join one source row per project name, even if HT_XMB holds the
    // name several times; the largest area is then taken. In the join condition, a is the work
    // table and b the source. KSPrice comes last because it uses DFPrice and KSDBL: a TotalPrice
    // of 1000000 with areas 500 and 400 gives DFPrice 2000, KSDBL 0.8 and KSPrice 2000*1.2=2400.
    return run.JoinedUpdate(table,
                            QStringLiteral("(Select Name,") + most.join(u',') +
                                QStringLiteral(" From HT_XMB Group By Name)"),
                            areas, QStringLiteral("a.XMName=b.Name")) &&
           run.Exec(QStringLiteral("Update ") + table +
                    QStringLiteral(" Set DFPrice=TotalPrice/GCKGJZMJ, KSDBL=GCKGJRMJ/GCKGJZMJ Where GCKGJZMJ>0")) &&
           run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set KSPrice=DFPrice*(1+1-KSDBL)"));
}

// For each category numbered 1 to 10 (its code as a whole number) the
// project's contract amount of it per built area, in Price1 … Price10.
bool addCategoryPrices(AnalysisRun& run, const QString& table, const QString& condition) {
    const RecordsetPtr codes = run.Open(QStringLiteral("Select Distinct Coalesce(GCLBCode,'') As GCLBCode From ") +
                                        kept(QStringLiteral("HTB"), condition));
    if (!codes) return false;
    QMap<int, QStringList> byNumber;
    for (; !codes->IsEOF(); codes->MoveNext()) {
        const QString code = codes->Value(0).toString();
        bool whole = false;
        // Different spellings of one number are gathered: 1 and 01 both go to Price1. Text,
        // fractions and numbers outside 1 to 10 get no column.
        const int n = code.trimmed().toInt(&whole);
        if (whole && n >= 1 && n <= kCategoryPrices) byNumber[n] << Sql::Text(code);
    }
    // Without a numbered category the prices keep the 0 they were inserted with; going on would
    // build statements with empty lists.
    if (byNumber.isEmpty()) return true;
    QStringList sums, columns, divided;
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it) {
        const QString column = QStringLiteral("Price%1").arg(it.key());
        // The codes are compared in their stored spelling, so the list holds the original text and
        // not the trimmed number.
        sums << QStringLiteral("Sum(Case When Coalesce(GCLBCode,'') In (") + it.value().join(u',') +
                    QStringLiteral(") Then Coalesce(TotalPrice,0) Else 0 End) As ") + column;
        columns << column;
        divided << column + u'=' + column + QStringLiteral("/GCKGJZMJ");
    }
    // The columns first hold plain amounts, which the second statement divides by the built area.
    // The third sets them to 0 where there is no area, so that no undivided amount is left looking
    // like a price. An amount of 600000 over an area of 300 becomes 2000.
    return run.JoinedUpdate(table,
                            QStringLiteral("(Select Coalesce(XMName,'') As XMName,") + sums.join(u',') +
                                QStringLiteral(" From ") + kept(QStringLiteral("HTB"), condition) +
                                QStringLiteral(" Group By Coalesce(XMName,''))"),
                            columns, QStringLiteral("a.XMName=b.XMName")) &&
           run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + divided.join(u',') +
                    QStringLiteral(" Where GCKGJZMJ>0")) &&
           run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + columns.join(QStringLiteral("=0,")) +
                    QStringLiteral("=0 Where Not GCKGJZMJ>0"));
}

void failed(const QString& report) {
    Ui::MsgBox(report + QStringLiteral("统计失败，结果没有保存；原因已记入错误日志。"), Ui::Buttons::Ok, Ui::Icon::Warning);
}

void show(RecordsetPtr& rs, Flex::FlexGrid* grid, const ContractPlanRequest& request) {
    // The old data rows go first, so an empty result leaves just the fixed rows.
    if (grid) grid->SetRows(grid->FixedRows());
    if (grid && rs->RecordCount() > 0)
        mdlGridEx::LoadGridByRsSum(*grid, *rs, request.subtotals, request.total, true, 0, 0, 0);
}

QString sortOr(int gridType, const QString& fallback) {
    // A blank sort clause for the grid type gives way to the report's own order.
    const QString sort = mdlGridEx::GetGridSortSql(gridType, false, {});
    return sort.trimmed().isEmpty() ? fallback : sort;
}

}  // namespace

void CaptionPlanMonths(Flex::FlexGrid& grid, int year, int month, int months) {
    const QDate first(year, month, 1);
    for (int i = 1; i <= kMonthColumns; ++i) {
        const int c = grid.ColIndex(QStringLiteral("YSFM%1").arg(i));
        if (c < 0) continue;
        // Set for both cases, so a column hidden for a short period shows again for a longer one.
        grid.SetColHidden(c, i > months);
        if (i > months) continue;
        // Month arithmetic on dates carries over the year's end: starting in November, YSFM3 is
        // captioned January of the next year.
        const QDate m = first.addMonths(i - 1);
        const QString caption = QStringLiteral("付款计划\r%1年%2月").arg(m.year()).arg(m.month());
        for (int r = 0; r < std::min(2, grid.FixedRows()); ++r) grid.SetTextMatrix(r, c, caption);
    }
}

bool AnlyHTSFByMonth(const ContractPlanRequest& request, RecordsetPtr* projectRow, RecordsetPtr& rs,
                     Flex::FlexGrid* grid) {
    const auto g = groupingOf(request.gridType);
    if (!g || !gDbAdo) return false;
    if (g->needsProject && request.project.trimmed().isEmpty()) {
        Ui::MsgBox(QStringLiteral("还未选定项目，请先选择项目!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    const auto period = AnalysisPeriod::Parse(request.begin, request.end);
    // Both end months count: November to February of the next year gives 12+2-11+1=4. An
    // unreadable period gives 0 and is refused by the same test as one that is too long.
    const int months = period ? (period->end.year() - period->start.year()) * 12 + period->end.month() -
                                    period->start.month() + 1
                              : 0;
    if (months < 1 || months > kMonthColumns) {
        Ui::MsgBox(QStringLiteral("统计期间须在同一个月或之后的十二个月之内，请重新选择起止日期。"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return false;
    }
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHTSFByMonth"), kProgress);
    const QString table = run.EmptyWorkTable(QStringLiteral("HT_SFJHEx"));
    // The steps stop at the first failure, and their order matters: the differences need the
    // inserted rows, the category prices need the areas. An empty table name means there is no
    // work table to fill.
    const bool done = !table.isEmpty() && insertRows(run, table, *g, *period, months, request.condition) &&
                      addDifferences(run, table) && (!g->areas || addAreas(run, table)) &&
                      (!g->categoryPrices || addCategoryPrices(run, table, request.condition));
    // Finish stands first so that it runs even when a step failed; the other way round, the short
    // circuit would skip it.
    if (!run.Finish() || !done) {
        failed(QStringLiteral("合同收付款计划"));
        return false;
    }
    // Only grid type 4141 hands back the project's row, although 4145 groups in the same way.
    if (request.gridType == 4141 && projectRow)
        *projectRow = run.Open(QStringLiteral("Select * From HT_XMB Where Name=") + Sql::Text(request.project));
    // The joined contract's XMName is renamed because the work table has a column of that name
    // too. Wrapping the join as R lets the sort clause use bare column names. The left join keeps
    // a row even if its contract is not found.
    const QString list =
        g->fields.isEmpty()
            ? QStringLiteral("Select * From (Select E.*, H.Code, H.Name, H.XMName As HTXMName, H.BeginDate, H.EndDate, "
                             "H.BillDate From ") +
                  table + QStringLiteral(" E Left Join HTB H On H.ID = E.ObjID) R") +
                  sortOr(request.gridType, QStringLiteral(" Order By NameX, ObjID"))
            : QStringLiteral("Select * From ") + table + sortOr(request.gridType, QStringLiteral(" Order By OrderNO"));
    rs = run.Open(list);
    if (!rs) {
        failed(QStringLiteral("合同收付款计划"));
        return false;
    }
    show(rs, grid, request);
    if (grid && g->captions) CaptionPlanMonths(*grid, period->start.year(), period->start.month(), months);
    return true;
}

bool AnlyHTSFByDays(const ContractPlanRequest& request, RecordsetPtr& rs, Flex::FlexGrid* grid) {
    if (!gDbAdo) return false;
    // No limit on the length here, since the result has no column per month.
    const auto period = AnalysisPeriod::Parse(request.begin, request.end);
    if (!period) {
        Ui::MsgBox(QStringLiteral("统计期间无效，请重新选择起止日期。"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHTSFByDays"), kProgress);
    const QString table = run.EmptyWorkTable(QStringLiteral("HT_DaysEx"));
    const QString b = Sql::Date(period->start), e = Sql::Date(period->end);
    // The term's part within the period, from the later start to the earlier end.
    const QString within = QStringLiteral("(Select ID, BeginDate, Coalesce(Price,0) As Price, IIf(BeginDate<") + b +
                           u',' + b + QStringLiteral(",BeginDate) As QB, IIf(EndDate>") + e + u',' + e +
                           QStringLiteral(",EndDate) As QE From ") + kept(QStringLiteral("v_HTB"), request.condition) +
                           QStringLiteral(") T");
    // DateDiff counts the steps from one day to the other, not both end days. A term from 10
    // December to 20 February in a period from 1 to 31 January gives QJDays 30, and LJDays,
    // counted from the term's own start, 52; at a Price of 100 that makes 3000 and 5200.
    const bool done = !table.isEmpty() &&
                      run.Exec(QStringLiteral("Insert Into ") + table +
                               QStringLiteral(" (ObjID,QJBeginDate,QJEndDate,QJDays,QJMoney,LJDays,LJMoney) Select ID,QB,QE,"
                                              "DateDiff('d',QB,QE),DateDiff('d',QB,QE)*Price,"
                                              "DateDiff('d',BeginDate,QE),DateDiff('d',BeginDate,QE)*Price From ") +
                               within);
    if (!run.Finish() || !done) {
        failed(QStringLiteral("合同按天"));
        return false;
    }
    // The inner join limits the view to the contracts inserted above, so the condition is not
    // repeated. Unlike the monthly report, a blank sort clause gets no fallback order.
    rs = run.Open(QStringLiteral("Select * From (Select V.*, W.QJBeginDate, W.QJEndDate, W.QJDays, W.QJMoney, W.LJDays, "
                                 "W.LJMoney From v_HTB V Inner Join ") +
                  table + QStringLiteral(" W On W.ObjID = V.ID) R") + mdlGridEx::GetGridSortSql(request.gridType, true, {}));
    if (!rs) {
        failed(QStringLiteral("合同按天"));
        return false;
    }
    show(rs, grid, request);
    return true;
}

}  // namespace mdlRpt
