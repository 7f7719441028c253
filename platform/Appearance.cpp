#include "platform/Appearance.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QToolTip>
#include <QTranslator>

namespace {

QPalette LightPalette() {
    // Every role is set, so that nothing of a dark desktop theme shows through.
    const QColor text = QtColor(clWindowText);
    const QColor face = QtColor(clBtnFace);
    QPalette palette;
    palette.setColorGroup(QPalette::All, text, face, QtColor(clWhite), QtColor(clGray), QtColor(clScrollBar), text,
                          QtColor(clWhite), QtColor(clWindow), face);
    palette.setColor(QPalette::Highlight, QtColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, QtColor(clWhite));
    palette.setColor(QPalette::PlaceholderText, QtColor(clGrayText));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, text);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, QtColor(clGrayText));
    }
    return palette;
}

// Qt has moved the file dialog's names of file types to a context that its Russian catalogue does not know yet.
class TQtTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* text, const char* remark, int count) const override {
        const QString russian = QTranslator::translate(context, text, remark, count);
        const bool moved = russian.isNull() && qstrcmp(context, "QAbstractFileIconProvider") == 0;
        return moved ? QTranslator::translate("QFileDialog", text, remark, count) : russian;
    }
};

void SpeakRussian() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto* translator = new TQtTranslator(qApp);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

} // namespace

void SetUpAppearance() {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(LightPalette());
    QToolTip::setPalette(LightPalette());
    QApplication::setFont(MakeFont(TTypeface::SansSerif, PointsToPixels(9)));
    SpeakRussian();

    // Qt's file dialog would keep its history in a settings file; here every pupil starts afresh.
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, QProcess::nullDevice());
    }
}
