// Binding fields to a record on both engines: every field kind there and
// back, Null dates as "1901-01-01", pictures kept on the web server, and a
// value a field cannot take.
#include "forms/FormHost.h"
#include "core/DbGlobals.h"
#include "formbind/RecordBinding.h"
#include "forms/Controls.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBuffer>
#include <QDateTimeEdit>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Drives mdlControl::SerialAdoRs, which copies a record into the fields of a form when its last
// argument is true and the fields into the record when it is false. Each test starts on a fresh
// database whose table Rec holds one row. The usual path is to load the row, edit the fields, copy
// them back, call Update on the recordset and read the row again through a new query. Other tests
// give it missing rows, unfit values or a picture path and check what it leaves untouched.
class Binding : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Name gets a quote (doubled in the SQL below), BirthDate is Null and Flag is a number
        // kept as text, so each awkward case is already in the one row.
        ASSERT_TRUE(db->ExecuteSql("Create Table Rec (ID Long, Name Text(50), Qty Double, BirthDate DateTime, "
                                   "IsUse Bit, StockIO Long, Kind Text(20), Flag Text(10), Memo2 Text(20))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into Rec (ID, Name, Qty, BirthDate, IsUse, StockIO, Kind, Flag, Memo2) "
                                   "Values (1, 'O''Neil', 2.5, Null, 1, 20, '教材', '1', 'kept')"));
    }
    // The fields of a form, one of each kind that binds.
    static void Fields(FormHost& host) {
        ControlItems& items = host.items;
        items.AddCtrl(CtrlKind::TextBox, "Name", "名称", 0, 0, 1000, 300);
        items.AddCtrl(CtrlKind::TextBox, "Qty", "数量", 0, 400, 1000, 300);
        items.AddCtrl(CtrlKind::DTPicker, "BirthDate", "日期", 0, 800, 1000, 300, 0, 0, 1);
        items.AddCtrl(CtrlKind::CheckBox, "IsUse", "可用", 0, 1200, 1000, 300);
        items.AddCtrl(CtrlKind::ComboBox, "StockIO", "方向", 0, 1600, 1000, 300);
        // Kind is given no entries, yet has to show the row's 教材: its value is the text itself,
        // whereas StockIO goes by item data.
        items.AddCtrl(CtrlKind::ComboBox, "Kind", "类别", 0, 2000, 1000, 300);
        // Rec has no column of this name, so the copy has to pass the field over in both
        // directions without failing.
        items.AddCtrl(CtrlKind::TextBox, "GroupName", "组", 0, 2400, 1000, 300);
        ControlItem* io = items.GetItem("StockIO");
        // The number is what the column stores and the word is what the user sees: the row's 20
        // shows as 出库.
        for (const auto& [text, data] : {std::pair{"入库", 10}, std::pair{"出库", 20}, std::pair{"调拨", 30}})
            FormCtrl::SetItemData(*io->cmbBox, FormCtrl::AddItem(*io->cmbBox, text), data);
        io->IsLoadList = true;
    }
    RecordsetPtr Open() { return db->OpenRecordset("Select * From Rec Where ID=1"); }
    // Built from the engine parameter together with the fixture, so it is ready when SetUp creates
    // the table.
    TestDb::FreshDb db{GetParam()};
};

TEST_P(Binding, EveryKindRoundTripsAndNullDatesShowTheEmptyDate) {
    FormHost host;
    Fields(host);
    ControlItems& items = host.items;
    RecordsetPtr rs = Open();
    ASSERT_TRUE(rs);
    ASSERT_TRUE(mdlControl::SerialAdoRs(&items, rs.get(), true));
    EXPECT_EQ(items.GetItem("Name")->Text(), "O'Neil");
    EXPECT_EQ(items.GetItem("Qty")->Text(), "2.5");
    EXPECT_EQ(items.GetItem("BirthDate")->Text(), mdlControl::kEmptyDate);
    EXPECT_EQ(items.GetItem("IsUse")->chkBox->checkState(), Qt::Checked);
    EXPECT_EQ(items.GetItem("StockIO")->cmbBox->currentText(), "出库");
    EXPECT_EQ(items.GetItem("Kind")->Text(), "教材");

    // The spaces around the name are dropped on the way back, and 7本 is stored in the number
    // column as 7.
    items.GetItem("Name")->SetText("  新名  ");
    items.GetItem("Qty")->SetText("7本");
    items.GetItem("IsUse")->chkBox->setCheckState(Qt::Unchecked);
    // Index 2 is 调拨, whose item data is 30; the column receives that 30, not the index or the
    // word.
    FormCtrl::SetListIndex(*items.GetItem("StockIO")->cmbBox, 2);
    items.GetItem("Kind")->SetText("教辅");
    items.GetItem("GroupName")->SetText("never stored");
    // Puts the recordset on its row again, so the copy back does not depend on where the load left
    // it.
    rs->MoveFirst();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&items, rs.get(), false));
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();

    RecordsetPtr again = Open();
    // The date field was not touched and still shows the empty date. It has to go back as Null, or
    // each save would plant a real 1901-01-01 in the row.
    EXPECT_TRUE(again->Value("BirthDate").isNull());
    EXPECT_EQ(again->Value("Name").toString(), "新名");
    EXPECT_DOUBLE_EQ(again->Value("Qty").toDouble(), 7);
    EXPECT_FALSE(again->Value("IsUse").toBool());
    EXPECT_EQ(again->Value("StockIO").toInt(), 30);

    items.GetItem("BirthDate")->SetText("2024-02-29");
    again->MoveFirst();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&items, again.get(), false));
    ASSERT_TRUE(again->Update());
    // A second form, so the values compared below can come only from the record and not from the
    // edits made above.
    FormHost fresh;
    Fields(fresh);
    RecordsetPtr third = Open();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&fresh.items, third.get(), true));
    EXPECT_EQ(fresh.items.GetItem("BirthDate")->Text(), "2024-02-29");
    EXPECT_EQ(fresh.items.GetItem("Name")->Text(), "新名");
    EXPECT_EQ(fresh.items.GetItem("StockIO")->cmbBox->currentText(), "调拨");
    EXPECT_EQ(fresh.items.GetItem("IsUse")->chkBox->checkState(), Qt::Unchecked);
}

