#pragma once

#include <QDialog>
#include <QUrl>

#include <memory>

class EmbeddedBrowser;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The examples dialog: starts a new project from one of the examples that
// come with the program, each previewed as a web page. A modal dialog,
// created once at start-up and reused; the list is read once, at creation.
// The browser engine starts only when the dialog, about to show, has a page
// to show.
class TFormExamples : public QDialog {
    Q_OBJECT
public:
    explicit TFormExamples(QWidget* parent = nullptr);
    ~TFormExamples() override;

    QLabel* LblExamples;
    QTreeWidget* LvwExamples;
    QWidget* PnlPreview; // holds the browser
    QLabel* LblNoPreview; // in the browser's place for an example without a preview page
    QCheckBox* ChkStartup;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    // Selects the first example, when there is one, and previews it: what
    // each opening of the dialog starts from.
    void SelectFirstExample();
    // The project file of the selected example, empty with no selection.
    QString SelectedExamplePath() const;
    // The page the preview shows or will show once the dialog is visible.
    QUrl PreviewAddress() const { return address_; }
    // The browser, null until it first had a page to show.
    EmbeddedBrowser* WebBrowserPreview() const { return browser_.get(); }

    void ShowExamplePreview();

    void setVisible(bool visible) override;

public slots:
    void LvwExamplesSelectItem();
    void BtnOkClick();

private:
    void FormCreate();
    void Navigate(const QUrl& url);
    void createBrowser();
    void showNoPreview(const QString& example);

    std::unique_ptr<EmbeddedBrowser> browser_;
    QUrl address_;
};

// The one instance, created at start-up with the other windows.
extern TFormExamples* FormExamples;
