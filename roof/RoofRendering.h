#pragma once

#include "drawing/Structur.h"

#include <QImage>
#include <QSize>

class MBaseRep;
class MGraphicFrameHost;
class MVirtualView;

namespace tandrel::roof {

// The roof from world (0, 0) to (xSize, ySize) as the view shows it, in
// device pixels: the lower left corner and the size.
struct TRoofOnScreen {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    bool IsEmpty() const { return w <= 0 || h <= 0; }
};
TRoofOnScreen RoofOnScreen(const MVirtualView& view, double xSize, double ySize);

// The part of frame's drawing under roof, rendered through the detail
// interactor into a new picture of size; null for an empty size or roof.
// With a filter only the representations it admits are drawn.
QImage RenderRoofImage(MGraphicFrameHost& frame, const TRoofOnScreen& roof, QSize size,
                       const MRepFilter& drawn = {});

// What the side carrying the modules shows beyond the covering: the module
// groups and the obstacles, which belong to that side.
bool OnModuleSide(const MBaseRep& rep);

// RenderRoofImage with everything (Full) and without what OnModuleSide
// admits (Bare). When that lies above the rest in the drawing order, as the
// roof planner keeps it, the rest is rendered once for both.
struct TRoofImages {
    QImage Full, Bare;
};
TRoofImages RenderRoofImages(MGraphicFrameHost& frame, const TRoofOnScreen& roof, QSize size);

} // namespace tandrel::roof
