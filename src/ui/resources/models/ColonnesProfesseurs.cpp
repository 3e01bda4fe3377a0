/*
 * Gives the columns of the teachers' list their text, sort number, emptiness test and entry
 * handling, through one table indexed by column number. The public functions look up the table
 * entry and apply it to a row object, which carries the base, the current teacher and the typed
 * text. Values come from the teacher's record or from the row's services. Sort numbers are built
 * so that comparing integers gives the order, in places by packing several fields into one number
 * or by changing the sign. Calls about another teacher swap the row's teacher for the length of
 * the call.
 */
#include "ui/resources/models/ColonnesProfesseurs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"
#include "platform/Nombres.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/RoutinesListes.h"

namespace brevanor {

// Without a base or a teacher the count is 0. The genre is reduced to a yes or no: 1 asks for one
// kind of council, any other value for the other kind.
std::int32_t TServicesColonnesProfesseursBase::NombreConseils(std::uint32_t professeur, std::uint8_t genre) {
  if (Base == nullptr || professeur == 0) return 0;
  TSourceConseilsProfesseurBase source(Base, professeur);
  return NombreConseilsProfesseur(source, PeriodeConseil, genre == 1);
}

// A row without services gets one shared default object, so the column functions can call Servir()
// without testing for null.
IServicesColonnesProfesseurs& TLigneColonnesProfesseurs::Servir() {
  static IServicesColonnesProfesseurs aucun;
  return Services != nullptr ? *Services : aucun;
}

namespace {

using L = TLigneColonnesProfesseurs;
using T = TexteProfesseur;

// Reads the record again on each call, which is why functions that need several fields keep the
// result in a local.
TypeProfesseur cpArticle(L& l) {
  TypeProfesseur p;
  TAccesProfesseurs::LireArticle(l.Base, l.Professeur, p);
  return p;
}
std::string cpTexte(L& l, T champ) { return TAccesProfesseurs::Texte(l.Base, l.Professeur, champ); }
// Durations are held in days; 0.0625 day (1 h 30) gives 5400. Rounding matters because a fraction
// such as 1/24 has no exact double and truncation could lose a second.
std::int32_t cpSecondes(double jours) { return static_cast<std::int32_t>(std::lround(jours * 86400.0)); }
// Uses the base's own duration format when there is a context, and plain hours and minutes when
// there is none.
std::string cpDuree(L& l, double jours) {
  std::string texte;
  if (l.Base != nullptr && l.Base->Contexte() != nullptr)
    TOutilDuree::FormaterDuree(*l.Base->Contexte(), TDuree(jours), texte);
  else
    TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(jours), texte);
  return texte;
}
// The order's value is a view on ValeurSaisie, not a copy, so the typed text has to stay unchanged
// until the order returns.
bool cpModifier(L& l, const char* ordre, const char* parametre) {
  const TParametreOrdre valeurs[] = {{parametre, std::string_view(l.ValeurSaisie)}};
  return ModifierProfesseurNumero(l.Base, l.Professeur, ordre, valeurs);
}
// Serves as the emptiness test of columns that are never empty, which keeps a sort number of 0
// from being taken for a missing value.
bool cpFaux(L&) { return false; }

// ---- Texts

std::string cpCivilite(L& l) { return cpTexte(l, T::Civilite); }
std::string cpNom(L& l) { return cpTexte(l, T::Nom); }
std::string cpPrenom(L& l) { return cpTexte(l, T::Prenom); }
std::string cpFamille(L& l) { return l.Servir().NomFamille(l.Professeur); }
std::string cpDemiPension(L& l) { return TexteDemiPensionProfesseur(l, false); }
std::string cpAbreviation(L& l) { return cpTexte(l, T::AbreviationNom); }
std::string cpQuotite(L& l) { return cpTexte(l, T::QuotiteService); }
std::string cpQuotiteAnnuelle(L& l) { return cpTexte(l, T::QuotiteAnnuelle); }
std::string cpOccupation(L& l) { return l.Servir().TexteOccupation(l.Professeur); }
std::string cpPonderee(L& l) { return cpDuree(l, TAccesProfesseurs::GetOccupationPonderee(l.Base, l.Professeur)); }
std::string cpAHE(L& l) { return cpDuree(l, TAccesProfesseurs::GetAHE(l.Base, l.Professeur)); }
std::string cpDecharge(L& l) { return cpDuree(l, TAccesProfesseurs::GetDecharge(l.Base, l.Professeur)); }
// Both 0 and the base's own empty discipline mean that none is set, and give an empty cell.
std::string cpDiscipline(L& l) {
  const std::uint32_t discipline = cpArticle(l).Discipline;
  if (discipline == 0 || discipline == TDiscipline::NumeroVide(l.Base)) return {};
  return TDiscipline::GetNomEtLibelle(l.Base, discipline, " ");
}
std::string cpMaxHeures(L& l) { return cpTexte(l, T::MaxHeures); }
std::string cpJoursEcourtes(L& l) { return cpTexte(l, T::JoursEcourtes); }
std::string cpDemiJourneesTravaillees(L& l) { return cpTexte(l, T::MaxDemiJourneesTravailles); }
std::string cpJoursLibres(L& l) { return cpTexte(l, T::JoursLibres); }
std::string cpStatut(L& l) { return cpTexte(l, T::Statut); }
std::string cpAbsences(L& l) { return std::to_string(TAccesProfesseurs::GetDemiJourneesAbsence(l.Base, l.Professeur)); }
// For columns that have a sort number but no text from here.
std::string cpVide(L&) { return {}; }
std::string cpInfos(L& l) { return cpTexte(l, T::Infos); }
std::string cpHSMax(L& l) { return cpTexte(l, T::MaxHeuresServices); }
std::string cpHeuresP1(L& l) { return cpTexte(l, T::NombreHeuresP1); }
std::string cpClasses(L& l) { return l.Servir().ClassesDuProfesseur(l.Professeur); }
std::string cpEmail(L& l) { return cpTexte(l, T::EMail); }
// The column number is a template argument so that each instance is a plain function fitting the
// table, where a lambda with a capture would not. It is passed on to the services, so it has to
// equal the index of the table entry that uses it.
template <std::int32_t Colonne>
std::string cpAdministratif(L& l) { return l.Servir().TexteAdministratif(l.Professeur, Colonne); }
std::string cpSalleRencontre(L& l) { return l.Servir().SalleRencontre(l.Professeur); }
std::string cpNomEtPrenom(L& l) { return TAccesProfesseurs::GetNomFormate(l.Base, l.Professeur, 2); }
std::string cpNomGEP(L& l) { return l.Servir().NomProfesseurGEP(l.Professeur, 0); }
std::string cpPrenomGEP(L& l) { return l.Servir().NomProfesseurGEP(l.Professeur, 1); }
std::string cpTOP(L& l) { return TexteTaux(l.Servir().TauxOccupation(l.Professeur)); }
std::string cpMatierePref(L& l) { return cpTexte(l, T::MatierePref); }

// The counter is chosen by a pointer to member, so one template serves the statistics columns 10
// and 12 to 16. The text is the average per week.
template <std::int32_t TStatistiquesProfesseur::*Champ>
std::string cpMoyenne(L& l) {
  const TStatistiquesProfesseur s = l.Servir().Statistiques(l.Professeur);
  return TexteMoyenneStatistique(s.*Champ, s.Semaines);
}
// Sorts on the raw total, while the cell shows the average; the two orders agree between teachers
// who have the same number of weeks.
template <std::int32_t TStatistiquesProfesseur::*Champ>
std::int32_t cpTotal(L& l) { return l.Servir().Statistiques(l.Professeur).*Champ; }
// Cumulated gap steps: the two counters per week, as a duration of that many steps.
double cpPasCumulesParSemaine(L& l) {
  const TStatistiquesProfesseur s = l.Servir().Statistiques(l.Professeur);
  // Avoids a division by zero when no week is counted.
  if (s.Semaines == 0) return 0;
  // The cast comes before the division so that part steps are kept: 7 steps over 2 weeks give 3.5,
  // not 3.
  return static_cast<double>(s.PasTrous1 + s.PasTrous2) / s.Semaines;
}
// No counted week gives an empty cell rather than a zero. Without a context the text is empty too,
// since the length of a step comes from there.
std::string cpTrouCumul(L& l) {
  if (l.Servir().Statistiques(l.Professeur).Semaines == 0) return {};
  std::string texte;
  if (l.Base != nullptr && l.Base->Contexte() != nullptr)
    TOutilDuree::FormaterNombreDePas(*l.Base->Contexte(), cpPasCumulesParSemaine(l), texte);
  return texte;
}
// Turns the same weekly average into seconds, so the sort follows the duration shown.
std::int32_t cpTrouCumulSecondes(L& l) {
  if (l.Base == nullptr || l.Base->Contexte() == nullptr) return 0;
  return cpSecondes(TOutilDuree::PasVersDuree(*l.Base->Contexte(), cpPasCumulesParSemaine(l)).Valeur());
}

// ---- Numbers

std::int32_t cpNQuotite(L& l) { return cpSecondes(cpArticle(l).QuotiteService); }
// Scaled by 1440 where the weekly quota uses 86400: a stored 25 gives 36000. The two columns' sort
// numbers are therefore on different scales and cannot be compared with each other.
std::int32_t cpNQuotiteAnnuelle(L& l) {
  return static_cast<std::int32_t>(std::lround(cpArticle(l).QuotiteAnnuelle * 1440.0));
}
std::int32_t cpNOccupation(L& l) { return l.Servir().OccupationSecondes(l.Professeur); }
std::int32_t cpNPonderee(L& l) { return cpSecondes(TAccesProfesseurs::GetOccupationPonderee(l.Base, l.Professeur)); }
std::int32_t cpNAHE(L& l) { return cpSecondes(TAccesProfesseurs::GetAHE(l.Base, l.Professeur)); }
std::int32_t cpNDecharge(L& l) { return cpSecondes(TAccesProfesseurs::GetDecharge(l.Base, l.Professeur)); }
std::int32_t cpNHSA(L& l) { return cpSecondes(ServiceHSAProfesseur(l)); }
// Packs three limits so that the day counts first, then the morning, then the afternoon: 6, 4 and
// 3 give 6403. The order holds as long as the morning stays below 10 and the afternoon below 100.
std::int32_t cpNMaxHeures(L& l) {
  const TypeProfesseur p = cpArticle(l);
  return static_cast<std::int32_t>(p.MaxHeuresParJour * 1000 + p.MaxHeuresMatin * 100 + p.MaxHeuresApresMidi);
}
// A half of the day counts only if both its number of days and its hours are set. Mornings of 2
// days and 3 hours give 23000, afternoons of 1 day and 4 hours add 104, in all 23104. With neither
// half set the result is 0, which the column treats as no value.
std::int32_t cpNJoursEcourtes(L& l) {
  const TypeProfesseur p = cpArticle(l);
  std::int32_t n = 0;
  if (p.JoursEcourtesMatin != 0 && p.HeuresEcourteesMatin != 0)
    n += static_cast<std::int32_t>(p.JoursEcourtesMatin * 10000 + p.HeuresEcourteesMatin * 1000);
  if (p.JoursEcourtesApresMidi != 0 && p.HeuresEcourteesApresMidi != 0)
    n += static_cast<std::int32_t>(p.JoursEcourtesApresMidi * 100 + p.HeuresEcourteesApresMidi);
  return n;
}
// The sign is reversed so that higher limits give lower numbers, mornings before afternoons: 4 and
// 3 give -403.
std::int32_t cpNDemiJourneesTravaillees(L& l) {
  const TypeProfesseur p = cpArticle(l);
  return -(100 * static_cast<std::int32_t>(p.MaxMatinsTravailles)) - static_cast<std::int32_t>(p.MaxApresMidisTravailles);
}
std::int32_t cpNJoursLibres(L& l) {
  const TypeProfesseur p = cpArticle(l);
  // A stored 8 counts as 0 here. Thus 2 days and 1 half day give -210, while 8 and 8 give 0, the
  // number that sorts last in this column.
  const auto v = [](std::uint32_t x) { return x == 8 ? 0 : static_cast<std::int32_t>(x); };
  return -(100 * v(p.JoursLibresGarantis)) - 10 * v(p.DemiJoursLibresGarantis);
}
// An emptiness test, so it answers true when the mark is not to be shown.
bool cpNeTravaillePasEnDemiJournees(L& l) { return cpArticle(l).TravailEnDemiJournee == 0; }
// Subtracting puts larger counts first in ascending order: 3 absences give ValeurTriAbsente - 3,
// and no absence gives ValeurTriAbsente itself.
std::int32_t cpNAbsences(L& l) {
  return ValeurTriAbsente - static_cast<std::int32_t>(TAccesProfesseurs::GetDemiJourneesAbsence(l.Base, l.Professeur));
}
std::int32_t cpNConseils(L& l) { return ValeurTriAbsente - l.Servir().NombreConseils(l.Professeur, 0); }
// Same reversal as for the absences, with the maximum taken in seconds.
std::int32_t cpNHSMax(L& l) { return ValeurTriAbsente - cpSecondes(cpArticle(l).MaxHeuresServices); }
bool cpPasRemplacant(L& l) { return cpArticle(l).RemplacantPotentiel == 0; }
template <std::int32_t Colonne>
std::int32_t cpNAdministratif(L& l) { return l.Servir().NombreAdministratif(l.Professeur, Colonne); }
// Negated so that the highest rate comes first in ascending order: 85 % sorts as -85.
std::int32_t cpNTOP(L& l) { return -l.Servir().TauxOccupation(l.Professeur); }
std::int32_t cpNTOPRencontre(L& l) { return -TauxOccupationRencontres(l); }
std::int32_t cpNPublication(L& l) { return l.Servir().EtatPublication(l.Professeur); }
std::int32_t cpNEvaluation(L& l) { return l.Servir().Statistiques(l.Professeur).Evaluation; }
std::int32_t cpNZero(L&) { return 0; }

// ---- Entries

bool cpAppliquerNom(L& l) { return cpModifier(l, "TOrdreModifierNomProfesseur", "Nom"); }
bool cpAppliquerPrenom(L& l) { return cpModifier(l, "TOrdreModifierPrenomProfesseur", "Prenom"); }
bool cpAppliquerAbreviation(L& l) { return cpModifier(l, "TOrdreModifierAbreviationNomProfesseur", "AbreviationNom"); }
bool cpAppliquerInfos(L& l) { return cpModifier(l, "TOrdreModifierInfosProfesseur", "Infos"); }
bool cpAppliquerEmail(L& l) { return cpModifier(l, "TOrdreModifierEmailProfesseur", "Email"); }
// On the creation row the name is kept until the first name is typed.
bool cpCreerNom(L& l) {
  // Nothing is created yet: the typed name only waits in the row, and the row's teacher does not
  // change.
  l.NomCreation = l.ValeurSaisie;
  return true;
}
// The first name creates the teacher with the name kept; the new teacher is the row's.
bool cpCreerPrenom(L& l) {
  // On failure the kept name is not cleared, so the first name can be entered again without
  // retyping the name.
  if (!CreerProfesseur(l.Base, l.NomCreation, l.ValeurSaisie, true)) return false;
  // Has to follow the creation directly, while the base's current teacher is still the new one.
  l.Professeur = TAccesProfesseurs::NumeroCourant(l.Base);
  // Emptied so that the next creation does not start with this teacher's name.
  l.NomCreation.clear();
  return true;
}

using D = TDescriptionColonneProfesseur;
constexpr std::uint16_t G = AlignementGauche, C = AlignementCentre, R = AlignementDroite;

// A column of text with its sort on the text.
constexpr D cpT(std::uint16_t a, std::string (*t)(L&), std::uint8_t edition) {
  // With neither number nor emptiness test, the text alone decides both the sort and whether the
  // cell is empty.
  return D{a, t, nullptr, nullptr, nullptr, nullptr, edition, 0, 0};
}
// A column with a number that never reads as empty (a 0 sorts as 0).
constexpr D cpN(std::uint16_t a, std::string (*t)(L&), std::int32_t (*n)(L&), std::uint8_t edition) {
  // The explicit test that always says no is the sole difference from cpN0.
  return D{a, t, n, &cpFaux, nullptr, nullptr, edition, 0, 0};
}
// A column with a number whose 0 sorts after every other value.
constexpr D cpN0(std::uint16_t a, std::string (*t)(L&), std::int32_t (*n)(L&), std::uint8_t edition) {
  return D{a, t, n, nullptr, nullptr, nullptr, edition, 0, 0};
}
// A text typed in the cell.
constexpr D cpSaisie(std::string (*t)(L&), bool (*appliquer)(L&), std::uint32_t longueur, bool obligatoire = false,
                     bool (*creer)(L&) = nullptr) {
  // Only the name and first name pass a creation function, because a teacher is created from these
  // two. Only the name is marked as required.
  return D{G, t, nullptr, nullptr, creer, appliquer, EditionTexte, longueur, static_cast<std::uint8_t>(obligatoire)};
}
// A check mark: sorted on its emptiness.
constexpr D cpCoche(bool (*vide)(L&), std::uint8_t edition) {
  return D{G, nullptr, nullptr, vide, nullptr, nullptr, edition, 0, 0};
}

}  // namespace

