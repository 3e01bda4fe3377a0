#pragma once
// The list under the absence grid, without a widget: one main row per absence of the selected
// resources and, for a teacher, one hidden detail row per course and week it prevents, in a
// display table with three orders (the list's, by resource, a group in place order). A main
// row holds the steps not held of its group; it expands to show its detail rows, and stays
// expanded after a refill while its start place is unchanged. The replacement and subject
// texts ("+++" when the detail rows differ), whether a row can be replaced, and the letter flags.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "daily/windows/models/SaisieAbsenceModele.h"
#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

struct TLigneListeAbsences {
  std::uint8_t Deploye = 0;
  std::uint8_t Visible = 0;
  std::uint8_t AvecDetail = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t RangRessource = 0;
  std::uint32_t RangClasse = 0;
  std::uint32_t PlaceDebut = 0;
  std::uint32_t PlaceFin = 0;
  std::uint32_t LignePrincipale = 0;
  std::uint32_t Motif = 0;
  std::uint32_t DureeNonAssuree = 0;
  std::uint32_t Absence = 0;
  std::uint8_t AvecCourrier = 0;
  std::uint32_t Cours = 0;  // detail row
  TypeDomaineHebdomadaire Semaines{};
  bool EstPrincipale(std::uint32_t numero) const { return LignePrincipale == numero; }
};

class TTableLignesAbsences : public TTableAffichage<TLigneListeAbsences> {
 public:
  TTableLignesAbsences();
  // 1 the list's order (visible rows first), 2 by resource, 3 a group in place order.
  TIndexTableAffichage<TLigneListeAbsences>* Index1 = nullptr;
  TIndexTableAffichage<TLigneListeAbsences>* Index2 = nullptr;
  TIndexTableAffichage<TLigneListeAbsences>* Index3 = nullptr;
};

// The replacement of a row: the replacing teachers, and the flags 1 (detail rows differ),
// 2 (maintained), 4 (in study hall).
struct TRemplacementLigne {
  std::set<std::uint32_t> Professeurs;
  std::uint8_t Drapeaux = 0;
  friend bool operator==(const TRemplacementLigne&, const TRemplacementLigne&) = default;
};
inline constexpr std::uint8_t RemplacementsDifferents = 1, RemplacementMaintenuLigne = 2,
                              RemplacementPermanenceLigne = 4;
// The union of the detail rows' replacements in place order, flag 1 when two differ.
TRemplacementLigne UnionRemplacements(const std::vector<TRemplacementLigne>& details);
// "+++" with flag 1; else the maintained and study-hall words (when flagged), then the names,
// joined by ", ".
std::string TexteRemplacement(const TRemplacementLigne& r, const std::vector<std::string>& noms,
                              const std::string& maintenu, const std::string& permanence);

class TListeAbsencesGrilleModele {
 public:
  explicit TListeAbsencesGrilleModele(TNetBase* base) : Base(base) {}

  // The class lists show the class parts as their own rows: a class then lists its own
  // absences only, else those of its parts as well.
  bool PartiesDeClasseAffichees = false;

  // Refills the table from the absences of the resources; expanded rows stay expanded.
  void Remplir(const TRessourcesAbsence& ressources);
  std::uint32_t NombreVisibles() const;
  // The table number of row R (from 0) of the list; 0 past the visible rows.
  std::uint32_t NumeroLigne(std::uint32_t rang) const;
  const TLigneListeAbsences* Ligne(std::uint32_t rang) const { return Table.Article(NumeroLigne(rang)); }
  const TTableLignesAbsences& Lignes() const { return Table; }
  // The group's rows in place order (the main row first).
  std::vector<std::uint32_t> Groupe(std::uint32_t principale) const;
  // On a main row with detail rows, the details shown or hidden; false otherwise.
  bool BasculerDeploiement(std::uint32_t rang);

  TRemplacementLigne RemplacementLigne(std::uint32_t numero) const;
  std::string TexteRemplacementLigne(std::uint32_t numero) const;
  // The subjects' codes of the substitutes, "+++" when the detail rows differ.
  std::string TexteMatieresLigne(std::uint32_t numero) const;
  bool LigneRemplacable(std::uint32_t numero) const;
  bool MatiereModifiable(std::uint32_t numero) const;
  // The absences a main row's deletion takes: those of its resource starting from its start
  // place to its end place (none for a detail row).
  std::vector<std::uint32_t> AbsencesDeLigne(std::uint32_t numero) const;
  // Deletes them with their cancellations and standard substitutes (one order); false, and the
  // base unchanged, when refused or in consultation.
  bool SupprimerLigne(std::uint32_t numero, bool consultation, TResultatParCode** resultat = nullptr);
  // The subject of every substitute of a detail row's course on its week, or of each replaced
  // detail row of a main row; a substitute that refuses it is left as it was, the others change.
  // One transaction; false (nothing written) in consultation or when the subject cannot be chosen.
  bool ChangerMatiereLigne(std::uint32_t numero, std::uint32_t matiere, bool consultation);
  // The accompanying teachers of a main row's absence become those given (one order); false, and
  // the base unchanged, when refused or in consultation.
  bool ChangerAccompagnateursLigne(std::uint32_t numero, const std::vector<std::uint32_t>& professeurs,
                                   bool consultation, TResultatParCode** resultat = nullptr);
  // The row's dates (with the steps' hours when the base has them).
  std::string TexteIntervalleLigne(std::uint32_t numero) const;
  // The weeks a selected row gives the entry grid.
  TypeDomaineHebdomadaire SemainesLigne(std::uint32_t numero) const;

 private:
  void AjouterAbsence(const TRessourceAbsence& r, std::uint32_t absence);
  std::vector<std::uint32_t> Details(std::uint32_t principale) const;
  std::set<std::uint32_t> MatieresDetail(const TLigneListeAbsences& l) const;
  TNetBase* Base;
  TTableLignesAbsences Table;
};

}  // namespace brevanor
