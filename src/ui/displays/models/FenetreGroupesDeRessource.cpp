/*
 * Supplies the texts, column sets, widths, rectangles and selection rules for a display of groups
 * and their components. The mode, settled by ModeGroupesDeListe from the genre of the list, drives
 * most of it: columns, titles, messages, and whether the identify button or the students display
 * may appear. The free functions keep no state, while TChoixGroupesDeRessource remembers the
 * current group and component and passes the chosen ranks to TInfosAffichageGroupesDeRessource.
 * Groups have to be chosen before a component, because ChoisirGroupes resets the component. Column
 * names are digits that double as the column numbers used to fetch cell texts.
 */
#include "ui/displays/models/FenetreGroupesDeRessource.h"

#include <algorithm>
#include <array>

#include "core/objects/Traduction.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {

namespace {

// Each entry pairs a lookup key with its French text. The entries have static storage, which lets
// the column descriptions and the title table keep their addresses.
constexpr TChaineDeRessource RS_HintNomGroupe{"FicheZOK_GroupesDeRessource_RS_HintNomGroupe", "Nom du groupe"};
constexpr TChaineDeRessource RS_HintCodeMatiere{"FicheZOK_GroupesDeRessource_RS_HintCodeMatiere", "Code de la matière associée au groupe"};
constexpr TChaineDeRessource RS_HintLibelleMatiere{"FicheZOK_GroupesDeRessource_RS_HintLibelleMatiere", "Libellé de la matière associée au groupe"};
constexpr TChaineDeRessource RS_HintNomClasse{"FicheZOK_GroupesDeRessource_RS_HintNomClasse", "Classe de la composante"};
constexpr TChaineDeRessource RS_HintNomPartition{"FicheZOK_GroupesDeRessource_RS_HintNomPartition", "Partition de la composante"};
constexpr TChaineDeRessource RS_HintNomPartie{"FicheZOK_GroupesDeRessource_RS_HintNomPartie", "Partie de la composante"};
constexpr TChaineDeRessource RS_HintEffectif{"FicheZOK_GroupesDeRessource_RS_HintEffectif", "Effectif (saisi ou à défaut nombre d'élèves) de la composante"};
constexpr TChaineDeRessource RS_NomGroupe{"FicheZOK_GroupesDeRessource_RS_NomGroupe", "Nom"};
constexpr TChaineDeRessource RS_CodeMatiere{"FicheZOK_GroupesDeRessource_RS_CodeMatiere", "Code"};
constexpr TChaineDeRessource RS_LibelleMatiere{"FicheZOK_GroupesDeRessource_RS_LibelleMatiere", "Libellé"};
constexpr TChaineDeRessource RS_NomClasse{"FicheZOK_GroupesDeRessource_RS_NomClasse", "Classe"};
constexpr TChaineDeRessource RS_NomPartition{"FicheZOK_GroupesDeRessource_RS_NomPartition", "Partition"};
constexpr TChaineDeRessource RS_NomPartie{"FicheZOK_GroupesDeRessource_RS_NomPartie", "Partie"};
constexpr TChaineDeRessource RS_Effectif{"FicheZOK_GroupesDeRessource_RS_Effectif", "Eff."};
constexpr TChaineDeRessource RS_TitreGroupeClasse{"FicheZOK_GroupesDeRessource_RS_TitreGroupeClasse", "Groupes d'appartenance"};
constexpr TChaineDeRessource RS_TitreGroupeProfesseur{"FicheZOK_GroupesDeRessource_RS_TitreGroupeProfesseur", "Groupes"};
constexpr TChaineDeRessource RS_TitreGroupeSelection{"FicheZOK_GroupesDeRessource_RS_TitreGroupeSelection", "Groupes de la sélection"};
constexpr TChaineDeRessource RS_SelectionnerUneClasse{"FicheZOK_GroupesDeRessource_RS_SelectionnerUneClasse", "Sélectionnez une classe ou une partie pour afficher ses groupes d'appartenance"};
constexpr TChaineDeRessource RS_SelectionnerUnProfesseur{"FicheZOK_GroupesDeRessource_RS_SelectionnerUnProfesseur", "Sélectionnez un professeur pour afficher ses groupes"};

// One row per width level, with level 1 at index 0; the inner group of four is read as
// Composantes, in column order. The number of rows and the upper bound in
// TaillesGroupesDeRessource must change together.
constexpr std::array<TTaillesGroupesDeRessource, 7> fgrTailles{{
    {290, {32, 62, 75, 18}, 150, 62, 95},
    {500, {36, 72, 85, 22}, 170, 72, 105},
    {500, {42, 72, 99, 22}, 200, 72, 95},
    {580, {51, 80, 109, 30}, 220, 80, 130},
    {630, {51, 84, 115, 34}, 245, 84, 160},
    {695, {51, 88, 134, 38}, 270, 88, 170},
    {800, {71, 92, 146, 42}, 295, 92, 170},
}};

}  // namespace

