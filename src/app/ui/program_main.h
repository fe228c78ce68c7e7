#pragma once

// The program: starts the toolkit, shows the start-up window while every
// window is created, then runs until the main window closes. No command-line
// argument is read.
int ProgramMain(int argc, char** argv);
