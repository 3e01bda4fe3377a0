#pragma once
// The rules of the groups and parts window, without a widget. One window serves two displays,
// told apart by the genre of the display's list: beside the classes list (3) it shows the groups
// of the selected classes and the components of the groups chosen among them; beside the groups
// list (5) it shows the components of the selected group, where components are added and
// removed. Here: the sizes by display level, the layouts, the reading of the groups list's
// selection (which group, which component), the editing and identify-button rules, the titles
// and the rows of the two component lists.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/displays/models/TableAffichageGroupes.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;

// The genre of the display's list: the classes (display "GROUPE"), the groups (display "PARTIE").
inline constexpr std::uint8_t GenreListeAffGroupeClasses = 3;
inline constexpr std::uint8_t GenreListeAffGroupeGroupes = 5;

// ---- Sizes by display level (width and height levels 1 to 7; others taken as the nearest)

struct TTaillesAffGroupe {
  int Police = 0, HauteurLigne = 0;
  // The components list: name, head count, students, contract.
  int ComposanteNom = 0, ComposanteEffectif = 0, ComposanteEleves = 0, ComposanteContrat = 0;
  // The groups list: name, subject code, subject label.
  int GroupeNom = 0, GroupeCode = 0, GroupeLibelle = 0;
  // The parts list: class, partition, part, head count.
  int PartieClasse = 0, PartiePartition = 0, PartiePartie = 0, PartieEffectif = 0;
};
// The contract column keeps its 200 pixels unless students are managed with the school-life
// switch on, when it takes the head count's width.
inline constexpr int LargeurContratAffGroupe = 200;
TTaillesAffGroupe TaillesAffGroupe(int niveauLargeur, int niveauHauteur, bool grandePolice, bool elevesVieScolaire);
// The width the display needs at that width level.
int LargeurNecessaireAffGroupe(std::uint8_t genreListe, int niveauLargeur);

// ---- Layouts

// Display "GROUPE": the groups window at the left, the identify button under it, the parts
// window 8 pixels to its right; both lists shrink equally when the panel is too narrow, and the
// lists take two thirds of the height, leaving at least 50 pixels under them.
struct TDispositionGroupesVS {
  TRect Groupes, Bouton, Parties;
};
TDispositionGroupesVS DispositionGroupesVS(int largeurPanneau, int hauteurHote, int largeurGroupes, int largeurParties);
// The identify button's font size: from 10 down while the caption (its width at a size given by
// the function) is wider than the button less 10 and the size above 5.
int TaillePoliceBoutonIdentifier(int largeurBouton, const std::function<int(int taille)>& largeurTexte);
// Display "PARTIE": the components window (the list's width at most the panel's) over the whole
// height, or its upper half with the students display 6 pixels below it.
struct TDispositionPartiesDeGroupe {
  TRect Composantes, Eleves;
  bool AvecEleves = false;
};
TDispositionPartiesDeGroupe DispositionPartiesDeGroupe(int largeurPanneau, int hauteurPanneau, int largeurListe,
                                                       bool eleves);
// A title-and-list panel: the title at the top with its height, the list 6 pixels below it.
void DispositionTitreEtListe(int largeur, int hauteur, int hauteurTitre, TRect& titre, TRect& liste);

// ---- The groups list's selection (display "PARTIE")

// An element of the groups list: the group it belongs to and its own row, a group row (genre 1,
// the group) or a component row (genre 2 class or 3 part).
struct TElementAffGroupe {
  std::uint32_t Groupe = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool EstGroupe() const { return Genre == 1; }
};

// What the components window shows for that selection, the chosen component before given.
struct TEtatComposantesAffGroupe {
  std::uint32_t Groupe = 0;  // the current group (0: none)
  bool Message = true;       // the message "select a group"
  bool Fenetre = false;      // the components window
  bool Liste = false;        // its title and list
  std::uint8_t GenreComposante = 2;
  std::uint32_t NumeroComposante = 0;
};
TEtatComposantesAffGroupe EtatComposantesAffGroupe(const std::vector<TElementAffGroupe>& selection,
                                                   std::uint8_t genreChoisi, std::uint32_t numeroChoisi);
// The group of the students display: the first element's group (0 without a selection).
std::uint32_t GroupeElevesAffGroupe(const std::vector<TElementAffGroupe>& selection);
// Editing the lists: outside consultation, the selection designates one group (a group row
// first, then only component rows of that group).
bool EditionPermiseAffGroupe(bool consultation, const std::vector<TElementAffGroupe>& selection);
// The identify button: enabled with exactly two groups chosen, outside consultation.
bool BoutonIdentifierActifAffGroupe(std::size_t groupesChoisis, bool consultation);

// ---- Titles (keys translated by the function given)

using TTraductionAffGroupe = std::function<std::string(const std::string& cle)>;
// The groups window: "<name> - " and the groups for one selected element; a blank and the
// groups of the selection otherwise.
std::string TitreGroupesVS(std::size_t elementsSelectionnes, const std::string& nomElement,
                           const TTraductionAffGroupe& traduire);

// ---- Rows

// The components of a group: its classes, then its parts, each in name order.
std::vector<TypeAffichageComposantesDeGroupe> ComposantesDuGroupeAffGroupe(TNetBase* base, std::uint32_t groupe);
// The rows of the parts list: one per component of each chosen group, in group, class and part
// name order; the group is the first of the record's groups.
std::vector<TypeAffichageComposantesDeGroupe> PartiesDesGroupesAffGroupe(TNetBase* base,
                                                                         const std::vector<std::uint32_t>& groupes);
// The class of a component row (a part's class for a part).
std::uint32_t ClasseComposanteAffGroupe(TNetBase* base, const TypeAffichageComposantesDeGroupe& composante);

}  // namespace brevanor
