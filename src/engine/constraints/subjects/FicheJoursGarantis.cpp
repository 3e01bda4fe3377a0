/*
 * Fills a form with the working-time limits of the selected teachers, classes and class parts,
 * then writes the chosen values back. Afficher reads the selection into Lues, sizes the lists from
 * the week grid and selects the value the resources share; the Choisir methods keep dependent
 * lists in step afterwards. Valider writes with one array order per genre and field, while the
 * Appliquer methods run their writes through one transaction and update dependents after it. A
 * list value of -1 means keep as is, and both Ecrire and EcrireUn skip it.
 * TRessourcesTempsTravailBase carries out the reads, orders and updates on an open base.
 */
#include "engine/constraints/subjects/FicheJoursGarantis.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "kernel/Traduire.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// Resource genres as the selection carries them. A part has no order in the table below: it is
// shown through its class's values and its own fields are never written.
constexpr std::uint8_t joursGarantisProfesseur = 0, joursGarantisClasse = 2, joursGarantisPartie = 3;
// The question box: the kit's confirmation kind, Yes and No; 6 answers Yes.
constexpr std::uint8_t joursGarantisGenreQuestion = 1, joursGarantisOuiNon = 1 | 2;
constexpr std::int32_t joursGarantisOui = 6;

std::string joursGarantisTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Both ends are included, and the result is empty when dernier is below premier, as with (0, d -
// 1) on a grid of no days.
std::vector<std::int32_t> joursGarantisDe(std::int32_t premier, std::int32_t dernier) {
  std::vector<std::int32_t> v;
  for (std::int32_t i = premier; i <= dernier; ++i) v.push_back(i);
  return v;
}

using TJoursGarantisChamp = ChampTempsTravail;

// Array orders take a list of resource numbers, unit orders a single number. Both write the same
// field, so a row must name the same field in all its columns.
struct TJoursGarantisOrdres {
  TJoursGarantisChamp Champ;
  const char* Professeurs;
  const char* Classes;  // nullptr: a class has no such field
  const char* Professeur;  // the unit orders
  const char* Classe;
};
// The orders of a field: array and unit orders of the teachers', then of the classes' kind.
#define BV_JG_ORDRES(champ)                                                                                \
  TJoursGarantisOrdres {                                                                                  \
    TJoursGarantisChamp::champ, "TOrdreModifier" #champ "TableauProfesseurs", "TOrdreModifier" #champ "TableauClasses", \
        "TOrdreModifier" #champ "Professeur", "TOrdreModifier" #champ "Classe"                            \
  }
// The null class names are what make a field teacher-only: the lookup then returns an empty order
// for a class, and the write methods take that as nothing to do.
#define BV_JG_ORDRES_PROFESSEURS(champ)                                                                   \
  TJoursGarantisOrdres {                                                                                  \
    TJoursGarantisChamp::champ, "TOrdreModifier" #champ "TableauProfesseurs", nullptr,                   \
        "TOrdreModifier" #champ "Professeur", nullptr                                                     \
  }
// The macros build the order names from the enumerator's spelling: MaxHeuresMatin gives
// TOrdreModifierMaxHeuresMatinTableauProfesseurs and TOrdreModifierMaxHeuresMatinClasse. Renaming
// an enumerator therefore changes the order asked for, with no compile error. A field without a
// row here cannot be written.
constexpr std::array joursGarantisOrdres{
    BV_JG_ORDRES(MaxHeuresParJour),
    BV_JG_ORDRES(MaxHeuresMatin),
    BV_JG_ORDRES(MaxHeuresApresMidi),
    BV_JG_ORDRES(JoursEcourtesMatin),
    BV_JG_ORDRES(HeuresEcourteesMatin),
    BV_JG_ORDRES(JoursEcourtesApresMidi),
    BV_JG_ORDRES(HeuresEcourteesApresMidi),
    BV_JG_ORDRES_PROFESSEURS(JoursLibresGarantis),
    BV_JG_ORDRES_PROFESSEURS(DemiJoursLibresGarantis),
    BV_JG_ORDRES(MaxMatinsTravailles),
    BV_JG_ORDRES(MaxApresMidisTravailles),
    BV_JG_ORDRES(TravailEnDemiJournee),
};
#undef BV_JG_ORDRES_PROFESSEURS
#undef BV_JG_ORDRES

// The order of the field for the genre, read through the two members of the teachers' and
// the classes' orders; none when the genre has no such field.
std::string_view joursGarantisOrdre(std::uint8_t genre, ChampTempsTravail champ,
                                    const char* TJoursGarantisOrdres::*professeurs,
                                    const char* TJoursGarantisOrdres::*classes) {
  for (const TJoursGarantisOrdres& o : joursGarantisOrdres)
    if (o.Champ == champ) {
      if (genre == joursGarantisProfesseur) return o.*professeurs;
      // The null test has to come before the return, because building a string_view from a null
      // pointer is undefined. A class without the field falls through to the empty result.
      if (genre == joursGarantisClasse && o.*classes != nullptr) return o.*classes;
    }
  return {};
}

}  // namespace

