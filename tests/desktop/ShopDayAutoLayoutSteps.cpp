// The shop day's automatic layout: from the supplier list the administrator
// opens the layout designer, fills the supplier form from its columns with
// 自动填充, writes the formula that keeps a supplier's unpaid amount, saves
// and checks it; a supplier then opens in the new form. The supplier form
// and its formulas are put back as shipped afterwards, so that the day can
// be walked again.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "designers/LayoutAutoFill.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace ShopDay {
namespace {

using namespace UserHands;

// Drives the designer and the supplier form through scripted dialogs: fillSupplierForm queues
// prompt answers and dialog handlers, then clicks a button, and fillAndWriteFormulas or
// showsTheNewForm runs as the handler of the window that opens. Failures inside a handler are
// noted there and raised by ThrowNoted once the click has returned. A ShippedLayout spans the
// whole step, copying the layout before the first click and writing it back when the step is left.
// The unpaid amount is worked out separately from the supplier's totals, then compared with what
// the designer's check reports.
constexpr int kSupplierLayout = 1101;
// Kept without the closing semicolon, which is added where the formula is typed and compared.
// TotalWSFMoney also stands in the check message fillSupplierForm expects, so a new name has to
// reach both.
const QString kFormula = QStringLiteral("TotalWSFMoney = TotalJE - TotalYSFMoney");
const QString kTrigger = QStringLiteral("TotalJE|TotalYSFMoney");

// The supplier layout's cells and formulas as they were, written back at the end.
class ShippedLayout {
public:
    ShippedLayout() {
        const RecordsetPtr rs =
            gDbSys->OpenRecordset(QStringLiteral("Select * From DBTblField Where ObjID=") + Sql::Num(kSupplierLayout));
        // Each row becomes a ready Insert statement with its columns named from the recordset, so
        // a column added to DBTblField is carried along without a change here.
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList columns, values;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                columns << u'[' + rs->Field(i).Name + u']';
                values << Sql::Value(rs->Value(i));
            }
            inserts_
                << QStringLiteral("Insert Into DBTblField (%1) Values (%2)").arg(columns.join(u','), values.join(u','));
        }
        const RecordsetPtr list = gDbSys->OpenRecordset(
            QStringLiteral("Select FuncList, FieldListCalc From DBTblList Where ID=") + Sql::Num(kSupplierLayout));
        if (list && !list->IsEOF()) {
            funcList_ = list->Value(0);
            fieldListCalc_ = list->Value(1);
        }
    }
    ~ShippedLayout() {
        // The delete comes before the inserts, otherwise the shipped rows would stand beside those
        // written by the step. The transaction commits the rows and the two formula fields
        // together.
        gDbSys->BeginTrans();
        gDbSys->ExecuteSql(QStringLiteral("Delete From DBTblField Where ObjID=") + Sql::Num(kSupplierLayout));
        for (const QString& sql : inserts_) gDbSys->ExecuteSql(sql);
        gDbSys->ExecuteSql(QStringLiteral("Update DBTblList Set FuncList=") + Sql::Value(funcList_) +
                           QStringLiteral(", FieldListCalc=") + Sql::Value(fieldListCalc_) +
                           QStringLiteral(" Where ID=") + Sql::Num(kSupplierLayout));
        gDbSys->CommitTrans();
    }

private:
    QStringList inserts_;
    QVariant funcList_, fieldListCalc_;
};

// The unpaid amount the formula gives for the first supplier, as the check tells it.
QString unpaidOfFirstSupplier() {
    // Order By ID fixes which supplier is meant by the first. With totals of 1200 and 450 the
    // amount is 750, returned as text because it is compared as the end of a message.
    const RecordsetPtr rs =
        gDbAdo->OpenRecordset(QStringLiteral("Select Top 1 TotalJE, TotalYSFMoney From Pub_Vender Order By ID"));
    Require(rs && !rs->IsEOF(), QStringLiteral("the shop has no supplier"));
    return Vb::NumberText(Vb::Val(rs->Value(0).toString()) - Vb::Val(rs->Value(1).toString()));
}