// The index is the column number and has to follow the order of ColonnesProfesseurs; the numbers
// in the margin are only a reading aid. Entry 27 is written out in full because it sorts on its
// text yet never counts as empty. Entry 47 shows words but sorts on the signed hours also used by
// 20. Entries 57 to 59 have no text function, and 58 and 59 give the same sort number for every
// teacher.
const std::array<TDescriptionColonneProfesseur, NombreColonnesProfesseurs> DescriptionsColonnesProfesseurs{{
    /* 0 */ D{G, nullptr, nullptr, nullptr, nullptr, nullptr, EditionSpecifique, 0, 0},
    /* 1 */ cpT(G, &cpCivilite, EditionChoixListe),
    /* 2 */ cpSaisie(&cpNom, &cpAppliquerNom, 30, true, &cpCreerNom),
    /* 3 */ cpSaisie(&cpPrenom, &cpAppliquerPrenom, 16, false, &cpCreerPrenom),
    /* 4 */ cpT(G, &cpFamille, EditionSpecifique),
    /* 5 */ cpT(G, &cpDemiPension, EditionSpecifique),
    /* 6 */ cpSaisie(&cpAbreviation, &cpAppliquerAbreviation, 5),
    /* 7 */ cpN(R, &cpQuotite, &cpNQuotite, EditionDuree),
    /* 8 */ cpN(R, &cpQuotiteAnnuelle, &cpNQuotiteAnnuelle, EditionDuree),
    /* 9 */ cpN(R, &cpOccupation, &cpNOccupation, EditionAucune),
    /* 10 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::Trous>, &cpTotal<&TStatistiquesProfesseur::Trous>,
                 EditionAucune),
    /* 11 */ cpN(R, &cpTrouCumul, &cpTrouCumulSecondes, EditionAucune),
    /* 12 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::TrousDemiHeure>,
                 &cpTotal<&TStatistiquesProfesseur::TrousDemiHeure>, EditionAucune),
    /* 13 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::Trous1h>, &cpTotal<&TStatistiquesProfesseur::Trous1h>,
                 EditionAucune),
    /* 14 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::TrousNh>, &cpTotal<&TStatistiquesProfesseur::TrousNh>,
                 EditionAucune),
    /* 15 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::CoursIsoles>,
                 &cpTotal<&TStatistiquesProfesseur::CoursIsoles>, EditionAucune),
    /* 16 */ cpN(R, &cpMoyenne<&TStatistiquesProfesseur::DemiJours>, &cpTotal<&TStatistiquesProfesseur::DemiJours>,
                 EditionAucune),
    /* 17 */ cpN(R, &cpPonderee, &cpNPonderee, EditionAucune),
    /* 18 */ cpN(R, &cpAHE, &cpNAHE, EditionDetailDuree),
    /* 19 */ cpN(R, &cpDecharge, &cpNDecharge, EditionDetailDuree),
    /* 20 */ cpN(R, &TexteHSACourant, &cpNHSA, EditionAucune),
    /* 21 */ cpT(G, &cpDiscipline, EditionChoixListe),
    /* 22 */ cpN0(C, &cpMaxHeures, &cpNMaxHeures, EditionSpecifique),
    /* 23 */ cpN0(C, &cpJoursEcourtes, &cpNJoursEcourtes, EditionSpecifique),
    /* 24 */ cpN0(C, &cpDemiJourneesTravaillees, &cpNDemiJourneesTravaillees, EditionSpecifique),
    /* 25 */ cpN0(C, &cpJoursLibres, &cpNJoursLibres, EditionSpecifique),
    /* 26 */ cpCoche(&cpNeTravaillePasEnDemiJournees, EditionSpecifique),
    /* 27 */ D{G, &cpStatut, nullptr, &cpFaux, nullptr, nullptr, EditionStatut, 0, 0},
    /* 28 */ cpN(R, &cpAbsences, &cpNAbsences, EditionAucune),
    /* 29 */ cpN(G, &cpVide, &cpNConseils, EditionAucune),
    /* 30 */ cpSaisie(&cpInfos, &cpAppliquerInfos, 40),
    /* 31 */ cpN(R, &cpHSMax, &cpNHSMax, EditionNombreListe),
    /* 32 */ cpCoche(&cpPasRemplacant, EditionCoche),
    /* 33 */ cpT(R, &cpHeuresP1, EditionSpecifique),
    /* 34 */ cpT(G, &cpClasses, EditionSpecifique),
    /* 35 */ cpSaisie(&cpEmail, &cpAppliquerEmail, 60),
    /* 36 */ cpT(G, &cpAdministratif<36>, EditionChoixListe),
    /* 37 */ cpN0(G, &cpAdministratif<37>, &cpNAdministratif<37>, EditionDate),
    /* 38 */ cpN0(R, &cpAdministratif<38>, &cpNAdministratif<38>, EditionNombreListe),
    /* 39 */ cpN0(G, &cpAdministratif<39>, &cpNAdministratif<39>, EditionDate),
    /* 40 */ cpT(G, &cpAdministratif<40>, EditionChoixListe),
    /* 41 */ cpN0(G, &cpAdministratif<41>, &cpNAdministratif<41>, EditionDate),
    /* 42 */ cpT(G, &cpAdministratif<42>, EditionChoixListe),
    /* 43 */ cpN0(G, &cpAdministratif<43>, &cpNAdministratif<43>, EditionDate),
    /* 44 */ cpT(G, &cpAdministratif<44>, EditionChoixListe),
    /* 45 */ cpT(G, &cpAdministratif<45>, EditionChoixListe),
    /* 46 */ cpN(G, &cpAdministratif<46>, &cpNAdministratif<46>, EditionSupport),
    /* 47 */ cpN(G, &TexteServiceProfesseur, &cpNHSA, EditionAucune),
    /* 48 */ cpT(G, &cpSalleRencontre, EditionChoixListe),
    /* 49 */ cpT(G, &TexteCivilitePrenomNom, EditionAucune),
    /* 50 */ cpT(G, &cpNomEtPrenom, EditionAucune),
    /* 51 */ cpT(G, &cpNomGEP, EditionChoixListe),
    /* 52 */ cpT(G, &cpPrenomGEP, EditionChoixListe),
    /* 53 */ cpN(R, &cpTOP, &cpNTOP, EditionAucune),
    /* 54 */ cpT(G, &cpMatierePref, EditionChoixListe),
    /* 55 */ cpN(R, &cpVide, &cpNTOPRencontre, EditionAucune),
    /* 56 */ cpN(C, &cpVide, &cpNPublication, EditionAucune),
    /* 57 */ cpN(R, nullptr, &cpNEvaluation, EditionAucune),
    /* 58 */ cpN(R, nullptr, &cpNZero, EditionAucune),
    /* 59 */ cpN(R, nullptr, &cpNZero, EditionAucune),
}};