// A ticked box is 1 in a number column and in a text column, as the system counts check states.
TEST_P(Binding, ATickedBoxStoresOne) {
    FormHost host;
    host.items.AddCtrl(CtrlKind::CheckBox, "Qty", "数量", 0, 0, 1000, 300);
    host.items.AddCtrl(CtrlKind::CheckBox, "Flag", "标志", 0, 400, 1000, 300);
    RecordsetPtr rs = Open();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&host.items, rs.get(), true));
    EXPECT_EQ(host.items.GetItem("Flag")->chkBox->checkState(), Qt::Checked);
    // The text of a check box is its state, so "1" ticks it. Qty held 2.5 before; the 1 read back
    // later therefore comes from the tick.
    host.items.GetItem("Qty")->SetText("1");
    EXPECT_EQ(host.items.GetItem("Qty")->chkBox->checkState(), Qt::Checked);
    rs->MoveFirst();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&host.items, rs.get(), false));
    ASSERT_TRUE(rs->Update());
    RecordsetPtr again = Open();
    EXPECT_DOUBLE_EQ(again->Value("Qty").toDouble(), 1);
    EXPECT_EQ(again->Value("Flag").toString(), "1");
}

TEST_P(Binding, AFormShowingTheKeyNeverWritesIt) {
    // Customer 1 edited to 999 would leave its contacts behind: the key shows but is not stored.
    FormHost host;
    host.items.AddCtrl(CtrlKind::TextBox, "ID", "编号", 0, 0, 1000, 300);
    host.items.AddCtrl(CtrlKind::TextBox, "Name", "名称", 0, 400, 1000, 300);
    RecordsetPtr rs = Open();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&host.items, rs.get(), true));
    EXPECT_EQ(host.items.GetItem("ID")->Text(), "1");
    host.items.GetItem("ID")->SetText("999");
    host.items.GetItem("Name")->SetText("改名");
    rs->MoveFirst();
    ASSERT_TRUE(mdlControl::SerialAdoRs(&host.items, rs.get(), false));
    ASSERT_TRUE(rs->Update());
    // Finding the new name under ID 1 shows both that the edit was saved and that the key stayed
    // as it was.
    EXPECT_EQ(db->Scalar("Select Name From Rec Where ID=1").toString(), "改名");
    EXPECT_EQ(db->Scalar("Select Count(*) From Rec Where ID=999").toInt(), 0);
}

// A web server that records the path of each request and answers with a picture.
struct PictureServer {
    QTcpServer tcp;
    QStringList paths;
    PictureServer() {
        QPixmap green(6, 4);
        green.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        green.save(&buffer, "PNG");
        // No port is given, so the system picks a free one; the test reads it back with
        // serverPort.
        tcp.listen(QHostAddress::LocalHost);
        // The picture bytes are captured by value because the constructor's local is gone when the
        // first request arrives.
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this, png] {
            QTcpSocket* s = tcp.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, png] {
                // A request starts like "GET /a.png HTTP/1.1"; cut at the spaces, its second piece
                // is the path.
                paths << QString::fromLatin1(s->readAll().split(' ').value(1));
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size()) +
                         "\r\nConnection: close\r\n\r\n" + png);
                s->disconnectFromHost();
            });
        });
    }
};

