#pragma once

#include "platform/Lines.h"

#include <QString>

// Both raise EPlatformError when they fail.
TLines LoadLines(const QString& fileName);

// An earlier file is replaced only once the new one is whole. In a folder that takes no new file
// it has to be rewritten in place.
void SaveLines(const QString& fileName, const TLines& lines);
