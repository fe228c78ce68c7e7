#pragma once

#include "web/export_places.h"
#include "web/page_file.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The HTML export wizard: step 1 chooses the kind of code and the name
// prefix, step 2 writes a new page or inserts the code into an existing page
// and saves it, step 3 offers the folder of the page. The code and the button
// pictures come from the main window's generators; the wizard decides the
// folders, the prefix and which files are written.
// A modal dialog, created once at start-up and reused: the prefix text and
// the sub-folder choices persist from one run to the next.
class TFormExportHtml : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportHtml(QWidget* parent = nullptr);

    int FStep = 1;
    int FCodeInserted = 0; // -1 once code was inserted into the loaded page
    int FChangesSaved = 0; // -1 once the page with the inserted code was saved
    QString FPrefix;

    QPushButton* BtnPrev;
    QPushButton* BtnNext;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

    QWidget* PnlStep1;
    QLabel* LblWelcome;
    QLabel* LblFunction;
    QRadioButton* RdoJavascript;
    QLabel* LblJavascript;
    QCheckBox* ChkDom;
    QRadioButton* RdoHtml;
    QLabel* LblHtml;
    QPushButton* BtnDomHelp;
    QCheckBox* ChkAddRandomPrefix;
    QLineEdit* edtPrefix;
    QPushButton* btnRandomHelp;

    QWidget* PnlStep2;
    QRadioButton* RdoExportToFile;
    QLabel* LblExportFile;
    QLineEdit* EditExportFile;
    QPushButton* BtnBrowseExportFile;
    QGroupBox* GbxExportResources;
    QRadioButton* RdoExportSame;
    QRadioButton* RdoExportNew;
    QLineEdit* EditExportNewFolder;
    QRadioButton* RdoInsertToFile;
    QLineEdit* EditInsertFile;
    QPushButton* BtnBrowse;
    QPushButton* BtnInsert;
    QPushButton* BtnReset;
    QPushButton* BtnSave;
    QPlainTextEdit* RichEditInsertFile;
    QGroupBox* GbxInsertResources;
    QRadioButton* RdoInsertSame;
    QRadioButton* RdoInsertNew;
    QLineEdit* EditInsertNewFolder;

    QWidget* PnlStep3;
    QLabel* LblFinish;
    QPushButton* BtnBrowseExport;

    // Starts a run at step 1 with the page choices emptied (the launcher's
    // reset); the prefix text and the sub-folder choices stay.
    void Reset();
    // The step-2 action: writes the new page, or settles the inserted page.
    // False keeps the wizard on step 2.
    bool DoExport();

    void BtnNextClick();
    void BtnPrevClick();
    void RdoExportToFileClick();
    void BtnBrowseExportFileClick();
    void BtnBrowseClick();
    void BtnInsertClick();
    void BtnSaveClick();
    void BtnResetClick();
    void BtnBrowseExportClick();
    void BtnHelpClick();
    void BtnDomHelpClick();
    void btnRandomHelpClick();

private:
    // What code is made with. An insertion keeps its own, so that Save
    // writes the files the inserted code refers to even when the choices
    // changed since.
    struct CodeSettings {
        QString Prefix;
        ExportCodeKind Kind = ExportCodeKind::JavaScript;
        bool Dom = false;
        QString SubFolder;
    };

    void FormCreate();
    void layOut();
    void ShowStep();
    ExportCodeKind Kind() const;
    CodeSettings CurrentCodeSettings(bool newPage) const;
    bool ExportNewPage();
    // Writes the pictures and the include file for code inserted with
    // settings, then the page; false after an error box.
    bool SaveInsertedPage();
    // The page named in EditInsertFile when it is still there; otherwise an
    // empty string (the insert commands then do nothing).
    QString ChosenInsertPage() const;
    void ReportNotCopied(const QStringList& names, const QString& resDir);

    // The main window's generators.
    // The code that goes into the page; resDir receives the menu pictures
    // of pure HTML code (empty: none are copied).
    QString PageCode(const CodeSettings& settings, const ExportPlace& place, const QString& resDir,
                     QStringList* notCopied);
    // The include file's content; its menu pictures are copied into place.ResDir.
    QString IncludeFileCode(const CodeSettings& settings, const ExportPlace& place, QStringList* notCopied);
    // A new page holding code, on the bar's background colour.
    QString NewPageText(const QString& code) const;

    std::optional<PageFile> FPage;            // the page shown in the text box, as loaded
    std::optional<CodeSettings> FInserted;  // the settings of the last Insert
};

// The one instance, created at start-up with the other windows.
extern TFormExportHtml* FormExportHtml;
