#pragma once

// The constant texts of unit Base, as Windows-1250 bytes (the escapes are the Czech letters).
namespace BaseTexts {

// "Zpráva - Kalvix"
inline constexpr const char* MessageCaption = "Zpr\xE1va - Kalvix";
// "Nelze otevřít vstupní soubor."
inline constexpr const char* MsgCannotOpenInput = "Nelze otev\xF8\xEDt vstupn\xED soubor.";
// "Nelze vytvořit výstupní soubor."
inline constexpr const char* MsgCannotCreateOutput = "Nelze vytvo\xF8it v\xFDstupn\xED soubor.";
inline constexpr const char* InputListFileName = "Kalvixin.txt";
inline constexpr const char* OutputListFileName = "Kalvixout.txt";
// "Chyba zadání"
inline constexpr const char* InputErrorText = "Chyba zad\xE1n\xED";
// "Nelze zapsat do výstupního souboru." A full disk must not pass as a finished file.
inline constexpr const char* MsgCannotWriteOutput = "Nelze zapsat do v\xFDstupn\xEDho souboru.";

}  // namespace BaseTexts
