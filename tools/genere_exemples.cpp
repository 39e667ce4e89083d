// Draws the example diagrams shipped in examples/Exemples with the program's own element model and
// saves them with its own file writer, so every example opens exactly as the editor would have saved
// it. Run: genere_exemples examples/Exemples
//
// Coordinates are screen pixels on the 20-pixel grid; a dipole's terminals lie 20 pixels either side
// of its point, along its axis (Fangle 0: terminal 1 left; Fangle 6: terminal 1 above).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "construction.h"
#include "model/voltaroker.h"
#include "persistence/diagramme.h"

namespace {

// The list owns the element, so the returned pointer is only borrowed and dies with the next
// document reset. The point is the centre: dipole(dR, "R", 200, 120) has terminal 1 at (180, 120)
// and terminal 2 at (220, 120); angle 2 puts terminal 1 below and angle 4 puts it on the right.
TDipole* dipole(gDipole m, const char* nom, float x, float y, int angle = 0) {
    TDipole* d = ajoute(TDipole::Create(m));
    d->FPointF = {x, y};
    d->Fangle = angle;
    d->Fnom = nom;
    return d;
}

TTripole* tripole(gTripole m, const char* nom, float x, float y, int angle = 0) {
    TTripole* t = ajoute(TTripole::Create(m));
    t->FPointF = {x, y};
    t->Fangle = angle;
    t->Fnom = nom;
    return t;
}

// Every wire to a junction uses terminal 1, however many meet there. The default empty name leaves
// a plain node.
TCarrefour* jonction(float x, float y, const char* nom = "", int angle = 0) {
    TCarrefour* j = ajoute(TCarrefour::Create());
    j->FPointF = {x, y};
    j->Fnom = nom;
    j->Fangle = angle;
    return j;
}

TMonopole* masse(float x, float y) {
    TMonopole* m = ajoute(TMonopole::Create());
    m->FPointF = {x, y};
    m->ModeleM = mTerre;
    return m;
}

// Returns nothing, since a text is placed but never wired.
void texte(const char* s, float x, float y) {
    ajoute(TTexte::Create(s))->FPointF = {x, y};
}

// Takes two opposite corners; y grows downwards, so the caller gives the upper left one first.
void cadre(float x1, float y1, float x2, float y2) {
    TFrame* f = ajoute(TFrame::Create());
    f->Debut = {x1, y1};
    f->Fin = {x2, y2};
}

// The source stands upright at angle 2, so its terminal 2 feeds R and its terminal 1 goes down to
// the ground.
void filtreRC() {
    TDipole* v = dipole(dGT, "V_e", 100, 200, 2);
    TDipole* r = dipole(dR, "R", 200, 120);
    TDipole* c = dipole(dC, "C", 300, 200, 6);
    TCarrefour* s = jonction(400, 120, "V_s", 2);
    TCarrefour* b = jonction(400, 280);
    TMonopole* m = masse(100, 280);
    fil(v, 2, r, 1);
    fil(r, 2, c, 1);
    fil(c, 1, s, 1);
    fil(v, 1, m, 1);
    fil(c, 2, b, 1);
    // Closes the return path: the ground reaches C's lower terminal, which the wire above already
    // ties to the lower output node.
    fil(m, 1, c, 2);
    tension(s, 1, b, 1, "V_s");
}

// As wired here, terminal 1 of the amplifier is the inverting input, 2 the other input and 3 the
// output.
void ampliInverseur() {
    TTripole* ao = tripole(AO, "", 320, 200);
    ao->inversion = true;  // the inverting input on top, where the feedback arrives
    TDipole* r1 = dipole(dR, "R_1", 200, 180);
    TDipole* r2 = dipole(dR, "R_2", 320, 100);
    TCarrefour* e = jonction(120, 180, "V_e", 4);
    TCarrefour* n = jonction(260, 180);
    TCarrefour* s = jonction(420, 200, "V_s");
    TMonopole* m = masse(260, 260);
    fil(e, 1, r1, 1);
    fil(r1, 2, n, 1);
    fil(n, 1, ao, 1);
    // R_2 bridges the input node and the output, which makes the feedback loop; R_1 and R_2 must
    // meet at this same node for the gain in the text to hold.
    fil(n, 1, r2, 1);
    fil(r2, 2, s, 1);
    fil(ao, 3, s, 1);
    fil(ao, 2, m, 1);
    texte("G = -R_2/R_1", 320, 320);
}

// The transistor is wired with terminal 1 as base, 2 as emitter and 3 as collector. R_1 and R_2
// set the base voltage from the supply rail, and the output is taken at the collector.
void emetteurCommun() {
    TTripole* q = tripole(tnpn, "T", 260, 220);
    TDipole* rc = dipole(dR, "R_C", 300, 120, 6);
    TDipole* re = dipole(dR, "R_E", 300, 320, 6);
    TDipole* rb1 = dipole(dR, "R_1", 160, 140, 6);
    TDipole* rb2 = dipole(dR, "R_2", 160, 300, 6);
    TCarrefour* vcc = jonction(300, 60, "V_{cc}", 2);
    TCarrefour* haut = jonction(160, 60);
    TCarrefour* base = jonction(160, 220);
    TCarrefour* sortie = jonction(400, 180, "V_s");
    TMonopole* m1 = masse(160, 380);
    TMonopole* m2 = masse(300, 380);
    fil(haut, 1, vcc, 1);
    fil(vcc, 1, rc, 1);
    fil(haut, 1, rb1, 1);
    fil(rb1, 2, base, 1);
    fil(base, 1, rb2, 1);
    fil(base, 1, q, 1);
    fil(rc, 2, q, 3);
    fil(q, 3, sortie, 1);
    fil(q, 2, re, 1);
    fil(rb2, 2, m1, 1);
    fil(re, 2, m2, 1);
}

void pontRedresseur() {
    // The bridge drawn as two vertical legs between the + rail above and the - rail below.
    TQuadripole* tr = ajoute(TQuadripole::Create(qTransfo));
    tr->FPointF = {180, 200};
    tr->Fnom = "T";
    TDipole* v = dipole(dGT, "230~V", 60, 200, 2);
    // All four diodes share angle 2, with terminal 1 towards the - rail and terminal 2 towards the
    // + rail. Turning one of them means swapping its terminal numbers in the wires below, or the
    // bridge is no longer a rectifier.
    TDipole* d1 = dipole(dDiode, "D_1", 300, 150, 2);
    TDipole* d3 = dipole(dDiode, "D_3", 300, 250, 2);
    TDipole* d2 = dipole(dDiode, "D_2", 400, 150, 2);
    TDipole* d4 = dipole(dDiode, "D_4", 400, 250, 2);
    TCarrefour* gauche = jonction(300, 200);
    TCarrefour* droite = jonction(400, 200);
    TCarrefour* plus = jonction(400, 80);
    TCarrefour* moins = jonction(400, 320);
    TCarrefour* sp = jonction(580, 80, "+", 2);
    TCarrefour* sm = jonction(580, 320, "-", 6);
    TDipole* c = dipole(dC, "C", 480, 200, 6);
    TDipole* r = dipole(dR, "R", 580, 200, 6);
    fil(v, 2, tr, 1);
    fil(v, 1, tr, 2);
    // Terminals 3 and 4 are the secondary; each feeds the middle of one leg, between its lower and
    // upper diode.
    fil(tr, 3, gauche, 1);
    fil(tr, 4, droite, 1);
    fil(d3, 2, gauche, 1);
    fil(gauche, 1, d1, 1);
    fil(d4, 2, droite, 1);
    fil(droite, 1, d2, 1);
    fil(d1, 2, plus, 1);
    fil(d2, 2, plus, 1);
    fil(moins, 1, d3, 1);
    fil(moins, 1, d4, 1);
    // The + rail runs through element terminals, from plus to C to sp to R; the - rail does the
    // same below, so C and R end up in parallel.
    fil(plus, 1, c, 1);
    fil(c, 1, sp, 1);
    fil(sp, 1, r, 1);
    fil(moins, 1, c, 2);
    fil(c, 2, sm, 1);
    fil(sm, 1, r, 2);
    tension(sp, 1, sm, 1, "V_s");
}

void demiAdditionneur() {
    TCarrefour* a = jonction(60, 120, "A", 4);
    TCarrefour* b = jonction(60, 180, "B", 4);
    TTripole* x = tripole(tXOR, "U1", 200, 160);
    TTripole* et = tripole(tAND, "U2", 200, 300);
    TCarrefour* ja = jonction(120, 120);
    TCarrefour* jb = jonction(140, 180);
    TCarrefour* s = jonction(360, 120, "S");
    TCarrefour* r = jonction(360, 260, "R");
    fil(a, 1, ja, 1);
    // A goes to terminal 2 of both gates and B to terminal 1, although A is drawn above B.
    fil(ja, 1, x, 2);
    fil(b, 1, jb, 1);
    fil(jb, 1, x, 1);
    fil(ja, 1, et, 2);
    fil(jb, 1, et, 1);
    fil(x, 3, s, 1);
    fil(et, 3, r, 1);
    // The doubled backslash is C++ escaping; the element receives \oplus with a single one.
    texte("S = A \\oplus B", 440, 120);
    texte("R = A \\cdot B", 440, 260);
}

// One loop with a named node between neighbouring elements, so that each voltage arrow has a node
// at both ends.
void rlcSerie() {
    TDipole* e = dipole(dGT, "E", 80, 200, 2);
    TDipole* r = dipole(dR, "R", 180, 100);
    TDipole* l = dipole(dL, "L", 300, 100);
    TDipole* c = dipole(dC, "C", 400, 200, 6);
    TCarrefour* a = jonction(80, 100, "A", 3);
    TCarrefour* b = jonction(240, 100, "B", 2);
    TCarrefour* n = jonction(400, 100, "N", 1);
    TCarrefour* m0 = jonction(400, 300, "M", 7);
    TMonopole* m = masse(80, 300);
    r->courant = "i";
    fil(e, 2, a, 1);
    fil(a, 1, r, 1);
    fil(r, 2, b, 1);
    fil(b, 1, l, 1);
    fil(l, 2, n, 1);
    fil(n, 1, c, 1);
    fil(c, 2, m0, 1);
    fil(m0, 1, m, 1);
    fil(e, 1, m, 1);
    // The three arrows follow one another from A to B, N and M, so their sum is the voltage from A
    // to M.
    tension(a, 1, b, 1, "u_R");
    tension(b, 1, n, 1, "u_L");
    tension(n, 1, m0, 1, "u_C");
}

void diviseurEncadre() {
    TDipole* bat = dipole(dBat, "U_0", 100, 200, 2);
    TDipole* k = dipole(dSwitch, "K", 200, 100);
    TDipole* r1 = dipole(dR, "R_1", 300, 160, 6);
    TDipole* r2 = dipole(dR, "R_2", 300, 260, 6);
    TCarrefour* haut = jonction(300, 100);
    // Halfway between the facing terminals of the resistors: R_1 ends at 160 + 20 = 180 and R_2
    // starts at 260 - 20 = 240, hence 210.
    TCarrefour* milieu = jonction(300, 210, "V_m");
    TCarrefour* bas = jonction(300, 320);
    TMonopole* m = masse(100, 320);
    fil(bat, 2, k, 1);
    fil(k, 2, haut, 1);
    fil(haut, 1, r1, 1);
    fil(r1, 2, milieu, 1);
    fil(milieu, 1, r2, 1);
    fil(r2, 2, bas, 1);
    fil(bas, 1, m, 1);
    fil(bat, 1, m, 1);
    tension(milieu, 1, bas, 1, "V_m");
    texte("V_m = U_0 R_2/(R_1+R_2)", 220, 380);
    // Must stay large enough for the formula at y = 380 as well as the circuit.
    cadre(40, 20, 440, 400);
}

// The loop is wired terminal to terminal, with no junction or ground.
void ledSerie() {
    TDipole* bat = dipole(dBat, "9~V", 100, 200, 2);
    TDipole* r = dipole(dR, "330", 220, 100);
    // Angle 7 lies between 6 and 0, so terminal 1 is at the upper left and terminal 2 at the lower
    // right.
    TDipole* led = dipole(dLed, "LED", 340, 200, 7);
    // Angle 4 puts terminal 1 on the right, where the loop arrives from the LED on its way back to
    // the battery.
    TDipole* a = dipole(dAm, "A", 220, 300, 4);
    fil(bat, 2, r, 1);
    fil(r, 2, led, 1);
    fil(led, 2, a, 1);
    fil(a, 2, bat, 1);
}

void pontWheatstone() {
    // The arms are diagonal: at angle 1 terminal 1 is at the lower left, at angle 7 at the upper
    // left. That is why R_1 and R_x meet the upper of their two nodes with terminal 2, and R_2 and
    // R_3 with terminal 1.
    TDipole* r1 = dipole(dR, "R_1", 200, 120, 1);
    TDipole* r2 = dipole(dR, "R_2", 200, 280, 7);
    TDipole* r3 = dipole(dR, "R_3", 360, 120, 7);
    TDipole* rx = dipole(dR, "R_x", 360, 280, 1);
    TDipole* g = dipole(dVm, "V", 280, 200);
    TCarrefour* haut = jonction(280, 60, "A", 2);
    TCarrefour* bas = jonction(280, 340, "B", 6);
    TCarrefour* gauche = jonction(160, 200, "C", 4);
    TCarrefour* droite = jonction(400, 200, "D");
    TDipole* e = dipole(dGT, "E", 80, 200, 2);
    fil(haut, 1, r1, 2);
    fil(r1, 1, gauche, 1);
    fil(gauche, 1, r2, 1);
    fil(r2, 2, bas, 1);
    fil(haut, 1, r3, 1);
    fil(r3, 2, droite, 1);
    fil(droite, 1, rx, 2);
    fil(rx, 1, bas, 1);
    fil(gauche, 1, g, 1);
    fil(g, 2, droite, 1);
    fil(e, 2, haut, 1);
    fil(e, 1, bas, 1);
}

struct Exemple {
    const char* fichier;
    const char* texte;
    const char* texteAnglais;  // the menu item under the English interface
    // Appends to the current document, so it must be called on a freshly reset one.
    void (*dessine)();
};

// The order here gives the section numbers of Exemples.ini, from 0. Accents are UTF-8 bytes in hex
// escapes; an escape swallows any hex digit after it, so a following letter from a to f needs a
// split literal.
constexpr Exemple exemples[] = {
    {"filtre_rc.pst", "Filtre RC passe-bas", "Low-pass RC filter", filtreRC},
    {"ampli_inverseur.pst", "Amplificateur inverseur", "Inverting amplifier", ampliInverseur},
    {"emetteur_commun.pst", "Montage \xc3\xa9metteur commun", "Common-emitter amplifier", emetteurCommun},
    {"pont_redresseur.pst", "Pont redresseur avec transformateur", "Bridge rectifier with transformer",
     pontRedresseur},
    {"demi_additionneur.pst", "Demi-additionneur (portes logiques)", "Half adder (logic gates)",
     demiAdditionneur},
    {"rlc_serie.pst", "Circuit RLC s\xc3\xa9rie et tensions", "Series RLC circuit and voltages", rlcSerie},
    {"diviseur_encadre.pst", "Diviseur de tension, texte et cadre", "Voltage divider, text and frame",
     diviseurEncadre},
    {"led_serie.pst", "LED, r\xc3\xa9sistance et amp\xc3\xa8rem\xc3\xa8tre", "LED, resistor and ammeter",
     ledSerie},
    {"pont_wheatstone.pst", "Pont de Wheatstone", "Wheatstone bridge", pontWheatstone},
};

}  // namespace

