// The file field of the shipped equipment form (附件 with its button) on the
// demo shop: the chosen file kept by its path, or copied to the shop's
// shared folder below the unit's folder, never over another file unasked.
#include "RecordsFixture.h"

#include "core/AppInfo.h"
#include "forms/ControlItems.h"
#include "platform/os/Shell.h"
#include "records/FileField.h"

#include <QFile>
#include <QUrl>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kEquipment = 6001;
constexpr int kScanner = 2;         // the demo's 条码扫描枪 SB0002, its manual kept in the database
constexpr int kAirConditioner = 3;  // the demo's 立式空调 SB0003, without a file

class FileFieldTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        if (HasFatalFailure()) return;
        saved = {gUseServerShare, gServerSharePath, gFileSaveToDB, gDftPathPhoto};
        gUseServerShare = QStringLiteral("0");
        gFileSaveToDB = 0;
        // A word-processor file's name and kind; its bytes do not matter here.
        plan = files.filePath(QStringLiteral("Plan.doc"));
        Write(plan, "plan v1");
    }
    void TearDown() override {
        std::tie(gUseServerShare, gServerSharePath, gFileSaveToDB, gDftPathPhoto) = saved;
        EntryDialogTest::TearDown();
    }
    static void Write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString Text(dlgInputEx& w, const char* field) {
        ControlItem* f = w.Field(QString::fromLatin1(field));
        return f ? f->Text() : QStringLiteral("<none>");
    }
    // The "..." beside 附件, clicked as a user does.
    static void ClickFileButton(dlgInputEx& w) {
        QPushButton* button = nullptr;
        for (ControlItem* f : w.Fields().Fields())
            if (f->cmdButton && f->FieldName.compare(QLatin1String("FilePath"), Qt::CaseInsensitive) == 0) button = f->cmdButton;
        ASSERT_TRUE(button) << "the equipment form has no file button";
        button->click();
    }
    // 查看 beside 附件: the file the desktop was asked to open, empty for none.
    static QString ClickViewButton(dlgInputEx& w) {
        QPushButton* button = nullptr;
        for (ControlItem* f : w.Fields().Fields())
            if (f->cmdButton && f->FieldName.compare(QLatin1String("FilePathopen"), Qt::CaseInsensitive) == 0)
                button = f->cmdButton;
        if (!button) return QStringLiteral("<no 查看 button>");
        QString opened;
        Os::Shell::OpenerScope opener([&](const QUrl& url) {
            opened = url.toLocalFile();
            return true;
        });
        button->click();
        return opened;
    }
    RecordsetPtr Unit(int id) { return ado->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=%1").arg(id)); }
    QString SharePath(const QString& rel) const { return QDir(share.path()).filePath(rel); }

    std::tuple<QString, QString, int, QString> saved;
    QTemporaryDir files, share;
    QString plan;
};

TEST_P(FileFieldTest, WithoutTheSharedFolderTheFieldKeepsTheChosenPath) {
    auto w = Open(3, kEquipment, "EquipMent", kAirConditioner);
    auto prompts = StrictPrompts();
    prompts.Then(Ui::Reply::Texts({plan}));
    ClickFileButton(*w);
    EXPECT_EQ(Text(*w, "FilePath"), plan);
    EXPECT_EQ(Text(*w, "FileExt"), "doc");
    EXPECT_EQ(Text(*w, "FileName"), "Plan");
    EXPECT_EQ(w->mstrFileName, plan);
    // A cancelled choice forgets the file and changes no field.
    prompts.Then(Ui::Reply::Cancel());
    ClickFileButton(*w);
    EXPECT_TRUE(w->mstrFileName.isEmpty());
    EXPECT_EQ(Text(*w, "FilePath"), plan);

    // Stored with the unit; its content too while the set keeps files in the database.
    gFileSaveToDB = 1;
    prompts.Then(Ui::Reply::Texts({plan}));
    ClickFileButton(*w);
    ASSERT_TRUE(w->SaveData(false)) << prompts.AskedTexts().join('|').toStdString();
    const RecordsetPtr unit = ado->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=3"));
    EXPECT_EQ(unit->Value("FilePath").toString(), plan);
    EXPECT_EQ(unit->Value("FileName").toString(), "Plan");
    EXPECT_EQ(unit->Value("FileExt").toString(), "doc");
    EXPECT_EQ(unit->Value("ContB").toByteArray(), "plan v1");
}