void clickTab(QTabWidget* tabs, const QString& caption) {
    // Yields an index the tab widget has or throws, so the code below needs no test for a missing
    // tab.
    const int index = [&] {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption) return i;
        throw StepFailure{QStringLiteral("the designer has no tab ") + caption};
    }();
    if (tabs->currentIndex() != index) ClickTab(tabs->tabBar(), index);
}

void fillAndWriteFormulas(QDialog& designer, const QString& folder) {
    auto* layouts = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdPage"));
    // Knows the layout by the id in the row data, not by its caption; -1 means the list as it now
    // stands does not hold it.
    const auto supplierRow = [layouts] {
        for (int r = layouts->FixedRows(); r < layouts->Rows(); ++r)
            if (layouts->RowData(r).toInt() == kSupplierLayout) return r;
        return -1;
    };
    // The edition's record layouts, chosen above the list when it shows another group.
    if (supplierRow() < 0) Choose(Find<QComboBox>(&designer, QStringLiteral("cmbType")), QStringLiteral("图书销售管理"));
    // Searched again because choosing a group changes the list, and a row number found before that
    // no longer holds.
    const int row = supplierRow();
    Require(row >= 0, QStringLiteral("the designer does not list the supplier layout"));
    if (layouts->Row() != row) ClickCell(layouts, row, layouts->ColIndex(QStringLiteral("Caption")));
    // The designer opens on the page it was last left on.
    clickTab(Find<QTabWidget>(&designer, QStringLiteral("TabPropEx")), QStringLiteral("字段信息"));
    auto* cells = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdField"));
    // The question this raises takes the first Ok queued in fillSupplierForm.
    ChooseCellMenu(cells, 1, 2, QStringLiteral("自动填充"));
    Settle(100);
    struct Shown {
        int row, col;
        QString text;
    };
    // Samples five cells of the filled grid, so a change in the order of the supplier columns
    // shows up here as a wrong line.
    for (const Shown& at : {Shown{1, 3, QStringLiteral("供应商名称")}, Shown{2, 2, QStringLiteral("@供应商分类")},
                            Shown{5, 2, QStringLiteral("@累计进货金额")}, Shown{6, 2, QStringLiteral("@未付金额")},
                            Shown{7, 2, QStringLiteral("@备注")}})
        Require(
            cells->TextMatrix(at.row, at.col) == at.text,
            QStringLiteral("line %1 shows \"%2\", not %3").arg(at.row).arg(cells->TextMatrix(at.row, at.col), at.text));
    // Read from the database before cmdSave is clicked, so auto-fill itself must have stored the
    // row by now. The id is written out in this query and in the one for FuncList; both have to
    // follow kSupplierLayout.
    const QVariant remark =
        gDbSys->Scalar(QStringLiteral("Select RowCount From DBTblField Where ObjID=1101 And Code='Remark'"));
    Require(remark.toInt() == 3, QStringLiteral("备注 spans %1 lines, not 3").arg(remark.toString()));
    Picture(QDir(folder).filePath(QStringLiteral("autolayout-supplier.png")));

    clickTab(Find<QTabWidget>(&designer, QStringLiteral("TabPropEx")), QStringLiteral("计算公式"));
    Fill(Find(&designer, QStringLiteral("txtFieldListCalc")), kTrigger);
    auto* formulas = Find<QPlainTextEdit>(&designer, QStringLiteral("txtFuncList"));
    // Type names no target, so the click puts the keyboard focus into the formula box first.
    Click(formulas->viewport());
    Type(kFormula + u';');
    Require(formulas->toPlainText() == kFormula + u';',
            QStringLiteral("the formula box shows \"%1\"").arg(formulas->toPlainText()));
    Click(Find(&designer, QStringLiteral("cmdSave")));
    // Asks the database rather than the box, which would show the typed text whether or not it was
    // saved.
    const QVariant stored = gDbSys->Scalar(QStringLiteral("Select FuncList From DBTblList Where ID=1101"));
    Require(stored.toString() == kFormula + u';', QStringLiteral("保存公式 stored \"%1\"").arg(stored.toString()));
    Click(Find(&designer, QStringLiteral("cmdCheck")));
    Picture(QDir(folder).filePath(QStringLiteral("autolayout-formulas.png")));
    ClickButton(Action(&designer, QStringLiteral("OK")));
}

