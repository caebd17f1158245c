#include "formbind/FieldActions.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QComboBox>
#include <initializer_list>

namespace mdlControl {

namespace {

bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

void setField(ControlItems& items, const char* field, const QVariant& value) {
    if (ControlItem* item = items.GetItem(QString::fromLatin1(field))) item->SetText(value.isNull() ? QString() : value.toString());
}

// The chosen entry's row: by the entry's ID, else by the text shown.
RecordsetPtr chosenRow(ControlItem& item, const QString& table) {
    const int at = item.cmbBox ? item.cmbBox->currentIndex() : -1;
    const int id = at >= 0 ? FormCtrl::ItemData(*item.cmbBox, at) : 0;
    const QString where = id > 0 ? QStringLiteral("ID=") + Sql::Num(id) : QStringLiteral("Name=") + Sql::Text(item.Text());
    return gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ") + where);
}

void fillDiscount(ControlItems& items, ControlItem& item, const QString& table) {
    const RecordsetPtr rs = chosenRow(item, table);
    if (!rs || rs->IsEOF()) return;
    const QVariant agio = rs->ValueOr(QStringLiteral("Agio"));
    setField(items, "Agio", agio);
    setField(items, "YHAgio", agio);
}

}  // namespace

void CtrlItems_Click(ControlItems& items, ControlItem& item) {
    if (!gDbAdo) return;
    try {
        const QString base = GetBaseFieldName(item.FieldName).toLower();
        if (isOneOf(base, {"inaccount", "outaccount", "accountname"})) {
            const RecordsetPtr rs = chosenRow(item, QStringLiteral("Pub_Bank"));
            if (!rs || rs->IsEOF()) return;
            setField(items, "AccountCode", rs->ValueOr(QStringLiteral("Code")));
            setField(items, "AccountName", rs->ValueOr(QStringLiteral("Name")));
        } else if (base == QStringLiteral("memgrade")) {
            fillDiscount(items, item, QStringLiteral("Mem_Grade"));
        } else if (isOneOf(base, {"yhtype", "memcardtype"})) {
            fillDiscount(items, item, base == QStringLiteral("yhtype") ? QStringLiteral("Mem_YHType") : QStringLiteral("Mem_CardType"));
        } else if (base == QStringLiteral("department")) {
            ControlItem* staff = items.GetItem(QStringLiteral("EmpMan"));
            if (!staff || !staff->cmbBox) return;
            staff->cmbBox->clear();
            QString regName;
            LoadComboListBySql(staff->cmbBox, *gDbAdo,
                               QStringLiteral("Select * From RS_Employee Where NewDepartMent=") + Sql::Text(item.Text()) +
                                   QStringLiteral(" Order By OrderNo"),
                               QStringLiteral("Name"), regName, false);
            staff->IsLoadList = true;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("mdlControl"), QStringLiteral("CtrlItems_Click"), {}, e);
    }
}

void SetCtrlTextById(const QString& table, ControlItems& items, const QString& name, int& id) {
    if (!gDbAdo) return;
    const QString where = id < 1 ? QStringLiteral("Name=") + Sql::Text(name) : QStringLiteral("ID=") + Sql::Num(id);
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ") + where);
    if (!rs || rs->IsEOF()) return;
    id = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
    if (auto* owner = dynamic_cast<RecordOwnerWindow*>(items.mForm)) owner->SetObjID(id);
    setField(items, "htcode", rs->ValueOr(QStringLiteral("Code")));
    setField(items, "projname", rs->ValueOr(QStringLiteral("Name")));
    for (const char* column : {"Custom1", "Custom2", "Custom3"})
        if (rs->HasField(QString::fromLatin1(column))) setField(items, column, rs->ValueOr(QString::fromLatin1(column)));
    if (table.compare(QLatin1String("HT_SB"), Qt::CaseInsensitive) == 0)
        for (const char* column : {"BQPrice", "CQPrice1", "CQPrice2"})
            if (rs->HasField(QString::fromLatin1(column))) setField(items, column, rs->ValueOr(QString::fromLatin1(column)));
}

void TakeGroupChoice(ControlItem& field, const QString& text, int id) {
    if (field.ControlType == CtrlKind::TextBox) {
        field.SetText(text);
        field.SetTag(id);
    } else if (field.ControlType == CtrlKind::ComboBox && field.cmbBox) {
        field.SetText(text);
        for (int i = 0; i < field.cmbBox->count(); ++i)
            if (FormCtrl::ItemData(*field.cmbBox, i) == id) {
                FormCtrl::SetListIndex(*field.cmbBox, i);
                break;
            }
    }
}

bool LoadGroupUsers(ControlItems& items, int groupId) {
    ControlItem* users = items.GetItem(QStringLiteral("BGMan"));
    if (!users || !users->cmbBox || !gDbAdo) return false;
    users->cmbBox->clear();
    QString regName;
    LoadComboListBySql(users->cmbBox, *gDbAdo,
                       QStringLiteral("Select * From v_Sys_users where GroupID=") + Sql::Num(groupId) +
                           QStringLiteral(" And AuthGrade>0"),
                       QStringLiteral("Name"), regName, true);
    users->IsLoadList = true;
    return true;
}

}  // namespace mdlControl