TEST_P(FileFieldTest, OnTheSharedFolderTheFileIsCopiedBelowTheUnitsFolder) {
    gUseServerShare = QStringLiteral("1");
    gServerSharePath = share.path() + u'/';
    auto w = Open(3, kEquipment, "EquipMent", kAirConditioner);
    const QString rel = w->GetRelPath();
    EXPECT_TRUE(rel.startsWith(QStringLiteral("Equip"))) << rel.toStdString();
    const QString copy = QDir(share.path()).filePath(QString(rel).replace(u'\\', u'/') + QStringLiteral("/Plan.doc"));
    auto prompts = StrictPrompts();
    prompts.Then(Ui::Reply::Texts({plan}));
    ClickFileButton(*w);
    EXPECT_EQ(Text(*w, "FilePath"), "Plan.doc");
    EXPECT_EQ(Text(*w, "FileExt"), "doc");
    EXPECT_EQ(Read(copy), "plan v1");

    // A file of that name there is replaced only when the user agrees.
    Write(plan, "plan v2");
    w->Field("FilePath")->SetText({});
    prompts.Then(Ui::Reply::Texts({plan})).ThenButton(Ui::Answer::No);
    ClickFileButton(*w);
    EXPECT_EQ(prompts.AskedTexts().last(), "已经存在文件[Plan.doc]，是否覆盖？");
    EXPECT_EQ(Read(copy), "plan v1");
    EXPECT_EQ(Text(*w, "FilePath"), "");
    prompts.Then(Ui::Reply::Texts({plan})).ThenButton(Ui::Answer::Yes);
    ClickFileButton(*w);
    EXPECT_EQ(Read(copy), "plan v2");
    EXPECT_EQ(Text(*w, "FilePath"), "Plan.doc");
}

TEST_P(FileFieldTest, ACopyThatCannotBeMadeIsReportedAndFillsNoField) {
    gUseServerShare = QStringLiteral("1");
    auto prompts = StrictPrompts();
    // A shared folder that is a file, and relative folders that climb out of it.
    const QString notAFolder = files.filePath(QStringLiteral("share.txt"));
    Write(notAFolder, "x");
    gServerSharePath = notAFolder;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(FileField::Place(plan, QStringLiteral("Equip")));
    EXPECT_EQ(prompts.AskedTexts().last(), "创建文件失败，请确定服务器是否开放了文件上传权限，正确设置服务器共享问题！");
    gServerSharePath = share.path();
    for (const char* climbing : {"../x", "Equip\\..\\..\\x", "/etc"}) {
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(FileField::Place(plan, QString::fromLatin1(climbing))) << climbing;
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith("附件目录不能在共享目录之外")) << climbing;
    }
    EXPECT_TRUE(QDir(share.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    const auto placed = FileField::Place(plan, QStringLiteral("Cust\\C001"));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->text, "Plan.doc");
    EXPECT_EQ(placed->relPath, "Cust\\C001");
    EXPECT_TRUE(QFileInfo::exists(QDir(share.path()).filePath("Cust/C001/Plan.doc")));
}

