#pragma once

// The class library's decimal separator, used by StrToFloat and FloatToStr. Set at start
// from the user's locale: the radix character of LC_NUMERIC as the environment chooses it
// (LC_ALL, then LC_NUMERIC, then LANG), "." when none can be read. Later locale changes are
// not followed. Tests may set it.
extern char DecimalSeparator;

// Reads the separator from the environment now, without touching the process's locale.
//   LC_ALL=cs_CZ.UTF-8                  -> ','
//   LC_ALL unset, LC_NUMERIC=cs_CZ.UTF-8 -> ','
//   LANG=cs_CZ.UTF-8 only               -> ','
//   LC_ALL=C, LC_NUMERIC=cs_CZ.UTF-8     -> '.'
//   nothing set, or "C"                 -> '.'
//   a locale that is not installed      -> '.'
//   a radix of more than one byte (ps_AF.UTF-8: U+066B) -> '.'
char LocaleDecimalSeparator();