std::string_view OrdreTempsTravail(std::uint8_t genre, ChampTempsTravail champ) {
  return joursGarantisOrdre(genre, champ, &TJoursGarantisOrdres::Professeurs, &TJoursGarantisOrdres::Classes);
}

std::string_view OrdreUnitaireTempsTravail(std::uint8_t genre, ChampTempsTravail champ) {
  return joursGarantisOrdre(genre, champ, &TJoursGarantisOrdres::Professeur, &TJoursGarantisOrdres::Classe);
}

// Gives -1 both for no valid selection and for the keep-as-is row, so callers need only one test
// before writing.
std::int32_t TListeTempsTravail::Valeur() const {
  return Index >= 0 && Index < Nombre() ? Valeurs[static_cast<std::size_t>(Index)] : -1;
}

// Only stores the selection; the lists hold nothing to choose from until Afficher has read the
// resources.
TFicheJoursGarantis::TFicheJoursGarantis(TContexteApplication& contexte, IRessourcesTempsTravail& ressources,
                                         std::uint8_t genreAffichage, std::vector<TRessourceSelectionnee> selection)
    : Contexte(contexte), Ressources(ressources), GenreAffichage(genreAffichage), Selection(std::move(selection)) {}

void TFicheJoursGarantis::Remplir(TListeTempsTravail& liste, std::vector<std::int32_t> valeurs) const {
  // The extra first row shifts the others by one: value 3 of a list starting at 0 sits on row 3
  // for one resource and on row 4 for several. Index is left alone, so the caller must set it
  // again after filling.
  if (Plusieurs()) valeurs.insert(valeurs.begin(), -1);
  liste.Valeurs = std::move(valeurs);
}

// Selects the row of the value that all the resources read have in common. The list must already
// be filled, since the row is searched in its values.
template <class F>
void TFicheJoursGarantis::SelectionnerCommune(TListeTempsTravail& liste, F&& lire) const {
  liste.Active = ProfesseurOuClasseLu;
  if (Lues.empty()) {
    liste.Index = liste.Nombre() > 0 ? 0 : -1;
    return;
  }
  const std::int32_t v = lire(Lues.front());
  for (const TTempsTravailRessource& r : Lues)
    if (lire(r) != v) {
      liste.Index = 0;  // keep as is
      return;
    }
  // The search starts after the keep-as-is row. A stored value the list does not offer selects the
  // last row: with rows up to 10, a stored 12 shows as 10.
  const auto it = std::find(liste.Valeurs.begin() + Decalage(), liste.Valeurs.end(), v);
  liste.Index = it != liste.Valeurs.end() ? static_cast<std::int32_t>(it - liste.Valeurs.begin()) : liste.Nombre() - 1;
}

// Rebuilds the morning and afternoon lists from the grid and the chosen day maximum. The day is
// cut halfway through the midday break: with 10 places, FinMatin 3 and DebutApresMidi 6, the
// morning gets (3 + 6) / 2 = 4 places and the afternoon the other 6. A day maximum of 5 then
// leaves 0 to 4 for the morning and 0 to 5 for the afternoon.
void TFicheJoursGarantis::AjusterDemiJournees() {
  const std::int32_t p = static_cast<std::int32_t>(GrilleLue.PasParJour);
  const std::int32_t matin =
      std::min<std::int32_t>(static_cast<std::int32_t>((GrilleLue.FinMatin + GrilleLue.DebutApresMidi) / 2), p);
  // A day value of 0 means no maximum and -1 means keep as is, so neither may cap the half-days.
  const std::int32_t maximum = Journee.Valeur() > 0 ? Journee.Valeur() : INT_MAX;
  const auto ajuster = [&](TListeTempsTravail& liste, std::int32_t places) {
    const std::int32_t avant = liste.Index;
    Remplir(liste, joursGarantisDe(0, std::min(places, maximum)));
    // The same row keeps the same value as long as it still exists; otherwise the last row, the
    // largest value now allowed, is taken.
    liste.Index = avant >= 0 && avant < liste.Nombre() ? avant : liste.Nombre() - 1;
  };
  ajuster(Matin, matin);
  ajuster(Soir, p - matin);
}

