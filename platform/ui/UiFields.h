#pragma once
// Content codecs for the UI's value types: a Rect as [x, y, width, height] or
// {"x", "y", "width", "height"} (keys left out stay 0).

#include "platform/content/FieldCodec.h"
#include "platform/core/Geometry.h"

template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
    static bool Read(Rect& out, const nlohmann::json& value, ReadContext&) {
        float numbers[4];
        if (FieldRead::Numbers(value, numbers, 4)) {
            out = {numbers[0], numbers[1], numbers[2], numbers[3]};
            return true;
        }
        if (!value.is_object()) return false;
        Rect read;
        for (const auto& [key, item] : value.items()) {
            if (!item.is_number()) return false;
            const float number = item.get<float>();
            if (key == "x") read.x = number;
            else if (key == "y") read.y = number;
            else if (key == "width") read.width = number;
            else if (key == "height") read.height = number;
            else return false;
        }
        out = read;
        return true;
    }
};
