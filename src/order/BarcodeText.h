#pragma once
// The text of the barcode box split into codes with their quantities: one
// part per line (carriage return and line feed), a code and, behind the
// separator, its quantity; 1 without a separator.
#include "core/Money.h"

#include <QList>
#include <QString>

namespace BarcodeText {

struct Scan {
    QString code;
    Money quantity;
};

// The separator of the stored choice: a tab for "Tab键", a comma for "逗号";
// any other choice has none.
QString Separator(const QString& choice);

// Parts whose code is empty after trimming add nothing and are left out.
// A quantity is the leading number behind the separator (0 when none).
QList<Scan> Split(const QString& text, const QString& separator);

}  // namespace BarcodeText
