// Long random sessions on the real window: tools armed, presses, drags, releases, double clicks,
// Ctrl+clicks, keys, undo and redo, copy, cut and paste, zooms, rubber bands, Shift+clicks, Select
// all, and group drags, nudges, rotations and deletions, names dragged to another side of their
// element, options confirmed or abandoned, in any order
// a restless user could produce. After every step the diagram must hold together: no wire or arrow may point
// at an element that left the list, and a paint (node discovery included) must go through. Under the
// sanitizers this also proves that nothing is used after being freed.
//
// Pure chance rarely lands a click on a terminal, so a share of the steps aims: wires and arrows are
// drawn between terminals (or to an empty spot, which makes a junction), and deletions pick the start
// or the end of a wire or arrow. Each session then checks that it really built and removed many of
// them by either end, and deleted and pasted groups holding wires, so the coherence check is not
// vacuous. At the end, undoing everything then redoing everything must give back the saved bytes.
//
// Some wires go out from both ends of a dipole in its line, so that their click makes the layout move
// it; an undo or a redo must give back the diagram with those moves, leaving the paint after it
// nothing to move. Tools are also dragged from the tool bar onto the page.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <cmath>
#include <random>

#include "editeur_fixture.h"
#include "model/noms_tripoles.h"
#include "model/positions_noms.h"
#include "model/routes.h"
#include "editor/glisse_outil.h"
#include "editor/noyau_edition.h"
#include "model/undo.h"
#include "persistence/diagramme.h"

