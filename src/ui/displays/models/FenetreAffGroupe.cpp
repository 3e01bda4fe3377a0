/*
 * Works out the column sizes, panel rectangles and display states of the group window from plain
 * numbers and the selection, and reads the components of groups from the base as sorted rows. The
 * functions share no mutable state, just the constant size tables, so the layout ones can be
 * called in any order. Where a selection decides, its first element carries the most weight: it
 * tells whether a group or a component is shown and which group the students and the editing
 * concern.
 */
#include "ui/displays/models/FenetreAffGroupe.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

namespace {

using fagmLigne = std::array<int, 7>;

// One row per size, levels 1 to 7.
constexpr fagmLigne fagmPoliceGrande = {8, 8, 8, 9, 9, 9, 10};
constexpr fagmLigne fagmPolice = {6, 7, 7, 7, 7, 7, 8};
constexpr fagmLigne fagmHauteurLigne = {16, 17, 18, 19, 19, 19, 20};
constexpr fagmLigne fagmComposanteNom = {195, 245, 315, 370, 370, 370, 370};
constexpr fagmLigne fagmComposanteEffectif = {43, 50, 50, 55, 55, 55, 55};
constexpr fagmLigne fagmComposanteEleves = {63, 70, 70, 75, 75, 75, 75};
constexpr fagmLigne fagmGroupeNom = {150, 170, 200, 220, 245, 270, 295};
constexpr fagmLigne fagmGroupeCode = {62, 72, 72, 80, 84, 88, 92};
constexpr fagmLigne fagmGroupeLibelle = {95, 105, 95, 130, 160, 170, 170};
constexpr fagmLigne fagmPartieClasse = {32, 36, 42, 51, 51, 51, 71};
constexpr fagmLigne fagmPartiePartition = {62, 72, 72, 80, 84, 88, 92};
constexpr fagmLigne fagmPartiePartie = {75, 85, 99, 109, 121, 134, 146};
constexpr fagmLigne fagmPartieEffectif = {18, 22, 22, 30, 34, 38, 42};
constexpr fagmLigne fagmNecessairePartie = {240, 310, 430, 585, 690, 800, 1080};
constexpr fagmLigne fagmNecessaireGroupe = {290, 500, 500, 580, 630, 695, 800};

// Levels count from 1 and are clamped before indexing: level 0 reads the first value and level 9
// the seventh, so no level reads outside the row.
int fagmValeur(const fagmLigne& ligne, int niveau) { return ligne[static_cast<std::size_t>(std::clamp(niveau, 1, 7) - 1)]; }

// Takes a width and a height but stores the right and bottom edges. A negative size becomes an
// empty rectangle at the same origin, which lets the layouts below subtract margins without
// testing small panels.
TRect fagmRect(int gauche, int haut, int largeur, int hauteur) {
  return {gauche, haut, gauche + std::max(0, largeur), haut + std::max(0, hauteur)};
}

}  // namespace

// The row height follows the height level alone; everything else follows the width level.
TTaillesAffGroupe TaillesAffGroupe(int niveauLargeur, int niveauHauteur, bool grandePolice, bool elevesVieScolaire) {
  TTaillesAffGroupe t;
  const int l = niveauLargeur;
  t.Police = fagmValeur(grandePolice ? fagmPoliceGrande : fagmPolice, l);
  t.HauteurLigne = fagmValeur(fagmHauteurLigne, niveauHauteur);
  t.ComposanteNom = fagmValeur(fagmComposanteNom, l);
  t.ComposanteEffectif = fagmValeur(fagmComposanteEffectif, l);
  t.ComposanteEleves = fagmValeur(fagmComposanteEleves, l);
  // The contract column matches the headcount column when school-life students are shown, and
  // otherwise has a fixed width that ignores the level.
  t.ComposanteContrat = elevesVieScolaire ? t.ComposanteEffectif : LargeurContratAffGroupe;
  // The group columns are reduced from their table values, unlike the part columns further down.
  // At level 3 the name goes from 200 to 100 and the code from 72 to 48.
  t.GroupeNom = periodes::MulDivArrondi(fagmValeur(fagmGroupeNom, l), 1, 2);
  t.GroupeCode = periodes::MulDivArrondi(fagmValeur(fagmGroupeCode, l), 2, 3);
  t.GroupeLibelle = periodes::MulDivArrondi(fagmValeur(fagmGroupeLibelle, l), 2, 3);
  t.PartieClasse = fagmValeur(fagmPartieClasse, l);
  t.PartiePartition = fagmValeur(fagmPartiePartition, l);
  t.PartiePartie = fagmValeur(fagmPartiePartie, l);
  t.PartieEffectif = fagmValeur(fagmPartieEffectif, l);
  return t;
}

