#include "dlgQRCode.h"

#include "BarcodePictures.h"
#include "Code39.h"
#include "basBCREAD.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringEncoder>
#include <QVBoxLayout>

namespace {

constexpr int kBar128Height = 6;  // 60-pixel bars
// A scanner reads a saved Code 128 picture reliably from 3 pixels a module on.
constexpr int kBar128Module = 3;
const QString kPictureFormat = QStringLiteral("png");

}  // namespace

namespace BarcodeBatch {

Result MakePictures(DbLink& db, const QString& table, const QString& folder, const QFont& font) {
    Result result;
    QDir().mkpath(folder);
    const RecordsetPtr rows = db.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By BarCode"));
    if (!rows) {
        result.error = db.LastErrorText();
        return result;
    }
    for (; !rows->IsEOF(); rows->MoveNext()) {
        const QString code = rows->Value(QStringLiteral("BarCode")).toString().trimmed();
        if (code.isEmpty()) continue;
        const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(kBar128Height, code, true, font, kBar128Module);
        if (drawing.picture.isNull()) ++result.invalid;
        else if (BarcodePictures::Save(drawing.picture, BarcodePictures::PictureFile(folder, code, kPictureFormat))) ++result.saved;
        else ++result.failed;
    }
    return result;
}

QString Message(const Result& result) {
    if (!result.error.isEmpty()) return QStringLiteral("读取条码失败：") + result.error;
    QString text = result.saved ? QStringLiteral("生成成功！共生成 %1 个条码图片。").arg(result.saved)
                                : QStringLiteral("没有生成条码图片。");
    if (result.invalid) text += QStringLiteral("\n%1 个条码含有 Code128 不能表示的字符，未生成。").arg(result.invalid);
    if (result.failed) text += QStringLiteral("\n%1 个条码图片保存失败。").arg(result.failed);
    return text;
}

}  // namespace BarcodeBatch

QByteArray QrCodeBytes(const QString& text, bool utf8) {
    if (utf8) return text.toUtf8();
    QStringEncoder gbk("GBK");
    return gbk.isValid() ? QByteArray(gbk.encode(text)) : text.toLocal8Bit();
}

QString NotInGbk(const QString& text) {
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QStringEncoder gbk("GBK");
        const QByteArray bytes = gbk.encode(character);  // the encoder works when its result is taken
        if (gbk.hasError() && !missing.contains(character)) missing += character;
    }
    return missing;
}

dlgQRCode::dlgQRCode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgQRCode"));
    setWindowTitle(QStringLiteral("二维码生成"));
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };

    Label1_0 = new QLabel(QStringLiteral("输入条码数据:"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    cmdGen = button("cmdGen", QStringLiteral("生成"));
    cmdGen->setDefault(true);

    const QString tips[4] = {QStringLiteral("Version"), QStringLiteral("Error correction level"),
                             QStringLiteral("Mask type"), QStringLiteral("Text encoding")};
    QStringList versions{QStringLiteral("Automatic")}, masks{QStringLiteral("Automatic")};
    for (int v = 1; v <= 40; ++v) versions << QString::number(v);
    for (int m = 0; m <= 7; ++m) masks << QString::number(m);
    const QStringList items[4] = {versions,
                                  {QStringLiteral("L - 7%"), QStringLiteral("M - 15%"), QStringLiteral("Q - 25%"),
                                   QStringLiteral("H - 30%")},
                                  masks,
                                  {QStringLiteral("ANSI"), QStringLiteral("UTF-8")}};
    const int defaults[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        cmb1[i] = new QComboBox(this);
        cmb1[i]->setObjectName(QStringLiteral("cmb1_%1").arg(i));
        cmb1[i]->setToolTip(tips[i]);
        cmb1[i]->addItems(items[i]);
        cmb1[i]->setCurrentIndex(defaults[i]);
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFixedSize(180, 180);
    Image1->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0;"));

    auto* settings = new QGroupBox(QStringLiteral("设置"), this);
    settings->setObjectName(QStringLiteral("Frame1_0"));
    const char* checkCaptions[3] = {"印刷优化", "添加标志", "添加校验字符"};
    const char* checkTips[3] = {"Increases spacing", "Human readable", "Not commonly used"};
    auto* checks = new QHBoxLayout(settings);
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf8(checkCaptions[i]), settings);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setToolTip(QString::fromLatin1(checkTips[i]));
        Check1[i]->setChecked(i < 2);
        checks->addWidget(Check1[i]);
    }

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setMinimumSize(300, 110);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("background: white;"));

    cmdBar128 = button("cmdBar128", QStringLiteral("生成Code128"));
    cmdCode39 = button("cmdCode39", QStringLiteral("生成Code39"));
    cmdSave = button("cmdSave", QStringLiteral("保存图片"));
    cmdOK = button("cmdOK", QStringLiteral("生成(&Y)"));
    cmdCancel = button("cmdCancel", QStringLiteral("取消(&C)"));

    auto* layout = new QGridLayout(this);
    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1_0);
    entry->addWidget(Text1, 1);
    entry->addWidget(cmdGen);
    layout->addLayout(entry, 0, 0, 1, 2);
    auto* lists = new QVBoxLayout;
    for (QComboBox* list : cmb1) lists->addWidget(list);
    lists->addStretch();
    layout->addLayout(lists, 1, 0);
    layout->addWidget(Image1, 1, 1);
    layout->addWidget(settings, 2, 0, 1, 2);
    layout->addWidget(Picture1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdBar128, cmdCode39, cmdSave}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 4, 0, 1, 2);

    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (mlngLoaded == 1) makeBC();
    });
    connect(cmdCode39, &QPushButton::clicked, this, &dlgQRCode::makeBC);
    connect(cmdBar128, &QPushButton::clicked, this, &dlgQRCode::MakeBar128);
    connect(cmdGen, &QPushButton::clicked, this, &dlgQRCode::MakeQRCode);
    connect(cmdSave, &QPushButton::clicked, this, &dlgQRCode::savePicture);
    connect(cmdOK, &QPushButton::clicked, this, &dlgQRCode::makeBatch);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    mlngLoaded = 1;
}

