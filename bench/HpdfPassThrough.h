#pragma once

#include "pdf/PdfWriter.h"

#include <hpdf.h>

namespace bench {

// The floor of a picture the program passes through: an image object whose
// stream is the stored compressed rows, copied as they are.
inline HPDF_Image LoadPassedThrough(HPDF_Doc doc, const PdfPicture& picture)
{
    HPDF_Dict img = HPDF_DictStream_New(doc->mmgr, doc->xref);
    img->header.obj_class |= HPDF_OSUBCLASS_XOBJECT;
    HPDF_Dict_AddName(img, "Type", "XObject");
    HPDF_Dict_AddName(img, "Subtype", "Image");
    HPDF_Dict_AddNumber(img, "Width", picture.size().width());
    HPDF_Dict_AddNumber(img, "Height", picture.size().height());
    HPDF_Dict_AddName(img, "ColorSpace", picture.colors() == 3 ? "DeviceRGB" : "DeviceGray");
    HPDF_Dict_AddNumber(img, "BitsPerComponent", 8);
    HPDF_Dict parms = HPDF_Dict_New(doc->mmgr);
    HPDF_Dict_AddNumber(parms, "Predictor", 15);
    HPDF_Dict_AddNumber(parms, "Colors", picture.colors());
    HPDF_Dict_AddNumber(parms, "BitsPerComponent", 8);
    HPDF_Dict_AddNumber(parms, "Columns", picture.size().width());
    HPDF_Dict_Add(img, "DecodeParms", parms);
    img->filter = HPDF_STREAM_FILTER_NONE;
    img->write_fn = [](HPDF_Dict, HPDF_Stream s) { return HPDF_Stream_WriteStr(s, "/Filter /FlateDecode\012"); };
    HPDF_Stream_Write(img->stream, reinterpret_cast<const HPDF_BYTE*>(picture.deflated().constData()),
                      HPDF_UINT(picture.deflated().size()));
    return img;
}

} // namespace bench
