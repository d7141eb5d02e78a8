// Turning the message into the action list.
#include "tools/MethodOnMessage.h"

void MethodOnMessage::OnMessage(std::string_view method) {
    if (method == "MessageMethod") {
        MessageMethod();
    }
}
