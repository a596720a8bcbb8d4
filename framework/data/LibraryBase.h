#pragma once
// The framework's static utility library: switching, destroying and layering
// objects, instantiating templates, copying materials and render textures,
// querying, loading, unloading and activating scenes with a completion; and
// conversions between world, screen and canvas points, frame times, random values,
// number and text formatting, colours, angles and paths. Every operation is
// tolerant: a null or empty argument does nothing and answers null, zero, false or
// an empty value.

#include "framework/app/SceneLevel.h"
#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"
#include "platform/scene/Scene.h"

#include <string>

class Camera;
class CameraBehaviour;
class CanvasBehaviour;
class Component;
class GameObject;
class Material;
class RenderTexture;
class Texture2D;
class Transform;

class LibraryBase {
public:
    // Objects.
    // Activates the object, first removing a pending EnableBehaviour so it cannot undo this.
    static void Active(GameObject* object);
    static void Inactive(GameObject* object);
    [[nodiscard]] static bool IsActive(const GameObject* object);
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys every child and detaches it at once, so the transform has no children now.
    static void ChildsDestroy(Transform* transform);
    static void SetLayer(Transform* transform, int nLayer, bool inflow = true);
    static void funcActive(Var wParam, Var lParam);
    static void funcInactive(Var wParam, Var lParam);
    static void funcDestroy(Var wParam, Var lParam);

    // Templates, given as an object or a resource path; each answers the copy's transform.
    static Transform* Create(const GameObject* sample);
    static Transform* Create(const std::string& source);
    static Transform* Create(Transform* parent, const GameObject* sample);
    static Transform* Create(Transform* parent, const std::string& source);
    static Transform* Create(Vector3 position, const GameObject* sample);
    static Transform* Create(Vector3 position, const std::string& source);
    static Transform* Create(Transform* parent, Vector3 position, const GameObject* sample);
    static Transform* Create(Transform* parent, Vector3 position, const std::string& source);
    // A zero scale gives unit scale.
    static Transform* Create(Transform* parent, Vector3 position, Quaternion rotation, Vector3 scale,
                             const GameObject* sample);
    static Transform* Create(Transform* parent, Vector3 position, Vector3 angle, Vector3 scale,
                             const GameObject* sample);

    // Materials and textures.
    static Material* Instance(const Material* material);
    [[nodiscard]] static bool IsDefaulUIMaterial(const Material* material);
    // The render texture's pixels in a new RGBA texture; the render texture stays the active target.
    static Texture2D* ToTexture2D(RenderTexture* renderTexture);

