/*
 * Fills drop-down fields when they get the focus and answers Enter in fields whose text is checked
 * against a table. LoadFieldListOnFocus sends image combos to LoadFieldTreeOnFocus and combo boxes
 * to LoadList, which picks a source by the lower-case base name. IsLoadList on the field marks a
 * finished load, so the work is done once; the discount kinds bypass that flag because they depend
 * on another field. FieldKeyPressLookup ends in Lookup or GrossTotal. Regions are read through
 * gDbSys and the other queries built here through gDbAdo; a null connection skips the query.
 */
#include "formbind/FieldFocus.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "forms/CmbListSources.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItems.h"
#include "forms/FieldNames.h"
#include "formbind/FieldActions.h"
#include "grid/GridPopList.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/ImageCombo.h"
#include "trees/GroupTreeLoad.h"
#include "users/DataScope.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QSet>

namespace mdlControl {

namespace {

void LoadBySql(ControlItem& item, DbLink* db, const QString& sql, bool restorePos) {
    if (!db) return;
    QString regName;
    LoadComboListBySql(item.cmbBox, *db, sql, QStringLiteral("Name"), regName, restorePos);
}

// The names a list shows, in order.
QStringList entriesOf(const QComboBox& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.itemText(i);
    return out;
}

// The member discount kinds follow the card kind. A list that already
// shows the card's kinds is left as it is: reloading it would throw away
// the kind chosen (and empty the list while the user has it open).
void LoadDiscountKinds(ControlItems& items, ControlItem& item) {
    // Without a memcardtype combo or a database there is no kind to follow, so the list and the
    // enabling stay as they are.
    ControlItem* card = items.GetItem(QStringLiteral("memcardtype"));
    if (!card || !card->cmbBox || !gDbAdo) return;
    const QString kind = card->cmbBox->currentText();
    const bool stored = kind == QStringLiteral("储值卡"), counted = kind == QStringLiteral("计次卡");
    // A card text other than the three known kinds, an empty one included, changes nothing. From
    // here on, neither stored nor counted means 折扣卡, which has no discount kinds: its list ends
    // empty and the fields are disabled.
    if (!stored && !counted && kind != QStringLiteral("折扣卡")) return;
    const QString sql = QStringLiteral("Select * From Mem_YHType Where YHType") +
                        (stored ? QStringLiteral("<>3") : QStringLiteral("=3")) + QStringLiteral(" Order By OrderNo");
    // The expected names are read without touching the combo, so they can be compared with what it
    // shows. For 折扣卡 the query is skipped and the expected list is empty.
    QStringList kinds;
    if (stored || counted)
        if (const RecordsetPtr rs = gDbAdo->OpenRecordset(sql))
            for (; !rs->IsEOF(); rs->MoveNext()) kinds << rs->ValueOr(QStringLiteral("Name")).toString();
    // Enabling comes before the comparison below, because it must follow the card even when the
    // list is already right and the method returns early.
    item.SetEnabled(stored || counted);
    for (const char* name : {"pwd", "pwdex"})
        if (ControlItem* f = items.GetItem(QString::fromLatin1(name))) f->SetEnabled(stored || counted);
    if (entriesOf(*item.cmbBox) == kinds) return;
    const QString shown = item.cmbBox->currentText();  // a stored member's kind stays shown
    item.cmbBox->clear();
    if (stored || counted) LoadBySql(item, gDbAdo.get(), sql, true);
    if (const int at = shown.isEmpty() ? -1 : item.cmbBox->findText(shown); at >= 0) item.cmbBox->setCurrentIndex(at);
}

// Loads the list by the base name; false when the name keeps the text that
// loading left.
bool LoadList(ControlItem& item, const QString& base, int listArg) {
    const auto cmbList = [&](const QString& list, int arg) { mdlSystem::LoadCmbList(item.cmbBox, list, true, arg); };
    // Region names are tried first; true from there means the name was handled, even with no
    // region database, so it does not fall through to the field lists below.
    if (item.cmbBox && LoadRegionList(*item.cmbBox, base)) return true;
    if (base == QStringLiteral("corptype") || base == QStringLiteral("corpkind"))
        cmbList(QStringLiteral("CorpKind"), 0);
    else if (base == QStringLiteral("primarybusiness") || base == QStringLiteral("trade") ||
             base == QStringLiteral("corpindustry"))
        cmbList(QStringLiteral("trade"), 0);
    else if (base == QStringLiteral("nation"))
        cmbList(QStringLiteral("nation"), 0);
    else if (QSet<QString>{"empman", "reqman", "pzempman", "oldempman", "newempman"}.contains(base))
        LoadBySql(item, gDbAdo.get(),
                  QStringLiteral("Select Top 50 * From RS_Employee Where ") +
                      mdlSystem::VisibleGroupsCondition(QStringLiteral("RS_EmpGroup")),
                  true);
    else if (base == QStringLiteral("customer") || base == QStringLiteral("j_corpname"))
        LoadBySql(item, gDbAdo.get(),
                  gIsSoftID22 == 1 ? QStringLiteral("Select Top 50 * From Member Where  1=1")
                                   : QStringLiteral("Select Top 50 * From Pub_Customer Where ") +
                                         mdlSystem::VisibleGroupsCondition(QStringLiteral("Pub_CusGroup")),
                  false);
    else if (base == QStringLiteral("vender") || base == QStringLiteral("y_corpname"))
        LoadBySql(item, gDbAdo.get(),
                  QStringLiteral("Select Top 50 * From Pub_Vender Where ") +
                      mdlSystem::VisibleGroupsCondition(QStringLiteral("Pub_VenGroup")),
                  false);
    else if (base == QStringLiteral("dbid")) {
        // The whole field name, not the base name, selects this list. False tells
        // LoadFieldListOnFocus not to put the old text back.
        cmbList(item.FieldName, 0);
        return false;
    } else
        cmbList(base, listArg);
    return true;
}

// The rate is a percentage added to the net: 200 net at a rate of 25 gives (25 / 100 + 1) * 200 =
// 250. A form without a Cess field counts as rate 0, so the total equals the net; without SumNoTax
// nothing is written.
void GrossTotal(ControlItems& items) {
    ControlItem* net = items.GetItem(QStringLiteral("SumNoTax"));
    if (!net) return;
    ControlItem* rate = items.GetItem(QStringLiteral("Cess"));
    const double s = Vb::Val(net->Text());
    const double c = rate ? Vb::Val(rate->Text()) : 0;
    if (ControlItem* total = items.GetItem(QStringLiteral("TotalPrice"))) total->SetText(Vb::NumberText((c / 100 + 1) * s));
}

// table and column say where the typed text is searched. filter is a ready SQL condition placed
// after And, so it must not be empty: a table without a restriction passes 1=1.
struct LookupTable {
    QString table, column, filter;
};

void MoveFocusOn(ControlItem& item) {
    if (!item.mCtrl) return;
    if (QWidget* next = item.mCtrl->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
}

void Lookup(ControlItems& items, ControlItem& item, const LookupTable& t, bool vendor) {
    if (!gDbAdo) return;
    QString x = item.Text();
    RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t.table + QStringLiteral(" Where ") +
                                            t.column + u'=' + Sql::Text(x) + QStringLiteral(" And ") + t.filter);
    if (!rs) return;
    if (rs->RecordCount() == 0) {
        QWidget* under = item.TypingWidget();
        // name starts as the typed text and is what the field shows after a pick. When the pick
        // list answers false, the method ends before SetText.
        QString name = x;
        if (!under || !mdlGridEx::ShowPopCodeListByTextBoxEx(*under, x, t.table, name, t.filter)) return;
        item.SetText(name);
    }
    rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t.table + QStringLiteral(" Where Code=") + Sql::Text(x));
    if (!rs) return;
    if (rs->RecordCount() == 0) MoveFocusOn(item);
    if (vendor) FillVendorBankFields(GetBaseFieldName(item.FieldName).toLower(), items, *rs);
}

}  // namespace

