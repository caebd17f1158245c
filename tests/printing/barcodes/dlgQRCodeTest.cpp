// The barcode dialog on the demo shop: Code 39 while typing, Code 128 and
// QR Code on request, the saved picture and the batch over the equipment.
#include "printing/barcodes/BarcodePictures.h"
#include "printing/barcodes/BarcodeWindows.h"
#include "printing/barcodes/Code39.h"
#include "printing/barcodes/dlgQRCode.h"

#include "ZbarDecoder.h"
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "platform/os/Registry.h"
#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "support/DemoShop.h"
#include "support/TestProgramFolder.h"
#include "support/TestWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class dlgQRCodeTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(program.Bin() + QStringLiteral("/Log")));
        App::SetPath(program.Bin());
        // The dialog's placement goes into a hive of the test's own.
        Os::Registry::SetUserFile(program.Path(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
    }
    void TearDown() override {
        mdlReg::ResetStore();
        Os::Registry::SetUserFile({});
        App::SetPath({});
        gDbAdo.reset();
        gDbSys.reset();
    }
    QString imageFile(const QString& name) const { return program.Bin() + QStringLiteral("/Image/") + name; }

    TestProgramFolder program;
};

TEST_P(dlgQRCodeTest, TypingDrawsCode39AndTheQrListsStartAtTheirDefaults) {
    dlgQRCode dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("二维码生成"));
    const QStringList defaults = {QStringLiteral("Automatic"), QStringLiteral("M - 15%"), QStringLiteral("Automatic"),
                                  QStringLiteral("UTF-8")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.cmb1[i]->currentText(), defaults[i]);
    EXPECT_EQ(dialog.cmb1[0]->count(), 41);
    EXPECT_EQ(dialog.cmb1[2]->count(), 9);

    QTest::keyClicks(dialog.Text1, QStringLiteral("abc"));
    ASSERT_TRUE(dialog.HasBarcode());
    const QImage expected = Code39::Draw(QStringLiteral("ABC"), {true, true, false}, 50, dialog.Picture1->font(), 106).picture;
    EXPECT_EQ(dialog.BarPicture(), expected);

    // A character outside Code 39 names itself instead of bars; nothing to save.
    dialog.Text1->setText(QStringLiteral("AB#"));
    EXPECT_FALSE(dialog.HasBarcode());
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dialog.cmdSave->click();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
    EXPECT_FALSE(QDir(imageFile({})).exists() && !QDir(imageFile({})).isEmpty());

    dialog.Text1->clear();
    EXPECT_TRUE(dialog.BarPicture().isNull());
}

