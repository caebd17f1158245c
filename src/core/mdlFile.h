#pragma once
// The error and information logs, the common file and folder choosers, and
// a few path helpers. Paths are joined with "/".
#include "core/VbError.h"

#include <QString>
#include <type_traits>
#include <typeinfo>

namespace mdlFile {

// Who reports a log line: a module by its bare name ("mdlSystem"), written
// directly before the procedure name, or a window or class object, written
// as its type name and "." ("dlgOrder.").
class LogSource {
public:
    LogSource(const char* module) : text_(QString::fromUtf8(module)) {}
    LogSource(const QString& module) : text_(module) {}
    template <class T>
        requires std::is_class_v<T>
    LogSource(const T* object) : text_(typeName(object ? typeid(*object) : typeid(T)) + u'.') {}

    const QString& Text() const { return text_; }

private:
    static QString typeName(const std::type_info& type);
    QString text_;
};

// Appends one line to "ErrorOper.log" in the "Log" folder of the program
// folder: title, version, date, time, source and procedure, "(" extra ")",
// " Err(" number "):" and the message, or " : " and the error's description
// when the message is empty. A missing folder or any failure loses the line
// silently; the folder is never created here. Never throws.
void WriteErrLog(const LogSource& source, const QString& procName, const QString& extra, const QString& message,
                 const ErrorInfo& error = {});
// The same with the message, number and description of a caught exception.
void WriteErrLog(const LogSource& source, const QString& procName, const QString& extra, const std::exception& error);

// The same line form, written to "LogInfo.log".
void WriteInfoLog(const LogSource& source, const QString& procName, const QString& extra, const QString& message,
                  const ErrorInfo& error = {});
void WriteInfoLog(const LogSource& source, const QString& procName, const QString& extra, const std::exception& error);

// The open-file dialog of a file kind ("sys", "bak", "tab", "pic", ...): its
// title, filter and starting folder. The path gives the starting folder (a
// folder ending in "/", or a file whose folder is used); without one the
// kind's folder setting is used, and for the report kinds a non-empty report
// folder wins. The kind is left in lower case. The chosen path; with several
// files, the folder and the names separated by NUL characters; the empty
// text when cancelled.
QString ShowFileDialog(const QString& path, QString& kind, bool multiSelect = false, const QString& rptFolder = {});
QString ShowFileDialog(const QString& path, const QString& kind, bool multiSelect = false,
                       const QString& rptFolder = {});

// The Qt filter and the folder setting of a file kind as ShowFileDialog
// uses them; an empty filter and folder for a kind it does not know.
struct FileKindFilter {
    QString filter;
    QString folder;
};
FileKindFilter FilterOfKind(const QString& kind);

// The folder browser with a title, or opening at a folder; empty when cancelled.
QString BrowseFolder(const QString& title);
QString BrowseFolderEx(const QString& initialFolder);

QString JoinPath(const QString& folder, const QString& name);
// The joined path, created with its parents (raises VbError when it cannot be).
QString JoinPathCreate(const QString& folder, const QString& name);
void CreateFolderTree(const QString& path);
// The folder above the path ("/a/b/" gives "/a", "/a" gives "/"); the
// program folder's parent for an empty path; empty for a root or a bare name.
QString GetParentPath(const QString& path);
// Writes the text and a line end (replacing the file, or appending); false
// when the file cannot be written.
bool WriteTextFile(const QString& text, const QString& path, bool append);

}  // namespace mdlFile
