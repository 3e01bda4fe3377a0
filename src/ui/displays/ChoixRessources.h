#pragma once
// The resource choices built on the common selection dialog: the free-resource dialog of the
// course sheet's resource lists (ChoisirRessourceLibre) and the resource-choice dialog of the
// planning window (ChoisirRessourcesPlanning), each the dialog prepared for a resource kind
// with its caption, columns and painters (models/ChoixRessources.h decides them).
//
// The dialog's rows are the selection list's (TypeLigneSelection): the painters read
// Disponible (available), Selectionnable (free), EstPartition (a partition's heading row),
// Conformite (compatibility), ComparaisonEffectif (the seat difference), Marque (a room's
// text in red), Coche (the "+" mark), ContraintesEnfreintes (the diagnostic set),
// RangCalendrier, PlacesLibres (the most occurrences) and Poids (the occurrences chosen).
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "model/timetable/ServicesFicheCours.h"
#include "ui/displays/models/ChoixRessources.h"
#include "ui/kit/models/Rectangle.h"

class QWidget;

namespace brevanor {

class TFicheSelection;
class TNetBase;
class TZoKCustomList;
class TContexteDialoguesCours;

// The module's state, kept by its owner for the module's life: the flag of each resource kind
// whose dialog is open, the second course sheet record (worked on when a list control asks).
struct TEtatChoixRessources {
  std::array<bool, 5> DialogueOuvert{};
  TypeFicheCours FicheSecondaire;
};

// What a free-resource choice reads beside the dialog.
struct TDemandeChoixLibre {
  std::uint8_t Genre = 0;  // 0 teacher ... 4 room
  std::function<bool()> Validation;
  // The list control of the course sheet asking (none: the course sheet window itself), and
  // the window the dialog is shown beside when there is no control.
  QWidget* Controle = nullptr;
  QWidget* FenetreFicheCours = nullptr;
  // The sheet worked on with a control: the asking dialog's own (nil: the module's second
  // record).
  const TypeFicheCours* FicheControle = nullptr;
  // The course sheet window's flag that keeps one selection.
  bool SelectionUnique = false;
  // The kind's compatibility column is on.
  bool ColonneCompatibilite = false;
};

// The free-resource dialog: prepared for genre + 2, captioned, given its columns and shown;
// its modal result (1 OK).
int ChoisirRessourceLibre(TFicheSelection& dialogue, TContexteDialoguesCours& contexte, TEtatChoixRessources& etat,
                          const TDemandeChoixLibre& d);
// The planning's choice of several resources (multiple: several may be chosen).
// The dialog's caption and cancel text are the keys given, when given, else the genre's choice
// title and "WinLibreBoutonFermer".
struct TLibellesChoix {
  std::string CleTitre, CleFermer;
};
int ChoisirRessourcesPlanning(TFicheSelection& dialogue, TEtatChoixRessources& etat, std::uint8_t genre, bool multiple,
                              std::function<bool()> validation, const TLibellesChoix& libelles = {});
// The same choice of several resources of the genre over the base, the dialog made for it: the
// resources picked (genre, number; a partition's heading is none) when accepted, nothing when
// cancelled or without a base.
std::optional<std::vector<std::pair<std::uint8_t, std::uint32_t>>> ChoisirRessourcesPlanningDeBase(
    TNetBase* base, TEtatChoixRessources& etat, std::uint8_t genre, const TLibellesChoix& libelles = {});
// The columns of a description given to the dialog's list, each with its painter (and the
// occurrences edit, which opens the list to in-place editing on that column); the header
// painter on the columns that keep it when enTete is set; the sheet's mode and placed
// courses decide the occurrences cell's background.
void InstallerColonnesChoix(TFicheSelection& dialogue, const std::vector<TColonneChoix>& colonnes,
                            std::uint8_t genre, bool enTete, bool compatibilite, std::uint8_t contexteFiche,
                            bool coursPlace);
// The font of a column title of those lists: Arial, regular, 12 pixels high, made smaller (down
// to 7) while the title is wider than the cell, so that a narrow column shows its whole title.
QFont PoliceEnTeteChoix(const QString& titre, int largeur);

}  // namespace brevanor