// The supplier's form as 自动填充 laid it out: the category, the amounts and
// the remark box of several lines, with the supplier's name.
void showsTheNewForm(QDialog& d, const QString& name, const QString& folder) {
    // Captions are compared without asterisks and outer blanks, so "备注*" counts as "备注". Hidden
    // labels are left out, as a user would not see them.
    QStringList shown;
    for (auto* label : d.findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text().remove(u'*').trimmed();
    for (const QString& caption : {QStringLiteral("供应商分类"), QStringLiteral("累计进货金额"), QStringLiteral("未付金额"),
                                   QStringLiteral("备注")})
        Require(shown.contains(caption), QStringLiteral("the supplier form shows no %1").arg(caption));
    bool remarkBox = false;
    for (auto* box : d.findChildren<QPlainTextEdit*>()) remarkBox = remarkBox || box->isVisible();
    Require(remarkBox, QStringLiteral("the supplier form has no box of several lines for 备注"));
    bool named = false;
    // The text must equal the name exactly, and in a visible field; which field holds it is not
    // checked.
    for (auto* edit : d.findChildren<QLineEdit*>()) named = named || (edit->isVisible() && edit->text() == name);
    Require(named, QStringLiteral("the supplier form does not show ") + name);
    Picture(QDir(folder).filePath(QStringLiteral("autolayout-supplier-form.png")));
    ClickButton(Action(&d, QStringLiteral("Cancel")));
}

void fillSupplierForm(Day& day) {
    // Declared first so that it copies the layout before anything changes it and is destroyed
    // last, also when a failed check leaves the function by an exception.
    const ShippedLayout shipped;
    QWidget* list = OpenFromWorkbench(QStringLiteral("供应商"), QStringLiteral("dlgCustomer"));
    const QString unpaid = unpaidOfFirstSupplier();
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // One Ok for each message, in the order they come: the auto-fill question, the save notice and
    // the result of the formula check.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    // Queued before the click on Design, because the dialog is handled while that click is still
    // running.
    modals.Then(QStringLiteral("dlgDBStyle"), Guarded([&day](QDialog& designer) { fillAndWriteFormulas(designer, day.folder); }));
    ClickButton(Action(list, QStringLiteral("Design")));
    Require(modals.Pending() == 0, QStringLiteral("设计 opened no layout designer"));
    // Comes before the comparison of the messages, so a failure noted inside the designer is
    // reported itself and not as a missing message.
    ThrowNoted();
    // The order matters as well as the wording, since the lists are compared whole. A missing or
    // additional prompt fails the step too.
    const QStringList told{LayoutAutoFill::kQuestion, QStringLiteral("保存成功！"),
                           QStringLiteral("公式完全正确，计算结果（未保存）：\r\nTotalWSFMoney = ") + unpaid};
    Require(prompts.AskedTexts() == told,
            QStringLiteral("the designer said [%1], not [%2]").arg(prompts.AskedTexts().join(u'|'), told.join(u'|')));

    // A supplier opens in the form just laid out.
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    Require(grid->Rows() > grid->FixedRows(), QStringLiteral("the supplier list is empty"));
    const int nameCol = grid->ColIndex(QStringLiteral("Name"));
    ClickCell(grid, grid->FixedRows(), nameCol);
    // Taken from the same row that was clicked, so the form can be checked against the supplier it
    // was opened for.
    const QString name = grid->TextMatrix(grid->FixedRows(), nameCol);
    Ui::ModalScript form([](const QString& what) { NoteFailure(what); });
    form.Then(QStringLiteral("dlgInputEx"), Guarded([&](QDialog& d) { showsTheNewForm(d, name, day.folder); }));
    ClickButton(Action(list, QStringLiteral("Edit")));
    Require(form.Pending() == 0, QStringLiteral("修改 opened no supplier form"));
    ThrowNoted();
    CloseWindow(list);
}

}  // namespace

std::vector<Step> AutoLayoutSteps() { return {{QStringLiteral("auto-layout"), fillSupplierForm}}; }

}  // namespace ShopDay
