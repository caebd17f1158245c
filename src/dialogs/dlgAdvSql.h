#pragma once
// The advanced query dialog of the list windows: one search field per
// searchable column of a grid type (a value list, a from-to pair for numbers,
// a preset box with a from-to pair for dates, the group list), a fuzzy-search
// switch, and after OK the condition text mstrSqlCont for the list's query.
#include "dialogs/SearchCondition.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QToolBar;
class Recordset;

class dlgAdvSql : public QDialog {
    Q_OBJECT
public:
    explicit dlgAdvSql(QWidget* parent = nullptr);

    // rs: a recordset of the list's table, whose columns decide the kinds of
    // the fields when it has them; may be null.
    void Init(int lngGridType, int mlngMsgID, const Recordset* rs, const QString& strTableGroup);
    int GetMsgID() const { return msgId_; }
    // Writes the text into the date field that last opened the date picker.
    Q_INVOKABLE void SetControlText(const QString& sText, int lID = 0);

    // The shared reactions of list fields live above this folder; the wiring
    // installs them. LoadList fills a list the way the input forms do (the
    // province list by its regions), false leaving it to the dialog's field
    // list; Click hands a chosen entry on with the dialog's fields, so that
    // a province refills the city list.
    struct SharedFieldHooks {
        std::function<bool(QComboBox& list)> LoadList;
        std::function<void(QWidget& dialog, const QList<QWidget*>& fields, QComboBox& chosen)> Click;
    };
    static SharedFieldHooks& SharedFields();

    // The named search field ("Amountstart", "Name", "GroupID"); null when absent.
    QWidget* Field(const QString& name) const { return fields_.value(name); }

    int mRet = 2;
    QString mstrSqlCont;
    QCheckBox* chkSelType;
    QToolBar* tbrTop;
    QDateEdit* dtPickMain;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        QString key;
        SearchCondition::Kind kind;
    };
    void buildFields();
    void clearFields();
    SearchCondition::Kind kindOf(const QString& key, int dataType) const;
    QComboBox* addList(const QString& name, const QString& tag, QWidget* cell);
    QLineEdit* addBox(const QString& name, const QString& tag, QWidget* cell);
    void fieldFocused(QWidget* field);
    void openDatePicker(QLineEdit* box);
    void presetChosen(QComboBox* box);
    void handOn(QComboBox* box);
    QList<int> groupAndBelow(int id) const;
    QList<SearchCondition::Field> filledFields() const;
    void toolbarClick(const QString& key);

    int gridType_ = 0;
    int msgId_ = 0;
    QString groupTable_;
    QHash<QString, int> columnTypes_;  // from the field recordset
    QList<Column> columns_;
    QHash<QString, QWidget*> fields_;
    QSet<QWidget*> loadedLists_;
    QString currentDateField_;
    bool ready_ = false;
    bool built_ = false;
    QWidget* frameParent;
    QGridLayout* fieldGrid_;
};
