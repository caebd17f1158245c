// The shop day opens stored files: the delivery note scanned onto the
// demo's purchase receipt, from the bill window found in 业务查找, and the
// school badge among the pictures of 文三路小学; then the school's class
// photo is added to its pictures and shows as a thumbnail, and its permit is
// filed under 证件资料. Each opens from its stored
// content: the bill's through a private copy, the customer's restored into
// the picture folder; the desktop is recorded instead of started, so no
// viewer waits on the day.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/PrivateFiles.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QUrl>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kReceipt = QStringLiteral("RK20261202001");
const QString kDeliveryNote = QStringLiteral("人民文学出版社送货单.svg");
const QString kBadge = QStringLiteral("文三路小学校徽.svg");

// Double-clicks the item of the picture list that shows the name, with the
// desktop recorded; the one file handed to it, which must lie in the folder
// and hold a picture.
QString openItem(QListWidget* pictures, const QString& name, const QString& folder) {
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < pictures->count() && !item; ++i)
        if (pictures->item(i)->text() == name) item = pictures->item(i);
    Require(item != nullptr, QStringLiteral("the pictures do not show %1").arg(name));
    WheelIntoSight(pictures, pictures->indexFromItem(item));
    QList<QUrl> opened;
    Os::Shell::OpenerScope desktop([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const QPoint at = pictures->visualItemRect(item).center();
    QTest::mouseClick(pictures->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(pictures->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    Settle(100);
    Require(opened.size() == 1, QStringLiteral("a double-click on %1 handed %2 files to the desktop").arg(name).arg(opened.size()));
    const QFileInfo file(opened[0].toLocalFile());
    Require(QFileInfo(file.absolutePath()).canonicalFilePath() == QFileInfo(folder).canonicalFilePath(),
            QStringLiteral("%1 opened as %2, not in %3").arg(name, file.filePath(), folder));
    QFile content(file.filePath());
    Require(content.open(QIODevice::ReadOnly) && content.read(4) == "<svg",
            QStringLiteral("the copy of %1 does not hold its picture").arg(name));
    return file.filePath();
}

void billAttachment(Day& day) {
    const RecordsetPtr bill = gDbAdo->OpenRecordset(QStringLiteral("Select OrderType, BillDate From JXC_IOCK Where Code=") +
                                                    Sql::Text(kReceipt));
    Require(bill && !bill->IsEOF(), QStringLiteral("the demo shop has no bill %1").arg(kReceipt));
    QWidget* finder = OpenFromWorkbench(QStringLiteral("业务查找"), QStringLiteral("dlgFindOrder"));
    auto* types = Find<QComboBox>(finder, QStringLiteral("cmbType"));
    const int type = types->findData(bill->Value(QStringLiteral("OrderType")).toInt());
    Require(type >= 0, QStringLiteral("业务查找 offers no type for %1").arg(kReceipt));
    Choose(types, types->itemText(type));
    // The demo's bill may lie before the month the finder starts with.
    const QDate billed = QDate::fromString(bill->Value(QStringLiteral("BillDate")).toString().left(10), Qt::ISODate);
    Require(billed.isValid(), QStringLiteral("%1 has no bill date").arg(kReceipt));
    FillDate(Find<QDateEdit>(finder, QStringLiteral("dtpStart")), billed.startOfDay());
    ClickButton(Action(finder, QStringLiteral("FindOrder")));
    auto* list = Find<Flex::FlexGrid>(finder, QStringLiteral("grdPage"));
    const int row = RowOf(*list, QStringLiteral("Code"), kReceipt);
    Require(row >= 0, QStringLiteral("业务查找 does not list %1").arg(kReceipt));
    ClickCell(list, row, list->ColIndex(QStringLiteral("Code")));
    ChooseCellMenu(list, row, list->ColIndex(QStringLiteral("Code")), QStringLiteral("查看"));
    QWidget* window = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("查看"));
    AwaitShown(window);
    Settle(200);
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Yes);
    openItem(Find<QListWidget>(window, QStringLiteral("lstProp")), kDeliveryNote, Os::PrivateFiles::Folder());
    ThrowNoted();
    Require(prompts.AskedTexts() == QStringList{QStringLiteral("确实要打开附件[%1]吗？").arg(kDeliveryNote)},
            QStringLiteral("opening the attachment asked \"%1\"").arg(prompts.AskedTexts().join(u'|')));
    Picture(QDir(day.folder).filePath(QStringLiteral("bill-attachment.png")));
    CloseWindow(window);
    CloseWindow(finder);
}

void schoolBadge(Day& day) {
    // The school's group as the day left it (an earlier step moves it).
    Require(!SchoolGroup().isEmpty(), QStringLiteral("%1 is in no group").arg(kSchool));
    QWidget* list = OpenSchoolInCustomerList();
    ClickPropTab(list, QStringLiteral("附件图片"));
    openItem(Find<QListWidget>(list, QStringLiteral("lstProp")), kBadge, gDftPathPhoto);
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-badge.png")));
    CloseWindow(list);
}

void schoolPhotoAdded(Day& day) {
    // The photo as a camera leaves it, outside the picture folder.
    const QString photo = QDir(day.folder).filePath(QStringLiteral("班级合影.png"));
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    Require(image.save(photo, "PNG"), QStringLiteral("the class photo could not be made"));
    const int before = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_CustomerFJ")).toInt();

    QWidget* list = OpenSchoolInCustomerList();
    ClickPropTab(list, QStringLiteral("附件图片"));
    auto* pictures = Find<QListWidget>(list, QStringLiteral("lstProp"));
    const int shown = pictures->count();
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.Then(Ui::Reply::Texts({photo}));
    ClickButton(Action(Find(list, QStringLiteral("tbrPropEx")), QStringLiteral("增加")));
    ThrowNoted();
    Require(WaitUntil([&] { return pictures->count() == shown + 1; }),
            QStringLiteral("the pictures show %1 items after adding, not %2").arg(pictures->count()).arg(shown + 1));
    QListWidgetItem* added = pictures->item(pictures->count() - 1);
    Require(added->text() == QStringLiteral("班级合影"), QStringLiteral("the new picture is captioned %1").arg(added->text()));
    // Its thumbnail is the photo: the middle of it blue.
    const QColor middle = added->icon().pixmap(128, 128).toImage().pixelColor(64, 64);
    Require(middle == QColor(40, 120, 200), QStringLiteral("the thumbnail shows %1, not the photo").arg(middle.name()));
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select FileName, FileExt, FilePath From Pub_CustomerFJ Order By ID Desc"));
    Require(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_CustomerFJ")).toInt() == before + 1 && rs && !rs->IsEOF(),
            QStringLiteral("adding the photo stored no row"));
    const QString copy = rs->Value(QStringLiteral("FilePath")).toString();
    Require(rs->Value(QStringLiteral("FileName")).toString() == QStringLiteral("班级合影") &&
                rs->Value(QStringLiteral("FileExt")).toString() == QStringLiteral("png"),
            QStringLiteral("the photo's row names %1.%2")
                .arg(rs->Value(QStringLiteral("FileName")).toString(), rs->Value(QStringLiteral("FileExt")).toString()));
    Require(QFileInfo(copy).absolutePath() == QDir(gDftPathPhoto).absolutePath() && QFileInfo::exists(copy),
            QStringLiteral("the photo was kept as %1, not in the picture folder %2").arg(copy, gDftPathPhoto));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-photo-added.png")));
    CloseWindow(list);
}

int tabOf(QTabBar* tabs, const QString& caption) {
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) return i;
    Require(false, QStringLiteral("the pictures have no file group %1").arg(caption));
    return -1;
}

