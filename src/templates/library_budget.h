#pragma once

#include "platform/result.h"
#include "rendering/template_config.h"
#include "templates/theme_library.h"

#include <QString>
#include <QStringList>

// What the whole template library may hold in memory: the decoded state
// pictures of every template (three bytes a pixel) and each template's
// thumbnail looks. Every template file is capped on its own (96 MB of
// pictures), but a folder of such files, each a few kilobytes on disk,
// would otherwise take the memory of the machine at every start.
//
// The shipped library takes 3.2 MB by this count (69 templates: 1.4 MB of
// state pictures of some 100 x 30 pixels, 1.8 MB of thumbnails); hand-made
// templates of button size are of the same order. 192 MB holds a library
// fifty times the shipped one, or the shipped one beside the largest
// template one file may hold (96 MB), while a start with any template
// folder stays well below a gigabyte.
inline constexpr qint64 kLibraryPictureBytes = qint64(192) * 1024 * 1024;

// What a thumbnail holds: its three 90 x 24 looks at four bytes a pixel.
// Every template is charged at least this, so a folder of countless tiny
// templates is bounded too.
qint64 ThumbnailLookBytes();

// What tpl costs the library: its state pictures and its thumbnail.
qint64 TemplateLibraryBytes(const TTemplateConfig& tpl);
// The same for a template whose state pictures have statePixels pixels.
qint64 TemplateLibraryBytesForPixels(qint64 statePixels);
// What all templates of library cost together.
qint64 LibraryBytes(const ThemeLibrary& library);

// The templates a library scan left out: for the budget, or because a
// single button of them would make a project file larger than one may be.
// For each reason the first few paths with their cost, and how many there
// were in all.
class LeftOutTemplates {
public:
    // Beyond the budget. bytes below 0: not known (the file was not read).
    void add(const QString& path, qint64 bytes = -1);
    // Beyond a project file: one button of the template takes fileBytes
    // there, or at least that much when atLeast (weighed from the file's
    // headers alone).
    void addBeyondProjectFile(const QString& path, qint64 fileBytes, bool atLeast);
    bool empty() const { return count() == 0; }
    int count() const { return budget_.count + projectFile_.count; }
    // One message naming them (the first kListed for each reason, then how
    // many more), saying why and that their files stay where they are.
    // maxProjectFileBytes is the largest project file.
    QString message(qint64 budgetBytes, qint64 maxProjectFileBytes = 0) const;

    static constexpr int kListed = 20;

private:
    struct Listed {
        QStringList paths;
        int count = 0;

        void add(const QString& entry);
        // "1 template" or "n templates", then the listed paths and the
        // count of the rest.
        QString templates() const;
        QString list() const;
    };

    Listed budget_;
    Listed projectFile_;
};

// Whether the library, with its template replaced (null: none) given up,
// has room for incoming: an error naming the sizes when it has not.
Status CheckLibraryRoom(const ThemeLibrary& library, const TTemplateConfig& incoming,
                        const TTemplateConfig* replaced, qint64 budgetBytes = kLibraryPictureBytes);
