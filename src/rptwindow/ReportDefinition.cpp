// Setting the report window up for one report: its catalogue row into the
// window's variables, the condition panel, the option boxes, the template
// list, the chart page, the grid's layout and the condition fields; and the
// condition panels' starting dates.
#include "rptwindow/frmReport.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "formbind/SearchPanel.h"
#include "grid/GridComboList.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/ReportOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Shown when neither the template list nor the report's row gives a file name.
const QString kDefaultTemplate = QStringLiteral("默认报表");

// A column the row lacks (an older database) leaves the variable alone.
void readNumber(const Recordset& rs, const char* column, int& into) {
    const QString name = QString::fromLatin1(column);
    if (rs.HasField(name)) into = int(Vb::Val(rs.ValueOr(name).toString()));
}

void readText(const Recordset& rs, const char* column, QString& into) {
    const QString name = QString::fromLatin1(column);
    if (rs.HasField(name)) into = rs.ValueOr(name).toString();
}

// Each item shows its number with the unit and carries the bare number as data: a count of 4 with
// "季度" gives "1季度" to "4季度" with data 1 to 4. The index of -1 leaves no period chosen, where Qt
// would otherwise select the first item.
void fillPeriods(QComboBox* box, int count, const QString& unit) {
    if (!box) return;
    box->clear();
    for (int i = 1; i <= count; ++i) box->addItem(QString::number(i) + unit, i);
    box->setCurrentIndex(-1);
}

// Either control may be absent. The text is written last, so the box ends on the given year.
void setYear(QLineEdit* year, UpDown* spin, int value) {
    if (spin) spin->setValue(value);
    if (year) year->setText(QString::number(value));
}

}  // namespace

// Gives every condition panel its starting state: panels 0, 2, 3 and 4 a date span, panels 1, 5
// and 6 the current year, and of these 1 and 6 also a list of periods.
void frmReport::SetPanelDefaults() {
    // The clock is read once, so all panels start from the same moment even when this runs across
    // midnight.
    const QDateTime now = now_();
    for (int i : {0, 2, 3, 4}) {
        const ReportOptions::Span span = ReportOptions::PanelDefault(i, now, mDayTimeStart);
        dtpStart[size_t(i)]->setDateTime(span.start);
        dtpEnd[size_t(i)]->setDateTime(span.end);
    }
    // The year spinners start at the current year too, so that a step moves
    // from the year shown.
    for (int i : {1, 5, 6}) setYear(txtYear[size_t(i)], UpDownYear[size_t(i)], now.date().year());
    fillPeriods(cmbPeriod[1], 12, QStringLiteral("月"));
    fillPeriods(cmbPeriod[6], 4, QStringLiteral("季度"));
}