// The number of hours only matters once some days are shortened, so each hour list follows its day
// list. The test is on the row, not on the value: row 0 is zero days for one resource and keep as
// is for several.
void TFicheJoursGarantis::AppliquerActivationHeures() {
  HeuresEcourteesMatin.Active = JoursEcourtesMatin.Active && JoursEcourtesMatin.Index > 0;
  HeuresEcourteesApresMidi.Active = JoursEcourtesApresMidi.Active && JoursEcourtesApresMidi.Index > 0;
}

// Can be called again to reload: the grid, the values read and every list are rebuilt. The grid
// comes first because the size of each list depends on it.
void TFicheJoursGarantis::Afficher() {
  GrilleLue = Ressources.Grille();
  Lues.clear();
  ProfesseurOuClasseLu = false;
  for (const TRessourceSelectionnee& r : Selection) {
    TTempsTravailRessource v;
    // A resource that cannot be read is left out of Lues and has no say in the common values.
    if (!LireAffiche(r, v)) continue;
    Lues.push_back(v);
    // A selection made of parts alone shows the values of their classes, but this flag stays false
    // and the lists are inactive.
    ProfesseurOuClasseLu = ProfesseurOuClasseLu || r.Genre != joursGarantisPartie;
  }
  using R = TTempsTravailRessource;
  // Makes a reader for one member, converted to the signed type of the list values so that
  // SelectionnerCommune can compare them.
  const auto champ = [](auto membre) {
    return [membre](const R& r) { return static_cast<std::int32_t>(r.*membre); };
  };
  const std::int32_t p = static_cast<std::int32_t>(GrilleLue.PasParJour);
  const std::int32_t d = static_cast<std::int32_t>(GrilleLue.NombreJours);

  // The maxima of hours: the day, then the half-days capped by it.
  Remplir(Journee, joursGarantisDe(0, p));
  SelectionnerCommune(Journee, champ(&R::MaxHeuresParJour));
  // Has to run between the day's selection, whose value caps the half-days, and the two selections
  // below, which search the lists it fills.
  AjusterDemiJournees();
  SelectionnerCommune(Matin, champ(&R::MaxHeuresMatin));
  SelectionnerCommune(Soir, champ(&R::MaxHeuresApresMidi));

  // The shortened days: morning starts at place k, afternoon ends k places before the end.
  const std::string telQuel = joursGarantisTraduire("FicMaxHrTelQuel");
  Remplir(JoursEcourtesMatin, joursGarantisDe(0, d - 1));
  SelectionnerCommune(JoursEcourtesMatin, champ(&R::JoursEcourtesMatin));
  Remplir(HeuresEcourteesMatin, joursGarantisDe(0, p - 1));
  SelectionnerCommune(HeuresEcourteesMatin, champ(&R::HeuresEcourteesMatin));
  Remplir(JoursEcourtesApresMidi, joursGarantisDe(0, d - 1));
  SelectionnerCommune(JoursEcourtesApresMidi, champ(&R::JoursEcourtesApresMidi));
  Remplir(HeuresEcourteesApresMidi, joursGarantisDe(0, p - 1));
  SelectionnerCommune(HeuresEcourteesApresMidi, champ(&R::HeuresEcourteesApresMidi));
  TextesHeuresMatin.clear();
  TextesHeuresApresMidi.clear();
  if (Plusieurs()) {
    TextesHeuresMatin.push_back(telQuel);
    TextesHeuresApresMidi.push_back(telQuel);
  }
  // These texts must stay row for row with the values of the hour lists, which is why the
  // keep-as-is text is pushed first under the same condition as in Remplir.
  for (std::int32_t k = 0; k < p; ++k) {
    const auto u = static_cast<std::uint32_t>(k);
    TextesHeuresMatin.push_back(Ressources.HeurePlace(0, u));
    // With 10 places, k = 2 asks for edge 0 of place 8. For k = 0 that would be place 10, which
    // the grid does not have, so edge 1 of the last place, 9, is used instead.
    TextesHeuresApresMidi.push_back(k == 0 ? Ressources.HeurePlace(1, GrilleLue.PasParJour - 1)
                                           : Ressources.HeurePlace(0, GrilleLue.PasParJour - u));
  }
  // Must follow the selections above, since SelectionnerCommune sets Active on the hour lists
  // without looking at their day lists.
  AppliquerActivationHeures();

  // The free slots and the worked half-days; 8 or more stored reads as no maximum.
  Remplir(Journees, joursGarantisDe(0, d - 1));
  SelectionnerCommune(Journees, champ(&R::JoursLibresGarantis));
  // Counts half-days, two per day: a week of 5 days offers 0 to 9.
  Remplir(DemiJours, joursGarantisDe(0, 2 * d - 1));
  SelectionnerCommune(DemiJours, champ(&R::DemiJoursLibresGarantis));
  std::vector<std::int32_t> travail = joursGarantisDe(0, d - 1);
  // No maximum comes before the counts, so here the row is not the value: for one resource, row 0
  // is SansMaximum and row 1 is zero half-days. With several, Remplir puts the keep-as-is row
  // before both.
  travail.insert(travail.begin(), SansMaximum);
  const auto demiJournees = [](auto membre) {
    // Larger stored values are brought down to SansMaximum; otherwise they would not be found and
    // the last count would be selected instead.
    return [membre](const R& r) { return static_cast<std::int32_t>(std::min<std::uint32_t>(r.*membre, SansMaximum)); };
  };
  Remplir(MTravail, travail);
  SelectionnerCommune(MTravail, demiJournees(&R::MaxMatinsTravailles));
  Remplir(AMTravail, travail);
  SelectionnerCommune(AMTravail, demiJournees(&R::MaxApresMidisTravailles));
  CaseActive = ProfesseurOuClasseLu;
  // The box is greyed when the resources disagree, which plays the part of the keep-as-is row in
  // the lists.
  Case = EtatCaseTempsTravail::NonCochee;
  if (!Lues.empty()) {
    const bool premier = Lues.front().TravailEnDemiJournee;
    Case = premier ? EtatCaseTempsTravail::Cochee : EtatCaseTempsTravail::NonCochee;
    for (const R& r : Lues)
      if (r.TravailEnDemiJournee != premier) Case = EtatCaseTempsTravail::Grisee;
  }
  // The third state is offered only when the values differed on reading, so the user can go back
  // to leaving them unchanged.
  CaseTroisEtats = Plusieurs() && Case == EtatCaseTempsTravail::Grisee;

  // The caption: the resource's label, or the count and the kind shown.
  if (Selection.size() == 1) {
    const std::string libelle = Ressources.Libelle(Selection.front());
    // An empty label leaves the caption as it was.
    if (!libelle.empty()) Caption = libelle;
  } else if (Plusieurs()) {
    // The kind named comes from GenreAffichage, not from the genres in the selection, and the
    // count includes resources that could not be read.
    Caption = std::to_string(Selection.size()) + " " +
              joursGarantisTraduire(GenreAffichage == joursGarantisProfesseur ? "FicJoursGarantisProfs"
                                                                              : "FicJoursGarantisClasses");
  }
}

