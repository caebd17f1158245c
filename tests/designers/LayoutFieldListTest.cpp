// The fields the layout designer offers, on the demo shop: every shipped bill
// kind's header fields and every record form's own, the customer form's from
// the customer record's columns, never the record's key.
#include "designers/DesignerFixture.h"
#include "designers/LayoutStore.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "support/TestModals.h"

#include <QAction>
#include <QToolBar>

namespace {

using LayoutStore::Mode;

// Compares two views of a layout: the fields the designer would offer and the codes stored in its
// cells. The helpers are static and read the shared connections, so the fixture's SetUp must have
// opened them.
class LayoutFieldListTest : public DesignerTest {
protected:
    // The fields as the designer loads them for the layout.
    static QStringList Offered(Mode mode, int layoutId) {
        const QString list = LayoutStore::ListTable(mode);
        // A layout's id and its grid type are separate numbers, so the grid type is looked up
        // before the field list can be asked for.
        const int gridType = gDbSys->Scalar(QStringLiteral("Select GridType From %1 Where ID=%2").arg(list).arg(layoutId)).toInt();
        const QString table = LayoutStore::LayoutTable(*gDbSys, mode, layoutId);
        QStringList codes;
        // The layout comes from the system database, but the column names come from the shop's
        // database, where the records live. FieldList needs both to tell which fields the table
        // can hold.
        for (const auto& f : LayoutStore::FieldList(*gDbSys, mode, layoutId, gridType, gDbAdo->ColumnNames(table)))
            if (!f.IsRemark()) codes << f.code;
        return codes;
    }
    // The fields the shipped layout places (its remark lines aside).
    static QStringList Placed(Mode mode, int layoutId) {
        QStringList codes;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select Code From %1 Where ObjID=%2")
                                                          .arg(LayoutStore::FieldTable(mode))
                                                          .arg(layoutId));
        // Remark lines are coded by their position behind this prefix and belong to no column, so
        // no field list could match them.
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            if (!rs->Value(0).toString().startsWith(QLatin1String("rem_ark"))) codes << rs->Value(0).toString();
        return codes;
    }
    static QList<int> Layouts(Mode mode) {
        QList<int> ids;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select ID From ") + LayoutStore::ListTable(mode) +
                                                      QStringLiteral(" Order By ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(0).toInt();
        return ids;
    }
};

TEST_P(LayoutFieldListTest, EveryShippedBillKindAndFormOffersTheFieldsItPlaces) {
    const QList<int> kinds = Layouts(Mode::Bill);
    // Also guards the loop below: with an empty list of bill kinds it would check no bill and
    // still pass.
    EXPECT_EQ(kinds.size(), 44);  // 33 of the shop, 11 of the hotel editions
    for (const auto& [mode, ids] : {std::pair{Mode::Bill, kinds}, std::pair{Mode::Record, Layouts(Mode::Record)}})
        for (int id : ids) {
            SCOPED_TRACE(id);
            const QStringList offered = Offered(mode, id);
            // A shipped layout may place a key field, which the designer does not offer. Such
            // codes are passed over here and the absence of ID is checked separately. Codes are
            // compared without regard to case.
            for (const QString& code : Placed(mode, id))
                if (!LayoutStore::IsKeyField(code)) EXPECT_TRUE(offered.contains(code, Qt::CaseInsensitive)) << code.toStdString();
            EXPECT_FALSE(offered.contains(QStringLiteral("ID"), Qt::CaseInsensitive)) << "the key is never offered";
        }
    // 销售出库单 offers its twelve header fields, 会员资料 and 员工资料 their own.
    const QStringList sale = Offered(Mode::Bill, 41);
    for (const char* code : {"TotalSumHK", "LinkMan", "LinkCall", "JHAddress", "AgioType", "Agio", "InvoiceType"})
        EXPECT_TRUE(sale.contains(code)) << code;
    for (const char* code : {"MemGrade", "IDNumber", "HomeAddress"}) EXPECT_TRUE(Offered(Mode::Record, 3101).contains(code)) << code;
    EXPECT_TRUE(Offered(Mode::Record, 7101).contains("NewDepartMent"));
}

TEST_P(LayoutFieldListTest, AHeaderFieldNoListShowsIsMovedInTheDesigner) {
    auto w = std::make_unique<dlgDBStyle>();
    // A bill layout is opened through Init with its own template table. The fixture's
    // RecordDesigner goes through InitEx and suits record layouts.
    w->Init(41, 2, "OrderDftRpt");
    ASSERT_TRUE(w->Form_Load());
    Flex::FlexGrid& cells = *w->grdField;
    // 联系人 (line 5) taken out and put in the free cell of line 2.
    EXPECT_EQ(cells.TextMatrix(5, 2), "@联系人");
    // The old place is emptied first; otherwise the field would stand in the layout twice for a
    // moment.
    EXPECT_TRUE(Edit(cells, 5, 2, ""));
    EXPECT_TRUE(Edit(cells, 2, 6, "@联系人"));
    // The typed caption is stored as the field's code, and the grid's row and column are the
    // stored Row and Col.
    EXPECT_EQ(Sys("Select Code From OrderField Where ObjID=41 And [Row]=2 And Col=6"), "LinkMan");
    // The title cell left of the content was not typed. It is filled from the caption of the
    // chosen field.
    EXPECT_EQ(cells.TextMatrix(2, 5), "联系人");
}

TEST_P(LayoutFieldListTest, TheCustomerFormListsCustomerFieldsAndItsGridSettingsTheCustomerList) {
    const QStringList offered = Offered(Mode::Record, 2101);
    for (const char* code : {"Code", "Name", "GroupID", "LinkMan", "Phone", "CorpFax", "CorpAddress", "YHAgio", "Area"})
        EXPECT_TRUE(offered.contains(code)) << code;
    EXPECT_FALSE(offered.contains("Address")) << "a publisher's column Pub_Customer lacks";
    EXPECT_FALSE(offered.contains("GroupName")) << "the list's view column";
    auto w = RecordDesigner(2101);
    TestModals modals;
    int opened = 0;
    // The handler has to be registered before the button is pressed, because the dialog opens
    // within that call. It notes the grid type and closes the dialog without saving. If no dialog
    // opened, the 0 set above would remain and fail the check.
    modals.On<dlgGridSet>([&](dlgGridSet& settings) {
        opened = settings.GridType();
        settings.reject();
    });
    w->tbrTop2_ButtonClick("GridSet");
    EXPECT_EQ(opened, 2101);
    EXPECT_EQ(gDbSys->Scalar("Select tblName From GridList Where GridType=2101").toString(), "Pub_Customer");
    // The publishers keep their list under its own number.
    EXPECT_EQ(gDbSys->Scalar("Select tblName From GridList Where GridType=(Select GridType From TypeList Where ID=610)").toString(),
              "Pub_Publisher");
    // The supplier form's 网格设置 opens its own columns.
    EXPECT_EQ(gDbSys->Scalar("Select Count(*) From GridList Where GridType=1101").toInt(), 1);
}

TEST_P(LayoutFieldListTest, TheKeyIsRefusedByItsFieldWhateverItsCaption) {
    const LayoutStore::Stored placed =
        LayoutStore::PlaceField(*gDbSys, Mode::Record, 2101, 6, 2, 0, {7, QStringLiteral("ID"), QStringLiteral("编号")});
    EXPECT_FALSE(placed.ok);
    EXPECT_EQ(placed.error, LayoutStore::kKeyFieldMessage);
    // A key cell stored some other way (an older designer) stops 确定.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update DBTblField Set Code='ID', Field='@编号', Title='编号' Where ID=210"));
    // The designer is created after the update, so that it loads the key cell. The answer is
    // queued before the click because the message appears during it.
    auto w = RecordDesigner(2101);
    prompts.ThenButton(Ui::Answer::Ok);
    w->ButtonClick("OK");
    // mRet still at 0 shows that the window did not accept the layout.
    EXPECT_EQ(w->mRet, 0);
    EXPECT_EQ(prompts.AskedTexts().value(0), LayoutStore::kKeyFieldMessage);
}

TEST_P(LayoutFieldListTest, ThePanelNamesTheTextTypeOfEveryShippedCell) {
    auto w = std::make_unique<dlgDBStyle>();
    w->Init(41, 2, "OrderDftRpt");
    ASSERT_TRUE(w->Form_Load());
    // Loads the cell into the property grid and searches below the fixed rows: column 1 holds the
    // property's name, column 3 the text shown. Without a DataType row the result is empty and the
    // comparison fails.
    const auto textType = [&](int id) {
        w->LoadFieldProp(id);
        for (int r = w->grdPropEx->FixedRows(); r < w->grdPropEx->Rows(); ++r)
            if (w->grdPropEx->TextMatrix(r, 1) == QLatin1String("DataType")) return w->grdPropEx->TextMatrix(r, 3);
        return QString();
    };
    EXPECT_EQ(textType(47), "普通文本型") << "业务员, stored as 8";
    EXPECT_EQ(textType(48), "数字型") << "折前金额, stored as 5";
}

// Parameterised tests run once they are instantiated, so this line has to stay with the class.
OSTREL_ON_EVERY_ENGINE(LayoutFieldListTest);

}  // namespace
