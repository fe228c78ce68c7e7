#pragma once

#include <QPointer>
#include <QWidget>

#include <unordered_map>
#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QScrollArea;
class QTabWidget;
class TButtonImage;
class ThemeLibrary;
struct TTemplateConfig;
struct TThemeListNode;

// The template browser: the themes of the library on the left, the
// thumbnails of the selected theme on the right. A tool window that stays
// above the main window and lives for the whole run; it has no caption
// buttons. The library itself is the main window's (FormMain->ThemeList).
class TFormButtonTemplate : public QWidget {
    Q_OBJECT
public:
    explicit TFormButtonTemplate(QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QWidget* TabSheetTemplate;
    QListWidget* LvwTheme;
    QScrollArea* ScrollTemplate;
    QWidget* TemplateArea; // the scrolled area the thumbnails sit on

    QMenu* PMButtonTemplate; // popup of a thumbnail
    QAction* Applythistemplate1;
    QAction* mnuTemplateEdit;
    QAction* mnuTemplateDelete;
    QMenu* PMButtonTheme; // popup of the theme list
    QAction* mnuEditTheme;
    QAction* mnuDeleteTheme;

    // The thumbnail PMButtonTemplate was opened on, null when it is closed
    // on none (the popup menu's component).
    QPointer<TButtonImage> PopupComponent;

    // The index of the selected theme item, -1 without a selection; and
    // the selection made by code.
    int ItemIndex() const;
    void SetItemIndex(int index);
    TThemeListNode* ItemTheme(int index) const;
    TThemeListNode* SelectedTheme() const { return ItemTheme(ItemIndex()); }

    // Fills LvwTheme with the themes of FormMain->ThemeList, in order, and
    // selects the item of selected (none when it is null or not listed).
    void FillThemeList(TThemeListNode* selected);

    // A hidden thumbnail for a library record, kept as the record's
    // thumbnail until ReleaseThumbnail.
    TButtonImage* CreateThumbnail(TTemplateConfig& tpl);
    // A thumbnail for every template of library; those whose looks could
    // not be drawn for want of memory are named in one message.
    void CreateThumbnails(const ThemeLibrary& library);
    // The thumbnail of a library record, null when it has none.
    TButtonImage* ThumbnailOf(const TTemplateConfig* tpl) const;
    // The library frees tpl or replaces its contents: its thumbnail goes
    // too. The thumbnail may be the very control whose popup menu runs the
    // command, so it is deleted once control is back in the event loop,
    // already detached from the record.
    void ReleaseThumbnail(const TTemplateConfig& tpl);
    // Hides the thumbnails of templates.
    void HideThumbnails(const std::vector<TTemplateConfig*>& templates);
    // Places the thumbnails of templates in rows across the browser's width
    // and shows them.
    void LayoutThumbnails(const std::vector<TTemplateConfig*>& templates);
    // Where the scrolled area ends on the right: the width the rows fill.
    int TemplateAreaWidth() const;

public slots:
    void LvwThemeClick();
    void LvwThemeKeyUp();
    void ScrollTemplateResize();
    void Applythistemplate1Click();
    void mnuTemplateEditClick();
    void mnuTemplateDeleteClick();
    void mnuEditThemeClick();
    void mnuDeleteThemeClick();

    // Opens the thumbnail popup menu on image.
    void PopupThumbnailMenu(TButtonImage* image, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The user cannot close it (a window manager may still offer a close
    // box); the program still can.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives the thumbnails the leave a popup menu kept from them.
    void recheckPointer();
    void FormCreate();
    void createControls();
    void createMenus();
    // Re-lists the themes after a change of the library, keeping shown
    // visible and ThemeIndex pointing at it.
    void showThemeAfterChange(TThemeListNode* shown);

    // The thumbnail of each library record that has one; the controls are
    // children of TemplateArea.
    std::unordered_map<const TTemplateConfig*, QPointer<TButtonImage>> thumbnails_;
};

// The one instance, created at start-up with the other windows.
extern TFormButtonTemplate* FormButtonTemplate;