// Checks that both arrays have the same length; it cannot notice two entries in a different order.
static_assert(std::tuple_size_v<decltype(ColonnesProfesseurs)> == NombreColonnesProfesseurs);

// Compares the whole identifier, case included, and returns -1 when none matches.
std::int32_t NumeroColonneProfesseur(std::string_view identifiant) {
  for (std::size_t c = 0; c < ColonnesProfesseurs.size(); ++c)
    if (identifiant == ColonnesProfesseurs[c]) return static_cast<std::int32_t>(c);
  return -1;
}

std::string TexteColonneProfesseur(TLigneColonnesProfesseurs& l, std::int32_t colonne) {
  return TexteColonne(DescriptionColonne(DescriptionsColonnesProfesseurs, colonne), l);
}
std::int32_t ValeurTriColonneProfesseur(TLigneColonnesProfesseurs& l, std::int32_t colonne) {
  return ValeurTriColonne(DescriptionColonne(DescriptionsColonnesProfesseurs, colonne), l);
}
bool ColonneProfesseurVide(TLigneColonnesProfesseurs& l, std::int32_t colonne) {
  return ColonneVide(DescriptionColonne(DescriptionsColonnesProfesseurs, colonne), l);
}
bool ColonneProfesseurNonModifiable(TLigneColonnesProfesseurs& l, std::int32_t colonne) {
  const std::uint8_t mode = l.Servir().ModeAffichage();
  // In display modes 8 and 9 columns 32 and 33 can be edited whatever the row's sources say, so
  // this test has to come before the general one.
  if ((mode == 8 || mode == 9) && (colonne == 32 || colonne == 33)) return false;
  return ColonneNonModifiable(DescriptionColonne(DescriptionsColonnesProfesseurs, colonne), l.Sources,
                              SourceProfesseursLectureSeule);
}

