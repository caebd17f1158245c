#pragma once
// The window shown while the program starts: a picture with the title, a
// status line and the version on top of it.
#include <QWidget>

class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // The title text for a window font: the application title, or, when it
    // is too wide, the edition's title and company name on two lines.
    struct TitleLayout {
        QString Text;
        int PointSize = 24;
    };
    static TitleLayout LayoutTitle(const QFontMetrics& windowFont);

private:
    QLabel* imgSplash;
    QLabel* lblTilte;
    QLabel* lblStatus;
    QLabel* lblVersion;
};
