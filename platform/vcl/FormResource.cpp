/*
 * Reads a form's text whole from the Qt resource path ":/forms/<name>.dfm" and turns a failed open
 * into an Exception that names the resource.
 */
#include "platform/vcl/FormResource.h"

#include "platform/rtl/Exception.h"
#include "platform/vcl/Win1250.h"

#include <QFile>

AnsiString LoadFormResource(const AnsiString& name) {
    QFile file(":/forms/" + ToUnicode(name) + ".dfm");
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception("Resource " + name + " not found");
    }
    const QByteArray bytes = file.readAll();
    return AnsiString(bytes.constData(), static_cast<size_t>(bytes.size()));
}
