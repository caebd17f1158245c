// The layout designer on the demo shop: its lists, the cell grid and the
// property panel as a user works them, and the windows that open it.
#include "designers/LayoutDesignerWindows.h"
#include "designers/DesignerFixture.h"
#include "records/dlgInputEx.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "support/TestModals.h"
#include "support/TestRights.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Fixture that opens the designer on either kind of layout and reads its three grids as text: the
// list of layouts (grdPage), the cells (grdField) and the property panel (grdPropEx). In these
// tests bill kinds live in OrderList and OrderField, record layouts in DBTblList and DBTblField.
class dlgDBStyleTest : public DesignerTest {
protected:
    // The designer set up on a bill kind or a record layout and loaded.
    std::unique_ptr<dlgDBStyle> Designer(LayoutStore::Mode mode, int layout) {
        // Init or InitEx comes before Form_Load, which loads what they set. The load is checked
        // with EXPECT because a fatal assertion cannot be used in a function that returns a value.
        auto w = std::make_unique<dlgDBStyle>();
        if (mode == LayoutStore::Mode::Bill) w->Init(layout, 2, "OrderDftRpt");
        else w->InitEx(layout, 59, "DBTblDftRpt");
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    // The column is found by its key, so the tests do not depend on its position; the fixed
    // heading rows are skipped.
    static QStringList Column(Flex::FlexGrid& grid, const char* key) {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, grid.ColIndex(QLatin1String(key)));
        return texts;
    }
    // Column 0 carries the line numbers, which must stay consecutive after lines are inserted or
    // deleted.
    static QStringList Numbers(Flex::FlexGrid& grid) {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, 0);
        return texts;
    }
    // The panel has the property's code in column 1, its caption in column 2 and its value in
    // column 3. An unknown code gives -1.
    static int PropRow(dlgDBStyle& w, const char* code) {
        for (int r = w.grdPropEx->FixedRows(); r < w.grdPropEx->Rows(); ++r)
            if (w.grdPropEx->TextMatrix(r, 1) == QLatin1String(code)) return r;
        return -1;
    }
    static QString Prop(dlgDBStyle& w, const char* code) { return w.grdPropEx->TextMatrix(PropRow(w, code), 3); }
};

TEST_P(dlgDBStyleTest, TheSalesIssueOpensInItsGroupWithItsCellsAndTheirProperties) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    EXPECT_EQ(w->windowTitle(), "数据字段设置");
    EXPECT_EQ(w->cmbType->currentText(), "销售管理");
    EXPECT_EQ(Column(*w->grdPage, "ID"), QStringList({"2", "41", "42", "43", "44", "45"}));
    // The list opens with the requested kind as its current row, and the row's data holds the
    // kind's number, the one GetSelObj returns.
    EXPECT_EQ(w->grdPage->RowData(w->grdPage->Row()).toInt(), 41);
    EXPECT_EQ(w->GetSelObj(), 41);
    // The layout's number is the program's key, kept in the list but not shown.
    ASSERT_GT(w->grdPage->ColIndex("GridType"), 0);
    EXPECT_TRUE(w->grdPage->ColHidden(w->grdPage->ColIndex("GridType")));
    Flex::FlexGrid& cells = *w->grdField;
    // Seven columns are the line number and three pairs. Pair n has its title in column 2n-1 and
    // its field in 2n, so the third pair is columns 5 and 6.
    ASSERT_EQ(cells.Cols(), 7);
    EXPECT_EQ(cells.TextMatrix(0, 5), "标题3");
    EXPECT_EQ(cells.ColKey(6), "Field3");
    EXPECT_EQ(Numbers(cells), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(cells.TextMatrix(1, 5), "业务员");
    EXPECT_EQ(cells.TextMatrix(1, 6), "@业务员");
    EXPECT_EQ(cells.TextMatrix(3, 1), "备注");
    // Selecting a cell is enough to load its row into the panel.
    cells.Select(1, 6);
    EXPECT_EQ(Prop(*w, "ID"), "47");
    EXPECT_EQ(Prop(*w, "Code"), "EmpMan");
    // The panel shows the label of the style, not the stored code.
    EXPECT_EQ(Prop(*w, "Style"), "文本型");
    EXPECT_EQ(w->grdPropEx->Rows() - w->grdPropEx->FixedRows(), 14);
    EXPECT_EQ(w->TabPropEx->tabText(0), "字段信息");
    EXPECT_TRUE(Picture(*w, "designer-sales-issue"));
}