// Level 0 is read as 1 and level 12 as 7, so the index stays between 0 and 6. The reference points
// to static data and remains valid.
const TTaillesGroupesDeRessource& TaillesGroupesDeRessource(std::uint8_t niveauLargeur) {
  return fgrTailles[static_cast<std::size_t>(std::clamp<int>(niveauLargeur, 1, 7) - 1)];
}

// List genres 3 and 2 impose their mode; with another genre the mode passed in is kept.
std::uint8_t ModeGroupesDeListe(std::uint8_t genreListe, std::uint8_t mode) {
  if (genreListe == 3) return ModeGroupesClasses;
  if (genreListe == 2) return ModeGroupesProfesseurs;
  return mode;
}

// The names are fixed identifiers and not positions: without the subject code the list is "1",
// "3", and "3" still leads TexteGroupeDeRessource to the label.
std::vector<TColonneGroupesDeRessource> ColonnesGroupesDeRessource(std::uint8_t mode, bool codeMatiere) {
  std::vector<TColonneGroupesDeRessource> c{{"1", 92, &RS_HintNomGroupe}};
  if (mode == ModeGroupesClasses) {
    if (codeMatiere) c.push_back({"2", 96, &RS_HintCodeMatiere});
    c.push_back({"3", 140, &RS_HintLibelleMatiere});
  }
  return c;
}

std::vector<TColonneGroupesDeRessource> ColonnesComposantesDeGroupes() {
  return {{"1", 42, &RS_HintNomClasse}, {"2", 42, &RS_HintNomPartition}, {"3", 42, &RS_HintNomPartie},
          {"4", 42, &RS_HintEffectif}};
}

// Works by position from 0, unlike the column names. Without the subject code the label moves up
// to position 1, so codeMatiere must be the value given to ColonnesGroupesDeRessource.
std::string TitreColonneGroupes(int position, bool codeMatiere) {
  switch (position) {
    case 0: return TexteRessource(RS_NomGroupe);
    case 1: return TexteRessource(codeMatiere ? RS_CodeMatiere : RS_LibelleMatiere);
    case 2: return TexteRessource(RS_LibelleMatiere);
    default: return {};
  }
}

std::string TitreColonneComposantes(int position) {
  static constexpr const TChaineDeRessource* titres[] = {&RS_NomClasse, &RS_NomPartition, &RS_NomPartie, &RS_Effectif};
  return position >= 0 && position < 4 ? TexteRessource(*titres[position]) : std::string();
}

// Must follow the same conditions as ColonnesGroupesDeRessource, so that each width falls on its
// own column. Outside the classes mode the name takes its full width; in it the name is cut to a
// half and the others to two thirds, so that Nom 170, Code 72 and Libelle 105 give 85, 48 and 70.
std::vector<int> LargeursColonnesGroupes(std::uint8_t mode, bool codeMatiere, std::uint8_t niveauLargeur) {
  const TTaillesGroupesDeRessource& t = TaillesGroupesDeRessource(niveauLargeur);
  if (mode != ModeGroupesClasses) return {t.Nom};
  std::vector<int> l{periodes::MulDivArrondi(t.Nom, 1, 2)};
  if (codeMatiere) l.push_back(periodes::MulDivArrondi(t.Code, 2, 3));
  l.push_back(periodes::MulDivArrondi(t.Libelle, 2, 3));
  return l;
}

