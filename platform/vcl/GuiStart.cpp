#include "platform/vcl/GuiStart.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What Qt says while it starts, held back until it is known whether it starts at all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;
std::string programName;

std::string DisplayVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(name) + "=" + value : std::string(name) + " not set";
}

// Qt decides itself which platform it tries and whether it came up; its fatal message is the one
// sure sign that none did, so the test is left to Qt rather than guessed from the environment.
void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = programName + ": needs a graphical display, and none could be opened (" +
                                 DisplayVariable("DISPLAY") + ", " + DisplayVariable("WAYLAND_DISPLAY") + ")\n";
        std::fputs(line.c_str(), stderr);
        _exit(1);
    }
    heldMessages->push_back({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

}  // namespace

std::unique_ptr<QApplication> StartGui(int& argc, char** argv) {
    const std::string path = argc > 0 && argv[0] != nullptr ? argv[0] : "kalvix";
    programName = path.substr(path.rfind('/') + 1);
    std::vector<HeldMessage> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(HoldStartMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    return application;
}
