#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The system's own fallback is too wide for the window's fixed sizes, so the stand-in is named.
QString Installed(const QString& wanted, const QString& standIn) {
    return QFontDatabase::families().contains(wanted) ? wanted : standIn;
}

QString FamilyOf(TTypeface typeface) {
    if (typeface == TTypeface::Serif) {
        return Installed("MS Serif", "Liberation Serif");
    }
    return Installed(typeface == TTypeface::Arial ? "Arial" : "MS Sans Serif", "Liberation Sans");
}

} // namespace

QFont MakeFont(TTypeface typeface, int pixelSize) {
    QFont font(FamilyOf(typeface));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}