bool LoadRegionList(QComboBox& list, const QString& base) {
    // Countries are the rows under ParentID 0; the provincial names share the rows under ParentID
    // 1.
    const bool country = base == QStringLiteral("corpcountry");
    if (!country && base != QStringLiteral("corpprovince") && base != QStringLiteral("jiguan")) return false;
    if (!gDbSys) return true;
    QString regName;
    LoadComboListBySql(&list, *gDbSys,
                       QStringLiteral("Select * From AreaGroup Where ParentID=") + (country ? u'0' : u'1') +
                           QStringLiteral(" Order By OrderNo"),
                       QStringLiteral("Name"), regName, false);
    return true;
}

void LoadFieldListOnFocus(ControlItems& items, ControlItem& item, int listArg) {
    if (item.ControlType == CtrlKind::ImageCombo) return LoadFieldTreeOnFocus(item);
    if (item.ControlType != CtrlKind::ComboBox || !item.cmbBox) return;
    // The text is taken before loading, since filling the combo can change what it shows; it goes
    // back afterwards unless LoadList answered false.
    const QString text = item.Text();
    const QString base = GetBaseFieldName(item.FieldName).toLower();
    if (base == QStringLiteral("corpcity")) return;
    // This must stand before the IsLoadList test: the kinds change with the card, so they are
    // compared again at each focus.
    if (base == QStringLiteral("yhtype")) return LoadDiscountKinds(items, item);
    if (item.IsLoadList) return;
    // Filling the list and putting the shown text back is no choice of the
    // user's: it must not reach the window as a click on an entry.
    const QSignalBlocker quiet(item.cmbBox);
    const bool restoreText = LoadList(item, base, listArg);
    // The flag goes up whatever the load brought, so the next focus returns at the test above and
    // leaves the list alone.
    item.IsLoadList = true;
    if (restoreText) item.SetText(text);
    // The province shown chosen quietly: its cities follow all the same, so
    // that choosing it again (no change of entry) still finds them there.
    if (base == QStringLiteral("corpprovince") && item.cmbBox->currentIndex() >= 0) FillCities(items, item, true);
}