TEST_P(Binding, APictureOnTheWebServerIsFetchedByItsRelativePath) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Pic (ID Long, ImgUrl Text(100))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Pic (ID, ImgUrl) Values (1, " + Sql::Text("封面/红楼梦.png") + ")"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Pic (ID, ImgUrl) Values (2, '')"));
    PictureServer server;
    // Restores the two globals on any way out, including a failed ASSERT, which returns early.
    // Otherwise later tests would keep asking a server that no longer runs.
    struct Restore {
        int mode = gImgSaveMode;
        QString address = gServerHTTP;
        ~Restore() {
            gImgSaveMode = mode;
            gServerHTTP = address;
        }
    } restore;
    gImgSaveMode = 1;
    gServerHTTP = QString("127.0.0.1:%1/").arg(server.tcp.serverPort());
    FormHost host;
    host.items.AddCtrl(CtrlKind::PictureBox, "ImgUrl", "封面", 0, 0, 1500, 1500);
    ControlItem* picture = host.items.GetItem("ImgUrl");
    ASSERT_TRUE(picture && picture->picBox);
    // The server lives in this same thread, so the load must let events run while it waits for the
    // answer. The temporary recordset lasts until the whole call has ended.
    EXPECT_TRUE(mdlControl::SerialAdoRs(&host.items, db->OpenRecordset("Select * From Pic Where ID=1").get(), true));
    // Each UTF-8 byte of the Chinese names is percent-encoded, 封 becoming %E5%B0%81, while the
    // slash between folder and file stays a slash.
    EXPECT_EQ(server.paths, QStringList{"/%E5%B0%81%E9%9D%A2/%E7%BA%A2%E6%A5%BC%E6%A2%A6.png"});
    ASSERT_FALSE(picture->picBox->pixmap().isNull());
    // The server's picture is 6 by 4 pixels; it has to be scaled to the size of the box.
    EXPECT_EQ(picture->picBox->pixmap().size(), picture->picBox->size());
    // An empty path asks the server nothing and leaves the picture.
    EXPECT_TRUE(mdlControl::SerialAdoRs(&host.items, db->OpenRecordset("Select * From Pic Where ID=2").get(), true));
    EXPECT_EQ(server.paths.size(), 1);
    EXPECT_FALSE(picture->picBox->pixmap().isNull());
}

TEST_P(Binding, NoRowOrNoFieldsDoNothing) {
    FormHost host;
    Fields(host);
    RecordsetPtr none = db->OpenRecordset("Select * From Rec Where ID=99");
    // A query without rows, no recordset and no fields all return false, and the form keeps its
    // blank texts.
    EXPECT_FALSE(mdlControl::SerialAdoRs(&host.items, none.get(), true));
    EXPECT_FALSE(mdlControl::SerialAdoRs(&host.items, nullptr, true));
    EXPECT_FALSE(mdlControl::SerialAdoRs(nullptr, Open().get(), true));
    EXPECT_EQ(host.items.GetItem("Name")->Text(), "");
}

TEST_P(Binding, AValueTheFieldCannotTakeStopsAndSaysSo) {
    // A check box needs a number for its state, and abc is none.
    ASSERT_TRUE(db->ExecuteSql("Update Rec Set Flag='abc'"));
    FormHost host;
    ControlItems& items = host.items;
    items.AddCtrl(CtrlKind::TextBox, "Name", "名称", 0, 0, 1000, 300);
    items.AddCtrl(CtrlKind::CheckBox, "Flag", "标志", 0, 400, 1000, 300);
    items.AddCtrl(CtrlKind::TextBox, "Memo2", "备注", 0, 800, 1000, 300);
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlControl::SerialAdoRs(&items, Open().get(), true));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("字段【Flag】")));
    // Fields load in the order they were added and the load stops at the first failure. Name,
    // before Flag, is already filled and stays so; Memo2, after it, stays blank although the row
    // holds "kept".
    EXPECT_EQ(items.GetItem("Name")->Text(), "O'Neil");
    EXPECT_EQ(items.GetItem("Memo2")->Text(), "");
}

TEST_P(Binding, ATextInADateColumnIsRefusedNamingTheField) {
    FormHost host;
    ControlItems& items = host.items;
    items.AddCtrl(CtrlKind::TextBox, "Name", "名称", 0, 0, 1000, 300);
    // The asterisk belongs to the caption only: the message below names the field 生日 without it.
    items.AddCtrl(CtrlKind::TextBox, "BirthDate", "生日*", 0, 400, 1000, 300);
    items.GetItem("Name")->SetText("改名");
    items.GetItem("BirthDate")->SetText("下周一");
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    RecordsetPtr rs = Open();
    EXPECT_FALSE(mdlControl::SerialAdoRs(&items, rs.get(), false));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"生日不是日期：下周一"});
    ASSERT_TRUE(rs->Update());  // the refused copy left nothing to write
    // Name comes before the refused date, yet its new text was not stored. Copying to the record
    // is all or nothing, unlike loading, which keeps the fields filled so far.
    EXPECT_EQ(db->Scalar("Select Name From Rec Where ID=1").toString(), "O'Neil");
    // The empty text and the empty date are no date.
    for (const char* none : {"", "1901-01-01"}) {
        items.GetItem("BirthDate")->SetText(QString::fromLatin1(none));
        RecordsetPtr row = Open();
        ASSERT_TRUE(mdlControl::SerialAdoRs(&items, row.get(), false));
        ASSERT_TRUE(row->Update());
        EXPECT_TRUE(db->Scalar("Select BirthDate From Rec Where ID=1").isNull()) << none;
    }
}

OSTREL_ON_EVERY_ENGINE(Binding);

}  // namespace
