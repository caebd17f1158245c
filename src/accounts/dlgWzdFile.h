#pragma once
// The account-set chooser: lists DBList of the manager database (gDbMng),
// opens the chosen set and runs the login on it, creates, imports and
// deletes sets, renames them and keeps the default mark. ModalResult is 2
// once a set is open and the user has logged in; the window then hides and
// the caller reads it.
#include <QDialog>
#include <QString>
#include <memory>

class QAction;
class QToolBar;
namespace Bars { class CommandBars; }
namespace Flex { class FlexGrid; }

class dlgWzdFile : public QDialog {
    Q_OBJECT
public:
    explicit dlgWzdFile(QWidget* parent = nullptr);
    ~dlgWzdFile() override;

    int ModalResult = 0;

    // The toolbar's buttons by key: "ok", "cancel", "add", "delete",
    // "import", "set" (letter case ignored).
    void ButtonClick(const QString& key);
    void ProcOpenFile();
    // 2 creates a set, 4 deletes the chosen one; other actions do nothing.
    void ProcAddDelFile(int action);
    void ProcImportDB();
    void ProcRenameDB();
    void LoadDbList();

    static constexpr int kActionAdd = 2;
    static constexpr int kActionDelete = 4;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormLoad();
    void OfferFirstSet();
    void ShowPopupMenu();
    void GridBeforeEdit(int row, int col, bool& cancel);
    void GridAfterEdit(int row, int col);
    QString Cell(int row, const QString& key) const;
    void SetCell(int row, const QString& key, const QString& text);
    bool HasChosenRow() const;
    // Adds the set to DBList and as a new grid row.
    void AddRow(const QString& code, const QString& name, const QString& source);
    // The login window on gDbAdo; true when a user logged in (gUserName … set).
    // A confirmation takes a typed password only.
    bool RunLogin(bool confirmation = false);
    void CreateAccountSet();
    void DeleteAccountSet();
    void RemoveChosenRow(const QString& code);
    QAction* AddButton(const QString& key, const QString& caption, const QString& toolTip = {});

    int gridType_ = 0;
    QString objectWord_;
    bool loaded_ = false;
    Flex::FlexGrid* grdPage;
    QToolBar* tbrTop;
    std::unique_ptr<Bars::CommandBars> CmdBars;
};
