#pragma once
// The teaching of one teacher, as the teaching window shows it and the printed teacher sheet
// reads it: the teaching table (one line per subject, taught groups, classes and parts, and
// weighting coefficient, with head counts, weekly hours and the extra hours the weighting
// gives), its totals, the teacher's complementary activities (AHE) and the overtime (HSA)
// with its formula; the post's choice lists with the rule that selects the stored value. Views
// only: nothing here writes to the base, and a teacher without administrative record reads as
// one with an empty record (none is made by looking).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;

// One line of the teaching table.
struct TLigneEnseignementProfesseur {
  std::uint32_t Matiere = 0;
  // The course's first group, class or class part (0 when none).
  std::uint32_t Classe = 0, Groupe = 0, Partie = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t Effectif = 0;
  double Coefficient = 1;
  std::uint32_t Ponderation = 0;
  std::string Cle;          // "G3, C1, P7": the taught groups, classes and parts by number
  std::string Noms;         // their names, parts in the user's part-name format
  std::string NomsComplets; // the same with the parts in their full form (class and part)
  TDuree HEns;              // weekly hours taught
  TDuree HPond;             // extra hours given by the weighting: HEns x coefficient - HEns
};

// Widths of the line's texts (characters).
inline constexpr std::size_t LongueurTextesEnseignement = 150;

// What the computation reads besides the base.
struct TOptionsEnseignementProfesseur {
  // The service displays' zero-weighting option: a course weighted 0 makes a line.
  bool AfficherPonderationNulle = true;
  // The user's part-name format (TAccesPartiesDeClasse::GetNomFormate).
  std::int32_t FormatNomPartie = 0;
  // The feature setting "GestionAHE": bit 0 AHE_A (the discharge counts in the HSA), bit 1
  // AHE_E (the AHE counts).
  std::uint8_t GestionAHE = 0;
};

// A choice list of the post: its items (text, number) and the item holding the stored value
// (-1: none).
struct TChoixPoste {
  std::vector<std::pair<std::string, std::uint32_t>> Items;
  std::int32_t Selection = -1;
  // The number of item i; 0 outside the list.
  std::uint32_t Numero(std::int32_t i) const;
};
// The item holding the value; -1 when none does.
std::int32_t ItemDeValeur(const TChoixPoste& choix, std::uint32_t valeur);

class TEnseignementProfesseur {
 public:
  // Rebuilds everything for the teacher (nothing for a missing one); the choice lists only
  // when asked.
  void Calculer(TNetBase* base, std::uint32_t professeur, const TOptionsEnseignementProfesseur& options,
                bool avecChoix = true);
  // Only the teaching table and its totals; the AHE relations.
  void CalculerHeuresEnseignement(TNetBase* base, std::uint32_t professeur,
                                  const TOptionsEnseignementProfesseur& options);
  void CalculerActivitesComplementaires(TNetBase* base, std::uint32_t professeur);
  // The post's choice lists, each with the teacher's value selected.
  void RemplirChoix(TNetBase* base, std::uint32_t professeur);

  // The lines in display order (subject number, names, coefficient).
  std::vector<TLigneEnseignementProfesseur> Lignes;
  TDuree TotalHeuresEnseignement, TotalHeuresPonderation;
  // The teacher's AHE relations, in their table's order.
  std::vector<std::uint32_t> RelationsAHE;
  // The teacher's values read for the sheet.
  TDuree QuotiteService, DureeComplementaireService, OccupationPonderee, AHE, Decharge, HSA;
  std::string Commentaire;
  TChoixPoste Disciplines, Fonctions, NaturesSupport, Statuts, Supports, EtablissementsVS;

  // The texts of the sheet: the contribution and the complementary duration in hours and
  // minutes, the HSA line, the HSA's formula and its values.
  std::string TexteApport() const;
  std::string TexteDureeComplementaire() const;
  std::string TexteHSA() const;
  std::string TexteDefinitionHSA() const;
  std::string TexteDefinitionHSASuite() const;
  // The cells of the detail list (columns "1" to "7") of line l; of the totals list
  // ("8" to "12"); of the AHE lists ("1a", "2a" of relation r; "3a", "4a").
  std::string TexteDetail(TNetBase* base, std::size_t l, std::int32_t colonne) const;
  std::string TexteTotal(std::int32_t colonne) const;
  std::string TexteAHE(TNetBase* base, std::size_t r, std::int32_t colonne) const;
  std::string TexteTotalAHE(std::int32_t colonne) const;

 private:
  TOptionsEnseignementProfesseur Options;
};

// Overtime: weighted occupation less the service quota, plus the AHE (AHE_E) and the discharge
// (AHE_A) as the setting holds.
TDuree CalculerHSA(TDuree occupationPonderee, TDuree quotiteService, TDuree ahe, TDuree decharge,
                   std::uint8_t gestionAHE);
// The HSA line: within one minute of zero complete; at most minus one minute incomplete with
// the value in brackets; else the value.
std::string TexteLigneHSA(TDuree hsa);
// A duration in hours and minutes.
std::string HeuresEtMinutes(TDuree duree);

}  // namespace brevanor
