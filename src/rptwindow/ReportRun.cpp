// Running a report into the result grid, whole or page by page, and the
// page buttons over the result of the last run.
#include "rptwindow/frmReport.h"

#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridColours.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "rptwindow/ReportDispatch.h"
#include "rptwindow/ReportOptions.h"
#include "rptwindow/ReportScope.h"
#include "rptwindow/ReportSql.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <stdexcept>

namespace {

// The whole number the text begins with, halves to the even neighbour.
int wholeNumberOf(const QString& text) { return Vb::RoundToLong(Vb::Val(text)); }

int engineOf() { return gDbAdo ? gDbAdo->DbType : DbEngine::SQLite; }

// Whether a data row of the grid holds the caption (an analysis's 小计： or 合计： rows).
bool gridHolds(const Flex::FlexGrid& grid, QStringView caption) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.TextMatrix(r, c) == caption) return true;
    return false;
}

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

template <class Control>
Control* panelControl(const std::array<Control*, frmReport::kPanels>& controls, int panel, const char* what) {
    Control* c = panel >= 0 && panel < frmReport::kPanels ? controls[size_t(panel)] : nullptr;
    if (!c) throw std::runtime_error(std::string("本报表的条件面板没有") + what);
    return c;
}

}  // namespace

QString frmReport::BuildConditionSql() {
    ReportSql::Panel panel;
    panel.sqlConType = mSqlConType;
    panel.dateCode = mDateCode;
    panel.isTip = mIsTip;
    panel.tipDays = mTipDays;
    panel.dayTimeStart = mDayTimeStart;
    panel.today = now_().date();
    panel.engine = engineOf();
    QComboBox* period = nullptr;
    if (mSqlConType >= 0 && mSqlConType < kPanels) {
        const auto i = size_t(mSqlConType);
        if (dtpStart[i]) panel.start = dtpStart[i]->dateTime();
        if (dtpEnd[i]) panel.end = dtpEnd[i]->dateTime();
        if (txtYear[i]) panel.yearText = txtYear[i]->text();
        period = cmbPeriod[i];
        if (period && period->currentIndex() >= 0) panel.period = period->currentData().toInt();
    }
    int quarterUsed = 0;
    const QString condition = ReportSql::BuildConditionSql(panel, GetFieldCondition(), &quarterUsed);
    if (quarterUsed > 0 && period) period->setCurrentIndex(period->findData(quarterUsed));
    return condition;
}

QString frmReport::GetFieldCondition() const {
    // A computed report's result is not what its condition reads (bill
    // lines, money movements), so its list fields are not looked up in it:
    // they compare as texts.
    return ReportSql::GetFieldCondition(mCtrlItems.get(), mBuildType == 1 ? nullptr : mRsRpt.get(), checked(chkSqlLike),
                                        mShowUnExec, mAnlyType);
}

// The purchases and sales a limited user's analysis adds up are those of
// the parties and goods the user may see: its totals are hers, not the shop's.
QString frmReport::tradeCondition() const {
    const QString field = GetFieldCondition();
    const QString scope = mdlRpt::GetDataPermSql(QStringLiteral("v_cjStock"));
    return scope.isEmpty() ? field : field + QStringLiteral(" And ") + scope;
}

QString frmReport::GetProjectName() const { return ReportSql::GetProjectName(mCtrlItems.get()); }

ReportSql::StoredQuery frmReport::storedQuery() {
    ReportSql::StoredQuery query;
    query.sql = mSqlQuery;
    query.gridType = mGridType;
    // A condition that cannot be built stops the run with its message:
    // the report without it would answer for another period.
    query.condition = BuildConditionSql();
    try {
        query.sortOrder = mdlGridEx::GetGridSortSql(mGridType, false, QString());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("BuildQuerySql"), {}, e);
    }
    query.mergeDeptGroup = gMergeDeptGroup;
    query.engine = engineOf();
    query.dataPerm = &mdlRpt::GetDataPermSql;
    return query;
}

