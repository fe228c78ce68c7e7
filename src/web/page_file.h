#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// A page the user chose for code to be inserted into: the page is the
// user's own file, so it is written back in its own encoding and with its
// own line breaks, and every byte outside what changed stays as it was
// (also where the page mixes line breaks or holds bytes its encoding
// leaves undefined).

enum class PageEncoding {
    Ascii,       // only 7-bit bytes; new characters above 126 become numeric references
    Utf8,        // valid UTF-8 without a byte order mark
    Utf8WithBom, // valid UTF-8 after the byte order mark EF BB BF
    Windows1252, // anything else; characters it lacks become numeric references
};

// Text as the page editor holds it: every line break (CR LF, a lone CR or
// LF, U+2029) is one "\n".
QString EditorLineBreaks(const QString& text);

class PageFile {
public:
    // Reads the file whole; the error names the file and the reason.
    static Result<PageFile> Load(const QString& path);
    static PageFile FromBytes(QByteArray bytes);

    // The page's text for the editor, line breaks as "\n".
    const QString& text() const { return text_; }
    PageEncoding encoding() const { return encoding_; }
    // The line break the page uses most ("\r\n" for a page without any).
    const QString& lineBreak() const { return lineBreak_; }

    // The page's bytes with its text replaced by edited (as the editor holds
    // it). The part that differs from text() is written in the page's
    // encoding and line breaks; the bytes before and after it are the
    // page's own. A page without a byte order mark whose text comes to
    // start with U+FEFF gains a mark, so that the character stays text.
    QByteArray bytesFor(const QString& edited) const;

    // The page once bytesFor(edited) is saved, still in this page's encoding
    // and line break. Reading the saved bytes afresh could take another
    // encoding: text typed into a Windows-1252 page can make its bytes
    // valid UTF-8, and the page would then be read, and later written, as
    // UTF-8. (A page without a mark that comes to start with U+FEFF gains
    // the mark and is read as marked UTF-8, its text unchanged.)
    PageFile afterSave(const QString& edited) const;

private:
    // Fills text_ from bytes_ after textStart_, as encoding_ says.
    void decodeText();
    bool isUtf8() const;
    // Where the bytes of text_[index] begin (the end of the file for index n).
    qsizetype byteOffset(qsizetype index) const;

    QByteArray bytes_;
    qsizetype textStart_ = 0; // after the byte order mark
    QString text_;
    PageEncoding encoding_ = PageEncoding::Ascii;
    QString lineBreak_;
};

// Writes the edited page back over path, whole. A page that is no longer
// there, or that cannot be written (read-only, no permission, full disk),
// gives an error naming it, and the file stays as it was.
Status SavePageFile(const QString& path, const PageFile& page, const QString& edited);
