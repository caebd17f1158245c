#include "core/mdlFile.h"

#include "core/AppInfo.h"
#include "platform/ui/Prompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace mdlFile {
namespace {

QString logLine(const LogSource& source, const QString& procName, const QString& extra, const QString& message,
                const ErrorInfo& error) {
    const App::Version v = App::CurrentVersion();
    const QDateTime now = QDateTime::currentDateTime();
    QString line = App::Title() + QStringLiteral(".Ver:") + QStringLiteral("%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision);
    line += u' ' + now.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + now.toString(QStringLiteral("HH:mm:ss"));
    line += u' ' + source.Text() + procName + u'(' + extra + u')';
    line += QStringLiteral(" Err(") + QString::number(error.Number) + QStringLiteral("):");
    line += message.isEmpty() ? QStringLiteral(" : ") + error.Description : message;
    return line;
}

void appendLogLine(const QString& fileName, const QString& line) {
    const QString folder = App::Path() + QStringLiteral("/Log");
    if (!QFileInfo(folder).isDir()) return;
    QFile file(folder + u'/' + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write((line + QStringLiteral("\r\n")).toUtf8());
}

void writeLog(const QString& fileName, const LogSource& source, const QString& procName, const QString& extra,
              const QString& message, const ErrorInfo& error) noexcept {
    try {
        appendLogLine(fileName, logLine(source, procName, extra, message, error));
    } catch (...) {
        // A log that cannot be written must not fail the operation that reports.
    }
}

const QString kErrLogFile = QStringLiteral("ErrorOper.log");
const QString kInfoLogFile = QStringLiteral("LogInfo.log");

struct FileKind {
    const char16_t* keys;  // one or more keys separated by ","
    const char16_t* title;
    const char16_t* filter;  // caption|patterns|caption|patterns...
    QString* folder;         // the folder setting, or none
    bool report;             // a report folder of the caller wins
};

const std::array<FileKind, 20>& fileKinds() {
    static const std::array<FileKind, 20> kinds{{
        {u"exe", u"选用应用程序", u"应用程序(*.exe)|*.exe|所有文件(*.*)|*.*", nullptr, false},
        {u"grd", u"打开", u"设计样式文件(*.grd)|*.grd|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"bmp", u"打开", u"位图文件(*.bmp)|*.bmp|图像(*.gif)|*.gif|JPEG图像(*.jpg)|*.jpg", &gDftPathWork, false},
        {u"mdb", u"Access数据库", u"Access数据库(*.mdb)|*.mdb|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"lb_mdb", u"鲁班算量接口", u"鲁班算量接口(*.mdb)|*.mdb|所有文件(*.*)|*.*", &gDftPathOutput, false},
        {u"yd_mdb", u"易达招投标接口", u"易达招投标接口(*.mdb)|*.mdb|所有文件(*.*)|*.*", &gDftPathOutput, false},
        {u"xls", u"电子表格文件", u"电子表格文件(*.xls)|*.xls|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"xlsx", u"电子表格文件", u"电子表格文件Excel(*.xls;*.xlsx)|*.xls;*.xlsx;", &gDftPathWork, false},
        {u"sys", u"打开", u"系统文件(*.sys)|*.sys|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"mtl", u"商品价格文件", u"电子表格文件(*.mtl)|*.mtl|所有文件(*.*)|*.*", &gDftPathMtl, false},
        {u"ini", u"打开", u"INI文件(*.ini)|*.ini|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"txt", u"文本文件", u"文本文件(*.txt)|*.txt|所有文件(*.*)|*.*|所有文件(*.*)|*.*", &gDftPathBackup, false},
        {u"rtf", u"打开", u"RTF 格式(*.rtf)|*.rtf|TXT 格式(*.txt)|*.txt|所有文件(*.*)|*.*", &gDftPathWork, false},
        {u"doc", u"打开",
         u"Word 文档(*.docx)|*.docx|Word97-2003文档(*.doc)|*.doc|RTF 格式(*.rtf)|*.rtf|TXT 格式(*.txt)|*.txt|"
         u"所有文件(*.*)|*.*",
         nullptr, false},
        {u"xls_mdb", u"打开", u"电子表格文件(*.xls)|*.xls|Access数据库(*.mdb)|*.mdb", &gDftPathWork, false},
        {u"rpt,tab,fmt", u"打开", u"报表文件(*.tab)|*.tab|报表文件(*.rpt)|*.rpt|所有文件(*.*)|*.*", &gDftPathRpt, true},
        {u"bak", u"选用备份文件", u"备份文件(*.bak)|*.bak|所有文件(*.*)|*.*", &gDftPathBackup, false},
        {u"jpg", u"选用图片文件", u"图片文件(*.jpg)|*.jpg|所有文件(*.*)|*.*", &gDftPathPhoto, false},
        {u"pic", u"选用图片文件", u"所有图片文件|*.jpg;*.bmp;*.png;*.ico;*.jpeg;*.gif;|所有文件(*.*)|*.*", &gDftPathPhoto,
         false},
        {u"picex", u"选用图片文件", u"所有图片文件|*.jpg;*.bmp;*.png;*.ico;*.jpeg;*.gif;|所有文件(*.*)|*.*", nullptr,
         false},
    }};
    return kinds;
}

const FileKind* findFileKind(const QString& key) {
    for (const FileKind& kind : fileKinds())
        if (QString::fromUtf16(kind.keys).split(u',').contains(key)) return &kind;
    return nullptr;
}

// "caption|*.a;*.b|..." in the form of Qt's dialogs: "caption (*.a *.b);;...",
// where "*.*" (every file) becomes "*".
QString qtFilter(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

// The folder a dialog starts in: the path itself when it ends in "/", or
// the folder of the file it names; empty for a bare name.
QString startFolderOf(const QString& path) {
    if (path == u"/") return path;
    if (path.endsWith(u'/')) return path.chopped(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString multiSelectResult(const QStringList& files) {
    if (files.size() <= 1) return files.value(0);
    QStringList parts{QFileInfo(files.first()).path()};
    for (const QString& file : files) parts << QFileInfo(file).fileName();
    return parts.join(QChar(u'\0'));
}

}  // namespace

QString LogSource::typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

void WriteErrLog(const LogSource& source, const QString& procName, const QString& extra, const QString& message,
                 const ErrorInfo& error) {
    writeLog(kErrLogFile, source, procName, extra, message, error);
}

void WriteErrLog(const LogSource& source, const QString& procName, const QString& extra, const std::exception& error) {
    const ErrorInfo info = ErrorInfo::Of(error);
    writeLog(kErrLogFile, source, procName, extra, info.Description, info);
}

void WriteInfoLog(const LogSource& source, const QString& procName, const QString& extra, const QString& message,
                  const ErrorInfo& error) {
    writeLog(kInfoLogFile, source, procName, extra, message, error);
}

void WriteInfoLog(const LogSource& source, const QString& procName, const QString& extra, const std::exception& error) {
    const ErrorInfo info = ErrorInfo::Of(error);
    writeLog(kInfoLogFile, source, procName, extra, info.Description, info);
}

QString ShowFileDialog(const QString& path, QString& kind, bool multiSelect, const QString& rptFolder) {
    kind = kind.toLower();
    const FileKind* row = findFileKind(kind);
    QString start = startFolderOf(path);
    if (start.isEmpty() && row && row->folder) start = *row->folder;
    if (row && row->report && !rptFolder.isEmpty()) start = rptFolder;
    const QString title = row ? QString::fromUtf16(row->title) : QStringLiteral("打开");
    const QString filter = row ? qtFilter(QString::fromUtf16(row->filter)) : QString();
    if (multiSelect) return multiSelectResult(Ui::GetOpenFileNames(title, start, filter));
    return Ui::GetOpenFileName(title, start, filter);
}

QString ShowFileDialog(const QString& path, const QString& kind, bool multiSelect, const QString& rptFolder) {
    QString lowered = kind;
    return ShowFileDialog(path, lowered, multiSelect, rptFolder);
}

FileKindFilter FilterOfKind(const QString& kind) {
    const FileKind* row = findFileKind(kind.toLower());
    if (!row) return {};
    return {qtFilter(QString::fromUtf16(row->filter)), row->folder ? *row->folder : QString()};
}

QString BrowseFolder(const QString& title) { return Ui::GetFolder(title, {}); }

QString BrowseFolderEx(const QString& initialFolder) { return Ui::GetFolder({}, initialFolder); }

QString JoinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString JoinPathCreate(const QString& folder, const QString& name) {
    const QString path = JoinPath(folder, name);
    CreateFolderTree(path);
    return path;
}

void CreateFolderTree(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
        throw VbError(VbErr::PathFileAccess, QStringLiteral("Path/File access error: ") + path);
}

QString GetParentPath(const QString& path) {
    QString p = path.isEmpty() ? App::Path() : path;
    if (p.endsWith(u'/')) p.chop(1);
    QStringList parts = p.split(u'/');
    if (parts.size() <= 1) return {};
    parts.removeLast();
    const QString parent = parts.join(u'/');
    // A folder straight under the root has the root above it.
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

bool WriteTextFile(const QString& text, const QString& path, bool append) {
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode)) return false;
    const QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace mdlFile
