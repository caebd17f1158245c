/*
 * Turns the recordset's current row into captioned text, guided by a grid layout that is created
 * on first use and then shared through gGridDispList.
 */
#include "billstore/RecordText.h"

#include "core/mdlFile.h"
#include "grid/GridDispList.h"
#include "grid/clsGridCol.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace mdlJxc {
namespace {

GridDispList::LayoutPtr layoutOf(int gridType) {
    GridDispList::LayoutPtr layout = gGridDispList.Find(gridType);
    if (!layout) {
        layout = std::make_shared<clsGridDisp>();
        gGridDispList.Add(gridType, layout);
        layout->CreatePage(gridType);
    }
    // A layout found in the list may still have no columns, for instance when an earlier
    // CreatePage gave none; it is filled again before use.
    if (layout->Count() == 0) layout->CreatePage(gridType);
    return layout;
}

QString valueText(const QVariant& value, int dataType) {
    if (dataType != 7) return value.toString();
    if (value.isNull()) return {};
    const QDateTime d = value.toDateTime();
    // A value that does not convert to a date keeps its first ten characters, the length of
    // yyyy-MM-dd.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : value.toString().left(10);
}

}  // namespace

QString GetTextFromRs(int gridType, Recordset& rs, int showHidden) {
    if (gridType == 0) return {};
    try {
        const GridDispList::LayoutPtr layout = layoutOf(gridType);
        if (rs.RecordCount() < 1) return {};
        QString text;
        // Items count from 1 and the loop stops before Count(): of 5 columns, items 1 to 4 are
        // looked at.
        for (int i = 1; i < layout->Count(); ++i) {
            const auto col = layout->Item(i);
            if ((col->Hidden && showHidden != 1) || col->Key.toLower() == QLatin1String("groupname") ||
                col->Key == QLatin1String("Age"))
                continue;
            if (!rs.HasField(col->Key)) {
                mdlFile::WriteErrLog("mdlJXC", QStringLiteral("GetTextFromRs"), QStringLiteral("字段：") + col->Key,
                                     QStringLiteral("字段不存在"));
                continue;
            }
            text += QString(col->Caption).remove(u'\r') + QStringLiteral(": ") +
                    valueText(rs.Value(col->Key), col->DataType) + QStringLiteral("\r\n");
        }
        return text;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("GetTextFromRs"), {}, e);
        // Lines gathered before the exception are dropped, so no partial text is returned.
        return {};
    }
}

}  // namespace mdlJxc