// The school's permit scanned into 证件资料: added under that group's tab it
// is filed there and that tab lists it alone; 全部 lists it with the rest.
void schoolPermitFiled(Day& day) {
    const QString scan = QDir(day.folder).filePath(QStringLiteral("办学许可证.png"));
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(QColor(200, 160, 40));
    Require(image.save(scan, "PNG"), QStringLiteral("the permit scan could not be made"));

    QWidget* list = OpenSchoolInCustomerList();
    ClickPropTab(list, QStringLiteral("附件图片"));
    auto* groups = Find<QTabBar>(list, QStringLiteral("TabLstPic"));
    auto* pictures = Find<QListWidget>(list, QStringLiteral("lstProp"));
    ClickTab(groups, tabOf(groups, QStringLiteral("证件资料")));
    Require(WaitUntil([&] { return pictures->count() == 0; }), QStringLiteral("证件资料 lists pictures before any was filed there"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.Then(Ui::Reply::Texts({scan}));
    ClickButton(Action(Find(list, QStringLiteral("tbrPropEx")), QStringLiteral("增加")));
    ThrowNoted();
    Require(WaitUntil([&] { return pictures->count() == 1; }) && pictures->item(0)->text() == QStringLiteral("办学许可证"),
            QStringLiteral("证件资料 lists %1 pictures after adding the permit").arg(pictures->count()));
    const QString group = gDbAdo->Scalar(QStringLiteral("Select G.Name From Pub_CustomerFJ F Inner Join HT_FileGroup G On G.ID=F.GroupID "
                                                        "Where F.FileName='办学许可证'"))
                              .toString();
    Require(group == QStringLiteral("证件资料"), QStringLiteral("the permit was filed under \"%1\"").arg(group));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-permit-filed.png")));
    ClickTab(groups, tabOf(groups, QStringLiteral("全部")));
    Require(WaitUntil([&] { return pictures->count() > 1; }), QStringLiteral("全部 does not list the permit with the other pictures"));
    CloseWindow(list);
}

// 设备档案 → the scanner SB0002 → 查看附件: its manual, kept in the
// database only, comes back into this workstation's picture folder and
// opens there with the content stored.
void equipmentFile(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("设备档案"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("收银设备"));
    auto* units = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*units, QStringLiteral("Code"), QStringLiteral("SB0002"));
    Require(row >= 0, QStringLiteral("收银设备 does not list the scanner SB0002"));
    QList<QUrl> opened;
    Os::Shell::OpenerScope desktop([&](const QUrl& url) {
        opened << url;
        return true;
    });
    ClickCell(units, row, units->ColIndex(QStringLiteral("Name")));
    ChooseCellMenu(units, row, units->ColIndex(QStringLiteral("Name")), QStringLiteral("查看附件"));
    Require(WaitUntil([&] { return !opened.isEmpty(); }, 3000), QStringLiteral("查看附件 handed no file to the desktop"));
    const QString path = opened[0].toLocalFile();
    Require(path.endsWith(QStringLiteral("扫描枪说明书.txt")), QStringLiteral("查看附件 opened ") + path);
    QFile content(path);
    const QByteArray stored = gDbAdo->Scalar(QStringLiteral("Select ContB From EquipMent Where Code='SB0002'")).toByteArray();
    Require(content.open(QIODevice::ReadOnly) && content.readAll() == stored,
            QStringLiteral("%1 does not hold the manual stored with SB0002").arg(path));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-file.png")));
    CloseWindow(list);
}

}  // namespace

std::vector<Step> AttachmentSteps() {
    return {{QStringLiteral("bill-attachment"), billAttachment},
            {QStringLiteral("customer-badge"), schoolBadge},
            {QStringLiteral("customer-photo-added"), schoolPhotoAdded},
            {QStringLiteral("customer-permit-filed"), schoolPermitFiled},
            {QStringLiteral("equipment-file"), equipmentFile}};
}

}  // namespace ShopDay