void LoadFieldTreeOnFocus(ControlItem& item) {
    // LoadImageCombo also calls this when its tree is empty, so the type and null checks are made
    // here too and not left to LoadFieldListOnFocus.
    if (item.IsLoadList || item.ControlType != CtrlKind::ImageCombo || !item.cmbTree || !gDbAdo) return;
    // Another tree field leaves with IsLoadList still down, so its own loader, such as the one for
    // GroupID in InitDynamicControlSql, can still run.
    if (GetBaseFieldName(item.FieldName).toLower() != QStringLiteral("department")) return;
    item.cmbTree->Tag = QStringLiteral("sys_ugroup");
    mdlIndex::LoadIndexAllEx(*item.cmbTree, *gDbAdo, 1, 0, {}, false);
    item.IsLoadList = true;
}

void FieldKeyPressLookup(ControlItems& items, ControlItem& item, int& keyAscii) {
    if (keyAscii != 13) return;
    if (item.ControlType != CtrlKind::TextBox && item.ControlType != CtrlKind::ComboBox &&
        item.ControlType != CtrlKind::DTPicker)
        return;
    // The whole field name is compared here, not the base name, so a field that matches by its
    // base name alone gets no lookup.
    const QString name = item.FieldName.toLower();
    if (name == QStringLiteral("empman"))
        Lookup(items, item, {QStringLiteral("RS_Employee"), QStringLiteral("Code"), mdlSystem::VisibleGroupsCondition(QStringLiteral("RS_EmpGroup"))},
               false);
    else if (name == QStringLiteral("vender") || name == QStringLiteral("skcorp") || name == QStringLiteral("factory"))
        Lookup(items, item, {QStringLiteral("Pub_Vender"), QStringLiteral("Name"), mdlSystem::VisibleGroupsCondition(QStringLiteral("Pub_VenGroup"))},
               true);
    else if (name == QStringLiteral("equiptype"))
        Lookup(items, item, {QStringLiteral("Equip_Type"), QStringLiteral("Name"), QStringLiteral(" 1=1")}, false);
    else if (name == QStringLiteral("sumnotxt") || name == QStringLiteral("sumnotax") || name == QStringLiteral("cess"))
        GrossTotal(items);
}

void FillVendorBankFields(const QString& baseName, ControlItems& items, Recordset& rs) {
    if (baseName != QStringLiteral("vender") && baseName != QStringLiteral("skcorp")) return;
    if (rs.IsEOF() || rs.IsBOF()) return;
    const auto fill = [&](const char* field, const char* column) {
        if (ControlItem* f = items.GetItem(QString::fromLatin1(field)))
            f->SetText(rs.ValueOr(QString::fromLatin1(column)).toString());
    };
    // The columns are tested in this order: without CorpBankNumber no field changes, and without
    // CorpBankName just SKCode is filled. A field absent from the form is passed over.
    if (!rs.HasField(QStringLiteral("CorpBankNumber"))) return;
    fill("SKCode", "CorpBankNumber");
    if (!rs.HasField(QStringLiteral("CorpBankName"))) return;
    fill("SKBankName", "CorpBankName");
    fill("CusText1", "CorpBankName");
}

}  // namespace mdlControl
