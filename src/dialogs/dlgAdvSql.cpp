/*
 * Builds a search panel from the GridDisp rows of one grid type and turns what the user fills in
 * into a condition text. Init resets the state, and the next show builds the fields through
 * buildFields. Drop-downs get their entries when they first receive focus, and date boxes open one
 * shared picker, dtPickMain, which is laid over them. fields_ maps object names to widgets and
 * columns_ keeps the column order and kinds; the focus, preset and OK steps all work from these
 * two. OK gathers the fields with filledFields and leaves the result in mstrSqlCont, with mRet
 * telling how the dialog ended.
 */
#include "dialogs/dlgAdvSql.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "dialogs/ComboFill.h"
#include "dialogs/KeyedToolbar.h"
#include "lookups/DateRanges.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using SearchCondition::Kind;
using SearchCondition::Role;

// One setting for all grid types, unlike the window position, which is kept per grid type.
const QString kFuzzySetting = QStringLiteral("dlgAdvSqlchkSelType");
// Stands for "no date" when it is found in a date box: openDatePicker then offers today instead.
const QDate kEmptyDate(1901, 1, 1);

// The codes are those of Recordset fields. A code in neither this set nor the date set, such as 11
// or 202, makes kindOf answer Text.
bool isNumericAdo(int type) { return (type >= 2 && type <= 6) || type == 14 || (type >= 16 && type <= 21) || type == 131; }
bool isDateAdo(int type) { return type == 7 || (type >= 133 && type <= 135); }

// Leaves chosenData invalid and groupIds empty, which Build reads as "nothing chosen"; callers
// fill them in only when there is a choice.
SearchCondition::Field field(Role role, const QString& column, Kind kind, const QString& text = {}) {
    SearchCondition::Field f;
    f.role = role;
    f.column = column;
    f.kind = kind;
    f.text = text;
    return f;
}

// The field texts of the dialog, by name, for the date presets.
class PanelTexts : public mdlSystem::FieldTexts {
public:
    // Keeps a reference to the dialog's hash, not a copy, so an object of this class must not
    // outlive the dialog. presetChosen uses one as a local variable.
    explicit PanelTexts(const QHash<QString, QWidget*>& fields) : fields_(fields) {}
    bool SetFieldText(const QString& field, const QString& text) override {
        // A missing name and a field that is not a line edit both end as null here and are
        // reported as false.
        auto* box = qobject_cast<QLineEdit*>(fields_.value(field));
        if (!box) return false;
        // Ten characters are the date part: "2024-03-05 00:00:00" becomes "2024-03-05", the form
        // the picker reads.
        box->setText(text.left(10));
        return true;
    }
private:
    const QHash<QString, QWidget*>& fields_;
};

}  // namespace

dlgAdvSql::SharedFieldHooks& dlgAdvSql::SharedFields() {
    // One set of hooks serves every instance of the dialog. They may be empty, so each use tests
    // them first.
    static SharedFieldHooks hooks;
    return hooks;
}

dlgAdvSql::dlgAdvSql(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAdvSql"));
    setWindowTitle(QStringLiteral("高级查询"));
    setModal(true);
    resize(11568 / mdlReg::kTwipsPerPixel, 6396 / mdlReg::kTwipsPerPixel);

    frameParent = new QWidget(this);
    frameParent->setObjectName(QStringLiteral("frameParent"));
    fieldGrid_ = new QGridLayout(frameParent);
    fieldGrid_->setAlignment(Qt::AlignTop);
    dtPickMain = new QDateEdit(frameParent);
    dtPickMain->setObjectName(QStringLiteral("dtPickMain"));
    dtPickMain->setCalendarPopup(true);
    dtPickMain->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtPickMain->hide();
    // The filter lets Escape and Enter close the picker without closing the dialog.
    dtPickMain->installEventFilter(this);

    chkSelType = new QCheckBox(QStringLiteral("模糊查询"), this);
    chkSelType->setObjectName(QStringLiteral("chkSelType"));
    tbrTop = Dialogs::KeyedToolbar(this, QStringLiteral("tbrTop"), {{"OK", "确定"}, {"Cancel", "取消"}},
                                   [this](const QString& key) { toolbarClick(key); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkSelType);
    bottom->addStretch();
    bottom->addWidget(tbrTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameParent, 1);
    layout->addLayout(bottom);

    connect(dtPickMain, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        // Dates set while the picker is hidden are not the user's choice and must not be written
        // into a box.
        if (dtPickMain->isVisible()) SetControlText(date.toString(QStringLiteral("yyyy-MM-dd")));
    });
    // Leaving the picker, its calendar closed, is the user having finished with it.
    connect(dtPickMain, &QDateEdit::editingFinished, dtPickMain, &QWidget::hide);
}

