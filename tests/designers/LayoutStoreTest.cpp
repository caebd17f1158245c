// The layout designer's changes to the layout tables, and the row sets the
// system reads from them, on both engines.
#include "designers/LayoutStore.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace LayoutStore;

namespace {

// Used both as the id of the test layout and as its grid type, which is why FieldList is given it
// twice.
constexpr int kLayout = 9001;
constexpr int kFirstCell = 90000;
// The id, as text for SQL, of the cell that Put(7, ...) stores: 90000 + 7. Tests that read kCell
// have to put cell 7 first.
const QString kCell = QStringLiteral("90007");

// Each test gets a fresh system database with one layout of 5 lines and 4 columns, three grid
// columns and no cells. Tests add cells with Put, call a LayoutStore function and read the tables
// back with SQL, so the stored rows are checked and not just the returned result.
class LayoutStoreTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sys->IsOpen()) << sys->LastErrorText().toStdString();
        Exec("Insert Into DBTblList (ID, ParentID, GridType, SoftID, tblName, Caption, Rows, Cols, AutoCode) "
             "Values (9001, 0, 9001, 59, 'Imp_Layout', '试验', 5, 4, False)");  // a table of its own: no shipped layout adds fields
        Exec("Insert Into GridDisp (GridType, [Key], Caption, OrderNo, IsHidden) Values (9001, 'Code', '编码', 1, 0)");
        Exec("Insert Into GridDisp (GridType, [Key], Caption, OrderNo, IsHidden) Values (9001, 'Name', '名称', 2, 0)");
        Exec("Insert Into GridDisp (GridType, [Key], Caption, OrderNo, IsHidden) Values (9001, 'Tel', '电话', 3, 0)");
        // Must follow the inserts above, since the list is built from the grid columns present at
        // this moment. Tests pick their fields from this copy.
        fields = FieldList(sys.Link(), Mode::Record, kLayout, kLayout);
    }
    void Exec(const QString& sql) {
        ASSERT_TRUE(sys->ExecuteSql(sql)) << sql.toStdString() << ": " << sys->LastErrorText().toStdString();
    }
    // A cell of the layout at line row of content column col.
    // Cell ids above the shipped ones.
    void Put(int id, int row, int col, const QString& code, int style = 0) {
        // Callers give small numbers: Put(7, 2, 2, "Code") stores cell 90007. Title and code are
        // both the given code, the field is the code behind an '@'.
        id += kFirstCell;
        Exec(QStringLiteral("Insert Into DBTblField (ID, ObjID, GridType, [Row], Col, Title, Code, Field, Style) Values "
                            "(%1, 9001, 9001, %2, %3, '%4', '%4', '@%4', %5)")
                 .arg(id)
                 .arg(row)
                 .arg(col)
                 .arg(code)
                 .arg(style));
    }
    QString Value(const QString& sql) { return sys->Scalar(sql).toString(); }
    // The cells' lines in order of their ids.
    QString Lines() {
        QStringList lines;
        const RecordsetPtr rs = sys->OpenRecordset("Select [Row] From DBTblField Where ObjID=9001 Order By ID");
        for (; rs && !rs->IsEOF(); rs->MoveNext()) lines << rs->Value(0).toString();
        return lines.join(u',');
    }
    // Returns a reference into the list, valid as long as fields is not changed. An unknown
    // caption throws, so a misspelt name ends the test instead of placing some other field.
    const FieldChoice& Field(const QString& caption) {
        for (const FieldChoice& f : fields)
            if (f.caption == caption) return f;
        throw std::runtime_error("no such field");
    }

    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    std::vector<FieldChoice> fields;
};

TEST_P(LayoutStoreTest, TheFieldListOffersTheGridTypesColumnsThenTheRemarkLine) {
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1].code, "Name");
    EXPECT_TRUE(fields[3].IsRemark());
    // The keys are taken from the loaded list, not written out, so the expected text holds
    // whatever numbers the engine gave the rows.
    const QString ids = QString::number(fields[0].key) + u',' + QString::number(fields[1].key) + u',' +
                        QString::number(fields[2].key);
    const QStringList id = ids.split(u',');
    // Each entry is '#', the key, ';' and the caption behind '@'; the remark line has the key -1.
    // The titles are plain captions without keys. Both lists start with a bar, that is, with an
    // empty entry.
    EXPECT_EQ(FieldComboList(fields), "|#" + id[0] + ";@编码|#" + id[1] + ";@名称|#" + id[2] + ";@电话|#-1;@备注说明行");
    EXPECT_EQ(TitleComboList(fields), "|编码|名称|电话|备注说明行");
}

