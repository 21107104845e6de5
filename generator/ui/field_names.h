#pragma once

#include <QString>

#include "generator/model/field_ids.h"

// The object names of the controls that show the fields of the sheet. They are the names the
// character file editor and the sheet use, so they are kept exactly, odd spellings included.
namespace ostrogar {

QString ObjectName(TTextField field);
QString ObjectName(TLinesField field);
QString ObjectName(TCheckField field);
QString ObjectName(TSliderField slider);
QString ObjectName(TManeuverListId list);
QString ObjectName(TPage page);

}  // namespace ostrogar
