#pragma once

struct TTemplateConfig;

// Shows the template editor, prepared by the caller, until it is cancelled
// or the template it stands for is stored in the library: written into its
// theme's folder, entered into the theme (replacing a template of the same
// name ignoring case) with a new thumbnail, and the browser's theme laid out
// again. When the disk refuses, the reason is shown and the editor opens
// again with the work in it. Gives the stored record, null after Cancel.
TTemplateConfig* RunTemplateEditor();