// Integer arithmetic that cuts instead of rounding: 17 over 4 weeks gives 4, then 170 / 4 = 42,
// whose last digit is 2, so the text is 4 and 2 around the decimal separator. A zero decimal is
// left out: 12 over 4 is just 3. No week gives an empty text. The total times ten has to fit in 32
// bits.
std::string TexteMoyenneStatistique(std::int32_t total, std::int32_t semaines) {
  if (semaines == 0) return {};
  std::string texte = std::to_string(total / semaines);
  const std::int32_t decimale = std::abs((total * 10 / semaines) % 10);
  if (decimale != 0) texte += platform::SeparateurDecimal() + std::to_string(decimale);
  return texte;
}

std::string TexteJoursDemiPension(std::uint8_t jours, std::uint8_t ensemble,
                                  const std::function<bool(std::uint8_t)>& jourDemiPension,
                                  const std::function<std::string(std::uint8_t)>& nomJour, bool listeJours) {
  int demiPension = 0, concernes = 0;
  std::string noms;
  // At most 8 days are looked at, because the teacher's set has one bit per day in a byte.
  for (std::uint8_t j = 0; j < std::min<std::uint8_t>(jours, 8); ++j) {
    if (!jourDemiPension(j)) continue;
    ++demiPension;
    // Days without half board were skipped above, so a bit set for such a day has no effect. With
    // half board on days 0, 1, 3 and 4 and bits 0, 1 and 3 set, the counts are 3 of 4, and the
    // short form is "3/4".
    if ((ensemble & (1u << j)) == 0) continue;
    ++concernes;
    if (!noms.empty()) noms += ", ";
    noms += nomJour(j);
  }
  // Tested before the equality below: with no half-board day at all both counts are 0, and the
  // answer has to be "none" and not "all".
  if (concernes == 0) return TraduireOuCle("FicRessoDemiPensionAucun");
  if (concernes == demiPension) return TraduireOuCle("FicRessoDemiPensionTous");
  return listeJours ? noms : std::to_string(concernes) + "/" + std::to_string(demiPension);
}

