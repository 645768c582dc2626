#pragma once

#include <QImage>
#include <QList>

namespace evermarch {

/// Pictures of one size, side by side in rows of `columns`. There must be at least one.
QImage ContactSheet(const QList<QImage>& pictures, int columns);

} // namespace evermarch
