#pragma once
// Natural sizes of pictures, read from the files themselves (SVG width/height or viewBox, PNG header),
// so layout works the same with any back end, the null one included.
#include <string>

#include "ui/Renderer.h"

class ImageInfoCache {
public:
    static ImageInfo Get(const std::string& absolutePath);
    static void Clear();
};