// The callbacks hold a reference to the services, which is fine because they are used only during
// this call.
std::string TexteDemiPensionProfesseur(TLigneColonnesProfesseurs& l, bool formeLongue) {
  IServicesColonnesProfesseurs& s = l.Servir();
  return TexteJoursDemiPension(
      s.JoursSemaine(), cpArticle(l).JoursConcernesDemiPension, [&](std::uint8_t j) { return s.JourDemiPension(j); },
      [&](std::uint8_t j) { return s.NomJour(j); }, formeLongue);
}

// Works in days: weighted occupation minus the service quota, plus the AHE if bit 0x04 of
// ComptageService is set and the discharge if bit 0x02 is. With 0.75 (18 h) against 0.625 (15 h)
// the result is 0.125, or 3 h; it is negative when the quota is not reached. A teacher who does
// not exist gives 0.
double ServiceHSAProfesseur(TLigneColonnesProfesseurs& l) {
  if (!TAccesProfesseurs::Existe(l.Base, l.Professeur)) return 0;
  const std::uint32_t comptage = l.Servir().ComptageService();
  double hsa = TAccesProfesseurs::GetOccupationPonderee(l.Base, l.Professeur) - cpArticle(l).QuotiteService;
  if ((comptage & 0x04) != 0) hsa += TAccesProfesseurs::GetAHE(l.Base, l.Professeur);
  if ((comptage & 0x02) != 0) hsa += TAccesProfesseurs::GetDecharge(l.Base, l.Professeur);
  return hsa;
}