// The half-day lists follow at once: with a morning of 4, choosing a day of 2 cuts the list to 0
// to 2 and selects 2. Raising the day again does not bring the 4 back.
void TFicheJoursGarantis::ChoisirJournee(std::int32_t index) {
  Journee.Index = index;
  AjusterDemiJournees();
}

void TFicheJoursGarantis::ChoisirJoursEcourtesMatin(std::int32_t index) {
  JoursEcourtesMatin.Index = index;
  AppliquerActivationHeures();
}

void TFicheJoursGarantis::ChoisirJoursEcourtesApresMidi(std::int32_t index) {
  JoursEcourtesApresMidi.Index = index;
  AppliquerActivationHeures();
}

// Cycles unchecked, checked, greyed and back to unchecked when three states are offered, and
// between the first two otherwise.
void TFicheJoursGarantis::BasculerCase() {
  using E = EtatCaseTempsTravail;
  switch (Case) {
    case E::NonCochee: Case = E::Cochee; break;
    case E::Cochee: Case = CaseTroisEtats ? E::Grisee : E::NonCochee; break;
    case E::Grisee: Case = E::NonCochee; break;
  }
}

std::string TFicheJoursGarantis::TexteMaxHeures(std::int32_t index) const {
  // Takes off the extra row to get the number of steps. With several resources, row 0 gives -1
  // (keep as is), row 1 gives 0 (no maximum) and row 4 gives 3 steps.
  const std::int32_t n = index - Decalage();
  if (n == -1) return joursGarantisTraduire("FicMaxHrTelQuel");
  if (n == 0) return joursGarantisTraduire("FicMaxHrSans");
  return n > 0 ? Ressources.TexteNombreDePas(static_cast<std::uint32_t>(n)) : std::string();
}