QString frmReport::BuildQuerySql() { return ReportSql::BuildQuerySql(storedQuery()); }

bool frmReport::opensOnRows() const {
    const ReportDispatch::Row* row = mBuildType == 1 ? ReportDispatch::Find(mGridType) : nullptr;
    return (row && row->opensOnRows) || ReportOptions::OpensOnRows(mAnlyType);
}

bool frmReport::runComputed(QString& query) {
    mGroupCode = mShowSizeColor != 0 ? QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx ")
                                     : QStringLiteral("CLCode,Unit,CLName,XHType ");
    if (mShowPiHao == 1) mGroupCode += QStringLiteral(",PiHao");
    const ReportDispatch::Row* row = ReportDispatch::Find(mGridType);
    if (!row) return false;
    using A = ReportDispatch::Arg;
    const QString stamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const auto value = [&](A arg) -> QVariant {
        switch (arg) {
        case A::Start: return panelControl(dtpStart, mSqlConType, "起始日期")->dateTime().toString(stamp);
        case A::End: return panelControl(dtpEnd, mSqlConType, "终止日期")->dateTime().toString(stamp);
        case A::Year:
            return QString::number(ReportSql::YearOf(panelControl(txtYear, mSqlConType, "年份")->text()));
        case A::GoodsKeys: return mGroupCode;
        case A::PanelCondition: return BuildConditionSql();
        case A::FieldCondition: return GetFieldCondition();
        case A::TradeCondition: return tradeCondition();
        case A::ProjectName: return GetProjectName();
        case A::StoredQuery: return BuildQuerySql();
        case A::Subtotals: return mShowXJ != 0;
        case A::Total: return mShowZJ != 0;
        case A::Today: return now_().date().toString(QStringLiteral("yyyy-MM-dd"));
        case A::GridType: return mGridType;
        case A::TipDays: return mTipDays;
        case A::ShowSizeColor: return mShowSizeColor;
        case A::ShowZJ: return mShowZJ;
        case A::QMShowZero: return mQMShowZero;
        case A::ShowPiHao: return mShowPiHao;
        case A::ChkShowXJ: return checked(chkShowXJ);
        case A::ChkShowZJ: return checked(chkShowZJ);
        case A::ChkShowZero: return checked(chkShowZero);
        case A::ChkHideBF: return checked(chkHideBF);
        default: return {};
        }
    };
    mdlRpt::AnalysisCall call = ReportDispatch::MakeCall(*row, value);
    for (const auto& a : call.args)
        if (a.kind == mdlRpt::AnalysisArg::Kind::Period) call.period = panelControl(cmbPeriod, mSqlConType, "时期");
    call.result = &mRsRpt;
    call.grid = grdPage;
    call.values = &mDictAnlyValue;
    call.printHead = &mRsPrintHead;
    // A run shows what it finds: an analysis that finds nothing under its
    // condition leaves no rows of the run before.
    mRsRpt.reset();
    grdPage->SetRows(grdPage->FixedRows());
    const std::optional<QString> detail = ReportDispatch::Run(call);
    if (!row->returnsQuery || !detail) return false;
    query = *detail;
    mPaged = 1;
    return true;
}

// A statement that fails says so: an empty grid would read as "nothing
// found". The grid keeps no rows of an earlier run.
std::string frmReport::failedQuery(const QString& engineText) {
    grdPage->SetRows(grdPage->FixedRows());
    return (QStringLiteral("报表查询失败：") + engineText).toStdString();
}

// The current page of a report paged in the database, with the total row
// of the whole result.
bool frmReport::loadDatabasePage(bool subtotals, bool total, int mergeMode) {
    bool loaded = false;
    mRsRpt = ReportScope::Released(mPages.LoadPage(*grdPage, mPageNo, mPageSize, subtotals, total, mergeMode, &loaded),
                                   mdlGridEx::CostColKeysOf(mGridType));
    return loaded;
}

int frmReport::recordCount() const {
    if (mPages.IsOpen()) return mPages.RecordCount();
    return mRsRpt ? mRsRpt->RecordCount() : 0;
}

