/*
 * Fills a ListState from configuration rows. Init and InitEx both clear the earlier configuration
 * through begin, read their own row, set the display options and end in InitDBTbl. That step looks
 * its row up by the grid type then in the state, so it has to come last, and what it reads
 * replaces earlier values of the same fields. Rows come through firstRow, which turns a closed
 * connection and an empty result alike into a null pointer.
 */
#include "recordlist/ListSetup.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <cmath>

namespace ListSetup {
namespace {

const QString kPropTable = QStringLiteral("TabPropInfo");

RecordsetPtr firstRow(const QString& sql) {
    if (!gDbSys || !gDbSys->IsOpen()) return {};
    RecordsetPtr rs = gDbSys->OpenRecordset(sql);
    // Callers test only the pointer, so a result that is not null must hold a row and stand on the
    // first one.
    if (!rs || rs->RecordCount() < 1) return {};
    rs->MoveFirst();
    return rs;
}

// A column the row lacks leaves the value as it was.
void readText(const Recordset& rs, const char* field, QString& into) {
    const QString name = QLatin1String(field);
    if (rs.HasField(name)) into = rs.Value(name).toString();
}

void readNumber(const Recordset& rs, const char* field, int& into) {
    const QString name = QLatin1String(field);
    // The value is taken as text and rounded to the nearest whole number, halves away from zero; a
    // plain cast would cut the fraction off.
    if (rs.HasField(name)) into = int(std::lround(Vb::Val(rs.Value(name).toString())));
}

// Resets field by field from a fresh ListState, because assigning the whole struct would also wipe
// the caller's options, such as mlngSelState, and the window's mCtrlItems pointer.
void forgetConfiguration(ListState& st) {
    const ListState clean;
    st.mstrCaption = clean.mstrCaption;
    st.mstrTableGroup = clean.mstrTableGroup;
    st.mstrTableName = clean.mstrTableName;
    st.mstrViewName = clean.mstrViewName;
    st.mstrParentKey = clean.mstrParentKey;
    st.mstrTGField = clean.mstrTGField;
    st.mstrNavIndex = clean.mstrNavIndex;
    st.mstrPropIDList = clean.mstrPropIDList;
    st.mstrRptFileName = clean.mstrRptFileName;
    st.mstrInitTable = clean.mstrInitTable;
    st.mlngGridType = clean.mlngGridType;
    st.mlngGridTypeG = clean.mlngGridTypeG;
    st.mlngGridTypeDft = clean.mlngGridTypeDft;
    st.mlngOrderType = clean.mlngOrderType;
    st.mCurGroupIndex = clean.mCurGroupIndex;
    st.mstrNodeIndexs = clean.mstrNodeIndexs;
    st.mstrNavNodeText = clean.mstrNavNodeText;
    // The loaded rows, the page numbers and the statement text go together, so that none of them
    // describes a list that is no longer set up.
    st.mAdoRs.reset();
    st.mAdoRsPage.reset();
    st.mPages.Close();
    st.mlngPageCount = st.mlngPageNo = 0;
    st.mstrListSql.clear();
}

void begin(ListState& st, int lType, QObject* frmP) {
    // Must come first: it sets the grid type to 0 and would undo the preset below.
    forgetConfiguration(st);
    st.mlngSoftID = lType;
    st.mfrmParent = frmP;
    // With a parent, lType 5 presets grid type 15, which stands when the row is missing or has no
    // GridType column. Without a parent the preset stays 0.
    if (frmP) st.mlngGridType = lType + 10;
}

}  // namespace

void Init(ListState& st, int lType, QObject* frmP) {
    begin(st, lType, frmP);
    // For id 0 the state stays cleared, and neither the display options nor InitDBTbl are reached.
    if (st.mlngSoftID == 0) return;
    if (RecordsetPtr rs = firstRow(QStringLiteral("select *  From SoftParm where SoftID= ") + Sql::Num(lType))) {
        readText(*rs, "Caption", st.mstrCaption);
        readText(*rs, "TableGroup", st.mstrTableGroup);
        readText(*rs, "TableName", st.mstrTableName);
        readText(*rs, "ViewName", st.mstrViewName);
        readText(*rs, "ParentKey", st.mstrParentKey);
        readNumber(*rs, "GridType", st.mlngGridType);
        st.mstrPropTable = kPropTable;
        readText(*rs, "StrNavIndex", st.mstrNavIndex);
    }
    st.mbShowNav = true;
    st.mbShowProp = true;
    // A caller's fixed condition does not survive a set-up, so it has to be set after this call.
    st.mstrSqlCont.clear();
    st.mlngHideToolBar = 0;
    InitDBTbl(st);
}

void InitEx(ListState& st, int lType, const QString& strTable, QObject* frmP) {
    begin(st, lType, frmP);
    if (st.mlngSoftID == 0) return;
    const QString table = strTable.isEmpty() ? QStringLiteral("TypeList") : strTable;
    // Only the three configuration tables are read: the name reaches SQL.
    const bool known = table == QLatin1String("TypeList") || table == QLatin1String("DBTblList") ||
                       table == QLatin1String("OrderList");
    RecordsetPtr rs = known ? firstRow(QStringLiteral("Select *  From ") + table + QStringLiteral(" where ID= ") +
                                       Sql::Num(lType))
                            : RecordsetPtr();
    // An unknown table name ends like a missing row: the cleared values and the preset grid type
    // stay, and the rest of the set-up still runs.
    if (rs) {
        readText(*rs, "Name", st.mstrCaption);
        readText(*rs, "TableGroup", st.mstrTableGroup);
        st.mstrInitTable = table;
        if (table == QLatin1String("DBTblList") || table == QLatin1String("OrderList")) {
            if (table == QLatin1String("OrderList")) readNumber(*rs, "OrderType", st.mlngOrderType);
            // Read after Name, so the Caption column wins wherever the row has one, even when its
            // text is empty.
            readText(*rs, "Caption", st.mstrCaption);
            // TGField is read twice, here as the parent key and below as mstrTGField, which
            // InitDBTbl may replace without touching the parent key.
            readText(*rs, "TGField", st.mstrParentKey);
            readText(*rs, "tblName", st.mstrTableName);
            readText(*rs, "TableView", st.mstrViewName);
            readText(*rs, "TGField", st.mstrTGField);
            if (table == QLatin1String("OrderList")) readText(*rs, "StrNavIndex", st.mstrNavIndex);
        } else {
            readText(*rs, "ParentKey", st.mstrParentKey);
            readText(*rs, "TableName", st.mstrTableName);
            readText(*rs, "ViewName", st.mstrViewName);
        }
        readNumber(*rs, "GridType", st.mlngGridType);
        readNumber(*rs, "GridTypeG", st.mlngGridTypeG);
        readText(*rs, "PropIDList", st.mstrPropIDList);
        st.mstrPropTable = kPropTable;
    }
    st.mbShowNav = false;
    st.mbShowProp = true;
    st.mstrSqlCont.clear();
    st.mlngHideToolBar = 0;
    InitDBTbl(st);
}

void InitDBTbl(ListState& st) {
    // Stored before the version test, so the default is kept on every configuration version.
    st.mlngGridTypeDft = st.mlngGridType;
    if (gSysVer < 2) return;
    // The key is GridType, not ID, so this may be another row than the one InitEx read from
    // DBTblList.
    RecordsetPtr rs = firstRow(QStringLiteral("select *  From DBTblList where GridType= ") + Sql::Num(st.mlngGridType));
    if (!rs) return;
    readText(*rs, "StrNavIndex", st.mstrNavIndex);
    readNumber(*rs, "MsgID", st.mlngMsgID);
    readText(*rs, "RptFileName", st.mstrRptFileName);
    readText(*rs, "TGField", st.mstrTGField);
    readText(*rs, "PropIDList", st.mstrPropIDList);
}

}  // namespace ListSetup