std::uint32_t TFicheJoursGarantis::CouleurTexte(bool active, bool selectionnee) {
  if (!active) return CouleurTexteInactif;
  return selectionnee ? CouleurTexteSelection : CouleurTexteNormal;
}

// Numbers of the selected resources of one genre that can be read at the time of the call. They
// are read again rather than taken from Lues, so a record gone since the display is not sent to an
// order.
std::vector<std::uint32_t> TFicheJoursGarantis::DuGenre(std::uint8_t genre) const {
  std::vector<std::uint32_t> numeros;
  for (const TRessourceSelectionnee& r : Selection) {
    TTempsTravailRessource v;
    if (r.Genre == genre && Ressources.Lire(r, v)) numeros.push_back(r.Numero);
  }
  return numeros;
}

// Two cases send no order: a value of -1, and a field the genre does not have, such as free days
// for a class.
void TFicheJoursGarantis::Ecrire(std::uint8_t genre, std::span<const std::uint32_t> numeros, ChampTempsTravail champ,
                                 const TListeTempsTravail& liste) {
  const std::int32_t v = liste.Valeur();
  if (v < 0 || OrdreTempsTravail(genre, champ).empty()) return;  // keep as is
  (void)Ressources.Ecrire(genre, champ, numeros, static_cast<std::uint32_t>(v));  // a refusal leaves the field
}

// Returns false only when the question for several resources is not answered Yes, and nothing is
// written then. A refused order does not change the result, and the orders after it still run.
bool TFicheJoursGarantis::Valider() {
  if (Plusieurs() && AfficherMessageDonnees(&Contexte, joursGarantisTraduire("FicJoursGarantisConfirmerModif"),
                                            joursGarantisGenreQuestion, joursGarantisOuiNon) != joursGarantisOui)
    return false;
  const std::array<std::uint8_t, 2> genres{joursGarantisProfesseur, joursGarantisClasse};
  // Runs one group of writes for teachers, then for classes. The update comes after the whole
  // group so that it is done once for all its fields, and a genre with no readable resource gets
  // neither.
  const auto etape = [&](auto&& ecrire) {
    for (std::uint8_t genre : genres) {
      const std::vector<std::uint32_t> numeros = DuGenre(genre);
      if (numeros.empty()) continue;
      ecrire(genre, numeros);
      Ressources.ApresEcritures(genre, numeros);
    }
  };
  using C = ChampTempsTravail;
  etape([&](std::uint8_t g, std::span<const std::uint32_t> n) {
    Ecrire(g, n, C::MaxHeuresParJour, Journee);
    Ecrire(g, n, C::MaxHeuresMatin, Matin);
    Ecrire(g, n, C::MaxHeuresApresMidi, Soir);
  });
  etape([&](std::uint8_t g, std::span<const std::uint32_t> n) {
    Ecrire(g, n, C::JoursEcourtesMatin, JoursEcourtesMatin);
    Ecrire(g, n, C::HeuresEcourteesMatin, HeuresEcourteesMatin);
    Ecrire(g, n, C::JoursEcourtesApresMidi, JoursEcourtesApresMidi);
    Ecrire(g, n, C::HeuresEcourteesApresMidi, HeuresEcourteesApresMidi);
  });
  etape([&](std::uint8_t g, std::span<const std::uint32_t> n) {
    Ecrire(g, n, C::JoursLibresGarantis, Journees);
    Ecrire(g, n, C::DemiJoursLibresGarantis, DemiJours);
    Ecrire(g, n, C::MaxMatinsTravailles, MTravail);
    Ecrire(g, n, C::MaxApresMidisTravailles, AMTravail);
    // Wraps the box as a one-row list so that it goes through the same write path. Greyed leaves
    // the list without values, which reads as -1 and writes nothing.
    TListeTempsTravail caseLue;
    if (Case != EtatCaseTempsTravail::Grisee) {
      caseLue.Valeurs = {Case == EtatCaseTempsTravail::Cochee ? 1 : 0};
      caseLue.Index = 0;
    }
    Ecrire(g, n, C::TravailEnDemiJournee, caseLue);
  });
  return true;
}

