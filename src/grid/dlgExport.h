#pragma once
// The export wizard ("导出向导"): the user picks the kind of file, its name
// and its folder. It writes nothing itself; it checks the name, asks before
// an existing file is replaced and remembers the last type, folder and
// folders used. The caller reads the public fields after it closed.
#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class dlgExport : public QDialog {
    Q_OBJECT
public:
    explicit dlgExport(QWidget* parent = nullptr);

    // Mode 1 (export), the calling window and the caption the default file
    // name is made of.
    void Init(int mode, QWidget* frmDoc, const QString& strCaption);

    // The default file name of a caption on a day: caption and "yyyyMMdd",
    // "导出文件" for no caption, every "|" taken out.
    static QString DefaultFileName(const QString& caption, const QDate& day);

    // 1 after OK, 2 after Cancel, 0 when closed otherwise.
    int mRet = 0;
    int mlngExportType = 0;
    QString mstrFileName;
    QString mstrPath;
    int mlImpExpType = 0;
    int mlngUseRptTemp = 1;

    QLabel* lblType = nullptr;
    QListWidget* lstType = nullptr;
    QLineEdit* lblNote = nullptr;
    QCheckBox* chkUseRptTemp = nullptr;
    QCheckBox* chkExcelType = nullptr;
    QLineEdit* txtFileName = nullptr;
    QComboBox* cmbFilePath = nullptr;
    QToolButton* cmbBrowFilePath = nullptr;
    QPushButton* cmdBrowFolder = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    void lstType_Click();
    void cmbBrowFilePath_Click();
    void cmdBrowFolder_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    QString mstrCaption;
    QPointer<QWidget> mfrmDoc;
};
