#include "platform/vcl/ExceptionDisplay.h"

AnsiString ExceptionDisplayText(const AnsiString& message) {
    // Bytes compare unsigned: a Czech letter at the end gets its full stop too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}