std::string TexteHSACourant(TLigneColonnesProfesseurs& l) {
  // Needed because the calculation returns 0 for a missing teacher, which would otherwise be shown
  // as a zero duration.
  if (!TAccesProfesseurs::Existe(l.Base, l.Professeur)) return {};
  return cpDuree(l, ServiceHSAProfesseur(l));
}

std::string TexteServiceProfesseur(TLigneColonnesProfesseurs& l) {
  // Rounding to seconds before looking at the sign keeps tiny floating-point remains from counting
  // as a difference: 0.000001 day is less than a tenth of a second and becomes 0, which gives an
  // empty text.
  const std::int32_t hsa = cpSecondes(ServiceHSAProfesseur(l));
  if (hsa < 0) return TraduireOuCle("WinAffVSProfesseurServiceIncomplet");
  if (hsa > 0) return TraduireOuCle("WinAffVSProfesseurServiceComplet");
  return {};
}

std::string TexteCivilitePrenomNom(TLigneColonnesProfesseurs& l) {
  std::string texte;
  for (const std::string& partie : {cpCivilite(l), cpNom(l), cpPrenom(l)}) {
    // Empty parts are skipped so that a missing title or first name leaves no leading or double
    // space.
    if (partie.empty()) continue;
    if (!texte.empty()) texte += ' ';
    texte += partie;
  }
  return texte;
}