// A list of groups is measured with fagmNecessairePartie and a list of classes with
// fagmNecessaireGroupe: at level 3, 430 and 500. Another kind of list needs no width and gives 0.
int LargeurNecessaireAffGroupe(std::uint8_t genreListe, int niveauLargeur) {
  if (genreListe == GenreListeAffGroupeGroupes) return fagmValeur(fagmNecessairePartie, niveauLargeur);
  if (genreListe == GenreListeAffGroupeClasses) return fagmValeur(fagmNecessaireGroupe, niveauLargeur);
  return 0;
}

TDispositionGroupesVS DispositionGroupesVS(int largeurPanneau, int hauteurHote, int largeurGroupes, int largeurParties) {
  int a = largeurGroupes, c = largeurParties;
  // The missing width is shared equally by the two lists. With a panel of 400 and lists of 260 and
  // 200, d is -80, so each loses 40 and they become 220 and 160.
  const int d = largeurPanneau - a - c - 20;
  if (d < 0) {
    const int moitie = -d / 2;
    a -= moitie;
    c -= moitie;
  }
  // The button ends 43 below the lists, so staying 50 short of the host's height keeps it inside.
  // A host of 300 gives 200, the two thirds; a host of 120 gives 70, because 80 would leave too
  // little room.
  const int f = std::min(periodes::MulDivArrondi(hauteurHote, 2, 3), hauteurHote - 50);
  TDispositionGroupesVS r;
  r.Groupes = fagmRect(0, 0, a, f);
  r.Bouton = fagmRect(0, f + 10, a, 33);
  r.Parties = fagmRect(a + 8, 0, c, f);
  return r;
}

// Tries sizes from 10 downwards until the text fits with 10 to spare in the button. Size 5 is the
// floor and is returned without being measured, even if the text is still too wide.
int TaillePoliceBoutonIdentifier(int largeurBouton, const std::function<int(int taille)>& largeurTexte) {
  int taille = 10;
  while (taille > 5 && largeurTexte(taille) > largeurBouton - 10) --taille;
  return taille;
}

TDispositionPartiesDeGroupe DispositionPartiesDeGroupe(int largeurPanneau, int hauteurPanneau, int largeurListe,
                                                       bool eleves) {
  TDispositionPartiesDeGroupe r;
  r.AvecEleves = eleves;
  const int largeur = std::min(largeurListe, largeurPanneau);
  if (!eleves) {
    r.Composantes = fagmRect(0, 0, largeur, hauteurPanneau);
    return r;
  }
  // The lower list takes what the halving and the gap of 6 leave, so an odd height loses nothing:
  // for 301, the components end at 150 and the students run from 156 to 301.
  const int haut = hauteurPanneau / 2;
  r.Composantes = fagmRect(0, 0, largeur, haut);
  r.Eleves = fagmRect(0, haut + 6, largeurPanneau - 2, hauteurPanneau - haut - 6);
  return r;
}

// The title is cut to the available height, but the list always starts 6 below the full title
// height. With a height of 100 and a title of 20, the list runs from 26 to 100; when the title
// alone fills the height, the list is empty.
void DispositionTitreEtListe(int largeur, int hauteur, int hauteurTitre, TRect& titre, TRect& liste) {
  titre = fagmRect(0, 0, largeur, std::min(hauteurTitre, hauteur));
  liste = fagmRect(0, hauteurTitre + 6, largeur, hauteur - hauteurTitre - 6);
}

TEtatComposantesAffGroupe EtatComposantesAffGroupe(const std::vector<TElementAffGroupe>& selection,
                                                   std::uint8_t genreChoisi, std::uint32_t numeroChoisi) {
  TEtatComposantesAffGroupe e;
  if (selection.empty()) return e;  // the message alone, no chosen component
  e.Message = false;
  e.Fenetre = true;
  // A group in first place settles the state at once: the rest of the selection and the chosen
  // component passed in are ignored.
  if (selection.front().EstGroupe()) {
    e.Groupe = selection.front().Groupe;
    e.Liste = true;
    return e;
  }
  // Component rows without their group first: no list, and one row is the chosen component.
  e.GenreComposante = genreChoisi;
  // The component chosen by the caller counts when several rows are selected; a single row
  // replaces it just below.
  e.NumeroComposante = numeroChoisi;
  if (selection.size() == 1) {
    e.GenreComposante = selection.front().Genre;
    e.NumeroComposante = selection.front().Numero;
  }
  return e;
}

// Reads the group of the first element whether that is a group row or a component row; 0 when
// nothing is selected.
std::uint32_t GroupeElevesAffGroupe(const std::vector<TElementAffGroupe>& selection) {
  return selection.empty() ? 0 : selection.front().Groupe;
}

