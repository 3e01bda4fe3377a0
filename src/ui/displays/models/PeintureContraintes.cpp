/*
 * Turns the state of a constraints cell into plain drawing values without drawing anything. The
 * palette is read once from the application and passed to the functions that need colours; the
 * others work on their arguments alone. A half cell's flags become a fill and up to four hatch
 * lines, and that fill then decides the colour of the number written over it. No state is kept
 * between calls.
 */
#include "ui/displays/models/PeintureContraintes.h"

#include "model/reference/TypesDispo.h"
#include "model/timetable/EditionDisponibilites.h"

namespace brevanor {

TCouleursContraintes CouleursContraintes(TContexteApplication& contexte) {
  TCouleursContraintes c;
  c.Rouge = CouleurTypeDispoRouge(contexte);
  c.Orange = CouleurTypeDispoOrange(contexte);
  c.Vert = CouleurTypeDispoVert(contexte);
  c.Brun = CouleurTypeDispoBrun(contexte);
  c.HachureRouge = CouleurTypeDispoRougePur(contexte);
  c.HachureJaune = CouleurTypeDispoJaune(contexte);
  c.HachureVert = CouleurTypeDispoVertPur(contexte);
  return c;
}

// For a period of 12, a size of 5 gives 12 % 5 = 2 and a size of 30 gives 12 - 30 % 12 = 6. A
// larger size that is an exact multiple, such as 24, gives the full period 12 and not 0.
int PhaseHachures(int periode, int taille) {
  if (taille <= 0 || periode <= 0) return 0;
  return taille <= periode ? periode % taille : periode - taille % periode;
}

TPhasesHachures PhasesHachuresContraintes(int largeurColonne, int hauteurLigne) {
  TPhasesHachures p;
  // Integer division: a width of 25 gives halves of 12, and a width of 1 gives 0, which the phase
  // function answers with 0 instead of dividing by it.
  const int demi = largeurColonne / 2;
  p.Colonne12 = PhaseHachures(12, demi);
  p.Colonne16 = PhaseHachures(16, demi);
  p.Ligne12 = PhaseHachures(12, hauteurLigne);
  p.Ligne16 = PhaseHachures(16, hauteurLigne);
  return p;
}

namespace {

// A hatch colour equal to the background draws nothing.
TColor pcVisible(TColor couleur, TColor defaut) { return couleur == defaut ? clNone : couleur; }

}  // namespace

TTraceDemiCase TraceDemiCase(std::uint32_t drapeaux, TEncodageCase encodage, bool demiJourneeLibre,
                             const TCouleursContraintes& couleurs, TColor defaut) {
  // Everything starts at the background colour, which stands for "not set": a hatch colour still
  // equal to it at the end becomes clNone.
  TColor fond = defaut, hr = defaut, hg = defaut, hy = defaut;
  bool solide;
  const auto a = [drapeaux](std::uint32_t bit) { return (drapeaux & bit) != 0; };
  if (encodage == TEncodageCase::Ressource) {
    solide = a(BitGrille27);
    if (solide) {
      // The first bit set wins, in the order 30, 29, 28. With bits 30 and 28 both set the fill is
      // red.
      fond = a(BitGrille30) ? couleurs.Rouge : a(BitGrille29) ? couleurs.Orange : a(BitGrille28) ? couleurs.Vert : defaut;
    } else {
      // Independent tests: a partial half can carry several hatch colours at once, unlike a solid
      // one.
      if (a(BitGrille30)) hr = couleurs.HachureRouge;
      if (a(BitGrille29)) hy = couleurs.HachureJaune;
      if (a(BitGrille28)) hg = couleurs.HachureVert;
    }
  } else {
    solide = a(BitGrille26);
    if (solide) {
      // Here the last bit set wins, so the order of these lines is the priority: brown over green
      // over orange over red. Bits 30 and 29 together give green.
      if (a(BitGrille30)) fond = couleurs.Rouge;
      if (a(BitGrille25)) fond = couleurs.Orange;
      if (a(BitGrille29)) fond = couleurs.Vert;
      if (a(BitGrille24)) fond = couleurs.Brun;
      // A resource of the course unavailable there: the fill stays, white lines mark it.
      if (!demiJourneeLibre && (a(BitGrille27) || a(BitGrille28))) {
        solide = false;
        // Two of the three lines take the fill's own colour and melt into it, leaving the white
        // one to stand out. The half is no longer solid, so that the hatching branch below draws
        // them.
        hr = hg = fond;
        hy = 0x00FFFFFFu;
      }
    } else {
      // Brown and red share one line of the hatching, so brown replaces red when both bits are
      // set.
      hr = a(BitGrille24) ? couleurs.Brun : a(BitGrille30) ? couleurs.HachureRouge : defaut;
      if (a(BitGrille29)) hg = couleurs.HachureVert;
      if (a(BitGrille25)) hy = couleurs.HachureJaune;
    }
  }
  TTraceDemiCase t;
  t.Fond = fond;
  if (demiJourneeLibre) {
    if (solide) {
      t.Hachure = THachureCase::TroisCouleurs;
      t.Hachures = {0x000000u, clNone, clNone, clNone};
    } else {
      t.Hachure = THachureCase::QuatreCouleurs;
      // Black takes the first place to mark the free half-day, which pushes the constraint colours
      // one place on and calls for the period of 16.
      t.Hachures = {0x000000u, pcVisible(hy, defaut), pcVisible(hg, defaut), pcVisible(hr, defaut)};
    }
  } else if (!solide) {
    t.Hachures = {pcVisible(hy, defaut), pcVisible(hg, defaut), pcVisible(hr, defaut), clNone};
    // If no line is left visible, the hatching stays at none and only the fill is drawn.
    if (t.Hachures[0] != clNone || t.Hachures[1] != clNone || t.Hachures[2] != clNone)
      t.Hachure = THachureCase::TroisCouleurs;
  }
  return t;
}

TMarquesMiJournee MarquesMiJournee(std::uint32_t pas, std::uint32_t finMatin, std::uint32_t debutApresMidi) {
  // Adding 1 to the step, not taking 1 from the afternoon's start, avoids an unsigned wrap when
  // that start is 0. With a morning end of 4 and an afternoon start of 5, step 4 gets both marks.
  return {pas == finMatin, pas + 1 == debutApresMidi};
}

TContenuCase ContenuCaseRessource(std::uint32_t valeurGauche, std::uint32_t valeurDroite, bool plusieursAUneFois) {
  if (plusieursAUneFois) return TContenuCase::Nombres;
  if (valeurGauche == 0 && valeurDroite == 0) return TContenuCase::Rien;
  // Equal non-zero values on both sides mean one picture over the whole cell; the test must
  // precede the next one, which would split it in two.
  if (valeurGauche != 0 && valeurGauche == valeurDroite) return TContenuCase::ImageCase;
  if (valeurGauche != 0 && valeurDroite != 0) return TContenuCase::ImageDeuxMoities;
  return valeurGauche != 0 ? TContenuCase::ImageGauche : TContenuCase::ImageDroite;
}

TNombreCase NombreDemiCase(int moitie, std::uint32_t valeur, std::uint8_t periodeSaisie, TColor fond,
                           const TCouleursContraintes& couleurs, TColor defaut) {
  TNombreCase n;
  // The left half is hidden for a period of 1 and the right one for 0; another value, such as 2,
  // hides neither.
  const bool cachee = moitie == 0 ? periodeSaisie == 1 : periodeSaisie == 0;
  n.Ecrit = valeur != 0 && !cachee;
  n.Valeur = valeur;
  n.Couleur = fond == couleurs.Orange || fond == defaut ? 0x000000u : 0x00FFFFFFu;
  return n;
}

TContenuCase ContenuCaseCours(std::uint32_t place, std::uint32_t premierePlace, std::uint32_t duree,
                              std::uint8_t frequence) {
  // The lower bound is tested first so that the unsigned subtraction cannot wrap. A course at 10
  // with a duration of 2 shows at places 10 and 11; a duration of 0 shows nowhere.
  if (place < premierePlace || place - premierePlace >= duree) return TContenuCase::Rien;
  return frequence == 0 ? TContenuCase::ImageGauche : frequence == 1 ? TContenuCase::ImageDroite : TContenuCase::ImageCase;
}

}  // namespace brevanor
