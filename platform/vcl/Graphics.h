#pragma once

#include "platform/rtl/AnsiString.h"

#include <QColor>
#include <QFont>
#include <functional>

// Colours as the class library stores them: 0x00BBGGRR, or a system colour 0x800000NN
// (NN the Windows COLOR_ index) that takes its value from the style's palette.
using TColor = unsigned int;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

QColor ToQColor(TColor color);
// Reads a colour name of the form resource (clBlue, clBtnFace, ...); false when unknown.
bool ColorFromName(const AnsiString& name, TColor& color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

enum TFontCharset : int { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, EASTEUROPE_CHARSET = 238 };

// A control's font. Height is negative for a character height in pixels, as the resource stores it.
class TFont {
public:
    AnsiString Name = "MS Sans Serif";
    int Height = -11;
    unsigned Style = 0;  // TFontStyle bits
    TColor Color = clWindowText;
    int Charset = DEFAULT_CHARSET;

    // The Qt font that stands for it: the face mapped to one on this machine, the height in pixels.
    QFont ToQFont() const;

    bool operator==(const TFont&) const = default;
};

// Font faces of the resource, mapped to faces that are installed here.
QString MapFontFace(const AnsiString& face);