// The share, in percent, of the teacher's usable session places that are taken: 20 places less 4
// unavailable leave 16, and 12 meetings make 75. The multiplication comes first, as dividing first
// would cut most rates to 0.
std::int32_t TauxOccupationRencontres(TLigneColonnesProfesseurs& l) {
  IServicesColonnesProfesseurs& s = l.Servir();
  const std::int32_t restantes = s.PlacesSession() - s.PlacesIndisponiblesSession(l.Professeur);
  // Without a usable place there is no rate, and the division below would be by zero.
  if (restantes <= 0) return ValeurTriAbsente;
  return s.RencontresSession(l.Professeur) * 100 / restantes;
}

// Rates from 100000 up are shown as "XXX"; 75 gives "75%".
std::string TexteTaux(std::int32_t taux) { return taux >= 100000 ? std::string("XXX") : std::to_string(taux) + "%"; }

namespace {
// The row's teacher set to another one for the call, then given back.
template <class F>
auto cpPour(TLigneColonnesProfesseurs& l, std::uint32_t professeur, F f) {
  const std::uint32_t avant = l.Professeur;
  l.Professeur = professeur;
  // The result is held before the teacher is given back, because the function reads the row's
  // teacher while it runs.
  auto r = f();
  l.Professeur = avant;
  return r;
}
}  // namespace