TEST_P(dlgDBStyleTest, TheCustomerRecordLayoutOpensUnderTheEdition) {
    auto w = Designer(LayoutStore::Mode::Record, 2101);
    EXPECT_EQ(w->cmbType->currentText(), "图书销售管理");
    EXPECT_TRUE(Column(*w->grdPage, "ID").contains("2101"));
    EXPECT_TRUE(w->grdPage->ColHidden(w->grdPage->ColIndex("ParentID")));
    Flex::FlexGrid& cells = *w->grdField;
    // A record layout has the same pairs of columns as a bill, with its own headings: the second
    // pair is columns 3 and 4.
    EXPECT_EQ(cells.TextMatrix(0, 1), "标题1");
    EXPECT_EQ(cells.TextMatrix(0, 4), "内容2");
    EXPECT_EQ(cells.ColKey(3), "Title2");
    EXPECT_GT(cells.Rows(), 3);
    EXPECT_FALSE(cells.TextMatrix(1, 2).isEmpty());
    EXPECT_TRUE(Picture(*w, "designer-customer"));
}

TEST_P(dlgDBStyleTest, TheSelectorListsAGroupsKindsAndAKindOfNoGroupListsNone) {
    // With SoftID 0 the kind is listed under the entry for all bills, and it is the only one
    // there.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderList Set SoftID=0 Where ID=62"));
    auto w = Designer(LayoutStore::Mode::Bill, 62);
    EXPECT_EQ(w->cmbType->currentText(), "所有单据");
    EXPECT_EQ(Column(*w->grdPage, "ID"), QStringList({"62"}));
    // No entry of the selector stands for 4, so nothing is selected and the list keeps only its
    // headings. The first designer stays open; the second reads the changed row.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderList Set SoftID=4 Where ID=62"));
    auto none = Designer(LayoutStore::Mode::Bill, 62);
    EXPECT_EQ(none->cmbType->currentIndex(), -1);
    EXPECT_EQ(none->grdPage->Rows(), none->grdPage->FixedRows());
}

TEST_P(dlgDBStyleTest, OnlyAnAdministratorDesigns) {
    TestRights::Deny(1249, 1);
    prompts.ThenButton(Ui::Answer::Ok);
    // The window is made by hand here because the fixture's Designer expects the load to succeed.
    dlgDBStyle w;
    w.Init(41, 2, "OrderDftRpt");
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("您没有权限执行此项操作，只有管理员才有此权限！"));
}