// Must run before the dialog is shown. The column types are copied under lower-case names, so rs
// is not needed afterwards; with a null rs, kindOf falls back on the DataType of GridDisp.
// Clearing built_ makes the next show build the panel anew.
void dlgAdvSql::Init(int lngGridType, int mlngMsgID, const Recordset* rs, const QString& strTableGroup) {
    gridType_ = lngGridType;
    msgId_ = mlngMsgID;
    groupTable_ = strTableGroup;
    columnTypes_.clear();
    if (rs)
        for (int i = 0; i < rs->FieldCount(); ++i) columnTypes_.insert(rs->Field(i).Name.toLower(), rs->Field(i).Type);
    mstrSqlCont.clear();
    mRet = 2;
    ready_ = false;
    built_ = false;
}

Kind dlgAdvSql::kindOf(const QString& key, int dataType) const {
    const auto type = columnTypes_.constFind(key.toLower());
    // The type in the recordset wins over DataType: a column configured as 3 but delivered as 135
    // is treated as a date.
    if (type != columnTypes_.cend()) return isDateAdo(*type) ? Kind::Date : isNumericAdo(*type) ? Kind::Number : Kind::Text;
    if (dataType == 7) return Kind::Date;
    return dataType == 3 || dataType == 5 ? Kind::Number : Kind::Text;
}

void dlgAdvSql::clearFields() {
    while (QLayoutItem* item = fieldGrid_->takeAt(0)) {
        // Deleting a cell also deletes the boxes inside it, so the pointers in fields_ and
        // loadedLists_ are dead from here on and are cleared right after. The picker is not in the
        // grid layout and survives.
        delete item->widget();
        delete item;
    }
    fields_.clear();
    loadedLists_.clear();
    columns_.clear();
    currentDateField_.clear();
}

// The Tag decides what a choice in the list does: a list with a Tag is a date preset for that
// column, one without goes to the shared click hook.
QComboBox* dlgAdvSql::addList(const QString& name, const QString& tag, QWidget* cell) {
    auto* box = new QComboBox(cell);
    box->setObjectName(name);
    box->setProperty("Tag", tag);
    box->setEditable(true);
    // The user may type a text of his own, but it does not become an entry of the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(SearchCondition::kAll);
    box->installEventFilter(this);
    connect(box, &QComboBox::activated, this, [this, box] {
        if (!ready_) return;
        // The hooks run inside a Qt slot, and an exception must not travel on into the event loop;
        // it is logged instead.
        try {
            if (!box->property("Tag").toString().isEmpty()) presetChosen(box);
            else handOn(box);
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(this, QStringLiteral("mCtrlItems_Click"), QString(), e);
        }
    });
    fields_.insert(name, box);
    return box;
}

QLineEdit* dlgAdvSql::addBox(const QString& name, const QString& tag, QWidget* cell) {
    auto* box = new QLineEdit(cell);
    box->setObjectName(name);
    // The start and end boxes of a column share its key as Tag, which is how fieldFocused finds
    // the column; their object names differ.
    box->setProperty("Tag", tag);
    box->installEventFilter(this);
    fields_.insert(name, box);
    return box;
}

// One line per searchable column, in two columns of lines.
void dlgAdvSql::buildFields() {
    // Clearing comes before the connection test, so without a connection the panel is empty rather
    // than left over from an earlier grid type.
    clearFields();
    if (!gDbSys) return;
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where GridType=") + Sql::Num(gridType_) +
                                                  QStringLiteral(" And SQLFlag=1 Order By OrderNo"));
    int line = 0;
    for (; rs && !rs->IsEOF(); rs->MoveNext(), ++line) {
        const QString key = rs->ValueOr(QStringLiteral("Key")).toString();
        const Kind kind = kindOf(key, int(Vb::Val(rs->ValueOr(QStringLiteral("DataType")).toString())));
        columns_ << Column{key, kind};
        auto* cell = new QWidget(frameParent);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(rs->ValueOr(QStringLiteral("Caption")).toString(), cell);
        caption->setFixedWidth(80);
        row->addWidget(caption);
        // For a column Price this adds the boxes Pricestart and Priceend. filledFields and
        // presetChosen put the same names together, so the suffixes must agree.
        auto range = [&] {
            row->addWidget(addBox(key + QStringLiteral("start"), key, cell), 1);
            row->addWidget(new QLabel(QStringLiteral("至"), cell));
            row->addWidget(addBox(key + QStringLiteral("end"), key, cell), 1);
        };
        if (key == QLatin1String("GroupID")) {
            QComboBox* groups = addList(key, QString(), cell);
            // Drops the "all" entry made by addList, since FillComboBySql appends the groups later
            // and no chosen entry means no group condition.
            groups->clear();
            row->addWidget(groups, 1);
        } else if (kind == Kind::Date) {
            QComboBox* preset = addList(key, key, cell);
            // Emptied here; the date ranges are filled in on first focus.
            preset->clear();
            row->addWidget(preset);
            range();
        } else if (kind == Kind::Number) {
            range();
        } else {
            row->addWidget(addList(key, QString(), cell), 1);
        }
        fieldGrid_->addWidget(cell, line / 2, line % 2);
    }
}

