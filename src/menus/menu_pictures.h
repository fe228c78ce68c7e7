#pragma once

#include <QString>

// Menus name their pictures (background, icons) by bare file name; every
// such picture lives in "preview/" of the program folder, from where the
// preview shows it and the export copies it. Choosing a picture therefore
// copies it there first.

enum class PreviewPictureState {
    InvalidName, // the name cannot be a file name of the folder
    Same,        // the chosen file is the one in the preview folder
    Free,        // no picture of that name yet
    Identical,   // a picture of that name with the same content
    Different,   // another picture of that name: replacing it changes other menus
};

struct PreviewPicturePlan {
    QString name;   // the bare file name the menu will hold
    QString source; // the chosen file
    QString target; // its place in the preview folder
    PreviewPictureState state = PreviewPictureState::InvalidName;
};

// Looks at where a chosen picture would go, without changing anything.
PreviewPicturePlan PlanPreviewPicture(const QString& chosenPath);
