// Helpers that need the scene graph or the platform.
#include "tools/Tools.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <cstdio>

std::string Tools::SubstringUntilEnd(const std::string& str, int startIndex, int length) {
    const auto start = static_cast<std::size_t>(std::max(0, startIndex));
    if (start >= str.size()) {
        return {};
    }
    return str.substr(start, static_cast<std::size_t>(std::max(0, length)));
}

void Tools::SetLayerRecursively(Transform& transform, int layer) {
    transform.gameObject().SetLayer(layer);
    for (Transform* child : transform.children()) {
        SetLayerRecursively(*child, layer);
    }
}

void Tools::DestroyHelper(GameObject* obj) {
    GameObject::Destroy(obj);
}

void Tools::DestroyAllChildren(Transform& parent) {
    for (Transform* child : parent.children()) {
        GameObject::Destroy(&child->gameObject());
    }
}

std::string Tools::MyEscapeURL(const std::string& url) {
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (const unsigned char ch : url) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                                (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (unreserved) {
            escaped += static_cast<char>(ch);
        } else if (ch == ' ') {
            escaped += '+'; // form-style escaping, turned into %20 below
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            escaped += hex;
        }
    }
    std::string result;
    for (const char ch : escaped) {
        result += ch == '+' ? std::string("%20") : std::string(1, ch);
    }
    return result;
}

void Tools::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    Application::OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                         "&body=" + MyEscapeURL(body));
}
