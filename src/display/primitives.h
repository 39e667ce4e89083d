// The drawing primitives every symbol is made of, all on canvasCourant.
#pragma once

#include <string>

#include "display/canvas.h"

void traceLigne(TPointF A, TPointF B);
void traceRectangle(TPointF A, TPointF B);
void traceCercle(TPointF C, float r, bool plein);
void traceArc(TPointF C, float r, float debut, float balayage);
void traceTexte(TPointF P, const std::string& S);