TEST_P(dlgQRCodeTest, Code128IsSavedAsThePngItsNameSaysAndScansAsSaved) {
    dlgQRCode dialog;
    dialog.Text1->setText(QStringLiteral("SB/../0001"));
    dialog.cmdBar128->click();
    ASSERT_TRUE(dialog.HasBarcode());
    // Three pixels a module: six in set B, then 99, 00, 01.
    EXPECT_EQ(dialog.BarPicture().width(), 3 * (25 + 11 * (6 + 3 + 3)));
    auto prompts = StrictPrompts();
    dialog.cmdSave->click();
    // The typed separators stay inside the Image folder.
    const QString file = imageFile(QStringLiteral("SB_.._0001.png"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QImageReader(file).format(), QByteArray("png"));
    // Read as the file stands, not enlarged first.
    EXPECT_EQ(DecodeFile(file), QByteArray("SB/../0001"));
    // Every code of the till and the shop's labels scans from its saved file.
    for (const char* code : {"6900000000011", "6900000000028", "5678", "56789", "ABC", "Code128", "5678AB", "56AB7890",
                             "a~ {z}", "XS20261205001", "9787533258788"}) {
        dialog.Text1->setText(QString::fromLatin1(code));
        dialog.cmdBar128->click();
        dialog.cmdSave->click();
        EXPECT_EQ(DecodeFile(imageFile(QString::fromLatin1(code) + QStringLiteral(".png"))), QByteArray(code)) << code;
    }

    // Chinese text has no Code 128: the box says so, the log keeps it, nothing is saved.
    dialog.Text1->setText(QStringLiteral("晨光书店"));
    dialog.cmdBar128->click();
    EXPECT_FALSE(dialog.HasBarcode());
    QFile log(program.Bin() + QStringLiteral("/Log/LogInfo.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("MakeBar128"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("字符无效"))) << logged.toStdString();
}

TEST_P(dlgQRCodeTest, TheQrPictureOfAChineseText) {
    EXPECT_EQ(QrCodeBytes(QStringLiteral("晨光书店"), true).size(), 12);
    EXPECT_EQ(QrCodeBytes(QStringLiteral("晨光书店"), false), QByteArray("\xB3\xBF\xB9\xE2\xCA\xE9\xB5\xEA"));

    dlgQRCode dialog;
    dialog.Text1->setText(QStringLiteral("晨光书店"));
    dialog.cmdGen->click();
    ASSERT_EQ(dialog.QrPicture().size(), QSize(29, 29));  // version 1 at M holds the 12 bytes
    const QString file = QDir(program.Root()).filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(dialog.QrPicture().scaled(116, 116).save(file));
    EXPECT_EQ(QString::fromUtf8(DecodeFile(file)), QStringLiteral("晨光书店"));
    // Too much for the chosen version leaves the image empty.
    dialog.cmb1[0]->setCurrentIndex(1);
    dialog.Text1->setText(QString(30, u'书'));
    dialog.cmdGen->click();
    EXPECT_TRUE(dialog.QrPicture().isNull());
    EXPECT_TRUE(dialog.Image1->pixmap().isNull());
}

// ANSI (GBK) lacks 䶮: the dialog names it and offers UTF-8 instead of turning it silently into "?".
TEST_P(dlgQRCodeTest, ACharacterGbkLacksIsNamedAndUtf8Offered) {
    EXPECT_EQ(NotInGbk(QStringLiteral("王䶮书店䶮😀")), QStringLiteral("䶮😀"));
    EXPECT_TRUE(NotInGbk(QStringLiteral("晨光书店 ABC-42")).isEmpty());
    dlgQRCode dialog;
    dialog.cmb1[3]->setCurrentIndex(0);
    dialog.Text1->setText(QStringLiteral("王䶮书店"));
    const QString file = QDir(program.Root()).filePath(QStringLiteral("qr-ansi.png"));
    const auto decoded = [&] {
        EXPECT_TRUE(dialog.QrPicture().scaled(dialog.QrPicture().size() * 4).save(file));
        return DecodeFile(file);
    };
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Yes);
    dialog.cmdGen->click();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.contains(QStringLiteral("“䶮”"))) << prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(dialog.cmb1[3]->currentIndex(), 1);
    EXPECT_EQ(decoded(), QStringLiteral("王䶮书店").toUtf8());
    // Kept at ANSI on purpose, the symbol holds what GBK can.
    dialog.cmb1[3]->setCurrentIndex(0);
    prompts.ThenButton(Ui::Answer::No);
    dialog.cmdGen->click();
    EXPECT_EQ(decoded(), QrCodeBytes(QStringLiteral("王?书店"), false));
    // Cancel makes no symbol.
    dialog.Text1->setText(QStringLiteral("䶮"));
    prompts.ThenButton(Ui::Answer::Cancel);
    const QImage before = dialog.QrPicture();
    dialog.cmdGen->click();
    EXPECT_EQ(dialog.QrPicture(), before);
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(dlgQRCodeTest, TheBatchSavesAPictureForEveryEquipmentBarcode) {
    Exec(QStringLiteral("Update EquipMent Set BarCode='  ' Where ID=3"));
    dlgQRCode dialog;
    dialog.Init(QStringLiteral("Equipment"));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    dialog.cmdOK->click();
    ASSERT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("生成成功！共生成 2 个条码图片。")});
    for (const char* code : {"6900000000011", "6900000000028"}) {
        const QString file = imageFile(QString::fromLatin1(code) + QStringLiteral(".png"));
        ASSERT_TRUE(QFile::exists(file)) << code;
        EXPECT_EQ(DecodeFile(file), QByteArray(code));
    }
    // A code Code 128 cannot hold is counted, never reported as made.
    Exec(QStringLiteral("Update EquipMent Set BarCode='扫描枪' Where ID=2"));
    Exec(QStringLiteral("Update EquipMent Set BarCode='' Where ID=1"));
    prompts.ThenButton(Ui::Answer::Ok);
    dialog.cmdOK->click();
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[1].text, QStringLiteral("没有生成条码图片。\n1 个条码含有 Code128 不能表示的字符，未生成。"));
    EXPECT_EQ(prompts.Asked()[1].icon, Ui::Icon::Warning);
}

TEST_P(dlgQRCodeTest, TheDispatcherOpensItModalWithItsTable) {
    BarcodeWindows::Register();
    Ui::ModalScript modals([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    bool shown = false;
    modals.Then(QStringLiteral("dlgQRCode"), [&](QDialog& window) {
        auto& dialog = static_cast<dlgQRCode&>(window);
        shown = true;
        // The QR picture of 晨光书店 stays while the Code 39 symbol follows the typing.
        dialog.Text1->setText(QStringLiteral("晨光书店"));
        dialog.cmdGen->click();
        dialog.Text1->setText(QStringLiteral("SB0001"));
        EXPECT_TRUE(dialog.HasBarcode());
        EXPECT_FALSE(dialog.QrPicture().isNull());
        dialog.resize(560, 520);
        const QImage shot = dialog.grab().toImage();
        EXPECT_GT(DrawnPixels(shot), 5000);
        shot.save(QDir::temp().filePath(QStringLiteral("ostrel-dlgQRCode.png")));
        // Its batch reads the table the request named.
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        dialog.cmdOK->click();
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("生成成功！共生成 2 个条码图片。")});
        dialog.cmdCancel->click();
    });
    mdlNav::OpenWindow(mdlNav::WindowRequest{QStringLiteral("dlgQRCode"), 0, true, false, {}}.Call(
        QStringLiteral("Init"), {QStringLiteral("Equipment")}));
    EXPECT_TRUE(shown);
}

OSTREL_ON_EVERY_ENGINE(dlgQRCodeTest);

}  // namespace
