#pragma once

#include <QUrl>

// Whether a page shown in an embedded browser may have the address opened
// in the user's default browser when it asks for a new window. Only what a
// button or menu link really is passes: a web or mail address, or, after a
// click of the user's (userInitiated), a page file (.htm, .html) such as a
// relative link of a previewed bar. Anything else (a program, a desktop
// entry, a script URL) would let a page, whose markup comes from menu and
// project files, start things on the desktop.
bool MayOpenOutside(const QUrl& url, bool userInitiated);
