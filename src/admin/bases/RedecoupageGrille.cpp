/*
 * Studies a change in the number of sequences per day, then applies it. rgEtudier only reads: it
 * works out a new place for each placed course and stops at the first failed check.
 * VerifierRedecoupage returns that result, while RedecouperGrille carries on from it in one
 * transaction. A place number has a meaning only for one day length, so the courses leave the grid
 * before the day changes and return with the places computed beforehand.
 */
#include "admin/bases/RedecoupageGrille.h"

#include <algorithm>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The lock mode of a course's state (0 placed, 1 imposed, 2 always placed).
std::uint8_t rgModeVerrou(std::uint8_t etat) {
  // A plainly placed course gives 0, which RedecouperGrille takes as no lock to put back.
  return etat == EC_Impose ? 1 : (etat == EC_ToujoursPose ? 2 : 0);
}

bool rgPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// What is needed to put a course back once it has been taken off the grid: period, lock and weeks
// are copied during the study, before any write.
struct TCoursAPlacer {
  TCoursRedecoupe Redecoupe;
  std::uint8_t Periode = 0;
  std::uint8_t Verrou = 0;
  TypeDomaineHebdomadaire Semaines;
};

// Cours runs parallel to Resultat.Cours, adding the details that only the re-cut needs.
struct TEtude {
  TResultatRedecoupage Resultat;
  std::vector<TCoursAPlacer> Cours;
  std::uint32_t Sequences = 0;
  // Signed: negative when sequences are removed at the start.
  std::int32_t DecalagePas = 0;
};

TEtude rgEtudier(TContexteApplication& contexte, std::int32_t numero, std::int32_t debut, std::int32_t fin) {
  TEtude etude;
  TResultatRedecoupage& r = etude.Resultat;
  TNetBase* base = contexte.BaseExistante(numero < 0 ? contexte.NumeroBaseCourante() : numero);
  const TypeInfosBase* infos = InfosBases(contexte, numero);
  if (base == nullptr || infos == nullptr) {
    r.Erreur = "FicParametresGrilleRedecoupageSansBase";
    return etude;
  }
  const auto n0 = static_cast<std::int32_t>(infos->SequencesParJour());
  const auto pas = static_cast<std::int32_t>(infos->PasParSequence());
  const std::int32_t n = n0 + debut + fin;
  // The sequence length is a fraction of a day, so 1440 turns it into minutes.
  const double minutes = infos->DureeSequence() * 1440.0;
  // Sequences of 90 minutes give 1440 / 90 = 16; sequences of 55 minutes give 26, capped at 24.
  // The 1e-9 keeps a quotient just under a whole number from losing one. Below one minute the
  // limit is 0 and the check that follows refuses any count.
  const std::int32_t max =
      minutes >= 1 ? std::min<std::int32_t>(24, static_cast<std::int32_t>(1440.0 / minutes + 1e-9)) : 0;
  if (n < 2 || n > max || pas <= 0) {
    r.Erreur = "FicParametresGrilleSequencesInvalides";
    return etude;
  }
  // An unchanged day passes even with availabilities, since no place moves.
  if (TNetGenre* disponibilites = TableDisponibilite(base);
      disponibilites != nullptr && disponibilites->NombreArticles() > 0 && (debut != 0 || fin != 0)) {
    r.Erreur = "FicParametresGrilleRedecoupageDisponibilites";
    return etude;
  }
  etude.Sequences = static_cast<std::uint32_t>(n);
  etude.DecalagePas = debut * pas;
  const std::uint32_t ancien = infos->PasParJour;
  const auto nouveau = static_cast<std::uint32_t>(n * pas);
  // Places from this value upwards mean that the course is not on the grid. The filter also leaves
  // out child courses (PC_CoursFils).
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  (void)TCours::PourChaqueSelon(
      base,
      [&](const TypeCours& c) { return c.Parente != PC_CoursFils && rgPlace(c.Etat) && c.Place < nonPlace; },
      [&](std::uint32_t cours) {
        TypeCours c;
        if (!TCours::Lire(base, cours, c)) return false;
        TCoursAPlacer a;
        a.Redecoupe.Cours = cours;
        a.Redecoupe.Place = c.Place;
        a.Redecoupe.Duree = c.Duree;
        a.Redecoupe.DansGrille =
            PlaceRedecoupee(c.Place, c.Duree, ancien, nouveau, etude.DecalagePas, a.Redecoupe.NouvellePlace);
        a.Periode = c.Periode;
        a.Verrou = rgModeVerrou(c.Etat);
        a.Semaines = c.DomaineCours;
        if (!a.Redecoupe.DansGrille) r.CoursHorsGrille.push_back(cours);
        r.Cours.push_back(a.Redecoupe);
        etude.Cours.push_back(a);
        return false;
      });
  // Set after the walk, so that the result lists all the courses in the way and not just the
  // first.
  if (!r.CoursHorsGrille.empty()) r.Erreur = "FicParametresGrilleRedecoupageCoursHorsGrille";
  return etude;
}

}  // namespace

