// The main window's calls into the template library, the design canvas, the
// project file, the popup menus and the web output. Each does nothing until
// its feature lands in its own file.

#include "project/ui/form_main.h"

void TFormMain::LoadTemplateLibrary() {}
void TFormMain::CreateDefaultButton() {}
void TFormMain::RelayoutButtons(bool) {}
void TFormMain::ShowSelectedButtonOptions() {}
void TFormMain::RefreshPreview() {}
void TFormMain::ReleaseOwnedData() {}

SaveOutcome TFormMain::SaveProject()
{
    return SaveOutcome::Cancelled;
}

void TFormMain::TbnSaveClick()
{
    SaveProject();
}

void TFormMain::mnuPopupNewBlankClick() {}
void TFormMain::mnuPopupNewExamplesClick() {}
void TFormMain::TbnOpenClick() {}
void TFormMain::mnuSaveAsClick() {}
void TFormMain::mnuAddThemeClick() {}
void TFormMain::mnuAddTemplateClick() {}
void TFormMain::TbnMenuClick() {}
void TFormMain::PreviewinInternetExplorer1Click() {}
void TFormMain::TbnExportImageClick() {}
void TFormMain::TbnExportHtmlClick() {}

void TFormMain::TbnAddImageClick() {}
void TFormMain::TbnDeleteImageClick() {}
void TFormMain::TbnMoveUpClick() {}
void TFormMain::TbnMoveDownClick() {}
void TFormMain::CmbStateChange() {}
void TFormMain::CmbOrientChange() {}
void TFormMain::ShapeBackColorMouseUp() {}
void TFormMain::ChkFitToLargeClick() {}
void TFormMain::UpdownSpacingClick() {}
void TFormMain::EdtSpacingKeyUp() {}