dlgQRCode::~dlgQRCode() = default;

void dlgQRCode::showEvent(QShowEvent* event) {
    if (!mPlaced) {
        mPlaced = true;
        mdlReg::LoadFormPos(this);
    }
    QDialog::showEvent(event);
}

void dlgQRCode::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}

void dlgQRCode::showPicture(const QImage& picture, bool isBarcode) {
    mPicture = picture;
    mHasBarcode = isBarcode && !picture.isNull();
    Picture1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void dlgQRCode::showMessage(const QString& message) { showPicture(BarcodePictures::MessagePicture(message, Picture1->font()), false); }

void dlgQRCode::makeBC() {
    if (LineHight == 0) LineHight = 50;
    const QString text = Text1->text();
    // The box is as wide as the text asks (300 twips a character and 700),
    // and wider where the symbol needs it.
    const int boxWidth = static_cast<int>(text.size() * 300 + 700) / mdlReg::kTwipsPerPixel;
    const Code39::Options options{Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    const Code39::Drawing drawing = Code39::Draw(text, options, LineHight, Picture1->font(), boxWidth);
    showPicture(drawing.picture, drawing.valid);
}

void dlgQRCode::MakeBar128() {
    const QString text = Text1->text();
    const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(kBar128Height, text, true, Picture1->font(), kBar128Module);
    if (!drawing.error.isEmpty()) {
        mdlFile::WriteInfoLog(this, QStringLiteral("MakeBar128"), text, drawing.error);
        showMessage(drawing.error);
        return;
    }
    showPicture(drawing.picture, true);
}

void dlgQRCode::MakeQRCode() {
    for (QComboBox* list : cmb1)
        if (list->currentIndex() < 0) return;
    // GBK writes a character it lacks as "?": the symbol would hold other text than typed.
    if (cmb1[3]->currentIndex() == 0) {
        const QString missing = NotInGbk(Text1->text());
        if (!missing.isEmpty()) {
            const Ui::Answer answer =
                Ui::MsgBox(QStringLiteral("“%1”不能用 ANSI (GBK) 编码，二维码里会变成“?”。\r是否改用 UTF-8 编码？").arg(missing),
                           Ui::Buttons::YesNoCancel, Ui::Icon::Question);
            if (answer == Ui::Answer::Cancel) return;
            if (answer == Ui::Answer::Yes) cmb1[3]->setCurrentIndex(1);
        }
    }
    const QByteArray bytes = QrCodeBytes(Text1->text(), cmb1[3]->currentIndex() == 1);
    if (!mQRCode) mQRCode = std::make_unique<clsQRCode>();
    mQrPicture = mQRCode->Encode(bytes, cmb1[0]->currentIndex(), cmb1[1]->currentIndex() + 1, cmb1[2]->currentIndex() - 1);
    // Stretched to the image box, module for module, so that it stays sharp.
    Image1->setPixmap(mQrPicture.isNull() ? QPixmap()
                                          : QPixmap::fromImage(mQrPicture.scaled(Image1->size() - QSize(2, 2), Qt::KeepAspectRatio,
                                                                                 Qt::FastTransformation)));
}

void dlgQRCode::savePicture() {
    if (!mHasBarcode) {
        Ui::MsgBox(QStringLiteral("没有可以保存的条码图片，请先生成条码。"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const QString folder = BarcodePictures::ImageFolder();
    QDir().mkpath(folder);
    const QString file = BarcodePictures::PictureFile(folder, Text1->text(), kPictureFormat);
    if (!BarcodePictures::Save(mPicture, file))
        Ui::MsgBox(QStringLiteral("图片保存失败：") + QDir::toNativeSeparators(file), Ui::Buttons::Ok, Ui::Icon::Warning);
}

void dlgQRCode::makeBatch() {
    if (!gDbAdo) return;
    const BarcodeBatch::Result result =
        BarcodeBatch::MakePictures(*gDbAdo, mstrTableName, BarcodePictures::ImageFolder(), Picture1->font());
    Ui::MsgBox(BarcodeBatch::Message(result), Ui::Buttons::Ok,
               result.saved && !result.invalid && !result.failed ? Ui::Icon::Information : Ui::Icon::Warning);
}
