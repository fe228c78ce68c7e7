#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: ZANDREL_HOME points at a temporary
// folder for the fixture's lifetime and is restored afterwards.
class ScopedProgramFolder {
public:
    ScopedProgramFolder();
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

    // The folder with a trailing "/".
    QString path() const;
    // Writes bytes to a file below the folder, creating its parent folders.
    QString write(const QString& relativePath, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

QByteArray readWholeFile(const QString& path);
