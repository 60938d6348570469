#include "platform/rtl/DecimalSeparator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

char LocaleDecimalSeparator() {
    // A locale object of its own: the process's global locale stays as it is.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
    freelocale(locale);
    return separator;
}

char DecimalSeparator = LocaleDecimalSeparator();
