/*
 * Decodes the icon stored in a form resource and shows it as the pixmap of a QLabel. Bad data
 * raises an exception that names the control, the property and the resource line.
 */
#include "platform/vcl/TImage.h"

#include "platform/rtl/Exception.h"

#include <QLabel>
#include <QPixmap>

TImage::TImage(TComponent* owner) : TControl(owner, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setScaledContents(false);
}

void TImage::SetPictureData(const DfmProperty& property) {
    const auto* data = std::get_if<DfmBinary>(&property.value);
    // Throws on every call, so the code after each check may rely on what was checked.
    const auto fail = [&](const char* why) {
        throw Exception("Error reading " + Name() + "." + property.name + ": " + why + " (line " +
                        std::to_string(property.line) + ")");
    };
    // For TIcon the length byte is 5: at least 6 bytes must be there, and the icon starts at index
    // 6. Exactly 6 bytes pass here and fail later as an unreadable icon.
    if (data == nullptr || data->bytes.empty() || data->bytes[0] + 1u > data->bytes.size()) {
        fail("picture data expected");
    }
    const size_t nameLength = data->bytes[0];
    const AnsiString className(data->bytes.begin() + 1, data->bytes.begin() + 1 + static_cast<long>(nameLength));
    if (className != "TIcon") {
        fail("pictures of this class are not known");
    }
    const auto* icon = reinterpret_cast<const uchar*>(data->bytes.data() + 1 + nameLength);
    const QImage image = QImage::fromData(icon, static_cast<int>(data->bytes.size() - 1 - nameLength), "ICO");
    if (image.isNull()) {
        fail("the icon cannot be read");
    }
    // Reached only after a successful decode, so a failure keeps the previous picture.
    picture_ = image;
    label_->setPixmap(QPixmap::fromImage(picture_));
}

void TImage::SetProperty(const DfmProperty& property) {
    if (property.name == "Picture.Data") {
        SetPictureData(property);
    } else {
        TControl::SetProperty(property);
    }
}