TEST_P(dlgDBStyleTest, ChoosingFieldsAndTitlesStoresThemAndRefusesWhatBelongsToNoField) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    Flex::FlexGrid& cells = *w->grdField;
    // 出库仓库 again in its own cell: the same row, its flags kept.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderField Set Title='仓库', IsLocked=1 Where ID=46"));
    EXPECT_TRUE(Edit(cells, 1, 4, "@出库仓库"));
    EXPECT_EQ(cells.TextMatrix(1, 3), "出库仓库");
    EXPECT_EQ(Sys("Select Title From OrderField Where ID=46"), "出库仓库");
    EXPECT_EQ(Sys("Select IsLocked From OrderField Where ID=46"), "1");
    // A title beside the empty cell of line 2 belongs to no row.
    prompts.ThenButton(Ui::Answer::Ok);
    // Column 5 is the title of the pair whose field in column 6 is still empty, so there is no row
    // to store the text in; the cell goes back to empty.
    EXPECT_FALSE(Edit(cells, 2, 5, "经手人"));
    EXPECT_EQ(cells.TextMatrix(2, 5), "");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("保存失败："));
    // A text that is no field is refused.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(Edit(cells, 2, 6, "随便写"));
    EXPECT_EQ(cells.TextMatrix(2, 6), "");
    // 业务员 to the free cell of line 2, then its title as the shop calls it.
    EXPECT_TRUE(Edit(cells, 2, 6, "@业务员"));
    // The cell keeps the ID of its stored row as data. A value above zero shows that choosing the
    // field created a row.
    const int id = cells.Cell(Flex::CellProp::Data, 2, 6).toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(Sys("Select Code From OrderField Where ID=" + QString::number(id)), "EmpMan");
    EXPECT_EQ(Sys("Select OrderType From OrderField Where ID=" + QString::number(id)), "41");
    EXPECT_TRUE(Edit(cells, 2, 5, "营业员"));
    EXPECT_EQ(Sys("Select Title From OrderField Where ID=" + QString::number(id)), "营业员");
    // Two 业务员 cannot be confirmed.
    prompts.ThenButton(Ui::Answer::Ok);
    w->ButtonClick("OK");
    EXPECT_EQ(w->mRet, 0);
    // The three texts are the refused title, the refused field and the duplicate.
    ASSERT_EQ(prompts.AskedTexts().size(), 3);
    EXPECT_TRUE(prompts.AskedTexts()[2].contains("已经有该字段 重复选择使用了！"));
    // Emptying the first: its row goes, its title stays.
    EXPECT_TRUE(Edit(cells, 1, 6, ""));
    EXPECT_EQ(Sys("Select Count(*) From OrderField Where ID=47"), "0");
    EXPECT_EQ(cells.TextMatrix(1, 5), "业务员");
    EXPECT_EQ(cells.TextMatrix(1, 6), "");
    // With one of the two gone the same button succeeds, and mRet 1 tells the caller that the
    // design was confirmed.
    w->ButtonClick("OK");
    EXPECT_EQ(w->mRet, 1);
}

TEST_P(dlgDBStyleTest, LinesAreInsertedAndDeletedWithTheCellsBelowMoving) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    Flex::FlexGrid& cells = *w->grdField;
    cells.Select(1, 2);
    w->ProcAdd();
    EXPECT_EQ(Numbers(cells), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(cells.TextMatrix(2, 1), "");
    EXPECT_EQ(Sys("Select [Row] From OrderField Where ID=50"), "4");
    // Lines 2 and 4 marked and deleted: the remark goes, the amounts come back to line 2.
    cells.SetIsSelected(1, false);
    cells.SetIsSelected(2, true);
    cells.SetIsSelected(4, true);
    prompts.ThenButton(Ui::Answer::Yes);
    w->ProcRowDelete(4);
    EXPECT_EQ(Numbers(cells), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(cells.TextMatrix(2, 1), "折前金额");
    EXPECT_EQ(Sys("Select [Row] From OrderField Where ID=48"), "2");
    EXPECT_EQ(Sys("Select Count(*) From OrderField Where ID=50"), "0");
    // 删除选定字段 on a title removes the field beside it.
    cells.Select(1, 3);
    w->ProcRowDelete(3);
    // Unlike emptying the field by typing, this command clears the title as well as the field.
    EXPECT_EQ(cells.TextMatrix(1, 3), "");
    EXPECT_EQ(cells.TextMatrix(1, 4), "");
    EXPECT_EQ(Sys("Select Count(*) From OrderField Where ID=46"), "0");
}

TEST_P(dlgDBStyleTest, ThePanelShowsLabelsAndWritesTheChosenCodes) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    // Neither value has a label in the panel, so both must appear as the bare stored number
    // instead of an empty text.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update OrderField Set Style=3, IsLocked=-1 Where ID=45"));
    w->LoadFieldProp(45);
    EXPECT_EQ(Prop(*w, "Style"), "3");
    EXPECT_EQ(Prop(*w, "IsLocked"), "-1");
    Flex::FlexGrid& panel = *w->grdPropEx;
    EXPECT_TRUE(Edit(panel, PropRow(*w, "Style"), 3, "上传图片型"));
    // A chosen label is translated to its code before it is stored. After a reload code 5 appears
    // under a shorter label than the one it was chosen by.
    EXPECT_EQ(Sys("Select Style From OrderField Where ID=45"), "5");
    EXPECT_TRUE(Edit(panel, PropRow(*w, "IsLocked"), 3, "是"));
    EXPECT_EQ(Sys("Select IsLocked From OrderField Where ID=45"), "1");
    EXPECT_TRUE(Edit(panel, PropRow(*w, "RowCount"), 3, "2"));
    EXPECT_EQ(Sys("Select RowCount From OrderField Where ID=45"), "2");
    w->LoadFieldProp(45);
    EXPECT_EQ(Prop(*w, "Style"), "图片型");
    EXPECT_EQ(Prop(*w, "IsLocked"), "是");
    // These identify the row and its place in the layout, so the panel shows them but accepts no
    // input.
    for (const char* fixed : {"ID", "Row", "Col", "Code"}) {
        SCOPED_TRACE(fixed);
        EXPECT_FALSE(Edit(panel, PropRow(*w, fixed), 3, "9"));
    }
    // Column 2 is the property's caption; only the value in column 3 can be edited.
    EXPECT_FALSE(Edit(panel, PropRow(*w, "Title"), 2, "改"));
    EXPECT_EQ(Sys("Select Code From OrderField Where ID=45"), "Customer");
    // An ID without a row empties the panel instead of leaving the previous field's properties
    // there.
    w->LoadFieldProp(4711);
    EXPECT_EQ(panel.Rows(), panel.FixedRows());
}

