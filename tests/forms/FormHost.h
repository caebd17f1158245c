#pragma once
// A host window of dynamic fields as the record windows make one: a field
// frame, the remark boxes "txtRemark" 0 to 2 and the grid "GridMain" 0.
#include "forms/ControlItems.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QWidget>

struct FormHost {
    QWidget window;
    QFrame* frame = nullptr;
    ControlItems items;

    explicit FormHost(bool withFrame = true) {
        window.setObjectName(QStringLiteral("dlgInputEx"));
        window.resize(900, 600);
        if (withFrame) {
            frame = new QFrame(&window);
            frame->setObjectName(QStringLiteral("FrameParent"));
            frame->setGeometry(0, 0, 900, 600);
        }
        for (int i = 0; i < 3; ++i) {
            auto* remark = new QPlainTextEdit(&window);
            remark->setObjectName(QStringLiteral("txtRemark"));
            remark->setProperty("Index", i);
        }
        auto* grid = new Flex::FlexGrid(&window);
        grid->setObjectName(QStringLiteral("GridMain"));
        grid->setProperty("Index", 0);
        grid->hide();
        items.SetForm(&window, frame);
        items.SetRemarkTextBox(&window, 3);
    }
};
