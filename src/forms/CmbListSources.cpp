/*
 * Fills a drop-down by trying a chain of sources keyed on the lower-case base name of the field.
 * LoadCmbList calls FillSource, which adds fixed entries or table rows and answers whether the
 * fill is finished; if it is not, GeneralList appends the list that Pub_TypeList defines under the
 * answered code or the field name. The fills append, so a box can hold fixed entries followed by
 * database rows. Table rows go through the shared combo loaders, which also restore the saved list
 * position, so any selection made here has to come after them.
 */
#include "forms/CmbListSources.h"

#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "forms/ComboLoaders.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "users/DataScope.h"

#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <initializer_list>
#include <optional>

// The value 1 makes the "customer" list read Member instead of Pub_Customer.
int gIsSoftID22 = 0;

namespace mdlSystem {

namespace {

// The text is UTF-8. The number reaches the box only when AddFixed is called with withData, so in
// the other lists the zeros have no effect.
struct Entry {
    const char* text;
    int data;
};

void AddFixed(QComboBox& box, std::initializer_list<Entry> entries, bool withData) {
    for (const Entry& e : entries) {
        // The code is stored at the index AddItem returned, which keeps it with its own text when
        // the box already holds entries.
        const int at = FormCtrl::AddItem(box, QString::fromUtf8(e.text));
        if (withData) FormCtrl::SetItemData(box, at, e.data);
    }
}

void SelectFirst(QComboBox& box) {
    if (box.count() > 0) FormCtrl::SetListIndex(box, 0);
}

void BySql(QComboBox& box, const QString& sql, DbLink* db = nullptr, const QString& shown = QStringLiteral("Name")) {
    if (!db) db = gDbAdo.get();
    if (!db) return;
    // An empty name makes the loader build one from the window and the box, so each box keeps its
    // own saved position.
    QString regName;
    mdlControl::LoadComboListBySql(&box, *db, sql, shown, regName, true);
}

// The statement built for the table sorts by OrderNo and shows Name, so the table needs both
// columns.
void ByTable(QComboBox& box, const char* table) {
    if (!gDbAdo) return;
    QString regName;
    mdlControl::LoadComboListByTable(&box, *gDbAdo, QString::fromLatin1(table), QStringLiteral("Name"), regName, true);
}

// The list of a Pub_TypeList code: its own table, or its Pub_TypeDetail rows.
void GeneralList(QComboBox& box, const QString& listCode, const QString& source) {
    if (!gDbAdo) return;
    // Both sides of the comparison are put in lower case, so "HeadShip" and "headship" find the
    // same list.
    const QString code = Sql::Text(listCode.toLower());
    const RecordsetPtr def = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_TypeList Where LCase(Code) =") + code);
    // A name without a Pub_TypeList row leaves the box as the earlier steps filled it.
    if (!def || def->IsEOF()) return;
    const QString table = def->ValueOr(QStringLiteral("tblName")).toString().trimmed();
    // With no table named, the list's rows are the Pub_TypeDetail rows whose ObjID is the list's
    // ID. Otherwise the named table is read whole and must have an OrderNo column.
    const QString sql =
        table.isEmpty()
            ? QStringLiteral("SELECT D.*, L.Code FROM Pub_TypeDetail AS D INNER JOIN Pub_TypeList AS L ON D.ObjID = L.ID "
                             " Where LCase(L.Code) =") + code + QStringLiteral(" Order By L.OrderNo,D.OrderNo")
            : QStringLiteral("SELECT * From ") + Sql::Name(table) + QStringLiteral(" Order By  OrderNo");
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("LoadCmbList"), sql, gDbAdo->LastErrorText());
        return;
    }
    // Only detail rows get item data and supply the tag; rows of a list's own table add just their
    // text. A definition that names Pub_TypeDetail itself counts as detail rows.
    const bool detailRows = table.isEmpty() || table.toLower() == QStringLiteral("pub_typedetail");
    int objId = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int at = FormCtrl::AddItem(box, rs->ValueOr(QStringLiteral("Name")).toString());
        if (!detailRows) continue;
        // The test is on the field's base name, not on the list code, so another field that uses
        // the same list still gets the row's ID.
        const QString dataColumn = source == QStringLiteral("memcerttype") ? QStringLiteral("Data") : QStringLiteral("ID");
        FormCtrl::SetItemData(box, at, Vb::RoundToLong(Vb::Val(rs->ValueOr(dataColumn).toString())));
        objId = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("ObjID")).toString()));
    }
    // The tag is the ObjID of the last row read. It is "0" when there were no rows or when they
    // came from the list's own table.
    FormCtrl::SetTag(&box, QString::number(objId));
    // The code arrives as "SFKMode" from FillSource or in the caller's own spelling, hence the
    // comparison without regard to case.
    if (listCode.compare(QStringLiteral("sfkmode"), Qt::CaseInsensitive) == 0) SelectFirst(box);
}