// A part is read through its class. Number 0, or a part for which no class is found, counts as
// unreadable.
bool TFicheJoursGarantis::LireAffiche(const TRessourceSelectionnee& r, TTempsTravailRessource& v) {
  if (r.Genre != joursGarantisPartie) return Ressources.Lire(r, v);
  const std::uint32_t classe = r.Numero != 0 ? Ressources.ClasseDePartie(r.Numero) : 0;
  return classe != 0 && Ressources.Lire({joursGarantisClasse, classe}, v);
}

// The record is actually read, so a teacher or class that no longer exists is refused as well.
bool TFicheJoursGarantis::EstProfesseurOuClasse(const TRessourceSelectionnee& r) {
  TTempsTravailRessource v;
  return (r.Genre == joursGarantisProfesseur || r.Genre == joursGarantisClasse) && Ressources.Lire(r, v);
}

// Same rules as Ecrire, for a single resource and through the unit orders.
void TFicheJoursGarantis::EcrireUn(const TRessourceSelectionnee& r, ChampTempsTravail champ,
                                   const TListeTempsTravail& liste) {
  const std::int32_t v = liste.Valeur();
  if (v < 0 || OrdreUnitaireTempsTravail(r.Genre, champ).empty()) return;  // keep as is
  (void)Ressources.EcrireUn(r.Genre, champ, r.Numero, static_cast<std::uint32_t>(v));  // a refusal leaves the field
}

// Runs the writes in one transaction and then updates what depends on them. The update waits until
// the transaction has ended; if the writes throw, the exception leaves before it. An empty
// selection never calls ecrire.
void TFicheJoursGarantis::AppliquerEnsemble(const std::function<void()>& ecrire) {
  if (Selection.empty()) return;
  Ressources.EnUneTransaction(ecrire);
  // Every element's resource, by genre, once.
  std::array<std::vector<std::uint32_t>, 5> ensembles;
  for (const TRessourceSelectionnee& r : Selection) {
    // The genre indexes the array, so one outside 0 to 4 must be skipped. Parts are collected too:
    // none of their fields is written, but their dependents are updated.
    if (r.Numero == 0 || r.Genre >= ensembles.size()) continue;
    std::vector<std::uint32_t>& e = ensembles[r.Genre];
    // The selection may name a resource twice; its number is kept once.
    if (std::find(e.begin(), e.end(), r.Numero) == e.end()) e.push_back(r.Numero);
  }
  for (std::size_t genre = 0; genre < ensembles.size(); ++genre)
    if (!ensembles[genre].empty()) Ressources.ApresEcritures(static_cast<std::uint8_t>(genre), ensembles[genre]);
}

void TFicheJoursGarantis::AppliquerMaxHoraire() {
  AppliquerEnsemble([this] {
    for (const TRessourceSelectionnee& r : Selection) {
      if (!EstProfesseurOuClasse(r)) continue;
      EcrireUn(r, ChampTempsTravail::MaxHeuresParJour, Journee);
      EcrireUn(r, ChampTempsTravail::MaxHeuresMatin, Matin);
      EcrireUn(r, ChampTempsTravail::MaxHeuresApresMidi, Soir);
    }
  });
}

// A negative quoi writes all four fields, and 0 to 3 only the one at that position in valeurs. The
// order of that array is therefore part of the contract with the callers: quoi = 2 is the number
// of shortened afternoons.
void TFicheJoursGarantis::AppliquerJoursEcourtes(std::int32_t quoi) {
  using C = ChampTempsTravail;
  const std::array<std::pair<C, const TListeTempsTravail*>, 4> valeurs{{
      {C::JoursEcourtesMatin, &JoursEcourtesMatin},
      {C::HeuresEcourteesMatin, &HeuresEcourteesMatin},
      {C::JoursEcourtesApresMidi, &JoursEcourtesApresMidi},
      {C::HeuresEcourteesApresMidi, &HeuresEcourteesApresMidi},
  }};
  const auto demandee = [quoi](std::size_t i) { return quoi < 0 || quoi == static_cast<std::int32_t>(i); };
  AppliquerEnsemble([&] {
    if (!Plusieurs()) {
      // There is a first element here, because AppliquerEnsemble returns before calling this when
      // the selection is empty.
      const TRessourceSelectionnee& r = Selection.front();
      if (!EstProfesseurOuClasse(r)) return;
      for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (demandee(i)) EcrireUn(r, valeurs[i].first, *valeurs[i].second);
      return;
    }
    // One resource of the genre among several elements is enough for its array order.
    for (std::uint8_t genre : {joursGarantisProfesseur, joursGarantisClasse}) {
      const std::vector<std::uint32_t> numeros = DuGenre(genre);
      if (numeros.empty()) continue;
      for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (demandee(i)) Ecrire(genre, numeros, valeurs[i].first, *valeurs[i].second);
    }
  });
}