TEST_P(dlgDBStyleTest, TheMenusOfferTheCommandsOfThisWindow) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    Bars::PopupScript menus;
    // One dismissal for each of the two menus, queued before they open.
    menus.Dismiss().Dismiss();
    // Menu 1 belongs to the cell grid, menu 0 to the list of layouts.
    w->ShowPopupMenu(1);
    w->ShowPopupMenu(0);
    ASSERT_EQ(menus.Shown().size(), 2u);
    QStringList offered;
    for (const auto& item : menus.Shown()[0]) offered << item.caption;
    EXPECT_EQ(offered, QStringList({"增加一行", "删除选定行", "删除选定字段", "自动填充"}));
    ASSERT_EQ(menus.Shown()[1].size(), 1u);
    EXPECT_EQ(menus.Shown()[1][0].caption, "显示隐藏列");
}

TEST_P(dlgDBStyleTest, TheHeaderGridWritesTypedValuesAndRefusesTheName) {
    auto w = Designer(LayoutStore::Mode::Bill, 41);
    Flex::FlexGrid& list = *w->grdPage;
    const int row = list.Row();
    EXPECT_TRUE(Edit(list, row, list.ColIndex("Caption"), "销售单"));
    EXPECT_EQ(Sys("Select Caption From OrderList Where ID=41"), "销售单");
    // The number of lines must be numeric; a word brings a message and the stored 6 remains.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(Edit(list, row, list.ColIndex("Rows"), "很多"));
    EXPECT_EQ(Sys("Select Rows From OrderList Where ID=41"), "6");
    EXPECT_TRUE(Edit(list, row, list.ColIndex("Cols"), "8"));
    EXPECT_EQ(Sys("Select Cols From OrderList Where ID=41"), "8");
}

// The bill window's 设计: the designer on the bill's kind; once confirmed,
// the bill shows its header as designed.
TEST_P(dlgDBStyleTest, TheBillWindowShowsItsHeaderAsDesigned) {
    // The designer has to be registered before the bill's button can open it.
    LayoutDesignerWindows::Register();
    auto bill = Window(41);
    bill->show();
    // The height of a label tells which header line a field is on. The name is compared without
    // regard to case, and -1 means that the bill has no such label.
    const auto labelTop = [&bill](const QString& field) {
        for (ControlItem* l : bill->mCtrlItems->Labels())
            if (l->FieldName.compare(field, Qt::CaseInsensitive) == 0) return l->mCtrl->y();
        return -1;
    };
    const int line1 = labelTop("Customer"), line2 = labelTop("TotalSumHK");
    EXPECT_EQ(labelTop("EmpMan"), line1);
    EXPECT_TRUE(Picture(*bill, "bill-before-design"));
    TestModals modals;
    // The handler works the designer while the button's call is still waiting for the modal
    // window, so it is set up before the click, and the bill can be checked as soon as the click
    // returns.
    modals.On<dlgDBStyle>([this](dlgDBStyle& d) {
        EXPECT_EQ(d.GetSelObj(), 41);
        EXPECT_TRUE(Edit(*d.grdField, 1, 6, ""));
        EXPECT_TRUE(Edit(*d.grdField, 2, 6, "@业务员"));
        d.ButtonClick("OK");
    });
    bill->tbrTop_ButtonClick(bill->TopBarButton("Design"));
    EXPECT_EQ(labelTop("EmpMan"), line2);
    // Without this the check above could pass with both lines at the same height.
    EXPECT_GT(line2, line1);
    EXPECT_TRUE(Picture(*bill, "bill-after-design"));
}

