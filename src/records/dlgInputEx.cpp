#include "records/dlgInputEx.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlIndex.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FormBuilder.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/EquipAmounts.h"
#include "records/RecordRights.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool numeric(int type) {
    return type == AdoType::SmallInt || type == AdoType::Integer || type == AdoType::Single || type == AdoType::Double ||
           type == AdoType::Currency || type == AdoType::BigInt || type == AdoType::Numeric;
}

}  // namespace

dlgInputEx::dlgInputEx(QWidget* parent) : QDialog(parent), items_(std::make_unique<ControlItems>()) {
    setObjectName(QStringLiteral("dlgInputEx"));
    fraMain = new QWidget(this);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setMinimumSize(560, 220);
    cmdSave = new QPushButton(QStringLiteral("保  存"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("关  闭"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMain, 1);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (Save()) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    items_->SetForm(this, fraMain);
}

dlgInputEx::~dlgInputEx() { items_->Clear(); }

DbLink& dlgInputEx::db() const { return db_ ? *db_ : *gDbAdo; }

void dlgInputEx::Init(int lngOperType, int lngGridType, int lParentID, Flex::FlexGrid* grid, RecordsetPtr rs,
                      const QString&, Recordset*, const QString&, int lMsgID) {
    oper_ = lngOperType;
    gridType_ = lngGridType;
    group_ = lParentID;
    parentId_ = lParentID;
    grid_ = grid;
    msgId_ = lMsgID;
    rs_ = rs;
    table_ = rs ? rs->SourceTable() : QString();
    mRet = 2;
    loadLayout();
    loadRecord();
}

void dlgInputEx::SetPID(int lParentID) {
    parentId_ = lParentID;
    if (rs_ && !rs_->IsEOF() && rs_->HasField(QStringLiteral("ParentID"))) rs_->SetValue(QStringLiteral("ParentID"), lParentID);
}

void dlgInputEx::loadLayout() {
    if (!gDbSys) return;
    const RecordsetPtr caption =
        gDbSys->OpenRecordset(QStringLiteral("Select Caption, tblName From DBTblList Where ID=") + Sql::Num(gridType_));
    if (caption && !caption->IsEOF()) {
        setWindowTitle(caption->ValueOr(QStringLiteral("Caption")).toString() +
                       (oper_ == 2 ? QStringLiteral("[增加]") : QStringLiteral("[修改]")));
        if (table_.isEmpty()) table_ = caption->ValueOr(QStringLiteral("tblName")).toString();
    }
    const RecordsetPtr rs = gDbSys->OpenRecordset(
        QStringLiteral("Select F.*, L.lblWidth, L.ColWidth, L.RowHeight, L.SpaceColWidth, L.SpaceRowHeight From DBTblField F "
                       "Inner Join DBTblList L On F.ObjID = L.ID Where L.ID=") +
        Sql::Num(gridType_) + QStringLiteral(" Order By F.[Row], F.Col"));
    if (!rs || rs->IsEOF()) return;
    mdlControl::InitControls(*items_, *rs);
    // The frame holds the whole form with the form's own margin around it.
    const QRect form = fraMain->childrenRect();
    const int margin = Twips::ToPixels(120);
    fraMain->setMinimumSize(std::max(fraMain->minimumWidth(), form.right() + 1 + margin),
                            std::max(fraMain->minimumHeight(), form.bottom() + 1 + margin));
}

void dlgInputEx::loadRecord() {
    if (!rs_ || rs_->IsEOF()) return;
    id_ = oper_ == 2 || oper_ == 8 ? 0 : rs_->ValueOr(QStringLiteral("ID")).toInt();
    for (ControlItem* field : items_->Fields()) {
        if (rs_->HasField(field->FieldName)) field->SetText(rs_->Value(field->FieldName).toString());
    }
}

bool dlgInputEx::fieldValues(const Recordset& rs, std::vector<std::pair<QString, QVariant>>& values) {
    for (ControlItem* field : items_->Fields()) {
        const int index = rs.FieldIndex(field->FieldName);
        if (index < 0) continue;
        const QString text = field->Text().trimmed();
        QVariant value = text;
        if (numeric(rs.Field(index).Type) && !text.isEmpty()) {
            const std::optional<double> number = Vb::ToDouble(text);
            if (!number) {
                QString title = field->Caption;
                if (title.endsWith(u'*')) title.chop(1);
                Ui::MsgBox(title + QStringLiteral("必须是数字！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                field->SetFocus();
                return false;
            }
            value = *number;
        } else if (numeric(rs.Field(index).Type)) {
            value = 0;
        }
        values.emplace_back(field->FieldName, value);
    }
    return true;
}

bool dlgInputEx::store(Recordset& rs, bool adding, const std::vector<std::pair<QString, QVariant>>& values) {
    if (adding) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("ID"), mdlIndex::GetNewID(db(), Sql::Name(table_)));
        if (rs.HasField(QStringLiteral("ParentID"))) rs.SetValue(QStringLiteral("ParentID"), parentId_ > 0 ? parentId_ : 0);
        if (relId_ > 0 && rs.HasField(QStringLiteral("ObjID"))) rs.SetValue(QStringLiteral("ObjID"), relId_);
        // A new record lands in the group the opener shows, unless the form lets the user choose one.
        if (group_ > 0 && rs.HasField(QStringLiteral("GroupID")) && !items_->GetItem(QStringLiteral("GroupID")))
            rs.SetValue(QStringLiteral("GroupID"), group_);
    }
    for (const auto& [column, value] : values) rs.SetValue(column, value);
    return rs.Update();
}

bool dlgInputEx::Save() {
    const QString table = Sql::Name(table_);
    if (table.isEmpty()) {
        Ui::MsgBox(QStringLiteral("没有可保存的记录表！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    for (ControlItem* field : items_->Fields()) {
        if (field->NotNull && field->Text().trimmed().isEmpty()) {
            Ui::MsgBox(field->Caption + QStringLiteral("不能为空！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    }
    if (id_ > 0 && needAuth_ == 1 && !mdlDoc::CheckRecordEditRight(msgId_, id_, table)) return false;
    const bool adding = id_ < 1;
    const RecordsetPtr rs = db().OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") +
                                               (adding ? QStringLiteral(" -1") : Sql::Num(id_)));
    if (!rs || (!adding && rs->IsEOF())) {
        Ui::MsgBox(QStringLiteral("记录无法打开：") + db().LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    std::vector<std::pair<QString, QVariant>> values;
    if (!fieldValues(*rs, values)) return false;
    // The record and the writes that go with it are stored together or not at all.
    QString why;
    bool saved = false;
    if (!db().BeginTrans()) {
        why = db().LastErrorText();
    } else {
        try {
            if (!store(*rs, adding, values)) why = rs->LastError();
            else saved = !saveStep_ || saveStep_(*rs, &why);
        } catch (const std::exception& e) {
            why = QString::fromStdString(e.what());
        }
        if (!saved) db().RollbackTrans();
        else if (!db().CommitTrans()) saved = false, why = db().LastErrorText();
    }
    if (!saved) {
        Ui::MsgBox(QStringLiteral("保存失败：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    id_ = rs->Value(QStringLiteral("ID")).toInt();
    // A movement record's type decides whether its lines count as receipts or issues.
    if (&db() == gDbAdo.get() && table.compare(QStringLiteral("Equip_IOM"), Qt::CaseInsensitive) == 0)
        mdlDoc::CalcEquipOfMovement(id_);
    oper_ = 3;
    mRet = 1;
    if (!adding && grid_ && grid_->Row() > 0 && grid_->Row() < grid_->Rows()) mdlGridEx::RefreshGridRowByRs(grid_, *rs, grid_->Row());
    return true;
}

int dlgInputEx::ShowModal(QWidget* owner) {
    if (owner) {
        setParent(owner, windowFlags() | Qt::Dialog);
    }
    Ui::ExecModal(*this);
    return mRet;
}
