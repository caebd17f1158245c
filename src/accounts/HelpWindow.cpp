/*
 * Shows a folder of HTML pages in a single window, with a searchable list beside a text browser.
 * Show finds or creates the window, ties it to the caller's window, places it and then loads the
 * page; a new source or a resize of the browser refits the pictures. The event filter watches both
 * the browser and the owning window, so it has to move along whenever the owner changes. The page
 * list is read from disk at construction and again at each search.
 */
#include "accounts/HelpWindow.h"

#include "platform/ui/WindowFit.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The size it opens at where there is room, and the least it takes to be read.
constexpr QSize kRoomy(960, 680);
constexpr QSize kReadable(640, 440);

// The window deletes itself on close, and the QPointer then turns null, so Show and Current never
// meet a dangling pointer.
QPointer<HelpWindow>& instance() {
    static QPointer<HelpWindow> window;
    return window;
}

// A file that can't be opened reads as an empty page: its title falls back to the file name, and
// no search word is found in it.
QString readPage(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The page's <title>, without the manual's name after the dash.
QString pageTitle(const QString& html, const QString& file) {
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    // A title of "Orders - Manual" gives "Orders". Without a title element the capture is empty
    // and the base name of the file serves instead.
    const QString text = title.match(html).captured(1).section(QStringLiteral(" - "), 0, 0).trimmed();
    return text.isEmpty() ? QFileInfo(file).completeBaseName() : text;
}

QString plainText(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Only the tags go: entities stay as written, and the text on both sides of a tag joins
    // without a space.
    return QString(html).remove(tags);
}

// The pages in the order the contents page lists them (below its bar of
// links), then any other.
// The size a picture of the page has as a file (invalid when unreadable).
QSize naturalSize(const QVariant& resource) {
    // The resource may arrive as a decoded image or as the raw bytes of the file; bytes that don't
    // decode give a null image, whose size counts as empty.
    if (resource.canConvert<QImage>()) return resource.value<QImage>().size();
    return QImage::fromData(resource.toByteArray()).size();
}

QStringList pagesInOrder(const QString& folder) {
    QStringList files;
    static const QRegularExpression link(QStringLiteral("href=\"([a-z0-9-]+\\.html)\""));
    const QString index = folder + QStringLiteral("/index.html");
    files << index;
    // Takes what follows the last closing nav tag, or the whole page if there is none, so the
    // links of the bar don't decide the order.
    const QString contents = readPage(index).section(QStringLiteral("</nav>"), -1);
    for (const auto& m : link.globalMatch(contents)) {
        const QString file = folder + u'/' + m.captured(1);
        // Repeated links and links to missing files are skipped. The index is already in the list,
        // so a link back to it adds nothing.
        if (!files.contains(file) && QFileInfo::exists(file)) files << file;
    }
    // Picks up pages the index doesn't link, sorted by name, including names the link pattern
    // can't match, such as those with capitals.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        if (!files.contains(folder + u'/' + name)) files << folder + u'/' + name;
    return files;
}

}  // namespace

HelpWindow& HelpWindow::Show(const QString& file, const QWidget* over) {
    QPointer<HelpWindow>& window = instance();
    const QString folder = QFileInfo(file).absolutePath();
    // A window belongs to one folder for life. For another folder it is dropped with deleteLater,
    // as it may still be handling an event, and the pointer is cleared at once so that a new
    // window is made below.
    if (window && window->folder_ != folder) {
        window->deleteLater();
        window = nullptr;
    }
    if (!window) window = new HelpWindow(folder);
    // Comes before show(), because changing the parent hides a widget and the placing should be
    // done before the window appears.
    window->comeOver(over);
    window->open(file);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

HelpWindow* HelpWindow::Current() { return instance().data(); }

HelpWindow::HelpWindow(const QString& folder)
    : QWidget(nullptr, Qt::Window), folder_(folder), search_(new QLineEdit), contents_(new QListWidget),
      page_(new QTextBrowser) {
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open, it must not keep the program running once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("软件操作手册"));
    resize(kRoomy);

    auto* bar = new QToolBar;
    QAction* back = bar->addAction(QStringLiteral("后退"), page_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QStringLiteral("前进"), page_, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("目录"), page_, &QTextBrowser::home);
    bar->addAction(QStringLiteral("关闭"), this, &QWidget::close)->setObjectName(QStringLiteral("Exit"));
    back->setObjectName(QStringLiteral("Back"));
    forward->setObjectName(QStringLiteral("Forward"));
    back->setEnabled(false);
    forward->setEnabled(false);
    // Both actions start disabled, as there is no history yet, and then follow the browser's own
    // signals.
    connect(page_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    search_->setObjectName(QStringLiteral("txtSearch"));
    search_->setPlaceholderText(QStringLiteral("搜索帮助"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::Search);
    contents_->setObjectName(QStringLiteral("lstContents"));
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
    page_->setObjectName(QStringLiteral("txtPage"));
    page_->setOpenExternalLinks(true);
    page_->setSearchPaths({folder_});
    page_->installEventFilter(this);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::fitPictures);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(contents_);
    auto* split = new QSplitter;
    split->addWidget(side);
    split->addWidget(page_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 740});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(split);
    fillContents(pagesInOrder(folder_));
}

