#pragma once
// The program's own reader of the manual under Help/: the contents beside
// the page, back and forward, and a search over the pages' text. It needs
// no web browser on the workstation. There is one of it: showing a page
// again brings it forward on that page.
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
public:
    // Opens (or brings forward) the help window on the page `file`, in
    // front of the window `over` and owned by it, at a readable size on its
    // screen (inside its workspace of bill and list windows where it has one
    // with room); it stays open when that window goes.
    static HelpWindow& Show(const QString& file, const QWidget* over = nullptr);
    // The window when one is open, else null.
    static HelpWindow* Current();

    QString CurrentPage() const;
    // The pages whose text holds every word of `words` (blank: all pages),
    // as listed in the contents.
    void Search(const QString& words);

private:
    explicit HelpWindow(const QString& folder);
    void open(const QString& file);
    void comeOver(const QWidget* over);
    void placeOver(const QWidget* top);
    void fillContents(const QStringList& files);
    // Pictures wider than the page are drawn at the page's width (never
    // wider than they are): a window picture must not run off the page.
    void fitPictures();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString folder_;
    QLineEdit* search_;
    QListWidget* contents_;
    QTextBrowser* page_;
};