namespace {

// A user who answers every question at random and types short names.
class TQuestionsAuHasard : public TQuestionsScriptees {
public:
    explicit TQuestionsAuHasard(std::mt19937& hasard) : hasard(hasard) {}
    Reponse confirme(QWidget*, const QString&) override { return Reponse::Non; }
    std::optional<QString> demandeTexte(QWidget*, const QString&, const QString&, const QString&) override {
        if (hasard() % 4 == 0) return std::nullopt;
        return QString("T_%1").arg(hasard() % 10);
    }
    int execModal(QDialog&) override { return hasard() % 2 == 0 ? 1 : 2; }

private:
    std::mt19937& hasard;
};

class EditeurAuHasard : public EditeurTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        EditeurTest::SetUp();
        hasard.seed(GetParam());
        hasardRoutes.seed(GetParam() + 200);
        // The window of the fixture answers from scripts; this one answers anything.
        fenetre.reset();
        auto q = std::make_unique<TQuestionsAuHasard>(hasard);
        fenetre = std::make_unique<TVoltaroMainForm>(std::move(q));
        // Room for every point the session aims at, so that no drag rests at the view's edge, where
        // the view would scroll under it.
        fenetre->resize(1000, 720);
        // Every other session's tools place dipoles with a voltage and a current label, remembered as
        // the dialog remembers them, so that the drags take those labels too.
        if (GetParam() % 2 == 0) ecritReglages("[Dipole]\nTension=U\nCourant=I\n");
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        for (QToolButton* b : fenetre->findChildren<QToolButton*>())
            if (b->isVisible() && !b->objectName().isEmpty()) outils.push_back(b);
        ASSERT_GT(outils.size(), 20u);
    }

    // A point of the surface near the grid, where terminals and nodes lie.
    QPoint point() {
        const int x = 40 + 10 * static_cast<int>(hasard() % 50);
        const int y = 40 + 10 * static_cast<int>(hasard() % 30);
        return {x + static_cast<int>(hasard() % 7) - 3, y + static_cast<int>(hasard() % 7) - 3};
    }

    // Ends of the wires and arrows in the list, as the element each one starts or ends at.
    struct Bouts {
        const TObjet* debut = nullptr;
        const TObjet* fin = nullptr;
        bool fleche = false;
    };
    static std::vector<Bouts> bouts() {
        std::vector<Bouts> r;
        for (const TObjet* o : listeObjets) {
            if (const auto* l = dynamic_cast<const Tlien*>(o)) r.push_back({l->Debut, l->Fin, false});
            if (const auto* t = dynamic_cast<const TTension*>(o)) r.push_back({t->Debut, t->Fin, true});
        }
        return r;
    }

    // A terminal of an element of the list, or a spot of the grid when the list has none.
    QPoint borne() {
        std::vector<const TObjet*> candidats;
        for (const TObjet* o : listeObjets)
            if (o->Nbornes > 0 && o->genreObjet() != Un_frame) candidats.push_back(o);
        if (candidats.empty()) return point();
        const TObjet* o = candidats[hasard() % candidats.size()];
        const TPointF b = o->getBorne(1 + static_cast<int>(hasard() % static_cast<unsigned>(o->Nbornes)));
        return {qRound(b.X), qRound(b.Y)};
    }
    void visePoint(QPoint p) { vise(TPointF{static_cast<float>(p.x()), static_cast<float>(p.y())}); }

    // A dipole wired outwards from both ends, in its line, a few grid steps out each: its terminals
    // then sit on junctions, and the layout centres the dipole between them, so the second click
    // usually moves an element already placed. False when there is no dipole.
    bool fileUnDipoleEnLigne() {
        std::vector<const TObjet*> dipoles, libres;
        for (const TObjet* o : listeObjets)
            if (o->genreObjet() == Un_dipole) {
                dipoles.push_back(o);
                if (o->indexBorne(1) == 0 && o->indexBorne(2) == 0) libres.push_back(o);
            }
        if (dipoles.empty()) return false;
        // A dipole no wire reaches yet is the one the layout will move; one drawn stretched up to a
        // wire already stays where it is drawn.
        if (!libres.empty()) dipoles = libres;
        const TObjet* o = dipoles[hasard() % dipoles.size()];
        const int premiere = 1 + static_cast<int>(hasard() % 2);
        for (const int i : {premiere, 3 - premiere}) {
            // Read again for the second wire: the first may have moved the dipole.
            if (std::find(listeObjets.begin(), listeObjets.end(), o) == listeObjets.end()) return true;
            const TPointF b = o->getBorne(i), c = o->getBorne(3 - i);
            const double dx = b.X - c.X, dy = b.Y - c.Y, l = std::hypot(dx, dy);
            if (l < 1) return true;
            const double pas = 20.0 * (1 + hasard() % 4);
            const QPoint arrivee{qRound(b.X + dx / l * pas), qRound(b.Y + dy / l * pas)};
            visePoint({qRound(b.X), qRound(b.Y)});
            bouge(static_cast<float>(arrivee.x()), static_cast<float>(arrivee.y()));
            if (fenetre->etat == eLienFin && !fenetre->edition().fil.fantomes().empty()) ++filsQuiDeplacent;
            visePoint(arrivee);
        }
        return true;
    }

    // A wire from a terminal to a terminal, or to an empty spot where the press makes a junction;
    // now and then the two wires that set a dipole between junctions.
    void tireFil() {
        if (fenetre->etat != eLienDebut && fenetre->etat != eLienFin) touche(Qt::Key_F2);
        if (hasard() % 2 == 0 && fileUnDipoleEnLigne()) return;
        visePoint(borne());
        visePoint(hasard() % 3 == 0 ? point() : borne());
    }
    void tireFleche() {
        QTest::mouseClick(fenetre->TensionBtn, Qt::LeftButton);
        peint();  // the arrow aims at nodes: a paint finds them
        visePoint(hasard() % 3 == 0 ? point() : borne());
        visePoint(hasard() % 3 == 0 ? point() : borne());
    }

    // Selects the start or the end of a wire or arrow, or the wire or arrow itself, and deletes it;
    // counts what went with it, by the end it was attached by.
    void supprimeUnBout() {
        const std::vector<Bouts> avant = bouts();
        if (avant.empty()) return;
        touche(Qt::Key_Escape);
        const Bouts& b = avant[hasard() % avant.size()];
        const TObjet* cible = hasard() % 2 == 0 ? b.debut : b.fin;
        const TPointF p = cible->Point();
        bouge(p.X, p.Y);
        clique(p.X, p.Y);
        const TObjet* choisi = fenetre->objetCourant;
        touche(Qt::Key_Delete);
        if (choisi == nullptr) return;
        const auto reste = [&](const TObjet* o) {
            return std::find(listeObjets.begin(), listeObjets.end(), o) != listeObjets.end();
        };
        if (reste(choisi)) return;
        for (const Bouts& x : avant) {
            if (x.debut == choisi) ++(x.fleche ? flechesParDebut : filsParDebut);
            if (x.fin == choisi) ++(x.fleche ? flechesParFin : filsParFin);
        }
    }

    // Drags the name of a dipole or junction that shows it beside itself, of a two-port or a
    // tripole, a voltage arrow's label or a dipole's voltage or current label, across the element or
    // anywhere; counts the names that moved, the two-ports', the tripoles' and the curved arrows'
    // labels, and the voltage and current labels. The tool leaves a two-port unnamed: one is named
    // first as its dialog would, one undo record.
    void glisseUnNom() {
        touche(Qt::Key_Escape);
        // One tool button among dozens makes two-ports rare: a session may have none left to name.
        if (std::none_of(listeObjets.begin(), listeObjets.end(),
                         [](const TObjet* o) { return o->genreObjet() == Un_quadripole; }) &&
            hasard() % 3 == 0) {
            QTest::mouseClick(fenetre->findChild<QToolButton*>("QuadripoleBtn"), Qt::LeftButton);
            const QPoint p = point();
            clique(static_cast<float>(p.x()), static_cast<float>(p.y()));
            touche(Qt::Key_Escape);
        }
        for (TObjet* o : listeObjets)
            if (o->genreObjet() == Un_quadripole && o->Fnom.empty() && hasard() % 2 == 0) {
                pileSauvegarde.push(std::make_unique<Tsauvegarde>(o, uModif));
                o->Fnom = "T_" + std::to_string(hasard() % 10);
                fenetre->suitJournal();
                break;
            }
        // A tripole too, of a model whose name both pictures show, named the same way. A switch is
        // placed by its tool when the session has none: its name stands beside it in both pictures,
        // a short gate's in its box in PSTricks.
        const auto nomMobile = [](const TObjet* o) {
            const auto* t = dynamic_cast<const TTripole*>(o);
            return t != nullptr && modeleANomDeplacable(t->Modele);
        };
        if (std::none_of(listeObjets.begin(), listeObjets.end(),
                         [](const TObjet* o) {
                             const auto* t = dynamic_cast<const TTripole*>(o);
                             return t != nullptr && t->Modele == tSwitch;
                         })) {
            QTest::mouseClick(fenetre->findChild<QToolButton*>("InterBtn"), Qt::LeftButton);
            const QPoint p = point();
            clique(static_cast<float>(p.x()), static_cast<float>(p.y()));
            touche(Qt::Key_Escape);
        }
        for (TObjet* o : listeObjets)
            if (nomMobile(o) && o->Fnom.empty()) {
                pileSauvegarde.push(std::make_unique<Tsauvegarde>(o, uModif));
                o->Fnom = "X_" + std::to_string(hasard() % 10);
                fenetre->suitJournal();
                break;
            }
        peint();  // the names are picked where this paint put them
        struct Libelle {
            TObjet* objet;
            const TNomDessine* boite;
            bool valeur;
            TValeur laquelle;
            // The kind the draw picks first: a dipole's voltage and current labels are one of their own.
            int sorte() const { return valeur ? -1 : static_cast<int>(objet->genreObjet()); }
        };
        std::vector<Libelle> c;
        for (TObjet* o : listeObjets) {
            if (nomDeplacable(*o) && o->nomDessine.visible && !nomSurLeCorps(*o))
                c.push_back({o, &o->nomDessine, false, vTension});
            if (auto* d = dynamic_cast<TDipole*>(o))
                for (const TValeur v : {vTension, vCourant})
                    if (valeurDeplacable(*d, v) && d->valeursDessinees[v].visible)
                        c.push_back({o, &d->valeursDessinees[v], true, v});
        }
        if (c.empty()) return;
        // A kind first, then one of its elements: arrows, which the session draws by the dozen, would
        // otherwise leave the few two-ports and junctions hardly a drag.
        std::vector<int> genres;
        for (const Libelle& l : c)
            if (std::find(genres.begin(), genres.end(), l.sorte()) == genres.end())
                genres.push_back(l.sorte());
        const int genre = genres[hasard() % genres.size()];
        std::erase_if(c, [genre](const Libelle& l) { return l.sorte() != genre; });
        const Libelle pris = c[hasard() % c.size()];
        TObjet* d = pris.objet;
        const TPointF a{(pris.boite->coin1.X + pris.boite->coin2.X) / 2,
                        (pris.boite->coin1.Y + pris.boite->coin2.Y) / 2};
        // A value label crosses the axis the paint drew, which a stretched element does not centre.
        const TPointF centre = pris.valeur ? TPointF{(pris.boite->axe1.X + pris.boite->axe2.X) / 2,
                                                     (pris.boite->axe1.Y + pris.boite->axe2.Y) / 2}
                                           : d->Point();
        const QPoint q = point();
        const TPointF b = hasard() % 2 == 0 ? TPointF{2 * centre.X - a.X, 2 * centre.Y - a.Y}
                                            : TPointF{static_cast<float>(q.x()), static_cast<float>(q.y())};
        const std::string avant = octetsDiagramme();
        auto* dipole = pris.valeur ? dynamic_cast<TDipole*>(d) : nullptr;
        const TPositionNom cote = dipole != nullptr ? positionValeur(*dipole, pris.laquelle) : pnDefaut;
        const bool bout = dipole != nullptr && dipole->courantAutreBout;
        appuie(a.X, a.Y);
        bouge(b.X, b.Y, Qt::LeftButton);
        relache(b.X, b.Y);
        const std::string apres = octetsDiagramme();
        if (apres == avant) return;
        // A label counts when its own side or lead changed, not when the press went to something else.
        if (dipole != nullptr) {
            if (positionValeur(*dipole, pris.laquelle) != cote || dipole->courantAutreBout != bout)
                ++valeursDeplacees;
        } else {
            ++nomsDeplaces;
            if (d->genreObjet() == Un_quadripole) ++nomsQuadripoles;
            if (d->genreObjet() == Un_tripole) ++nomsTripolesDeplaces;
            if (d->genreObjet() == Une_tension && flechesCourbes()) ++arcsDeplaces;
        }
        // The step undone gives the name its place back, redone the new one: the session goes on
        // from the same diagram.
        fenetre->UndoItemClick();
        EXPECT_EQ(octetsDiagramme(), avant) << "a name drag undone";
        fenetre->RedoItemClick();
        EXPECT_EQ(octetsDiagramme(), apres) << "a name drag redone";
    }

    static bool estLien(const TObjet* o) {
        return o->genreObjet() == Un_lien || o->genreObjet() == Une_tension;
    }
    static int nombreLiens(const std::vector<TObjet*>& v) {
        return static_cast<int>(std::count_if(v.begin(), v.end(), estLien));
    }
    // An element of the list that is not a wire or an arrow, nullptr when none.
    TObjet* unElement(bool seulementSelectionne) {
        std::vector<TObjet*> c;
        for (TObjet* o : listeObjets)
            if (!estLien(o) && o->genreObjet() != Un_frame &&
                (!seulementSelectionne || std::find(fenetre->selection.begin(), fenetre->selection.end(),
                                                    o) != fenetre->selection.end()))
                c.push_back(o);
        return c.empty() ? nullptr : c[hasard() % c.size()];
    }
    void raccourci(const char* s) {
        QTest::keySequence(fenetre.get(), QKeySequence(s));
        peint();
    }

    // Selects, by Shift+clicks, the two ends of a wire or arrow of the list, which brings it along.
    void choisitAutourDUnFil() {
        const std::vector<Bouts> b = bouts();
        if (b.empty()) return;
        touche(Qt::Key_Escape);
        const Bouts& x = b[hasard() % b.size()];
        for (const TObjet* bout : {x.debut, x.fin}) {
            const TPointF p = bout->Point();
            clique(p.X, p.Y, Qt::LeftButton, Qt::ShiftModifier);
        }
    }

    // An align or spacing command of the Edition menu, as the menu offers it, often on a group
    // chosen around a wire.
    void aligneAuHasard() {
        constexpr const char* commandes[] = {"AligneGaucheItem", "AligneDroiteItem",  "AligneHautItem",
                                             "AligneBasItem",    "AligneCentreHItem", "AligneCentreVItem",
                                             "RepartitHItem",    "RepartitVItem"};
        if (hasard() % 2 == 0) choisitAutourDUnFil();
        peint();
        auto* a = fenetre->findChild<QAction*>(commandes[hasard() % 8]);
        if (a != nullptr && a->isEnabled()) {
            a->trigger();
            ++alignements;
        }
        peint();
    }

    // The gestures on groups: zoom, bands, Shift+clicks, Select all, drags, nudges, rotations,
    // deletions, cut, paste, redo, align and spacing.
    void unPasDeGroupe() {
        if (hasard() % 8 == 0) {
            aligneAuHasard();
            return;
        }
        const QPoint p = point();
        const QPoint q = point();
        const auto fx = [](QPoint a) { return static_cast<float>(a.x()); };
        const auto fy = [](QPoint a) { return static_cast<float>(a.y()); };
        // Deletions and pastes come three times as often as the other gestures.
        const unsigned tirage = hasard() % 15;
        switch (tirage < 11 ? tirage : 8 + tirage % 2) {
            case 0: {  // another zoom, the page's corner kept in view
                constexpr double zooms[] = {0.5, 0.75, 1.0};
                fenetre->Vue->changeZoom(zooms[hasard() % 3]);
                fenetre->Vue->amene(QPointF(0, 0), QPointF(0, 0));
                ++zooms_;
                break;
            }
            case 1:  // a band, wherever it starts
            case 2:
                appuie(fx(p), fy(p));
                bouge(fx(q), fy(q), Qt::LeftButton);
                relache(fx(q), fy(q));
                break;
            case 3:
                if (TObjet* o = unElement(false))
                    clique(o->Point().X, o->Point().Y, Qt::LeftButton, Qt::ShiftModifier);
                break;
            case 4:
                raccourci("Ctrl+A");
                break;
            case 5:  // the group dragged by one of its elements
                if (TObjet* o = unElement(true)) {
                    const TPointF d = o->Point();
                    appuie(d.X, d.Y);
                    bouge(fx(q), fy(q), Qt::LeftButton);
                    relache(fx(q), fy(q));
                }
                break;
            case 6: {
                constexpr Qt::Key fleches[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
                touche(fleches[hasard() % 4]);
                break;
            }
            case 7:
                if (TObjet* o = unElement(true))
                    clique(o->Point().X, o->Point().Y, Qt::LeftButton, Qt::ControlModifier);
                break;
            case 8: {  // Delete or cut of the group, often one chosen around a wire or arrow
                if (hasard() % 2 == 0) choisitAutourDUnFil();
                const std::vector<TObjet*> groupe = fenetre->selection;
                const int avant = listeObjets.Count();
                if (hasard() % 2 == 0)
                    touche(Qt::Key_Delete);
                else
                    raccourci("Ctrl+X");
                if (groupe.size() > 1 && nombreLiens(groupe) > 0 && listeObjets.Count() < avant)
                    ++groupesSupprimes;
                break;
            }
            case 9: {  // copy, then paste at the mouse; the diagram is kept small enough to stay quick
                if (listeObjets.Count() > 80) break;
                if (hasard() % 2 == 0) choisitAutourDUnFil();
                if (!fenetre->selection.empty() && fenetre->selection.size() < 12) raccourci("Ctrl+C");
                bouge(fx(p), fy(p));
                const int avant = listeObjets.Count();
                raccourci("Ctrl+V");
                std::vector<TObjet*> colles;
                for (int i = avant; i < listeObjets.Count(); ++i) colles.push_back(listeObjets[i]);
                if (colles.size() > 1 && nombreLiens(colles) > 0) ++groupesColles;
                break;
            }
            default:
                historique(fenetre->RedoItem, "a redo");
                break;
        }
    }

    // Undo or redo from the menu. Either gives back the diagram as an edit left it, the layout's moves
    // included, so the paint after it has nothing left to move.
    void historique(QAction* item, const char* quoi) {
        if (!item->isEnabled()) {
            peint();
            return;
        }
        item->trigger();
        const std::string rendu = octetsDiagramme();
        peint();
        EXPECT_EQ(octetsDiagramme(), rendu) << "the paint after " << quoi << " moved elements";
    }

    void unPas() {
        const QPoint p = point();
        if (hasard() % 4 == 0) {
            unPasDeGroupe();
        } else {
            unPasSimple(p);
        }
        // Drawn from a generator of their own, so the other gestures come in the order they always did.
        if (hasardRoutes() % 6 == 0) glisseUnSegment();
        int fils = 0;
        int fleches = 0;
        for (const Bouts& b : bouts()) ++(b.fleche ? fleches : fils);
        filsMax = std::max(filsMax, fils);
        flechesMax = std::max(flechesMax, fleches);
    }

    void unPasSimple(QPoint p) {
        switch (hasard() % 21) {
            case 0:
            case 1:
                QTest::mouseClick(outils[hasard() % outils.size()], Qt::LeftButton);
                break;
            case 2:
            case 3:
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()));
                break;
            case 4: {  // a drag: press, moves with the button held, release elsewhere
                appuie(static_cast<float>(p.x()), static_cast<float>(p.y()));
                const QPoint q = point();
                bouge(static_cast<float>(q.x()), static_cast<float>(q.y()), Qt::LeftButton);
                relache(static_cast<float>(q.x()), static_cast<float>(q.y()));
                break;
            }
            case 5:
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()), Qt::RightButton);
                break;
            case 6:
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()), Qt::LeftButton,
                       Qt::ControlModifier);
                break;
            case 7:
                QTest::mouseDClick(surface(), Qt::LeftButton, {},
                                   ecran(static_cast<float>(p.x()), static_cast<float>(p.y())).toPoint());
                peint();
                break;
            case 8: {
                constexpr Qt::Key touches[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Backspace};
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                touche(touches[hasard() % 4]);
                break;
            }
            case 9:
                historique(fenetre->UndoItem, "an undo");
                break;
            case 10:
                if (fenetre->CopyItem->isEnabled()) fenetre->CopyItem->trigger();
                if (fenetre->PasteItem->isEnabled() && hasard() % 2 == 0) fenetre->PasteItem->trigger();
                peint();
                break;
            case 11:
                bouge(static_cast<float>(p.x()), static_cast<float>(p.y()));
                break;
            case 12:  // an element dropped where the wires can reach it
                QTest::mouseClick(outils[hasard() % outils.size()], Qt::LeftButton);
                clique(static_cast<float>(p.x()), static_cast<float>(p.y()));
                break;
            case 13:  // the same, its tool dragged there from the tool bar
                lacheUnOutil(p);
                break;
            case 14:
            case 15:
            case 16:
                tireFil();
                break;
            case 17:
            case 18:
                tireFleche();
                break;
            case 20:
                glisseUnNom();
                break;
            default:
                supprimeUnBout();
                break;
        }
    }

    // A segment of a wire dragged across by its middle, a few grid steps either way, sometimes after a
    // double click has put a corner on it; counted when the wire's route changed.
    void glisseUnSegment() {
        touche(Qt::Key_Escape);
        std::vector<Tlien*> fils;
        for (TObjet* o : listeObjets)
            if (auto* l = dynamic_cast<Tlien*>(o); l != nullptr && l->Debut != nullptr && l->Fin != nullptr)
                fils.push_back(l);
        if (fils.empty()) return;
        Tlien* l = fils[hasardRoutes() % fils.size()];
        TChemin2D c = cheminLien(*l);
        if (c.size() < 2) return;
        // The longest segment, or one at random: a long one is away from the symbols at the ends.
        auto k = static_cast<int>(hasardRoutes() % (c.size() - 1));
        if (hasardRoutes() % 2 == 0)
            for (int i = 0; i + 1 < static_cast<int>(c.size()); ++i) {
                const auto longueur = [&c](int j) {
                    const TPointF a = c[static_cast<std::size_t>(j)], b = c[static_cast<std::size_t>(j) + 1];
                    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
                };
                if (longueur(i) > longueur(k)) k = i;
            }
        const auto milieu = [&] {
            const TPointF a = c[static_cast<std::size_t>(k)], b = c[static_cast<std::size_t>(k) + 1];
            return TPointF{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        };
        if (hasardRoutes() % 3 == 0) {
            const auto avant = l->route;
            const TPointF m = milieu();
            QTest::mouseDClick(surface(), Qt::LeftButton, {}, ecran(m.X, m.Y).toPoint());
            peint();
            if (l->route != avant) ++coinsAjoutes;
            c = cheminLien(*l);
            k = std::min(k, static_cast<int>(c.size()) - 2);
        }
        const TPointF m = milieu();
        const float d = 20.0f * (static_cast<float>(hasardRoutes() % 7) - 3);
        const bool horizontal = segmentHorizontal(c, k);
        const TPointF q{m.X + (horizontal ? 0 : d), m.Y + (horizontal ? d : 0)};
        const auto avant = l->route;
        appuie(m.X, m.Y);
        bouge(q.X, q.Y, Qt::LeftButton);
        relache(q.X, q.Y);
        if (l->route != avant) ++segmentsGlisses;
    }

    // A tool that places its element with one click, dragged from its button and let go at p, as
    // the window receives such a drag: it enters at the tool bars, moves, and drops.
    void lacheUnOutil(QPoint p) {
        std::vector<QToolButton*> c;
        for (QToolButton* b : outils)
            if (outilPoseDUnClic(b->objectName())) c.push_back(b);
        if (c.empty()) return;
        QToolButton* b = c[hasard() % c.size()];
        const std::unique_ptr<QMimeData> donnees(donneesOutil(b->objectName()));
        const QPoint barres = b->mapTo(fenetre.get(), QPoint(5, 5));
        const QPoint ici = surface()->mapTo(
            fenetre.get(), ecran(static_cast<float>(p.x()), static_cast<float>(p.y())).toPoint());
        QDragEnterEvent entree(barres, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &entree);
        QDragMoveEvent deplace(ici, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &deplace);
        const int avant = listeObjets.Count();
        QDropEvent depot(ici, Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &depot);
        QApplication::processEvents();
        peint();
        if (listeObjets.Count() > avant) ++outilsLaches;
    }

    // Every end of every wire and arrow names an element of the list.
    static ::testing::AssertionResult schemaCoherent() {
        std::vector<const TObjet*> presents(listeObjets.begin(), listeObjets.end());
        const auto present = [&presents](const TObjet* o) {
            return std::find(presents.begin(), presents.end(), o) != presents.end();
        };
        for (int i = 0; i < listeObjets.Count(); ++i) {
            const TObjet* o = listeObjets[i];
            const TObjet* debut = nullptr;
            const TObjet* fin = nullptr;
            if (const auto* l = dynamic_cast<const Tlien*>(o)) {
                debut = l->Debut;
                fin = l->Fin;
            } else if (const auto* t = dynamic_cast<const TTension*>(o)) {
                debut = t->Debut;
                fin = t->Fin;
            } else {
                continue;
            }
            if (!present(debut) || !present(fin))
                return ::testing::AssertionFailure() << "element " << i << " has an end outside the diagram";
        }
        return ::testing::AssertionSuccess();
    }

    std::mt19937 hasard;
    std::mt19937 hasardRoutes;
    std::vector<QToolButton*> outils;
    int filsMax = 0, flechesMax = 0;  // most wires and arrows in the list at once
    // Wires and arrows that left with the element they start or end at.
    int filsParDebut = 0, filsParFin = 0, flechesParDebut = 0, flechesParFin = 0;
    // Groups holding wires or arrows that a Delete or a cut removed, or a paste brought; zooms.
    int groupesSupprimes = 0, groupesColles = 0, zooms_ = 0;
    int alignements = 0;   // align and spacing commands given while enough elements were chosen
    int nomsDeplaces = 0;  // names a drag put on another side
    // Of those, two-ports' and tripoles' names.
    int nomsQuadripoles = 0, nomsTripolesDeplaces = 0;
    int arcsDeplaces = 0;  // of which curved arrows' labels put at another place about the bow
    int valeursDeplacees = 0;  // voltage and current labels a drag put on another side or lead
    int segmentsGlisses = 0, coinsAjoutes = 0;  // routes changed by a drag, corners put by a double click
    int filsQuiDeplacent = 0;  // wires whose click the tool said would move elements already placed
    int outilsLaches = 0;      // tools dragged onto the page that placed their element
};

