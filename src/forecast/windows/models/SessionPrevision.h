#pragma once
// The state the forecast windows share for one open base: the MEF the detail window shows,
// the MEF list's edit buffer and sort columns, and whether the list must be rebuilt. Kept in
// the base's application context, so that each base (and each test) has its own.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/resources/models/ListeMEF.h"

namespace brevanor {

class TNetBase;
class TTablePreparation;
class TInfosAffichageClassePrev;
class TTableTRMD;
class TCoutStructures;

struct TSessionPrevision {
  // The MEF of the detail window and of the services print, sorted.
  std::set<std::uint32_t> MEFsDuDetail;
  // The values being typed on the MEF list: the first selected row's, or cleared.
  TypeLigneListeMEF TamponMEF;
  // The column the MEF list is sorted on, and the MEF list print's.
  std::uint8_t ModeTriListeMEF = ColMEFLibelle;
  std::uint8_t ModeTriImpressionMEF = ColMEFLibelle;
  // An edit changed what the MEF list shows: its contents are to be rebuilt and sorted again.
  bool MEFAReconstruire = false;
  // The removal of unused services cleans every MEF of the base (else the detail's MEF): the
  // last choice, kept.
  bool TousLesMEFs = false;
  // The service preparation: switched-off services shown, the column its list is sorted on,
  // its window being the current display, and its table while the window shows it.
  bool AfficherServicesDesactives = true;
  std::string ColonneTriPreparation = "ColMatiereService";
  bool FenetrePreparationOuverte = false;
  std::shared_ptr<TTablePreparation> TablePreparation;
  // The forecast structure window: the level the forecast windows and the structure print
  // show (0: none chosen yet), the subject display mode (0 code, 1 label, 2 both), the detail
  // shown. Whether the structures are counted by forecast class is the base's own setting.
  std::uint32_t NiveauCourant = 0;
  std::uint8_t ModeAffichageMatiereStructure = 0;
  bool StructureDeployee = true;
  // The automatic calculation of the number of structures: only the rows without a number.
  bool CalculUniquementLignesVides = false;
  // The forecast class list's logic with its selection, kept while the base is open (the list
  // window attaches to it; the services display reads its selection).
  std::shared_ptr<TInfosAffichageClassePrev> InfosClassesPrev;
  // The needs against means while their window is entered (computed on each refresh).
  std::shared_ptr<TTableTRMD> TableTRMD;
  // The width class of the needs against means window's display area (its print follows it).
  std::uint8_t ClasseLargeurTRMD = 4;
  // The cost of the structures: the chosen family and levels and the computed table, while the
  // cost window holds them.
  std::shared_ptr<TCoutStructures> CoutStructures;
  // The level the class service summary shows (0: the classes without level), which its print
  // prints.
  std::uint32_t NiveauPreparation = 0;
  // The subject family the alignment list sorts its subjects by (0: by label).
  std::uint32_t FamilleTriAlignement = 0;
  // The alignment list's level (0 every level, -1 a free selection of classes, else the level)
  // and the classes it shows by display rank, kept across its entries and its two displays.
  std::int32_t NiveauAlignement = 0;
  std::vector<std::uint32_t> ClassesAlignement;
};

// The base's state, made when missing; a scratch state without a base.
TSessionPrevision& SessionPrevision(TNetBase* base);

}  // namespace brevanor
