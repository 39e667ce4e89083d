// QPainter behind the core's canvas. Every call sets pen, brush and opacity from the canvas's pen
// state, so nothing the painter held before leaks into a symbol.
#include "editor/qtcanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <cmath>

namespace {

// The grid's pens, as the page draws its centimetre grid.
constexpr TAlphaColor grisGrille = 0xFF808080;
constexpr TAlphaColor grisClairGrille = 0xFFD3D3D3;
constexpr float opaciteGrille = 0.3f;

QColor couleur(TAlphaColor c) {
    return QColor::fromRgba(static_cast<QRgb>(c));
}

QPointF point(TPointF p) {
    return {p.X, p.Y};
}

// Two corners in any order.
QRectF rectangle(const TRectF& r) {
    return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom)).normalized();
}

QPolygonF polygone(const std::vector<TPointF>& points) {
    QPolygonF p;
    p.reserve(static_cast<qsizetype>(points.size()));
    for (const TPointF& q : points) p << point(q);
    return p;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, QSize taille, TMemoireCanvas* memoire)
    : painter(painter),
      taille(taille),
      transformation(painter.transform()),
      base(painter.font()),
      memoire(memoire),
      versAppareil(painter.deviceTransform()) {
    if (const QPaintDevice* appareil = painter.device()) {
        const qreal ratio = appareil->devicePixelRatioF();
        surfaceAppareil = QRectF(0, 0, appareil->width() * ratio, appareil->height() * ratio);
    }
    // Kept layouts hold the painter's face's measures.
    if (memoire != nullptr) memoire->libelles.pourFaces(base.key().toStdString());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

bool QtCanvas::prepareTrait(float opacite) {
    if (etat.trait == TGenreTrait::aucun) return false;
    QPen pen(couleur(etat.couleurTrait));
    pen.setWidthF(etat.epaisseur);
    pen.setStyle(etat.tiret == TTiret::tirets ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(opacite);
    // Symbols sit on whole pixels: a line of odd width centred there would straddle two pixel rows
    // and show grey; half a pixel across puts it on one row, in the element's colour.
    // The width that counts is the one on the device: at 200 % a one-pixel line is two pixels wide,
    // and the half pixel is a device one.
    const double echelle = std::sqrt(std::abs(transformation.determinant()));
    const bool impaire = qRound(etat.epaisseur * echelle) % 2 == 1;
    painter.setTransform(impaire ? transformation * QTransform::fromTranslate(0.5, 0.5) : transformation);
    return true;
}

bool QtCanvas::prepareRemplissage(float opacite) {
    if (etat.remplissage == TGenreRemplissage::aucun) return false;
    painter.setPen(Qt::NoPen);
    painter.setBrush(couleur(etat.couleurRemplissage));
    painter.setOpacity(opacite);
    painter.setTransform(transformation);
    return true;
}

const QtCanvas::Police& QtCanvas::police() {
    const int taille = qMax(1, qRound(etat.taillePolice));
    for (const Police& p : polices)
        if (p.serif == etat.serif && p.gras == etat.gras && p.italique == etat.italique && p.taille == taille)
            return p;
    QFont f = base;
    // Narrow sans faces first: box words such as "Ampli" are sized for them.
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setStyleHint(QFont::SansSerif);
    if (etat.serif) {
        f.setFamilies({QStringLiteral("Latin Modern Roman"), QStringLiteral("CMU Serif"),
                       QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"),
                       QStringLiteral("Times New Roman")});
        f.setStyleHint(QFont::Serif);
    }
    f.setPixelSize(taille);
    f.setBold(etat.gras);
    f.setItalic(etat.italique);
    std::string cle = std::to_string(taille);
    cle += etat.serif ? 's' : 'n';
    cle += etat.gras ? 'g' : 'n';
    cle += etat.italique ? 'i' : 'n';
    cle += ':';
    polices.push_back({etat.serif, etat.gras, etat.italique, taille, f, QFontMetricsF(f), std::move(cle)});
    return polices.back();
}

void QtCanvas::fondAvecGrille(TDessinFond dessine) {
    if (Fgrille == TGrilleEcran{}) {
        dessine(*this);
        return;
    }
    FsansLignes = true;
    dessine(*this);
    FsansLignes = false;
    if (!Fgrille.visible || Fgrille.pas <= 0) return;
    // The pen is left as the page's own drawing leaves it.
    const TEtatPinceau garde = etat;
    const float pas = static_cast<float>(Fgrille.pas);
    const float W = Largeur(), H = Hauteur();
    const auto famille = [&](float decalage) {
        for (float x = decalage; x <= W; x += pas) DrawLine({x, 0}, {x, H}, opaciteGrille);
        for (float y = decalage; y <= H; y += pas) DrawLine({0, y}, {W, y}, opaciteGrille);
    };
    etat.remplissage = TGenreRemplissage::aucun;
    etat.epaisseur = 1;
    etat.trait = TGenreTrait::plein;
    etat.tiret = TTiret::continu;
    etat.couleurTrait = grisGrille;
    famille(0);
    etat.tiret = TTiret::tirets;
    etat.couleurTrait = grisClairGrille;
    famille(pas / 2);
    etat = garde;
}

void QtCanvas::DessineFond(TDessinFond dessine) {
    QPaintDevice* appareil = painter.device();
    if (memoire == nullptr || appareil == nullptr) {
        fondAvecGrille(dessine);
        return;
    }
    const qreal ratio = appareil->devicePixelRatioF();
    const QSize pixels(qCeil(appareil->width() * ratio), qCeil(appareil->height() * ratio));
    const QTransform versAppareil = painter.deviceTransform();
    TMemoireCanvas& m = *memoire;
    if (m.fond.size() != pixels || m.fond.devicePixelRatio() != ratio || m.transformation != versAppareil ||
        m.taille != taille || !(m.grille == Fgrille)) {
        // Drawn on transparency: where the page does not reach, what the window had shows through.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            peintre.setTransform(transformation);
            QtCanvas canvas(peintre, taille);
            canvas.etat = etat;
            canvas.montreGrille(Fgrille);
            canvas.fondAvecGrille(dessine);
        }
        m.fond = std::move(image);
        m.transformation = versAppareil;
        m.taille = taille;
        m.grille = Fgrille;
    }
    // The pen is left as the drawing leaves it, whether or not it was drawn.
    if (m.dessinDuPinceau != dessine || m.tailleDuPinceau != taille || !(m.pinceauAvant == etat)) {
        TCanvasMuet muet(Largeur(), Hauteur());
        muet.etat = etat;
        dessine(muet);
        m.dessinDuPinceau = dessine;
        m.tailleDuPinceau = taille;
        m.pinceauAvant = etat;
        m.pinceauApres = muet.etat;
    }
    etat = m.pinceauApres;

    painter.save();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(0, 0), m.fond);
    painter.restore();
}

