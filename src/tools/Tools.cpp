// Helpers that need the scene graph or the platform.
#include "tools/Tools.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cstdio>

namespace {
/// Byte offset of the character `characters` on from byte `from`, or the text's end. Continuation
/// bytes belong to the character before them, so a UTF-8 sequence is never cut.
std::size_t SkipCharacters(const std::string& str, std::size_t from, int characters) {
    // The top two bits of a UTF-8 continuation byte are 10: for "é" (C3 A9), A9 & C0 is 80, while
    // C3 & C0 is C0.
    const auto isContinuation = [&str](std::size_t i) {
        return (static_cast<unsigned char>(str[i]) & 0xC0u) == 0x80u;
    };
    std::size_t at = from;
    // For "aéb" (61 C3 A9 62) and two characters from 0, the offset goes to 1, then to 2 and past
    // A9 to 3.
    for (int n = 0; n < characters && at < str.size(); ++n) {
        ++at;
        while (at < str.size() && isContinuation(at)) {
            ++at;
        }
    }
    return at;
}
} // namespace

std::string Tools::SubstringUntilEnd(const std::string& str, int startIndex, int length) {
    // Negative arguments count as 0. A start beyond the text stops at its size, which substr
    // accepts and answers with an empty string instead of throwing.
    const std::size_t start = SkipCharacters(str, 0, std::max(0, startIndex));
    const std::size_t end = SkipCharacters(str, start, std::max(0, length));
    return str.substr(start, end - start);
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
    // The worst case is three characters for each input byte, so the appends below need no further
    // allocation.
    escaped.reserve(url.size() * 3);
    for (const unsigned char ch : url) {
        const bool unreserved = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                                (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (unreserved) {
            escaped += static_cast<char>(ch);
        } else if (ch == ' ') {
            escaped += '+'; // form-style escaping, turned into %20 below
        } else {
            // Room for '%', two digits and the terminating zero; ch is unsigned, so it never
            // prints more than two digits (E9 gives "%E9").
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            escaped += hex;
        }
    }
    std::string result;
    // A '+' in the input has already become "%2B", so any '+' found here stands for a space.
    for (const char ch : escaped) {
        result += ch == '+' ? std::string("%20") : std::string(1, ch);
    }
    return result;
}

void Tools::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    Application::OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                         "&body=" + MyEscapeURL(body));
}

::Rect Tools::GetViewRect(const Camera& cam) {
    return GetViewRect(cam, cam.transform().position(), cam.orthographicSize());
}

::Rect Tools::GetViewRect(const Camera& cam, Vector3 camPos, float camSize) {
    const float halfWidth = GetOrthographicSizeHorizontal(cam, camSize);
    // The orthographic size is half the height: size 5 with aspect 0.5 at the origin gives {-2.5,
    // -5, 5, 10}.
    return {camPos.x - halfWidth, camPos.y - camSize, 2.0f * halfWidth, 2.0f * camSize};
}

float Tools::GetOrthographicSizeHorizontal(const Camera& cam) {
    return GetOrthographicSizeHorizontal(cam, cam.orthographicSize());
}

float Tools::GetOrthographicSizeHorizontal(const Camera& cam, float orthographicSize) {
    return cam.aspect() * orthographicSize;
}

namespace {
/// The far edge is fixed first and the near edge last, so the near edge wins when the camera is wider.
float ClampAxis(float centre, float half, float viewMin, float viewMax) {
    // For a view of 0 to 10, half 3 moves centre 9 to 7. With half 6, centre 5 first becomes 4,
    // then 6, which puts the near edge at 0.
    if (viewMax < centre + half) {
        centre = viewMax - half;
    }
    if (viewMin > centre - half) {
        centre = viewMin + half;
    }
    return centre;
}
} // namespace

void Tools::ClampView(Camera& cam, const ::Rect& view) {
    const float h = GetOrthographicSizeHorizontal(cam);
    const float v = cam.orthographicSize();
    Vector3 p = cam.transform().position();
    p.x = ClampAxis(p.x, h, view.xMin(), view.xMax());
    p.y = ClampAxis(p.y, v, view.yMin(), view.yMax());
    cam.transform().SetPosition(p);
}
