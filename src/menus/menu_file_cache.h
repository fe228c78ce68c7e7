#pragma once

#include "menus/menu_model.h"

#include <QByteArray>
#include <QString>

// The menus last parsed from their files, so that reading an unchanged menu
// file again costs reading and comparing its bytes instead of a parse: the
// code generators load every menu button's file on each preview refresh.
// A file counts as unchanged only when its bytes are the same, so no change
// can go unseen. At most a fixed number of menus and bytes are kept, the
// least recently used going first. Safe to use from several threads.

// The menu in bytes, the content of the file at path: the kept one when the
// bytes are those it was parsed from, else parsed (MenuFromIniBytes) and kept.
TBtnMenu MenuFromFileBytes(const QString& path, const QByteArray& bytes);

// Forgets every kept menu.
void ClearMenuFileCache();
