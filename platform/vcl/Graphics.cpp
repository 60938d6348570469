/*
 * Translates stored colours, colour names and fonts into their Qt counterparts. ToQColor resolves
 * system colours against the application's current palette on each call, so its results can change
 * with the style; TFont::ToQFont passes its face through MapFontFace before it sets size and
 * style. The palette and font lookups need a running QApplication.
 */
#include "platform/vcl/Graphics.h"

#include "platform/vcl/Win1250.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

QColor ToQColor(TColor color) {
    // A top byte of 0x80 marks a system colour: clBtnFace, 0x8000000F, has index 15 and takes the
    // palette's Button colour.
    if ((color & 0xFF000000u) == 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (color & 0xFF) {
            case 5:
                return palette.color(QPalette::Base);
            case 8:
                return palette.color(QPalette::Text);
            case 15:
                return palette.color(QPalette::Button);
            default:
                return palette.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: clBlue, 0xFF0000, becomes red 0, green 0, blue 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

bool ColorFromName(const AnsiString& name, TColor& color) {
    static const std::pair<const char*, TColor> names[] = {
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clRed", clRed},
        {"clBlue", clBlue},
        {"clYellow", clYellow},
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
    };
    for (const auto& [known, value] : names) {
        if (name == known) {
            color = value;
            return true;
        }
    }
    return false;
}

QString MapFontFace(const AnsiString& face) {
    // MS Sans Serif is not here; Liberation Sans has the metrics closest to it among Debian's fonts.
    if (face == "MS Sans Serif") {
        const QStringList families = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "DejaVu Sans"}) {
            if (families.contains(candidate)) {
                return candidate;
            }
        }
        return "Sans Serif";
    }
    return ToUnicode(face);
}

QFont TFont::ToQFont() const {
    QFont font(MapFontFace(Name));
    // Height -11 gives 11 pixels; a positive height covers the whole line cell, so three quarters
    // of it are taken, 16 giving 12; 0 falls back to 11.
    font.setPixelSize(Height < 0 ? -Height : (Height > 0 ? Height * 3 / 4 : 11));
    font.setBold((Style & fsBold) != 0);
    font.setItalic((Style & fsItalic) != 0);
    font.setUnderline((Style & fsUnderline) != 0);
    font.setStrikeOut((Style & fsStrikeOut) != 0);
    return font;
}
