// Small helpers shared across the game: shuffles, packed rectangles, strings, scene clean-up, the
// contact mail link and the integer bucketing used for device facts.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Camera;
class GameObject;
class Transform;

class Tools {
public:
    /// Fisher-Yates from the end, drawing from the global generator.
    template <class T> static void Shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Random::Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    /// The same shuffle from a fixed seed; the global generator's sequence is left where it was.
    template <class T> static void Shuffle(std::vector<T>& list, int seed) {
        const Random::State saved = Random::GetState();
        Random::InitState(static_cast<std::uint32_t>(seed));
        Shuffle(list);
        Random::SetState(saved);
    }
    template <class T> static std::vector<T>& Populate(std::vector<T>& arr, const T& value) {
        std::fill(arr.begin(), arr.end(), value);
        return arr;
    }
    template <class T>
    static int FindAmount(const std::vector<T>& list, const std::function<bool(const T&)>& match) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), match));
    }

    /// The world rectangle an orthographic camera shows, from its position and size.
    static ::Rect GetViewRect(const Camera& cam);
    /// The same for another position and orthographic size, with the camera's aspect.
    static ::Rect GetViewRect(const Camera& cam, Vector3 camPos, float camSize);
    /// Half the visible width.
    static float GetOrthographicSizeHorizontal(const Camera& cam);
    static float GetOrthographicSizeHorizontal(const Camera& cam, float orthographicSize);
    /// Moves the camera (x and y only) so that what it shows stays inside view; on an axis where it
    /// shows more than the view, its left (bottom) edge sits on the view's left (bottom) edge.
    static void ClampView(Camera& cam, const ::Rect& view);

    static std::string EmptyStringIfNull(const char* str) {
        return str != nullptr ? std::string(str) : std::string();
    }
    /// Up to length characters (UTF-8, not bytes) from character startIndex, cut short at the end of
    /// the text.
    static std::string SubstringUntilEnd(const std::string& str, int startIndex, int length);

    static constexpr Vector4 ConnectToVector4(Vector2 xy, Vector2 zw) { return {xy.x, xy.y, zw.x, zw.y}; }
    static constexpr Vector2 XY(Vector4 v) { return {v.x, v.y}; }
    static constexpr Vector2 XW(Vector4 v) { return {v.x, v.w}; }
    static constexpr Vector2 ZW(Vector4 v) { return {v.z, v.w}; }
    static constexpr Vector2 ZY(Vector4 v) { return {v.z, v.y}; }
    static constexpr ::Rect Rect(Vector4 v) { return {v.x, v.y, v.z - v.x, v.w - v.y}; }
    static constexpr Vector2 Size(Vector4 v) { return {v.z - v.x, v.w - v.y}; }
    static constexpr Vector2 InternalLerp(Vector4 v, Vector2 pos) {
        return {v.x + pos.x * (v.z - v.x), v.y + pos.y * (v.w - v.y)};
    }
    static constexpr Vector4 InternalLerp(Vector4 v, Vector4 pos) {
        return ConnectToVector4(InternalLerp(v, Vector2{pos.x, pos.y}),
                                InternalLerp(v, Vector2{pos.z, pos.w}));
    }
    static constexpr Color ChangeAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

    static void SetLayerRecursively(Transform& transform, int layer);
    static void DestroyHelper(GameObject* obj);
    static void DestroyAllChildren(Transform& parent);

    /// Opens the mail composer with a mailto link; subject and body are escaped.
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    /// URL escaping (RFC 3986 unreserved characters kept) with spaces as "%20".
    static std::string MyEscapeURL(const std::string& url);

    /// The next multiple of roundingNum strictly above num.
    static constexpr int Ceil(int num, int roundingNum) { return num + roundingNum - (num % roundingNum); }
    /// num rounded to the nearest multiple of roundingNum, halves up.
    static constexpr int Round(int num, int roundingNum) {
        return roundingNum * (num / roundingNum) + ((num % roundingNum) >= roundingNum / 2 ? roundingNum : 0);
    }
};
