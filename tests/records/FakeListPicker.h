#pragma once
// Stands in for the list window as a picker: notes its set-up calls and,
// when shown, hands the rows it was told to choose to the parent form, or
// keeps the record it was told to hold.
#include "pickers/ListPicker.h"

#include <QStringList>
#include <vector>

struct PickerLog {
    QStringList calls;
    struct Row { QString code, name; int id; };
    std::vector<Row> chosen;      // handed back when shown
    RecordsetPtr held;            // the record a select-state window keeps
    int windows = 0;
};

class FakeListPicker : public mdlDoc::ListPicker {
public:
    explicit FakeListPicker(PickerLog& log) : log_(log) { ++log_.windows; }
    void Init(int entry, QObject* parent) override { note("Init", entry), parent_ = parent; }
    void InitEx(int row, const QString& table, QObject* parent) override {
        log_.calls << QStringLiteral("InitEx(%1,%2)").arg(row).arg(table);
        parent_ = parent;
    }
    void SetShowNav(bool show) override { note("SetShowNav", show); }
    void SetShowProp(bool show) override { note("SetShowProp", show); }
    void SetShowTree(int v) override { note("SetShowTree", v); }
    void SetHideToolBar(int v) override { note("SetHideToolBar", v); }
    void SetMulInsert(int v) override { note("SetMulInsert", v), mulInsert_ = v; }
    void SetParm(const QString& caption) override { log_.calls << "SetParm(" + caption + ")"; }
    void SetSqlCont(const QString& condition) override { log_.calls << "SetSqlCont(" + condition + ")"; }
    void SetBrowState(int v) override { note("SetBrowState", v); }
    void SetSelState(int v) override { note("SetSelState", v); }
    void ShowModal(QWidget* owner) override {
        log_.calls << QStringLiteral("Show(%1)").arg(owner ? owner->objectName() : QStringLiteral("-"));
        // Like the list window: every chosen row, and after the first one the
        // window closes unless it inserts several.
        for (const PickerLog::Row& r : log_.chosen) {
            mdlDoc::HandToParent(parent_, r.code, r.name, r.id);
            if (mulInsert_ != 1) break;
        }
    }
    RecordsetPtr HeldRecord() const override { return log_.held; }

private:
    void note(const char* call, int value) { log_.calls << QStringLiteral("%1(%2)").arg(QLatin1String(call)).arg(value); }
    PickerLog& log_;
    QObject* parent_ = nullptr;
    int mulInsert_ = 0;
};
