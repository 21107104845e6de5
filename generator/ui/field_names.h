#pragma once

#include <QString>
#include <string_view>

#include "generator/model/field_ids.h"

// The object names of the controls that show the fields of the sheet, from the one list of each
// field kind in generator/model/field_ids.h.
namespace ostrogar {

template <typename Field>
QString ObjectName(Field field) {
  const std::string_view name = NameOf(field);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace ostrogar
