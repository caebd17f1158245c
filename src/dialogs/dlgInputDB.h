#pragma once
// The small code-and-name dialog: a caption chosen by the caller, a code box
// and a name box. The caller presets it with Init, shows it modally and then
// reads Modal (1 confirmed, 2 cancelled), mstrCode and mstrName.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class dlgInputDB : public QDialog {
    Q_OBJECT
public:
    explicit dlgInputDB(QWidget* parent = nullptr);

    // Keeps the caption for the window, presets both boxes, Modal becomes 2.
    void Init(const QString& strCaption, const QString& code, const QString& name);

    int Modal = 2;
    QString mstrCode;
    QString mstrName;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void cmdOKClick();
    void cmdCancelClick();

    QString caption_;
    bool placed_ = false;
    QLineEdit* txtCode;
    QLineEdit* txtName;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
