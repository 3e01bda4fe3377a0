#pragma once
// The parameter choice lists without their popup: the list of the common selection dialog
// (caption, cancel button, columns, rows) for an alternation, a weighting, an election modality
// or a discipline, what each row stands for, and what the chosen row does (its record made the
// current record of its table); and the choice of a travel duration in grid steps with its
// change through the travel orders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TNetBase;

// A choice list and the value of each row (from 0): a record, or an election modality's code.
struct TChoixParametre {
  TChoixListe Liste;
  std::vector<std::uint32_t> Valeurs;
  std::vector<bool> Drapeaux;  // the weightings' flags, row by row
  // The value of the row the dialog answered (from 1); false for none (0, or past the rows).
  bool ValeurDeLigne(std::int32_t ligne, std::uint32_t& valeur) const;
};

// Alternations in code order: "code = numerator/weeks of the year"; the empty alternation left
// out, or first as "FicPrAppAucune" when the row meaning none is asked.
std::string TexteAlternanceChoix(TNetBase* base, std::uint32_t alternance);
TChoixParametre ListeChoixAlternances(TNetBase* base, bool avecAucune);
// Weightings: the rows the caller prepared (a weighting, 0 for none, and its flag); the name
// of each, "FicPrAppAucune" for 0. In the coloured form a weighting's row shows a square, green
// for a set flag and red otherwise, 2 to 32 pixels inside the left edge and 4 inside the top and
// bottom, and its name from 34 pixels.
TChoixParametre ListeChoixPonderations(TNetBase* base, const std::vector<std::pair<std::uint32_t, bool>>& lignes);
inline constexpr std::int32_t MargeNomPonderationCouleur = 34;
inline constexpr std::uint32_t CouleurPonderationMarquee = 0x00A000, CouleurPonderationNonMarquee = 0x0000FF;
TRect CarrePonderation(const TRect& cellule);
// Election modalities 0 to 5, their codes as values.
TChoixParametre ListeChoixModalitesElection();
// Disciplines in label order, code and label.
TChoixParametre ListeChoixDisciplines(TNetBase* base);
// The chosen row's record made the current record of the table (the alternations', the
// weightings', the disciplines'); false when no row was chosen.
bool AppliquerChoixAlternance(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne);
// The weighting of the row chosen (0 for the none row), made current when it is one; false
// when no row was chosen.
bool AppliquerChoixPonderation(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne,
                               std::uint32_t& ponderation);
bool AppliquerChoixDiscipline(TNetBase* base, const TChoixParametre& choix, std::int32_t ligne);

// The travel duration: the steps offered (0 to one day in the base's grid steps) and the one
// preselected; the chosen steps applied: 0 cancelled (a negative choice), 1 the same duration
// (no order), 4 changed, 2 refused (the refusal shown).
struct TChoixDureeTrajet {
  std::int32_t Maximum = 0;
  std::int32_t Courant = 0;
};
inline constexpr std::int32_t DureeTrajetAnnulee = 0, DureeTrajetInchangee = 1, DureeTrajetRefusee = 2,
                              DureeTrajetModifiee = 4;
TChoixDureeTrajet PreparerDureeTrajet(TNetBase* base, double duree);
std::int32_t AppliquerDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, std::int32_t pas);

}  // namespace brevanor