void QtCanvas::DrawLine(TPointF a, TPointF b, float opacite) {
    if (FsansLignes) return;  // the page's only lines are its grid
    if (prepareTrait(opacite)) painter.drawLine(point(a), point(b));
}

void QtCanvas::DrawRect(const TRectF& r, float opacite) {
    if (prepareTrait(opacite)) painter.drawRect(rectangle(r));
}

void QtCanvas::FillRect(const TRectF& r, float opacite) {
    if (prepareRemplissage(opacite)) painter.drawRect(rectangle(r));
}

void QtCanvas::DrawEllipse(const TRectF& boite, float opacite) {
    if (prepareTrait(opacite)) painter.drawEllipse(rectangle(boite));
}

void QtCanvas::FillEllipse(const TRectF& boite, float opacite) {
    if (prepareRemplissage(opacite)) painter.drawEllipse(rectangle(boite));
}

void QtCanvas::DrawArc(TPointF centre, TPointF rayons, float debut, float balayage, float opacite) {
    if (!prepareTrait(opacite)) return;
    // Qt counts angles counter-clockwise on screen; the canvas counts them clockwise.
    const QRectF boite(centre.X - rayons.X, centre.Y - rayons.Y, 2 * rayons.X, 2 * rayons.Y);
    QPainterPath arc;
    arc.arcMoveTo(boite, -debut);
    arc.arcTo(boite, -debut, -balayage);
    painter.drawPath(arc);
}

void QtCanvas::DrawPath(const TChemin& chemin, float opacite) {
    if (chemin.pas.empty() || !prepareTrait(opacite)) return;
    QPainterPath p;
    for (const TChemin::Pas& pas : chemin.pas) {
        if (pas.deplace)
            p.moveTo(point(pas.point));
        else
            p.lineTo(point(pas.point));
    }
    painter.drawPath(p);
}

void QtCanvas::DrawPolygon(const std::vector<TPointF>& points, float opacite) {
    if (prepareTrait(opacite)) painter.drawPolygon(polygone(points));
}

void QtCanvas::FillPolygon(const std::vector<TPointF>& points, float opacite) {
    if (prepareRemplissage(opacite)) painter.drawPolygon(polygone(points));
}

float QtCanvas::TextWidth(const std::string& texte) {
    const Police& p = police();
    const auto mesure = [&] {
        return static_cast<float>(p.mesures.horizontalAdvance(QString::fromStdString(texte)));
    };
    if (memoire == nullptr) return mesure();
    // A long run of distinct labels (a generated diagram scrolled through) must not grow it forever.
    if (memoire->largeurs.size() > 100000) memoire->largeurs.clear();
    const auto [it, nouveau] = memoire->largeurs.try_emplace(p.cle + texte, 0.0f);
    if (nouveau) it->second = mesure();
    return it->second;
}

float QtCanvas::TextHeight(const std::string&) {
    return static_cast<float>(police().mesures.height());
}

void QtCanvas::FillText(const TRectF& boite, const std::string& texte, float opacite) {
    // Text is filled with the fill brush: with the fill kind at none it does not show.
    if (etat.remplissage == TGenreRemplissage::aucun) return;
    // Text wholly off the device shows nothing, yet Qt shapes it before finding so: a label of
    // megabytes would cost seconds at every paint. Glyphs may reach past their box by a fraction of
    // its height (italic overhangs, accents), so the box is widened by its height before the test.
    const QRectF r = rectangle(boite).normalized();
    const qreal marge = r.height() + 1;
    if (!versAppareil.mapRect(r.adjusted(-marge, -marge, marge, marge)).intersects(surfaceAppareil)) return;
    // Setting a face, even the one the painter holds, makes it look the face up again for the device.
    const Police& p = police();
    if (p.cle != policeDuPeintre) {
        painter.setFont(p.font);
        policeDuPeintre = p.cle;
    }
    painter.setPen(couleur(etat.couleurRemplissage));
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(opacite);
    painter.setTransform(transformation);
    painter.drawText(rectangle(boite), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine,
                     QString::fromStdString(texte));
}