    // Scenes.
    [[nodiscard]] static Scene GetScene(int buildIndex);
    [[nodiscard]] static Scene GetScene(SceneLevel buildIndex) { return GetScene(static_cast<int>(buildIndex)); }
    [[nodiscard]] static Scene GetScene(const std::string& sceneName);
    [[nodiscard]] static bool IsScene(SceneLevel buildIndex);
    [[nodiscard]] static bool IsScene(const std::string& sceneName);
    // Loads the scene additively and reports completion (the scene's handle in wParam
    // unless one is given); a loaded scene completes at once.
    static bool LoadScene(SceneLevel buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static bool LoadScene(int buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static bool LoadScene(const std::string& sceneName, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // A scene that is not loaded completes at once.
    static void UnloadScene(Scene scene, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // Only for a loaded scene; otherwise nothing, and func is not called.
    static void UnloadScene(SceneLevel buildIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static void ActiveScene(Scene scene);
    static void ActiveScene(SceneLevel buildIndex);
    static void funcActiveScene(Var wParam, Var lParam);

    // Position conversions. Screen points are pixels from the bottom left; a canvas
    // point is a world position on a canvas's plane (assignable to a UI element's
    // world position). Each answers zero when a rig, camera or canvas it needs is missing.
    [[nodiscard]] static Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
    [[nodiscard]] static Vector2 WorldToScreenPoint(CameraBehaviour* rig, Vector3 world);
    [[nodiscard]] static Vector2 WorldToScreenPoint(Vector3 world);
    // point: x, y in pixels, z the distance in front of the camera.
    [[nodiscard]] static Vector3 ScreenToWorldPoint(Camera* camera, Vector3 point);
    [[nodiscard]] static Vector3 ScreenToWorldPoint(Vector3 point);
    // Cast through the canvas's own camera onto the plane of its rectangle.
    [[nodiscard]] static Vector3 ScreenToCanvasPoint(CanvasBehaviour* canvas, Vector2 screen);
    [[nodiscard]] static Vector3 ScreenToCanvasPoint(Vector2 screen);
    [[nodiscard]] static Vector3 WorldToCanvasPoint(Camera* camera, CanvasBehaviour* canvas, Vector3 world);
    [[nodiscard]] static Vector3 WorldToCanvasPoint(CameraBehaviour* rig, CanvasBehaviour* canvas, Vector3 world);
    [[nodiscard]] static Vector3 WorldToCanvasPoint(CameraBehaviour* rig, Vector3 world);
    [[nodiscard]] static Vector3 WorldToCanvasPoint(Vector3 world);
    [[nodiscard]] static Vector2 CanvasToScreenPoint(CanvasBehaviour* canvas, Vector3 canvasPoint);
    // Canvas point to screen point, then to the world through the camera at distance 0.
    [[nodiscard]] static Vector3 CanvasToWorldPoint(CanvasBehaviour* canvas, Camera* camera, Vector3 canvasPoint);
    [[nodiscard]] static Vector3 CanvasToWorldPoint(CanvasBehaviour* canvas, CameraBehaviour* rig, Vector3 canvasPoint);

public:
    // ---------------------------------------------------------------------------------
    // Frame times, random values, arithmetic, text, colours, angles, files and paths.
    // Text goes in and out as std::string, the empty text standing for "none" both ways.
    // `Color` and `Random` name operations here, so inside this class the engine's
    // colour type and random source are spelt ::Color and ::Random.
    // ---------------------------------------------------------------------------------

    // Frame times, each capped at 1/30 s, or at 1/60 s when harp is true.
    [[nodiscard]] static float GetDeltaTime(float value, bool harp = false);
    [[nodiscard]] static float GetDeltaTime(bool harp = false);
    [[nodiscard]] static float GetFixedDeltaTime(bool harp = false);
    [[nodiscard]] static float GetUnscaleDeltaTime(bool harp = false);
    // The real time one physics step stands for: the step divided by the time scale
    // (the step itself while the time scale is 0, when no step runs).
    [[nodiscard]] static float GetUnscaleFixedDeltaTime(bool harp = false);
    // This frame's time in target frames (1 when it took one target frame, 1/60 s when
    // no target rate is set). Fixed by the first call of a frame, whichever clock it
    // asks for; unchanged while game time stands still.
    static float DeltaTime(bool UnscaleTime = false);
    static inline float lastDeltaTime = 0.0f;   // game time of the last computation
    static inline float deltaTime = 0.0f;       // the last result

    // Random values from the engine's one random source; every bound is included.
    static float Random(float min, float max);   // either order
    static float Random(Vector2 range);
    static int Random(int min, int max);          // either order
    // Each bound first truncated toward zero.
    static int RandomInt(Vector2 range);
    // A percent chance: true with probability value / 100 (never at 0 or less, always
    // at 100 or more). Always takes one draw, so the sequence does not depend on value.
    static bool Random(int value);
    // A magnitude as Random(min, max), then a second draw negates it half the time.
    static float BothRandom(float min, float max);
    static float BothRandom(float value);

    // Arithmetic.
    [[nodiscard]] static float Divide(float value1, float value2);   // 0 when value2 is 0
    [[nodiscard]] static float Dividef(int value1, int value2);      // in float; 0 when value2 is 0
    [[nodiscard]] static float Limit(float fMin, float fMax, float value);   // bounds in either order
    // nMin when nMin is above nMax.
    [[nodiscard]] static int Limit(int nMin, int nMax, int value);
    // The layer mask bit (index AND 31), as the int with that bit pattern.
    [[nodiscard]] static int Shift(int index);
    [[nodiscard]] static int BoolenToInt(bool value);
    [[nodiscard]] static bool IntToBoolean(int value);

    // Text tests.
    [[nodiscard]] static bool Is(const std::string& value);
    // A signed 32-bit integer, surrounding white space and one leading sign allowed.
    [[nodiscard]] static bool IsNumber(const std::string& value);
    // IsNumber, or only digits, "." and "-" with at most one "." and the first "-", if
    // any, in front.
    [[nodiscard]] static bool IsSingle(const std::string& value);

    // Formatting.
    // Digits in groups of three joined by ",", "-" in front when negative.
    [[nodiscard]] static std::string NumberFormat(int value);
    // The text cut from the right into groups of unit characters joined by ","; a
    // leading sign stays in front of the groups. A unit below 1 leaves the text as it is.
    [[nodiscard]] static std::string NumberFormat(const std::string& value, int unit = 3);
    // The value's text in groups of three.
    [[nodiscard]] static std::string NumberFormat(const Var& value);
    // The whole part in groups of three; below 100 in magnitude, "." and two digits of
    // hundredths follow unless these are 0 (rounded half to even, carrying into the
    // whole part; -0.5 gives -0.50). Not-a-number gives "0".
    [[nodiscard]] static std::string NumberFormat(float value);
    // The text zero-filled on the left to length characters (longer text unchanged);
    // a leading "-" stays in front of the zeros, so -5 with length 3 gives -05.
    [[nodiscard]] static std::string LetterWord(const std::string& value, int length);
    [[nodiscard]] static std::string LetterWord(int value, int length);
    // The value rounded down first.
    [[nodiscard]] static std::string LetterWord(float value, int length);

    // Colours, channels 0..1.
    [[nodiscard]] static ::Color Color(int r, int g, int b, float a = 1.0f);   // bytes 0..255
    // The colour with alpha a (0 for a at or below 0).
    [[nodiscard]] static ::Color Color(::Color color, float a);
    // Six upper-case hexadecimal digits "RRGGBB" without "#"; missing pairs give 0,
    // the empty text transparent black.
    [[nodiscard]] static ::Color Color(const std::string& value, float a = 1.0f);
    // The first two hexadecimal digits as a number (one digit: its value; none: 0).
    [[nodiscard]] static int HexToDec(const std::string& code);
    // "1".."9" and "A".."F" give 1..15; anything else 0 (lower case included).
    [[nodiscard]] static int HexToDecByte(const std::string& value);
    // Two digits: value / 16 then value % 16.
    [[nodiscard]] static std::string DecToHex(int value);
    // "1".."9", "A".."F" for 1..15; "0" otherwise.
    [[nodiscard]] static std::string DecToHexByte(int value);

    // Angles in radians, 0 to under 2 pi: 0 along +x, growing toward +y. A zero vector
    // has no direction and answers 0.
    [[nodiscard]] static float GetAngle(Vector2 vector);
    [[nodiscard]] static float GetAngle(float x1, float y1);
    // From the first point to the second with y counted downward: the vector
    // (x2 - x1, y1 - y2).
    [[nodiscard]] static float GetAngle(float x1, float y1, float x2, float y2);

    // Files and paths ("/" separated; "\" read as "/" where noted).
    [[nodiscard]] static bool IsFile(const std::string& filepath);
    // Lower-case text after the last "." before any "?"; without ".", that whole part.
    [[nodiscard]] static std::string Ext(const std::string& filepath);
    // The text after the last "/" or "\".
    [[nodiscard]] static std::string GetFileNameExt(const std::string& filepath);
    // GetFileNameExt without its extension (unchanged without "." or ending in ".").
    [[nodiscard]] static std::string GetFileName(const std::string& filepath);
    // The folder part with its trailing separator.
    [[nodiscard]] static std::string GetPath(const std::string& filepath);
    // The text before the "." that starts Ext (any "?" part goes with it); none when
    // there is no such "." or nothing is left.
    [[nodiscard]] static std::string RemoveExt(const std::string& filepath);
    // Creates every missing folder along the path ("file://" removed, "\" read as
    // "/", empty leading parts skipped).
    static void CreateDirectory(const std::string& path);

private:
    static bool LoadFound(Scene found, const Callback& func, Var wParam, Var lParam);
    static bool Request(int buildIndex, const std::string& sceneName, const Callback& func, Var wParam, Var lParam);
};

// The game's completion of the utility library.
class Library : public LibraryBase {};
