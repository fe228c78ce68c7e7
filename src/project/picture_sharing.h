#pragma once

#include "project/project_record.h"

// Lets equal state pictures of the project's buttons share their pixels.
// A file stores each button's template whole, so a bar whose buttons were
// all given one template reads back as many equal copies; after this they
// are held once, as they were before saving.
void SharePictures(TProject& project);