// On the shared folder each unit's file goes to the unit's own folder, on
// edit as on add, and the row names that folder: another workstation with
// the share (files not kept in the database) opens it there, and two units'
// files of one name stay apart. A refused overwrite changes no field, no
// copy and no stored content.
TEST_P(FileFieldTest, OnTheShareEachUnitsFileGoesToItsOwnFolderAndOpensElsewhere) {
    gUseServerShare = QStringLiteral("1");
    gServerSharePath = share.path();
    gFileSaveToDB = 1;
    auto prompts = StrictPrompts();
    {
        auto w = Open(3, kEquipment, "EquipMent", kScanner);
        prompts.Then(Ui::Reply::Texts({plan}));
        ClickFileButton(*w);
        EXPECT_EQ(Text(*w, "FilePath"), "Plan.doc");
        ASSERT_TRUE(w->SaveData(false)) << prompts.AskedTexts().join('|').toStdString();
    }
    EXPECT_EQ(Read(SharePath("Equip/SB0002/Plan.doc")), "plan v1");
    RecordsetPtr unit = Unit(kScanner);
    EXPECT_EQ(unit->Value("FilePath").toString(), "Plan.doc");
    EXPECT_EQ(unit->Value("RelPath").toString(), "Equip/SB0002");
    EXPECT_EQ(unit->Value("ContB").toByteArray(), "plan v1");

    // Another unit's Plan.doc: its own folder, the scanner's copy untouched.
    const QString other = QDir(files.path()).filePath(QStringLiteral("other/Plan.doc"));
    QDir().mkpath(QFileInfo(other).path());
    Write(other, "air conditioner plan");
    {
        auto w = Open(3, kEquipment, "EquipMent", kAirConditioner);
        prompts.Then(Ui::Reply::Texts({other}));
        ClickFileButton(*w);
        ASSERT_TRUE(w->SaveData(false));
    }
    EXPECT_EQ(Read(SharePath("Equip/SB0003/Plan.doc")), "air conditioner plan");
    EXPECT_EQ(Read(SharePath("Equip/SB0002/Plan.doc")), "plan v1");
    EXPECT_EQ(Unit(kAirConditioner)->Value("RelPath").toString(), "Equip/SB0003");

    // Plan.doc changed and chosen again for the scanner, the overwrite refused.
    Write(plan, "plan v2");
    {
        auto w = Open(3, kEquipment, "EquipMent", kScanner);
        Set(*w, "Remark", "换了说明书");
        prompts.Then(Ui::Reply::Texts({plan})).ThenButton(Ui::Answer::No);
        ClickFileButton(*w);
        EXPECT_EQ(prompts.AskedTexts().last(), "已经存在文件[Plan.doc]，是否覆盖？");
        EXPECT_EQ(Text(*w, "FilePath"), "Plan.doc");
        EXPECT_TRUE(w->mstrFileName.isEmpty());
        ASSERT_TRUE(w->SaveData(false));
    }
    unit = Unit(kScanner);
    EXPECT_EQ(unit->Value("Remark").toString(), "换了说明书");
    EXPECT_EQ(unit->Value("ContB").toByteArray(), "plan v1");
    EXPECT_EQ(Read(SharePath("Equip/SB0002/Plan.doc")), "plan v1");

    // A second program folder: the share, no files in the database.
    gFileSaveToDB = 0;
    gDftPathPhoto = files.filePath(QStringLiteral("second-workstation"));
    auto w = Open(3, kEquipment, "EquipMent", kScanner);
    EXPECT_EQ(QFileInfo(ClickViewButton(*w)).canonicalFilePath(),
              QFileInfo(SharePath("Equip/SB0002/Plan.doc")).canonicalFilePath());
}

// Without the share a new unit's row names its own folder, and a second
// program folder restores the stored content there and opens it.
TEST_P(FileFieldTest, WithoutTheShareAnotherWorkstationOpensTheStoredContent) {
    gFileSaveToDB = 1;
    auto prompts = StrictPrompts();
    {
        auto w = Open(2, kEquipment, "EquipMent", -1, 1);
        Set(*w, "Code", "SB0009");
        Set(*w, "Name", "标签打印机");
        prompts.Then(Ui::Reply::Texts({plan}));
        ClickFileButton(*w);
        ASSERT_TRUE(w->SaveData(false)) << prompts.AskedTexts().join('|').toStdString();
    }
    const RecordsetPtr unit = ado->OpenRecordset(QStringLiteral("Select * From EquipMent Where Code='SB0009'"));
    ASSERT_FALSE(unit->IsEOF());
    EXPECT_EQ(unit->Value("RelPath").toString(), "Equip/SB0009");
    EXPECT_EQ(unit->Value("FilePath").toString(), plan);
    const int id = unit->Value("ID").toInt();
    QFile::remove(plan);  // not on the second workstation
    gDftPathPhoto = files.filePath(QStringLiteral("second-workstation"));
    auto w = Open(3, kEquipment, "EquipMent", id);
    const QString opened = ClickViewButton(*w);
    EXPECT_TRUE(opened.endsWith("second-workstation/Equip/SB0009/Plan.doc")) << opened.toStdString();
    EXPECT_EQ(Read(opened), "plan v1");
}

OSTREL_ON_EVERY_ENGINE(FileFieldTest);

}  // namespace
