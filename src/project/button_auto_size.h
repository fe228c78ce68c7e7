#pragma once

#include "rendering/button_config.h"

// Gives a button the size its own content needs: Width and Height from
// CalcButtonSize of its text, both fonts, both icons and their positions.
// Used wherever a button with "Auto size" on gets new content.
void SizeToContent(TButtonConfig& config);
