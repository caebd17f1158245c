// The shop labels its equipment: in 二维码生成 (the template designer's code
// view, opened from the sale's 预览 by 常规操作's 条码样式查看) the clerk types a code and sees its Code 39 symbol, makes and saves
// the Code 128 picture of the till's barcode, makes the QR Code of the
// shop's name, and lets 生成(&Y) picture every barcode of the equipment
// register. A standard decoder reads every saved picture back.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "printing/barcodes/BarcodePictures.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QTabBar>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kTill = QStringLiteral("6900000000011");     // 收银机
const QString kScanner = QStringLiteral("6900000000028");  // 条码扫描枪

// What a scanner reads from a picture file (zbarimg of zbar-tools).
QString scanned(const QString& file) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), file});
    Require(zbar.waitForFinished(30000), QStringLiteral("zbarimg did not read %1").arg(file));
    return QString::fromUtf8(zbar.readAllStandardOutput());
}

void requireScans(const QString& file, const QString& code) {
    Require(QFile::exists(file), QStringLiteral("no picture %1").arg(file));
    const QString read = scanned(file);
    Require(read == code, QStringLiteral("%1 scans as \"%2\", not %3").arg(file, read, code));
}

void labelEquipment(QDialog& dialog, Day& day) {
    const QString images = BarcodePictures::ImageFolder();
    auto* picture = Find<QLabel>(&dialog, QStringLiteral("Picture1"));
    Fill(Find(&dialog, QStringLiteral("Text1")), QStringLiteral("SB0001"));
    Require(!picture->pixmap().isNull(), QStringLiteral("typing SB0001 drew no Code 39 symbol"));

    Fill(Find(&dialog, QStringLiteral("Text1")), kTill);
    Click(Find(&dialog, QStringLiteral("cmdBar128")));
    Click(Find(&dialog, QStringLiteral("cmdSave")));
    requireScans(QDir(images).filePath(kTill + QStringLiteral(".png")), kTill);

    Fill(Find(&dialog, QStringLiteral("Text1")), QStringLiteral("晨光书店"));
    Click(Find(&dialog, QStringLiteral("cmdGen")));
    const QPixmap qr = Find<QLabel>(&dialog, QStringLiteral("Image1"))->pixmap();
    Require(!qr.isNull(), QStringLiteral("生成 showed no QR Code"));
    const QString qrFile = QDir(day.folder).filePath(QStringLiteral("qrcode-shop-name.png"));
    Require(qr.save(qrFile), QStringLiteral("the QR picture could not be kept"));
    requireScans(qrFile, QStringLiteral("晨光书店"));
    Picture(QDir(day.folder).filePath(QStringLiteral("barcodes.png")));

    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Ok);
    Click(Find(&dialog, QStringLiteral("cmdOK")));
    Require(prompts.AskedTexts() == QStringList{QStringLiteral("生成成功！共生成 2 个条码图片。")},
            QStringLiteral("生成(&Y) said \"%1\"").arg(prompts.AskedTexts().join(u'|')));
    requireScans(QDir(images).filePath(kScanner + QStringLiteral(".png")), kScanner);
    Click(Find(&dialog, QStringLiteral("cmdCancel")));
    Require(!dialog.isVisible(), QStringLiteral("取消 left 二维码生成 open"));
}

void barcodes(Day& day) {
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to open the template designer on"));
    QWidget* finder = nullptr;
    QWidget* bill = OpenSaleFromFinder(day.saleCode, finder);
    // As a user opens it: the sale's 预览, its design tab, 常规操作 → 条码样式查看.
    Ui::ModalScript designer([](const QString& what) { NoteFailure(what); });
    designer.Then(QStringLiteral("frmPreview"), [&day](QDialog& window) {
        try {
            AwaitShown(&window);
            ClickTab(Find<QTabBar>(&window, QStringLiteral("tabRpt")), 1);
            Ui::ModalScript codes([](const QString& what) { NoteFailure(what); });
            codes.Then(QStringLiteral("dlgQRCode"), [&day](QDialog& dialog) {
                try {
                    AwaitShown(&dialog);
                    labelEquipment(dialog, day);
                } catch (const StepFailure& failure) {
                    NoteFailure(QStringLiteral("dlgQRCode: ") + failure.what);
                }
            });
            ChooseButtonMenu(&window, QStringLiteral("General"), QStringLiteral("条码样式查看"));
            Require(codes.Pending() == 0, QStringLiteral("条码样式查看 opened no 二维码生成"));
            ClickTab(Find<QTabBar>(&window, QStringLiteral("tabRpt")), 0);
            ClickButton(Action(&window, QStringLiteral("Exit")));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("frmPreview: ") + failure.what);
            window.reject();
        }
    });
    ClickButton(Action(bill, QStringLiteral("PrintPreview")));
    ThrowNoted();
    Require(designer.Pending() == 0, QStringLiteral("预览 opened no report window"));
    CloseWindow(bill);
    CloseWindow(finder);
}

}  // namespace

std::vector<Step> BarcodeSteps() { return {{QStringLiteral("barcodes"), barcodes}}; }

}  // namespace ShopDay