void dlgAdvSql::showEvent(QShowEvent* event) {
    // Runs once after each Init; showing the dialog again without Init keeps the fields and what
    // was typed in them.
    if (!built_) {
        built_ = true;
        buildFields();
        mdlReg::LoadFormPosEx(this, QString::number(gridType_));
        chkSelType->setChecked(mdlReg::GetRegSetting(kFuzzySetting, 0).toInt() == 1);
    }
    QDialog::showEvent(event);
    ready_ = true;  // clicks raised while the fields were built are not the user's
}

bool dlgAdvSql::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dtPickMain && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key; otherwise it could go on to the dialog and close it.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            dtPickMain->hide();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        if (auto* field = qobject_cast<QWidget*>(watched); field && fields_.key(field).size()) fieldFocused(field);
    return QDialog::eventFilter(watched, event);
}

// Fills a list on its first focus only, so that opening the panel does not query for every list.
// After that, if the field is a box of a date column, the picker opens over it.
void dlgAdvSql::fieldFocused(QWidget* field) {
    const QString name = field->objectName().toLower();
    if (auto* list = qobject_cast<QComboBox*>(field); list && !loadedLists_.contains(list)) {
        if (name == QLatin1String("groupid")) {
            const QString table = Sql::Name(groupTable_);
            // Without a usable table name the list is not marked as loaded, so the next focus
            // tries again.
            if (!table.isEmpty()) {
                Dialogs::FillComboBySql(*list, gDbAdo.get(), QStringLiteral("Select * From ") + table + QStringLiteral("  Order By OrderNo"));
                loadedLists_ << list;
            }
        } else if (name != QLatin1String("corpcity")) {
            // corpcity is left out of this branch and keeps the entries it has. The other lists
            // start from empty, which also removes the "all" entry of addList; it is put back
            // below for lists that are not presets.
            list->clear();
            if (!list->property("Tag").toString().isEmpty()) {
                mdlSystem::FillDateRangeCombo(*list);
            } else {
                // The shared hook goes first; only when it is missing or answers false does the
                // field's configured list fill the box.
                if (!SharedFields().LoadList || !SharedFields().LoadList(*list)) Dialogs::FillComboFromFieldList(*list, name);
                list->insertItem(0, SearchCondition::kAll);
            }
            list->setCurrentIndex(0);
            loadedLists_ << list;
        }
    }
    const Column* column = nullptr;
    for (const Column& c : std::as_const(columns_))
        if (c.key == field->property("Tag").toString()) column = &c;
    // A date preset carries the same Tag but is a combo box, so it does not open the picker.
    if (auto* box = qobject_cast<QLineEdit*>(field); box && column && column->kind == Kind::Date) openDatePicker(box);
}