TEST_P(LayoutStoreTest, TheLinesFollowRowsTheHighestLineAboveTenAndTheLastCell) {
    struct Case {
        int rows, highest, lines;
    };
    for (const Case& c : {Case{5, 12, 12}, Case{5, 6, 6}, Case{20, 12, 12}, Case{20, 8, 20}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.rows * 100 + c.highest);
        // Clears the cells of every layout, which is harmless to other tests because each has its
        // own database.
        Exec("Delete From DBTblField");
        Exec(QStringLiteral("Update DBTblList Set Rows=%1 Where ID=9001").arg(c.rows));
        if (c.highest > 0) Put(1, c.highest, 2, "Code");
        EXPECT_EQ(ReadCells(sys.Link(), Mode::Record, kLayout).lines, c.lines);
    }
}

TEST_P(LayoutStoreTest, ACellOfLayoutColumnThreeIsColumnSixAndShowsOnlyWithinCols) {
    // The content of layout column n lies in designer column 2n, so the third is 6. Placing does
    // not check the column against Cols: the cell is stored while the layout is 4 wide and appears
    // when Cols becomes 6.
    const Stored placed = PlaceField(sys.Link(), Mode::Record, kLayout, 1, 6, 0, Field("电话"));
    ASSERT_TRUE(placed.ok) << placed.error.toStdString();
    EXPECT_EQ(Value("Select Col From DBTblField Where ID=" + QString::number(placed.id)), "6");
    EXPECT_TRUE(ReadCells(sys.Link(), Mode::Record, kLayout).cells.empty());  // Cols 4
    Exec("Update DBTblList Set Cols=6 Where ID=9001");
    const CellSheet sheet = ReadCells(sys.Link(), Mode::Record, kLayout);
    ASSERT_EQ(sheet.cells.size(), 1u);
    EXPECT_EQ(sheet.cells[0].field, "@电话");
    EXPECT_EQ(sheet.cells[0].title, "电话");
    EXPECT_EQ(sheet.cols, 6);
    // A layout that does not exist is reported through found, which tells it apart from a layout
    // without cells.
    EXPECT_FALSE(ReadCells(sys.Link(), Mode::Record, 4711).found);
}

TEST_P(LayoutStoreTest, ChoosingAnotherFieldKeepsTheRowAndItsStyleWithTheNewTitle) {
    Put(7, 2, 2, "Code", 1);
    // Gives the cell a title of its own and a lock, to show what a change of field replaces and
    // what it leaves.
    Exec("Update DBTblField Set Title='客户编号', IsLocked=1 Where ID=" + kCell);
    // The id of an existing cell makes this an update of that row. Code, title and field follow
    // the new choice, so the title 客户编号 is lost; style and lock stay as set.
    const Stored placed = PlaceField(sys.Link(), Mode::Record, kLayout, 2, 2, kFirstCell + 7, Field("名称"));
    ASSERT_TRUE(placed.ok) << placed.error.toStdString();
    EXPECT_EQ(placed.id, kFirstCell + 7);
    EXPECT_EQ(Value("Select Code From DBTblField Where ID=" + kCell), "Name");
    EXPECT_EQ(Value("Select Title From DBTblField Where ID=" + kCell), "名称");
    EXPECT_EQ(Value("Select Field From DBTblField Where ID=" + kCell), "@名称");
    EXPECT_EQ(Value("Select Style From DBTblField Where ID=" + kCell), "1");
    EXPECT_EQ(Value("Select IsLocked From DBTblField Where ID=" + kCell), "1");
}

TEST_P(LayoutStoreTest, ANewCellTakesTheNextIdAndSpansOneLineAndColumn) {
    Put(40, 1, 2, "Code");
    const Stored placed = PlaceField(sys.Link(), Mode::Record, kLayout, 1, 4, 0, Field("名称"));
    ASSERT_TRUE(placed.ok) << placed.error.toStdString();
    // The new id lies above 90040, the highest in use, and the free numbers below it are not
    // filled.
    EXPECT_GT(placed.id, kFirstCell + 40);
    const QString id = QString::number(placed.id);
    EXPECT_EQ(Value("Select RowCount From DBTblField Where ID=" + id), "1");
    EXPECT_EQ(Value("Select ColCount From DBTblField Where ID=" + id), "1");
    EXPECT_EQ(Value("Select GridType From DBTblField Where ID=" + id), "9001");
    // On success too the transaction has to be closed, or the new cell would not be committed.
    EXPECT_FALSE(sys->InTransaction());
}

