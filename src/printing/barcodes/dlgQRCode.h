#pragma once
// 二维码生成: code pictures from a typed text. Code 39 is drawn while the
// user types, Code 128 and QR Code on request; 保存图片 keeps the barcode
// picture under the program folder's "Image" folder, and 生成(&Y) makes a
// Code 128 picture for every row of the table given to Init that has a
// BarCode.
#include "clsQRCode.h"

#include <QDialog>
#include <QImage>
#include <memory>

class DbLink;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace BarcodeBatch {

struct Result {
    int saved = 0;
    int invalid = 0;  // codes with a character Code 128 cannot hold
    int failed = 0;   // pictures that could not be written
    QString error;    // the query's failure
};

// A Code 128 picture, 60-pixel bars and the code under them, of every row
// of the table with a non-empty BarCode, saved in the folder (made when missing).
Result MakePictures(DbLink& db, const QString& table, const QString& folder, const QFont& font);
// What the user is told of a batch.
QString Message(const Result& result);

}  // namespace BarcodeBatch

// The bytes of a text for the QR Code: UTF-8, or the Chinese ANSI code page (GBK).
QByteArray QrCodeBytes(const QString& text, bool utf8);
// The characters of the text that GBK (the "ANSI" encoding) cannot hold, each once, in their order.
QString NotInGbk(const QString& text);

class dlgQRCode : public QDialog {
    Q_OBJECT
public:
    explicit dlgQRCode(QWidget* parent = nullptr);
    ~dlgQRCode() override;

    void makeBC();
    void MakeBar128();
    void MakeQRCode();
    void Init(const QString& tableName) { mstrTableName = tableName; }
    void InitEx(const QString& name) { mstrName = name; }

    // The picture in Picture1 and whether it holds a symbol that can be saved.
    const QImage& BarPicture() const { return mPicture; }
    bool HasBarcode() const { return mHasBarcode; }
    QImage QrPicture() const { return mQrPicture; }

    QLabel* Label1_0;
    QLineEdit* Text1;
    QPushButton* cmdGen;
    QComboBox* cmb1[4];
    QLabel* Image1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QCheckBox* Check1[3];
    QLabel* Picture1;
    QPushButton* cmdBar128;
    QPushButton* cmdCode39;
    QPushButton* cmdSave;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void showPicture(const QImage& picture, bool isBarcode);
    void showMessage(const QString& message);
    void savePicture();
    void makeBatch();

    QString mstrTableName;
    QString mstrName;
    int LineHight = 0;
    std::unique_ptr<clsQRCode> mQRCode;
    int mlngLoaded = 0;
    bool mPlaced = false;
    QImage mPicture;
    bool mHasBarcode = false;
    QImage mQrPicture;
};
