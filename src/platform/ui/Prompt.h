#pragma once
// One door for every question the program asks the user: message boxes,
// input boxes, file, folder, colour and font choosers. When run they are real
// Qt dialogs; in tests a PromptScript answers them and records what was asked.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QMessageBox;

namespace Ui {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
// The numbers of the answers are those the original message boxes returned.
enum class Answer { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class PromptKind { Message, Input, OpenFile, OpenFiles, SaveFile, Folder, Color, Font };

// What a prompt asked; kept by the script in tests.
struct Question {
    PromptKind kind = PromptKind::Message;
    QString text;     // message text, input prompt or dialog caption
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString defaultText;  // input default, start folder or start file
    QString filter;
};

// Widens the box to its whole title: the frame draws the title beside its
// icon and buttons, and a box as narrow as a short text cuts a long one off.
void WidenForTitle(QMessageBox& box);

// A queued answer: the button for message boxes, the text (or file paths,
// folder, colour name) for the others; cancelled stands for the Cancel button.
struct Reply {
    Answer answer = Answer::Ok;
    QStringList texts;
    bool cancelled = false;
    static Reply Button(Answer a) { return Reply{a, {}, a == Answer::Cancel}; }
    static Reply Text(const QString& t) { return Reply{Answer::Ok, {t}, false}; }
    static Reply Texts(const QStringList& t) { return Reply{Answer::Ok, t, false}; }
    static Reply Cancel() { return Reply{Answer::Cancel, {}, true}; }
};

// Whether the platform has no screen anyone could answer on (offscreen).
bool NoScreen();
// Whether a prompt asked now reaches someone who answers it: a script in
// tests, else a screen, on the program's own thread.
bool CanAsk();

QString AppTitle();
void SetAppTitle(const QString& title);

Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::Information,
              const QString& title = {});
// The typed text, or nothing when the user cancelled.
std::optional<QString> InputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});
// An empty text or list when the user cancelled. Filters are Qt filter texts
// ("Excel 文件 (*.xls *.xlsx);;所有文件 (*)").
QString GetOpenFileName(const QString& caption, const QString& start, const QString& filter);
QStringList GetOpenFileNames(const QString& caption, const QString& start, const QString& filter);
QString GetSaveFileName(const QString& caption, const QString& start, const QString& filter);
QString GetFolder(const QString& caption, const QString& start);
std::optional<QColor> GetColor(const QColor& initial, const QString& caption = {});
std::optional<QFont> GetFont(const QFont& initial, const QString& caption = {});

// Installed by a test for its lifetime: answers prompts from the queue and
// records every question. A prompt with no queued answer is reported through
// the failure handler and answered with Cancel, so a test never blocks.
class PromptScript {
public:
    using FailureHandler = std::function<void(const QString&)>;
    explicit PromptScript(FailureHandler onUnexpected = {});
    ~PromptScript();
    PromptScript(const PromptScript&) = delete;
    PromptScript& operator=(const PromptScript&) = delete;

    PromptScript& Then(const Reply& reply);
    PromptScript& ThenButton(Answer a) { return Then(Reply::Button(a)); }
    PromptScript& ThenText(const QString& t) { return Then(Reply::Text(t)); }

    const std::vector<Question>& Asked() const { return asked_; }
    QStringList AskedTexts() const;
    size_t Pending() const { return replies_.size(); }

    // Used by the prompt functions.
    Reply Answer(const Question& q);

private:
    FailureHandler onUnexpected_;
    std::deque<Reply> replies_;
    std::vector<Question> asked_;
    PromptScript* previous_ = nullptr;
};

}  // namespace Ui