TEST_P(EditeurAuHasard, LeSchemaResteCoherent) {
    for (int pas = 0; pas < 1200; ++pas) {
        unPas();
        ASSERT_TRUE(schemaCoherent()) << "after step " << pas;
    }
    // The session leaves a diagram that the exports can still walk.
    fenetre->PaintBox->repaint();
    EXPECT_GT(listeObjets.Count(), 0);
    // The check above held over a crowded diagram, through many deletions by either end.
    SCOPED_TRACE(::testing::Message()
                 << "at most " << filsMax << " wires and " << flechesMax
                 << " arrows; deleted with their start " << filsParDebut << " wires and " << flechesParDebut
                 << " arrows, with their end " << filsParFin << " wires and " << flechesParFin << " arrows");
    EXPECT_GE(filsMax, 10);
    EXPECT_GE(flechesMax, 3);
    EXPECT_GE(filsParDebut, 10);
    EXPECT_GE(filsParFin, 10);
    EXPECT_GE(flechesParDebut, 4);
    EXPECT_GE(flechesParFin, 4);
    SCOPED_TRACE(::testing::Message()
                 << groupesSupprimes << " groups deleted, " << groupesColles << " pasted, " << zooms_
                 << " zooms, " << alignements << " aligns, " << nomsDeplaces << " names moved, "
                 << nomsQuadripoles << " of two-ports, " << nomsTripolesDeplaces << " of tripoles");
    EXPECT_GE(groupesSupprimes, 2);
    EXPECT_GE(alignements, 3);
    EXPECT_GE(groupesColles, 2);
    EXPECT_GE(zooms_, 5);
    EXPECT_GE(nomsDeplaces, 3);
    EXPECT_GE(nomsQuadripoles, 2);
    EXPECT_GE(nomsTripolesDeplaces, 2);
    SCOPED_TRACE(::testing::Message() << arcsDeplaces << " curved arrows' labels moved");
    EXPECT_GE(arcsDeplaces, 3);
    // The sessions whose dipoles come with voltage and current labels.
    if (GetParam() % 2 == 0) {
        SCOPED_TRACE(::testing::Message() << valeursDeplacees << " voltage and current labels moved");
        EXPECT_GE(valeursDeplacees, 3);
    }
    SCOPED_TRACE(::testing::Message()
                 << segmentsGlisses << " segments dragged, " << coinsAjoutes << " corners added");
    EXPECT_GE(segmentsGlisses, 30);
    EXPECT_GE(coinsAjoutes, 10);
    SCOPED_TRACE(::testing::Message() << filsQuiDeplacent << " wires moved elements by their click");
    EXPECT_GE(filsQuiDeplacent, 3);
    SCOPED_TRACE(::testing::Message() << outilsLaches << " tools dropped onto the page");
    EXPECT_GE(outilsLaches, 10);

    // Undo everything the journal holds, then redo it all: the same saved bytes, and a diagram that
    // holds together at the far end.
    touche(Qt::Key_Escape);
    const std::string fin = octetsDiagramme();
    ASSERT_EQ(fenetre->etat, eNone);
    const int pas = pileSauvegarde.count();
    // A session may end just after an undo: what it left to redo stays to redo.
    const int aRefaire = pileSauvegarde.countRefaire();
    EXPECT_GT(pas, 20);
    for (int i = 0; i < pas; ++i) fenetre->UndoItemClick();
    EXPECT_EQ(pileSauvegarde.count(), 0);
    ASSERT_TRUE(schemaCoherent());
    for (int i = 0; i < pas; ++i) fenetre->RedoItemClick();
    EXPECT_EQ(pileSauvegarde.countRefaire(), aRefaire);
    // No paint first: each record holds the moves the layout made after its edit, so the redone
    // diagram is the one that was saved without waiting for the screen.
    EXPECT_EQ(octetsDiagramme(), fin);
}

INSTANTIATE_TEST_SUITE_P(Graines, EditeurAuHasard, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
