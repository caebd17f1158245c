#include "records/InputLayout.h"

#include "core/VbConvert.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <optional>

namespace InputLayout {
namespace {

// Reads a column that the row may lack.
struct RowReader {
    const Recordset& row;
    bool Has(const char* column) const { return row.HasField(QString::fromLatin1(column)); }
    QString Text(const char* column) const {
        const QVariant v = row.ValueOr(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    }
    int Number(const char* column) const { return int(std::trunc(Vb::Val(Text(column)))); }
    void Text(const char* column, QString& into) const {
        if (Has(column)) into = Text(column);
    }
    void Number(const char* column, int& into) const {
        if (Has(column)) into = Number(column);
    }
};

// "True"/"False" in any case, or a number (0 false); nothing for other text.
std::optional<bool> BooleanOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t.isEmpty()) return false;
    const std::optional<double> n = Vb::ToDouble(t);
    if (!n) return std::nullopt;
    return *n != 0;
}

}  // namespace

void ReadRow(const Recordset& row, int sysVer, Settings& s, QString* problem) {
    const RowReader r{row};
    r.Text("tblName", s.TableName);
    if (r.Has("TableGroup") && !r.Text("TableGroup").isEmpty()) s.TableGroup = r.Text("TableGroup");
    r.Text("Caption", s.Caption);
    r.Text("ParentPath", s.ParentPath);
    r.Text("RptFileName", s.RptFileName);
    if (r.Has("AutoCode")) {
        const QVariant v = row.ValueOr(QStringLiteral("AutoCode"));
        const std::optional<bool> on = v.typeId() == QMetaType::Bool ? std::optional<bool>(v.toBool()) : BooleanOf(r.Text("AutoCode"));
        s.AutoCode = on.value_or(false);
        if (!on && problem) *problem = r.Text("AutoCode");
    }
    r.Text("PreCode", s.PreCode);
    r.Text("DateField", s.DateField);
    r.Text("Format", s.Format);
    r.Number("NeedAuth", s.NeedAuth);
    s.RelField = QStringLiteral("PID");
    if (sysVer >= 1) {
        r.Text("TableView", s.TableView);
        r.Text("TableSub", s.TableSub);
        r.Text("TableSubView", s.TableSubView);
        r.Text("DateCode", s.DateCode);
        r.Text("TableRel", s.TableRel);
        r.Number("GridTypeC", s.GridTypeC);
        r.Text("TGField", s.TGField);
        if (r.Has("RelField")) {
            s.RelField = r.Text("RelField").trimmed();
            if (s.RelField.isEmpty()) s.RelField = QStringLiteral("PID");
        }
        r.Number("PropType", s.PropType);
        if (r.Has("MsgID") && r.Number("MsgID") > 0) s.MsgID = r.Number("MsgID");
    }
    if (sysVer >= 4) {
        r.Number("ShowSelObj", s.ShowSelObj);
        r.Number("GridTypeG", s.GridTypeG);
        r.Number("ShowExec", s.ShowExec);
    }
    if (sysVer >= 6) r.Text("TableMain", s.TableMain);
    else s.TableMain = s.TableGroup;
    if (sysVer >= 7) {
        r.Text("FieldListCalc", s.FieldListCalc);
        r.Text("FuncList", s.FuncList);
    }
}

GridTypePreset PresetOf(int gridType) {
    GridTypePreset p;
    const auto sub = [&p](const char* table, int childType, const char* rel, const char* dateCode) {
        p.HasSub = true;
        p.TableSub = QString::fromLatin1(table);
        p.GridTypeC = childType;
        p.TableRel = QString::fromLatin1(rel);
        p.DateCode = QString::fromLatin1(dateCode);
        p.ShowNav = 0;
    };
    switch (gridType) {
    case 4051: case 4082: case 6003: case 6028: p.PropType = 6; break;
    case 4054: p.PropType = 7; break;
    case 6022: sub("Equip_JYJLD", 6023, "v_Equip_JYJH", "DateN"); break;
    case 6026: p.PropType = 6; sub("Equip_SYD", 6028, "v_EquipMent", "BookInDate"); break;
    case 6027: case 6073: p.PropType = 6; sub("Equip_IOD", 6028, "v_EquipMent", "BookInDate"); break;
    case 6053: p.PropType = 6; sub("Equip_DBD", 6028, "v_EquipMent", "BookInDate"); break;
    default: break;
    }
    return p;
}

QString ModeCaption(const QString& caption, const QString& captionFlag, int operType, const QString& current) {
    if (!captionFlag.isEmpty()) return caption + u'_' + captionFlag;
    switch (operType) {
    case 2: case 8: return caption + QStringLiteral("_增加");
    case 3: return caption + QStringLiteral("_修改");
    case 5: return caption + QStringLiteral("_审批");
    default: return current;
    }
}

QStringList FieldListNames(const QString& list) {
    QStringList names = list.split(u'|');
    names.removeLast();  // the text after the last "|" is no name
    names.removeAll(QString());
    return names;
}

bool InCheckList(const QString& checkList, int gridType) {
    const QString wanted = QString::number(gridType);
    const QStringList entries = checkList.split(u',');
    // Only entries closed by "," count, as the list writes every one with it.
    for (int i = 0; i + 1 < entries.size(); ++i)
        if (entries[i].trimmed() == wanted) return true;
    return false;
}

QString SelObjCaption(const QString& tableMain) {
    const auto is = [&tableMain](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (tableMain == QLatin1String(n)) return true;
        return false;
    };
    if (is({"HT_ZJB"})) return QStringLiteral("选择合同");
    if (is({"HTB", "HT_Group", "HT_SB", "v_HTB"})) return QStringLiteral("选择合同项目");
    if (is({"RS_EmpGroup", "RS_Employee", "v_RS_Employee"})) return QStringLiteral("选择人员");
    if (is({"EquipMent", "v_EquipMent"})) return QStringLiteral("选择设备");
    if (is({"RS_DAB"})) return QStringLiteral("选择档案");
    if (is({"Pub_Customer", "Pub_CustomerEx"})) return QStringLiteral("选择客户");
    return {};
}

bool HasRow(const Recordset* owner) {
    return owner && owner->RecordCount() >= 1 && !owner->IsEOF() && !owner->IsBOF();
}

QString RelPath(const QString& parentPath, const Recordset* owner) {
    if (!HasRow(owner)) return parentPath;
    if (!owner->HasField(QStringLiteral("Code"))) return {};
    return parentPath + u'/' + owner->Value(QStringLiteral("Code")).toString();
}

}  // namespace InputLayout