RecordsetPtr frmReport::WholeResult() {
    if (!mPages.IsOpen()) return mRsRpt;
    // Prints and exports withhold what the grid withholds.
    return gDbAdo ? ReportScope::Released(gDbAdo->OpenReadOnly(mPages.Statement()), mdlGridEx::CostColKeysOf(mGridType))
                  : nullptr;
}

// Step of a run that loads the opened result: its first page or all of it.
bool frmReport::loadResult(bool subtotals, bool total) {
    if (mPages.IsOpen()) {
        showPageBar(true);
        mPageSize = wholeNumberOf(txtPageSize->text());
        mPageNo = 1;
        if (mPageSize < 1) throw std::runtime_error("每页记录数必须大于0");
        bool loaded = false;
        try {
            loaded = loadDatabasePage(subtotals, total, mMegre);
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(this, QStringLiteral("LoadRsToGrid"), mPages.Statement(), e);
            mPages.Close();
            throw std::runtime_error(failedQuery(QString::fromStdString(e.what())));
        }
        mdlGridEx::GetPageCaption(recordCount(), mPageSize, mPageCount, mPageNo, lblPageInfo);
        return loaded;
    }
    if (mPaged != 0) {
        showPageBar(true);
        mPageSize = wholeNumberOf(txtPageSize->text());
        mPageNo = 1;
        if (!mRsRpt) throw std::runtime_error("报表的查询没有打开");
        if (mPageSize < 1) throw std::runtime_error("每页记录数必须大于0");
        mRsRpt->SetPageSize(mPageSize);
        mdlGridEx::GetPageCaption(*mRsRpt, mPageSize, mPageCount, mPageNo, lblPageInfo);
        return mdlGridEx::LoadGridByRsSum(*grdPage, *mRsRpt, subtotals, total, true, mMegre, mPageNo, mPageSize);
    }
    showPageBar(false);
    if (!mRsRpt) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadGridByRsSum"), {}, QStringLiteral("没有记录集"));
        return false;
    }
    return mdlGridEx::LoadGridByRsSum(*grdPage, *mRsRpt, subtotals, total, true, mMegre, 0, 0);
}

void frmReport::LoadRsToGrid(int lngAnlyID) {
    QString query;
    bool ok = false;
    {
        std::optional<BusyPointer> busy;
        try {
            if (mdlSystem::CheckRptPerm(lngAnlyID)) {
                ok = true;
                busy.emplace();
                mShowXJ = chkShowXJ->isVisibleTo(this) ? checked(chkShowXJ) : 0;
                mShowZJ = chkShowZJ->isVisibleTo(this) ? checked(chkShowZJ) : 0;
                mDictAnlyValue.reset();
                mPages.Close();
                const bool opens = mBuildType == 1 ? runComputed(query) : !mSqlQuery.isEmpty();
                const ReportDispatch::Row* computed = mBuildType == 1 ? ReportDispatch::Find(mGridType) : nullptr;
                lblWholeShop->setVisible(computed && ReportDispatch::CountsWholeShop(*computed) &&
                                         !ReportScope::ColumnsCondition({QStringLiteral("Customer"), QStringLiteral("Vender")}).isEmpty());
                if (opens) {
                    if (mBuildType != 1) {
                        // A stored query is read a page at a time in the database,
                        // read-only: it is the user's text, it may read, never write.
                        const ReportSql::QueryParts parts = ReportSql::BuildQueryParts(storedQuery());
                        mRsRpt.reset();
                        mPages.Open(*gDbAdo, parts.body, parts.orderBy, parts.rowKey);
                        query = mPages.Statement();
                    } else {
                        mRsRpt = gDbAdo->OpenReadOnly(query);
                        if (!mRsRpt) throw std::runtime_error(failedQuery(gDbAdo->LastErrorText()));
                        ReportScope::LimitResult(*mRsRpt);
                        mRsRpt = ReportScope::Released(mRsRpt, mdlGridEx::CostColKeysOf(mGridType));
                    }
                    ok = loadResult(mShowXJ != 0, mShowZJ != 0);
                    tellIfEmpty();
                    if (Vb::Val(mChartType) > 0) LoadCharToGrid(msChartRpt, WholeResult().get());
                } else if (mBuildType == 1) {
                    // An analysis reads every party; its rows of the groups
                    // the user may not see leave the grid and its totals.
                    if (mRsRpt && ReportScope::LimitResult(*mRsRpt))
                        ok = mdlGridEx::LoadGridByRsSum(*grdPage, *mRsRpt, gridHolds(*grdPage, u"小计："),
                                                        gridHolds(*grdPage, u"合计："), true, mMegre, 0, 0);
                    ReportScope::LimitGrid(*grdPage);  // the analyses that fill the grid alone
                }
                // Costs and gains stay out of the grid, its prints and its exports
                // for a user without the cost right, whatever the report computed.
                if (!opens && mBuildType == 1)
                    mRsRpt = ReportScope::Released(mRsRpt, mdlGridEx::CostColKeysOf(mGridType));
                mdlGridEx::HideWithheldCostCols(*grdPage, mGridType);
            }
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(this, QStringLiteral("LoadRsToGrid"),
                                 QStringLiteral("lAnlyType=") + QString::number(lngAnlyID) + QStringLiteral(" , Err.Description"), e);
            busy.reset();
            Ui::MsgBox(QString::fromStdString(e.what()), Ui::Buttons::Ok, Ui::Icon::Warning);
        }
    }
    if (!ok)
        mdlFile::WriteErrLog(this, QStringLiteral("LoadRsToGrid"), QStringLiteral("SQL=") + query + QStringLiteral(" ,  Err.Description"),
                             QString());
}

