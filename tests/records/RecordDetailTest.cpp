/*
 * Checks the text shown for a single record, the search for rows sharing a value, and the
 * addresses built for attachments. For the first, the fixture creates a table and a grid layout in
 * the system database, and the layout decides which fields appear in the two text boxes and under
 * which captions. The other tests use the demo equipment, or a grid filled by hand whose current
 * row selects the attachment.
 */
#include "RecordsFixture.h"

#include "core/ServerFileUrl.h"
#include "platform/os/Shell.h"
#include "records/RecordDetail.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QUrl>

namespace {

class RecordDetailTest : public RecordsTest {
protected:
    QPlainTextEdit first, second;
    // A layout of the grid type with the given keys (a key ending in "!" is hidden).
    void Layout(int gridType, const QStringList& keys) {
        ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows) "
                                                      "Values (%1, 0, '明细', 'T25', 1)").arg(gridType)));
        for (int i = 0; i < keys.size(); ++i) {
            QString key = keys[i];
            // The mark is only a test notation and is cut off before the key is stored.
            const bool hidden = key.endsWith('!');
            if (hidden) key.chop(1);
            // Caption and order come from the position in the list, not from the key: groupname in
            // fourth place is captioned 列4.
            ASSERT_TRUE(gDbSys->ExecuteSql(
                QStringLiteral("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo) "
                               "Values (%1, '%2', '列%3', '列%3', 800, 8, %4, %3)")
                    .arg(gridType).arg(key).arg(i + 1).arg(hidden ? -1 : 0)));
        }
    }
    void Record() {
        QStringList cols, values;
        // The comma operator keeps both appends inside the loop, so column names and values stay
        // in step.
        for (int i = 1; i <= 25; ++i) cols << QStringLiteral("F%1 Text(20)").arg(i), values << QStringLiteral("'v%1'").arg(i);
        Exec("Create Table T25 (" + cols.join(", ") + ", GroupName Text(20))");
        Exec("Insert Into T25 Values (" + values.join(", ") + ", '收银设备')");
        Exec("Update T25 Set F2=Null");
    }
    // The box keeps each line break as one.
    static QStringList Lines(const QPlainTextEdit& box) { return box.toPlainText().split('\n', Qt::SkipEmptyParts); }
};

TEST_P(RecordDetailTest, DetailLinesFollowTheLayoutAcrossBothBoxes) {
    Record();
    QStringList keys{"F1", "F2", "F3!", "groupname"};
    for (int i = 5; i <= 25; ++i) keys << QStringLiteral("F%1").arg(i);
    Layout(9901, keys);
    const RecordsetPtr rs = ado->OpenRecordset("Select * From T25");
    mdlDoc::FillDetailInfo(rs.get(), 9901, &first, &second);
    // A null field keeps its caption with nothing after it. The hidden F3 and the lower-case
    // groupname get no line, so 列3 and 列4 are absent.
    QStringList expected{"列1: v1", "列2: "};
    for (int i = 5; i <= 19; ++i) expected << QStringLiteral("列%1: v%1").arg(i);
    EXPECT_EQ(Lines(first), expected);
    // The first box holds 17 lines (1, 2 and 5 to 19), and the second goes on at 20. The last key
    // of a layout gets no line: F25 here, F1 in layout 9902 below.
    EXPECT_EQ(Lines(second), (QStringList{"列20: v20", "列21: v21", "列22: v22", "列23: v23", "列24: v24"}));
    // The group name under its own spelling is listed; a field the record lacks is not.
    Layout(9902, {"GroupName", "NoSuchField", "F1"});
    mdlDoc::FillDetailInfo(rs.get(), 9902, &first, &second);
    EXPECT_EQ(Lines(first), QStringList{"列1: 收银设备"});
    EXPECT_TRUE(second.toPlainText().isEmpty());
    // No record: both boxes keep their text.
    const RecordsetPtr none = ado->OpenRecordset("Select * From T25 Where 1=0");
    mdlDoc::FillDetailInfo(none.get(), 9902, &first, &second);
    mdlDoc::FillDetailInfo(nullptr, 9902, &first, &second);
    EXPECT_EQ(Lines(first), QStringList{"列1: 收银设备"});
}

TEST_P(RecordDetailTest, DuplicateValuesListEveryRowThatSharesThem) {
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "Code", "Name"}, {});
    Exec("Update EquipMent Set Code='SB0001' Where ID=3");
    mdlDoc::ShowDuplicateRows("Code", grid, "v_EquipMent");
    ASSERT_EQ(grid.Rows(), 3);
    // Compared as sets, so the order in which the rows are listed does not matter.
    EXPECT_EQ(QSet<QString>({grid.TextMatrix(1, 1), grid.TextMatrix(2, 1)}), QSet<QString>({"1", "3"}));
    // Null values never match; equal empty texts do.
    Exec("Update EquipMent Set BarCode=Null");
    mdlDoc::ShowDuplicateRows("BarCode", grid, "EquipMent");
    // Only the caption row is left; the rows of the previous search are gone as well.
    EXPECT_EQ(grid.Rows(), 1);
    // Records 1 and 2 now share an empty text, while record 3 stays null and is not listed.
    Exec("Update EquipMent Set BarCode='' Where ID<3");
    mdlDoc::ShowDuplicateRows("BarCode", grid, "EquipMent");
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_P(RecordDetailTest, AttachmentAddresses) {
    Flex::FlexGrid pictures;
    Fill(pictures, {"FilePath", "FileName", "FileExt"}, {{"equip/2026", "收银机", "jpg"}});
    pictures.SetRow(0);
    // Row 0 holds captions, so there is no file to save.
    EXPECT_FALSE(mdlDoc::SaveImageUrl(1, pictures, "EquipMent"));
    pictures.SetRow(1);
    ASSERT_TRUE(mdlDoc::SaveImageUrl(1, pictures, "EquipMent"));
    EXPECT_EQ(Value("Select ImgUrl From EquipMent Where ID=1").toString(), "equip/2026/收银机.jpg");

    struct Case { const char *base, *shortened, *url; };
    for (const Case& c : {Case{"files.shop.cn/", "files.shop.cn", "http://files.shop.cn/a.jpg"},
                          Case{"https://files.shop.cn", "https://files.shop.cn", "https://files.shop.cn/a.jpg"},
                          Case{"", "", "http:///a.jpg"}}) {
        gServerHTTP = c.base;
        EXPECT_EQ(mdlDoc::BuildServerFileUrl("a.jpg"), c.url);
        EXPECT_EQ(gServerHTTP, c.shortened);
    }
    gServerHTTP = "http://files.shop.cn/";
    QList<QUrl> opened;
    // Replaces the system opener for this scope; the lambda records the address and reports
    // success.
    Os::Shell::OpenerScope opener([&](const QUrl& url) { return opened << url, true; });
    mdlDoc::OpenAttachmentUrl(pictures);
    pictures.SetRow(0);
    mdlDoc::OpenAttachmentUrl(pictures);  // a caption row names nothing
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "http://files.shop.cn/equip/2026/收银机.jpg");
    // The fixture's TearDown does not reset this global, so it is cleared here for the tests that
    // follow.
    gServerHTTP.clear();
}

OSTREL_ON_EVERY_ENGINE(RecordDetailTest);

}  // namespace