std::string TexteColonneProfesseurALaPosition(TLigneColonnesProfesseurs& l, const TContenuListe& contenu,
                                              std::uint32_t position, std::int32_t colonne) {
  const std::uint32_t professeur = contenu.RessourceALaPosition(position);
  // No teacher at this position gives an empty text, without touching the row.
  if (professeur == 0) return {};
  return cpPour(l, professeur, [&] { return TexteColonneProfesseur(l, colonne); });
}

TStatistiquesProfesseur StatistiquesProfesseurLigne(TLigneColonnesProfesseurs& l) {
  return l.Servir().Statistiques(l.Professeur);
}
std::string TexteHSAProfesseur(TLigneColonnesProfesseurs& l, std::uint32_t professeur) {
  return cpPour(l, professeur, [&] { return TexteHSACourant(l); });
}
// The services take the teacher's number directly, so the row's teacher need not be swapped here.
std::string ClassesDuProfesseur(TLigneColonnesProfesseurs& l, std::uint32_t professeur) {
  if (!TAccesProfesseurs::Existe(l.Base, professeur)) return {};
  return l.Servir().ClassesDuProfesseur(professeur);
}
// Makes the table's own function available outside this unit, so the text is the same as in the
// family column.
std::string TexteFamilleProfesseur(TLigneColonnesProfesseurs& l) { return cpFamille(l); }
std::string TexteSalleRencontreProfesseur(TLigneColonnesProfesseurs& l) { return cpSalleRencontre(l); }

}  // namespace brevanor
