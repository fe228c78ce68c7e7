#pragma once

#include "web/image_export.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The image export dialog: lists the bar's buttons with a file name each and
// collects the format and the folder; the main window writes the files when
// it closes with Export. A modal dialog, created once at start-up and reused:
// the folder and the "browse" switch persist from one export to the next.
class TFormExportImage : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportImage(QWidget* parent = nullptr);

    QTreeWidget* LvwList;
    QLabel* LblList;
    QLabel* LblFileName;
    QLineEdit* EditFileName;
    QLabel* LblFileFormat;
    QComboBox* CmbFileFormat;
    QLabel* LblFileState;
    QLabel* LblDirectory;
    QLineEdit* EditDirectory;
    QPushButton* BtnBrowse;
    QCheckBox* ChkBrowse;
    QPushButton* BtnExport;
    QPushButton* BtnCancel;

    // Starts a run: one checked row per button text in bar order with its
    // proposed file name, GIF chosen, the first row selected.
    void Reset(const QStringList& buttonTexts);

    // The rows as they stand (check box and typed file name); the images are
    // the caller's to fill in.
    std::vector<ImageExportRow> Rows() const;
    ImageFileFormat Format() const;
    // The chosen folder, trimmed.
    QString Directory() const;

    void LvwListSelectItem();
    void EditFileNameChange();
    void BtnBrowseClick();
    void BtnExportClick();

private:
    void FormCreate();
    void layOut();
};

// The one instance, created at start-up with the other windows.
extern TFormExportImage* FormExportImage;
