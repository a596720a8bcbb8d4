#pragma once
// Small geometric records: a rectangle (viewports, screen areas), a ray (screen
// picks, physics casts) and a plane (casting a screen point onto a canvas).

#include "platform/core/Math.h"

// An axis-aligned rectangle from its lower-left corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] float xMin() const { return x; }
    [[nodiscard]] float yMin() const { return y; }
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vector2 position() const { return {x, y}; }
    [[nodiscard]] Vector2 size() const { return {width, height}; }
    [[nodiscard]] Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges inside, upper and right edges outside.
    [[nodiscard]] bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

// A half-line from `origin` along `direction`, which is kept at unit length.
struct Ray {
    Ray() = default;
    // A zero direction leaves the ray pointing along +Z.
    Ray(Vector3 from, Vector3 towards);

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with dot(normal, p) + distance == 0; `normal` is kept at unit length.
struct Plane {
    Plane() = default;
    Plane(Vector3 normal, float distance);
    // The plane through `point` facing `normal`.
    Plane(Vector3 normal, Vector3 point);

    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // Positive on the side the normal points to.
    [[nodiscard]] float GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }
    [[nodiscard]] bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    [[nodiscard]] Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    // True when the ray meets the plane ahead of its origin; `enter` is the
    // distance along the ray to the meeting point. A ray parallel to the plane
    // answers false with `enter` 0; one pointing away answers false with the
    // (negative) distance behind its origin.
    bool Raycast(const Ray& ray, float& enter) const;
};
