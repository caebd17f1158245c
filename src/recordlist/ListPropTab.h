#pragma once
// What the list window's commands need of its current property tab: the
// tab's descriptor fields and the controls that show its rows. The property
// area gives it; without a current tab the tab commands do nothing.
#include <QString>

class QListWidget;
namespace Flex { class FlexGrid; }

struct ListPropTab {
    int gridType = 0;          // the tab's GridType (0 or 1002: a picture tab)
    int controlType = 0;       // 5: a related-records grid
    QString tableName;         // the tab's TableName
    QString tabCaption;
    Flex::FlexGrid* grdProp = nullptr;     // related records
    Flex::FlexGrid* grdPropEx = nullptr;   // the second related grid
    Flex::FlexGrid* grdPropPic = nullptr;  // pictures and files
    QListWidget* lstProp = nullptr;        // attachments
};