std::vector<int> LargeursColonnesComposantes(std::uint8_t niveauLargeur) {
  const TTaillesGroupesDeRessource& t = TaillesGroupesDeRessource(niveauLargeur);
  return {t.Composantes[0], t.Composantes[1], t.Composantes[2], t.Composantes[3]};
}

std::string TitreListeGroupes(std::uint8_t mode) {
  return TexteRessource(mode == ModeGroupesClasses ? RS_TitreGroupeClasse : RS_TitreGroupeProfesseur);
}

std::string MessageSansSelectionGroupes(std::uint8_t mode) {
  return TexteRessource(mode == ModeGroupesClasses ? RS_SelectionnerUneClasse : RS_SelectionnerUnProfesseur);
}

// The name is used only for exactly one selected element; none and several both get the general
// title.
std::string TitreGroupesDeRessource(std::uint8_t mode, std::size_t nombreSelectionnes, const std::string& nom) {
  if (nombreSelectionnes != 1) return TexteRessource(RS_TitreGroupeSelection);
  return nom + " - " + TitreListeGroupes(mode);
}

// formatPartie matters only for a part of a class. An unknown genre gives an empty name and does
// not touch the base.
std::string NomRessourceGroupes(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::int32_t formatPartie) {
  switch (genre) {
    case GenreProfesseur: return TAccesProfesseurs::GetNomFormate(base, numero, 3);
    case GenreClasse: return TAccesClasses::GetNom(base, numero);
    case GenrePartieDeClasse: return TAccesPartiesDeClasse::GetNomPourListe(base, numero, formatPartie, false, false);
    default: return {};
  }
}

// The widths a and c are wishes. When they do not fit, each loses half of what is lacking: 300 and
// 290 in a width of 500 give d = -110, so they become 245 and 235. With the 8-pixel gap that makes
// 488 and leaves 12 at the right, which is why 20 is set aside.
TDispositionGroupesDeRessource DisposerGroupesDeRessource(int a, int c, int largeur, int hauteur, int hauteurAffichage,
                                                          bool avecEleves) {
  const int d = largeur - a - c - 20;
  if (d < 0) {
    a += d / 2;
    c += d / 2;
  }
  // Half the height applies from 100 pixels up; below that the 50 pixels kept underneath win, so a
  // height of 80 gives 30 and not 40. Those 50 pixels hold the button, which ends 43 below the
  // lists.
  const int f = std::min(hauteurAffichage / 2, hauteurAffichage - 50);
  TDispositionGroupesDeRessource r;
  r.Groupes = {0, 0, a, f};
  r.Bouton = {0, f + 10, a, f + 10 + 33};
  r.Composantes = {a + 8, 0, a + 8 + c, f};
  // This area covers the button's place. The two do not compete, since IdentificationVisible asks
  // for the classes mode and ElevesHeberges for the teachers mode. Without students the rectangle
  // keeps its default value.
  if (avecEleves) r.Eleves = {0, f + 6, largeur - 2, hauteur};
  return r;
}

bool IdentificationVisible(std::uint8_t mode, bool manipGroupes, bool avecSelection) {
  return mode == ModeGroupesClasses && manipGroupes && avecSelection;
}

// Decides only whether the button is enabled; IdentificationVisible decides separately whether it
// is there at all.
bool IdentificationActive(int lignesChoisies, bool consultation) { return lignesChoisies == 2 && !consultation; }

bool ElevesHeberges(std::uint8_t mode, bool gestionEleves, bool vieScolaire, int lignesChoisies) {
  return mode == ModeGroupesProfesseurs && gestionEleves && vieScolaire && lignesChoisies > 0;
}

