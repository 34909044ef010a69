#include "roof/RoofRendering.h"

#include "drawing/Interaktoren.h"
#include "drawing/PVElementeReps.h"
#include "drawing/PVFlaecheReps.h"
#include "drawing/VirtualView.h"

#include <algorithm>

namespace tandrel::roof {

TRoofOnScreen RoofOnScreen(const MVirtualView& view, double xSize, double ySize)
{
    TRoofOnScreen r;
    r.x0 = view.WorldToDeviceX(0);
    r.y0 = view.WorldToDeviceY(0);
    r.w = view.WorldToDeviceX(xSize) - r.x0;
    r.h = r.y0 - view.WorldToDeviceY(ySize);
    return r;
}

QImage RenderRoofImage(MGraphicFrameHost& frame, const TRoofOnScreen& roof, QSize size, const MRepFilter& drawn)
{
    if (roof.IsEmpty() || size.isEmpty())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // Not on the frame's stack: it renders once and is gone.
        MDetailIA detail(&frame, &picture);
        detail.SetRectSize(roof.w, roof.h);
        detail.RenderAt(roof.x0 + roof.w / 2, roof.y0 - roof.h / 2, drawn);
    }
    return picture;
}

bool OnModuleSide(const MBaseRep& rep)
{
    return dynamic_cast<const MGruppeRep*>(&rep) || dynamic_cast<const MSperrFlaecheRep*>(&rep)
        || dynamic_cast<const MPVModulRep*>(&rep);
}

namespace {

bool NotOnModuleSide(const MBaseRep& rep)
{
    return !OnModuleSide(rep);
}

// Nothing the bare side shows is drawn after the first of the module side.
bool ModuleSideOnTop(const MBaseStructur& structure)
{
    const std::vector<MBaseRep*> order = structure.DrawingOrder();
    const auto first = std::find_if(order.begin(), order.end(), [](MBaseRep* r) { return OnModuleSide(*r); });
    return std::all_of(first, order.end(), [](MBaseRep* r) { return OnModuleSide(*r); });
}

} // namespace

TRoofImages RenderRoofImages(MGraphicFrameHost& frame, const TRoofOnScreen& roof, QSize size)
{
    TRoofImages images;
    const MStructur* structure = frame.Structure();
    if (roof.IsEmpty() || size.isEmpty() || !structure)
        return images;
    if (!ModuleSideOnTop(*structure)) {
        images.Full = RenderRoofImage(frame, roof, size);
        images.Bare = RenderRoofImage(frame, roof, size, NotOnModuleSide);
        return images;
    }
    images.Full = QImage(size, QImage::Format_RGB32);
    images.Full.fill(Qt::white);
    {
        MDetailIA detail(&frame, &images.Full);
        detail.SetRectSize(roof.w, roof.h);
        detail.RenderAt(roof.x0 + roof.w / 2, roof.y0 - roof.h / 2, NotOnModuleSide);
        // A copy of its own: the canvas goes on drawing into Full.
        images.Bare = images.Full.copy();
        detail.RenderMore(OnModuleSide);
    }
    return images;
}

} // namespace tandrel::roof