// Returns 2 for bad usage, 1 when a file cannot be written and 0 on success. Once the model is
// started, each exit stops it first.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: genere_exemples FOLDER\n");
        return 2;
    }
    const std::filesystem::path dossier = argv[1];
    demarreModele();
    // New elements take the remembered defaults of whoever runs this; the files must not.
    fichierIni.clear();
    std::string index;
    int numero = 0;
    try {
        for (const Exemple& e : exemples) {
            // Empties the list, or each file would also contain the drawings before it.
            reinitialiseDocument();
            // Zeroed separately so that counts from one example do not carry over into the next.
            compteurGenre.fill(0);
            e.dessine();
            SauveFichier((dossier / e.fichier).string());
            // The first entry reads [0], Nom=filtre_rc.pst, Texte=Filtre RC passe-bas,
            // TexteEn=Low-pass RC filter, then a blank line. It is added only after the save has
            // returned without throwing.
            index += "[" + std::to_string(numero++) + "]\r\nNom=" + e.fichier + "\r\nTexte=" + e.texte +
                     "\r\nTexteEn=" + e.texteAnglais + "\r\n\r\n";
        }
    } catch (const std::exception& ex) {
        // Examples saved before the failure stay in the folder, but the index is not written.
        std::fprintf(stderr, "genere_exemples: %s\n", ex.what());
        arreteModele();
        return 1;
    }
    // Binary mode keeps the \r\n already in the text as it is; text mode on Windows would turn it
    // into \r\r\n.
    std::FILE* f = std::fopen((dossier / "Exemples.ini").string().c_str(), "wb");
    // The order matters: the null test guards the write. The result of fclose counts too, since
    // buffered data may fail to reach the disk only then.
    if (f == nullptr || std::fwrite(index.data(), 1, index.size(), f) != index.size() ||
        std::fclose(f) != 0) {
        std::fprintf(stderr, "genere_exemples: cannot write Exemples.ini\n");
        arreteModele();
        return 1;
    }
    arreteModele();
    return 0;
}