// A shipped record layout of two layout columns (Cols 4): the entry form of
// 设备出库单 (command 1804) shows both columns whole.
TEST_P(dlgDBStyleTest, TheEquipmentIssueFormShowsBothColumns) {
    EXPECT_EQ(Sys("Select Cols From DBTblList Where ID=6027"), "4");
    dlgInputEx form;
    form.Init(2, 6027, 0, nullptr, gDbAdo->OpenRecordset("Select * From Equip_IOM Where ID=-1"), {}, nullptr, {}, 1804);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    // Pending events are processed so that the labels have their final positions before they are
    // measured.
    QApplication::processEvents();
    QSet<int> columns;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // Only labels a user can read count; hidden and empty ones would distort the measurement.
        if (!label->isVisible() || label->text().isEmpty() || !label->objectName().startsWith("lbl")) continue;
        // A label's position is relative to its own parent, so it is converted to the form's
        // coordinates before the form's rectangle is asked whether it contains the label.
        const QRect box(label->mapTo(&form, QPoint(0, 0)), label->size());
        EXPECT_TRUE(form.rect().contains(box)) << label->text().toStdString();
        columns.insert(box.x());
    }
    // Labels of one layout column share a left edge, so two different edges are the least that two
    // columns produce.
    EXPECT_GE(columns.size(), 2);
    EXPECT_TRUE(Picture(form, "equipment-issue-form"));
}

// The entry dialog's 设计: the designer on the dialog's layout, for a user
// who may execute the layout's command; a confirmed design reloads the
// templates, a refused right asks for nothing.
TEST_P(dlgDBStyleTest, TheEntryDialogsDesignAsksForItsLayout) {
    dlgInputEx form;
    form.Init(2, 2101, 0, nullptr, gDbAdo->OpenRecordset("Select * From Pub_Customer Where ID=-1"), {}, nullptr, {}, 1201);
    ASSERT_TRUE(form.Form_Load());
    std::vector<mdlNav::WindowRequest> asked;
    // The opener records each request instead of showing a window. The list is declared first and
    // therefore outlives the opener that refers to it.
    mdlNav::WindowOpenerScope opener([&asked](const mdlNav::WindowRequest& r) { asked.push_back(r); });
    form.tbrTop_ButtonClick("Design");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].window, "dlgDBStyle");
    EXPECT_TRUE(asked[0].modal);
    // The arguments stand in the order InitEx takes them: the layout first, the template table
    // third.
    EXPECT_EQ(asked[0].Arg("InitEx", 0).toInt(), 2101);
    EXPECT_EQ(asked[0].Arg("InitEx", 2).toString(), "DBTblDftRpt");
    ASSERT_TRUE(asked[0].closed);
    // The designer's closing is played by hand with 1, the result of a confirmed design.
    asked[0].closed(1);
    // The right is denied for the dialog's own number, so the dialog must have one for the refusal
    // to mean anything.
    ASSERT_GT(form.GetMsgID(), 0);
    TestRights::Deny(form.GetMsgID(), 6);
    prompts.ThenButton(Ui::Answer::Ok);
    form.tbrTop_ButtonClick("Design");
    // Still one request: the refusal shows its message and the designer is not asked for a second
    // time.
    EXPECT_EQ(asked.size(), 1u);
}

OSTREL_ON_EVERY_ENGINE(dlgDBStyleTest);

}  // namespace