// Editing needs one group row in first place, followed by nothing but components of that same
// group. Group 7 alone or with its own components passes; a second group row, or a component
// listed under group 9, refuses it.
bool EditionPermiseAffGroupe(bool consultation, const std::vector<TElementAffGroupe>& selection) {
  if (consultation || selection.empty() || !selection.front().EstGroupe() || selection.front().Groupe == 0)
    return false;
  const std::uint32_t groupe = selection.front().Groupe;
  return std::all_of(selection.begin() + 1, selection.end(),
                     [groupe](const TElementAffGroupe& e) { return !e.EstGroupe() && e.Groupe == groupe; });
}

bool BoutonIdentifierActifAffGroupe(std::size_t groupesChoisis, bool consultation) {
  return groupesChoisis == 2 && !consultation;
}

// The element's name appears only for exactly one element; an empty selection gets the same
// general title as several.
std::string TitreGroupesVS(std::size_t elementsSelectionnes, const std::string& nomElement,
                           const TTraductionAffGroupe& traduire) {
  if (elementsSelectionnes == 1) return nomElement + " - " + traduire("FicAffGroupeEtComposanteLesGroupes");
  return " " + traduire("FicAffGroupeEtComposanteLesGroupesDeLaSelection");
}

// A class is its own answer and a part is resolved to its class through the base; 0 stands for any
// other kind.
std::uint32_t ClasseComposanteAffGroupe(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante) {
  if (composante.Genre == GenreClasse) return composante.Numero;
  if (composante.Genre == GenrePartieDeClasse) return TAccesPartiesDeClasse::GetClasse(base, composante.Numero);
  return 0;
}

std::vector<TypeAffichageComposantesDeGroupe> ComposantesDuGroupeAffGroupe(TNetBase* base, std::uint32_t groupe) {
  std::vector<TypeAffichageComposantesDeGroupe> lignes;
  if (groupe == 0) return lignes;
  for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe)) {
    // Components that are neither a class nor a class part are dropped, so the result may be
    // shorter than the group's own list.
    if (c.first != GenreClasse && c.first != GenrePartieDeClasse) continue;
    TypeAffichageComposantesDeGroupe k;
    k.Genre = c.first;
    k.Numero = c.second;
    k.Groupes.insert(groupe);
    lignes.push_back(k);
  }
  // Classes before parts, each in its display order (class, partition and part names).
  std::stable_sort(lignes.begin(), lignes.end(),
                   [base](const TypeAffichageComposantesDeGroupe& x, const TypeAffichageComposantesDeGroupe& y) {
                     // These tuples hold references, so they must be compared within the
                     // expression that builds them; stored in a variable, they could refer to
                     // strings already destroyed.
                     return std::forward_as_tuple(x.Genre, x.GetNomClasse(base), x.GetNomPartition(base),
                                                  x.GetNomPartie(base)) <
                            std::forward_as_tuple(y.Genre, y.GetNomClasse(base), y.GetNomPartition(base),
                                                  y.GetNomPartie(base));
                   });
  return lignes;
}

// One row per group and component: a component shared by two of the groups appears twice, each
// time with its own group in Groupes. The groups come out by name, not in the order received.
std::vector<TypeAffichageComposantesDeGroupe> PartiesDesGroupesAffGroupe(TNetBase* base,
                                                                         const std::vector<std::uint32_t>& groupes) {
  struct fagmPartie {
    std::string Groupe;
    TypeAffichageComposantesDeGroupe Composante;
  };
  std::vector<fagmPartie> lignes;
  for (const std::uint32_t g : groupes) {
    // The name is read once per group and kept beside its rows, which spares the sort a lookup at
    // each comparison.
    const std::string nom = TAccesGroupes::GetNom(base, g);
    for (TypeAffichageComposantesDeGroupe& k : ComposantesDuGroupeAffGroupe(base, g)) lignes.push_back({nom, k});
  }
  // Group, class and part order: a class component before the parts of its class.
  std::stable_sort(lignes.begin(), lignes.end(), [base](const fagmPartie& x, const fagmPartie& y) {
    // False sorts before true, so a class precedes its parts, but the class name is compared
    // first. Class 3A, a part of 3A and class 3B come out in that order, whereas
    // ComposantesDuGroupeAffGroupe would put both classes before the part.
    const bool px = x.Composante.Genre == GenrePartieDeClasse, py = y.Composante.Genre == GenrePartieDeClasse;
    return std::forward_as_tuple(x.Groupe, x.Composante.GetNomClasse(base), px, x.Composante.GetNomPartition(base),
                                 x.Composante.GetNomPartie(base)) <
           std::forward_as_tuple(y.Groupe, y.Composante.GetNomClasse(base), py, y.Composante.GetNomPartition(base),
                                 y.Composante.GetNomPartie(base));
  });
  std::vector<TypeAffichageComposantesDeGroupe> r;
  r.reserve(lignes.size());
  // The components can be moved out because the sort is finished and the temporary rows are
  // dropped on return.
  for (fagmPartie& l : lignes) r.push_back(std::move(l.Composante));
  return r;
}

}  // namespace brevanor
