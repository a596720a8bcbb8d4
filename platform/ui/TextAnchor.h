#pragma once
// Where content sits in a rectangle: text alignment and layout-group child alignment.
// Content gives the number (0 UpperLeft .. 8 LowerRight, rows from the top).

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