// The input layouts of the edition: gDBIDIndex is a list of ids from the
// system database; anything else leaves the statement empty so that it fails.
QString LayoutIdList() {
    static const QRegularExpression ids(QStringLiteral("^[0-9 ,]*$"));
    // The ids go into the statement without quoting, so only digits, spaces and commas may pass.
    return ids.match(gDBIDIndex).hasMatch() ? gDBIDIndex : QString();
}

// The fixed and table sources. Nothing when the general list follows with
// the field name as passed, else the list code it follows with, or "" when
// the source ends the fill.
std::optional<QString> FillSource(QComboBox& box, const QString& s, int lngType) {
    // Names are compared exactly with a field name already in lower case, so a name added to the
    // chain must be written in lower case too. The first match wins.
    const auto is = [&s](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (s == QLatin1String(n)) return true;
        return false;
    };
    // An empty string inside the optional means the fill is finished. It is not the same as
    // std::nullopt, which sends the field name on to the general list.
    const QString ends;
    // Nothing is added and the general list is not asked either.
    if (is({"clcode"})) return ends;
    if (is({"clgy"})) { AddFixed(box, {{"有", 0}, {"无", 0}}, false); return ends; }
    if (is({"authstatus"})) { AddFixed(box, {{"未提交/未通过", 0}, {"等待办理", 0}, {"办理审结", 0}}, false); return ends; }
    if (is({"jffrom"})) { AddFixed(box, {{"上级调拨", 0}, {"本级自筹", 1}}, true); return ends; }
    if (is({"checkflag"})) { AddFixed(box, {{"未审核", 0}, {"已审核", 1}}, true); return ends; }
    if (is({"flowcurstep"})) {
        // Any other context takes its steps from the general list under the field's own name.
        if (lngType != 6085) return std::nullopt;
        BySql(box, QStringLiteral("Select * From OA_FlowDetail where ObjID=1 Order By OrderNo"));
        return ends;
    }
    // Three entries share the code 2, so only their text tells them apart.
    if (is({"action"})) { AddFixed(box, {{"Login", 1}, {"增加操作", 2}, {"修改操作", 2}, {"删除操作", 2}}, true); return ends; }
    if (is({"jcstate"})) { AddFixed(box, {{"进行中", 1}, {"已完成", 2}}, true); return ends; }
    if (is({"dftpricetype"})) { AddFixed(box, {{"缺省售价", 0}, {"价格1", 1}, {"价格2", 2}, {"最近客户售价", 3}}, true); return ends; }
    if (is({"billman"})) {
        BySql(box, QStringLiteral("Select * From Sys_Users Where ParentID<>0 Order By OrderNo"));
        // Set after the rows are loaded, because loading restores the saved list position and
        // would replace the user name.
        FormCtrl::SetText(box, gUserName);
        return ends;
    }
    if (is({"jsstate"})) { AddFixed(box, {{"闲", 0}, {"忙", 0}, {"休假", 0}}, false); return ends; }
    if (is({"periodunit"})) {
        // Type 6060 offers only 小时 and 公里 and starts on 小时; other types offer all five units and
        // start on 日.
        if (lngType != 6060) AddFixed(box, {{"日", 0}, {"月", 0}, {"年", 0}}, false);
        AddFixed(box, {{"小时", 0}, {"公里", 0}}, false);
        SelectFirst(box);
        return ends;
    }
    if (is({"tjyear"})) {
        const int year = QDate::currentDate().year();
        // Gives thirteen entries, the current year and the twelve after it: 2024 would list 2024
        // to 2036, each with the year as its item data.
        for (int y = year; y <= year + 12; ++y) FormCtrl::SetItemData(box, FormCtrl::AddItem(box, QString::number(y)), y);
        return ends;
    }
    if (is({"tjmonth", "lxmonth", "gzmonth"})) {
        for (int m = 1; m <= 12; ++m) FormCtrl::SetItemData(box, FormCtrl::AddItem(box, QString::number(m)), m);
        // "gzmonth" goes on to the general list, whose entries then follow the twelve months.
        return s == QStringLiteral("gzmonth") ? std::nullopt : std::optional<QString>(ends);
    }
    if (is({"yxstate"})) { AddFixed(box, {{"正在运行", 0}, {"结束", 1}}, true); return ends; }
    if (is({"jhtype"})) { AddFixed(box, {{"固定时间循环", 0}, {"按运转时间循环", 1}, {"单次计划", 2}}, true); return ends; }
    if (is({"jhstate"})) {
        AddFixed(box, {{"结束", 0}, {"有效", 1}, {"已过期计划", 2}, {"今日计划", 3}, {"明日计划", 4}, {"30日内计划", 5},
                       {"更长时间计划", 6}}, true);
        return ends;
    }
    if (is({"fttype"})) { AddFixed(box, {{"按材料金额", 0}, {"按产品数量", 1}, {"手动分摊", 2}, {"按耗用工时", 3}}, true); return ends; }
    // A room's state: 可供 0 to 停用 6, as the grids list them; a new room is 可供.
    if (is({"state"})) {
        AddFixed(box, {{"可供", 0}, {"开单", 1}, {"预订", 2}, {"整理清洁", 3}, {"维修", 4}, {"保留", 5}, {"停用", 6}}, true);
        SelectFirst(box);
        return ends;
    }
    if (is({"rzstate"})) { AddFixed(box, {{"已经离店", 0}, {"正在消费", 1}}, true); return ends; }
    // Several field names share one list here: the returned code replaces the field name when
    // GeneralList looks up Pub_TypeList.
    if (is({"headship", "oldheadship", "newheadship"})) return QStringLiteral("HeadShip");
    if (is({"sex"})) { AddFixed(box, {{"男", 0}, {"女", 0}}, false); SelectFirst(box); return ends; }
    // The codes are not the list positions: 费用类 stands at index 2 but carries 7, so code that
    // reads the choice must use the item data.
    if (is({"mtltype"})) { AddFixed(box, {{"一般商品类", 0}, {"菜品类(经营性)", 3}, {"费用类", 7}}, true); SelectFirst(box); return ends; }
    if (is({"useflag"})) { AddFixed(box, {{"可用", 0}, {"不可用", 0}}, false); SelectFirst(box); return ends; }
    if (is({"inck", "outck", "ckname", "ckset"})) {
        QString filter;
        try {
            filter = GetGroupFilterSql(QStringLiteral("JXC_CK"), QStringLiteral("ID"));
        } catch (const std::exception&) {
        }
        if (filter.isEmpty()) {
            BySql(box, QStringLiteral("Select * From JXC_CK   Order By OrderNo"));
        } else {
            // The filtered list replaces whatever the box held, even when the caller did not ask
            // for clearing.
            box.clear();
            BySql(box, QStringLiteral("Select * From JXC_CK where ") + filter + QStringLiteral("  Order By OrderNo"));
            // Overrides the position the loader has just restored; the unfiltered list keeps the
            // restored one.
            SelectFirst(box);
        }
        return ends;
    }
    if (is({"color"})) { BySql(box, QStringLiteral("Select * From FZ_Color Order By OrderNo")); return ends; }
    if (is({"sizeex"})) { BySql(box, QStringLiteral("Select * From FZ_Size Order By OrderNo")); return ends; }
    if (is({"jstype"})) { AddFixed(box, {{"往来结算", 0}, {"现款结算", 1}}, true); SelectFirst(box); return ends; }
    if (is({"memcardtype"})) { BySql(box, QStringLiteral("Select * From Mem_CardType Order By OrderNo")); return ends; }
    if (is({"tech", "zcname"})) return QStringLiteral("Tech");
    if (is({"pyzw"})) return QStringLiteral("headship");
    if (is({"zzmm"})) return QStringLiteral("Visage");
    // The fixed entries come first and stay selected, then the general list may append more under
    // the field's own name. The same holds for the other branches that select the first entry and
    // return std::nullopt.
    if (is({"jcflag", "jctype"})) { AddFixed(box, {{"奖励", 1}, {"惩罚", -1}, {"请假", -2}}, true); SelectFirst(box); return std::nullopt; }
    if (is({"jcexecflag", "execflag"})) { AddFixed(box, {{"计划", 0}, {"执行", 1}, {"取消", -1}}, true); SelectFirst(box); return std::nullopt; }
    if (is({"sktype"})) { AddFixed(box, {{"应收款", 0}, {"预收款", 1}, {"预收冲应收", 2}, {"应收转预收", 3}}, true); SelectFirst(box); return ends; }
    if (is({"fktype"})) { AddFixed(box, {{"应付款", 0}, {"预付款", 1}, {"预付冲应付", 2}, {"应付转预付", 3}}, true); SelectFirst(box); return ends; }
    if (is({"zjtype", "zjmethod"})) {
        AddFixed(box, {{"不计提折旧", 0}, {"平均年限法", 1}, {"年数总和法", 2}, {"双倍余额法", 3}}, true);
        SelectFirst(box);
        return ends;
    }
    if (is({"skmode", "fkmode"})) return QStringLiteral("SFKMode");
    if (is({"inaccount", "outaccount", "accountcode", "accountname"})) { BySql(box, QStringLiteral("Select * From Pub_Bank Order By OrderNo")); return ends; }
    if (is({"inouttype"})) { AddFixed(box, {{"入仓类", 1}, {"出仓类", -1}}, true); SelectFirst(box); return ends; }
    if (is({"stockio"})) { AddFixed(box, {{"转入", 1}, {"转出", -1}}, true); SelectFirst(box); return ends; }
    if (is({"invoicetype"})) { AddFixed(box, {{"收据", 0}, {"普通发票", 1}, {"增值税发票", 2}}, true); SelectFirst(box); return ends; }
    // Puts a blank choice with the code -1 ahead of the entries of the general list.
    if (is({"agiotype"})) { AddFixed(box, {{" ", -1}}, true); SelectFirst(box); return std::nullopt; }
    if (is({"agioflag"})) { AddFixed(box, {{"1 不启用打折", 0}, {"0 启用打折", 1}}, true); SelectFirst(box); return std::nullopt; }
    if (is({"zzcxtype"})) { AddFixed(box, {{"组装单", 0}, {"拆卸单", 1}}, true); SelectFirst(box); return ends; }
    if (is({"tktype"})) { AddFixed(box, {{"冲抵往来", 0}, {"退还货款", 1}}, true); SelectFirst(box); return ends; }
    if (is({"pzempman", "oldempman", "newempman", "empman"})) {
        BySql(box, QStringLiteral("Select Top 80 ID,Code,Name  From Sys_Users Order By ID"));
        return ends;
    }
    if (is({"customer", "j_corpname"})) {
        // Customers and suppliers in the order they were entered on every engine (a changed row moves on PostgreSQL).
        BySql(box, gIsSoftID22 == 1 ? QStringLiteral("Select Top 80 ID,Code,Name From Member")
                                    : QStringLiteral("Select Top 50 ID,Code,Name From Pub_Customer Where ") +
                                          VisibleGroupsCondition(QStringLiteral("Pub_CusGroup")) +
                                          QStringLiteral(" Order By ID"));
        return ends;
    }
    if (is({"vender", "fbvender", "y_corpname"})) {
        BySql(box, QStringLiteral("Select Top 80 ID,Code,Name From Pub_Vender Where ") +
                       VisibleGroupsCondition(QStringLiteral("Pub_VenGroup")) + QStringLiteral(" Order By ID"));
        return std::nullopt;
    }
    if (is({"certtype", "idclass"})) return QStringLiteral("certtype");
    if (is({"htsftype"})) { AddFixed(box, {{"收款", 1}, {"付款", -1}}, true); SelectFirst(box); return std::nullopt; }
    if (is({"marrystate"})) { AddFixed(box, {{"未婚", 0}, {"已婚", 1}, {"离异", 2}}, true); return ends; }
    if (is({"ztid"})) {  // the payroll schemes the user's group rights show
        BySql(box, QStringLiteral("Select * From GZ_ZTB Where ") + mdlSystem::VisibleGroupRows(QStringLiteral("GZ_ZTB")) +
                       QStringLiteral(" Order By OrderNo"));
        return std::nullopt;
    }
    if (is({"yhtype"})) { ByTable(box, "Mem_YHType"); return ends; }
    if (is({"memgrade"})) { ByTable(box, "Mem_Grade"); return ends; }
    if (is({"zzstate"})) { AddFixed(box, {{"在职", 0}, {"离职", 1}, {"复职", 2}}, true); return ends; }
    if (is({"pointtimea", "pointtimeb", "pointtimec"})) {
        // Gives 25 entries from "00:00:00" to "24:00:00" with the hour as item data; hour 7 is
        // padded to "07:00:00".
        for (int h = 0; h <= 24; ++h)
            FormCtrl::SetItemData(box, FormCtrl::AddItem(box, QStringLiteral("%1:00:00").arg(h, 2, 10, QLatin1Char('0'))), h);
        return ends;
    }
    // No part of the system fills a dictionary of rate kinds: the box stays as it is.
    if (is({"ratetype"})) return ends;
    if (is({"sizegroupid"})) {
        // The entry with the code 0 goes in before the rows, and the restored position counts it:
        // a saved 2 selects the second size group.
        AddFixed(box, {{"无尺码组设置", 0}}, true);
        BySql(box, QStringLiteral("Select * From FZ_SizeGroup "));
        return ends;
    }
    if (is({"colorgroupid"})) {
        AddFixed(box, {{"无颜色组设置", 0}}, true);
        BySql(box, QStringLiteral("Select * From FZ_ColorGroup "));
        return ends;
    }
    if (is({"changetype"})) {
        // A nonzero lngType narrows the list to one InOutType, so -1 lists only rows with
        // InOutType -1; 0 lists the rows of every type.
        BySql(box, lngType != 0 ? QStringLiteral("Select * From Pub_TypeDetail Where InOutType=") + Sql::Num(lngType) +
                                      QStringLiteral(" And ObjID=72 Order By OrderNo")
                                : QStringLiteral("Select * From Pub_TypeDetail Where  ObjID=72 Order By OrderNo"));
        return ends;
    }
    if (is({"sccj"})) { ByTable(box, "SC_CJB"); return std::nullopt; }
    if (is({"projname"})) {
        // Unless the setting is 1, project names come from the general list instead of the HTB
        // table.
        if (gHTProjName != 1) return std::nullopt;
        BySql(box, QStringLiteral("Select ID,Code,Name From HTB Order By BeginDate Desc "));
        return ends;
    }
    if (is({"flowid"})) { ByTable(box, "OA_FlowList"); return ends; }
    if (is({"dbid"})) {
        // The layouts are read through the system database link and shown by their Caption. With
        // an empty id list the statement fails, and the loader logs it and leaves the box alone.
        BySql(box, QStringLiteral("Select * From DBTblList Where ID In (") + LayoutIdList() + u')', gDbSys.get(),
              QStringLiteral("Caption"));
        return ends;
    }
    if (is({"department"})) {
        // Below database version 15 the departments come from the general list instead of
        // Sys_UGroup.
        if (gDBVer < 15) return std::nullopt;
        BySql(box, QStringLiteral("Select * From Sys_UGroup Order By ParentID,ID"));
        return ends;
    }
    if (is({"deptfirst"})) { BySql(box, QStringLiteral("Select * From Sys_UGroup Where ParentID=1 Order By ParentID,ID")); return std::nullopt; }
    if (is({"permid"})) { BySql(box, QStringLiteral("Select * From Sys_PermGroup Order By ParentID,ID")); return ends; }
    // A name with no branch above is looked up in Pub_TypeList as it was passed.
    return std::nullopt;
}

}  // namespace

void LoadCmbList(QComboBox* cmbList, const QString& strField, bool bClear, int lngType) {
    if (!cmbList) return;
    if (bClear) cmbList->clear();
    // The base name in lower case picks the source, while strField keeps its original form for the
    // general list.
    const QString source = mdlControl::GetBaseFieldName(strField).toLower();
    const std::optional<QString> next = FillSource(*cmbList, source, lngType);
    if (next && next->isEmpty()) return;
    GeneralList(*cmbList, next ? *next : strField, source);
}

}  // namespace mdlSystem