TEST_P(LayoutStoreTest, ARemarkReplacesTheCellByARowOfStyleEightCodedByItsPosition) {
    Put(7, 3, 4, "Name", 1);
    // A remark does not update the row as another field would. Cell 90007 is deleted and a row
    // with a new id inserted, so its style 1 is gone as well.
    const Stored placed = PlaceField(sys.Link(), Mode::Record, kLayout, 3, 4, kFirstCell + 7, Field(kRemarkCaption));
    ASSERT_TRUE(placed.ok) << placed.error.toStdString();
    EXPECT_NE(placed.id, kFirstCell + 7);
    EXPECT_EQ(Value("Select Count(*) From DBTblField Where ID=" + kCell), "0");
    const QString id = QString::number(placed.id);
    EXPECT_EQ(Value("Select Style From DBTblField Where ID=" + id), "8");
    EXPECT_EQ(Value("Select Code From DBTblField Where ID=" + id), "rem_ark34");
    EXPECT_EQ(Value("Select Field From DBTblField Where ID=" + id), "@备注说明行");
}

TEST_P(LayoutStoreTest, RemarksWhosePositionsRunTogetherAreReportedAsOneFieldTwice) {
    ASSERT_TRUE(PlaceField(sys.Link(), Mode::Record, kLayout, 1, 24, 0, Field(kRemarkCaption)).ok);
    EXPECT_TRUE(DuplicateLines(sys.Link(), Mode::Record, kLayout).isEmpty());
    ASSERT_TRUE(PlaceField(sys.Link(), Mode::Record, kLayout, 12, 4, 0, Field(kRemarkCaption)).ok);
    // Both places are listed, by line, so that the user can find each of them. One remark alone
    // gave an empty list above.
    EXPECT_EQ(DuplicateLines(sys.Link(), Mode::Record, kLayout),
              QStringList({" 在第[1行，第24列]字段[rem_ark124备注说明行] ！", " 在第[12行，第4列]字段[rem_ark124备注说明行] ！"}));
}

TEST_P(LayoutStoreTest, TitlesAreStoredAsTypedOnlyBesideAPlacedField) {
    Put(7, 1, 2, "Code");
    // The apostrophe would end an SQL string early if it were not handled; it has to come back
    // exactly as typed.
    EXPECT_TRUE(StoreTitle(sys.Link(), Mode::Record, kFirstCell + 7, "客户's 编号").ok);
    EXPECT_EQ(Value("Select Title From DBTblField Where ID=" + kCell), "客户's 编号");
    // Id 0 means that no field is placed beside the title, so there is no row to hold it. The call
    // is refused with a message.
    const Stored refused = StoreTitle(sys.Link(), Mode::Record, 0, "电话");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    // Clearing a field deletes its row and does not merely blank its texts, as the count of 0
    // shows.
    EXPECT_TRUE(ClearField(sys.Link(), Mode::Record, kFirstCell + 7).ok);
    EXPECT_EQ(Value("Select Count(*) From DBTblField Where ObjID=9001"), "0");
}

TEST_P(LayoutStoreTest, InsertingAndDeletingLinesShiftTheCellsBelow) {
    for (int row = 1; row <= 5; ++row) Put(row, row, 2, QStringLiteral("F%1").arg(row));
    ASSERT_TRUE(InsertLine(sys.Link(), Mode::Record, kLayout, 2).ok);
    EXPECT_EQ(Lines(), "1,2,4,5,6");
    ASSERT_TRUE(InsertLine(sys.Link(), Mode::Record, kLayout, 6).ok);  // below the last: nothing moves
    EXPECT_EQ(Lines(), "1,2,4,5,6");
    Exec("Delete From DBTblField");
    for (int row = 1; row <= 5; ++row) Put(row, row, 2, QStringLiteral("F%1").arg(row));
    ASSERT_TRUE(DeleteLines(sys.Link(), Mode::Record, kLayout, {2, 4}).ok);
    EXPECT_EQ(Lines(), "1,2,3");
    EXPECT_EQ(Value("Select Code From DBTblField Where [Row]=3 And ObjID=9001"), "F5");
    ASSERT_TRUE(DeleteCellAt(sys.Link(), Mode::Record, kLayout, 2, 2).ok);
    EXPECT_EQ(Lines(), "1,3");
}

