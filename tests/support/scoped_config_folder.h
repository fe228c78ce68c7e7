#pragma once

// A fresh user configuration folder for one test. QSettings computes its
// folders once per process, so changing XDG_CONFIG_HOME between tests is not
// enough; the path is set through QSettings::setPath and put back afterwards.

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class ScopedConfigFolder {
public:
    ScopedConfigFolder() { point(dir_.path()); }
    ~ScopedConfigFolder() { point(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }
    ScopedConfigFolder(const ScopedConfigFolder&) = delete;
    ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;

    QString path() const { return dir_.path(); }

private:
    static void point(const QString& folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }
    QTemporaryDir dir_;
};