// Sets the window up for one report in a fixed order: the row into the variables, then the boxes
// and dates that depend on its grid type, the template, the panel, the grid and last the condition
// fields. bShowSqlCon false leaves the panels' visibility alone. Errors are logged and not passed
// on, which can leave the set-up done only in part.
void frmReport::InitAnlyInfo(int lngAnlyID, bool bShowSqlCon) {
    try {
        // Hidden before anything is read, so the early returns below do not leave another report's
        // boxes on show.
        for (QCheckBox* b : {chkUnitHB, chkShowZero, chkQMShowZero, chkShowUnExec, chkShowSizeColor, chkShowPiHao,
                             chkNotShowDel, chkHideBF})
            b->hide();
        chkShowXJ->show();
        chkShowZJ->show();
        if (!gDbSys) return;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mTablName) +
                                                      QStringLiteral(" Where ID=") + Sql::Num(lngAnlyID));
        // Without a row there is nothing to set up: the chart page and all condition panels go,
        // and the variables keep their values.
        if (!rs || rs->IsEOF()) {
            collapseTabs(true);
            for (QWidget* panel : frameSql) panel->hide();
            return;
        }
        // The row's own ID becomes the current report; chooseTemplate, writeTotalsFlag and the
        // toolbar commands all work from mAnlyType.
        readNumber(*rs, "ID", mAnlyType);
        readNumber(*rs, "GridType", mGridType);
        readText(*rs, "SqlQuery", mSqlQuery);
        readNumber(*rs, "SqlConType", mSqlConType);
        readText(*rs, "RptFileName", mRptFileName);
        readText(*rs, "TblName", mTblName);
        readText(*rs, "DateCode", mDateCode);
        readText(*rs, "Name", mAnlyName);
        readNumber(*rs, "BuildType", mBuildType);
        readNumber(*rs, "IsTip", mIsTip);
        // Read through a local that starts at 0, so a row without the column means no chart, while
        // the other variables would keep the previous report's value. The window holds the type as
        // text.
        int chart = 0;
        readNumber(*rs, "ChartType", chart);
        mChartType = QString::number(chart);
        readNumber(*rs, "ShowXJ", mShowXJ);
        readNumber(*rs, "ShowZJ", mShowZJ);
        readNumber(*rs, "TipDays", mTipDays);

        chkShowXJ->setChecked(mShowXJ != 0);
        chkShowZJ->setChecked(mShowZJ != 0);
        chkShowZero->setChecked(mShowZero != 0);
        chkUnitHB->setChecked(mUnitHB != 0);
        showPageBar(false);
        // Cleared for every report and set again below only for the grid types that page.
        mPaged = 0;

        const ReportOptions::Boxes boxes = ReportOptions::BoxesFor(mGridType);
        chkUnitHB->setVisible(boxes.unitHB);
        chkQMShowZero->setVisible(boxes.qmShowZero);
        chkShowSizeColor->setVisible(boxes.showSizeColor);
        chkNotShowDel->setVisible(boxes.notShowDel);
        chkShowUnExec->setVisible(boxes.showUnExec);
        chkShowZero->setVisible(boxes.showZero);
        chkHideBF->setVisible(boxes.hideBF);
        chkShowXJ->setVisible(boxes.totals);
        chkShowZJ->setVisible(boxes.totals);
        // The range is tested before the index is used: a type of -1 cast to size_t would be a
        // huge index. The last test is for panels that have no pickers.
        const bool datePanel = mSqlConType >= 0 && mSqlConType < kPanels && dtpStart[size_t(mSqlConType)];
        // A panel without date pickers keeps its year and period: the row is
        // set up to the end all the same.
        if ((boxes.monthToDate || boxes.yearToDate) && datePanel) {
            // Month to date wins if a grid type asks for both spans.
            const ReportOptions::Span span = boxes.monthToDate ? ReportOptions::MonthToDate(now_(), mDayTimeStart)
                                                               : ReportOptions::YearToDate(now_(), mDayTimeStart);
            dtpStart[size_t(mSqlConType)]->setDateTime(span.start);
            dtpEnd[size_t(mSqlConType)]->setDateTime(span.end);
        }
        if (boxes.paged) mPaged = 1;
        chkShowPiHao->hide();
        mShowPiHao = 0;
        arrangeOptions();
        if (!mShowNav) setWindowTitle(mAnlyName);
        mTipDays = ReportOptions::TipDaysOf(mTipDays);

        // Needs mAnlyType and mRptFileName from the row, so it comes after the reading above.
        chooseTemplate();

        if (bShowSqlCon) {
            // All are hidden first, then the report's own is shown; a type outside the panels
            // shows none.
            for (QWidget* panel : frameSql) panel->hide();
            if (mSqlConType >= 0 && mSqlConType < kPanels) frameSql[size_t(mSqlConType)]->show();
        }
        collapseTabs(Vb::Val(mChartType) == 0);
        // A reminder report looks from the present moment, so both ends become now. This comes
        // after the month and year spans above and replaces them.
        if (mIsTip == 1 && datePanel) {
            const QDateTime now = now_();
            dtpStart[size_t(mSqlConType)]->setDateTime(now);
            dtpEnd[size_t(mSqlConType)]->setDateTime(now);
        }
        mdlGridEx::InitGrid(grdPage, mGridType, true, 0);
        mdlGridEx::InitGridComboList(*grdPage, mGridType, false);
        txtSql->setPlainText(mSqlQuery);

        // Each report gets a new set of condition fields. The old one is emptied and replaced
        // before connectFields runs, and only then are the new fields made from the grid type.
        if (mCtrlItems) mCtrlItems->Clear();
        mCtrlItems = std::make_unique<ControlItems>();
        connectFields();
        mdlControl::InitDynamicControlSql(mCtrlItems.get(), this, frameSQLCon, mGridType,
                                          mdlControl::ReportConditions);
        // Every group field lists the groups the user may see, under "所有".
        for (ControlItem* field : mCtrlItems->Fields()) {
            // Possible only now, as InitDynamicControlSql has just made the fields.
            if (!mdlControl::IsGroupField(field->FieldName)) continue;
            field->IsLoadList = false;
            loadGroupTree(*field);
        }
        // Set last, so a set-up that fails on the way does not raise it.
        mAnlyLoaded = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("InitAnlyInfo"), {}, e);
    }
}

// Fills the template list and settles which file the report prints with: the listed template
// remembered for this report if there is a list, else the name in the report's row, else the
// default name. It uses gDbSys unchecked, so the caller must have made sure of it, as InitAnlyInfo
// does.
void frmReport::chooseTemplate() {
    // Clearing and filling would otherwise fire the box's change signals for entries nobody chose.
    cmbFile->blockSignals(true);
    cmbFile->clear();
    cmbFile->setEditText(mRptFileName);
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From AnlyDftRptFile Where ObjID=") +
                                                  Sql::Num(mAnlyType) + QStringLiteral(" Order By OrderNo"));
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        cmbFile->addItem(rs->ValueOr(QStringLiteral("FileName")).toString(), rs->ValueOr(QStringLiteral("ID")));
    cmbFile->blockSignals(false);
    if (cmbFile->count() > 0) {
        const int kept = int(Vb::Val(mdlReg::GetRegSetting(ReportOptions::TemplateSettingKey(mAnlyType), 0).toString()));
        // The remembered position may be older than the list: with three templates a kept 5
        // becomes 2, and a negative one becomes 0.
        cmbFile->setCurrentIndex(std::clamp(kept, 0, cmbFile->count() - 1));
        // The listed name replaces the one read from the report's row.
        mRptFileName = cmbFile->currentText();
    }
    if (cmbFile->currentText().isEmpty()) cmbFile->setEditText(kDefaultTemplate);
    if (mRptFileName.isEmpty()) mRptFileName = cmbFile->currentText();
}

// Saves one flag in the current report's catalogue row. The column name goes into the statement as
// it is, so callers must pass a fixed name and never user input.
void frmReport::writeTotalsFlag(const char* column, int value) {
    if (!gDbSys) return;
    gDbSys->ExecuteSql(QStringLiteral("Update ") + Sql::Name(mTablName) + QStringLiteral("  Set ") +
                       QString::fromLatin1(column) + QStringLiteral(" = ") + Sql::Num(value) +
                       QStringLiteral(" Where ID=") + Sql::Num(mAnlyType));
}

// The grid call takes hidden, not shown, hence the negation.
void frmReport::showGridColumns(const QStringList& keys, bool shown) {
    for (const QString& key : keys) mdlGridEx::SetGridColHidden(*grdPage, key, !shown);
}
