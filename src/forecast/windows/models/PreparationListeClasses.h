#pragma once
// The rules of the preparation work group's class list, apart from the list itself: which
// class columns show, the transfer block and its date label, the requests the list answers
// (modify, delete, extend the selection), the layout of its panels and the transfer of the
// forecast classes and services the button starts, through a seam the transfer installs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brevanor {

class TNetBase;

// The columns' visibility on the class display (genre 3): the calendar column only when the
// base has more than one calendar, the headcount only for work groups of kind 1 or 3. Other
// displays change neither.
struct TVisibiliteColonnesPreparation {
  std::optional<bool> Calendrier, Effectif;  // none: left as it is
};
TVisibiliteColonnesPreparation VisibiliteColonnesPreparation(std::uint8_t genreAffichage, std::uint32_t nombreCalendriers,
                                                             std::uint8_t typeGroupe);

// The transfer block: shown only when the structures are counted by forecast class; its label
// only once a transfer was made (date above 0), with "FicPreparationListeClasseDerniereRecup"
// filled with the date and time (empty otherwise).
struct TEtatRecuperationClasses {
  bool BlocVisible = false, LibelleVisible = false;
  std::string Libelle;
};
TEtatRecuperationClasses EtatRecuperationClasses(bool parClassePrev, double dateDerniereRecuperation);
// The date in the short date format and the time as hours, minutes and seconds.
std::string TexteDateHeureRecuperation(double date);

// The base's forecast preferences the window reads: the calculation mode (by forecast class)
// and the date of the last transfer (0: never). False and 0 without a product base.
bool StructuresParClassePrev(TNetBase* base);
double DateDerniereRecuperation(TNetBase* base);

// The list's requests, the base open for consultation only refusing every change.
bool ModificationClassePermise(bool consultation, bool ligneDeClasse);
bool SuppressionClassesPermise(bool consultation, std::uint32_t classesSelectionnees);
// A row may always be selected alone, or while no class is selected; a selection is extended
// (Shift or Ctrl held) only by a class of the level of the classes already selected.
bool SelectionClassePermise(std::uint32_t classesSelectionnees, bool extension, std::uint32_t niveauSelection,
                            std::uint32_t niveauLigne);

// The panels laid out in a window of that size: the title on top (its height + 5), the
// transfer block at the bottom (button height + 5, plus label height + 5 when the label
// shows), the list between; in the block the button takes the list's left and width, 5 pixels
// from the top, the label 5 pixels below the button.
struct TRectPreparation {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  bool operator==(const TRectPreparation&) const = default;
};
struct TDispositionPreparationClasses {
  TRectPreparation Titre, Liste, Bloc, Bouton, Libelle;
};
struct TMesuresPreparationClasses {
  int Largeur = 0, Hauteur = 0, HauteurTitre = 0, HauteurBouton = 0, HauteurLibelle = 0;
  bool BlocVisible = false, LibelleVisible = false;
};
TDispositionPreparationClasses DisposerPreparationClasses(const TMesuresPreparationClasses& m);

// The transfer of the forecast classes and services into the base: the transfer installs
// itself here (none: not built in this version). It returns whether it ran.
using TRecuperationClassesPrev = std::function<bool()>;
TRecuperationClassesPrev& RecuperationClassesEtServicesPrev();
// Runs the installed transfer; without one, nothing runs and the message is the program's
// "not available in this version" notice naming the command.
struct TResultatRecuperationClasses {
  bool Faite = false;
  std::string Message;  // empty when the transfer ran
};
TResultatRecuperationClasses RecupererClassesEtServicesPrev(const std::string& commande);

}  // namespace brevanor
