#pragma once

#include "platform/result.h"
#include "rendering/template_config.h"

#include <QByteArray>

// Template files (".zdt"): the tag "VERSION3_0", the 76-byte settings
// block, then a length and a BMP image for each present state. The older
// layout has no tag and a 60-byte settings block.

// Writes the template in the current layout into stream (emptied first) and
// sets StateSizeN of each present state to the length written for it.
void SaveTemplateToStream(TTemplateConfig& tpl, QByteArray& stream);

// Reads a template from the whole of stream into tpl. On failure tpl is left
// as it was and the error says what is wrong with the bytes. Name, Thumbnail,
// Theme, Prev and Next are never touched.
Status LoadTemplateFromStream(TTemplateConfig& tpl, const QByteArray& stream);