// A run whose conditions match no row says so on the page bar, rather than
// leaving an empty grid without a word.
void frmReport::tellIfEmpty() {
    const int rows = mPages.IsOpen() ? recordCount() : (mRsRpt ? mRsRpt->RecordCount() : 0);
    if (rows > 0) return;
    showPageBar(true);
    lblPageInfo->setText(QStringLiteral("没有符合条件的记录，请检查查询条件"));
}

// The caption of the current page, with the page count of the last run.
void frmReport::writePageCaption() {
    lblPageInfo->setText(QStringLiteral("当前页[%1]共[%2]页：共[%3]条记录")
                             .arg(mPageNo)
                             .arg(mPageCount)
                             .arg(recordCount()));
}

void frmReport::tbrPage_ButtonClick(const QString& key) {
    try {
        if (!mRsRpt && !mPages.IsOpen()) throw std::runtime_error("没有报表结果");
        if (recordCount() <= 0) Ui::MsgBox(QStringLiteral("无数据库记录"), Ui::Buttons::Ok, Ui::Icon::None);
        if (key == QLatin1String("First")) {
            mPageNo = 1;
        } else if (key == QLatin1String("Next")) {
            if (mPageNo == mPageCount) {
                Ui::MsgBox(QStringLiteral("已经是最末页了"), Ui::Buttons::Ok, Ui::Icon::Information);
                return;
            }
            ++mPageNo;
        } else if (key == QLatin1String("Pre")) {
            if (mPageNo == 1) {
                Ui::MsgBox(QStringLiteral("已经是最前页了"), Ui::Buttons::Ok, Ui::Icon::Information);
                return;
            }
            --mPageNo;
        } else if (key == QLatin1String("Last")) {
            mPageNo = mPageCount;
        }
        if (mPages.IsOpen())
            loadDatabasePage(mShowXJ != 0, mShowZJ != 0, 0);
        else
            mdlGridEx::LoadGridByRsSum(*grdPage, *mRsRpt, mShowXJ != 0, mShowZJ != 0, true, 0, mPageNo, mPageSize);
        writePageCaption();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrPage_ButtonClick"), {}, e);
    }
}

void frmReport::txtPageSize_Change() { mPageSize = wholeNumberOf(txtPageSize->text()); }
