#pragma once

// The engine's side of the program's page addresses (platform/local_pages.h).

// Tells the engine how the scheme's addresses are built. The engine reads
// it once, when it starts: before the application object exists.
void RegisterLocalPageScheme();

// Whether RegisterLocalPageScheme() ran in this process: the engine knows
// no address of the scheme otherwise, and pages show as files.
bool LocalPageSchemeRegistered();

// Makes the default profile, which every embedded browser uses, answer the
// scheme from the files of the pages shown. Once is enough; later calls
// do nothing.
void AnswerLocalPagesInDefaultProfile();