void TFicheJoursGarantis::AppliquerPlagesLibres() {
  // Prepared before the transaction and shared by all the resources. When the box is greyed it has
  // no value, so EcrireUn skips the field for each of them.
  TListeTempsTravail caseLue;
  if (Case != EtatCaseTempsTravail::Grisee) {
    caseLue.Valeurs = {Case == EtatCaseTempsTravail::Cochee ? 1 : 0};
    caseLue.Index = 0;
  }
  AppliquerEnsemble([&] {
    for (const TRessourceSelectionnee& r : Selection) {
      if (!EstProfesseurOuClasse(r)) continue;
      EcrireUn(r, ChampTempsTravail::JoursLibresGarantis, Journees);  // teachers only
      EcrireUn(r, ChampTempsTravail::DemiJoursLibresGarantis, DemiJours);
      EcrireUn(r, ChampTempsTravail::MaxMatinsTravailles, MTravail);
      EcrireUn(r, ChampTempsTravail::MaxApresMidisTravailles, AMTravail);
      EcrireUn(r, ChampTempsTravail::TravailEnDemiJournee, caseLue);
    }
  });
}

// ---- Over an open base.

TRessourcesTempsTravailBase::TRessourcesTempsTravailBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), NumeroBase(numeroBase) {}

TGrilleSemaine TRessourcesTempsTravailBase::Grille() { return GrilleDeNumero(Contexte, NumeroBase); }

std::string TRessourcesTempsTravailBase::HeurePlace(std::uint32_t bord, std::uint32_t pas) {
  IServicesClasses* s = ServicesDesClasses(Contexte, NumeroBase);
  std::string texte = s != nullptr ? s->TexteHeurePlace(bord, pas) : std::string();
  // Without the class services' hours, the grid's own hour labels.
  auto* base = dynamic_cast<TNetBaseZoK*>(Contexte.BaseExistante(NumeroBase));
  // Both indexes are checked, so an edge or a place outside the label tables gives an empty text.
  if (texte.empty() && base != nullptr && bord < base->Infos().LibellesHoraires.size()) {
    const auto& libelles = base->Infos().LibellesHoraires[bord];
    if (pas < libelles.size()) texte = libelles[pas].Libelle;
  }
  return texte;
}

std::string TRessourcesTempsTravailBase::TexteNombreDePas(std::uint32_t pas) {
  std::string texte;
  TOutilDuree::FormaterNombreDePas(Contexte, pas, texte);
  return texte;
}

// With no base or number 0, v is left untouched. Past that point it is reset first, so a record
// that cannot be read leaves default values rather than those of an earlier call.
bool TRessourcesTempsTravailBase::Lire(const TRessourceSelectionnee& ressource, TTempsTravailRessource& v) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ressource.Numero == 0) return false;
  // Generic because the teacher and class records name these shared fields alike. The two
  // free-slot fields are copied for teachers alone and keep their defaults for a class.
  const auto copier = [&](const auto& a) {
    v.MaxHeuresParJour = a.MaxHeuresParJour;
    v.MaxHeuresMatin = a.MaxHeuresMatin;
    v.MaxHeuresApresMidi = a.MaxHeuresApresMidi;
    v.JoursEcourtesMatin = a.JoursEcourtesMatin;
    v.HeuresEcourteesMatin = a.HeuresEcourteesMatin;
    v.JoursEcourtesApresMidi = a.JoursEcourtesApresMidi;
    v.HeuresEcourteesApresMidi = a.HeuresEcourteesApresMidi;
    v.MaxMatinsTravailles = a.MaxMatinsTravailles;
    v.MaxApresMidisTravailles = a.MaxApresMidisTravailles;
    v.TravailEnDemiJournee = a.TravailEnDemiJournee != 0;
  };
  v = TTempsTravailRessource{};
  if (ressource.Genre == joursGarantisProfesseur) {
    TypeProfesseur p;
    if (!TAccesProfesseurs::LireArticle(base, ressource.Numero, p)) return false;
    copier(p);
    v.JoursLibresGarantis = p.JoursLibresGarantis;
    v.DemiJoursLibresGarantis = p.DemiJoursLibresGarantis;
    return true;
  }
  if (ressource.Genre == joursGarantisClasse) {
    TypeClasse c;
    if (!TAccesClasses::LireArticle(base, ressource.Numero, c)) return false;
    copier(c);
    return true;
  }
  return false;
}