// With 10 steps a day, place 27 is day 2, step 7. Adding 2 steps at the start of a 12-step day
// gives step 9, so the new place is 2 x 12 + 9 = 33. A duration of 3 ends exactly at 12 and fits;
// a duration of 4 is refused.
bool PlaceRedecoupee(std::uint32_t place, std::uint32_t duree, std::uint32_t pasParJourAncien,
                     std::uint32_t pasParJourNouveau, std::int32_t decalagePas, std::uint32_t& nouvellePlace) {
  nouvellePlace = 0;
  if (pasParJourAncien == 0 || pasParJourNouveau == 0) return false;
  const std::int64_t jour = place / pasParJourAncien;
  // Computed in signed 64 bits, so a shift before the start of the day comes out negative instead
  // of wrapping around.
  const std::int64_t pas = static_cast<std::int64_t>(place % pasParJourAncien) + decalagePas;
  // A duration of 0 still has to occupy one step.
  if (pas < 0 || pas + std::max<std::int64_t>(duree, 1) > pasParJourNouveau) return false;
  nouvellePlace = static_cast<std::uint32_t>(jour * pasParJourNouveau + pas);
  return true;
}

TResultatRedecoupage VerifierRedecoupage(TContexteApplication& contexte, std::int32_t numero, std::int32_t debut,
                                         std::int32_t fin) {
  return rgEtudier(contexte, numero, debut, fin).Resultat;
}

TResultatRedecoupage RedecouperGrille(TContexteApplication& contexte, std::int32_t debut, std::int32_t fin) {
  TEtude etude = rgEtudier(contexte, -1, debut, fin);
  TResultatRedecoupage& r = etude.Resultat;
  // With nothing to add or remove, the study is returned as a success and no transaction is
  // opened.
  if (!r.Reussi() || (debut == 0 && fin == 0)) return r;
  const std::int32_t numero = contexte.NumeroBaseCourante();
  // The re-cut needs a TNetBaseZoK; another kind of base ends in the same error as no base.
  auto* base = dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numero));
  TypeInfosBase* infos = InfosBases(contexte, numero);
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, numero);
  if (base == nullptr || infos == nullptr || facade == nullptr) {
    r.Erreur = "FicParametresGrilleRedecoupageSansBase";
    return r;
  }
  // A base without place times keeps none.
  const double heure = HeurePlace(*infos, 0, 0);
  // Only the start shift counts: a day starting at 8:00 with one-hour sequences starts at 7:00 for
  // debut = 1 and at 9:00 for debut = -1. It cannot start before midnight.
  const double premiereHeure = std::max(0.0, heure - debut * infos->DureeSequence());
  TTransactionGardee transaction(base->DebuterTransaction(false));
  // Course 0 stands for a failure tied to no single course; the list then stays empty, as the
  // study left it.
  const auto echouer = [&](std::uint32_t cours) {
    transaction.Annuler();
    r.Erreur = "FicParametresGrilleRedecoupageRefuse";
    if (cours != 0) r.CoursHorsGrille = {cours};
    return r;
  };
  // The courses off the grid first, then the new day, then each course at its place.
  for (const TCoursAPlacer& a : etude.Cours)
    if (DeposerUnCours(*facade, a.Redecoupe.Cours, TypeDomaineHebdomadaire::AnneeEntiere(), 1) != 0)
      return echouer(a.Redecoupe.Cours);
  // With the courses still in place, their numbers would be read with the new day length: place 27
  // would become step 3 of day 2 in a 12-step day, instead of step 7.
  if (!ReglageReussi(SetReglageCardinal(contexte, *infos, 1, etude.Sequences))) return echouer(0);
  // The order carries the grid's dimensions and tables; the day's times start as many
  // sequences earlier (later) as were added (removed) at the start.
  if (heure > 0 && !ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, premiereHeure, false)))
    return echouer(0);
  for (const TCoursAPlacer& a : etude.Cours) {
    const TypeRefusPlacement refus =
        PlacerCours(*facade, a.Redecoupe.Cours, a.Redecoupe.NouvellePlace, a.Periode, a.Semaines, 0, 0);
    if (refus.Refuse != 0) return echouer(a.Redecoupe.Cours);
    // The lock goes on after the placing, because the state read by the study was lost when the
    // course was taken off.
    if (a.Verrou != 0 && VerrouillerUnCours(*facade, a.Redecoupe.Cours, a.Verrou) != 0)
      return echouer(a.Redecoupe.Cours);
  }
  // A failed commit hands back an error object that has to be released here.
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return echouer(0);
  }
  return r;
}

}  // namespace brevanor