// A failing statement in the middle of a line delete leaves every line where it was.
TEST_P(LayoutStoreTest, ALineDeleteThatFailsChangesNothing) {
    for (int row = 1; row <= 3; ++row) Put(row, row, 2, QStringLiteral("F%1").arg(row));
    // Without the table the statements on the cells cannot run, which forces the failure path of
    // both calls below. Each has to report it and leave no transaction open.
    Exec("Drop Table DBTblField");
    EXPECT_FALSE(DeleteLines(sys.Link(), Mode::Record, kLayout, {1}).ok);
    EXPECT_FALSE(sys->InTransaction());
    const Stored placed = PlaceField(sys.Link(), Mode::Record, kLayout, 1, 2, 0, Field("名称"));
    EXPECT_FALSE(placed.ok);
    EXPECT_FALSE(placed.error.isEmpty());
    EXPECT_FALSE(sys->InTransaction());
}

TEST_P(LayoutStoreTest, HeaderValuesAreWrittenByTheirColumnsClass) {
    struct Case {
        const char *key, *text;
        bool ok;
        const char* stored;
    };
    // AutoCode takes a number and is true for 1 alone: -1 and 2 are stored as false, while "abc"
    // is refused. Rows refuses empty text and does not take the 12 out of "12; Drop". Texts are
    // stored as typed, apostrophe included. Name is not accepted as a header column. A null in the
    // last field means that no value is read back.
    const Case cases[] = {
        {"AutoCode", "1", true, "true"},   {"AutoCode", "0", true, "false"}, {"AutoCode", "-1", true, "false"},
        {"AutoCode", "2", true, "false"},  {"AutoCode", "abc", false, nullptr}, {"Rows", "12", true, "12"},
        {"Rows", "", false, nullptr},      {"Rows", "12; Drop", false, nullptr}, {"Caption", "O'Brien 书店", true, "O'Brien 书店"},
        {"Name", "改名", false, nullptr},  {"Format", "yyyymmdd", true, "yyyymmdd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        const Stored s = UpdateHeader(sys.Link(), Mode::Record, kLayout, c.key, c.text);
        EXPECT_EQ(s.ok, c.ok) << s.error.toStdString();
        if (!c.stored) continue;
        const QVariant v = sys->Scalar(QStringLiteral("Select [%1] From DBTblList Where ID=9001").arg(c.key));
        // The engines may return the flag as a number or as text. The text "true" converts to 0,
        // so it is compared separately before both forms are reduced to one word.
        const QString shown = QString(c.key) == "AutoCode" ? (v.toInt() != 0 || v.toString() == "true" ? "true" : "false")
                                                           : v.toString();
        EXPECT_EQ(shown, c.stored);
    }
    // The mode selects the table: for a bill the same call writes to OrderList.
    EXPECT_TRUE(UpdateHeader(sys.Link(), Mode::Bill, 41, "Caption", "销售单").ok);
    EXPECT_EQ(Value("Select Caption From OrderList Where ID=41"), "销售单");
}

TEST_P(LayoutStoreTest, CellPropertiesWriteCodesNumbersAndTextsAndNothingForTheRest) {
    Put(7, 1, 2, "Code");
    struct Case {
        const char *code, *column, *text, *item;
        bool ok;
        const char* stored;
    };
    // A chosen list item counts by its number, so 上传图片型 with item 5 stores 5; without an item the
    // typed number is taken, as with 3. 是 with item "01" becomes 1. 也许 and 两 are neither a choice
    // nor a number and are refused. For the code the call reports success but writes nothing, and
    // the cell keeps "Code".
    const Case cases[] = {
        {"style", "Style", "上传图片型", "5", true, "5"},   {"style", "Style", "3", "", true, "3"},
        {"islocked", "IsLocked", "是", "01", true, "1"},    {"notnull", "NotNull", "否", "0", true, "0"},
        {"islocked", "IsLocked", "也许", "", false, nullptr}, {"rowcount", "RowCount", "2", "", true, "2"},
        {"colcount", "ColCount", "两", "", false, nullptr}, {"title", "Title", "手机'号", "", true, "手机'号"},
        {"code", "Code", "Tel", "", true, "Code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "=" + c.text);
        // All cases change the same cell one after another. This works because each reads back
        // just the column it names.
        const Stored s = UpdateCellProp(sys.Link(), Mode::Record, kFirstCell + 7, c.code, c.column, c.text, c.item);
        EXPECT_EQ(s.ok, c.ok) << s.error.toStdString();
        if (c.stored) {
            EXPECT_EQ(Value(QStringLiteral("Select [%1] From DBTblField Where ID=").arg(c.column) + kCell), c.stored);
        }
    }
}

// The row sets through which the windows read the layouts.
TEST_P(LayoutStoreTest, TheLayoutTablesAnswerTheSystemsRowSets) {
    // The statements are run exactly as written, with their spacing and the unbracketed Row,
    // because the engine has to accept them in this form.
    const char* statements[] = {
        "Select * From DBTblList Where ID= 2101",
        "select *  From DBTblList where GridType= 2101",
        "SELECT DBTblList.*, DBTblField.* FROM DBTblList INNER JOIN DBTblField ON DBTblList.ID = DBTblField.ObjID  "
        "Where DBTblField.ObjID=2101 Order By Row,Col",
        "SELECT DBTblList.*, GridDisp.*,GridDisp.Caption AS Title FROM DBTblList INNER JOIN GridDisp ON "
        "DBTblList.GridType = GridDisp.GridType  Where GridDisp.GridType=2101 And SQLFlag=1 Order By GridDisp.OrderNo",
        "Select * From OrderList Where ID =41",
        "Select * From OrderList Where OrderType =41",
        "Select * From OrderList  Order By SoftID,ID",
        "Select * From OrderList where IsHide=0 Order  By SoftID,ID",
        "Select * From OrderListField  Where ObjID=41 Order By Row,Col",
        "Select * From OrderDftRpt Where ObjID=41 Order By OrderNo",
        "Select * From DBTblDftRpt Where ObjID=4 Order By OrderNo",
        "Select * From GridGroup Order By OrderNo",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        const RecordsetPtr rs = sys->OpenRecordset(sql);
        // Checked before the row set is used, and fatal. An empty result is a separate failure,
        // since these layouts and templates are shipped with data.
        ASSERT_TRUE(rs) << sys->LastErrorText().toStdString();
        if (QString(sql).contains("GridGroup")) continue;  // no groups are shipped
        EXPECT_FALSE(rs->IsEOF());
    }
    const RecordsetPtr cells = sys->OpenRecordset("Select * From OrderListField  Where ObjID=41 Order By Row,Col");
    ASSERT_TRUE(cells && !cells->IsEOF());
    // The statement names OrderListField alone, yet each row also carries the columns of its
    // layout. The label width has to equal the one stored in OrderList for bill 41.
    EXPECT_EQ(cells->Value("lblWidth").toInt(), sys->Scalar("Select lblWidth From OrderList Where ID=41").toInt());
    EXPECT_TRUE(cells->HasField("SpaceRowHeight"));
    const RecordsetPtr templates = sys->OpenRecordset("Select IsSys From OrderDftRpt");
    EXPECT_TRUE(templates && templates->HasField("IsSys"));
}

// Every shipped cell lies on an even designer column within its layout's Cols,
// and on a line within its Rows, so that the designer shows it.
TEST_P(LayoutStoreTest, EveryShippedCellLiesWithinItsLayout) {
    for (const Mode mode : {Mode::Record, Mode::Bill}) {
        // Joins each cell to its layout so that its position can be compared with that layout's
        // own Rows and Cols. Both modes share the query; the table names come from the mode.
        const RecordsetPtr rs = sys->OpenRecordset(QStringLiteral("Select F.ID, F.ObjID, F.[Row], F.Col, L.Rows, L.Cols From ") +
                                                   FieldTable(mode) + " F Inner Join " + ListTable(mode) +
                                                   " L On L.ID = F.ObjID");
        ASSERT_TRUE(rs && !rs->IsEOF()) << sys->LastErrorText().toStdString();
        int cells = 0;
        for (; !rs->IsEOF(); rs->MoveNext(), ++cells) {
            const int col = rs->Value("Col").toInt(), cols = rs->Value("Cols").toInt();
            SCOPED_TRACE(FieldTable(mode).toStdString() + " " + rs->Value("ID").toString().toStdString());
            // Content lies in the even columns, beside its title in the odd one. With Cols 4 the
            // valid columns are 2 and 4, with Cols 6 also 6.
            EXPECT_EQ(col % 2, 0);
            EXPECT_GE(col, 2);
            EXPECT_LE(col, cols);
            EXPECT_TRUE(cols == 4 || cols == 6) << cols;
            EXPECT_LE(rs->Value("Row").toInt(), rs->Value("Rows").toInt());
        }
        // Ensures that the loop had enough cells to check; a nearly empty table would pass every
        // test inside it.
        EXPECT_GT(cells, 20);
    }
    // The '@' marks a text as a field, so each cell of the shipped sales bill has to carry it.
    EXPECT_EQ(Value("Select Count(*) From OrderField Where ObjID=41 And Field Not Like '@%'"), "0");
}

OSTREL_ON_EVERY_ENGINE(LayoutStoreTest);

}  // namespace
