#pragma once

#include <QPainter>

// Small pictures for buttons, drawn in a 16 x 16 unit square (the painter
// is scaled for larger sizes). No text or fonts: the same pixels on every
// machine.
void DrawHomeIcon(QPainter& p);
void DrawMailIcon(QPainter& p);
void DrawSearchIcon(QPainter& p);
void DrawInfoIcon(QPainter& p);
void DrawStarIcon(QPainter& p);
void DrawArrowIcon(QPainter& p);
void DrawDocumentIcon(QPainter& p);
void DrawFolderIcon(QPainter& p);
void DrawUserIcon(QPainter& p);
void DrawCartIcon(QPainter& p);
void DrawPhoneIcon(QPainter& p);
void DrawGearIcon(QPainter& p);
void DrawHelpIcon(QPainter& p);
void DrawHeartIcon(QPainter& p);
void DrawLockIcon(QPainter& p);
void DrawDownloadIcon(QPainter& p);

// The backdrop of icons stored in opaque formats (drawn without
// transparency on a button): a light square tile, so the icon reads as a
// deliberate badge rather than a picture with a stray background.
void DrawIconTile(QPainter& p);
