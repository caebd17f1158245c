/*
 * Puts each question to the user through the same steps: the arguments are packed into a Question,
 * scripted() may settle it, and only if it does not is the Qt dialog opened. Both ways end in the
 * same return type, so callers cannot tell a scripted reply from a real one. The application title
 * and the newest script live in function-local statics. Scripts chain through previous_ and must
 * be destroyed in reverse order of construction.
 */
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>
#include <QThread>
#include <cstdio>

namespace Ui {
namespace {

QString& titleStore() {
    static QString title = QStringLiteral("Ostrel图书销售管理");
    return title;
}

PromptScript*& activeScript() {
    static PromptScript* script = nullptr;
    return script;
}

// Null while no window of the application is active; the dialog then opens without a parent.
QWidget* parentWindow() { return QApplication::activeWindow(); }

// Without a script, a platform with no screen to answer on would block for
// ever; such a prompt is refused and logged instead.
bool cannotShow(const Question& q) {
    if (!NoScreen()) return false;
    std::fprintf(stderr, "unanswerable prompt: %s\n", qPrintable(q.text));
    return true;
}

// A Reply means the question is settled; nullopt tells the caller to open the real dialog. The
// script comes before the screen test, so that scripted prompts are answered on a platform with no
// screen too.
std::optional<Reply> scripted(const Question& q) {
    if (PromptScript* s = activeScript()) return s->Answer(q);
    if (cannotShow(q)) return Reply::Cancel();
    return std::nullopt;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(Buttons b) {
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

Answer fromQt(int button) {
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString titleOr(const QString& title) { return title.isEmpty() ? AppTitle() : title; }

}  // namespace

// QMessageBox takes its size from its layout, so the width has to come from an item inside the
// grid. Call this once the title is set and before the box is shown; a box with another kind of
// layout is left as it is.
void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Room for the frame's icon and its three buttons beside the title.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    // The spacer has no height and sits in a new last row across all columns. A title 200 pixels
    // wide in a font 16 high asks for 200 + 8 * 16 = 328.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

bool NoScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool CanAsk() {
    // The cast gives null when there is no application object or when it is not a QApplication,
    // without which no widget can be shown. The thread test follows because Qt allows widgets on
    // the application's thread only.
    const QCoreApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return false;
    return activeScript() || !NoScreen();
}

QString AppTitle() { return titleStore(); }
void SetAppTitle(const QString& title) { titleStore() = title; }

// A scripted answer is returned without a check against the buttons. A refused prompt comes back
// as Answer::Cancel even for a box with only an Ok button, so callers must be ready for that
// value.
Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    Question q{PromptKind::Message, text, titleOr(title), icon, buttons, {}, {}};
    if (auto r = scripted(q)) return r->answer;
    QMessageBox box(qtIcon(icon), q.title, text, qtButtons(buttons), parentWindow());
    WidenForTitle(box);
    return fromQt(box.exec());
}

// Cancel and an empty text are different results: nullopt for the first, an empty string for an Ok
// with nothing typed.
std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Question q{PromptKind::Input, prompt, titleOr(title), Icon::None, Buttons::OkCancel, defaultText, {}};
    if (auto r = scripted(q)) {
        if (r->cancelled) return std::nullopt;
        // value(0) gives an empty string when the reply holds no text, as one made by
        // Reply::Button(Answer::Ok) does, where an index would be out of range.
        return r->texts.value(0);
    }
    bool ok = false;
    QString text = QInputDialog::getText(parentWindow(), q.title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

QString GetOpenFileName(const QString& caption, const QString& start, const QString& filter) {
    Question q{PromptKind::OpenFile, caption, AppTitle(), Icon::None, Buttons::OkCancel, start, filter};
    // The empty string on cancel is also what QFileDialog returns, so both ways look alike to the
    // caller.
    if (auto r = scripted(q)) return r->cancelled ? QString() : r->texts.value(0);
    return QFileDialog::getOpenFileName(parentWindow(), caption, start, filter);
}

QStringList GetOpenFileNames(const QString& caption, const QString& start, const QString& filter) {
    Question q{PromptKind::OpenFiles, caption, AppTitle(), Icon::None, Buttons::OkCancel, start, filter};
    // All texts of the reply count here as paths, while the single-file choosers read just the
    // first.
    if (auto r = scripted(q)) return r->cancelled ? QStringList() : r->texts;
    return QFileDialog::getOpenFileNames(parentWindow(), caption, start, filter);
}

QString GetSaveFileName(const QString& caption, const QString& start, const QString& filter) {
    Question q{PromptKind::SaveFile, caption, AppTitle(), Icon::None, Buttons::OkCancel, start, filter};
    if (auto r = scripted(q)) return r->cancelled ? QString() : r->texts.value(0);
    return QFileDialog::getSaveFileName(parentWindow(), caption, start, filter);
}

QString GetFolder(const QString& caption, const QString& start) {
    Question q{PromptKind::Folder, caption, AppTitle(), Icon::None, Buttons::OkCancel, start, {}};
    if (auto r = scripted(q)) return r->cancelled ? QString() : r->texts.value(0);
    return QFileDialog::getExistingDirectory(parentWindow(), caption, start);
}

std::optional<QColor> GetColor(const QColor& initial, const QString& caption) {
    Question q{PromptKind::Color, caption, AppTitle(), Icon::None, Buttons::OkCancel, initial.name(), {}};
    if (auto r = scripted(q)) {
        if (r->cancelled) return std::nullopt;
        // The reply may hold any name QColor can read, such as "red" or "#ff0000".
        return QColor(r->texts.value(0));
    }
    QColor c = QColorDialog::getColor(initial, parentWindow(), caption);
    // QColorDialog has no ok flag; it reports a cancel by an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> GetFont(const QFont& initial, const QString& caption) {
    // The initial font is recorded in the form that fromString() reads back, so a test can return
    // the recorded defaultText as its reply.
    Question q{PromptKind::Font, caption, AppTitle(), Icon::None, Buttons::OkCancel, initial.toString(), {}};
    if (auto r = scripted(q)) {
        if (r->cancelled) return std::nullopt;
        QFont f;
        f.fromString(r->texts.value(0));
        return f;
    }
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, parentWindow(), caption);
    if (!ok) return std::nullopt;
    return f;
}

PromptScript::PromptScript(FailureHandler onUnexpected)
    : onUnexpected_(std::move(onUnexpected)), previous_(activeScript()) {
    // Only the pointer is stored, so the script must stay at its address while installed; the
    // class forbids copying for that too.
    activeScript() = this;
}

PromptScript::~PromptScript() { activeScript() = previous_; }

PromptScript& PromptScript::Then(const Reply& reply) {
    replies_.push_back(reply);
    return *this;
}

QStringList PromptScript::AskedTexts() const {
    QStringList texts;
    for (const Question& q : asked_) texts << q.text;
    return texts;
}

Reply PromptScript::Answer(const Question& q) {
    // Recorded before the queue is looked at, so an unexpected prompt also appears in Asked().
    asked_.push_back(q);
    if (replies_.empty()) {
        const QString why = QStringLiteral("unexpected prompt: ") + q.text;
        if (onUnexpected_) onUnexpected_(why);
        else std::fprintf(stderr, "%s\n", qPrintable(why));
        return Reply::Cancel();
    }
    // Replies go out strictly in the order queued, whatever the kind of question: a text reply
    // that meets a message box answers it with Ok, the answer Reply::Text carries.
    Reply r = replies_.front();
    replies_.pop_front();
    return r;
}

}  // namespace Ui
