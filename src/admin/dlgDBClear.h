#pragma once
// Empties the ticked groups of tables of the open account set, all in one
// transaction, after a confirmation.
#include "admin/DataClear.h"

#include <QDialog>

class DbLink;
class QListWidget;

class dlgDBClear : public QDialog {
    Q_OBJECT
public:
    explicit dlgDBClear(QWidget* parent = nullptr);
    void Init(DbLink& link, const QList<DataClear::TableGroup>& groups);
    void ClearTicked();
    void done(int result) override;

private:
    DbLink* link_ = nullptr;
    QList<DataClear::TableGroup> groups_;
    QListWidget* lstTable = nullptr;
};