std::string TRessourcesTempsTravailBase::Libelle(const TRessourceSelectionnee& ressource) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  if (base == nullptr || ressource.Numero == 0) return {};
  return TLibellesRessources(base).LibelleRessource(ressource.Genre, ressource.Numero, 6, 2);
}

bool TRessourcesTempsTravailBase::Ecrire(std::uint8_t genre, ChampTempsTravail champ,
                                         std::span<const std::uint32_t> numeros, std::uint32_t valeur) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  const std::string_view ordre = OrdreTempsTravail(genre, champ);
  if (base == nullptr || ordre.empty() || numeros.empty()) return false;
  // Anything but a teacher is taken as a class here. That holds because the order is empty for
  // every other genre, which has already returned.
  const TGenreTable& type = genre == joursGarantisProfesseur ? GenreTableProfesseur : GenreTableClasse;
  TResultatParCode* resultat = nullptr;
  // The callback sets the value as number 0 of the order. The result is released afterwards
  // whether or not the order succeeded.
  const bool ok = ExecuterSurTableauGenre(type, base, ordre, std::vector<std::uint32_t>(numeros.begin(), numeros.end()),
                                          &resultat, 0, [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, valeur); });
  Liberer(resultat);
  return ok;
}

// Recomputes the softening violations of the written resources over the whole year, when the base
// has an evaluation context that manages them. The displays are refreshed in any case.
void TRessourcesTempsTravailBase::ApresEcritures(std::uint8_t genre, std::span<const std::uint32_t> numeros) {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, NumeroBase);
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  if (gestion != nullptr && genre < 5) {
    std::array<std::vector<std::uint32_t>, 5> ressources;
    // Only the written genre's slot is filled. The genre < 5 test above keeps this index within
    // the array.
    ressources[genre].assign(numeros.begin(), numeros.end());
    TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                     evaluation->Assouplissements(), gestion);
    gestion->MettreAJourAssouplissement(ressources, MotAnnee, valeurs);
  }
  if (RafraichirAffichages) RafraichirAffichages();
}

bool TRessourcesTempsTravailBase::EcrireUn(std::uint8_t genre, ChampTempsTravail champ, std::uint32_t numero,
                                           std::uint32_t valeur) {
  TNetBase* base = Contexte.BaseExistante(NumeroBase);
  const std::string_view ordre = OrdreUnitaireTempsTravail(genre, champ);
  if (base == nullptr || ordre.empty() || numero == 0) return false;
  const TGenreTable& type = genre == joursGarantisProfesseur ? GenreTableProfesseur : GenreTableClasse;
  TResultatParCode* resultat = nullptr;
  const bool ok = ExecuterSurArticleGenre(type, base, ordre, numero, &resultat, 0,
                                          [&](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, valeur); });
  Liberer(resultat);
  return ok;
}

// On a base that is not a TNetBaseZoK, or when there is none, the work still runs, but without a
// transaction around it.
void TRessourcesTempsTravailBase::EnUneTransaction(const std::function<void()>& travail) {
  auto* base = dynamic_cast<TNetBaseZoK*>(Contexte.BaseExistante(NumeroBase));
  if (base == nullptr) {
    travail();
    return;
  }
  EmpilerPositionsBase(base);
  // Declared before the transaction guard and so destroyed after it: on an exception the rollback
  // comes first, then the saved positions are popped.
  const TALaSortie depiler([base] { DepilerPositionsBase(base); });
  TTransactionGardee transaction(base->DebuterTransaction(false));
  travail();  // an exception leaves the transaction open: the guard rolls it back
  Liberer(transaction.Valider());
}

// Gives 0 when the base offers no class resources, which LireAffiche takes as a part without a
// class.
std::uint32_t TRessourcesTempsTravailBase::ClasseDePartie(std::uint32_t partie) {
  IRessourcesClasses* classes = RessourcesClasses(Contexte.BaseExistante(NumeroBase));
  return classes != nullptr ? classes->ClasseDePartie(partie) : 0;
}

}  // namespace brevanor
