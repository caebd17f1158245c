#pragma once
// The about box: title and version, the user who runs the program, the
// support contact and the web address, which opens when it is pressed.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // subVersion: the minor version of the account set's lists (0 before one
    // is opened).
    explicit frmAbout(int subVersion, QWidget* owner = nullptr);

    // Shows the box modally over the owner.
    static void ShowModal(int subVersion, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetLinkLook(const QColor& color, bool underline);

    QLabel* lblVersion_ = nullptr;
    QLabel* lblNote_ = nullptr;
    QLabel* lblTelePhone_ = nullptr;
    QLabel* lblUrl_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
