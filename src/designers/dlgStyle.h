#pragma once
// The bill style window "单据样式设计": the bill kinds of one business group
// (prefix, caption and default template, each stored as it is edited) and
// the caption of the current kind, stored by OK. It offers no style cells:
// nothing in the bill window or its print would show them.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QToolBar;
namespace Flex { class FlexGrid; }

class dlgStyle : public QDialog {
    Q_OBJECT
public:
    explicit dlgStyle(QWidget* parent = nullptr);

    // Before the window shows: the bill kind whose style shows first and the
    // business group whose kinds are listed (0 all, 1 purchases, 2 sales,
    // 3 stock, 5 cash and bank).
    void Init(int lngOrderType, int lngBusinessType);

    // A toolbar button by its key ("OK", "Close").
    void ButtonClick(const QString& key);
    void LoadOrderList(int businessType);
    // The caption of the kind into the caption box.
    void LoadStyle(int orderType);
    // The caption box for the kind; told when it failed.
    bool SaveCaption(int orderType);

    int OrderType() const { return mlngOrderType; }
    int mRet = 2;

    QComboBox* cmbType;
    QToolBar* tbrToolBar;
    Flex::FlexGrid* grdOrderList;
    QLineEdit* txtCaption;

    // Opens the window modally by name, with the kind and group of its Init.
    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildOrderList();
    void orderRowChanged(int oldRow, int newRow);
    void orderCellEdited(int row, int col, const QString& text);
    void chooseTemplate(int row, int col);
    bool storeOrderCell(int row, const QString& key, const QString& text);
    bool storeKindCell(int orderType, const QString& key, const QString& text, const char* step);

    int mlngOrderType = 0, mlngBusinessType = 0;
    bool loaded_ = false, closed_ = false;
};
