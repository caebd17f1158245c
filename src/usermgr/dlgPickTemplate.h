#pragma once
// The list of the permission templates (users marked IsTemp = 1) from which
// a user chooses the one whose rights he borrows; the first entry is no
// template. mRet is 1 after OK and 2 after Cancel; TemplateId() is the
// chosen user's id, 0 for none.
#include <QDialog>

class QComboBox;

class dlgPickTemplate : public QDialog {
    Q_OBJECT
public:
    explicit dlgPickTemplate(QWidget* parent = nullptr);
    // Fills the list from the account set; raises when the query fails.
    void LoadTemplates();
    int TemplateId() const;

    int mRet = 2;
    QComboBox* cmbEdit;
};