// The first rank gives the current group, whose number stays 0 if that rank cannot be resolved,
// while all the ranks go to infos as the selected groups.
void TChoixGroupesDeRessource::ChoisirGroupes(TInfosAffichageGroupesDeRessource& infos,
                                              const std::vector<std::uint32_t>& rangs) {
  GroupeCourant = 0;
  GenreComposante = 2;
  NumeroComposante = 0;
  // Clearing comes before the test for an empty list, so that deselecting everything also empties
  // the selection held by infos.
  infos.ViderGroupesSelectionnes();
  if (rangs.empty()) return;
  TypeAffichageGroupeDeRessource g;
  if (infos.GroupeDeRang(rangs.front(), g)) GroupeCourant = g.Numero;
  for (const std::uint32_t r : rangs) infos.SelectionnerGroupeDeRang(r);
}

// Keeps the first rank only. With no rank, or one that cannot be resolved, the choice returns to
// genre 2 and number 0, the same neutral state that ChoisirGroupes sets.
void TChoixGroupesDeRessource::ChoisirComposante(const TInfosAffichageGroupesDeRessource& infos,
                                                 const std::vector<std::uint32_t>& rangs) {
  GenreComposante = 2;
  NumeroComposante = 0;
  TypeAffichageComposantesDeGroupe c;
  if (!rangs.empty() && infos.ComposanteDeRang(rangs.front(), c)) {
    GenreComposante = c.Genre;
    NumeroComposante = c.Numero;
  }
}

bool TChoixGroupesDeRessource::GroupesAIdentifier(const TInfosAffichageGroupesDeRessource& infos,
                                                  const std::vector<std::uint32_t>& rangs, std::uint32_t& premier,
                                                  std::uint32_t& second) {
  // Both outputs are zeroed first and written only once both ranks are resolved, so a false result
  // never leaves a single number filled in. The order of rangs decides which group is premier.
  premier = second = 0;
  if (rangs.size() != 2) return false;
  TypeAffichageGroupeDeRessource a, b;
  if (!infos.GroupeDeRang(rangs[0], a) || !infos.GroupeDeRang(rangs[1], b)) return false;
  premier = a.Numero;
  second = b.Numero;
  return true;
}

std::string TexteGroupeDeRessource(const TypeAffichageGroupeDeRessource& groupe, int colonne) {
  switch (colonne) {
    case 1: return groupe.Nom;
    case 2: return groupe.CodeMatiere;
    case 3: return groupe.LibelleMatiere;
    default: return {};
  }
}

// Unlike a group row, which carries its texts, a component row looks its texts up through the base
// that infos holds.
std::string TexteComposanteDeGroupe(const TInfosAffichageGroupesDeRessource& infos,
                                    const TypeAffichageComposantesDeGroupe& composante, int colonne) {
  switch (colonne) {
    case 1: return composante.GetNomClasse(infos.Base());
    case 2: return composante.GetNomPartition(infos.Base());
    case 3: return composante.GetNomPartie(infos.Base());
    case 4: return composante.GetEffectif(infos.Base());
    default: return {};
  }
}

std::string AideGroupeDeRessource(const TInfosAffichageGroupesDeRessource& infos, const std::string& colonne,
                                  std::uint32_t rang) {
  TypeAffichageGroupeDeRessource g;
  // The length test rejects empty and longer names before the first character is read. The name
  // "3" becomes column 3; a character other than 1 to 3 ends in the empty default of
  // TexteGroupeDeRessource.
  if (!infos.GroupeDeRang(rang, g) || colonne.size() != 1) return {};
  return TexteGroupeDeRessource(g, colonne[0] - '0');
}

// The position is passed on unchanged as a column number, so 1 is the class and 4 the head count,
// whereas TitreColonneComposantes counts from 0.
std::string AideComposanteDeGroupe(const TInfosAffichageGroupesDeRessource& infos, int position, std::uint32_t rang) {
  TypeAffichageComposantesDeGroupe c;
  if (!infos.ComposanteDeRang(rang, c)) return {};
  return TexteComposanteDeGroupe(infos, c, position);
}

}  // namespace brevanor
