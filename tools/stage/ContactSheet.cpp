/*
 * Paints pictures of one size into a single image, left to right and then down, with black where
 * the last row falls short.
 */
#include "stage/ContactSheet.h"

#include <QPainter>

namespace evermarch {

QImage ContactSheet(const QList<QImage>& pictures, int columns) {
    const QSize cell = pictures.first().size();
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 9 pictures in 8 columns give (9 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    QImage sheet(std::min(columns, count) * cell.width(), rows * cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int index = 0; index < count; ++index) {
        const QPoint corner(index % columns * cell.width(), index / columns * cell.height());
        painter.drawImage(QRect(corner, cell), pictures[index]);
    }
    return sheet;
}

} // namespace evermarch
