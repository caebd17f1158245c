// The books exported from the goods window to a workbook, read back by a
// spreadsheet program's reader (openpyxl): 入库日期 holds date cells with a
// date format, which a spreadsheet sorts and reckons with.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace ShopDay {

using namespace UserHands;

namespace {

// The cells below the heading, as [python type, number format] pairs.
const char* kDateColumn = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
rows = list(sheet.iter_rows())
col = next((c.column for row in rows[:3] for c in row if c.value == sys.argv[2]), None)
cells = [] if col is None else [[type(r[col - 1].value).__name__, r[col - 1].number_format]
                                 for r in rows if len(r) >= col and r[col - 1].row > 1 and r[col - 1].value is not None]
print(json.dumps({"found": col is not None, "cells": cells}))
)";

void goodsDatesInTheWorkbook(Day& day) {
    QWidget* goods = OpenFromWorkbench(QStringLiteral("商品资料"), QStringLiteral("frmGoods"));
    ClickGroup(goods, QStringLiteral("图书"));
    const QString file = QDir(day.folder).filePath(QStringLiteral("goods-dates.xlsx"));
    ExportByWizard(Action(goods, QStringLiteral("Export")), 0, file);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kDateColumn), file,
                                                      QStringLiteral("入库日期")});
    Require(python.waitForFinished(60000) && python.exitCode() == 0,
            QStringLiteral("openpyxl cannot read %1: %2").arg(file, QString::fromUtf8(python.readAllStandardError())));
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    Require(read[QStringLiteral("found")].toBool(), QStringLiteral("the exported books have no column 入库日期"));
    const QJsonArray cells = read[QStringLiteral("cells")].toArray();
    Require(!cells.isEmpty(), QStringLiteral("the exported books show no 入库日期"));
    for (const QJsonValue& cell : cells) {
        const QString type = cell.toArray()[0].toString(), format = cell.toArray()[1].toString();
        Require(type == QStringLiteral("datetime") && format.contains(u'y') && format.contains(u'd'),
                QStringLiteral("an 入库日期 of the exported books is a %1 shown as \"%2\", not a date").arg(type, format));
    }
    CloseWindow(goods);
}

}  // namespace

std::vector<Step> WorkbookSteps() { return {{QStringLiteral("goods-xlsx-dates"), goodsDatesInTheWorkbook}}; }

}  // namespace ShopDay
