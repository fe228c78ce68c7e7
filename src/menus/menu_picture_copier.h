#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Copies the pictures menus name (bare file names in the program folder's
// "preview/") into an export folder, where pages find them beside the button
// images. Each name is copied once per copier. A copy replaces the target
// only once it is whole, and a target that is the source itself is left
// alone, so exporting into the preview folder loses nothing. Names that could
// not be copied (invalid name, missing picture, missing export folder, failed
// copy) are added once each to notCopied when it is given. An empty export
// folder copies nothing and reports nothing.
class MenuPictureCopier {
public:
    MenuPictureCopier(const QString& exportDir, QStringList* notCopied);

    void copy(const QString& name);

private:
    bool tryCopy(const QString& name) const;

    QString exportDir_;
    QStringList* notCopied_;
    bool exportDirExists_ = false;
    QString previewDir_;
    QSet<QString> done_;
};