void HelpWindow::comeOver(const QWidget* over) {
    QWidget* owner = over ? over->window() : nullptr;
    if (owner == this) return;  // F1 in the manual itself
    if (owner != parentWidget()) {
        // Owned by the window whose F1 was pressed, it stands in front of it
        // and takes input beside it, though that window be modal.
        if (QWidget* before = parentWidget()) before->removeEventFilter(this);
        // The flags are passed along because setParent without them would turn the window into a
        // plain child widget inside its owner.
        setParent(owner, windowFlags() | Qt::Window);
        if (owner) owner->installEventFilter(this);
        placeOver(owner);
        return;
    }
    // With the owner unchanged, the window stays where the user put it, unless it isn't showing or
    // its centre lies on no screen.
    const QScreen* on = QGuiApplication::screenAt(frameGeometry().center());
    if (!isVisible() || !on) placeOver(owner);
}

void HelpWindow::placeOver(const QWidget* top) {
    const QScreen* on = top ? top->screen() : nullptr;
    if (!on) on = QGuiApplication::primaryScreen();
    const QRect screenArea = on->availableGeometry();
    // At the right of the main window's work area of bill and list windows,
    // not over its menus and toolbar; without one, centred over its window.
    QRect client = Ui::ClientArea();
    // A work area on another screen than the owner's is ignored, and the centred placement
    // applies.
    if (!client.intersects(screenArea)) client = {};
    const QMargins frame = Ui::ExpectedFrame(*this);
    // The placing is reckoned with the frame included, so that title bar and borders fit too; the
    // frame is taken off again before resizing.
    QRect wanted(QPoint(), kRoomy.grownBy(frame));
    if (!client.isEmpty()) wanted.moveTopRight(client.topRight());
    else wanted.moveCenter(top ? top->frameGeometry().center() : screenArea.center());
    const QRect placed = Ui::KeptInside(wanted, kReadable.grownBy(frame), client, screenArea).marginsRemoved(frame);
    resize(placed.size());
    // placed is where the content goes, while move() sets the corner of the frame, so the present
    // frame offset is subtracted. With an offset of 8 and 31, content wanted at 108,131 means a
    // move to 100,100.
    move(placed.topLeft() - (geometry().topLeft() - pos()));
}

void HelpWindow::open(const QString& file) {
    const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    // Loading the same page again would lose the reading position. A click may also raise both
    // itemClicked and itemActivated, and the second then does nothing.
    if (page_->source() != url) page_->setSource(url);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize) fitPictures();
    // Its owner going (a login done, a bill closed), the manual stays open on its own.
    if (watched == parentWidget() && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        // Geometry and visibility are noted first because setParent hides the window. isHidden()
        // tells of an explicit hide, so a manual the user closed isn't brought back.
        const QRect kept = geometry();
        const bool shown = !isHidden();
        watched->removeEventFilter(this);
        setParent(nullptr, windowFlags() | Qt::Window);
        setGeometry(kept);
        if (shown) show();
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::fitPictures() {
    QTextDocument* doc = page_->document();
    // The room is taken as if the scroll bar were shown, so that its coming
    // and going does not resize the pictures again.
    const int room = page_->contentsRect().width() - page_->verticalScrollBar()->sizeHint().width() -
                     int(2 * doc->documentMargin()) - 4;
    struct Fit {
        int from, length;
        QTextImageFormat format;
    };
    // Changes are gathered here and applied after the walk, since setting a format alters the
    // fragments the iterators stand on. Positions stay valid because no text is added or removed.
    std::vector<Fit> fits;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            QTextImageFormat format = part.charFormat().toImageFormat();
            if (!format.isValid()) continue;
            const QSize natural = naturalSize(page_->loadResource(QTextDocument::ImageResource, QUrl(format.name())));
            if (natural.isEmpty()) continue;
            // With a room of 672, a 1000 by 500 picture becomes 672 by 336 and a 300 wide one
            // keeps its width. The lower bound of 1 covers a page too narrow to leave any room.
            const int width = std::max(1, std::min(natural.width(), room));
            // Pictures that already have the right width are left alone, so a resize that changes
            // nothing causes no new layout.
            if (format.width() == width) continue;
            format.setWidth(width);
            format.setHeight(double(natural.height()) * width / natural.width());
            fits.push_back({part.position(), part.length(), format});
        }
    }
    for (const Fit& fit : fits) {
        QTextCursor cursor(doc);
        cursor.setPosition(fit.from);
        cursor.setPosition(fit.from + fit.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(fit.format);
    }
}

QString HelpWindow::CurrentPage() const { return page_->source().toLocalFile(); }

void HelpWindow::Search(const QString& words) {
    const QStringList wanted = words.split(u' ', Qt::SkipEmptyParts);
    QStringList found;
    for (const QString& file : pagesInOrder(folder_)) {
        const QString text = plainText(readPage(file));
        // Every word must occur, in any order and as part of longer words too. With no words
        // all_of is true for each page, which brings back the full list.
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&text](const QString& w) { return text.contains(w, Qt::CaseInsensitive); }))
            found << file;
    }
    fillContents(found);
}

void HelpWindow::fillContents(const QStringList& files) {
    contents_->clear();
    for (const QString& file : files) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // deletes it. The path goes into UserRole, where the click handlers read it.
        auto* item = new QListWidgetItem(pageTitle(readPage(file), file), contents_);
        item->setData(Qt::UserRole, file);
    }
}