void dlgAdvSql::openDatePicker(QLineEdit* box) {
    currentDateField_ = box->objectName();
    // The picker is a child of frameParent, so the box's place is converted to that widget's
    // coordinates to cover it exactly.
    dtPickMain->setGeometry(QRect(box->mapTo(frameParent, QPoint(0, 0)), box->size()));
    const QDate typed = QDate::fromString(box->text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    // A box that is empty or holds no valid date starts at yesterday.
    QDate date = typed.isValid() ? typed : QDate::currentDate().addDays(-1);
    if (date == kEmptyDate) date = QDate::currentDate();
    {
        // The picker may still be visible from another box while currentDateField_ already names
        // the new one; without the blocker this starting date would be written into the new box.
        const QSignalBlocker quiet(dtPickMain);
        dtPickMain->setDate(date);
    }
    dtPickMain->setProperty("Tag", box->text());
    dtPickMain->show();
    dtPickMain->raise();
    dtPickMain->setFocus();
}

void dlgAdvSql::SetControlText(const QString& sText, int) {
    // The box is looked up by name, so after clearFields nothing is found and nothing is written.
    if (auto* box = qobject_cast<QLineEdit*>(fields_.value(currentDateField_))) box->setText(sText);
}

void dlgAdvSql::presetChosen(QComboBox* box) {
    const QString tag = box->property("Tag").toString();
    // For a Tag of BillDate the range goes into BillDatestart and BillDateend; without the start
    // box there is nothing to fill.
    if (!fields_.contains(tag + QStringLiteral("start"))) return;
    PanelTexts texts(fields_);
    mdlSystem::GetDateRange(&texts, *box, tag + QStringLiteral("start"), tag + QStringLiteral("end"));
}

// A list that the shared click refilled starts again with "all", chosen, so
// that a refilled city narrows nothing until the user picks one.
void dlgAdvSql::handOn(QComboBox* box) {
    if (!SharedFields().Click) return;
    QList<QWidget*> fields;
    for (const Column& column : std::as_const(columns_))
        if (QWidget* f = fields_.value(column.key)) fields << f;
    SharedFields().Click(*this, fields, *box);
    for (QWidget* f : std::as_const(fields)) {
        auto* list = qobject_cast<QComboBox*>(f);
        // The list just clicked, the date presets and the group list are not given an "all" entry.
        if (!list || list == box || !list->property("Tag").toString().isEmpty() || list->objectName() == QLatin1String("GroupID")) continue;
        // A list that still has the entry was not refilled, and its choice is left alone.
        if (list->findText(SearchCondition::kAll, Qt::MatchExactly) < 0) {
            const QSignalBlocker quiet(list);
            list->insertItem(0, SearchCondition::kAll);
            list->setCurrentIndex(0);
        }
    }
}

// Collects a group and all groups below it, level by level: the list grows while it is walked. If
// 1 has the children 2 and 3, and 2 has the child 4, the result is 1, 2, 3, 4. Without a table
// name or connection it is the group alone.
QList<int> dlgAdvSql::groupAndBelow(int id) const {
    QList<int> ids{id};
    const QString table = Sql::Name(groupTable_);
    if (table.isEmpty() || !gDbAdo) return ids;
    // The limit is tested before each query, so the children of the last group read may carry the
    // list past it.
    for (qsizetype i = 0; i < ids.size() && ids.size() < 100000; ++i) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select ID From ") + table + QStringLiteral(" Where ParentID=") + Sql::Num(ids[i]));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            const int child = rs->ValueOr(QStringLiteral("ID")).toInt();
            // Skipping known ids keeps the walk from going round endlessly when groups name each
            // other as parent.
            if (!ids.contains(child)) ids << child;
        }
    }
    return ids;
}

QList<SearchCondition::Field> dlgAdvSql::filledFields() const {
    QList<SearchCondition::Field> fields;
    for (const Column& column : std::as_const(columns_)) {
        if (column.key == QLatin1String("GroupID")) {
            auto* groups = qobject_cast<QComboBox*>(fields_.value(column.key));
            SearchCondition::Field f = field(Role::Group, column.key, Kind::Number);
            if (groups && groups->currentIndex() >= 0 && groups->itemData(groups->currentIndex()).isValid() &&
                groups->currentText() == groups->itemText(groups->currentIndex()))
                f.groupIds = groupAndBelow(groups->itemData(groups->currentIndex()).toInt());
            fields << f;
            continue;
        }
        // The list of a date column is only a preset; its condition comes from the two boxes
        // below.
        if (auto* list = qobject_cast<QComboBox*>(fields_.value(column.key)); list && column.kind != Kind::Date) {
            SearchCondition::Field f = field(Role::List, column.key, column.kind, list->currentText());
            // Looked up by the shown text rather than the current index, for the same reason as
            // with the groups.
            const int index = list->findText(list->currentText(), Qt::MatchExactly);
            if (index >= 0) f.chosenData = list->itemData(index);
            fields << f;
        }
        for (const auto& [suffix, role] : {std::pair{"start", Role::Start}, std::pair{"end", Role::End}})
            if (auto* box = qobject_cast<QLineEdit*>(fields_.value(column.key + QLatin1String(suffix))))
                fields << field(role, column.key, column.kind, box->text().trimmed());
    }
    return fields;
}

void dlgAdvSql::toolbarClick(const QString& key) {
    if (key == QLatin1String("OK")) {
        mRet = 1;
        // The condition is ready before accept closes the dialog, so the caller can read it as
        // soon as the dialog returns. Cancel leaves mstrSqlCont untouched.
        mstrSqlCont = SearchCondition::Build(filledFields(), chkSelType->isChecked() ? 1 : 0);
        accept();
    } else if (key == QLatin1String("Cancel")) {
        mRet = 2;
        reject();
    }
}

void dlgAdvSql::done(int result) {
    // Runs for OK and Cancel alike, so position and fuzzy choice are remembered even when the
    // search is given up.
    mdlReg::SaveFormPosEx(this, QString::number(gridType_));
    mdlReg::SaveRegSetting(kFuzzySetting, chkSelType->isChecked() ? 1 : 0);
    dtPickMain->hide();
    QDialog::done(result);
}
