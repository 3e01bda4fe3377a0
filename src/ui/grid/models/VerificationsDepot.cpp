/*
 * Turns facts already read about a move into a value saying what to tell or ask the user; no
 * course is moved here. The three Decider functions test refusals in a fixed order and return at
 * the first that applies, so that order settles which error is seen when several hold.
 * QuestionPoseSubstitut works the same way from a word of flags, and ReponsePoseSubstitut then
 * reduces its result and the user's answer to a number. Texts are obtained by key through the
 * translation function passed in, apart from the date text of TexteDatePlace, which comes from the
 * base's calendar.
 */
#include "ui/grid/models/VerificationsDepot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "model/reference/JoursOuvres.h"
#include "model/timetable/weeks/ServicesParSemaine.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// The separator depends on the text built so far, so "A" and "B" give "A, B" and an empty list
// gives an empty string.
std::string depotJoindre(const std::vector<std::string>& noms) {
  std::string r;
  for (const std::string& n : noms) r += (r.empty() ? "" : ", ") + n;
  return r;
}

// The active-period complement: the period's name, or the names of the periods.
std::string depotComplementActif(const TEntreeDepot& e, const TTraductionDepot& t) {
  // Callers make sure the list is not empty; with no period this would return the plural label
  // followed by nothing.
  if (e.PeriodesActives.size() == 1) return t("WinAffCoursPeriodeActive") + " " + e.PeriodesActives.front();
  return t("WinGrillPeriodesActives") + " " + depotJoindre(e.PeriodesActives);
}

// The error of an empty week set: the whole-year key, or the key for one or several active
// periods with their complement.
TDecisionDepot depotErreurSemaines(const TEntreeDepot& e, const TTraductionDepot& t, const char* annee,
                                   const char* une, const char* plusieurs) {
  TDecisionDepot d{TIssueDepot::Erreur, t("WinGrillModificationImpossible") + "\r\n", {}, true};
  // An empty period list takes the whole-year key even when AnneeEntiere is false, so the
  // complement is never built without a name.
  if (e.AnneeEntiere || e.PeriodesActives.empty()) {
    d.Texte += t(annee);
  } else {
    d.Texte += t(e.PeriodesActives.size() == 1 ? une : plusieurs);
    d.Complement = depotComplementActif(e, t);
  }
  return d;
}

TDecisionDepot depotErreur(std::string texte, std::string complement = {}) {
  return {TIssueDepot::Erreur, std::move(texte), std::move(complement), true};
}

// The refusals a drop and place-and-arrange share: another calendar, no week left, none of the
// card's fortnight.
std::optional<TDecisionDepot> depotErreurCalendrierOuSemaines(const TEntreeDepot& e, const TTraductionDepot& t) {
  // Tested before the week sets: a course of another calendar is told as such even if its weeks
  // are empty too.
  if (!e.CalendrierOk)
    return depotErreur(t("WinGrillModificationImpossible"), t("WinGrillCalendrierDuCours") + " : " + e.CalendrierCours +
                                                                "\r\n" + t("WinGrillCalendrierPeriodeActive") +
                                                                " : " + e.CalendrierGrille);
  if (e.SemainesVides)
    return depotErreurSemaines(e, t, "WinGrillLeCoursEstEntierementCloture",
                               "WinGrillLeCoursEstEntierementClotureSurPeriodeActive",
                               "WinGrillLeCoursEstEntierementClotureSurPeriodesActives");
  if (e.FrequenceVide)
    return depotErreurSemaines(e, t, "WinGrillSemaineIncompatibleDomaine", "WinGrillSemaineIncompatibleDomaineActif",
                               "WinGrillSemaineIncompatibleDomainesActifs");
  return std::nullopt;
}

// Returns a key, which the caller translates. The shown weeks are looked at first, so closures
// matter only for the whole year. For example, one active period with AutreCalendrier gives the
// key ending in ChevauchantPeriodeActive, whatever Clotures says.
const char* depotConfirmationCoupes(const TEntreeDepot& e) {
  const bool un = e.PeriodesActives.size() == 1;
  if (!e.AnneeEntiere) {
    if (e.AutreCalendrier)
      return un ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive"
                : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodesActives";
    return un ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodeActive"
              : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesActives";
  }
  if (e.Clotures)
    return e.AutreCalendrier
               ? "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesNonClotureesCoursAPlacer"
               : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesNonClotureesCoursAPlacer";
  return e.AutreCalendrier ? "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer"
                           : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesCoursAPlacer";
}

}  // namespace

// Refusals come first, then the drop on the same place, then the refusals drawn from the collision
// flags, and last the question. A default result means there is nothing to do and nothing to tell.
TDecisionDepot DeciderDepot(const TEntreeDepot& e, const TTraductionDepot& t) {
  if (e.VerrouilleEnPlace && !e.DeplacementVerrouillesPermis)
    return depotErreur(t("WinGrillDeplacementCoursVerrouillesInterdit"), t("WinGrillTitreCoursVerrouilles"));
  // A drop that does not fit in the week is ignored without a message. With 100 places, a length
  // of 4 is accepted at place 96 (96 + 4 = 100) and ignored at 98 (102). The first test also stops
  // a zero length at place 100.
  if (e.PlacesSemaine <= e.Place || e.PlacesSemaine < e.Place + e.Duree) return {};
  if (std::optional<TDecisionDepot> erreur = depotErreurCalendrierOuSemaines(e, t)) return *erreur;
  if (e.FilsSansSemaine)
    return depotErreurSemaines(e, t, "WinGrillSemaineIncompatibleFils", "WinGrillSemaineIncompatibleFilsDomaineActif",
                               "WinGrillSemaineIncompatibleFilsDomainesActifs");
  const bool periodeActive = !e.AnneeEntiere && !e.PeriodesActives.empty();
  // All three conditions are needed. Without the preference, locked courses at the target do not
  // refuse the drop here and are counted later in the question.
  if (e.StatutNormal && e.NePasDepositionnerVerrouilles && e.VerrouillesALaCible)
    return depotErreur(t("WinGrillModificationImpossible") + "\r\n" + t("WinGrillPresenceCoursVerrouilles"),
                       periodeActive ? depotComplementActif(e, t) : std::string());
  // Unlike locked courses, closed ones refuse the drop whatever the preferences are.
  if (e.ClotureesALaCible)
    return depotErreur(t("WinGrillModificationImpossible") + "\r\n" + t("WinGrillPresenceCoursClotures"),
                       periodeActive ? depotComplementActif(e, t) : std::string());
  // Comes after the refusals above, so dropping a course back on its own place can still report
  // one of them.
  if (e.MemePlace) return {};

  // Goes with the errors and the question below; the refusals above return before it is built.
  const std::string avertissement = e.PereMalUtilise ? t("WinGrillCoursPereMalUtilise") : std::string();
  if (e.Occupee) {
    // The order is a priority: with GS_Bloquant and GS_Calendrier both set, only the room group
    // saturation is told. Here the cause is the text and the general refusal is the complement,
    // the reverse of the closed-course error above.
    for (const auto& [genes, cle] : {std::pair{GS_Bloquant, "WinGrillPlacementImpossibleCarSaturationGroupeSalles"},
                                     std::pair{GS_Calendrier, "WinGrillPresenceCoursClotures"},
                                     std::pair{GS_HorsPotentiel, "WinGrillPresenceCoursAvecResiduIllicite"}})
      if ((e.GenesCible & genes) != 0) {
        TDecisionDepot d = depotErreur(t(cle), t("WinGrillModificationImpossible"));
        d.Avertissement = avertissement;
        return d;
      }
  }
  std::string complement, message, deplaces, confirmation;
  // Becomes true only when the question is a bare confirmation on a free target, which the user
  // may have chosen not to see.
  bool simple = false;
  if (e.Occupee) {
    // An imposed or always-placed course met counts for at least one locked course. With GS_Impose
    // and NbVerrouilles at 0 the result is 1, so the text mentions locked courses instead of plain
    // ones.
    const int verrouilles = (e.GenesCible & (GS_Impose | GS_ToujoursPose)) != 0 ? std::max(e.NbVerrouilles, 1)
                                                                              : e.NbVerrouilles;
    if (verrouilles + e.NbCoupesFixes == 0)
      deplaces = t("WinGrillCoursAutresCoursVontEtredepositionnes");
    else if (e.NbCoupesFixes > 0)
      deplaces = t(verrouilles > 0 ? "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes"
                                   : "WinGrillCoursAutresCoursDontFixesVontEtredepositionnes");
    else
      deplaces = t("WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes");
    confirmation = t(e.NbCoupes > 0 ? depotConfirmationCoupes(e) : "WinGrillConfirmezPlacementEnDepositionnant");
  }
  // Starts with a line break because it is appended to a complement; a branch that builds no
  // complement does not mention it.
  const std::string fixe = e.Fixe ? "\r\n" + t("WinGrillCoursFixe") : std::string();
  // The three cases exclude one another: active periods win over closures, and the last case
  // covers neither.
  if (periodeActive) {
    if (e.ResteHorsSemaines || e.NbCoupes > 0) complement = depotComplementActif(e, t) + fixe;
    if (e.ResteHorsSemaines) {
      message = t(e.PeriodesActives.size() == 1 ? "WinGrillCoursPlaceUniquementSurPeriodeActive"
                                                : "WinGrillCoursPlaceUniquementSurPeriodesActives");
      // With courses to cut, the confirmation text chosen above asks the question instead.
      if (e.NbCoupes == 0) message += "\r\n" + t("WinGrillConfirmezPlacement");
    }
    if (!e.ResteHorsSemaines && e.NbCoupes == 0 && !e.Occupee) {
      message = t("WinGrillConfirmezPlacement");
      simple = true;
    }
  } else if (e.Clotures) {
    complement = e.PeriodesCloturees.size() == 1
                     ? t("WinAffCoursPeriodeCloturee") + " " + e.PeriodesCloturees.front()
                     : t("WinAffCoursPeriodesCloturees") + " " + depotJoindre(e.PeriodesCloturees);
    complement += fixe;
    message = t("WinGrillCoursPlaceUniquementSurPeriodesNonCloturees");
    // On an occupied target the question is already in the confirmation text.
    if (!e.Occupee) message += "\r\n" + t("WinGrillConfirmezPlacement");
  } else if (!e.Occupee) {
    message = t(e.CreationEnCours ? "WinGrillConfirmezCreationCoursPlace" : "WinGrillConfirmezPlacement");
    simple = true;
  }
  TDecisionDepot d{TIssueDepot::Question, {}, complement, true, avertissement};
  // The confirmation text is filled only for an occupied target, so a drop on a free one stays a
  // Yes/No question.
  d.Fenetre = !confirmation.empty();
  d.Message = message;
  d.Deplaces = deplaces;
  d.Confirmation = confirmation;
  // Texte repeats the separate fields as one block, skipping empty ones so that no blank line
  // appears. A message and a confirmation without displaced courses would give two lines.
  for (const std::string* s : {&message, &deplaces, &confirmation})
    if (!s->empty()) d.Texte += (d.Texte.empty() ? "" : "\r\n") + *s;
  // Hidden only for a bare confirmation with confirmations turned off; a question that unplaces
  // courses is always shown.
  d.Montrer = !(simple && !e.AfficherConfirmations && confirmation.empty());
  return d;
}

// Only the calendar can refuse here. The result is otherwise a question, left unshown unless the
// change reaches just part of the course's weeks.
TDecisionDepot DeciderChangementCours(const TEntreeDepot& e, TGenreChangementCours genre, const TTraductionDepot& t) {
  if (!e.CalendrierOk)
    return depotErreur(t("WinGrillModificationImpossible"), t("WinGrillCalendrierDuCours") + " : " + e.CalendrierCours +
                                                                "\r\n" + t("WinGrillCalendrierPeriodeActive") +
                                                                " : " + e.CalendrierGrille);
  const bool frequence = genre == TGenreChangementCours::Frequence;
  const std::string fixe = e.Fixe ? "\r\n" + t("WinGrillCoursFixe") : std::string();
  const std::string confirmez = "\r\n" + t("WinAffCoursConfirmezModification");
  TDecisionDepot d{TIssueDepot::Question, {}, {}, false};
  // Active periods deserve a question only if the course has weeks outside them; otherwise the
  // change covers the whole course and goes on unshown.
  if (!e.AnneeEntiere && !e.PeriodesActives.empty() && e.ResteHorsSemaines) {
    d.Complement = depotComplementActif(e, t) + fixe;
    d.Texte = t(frequence ? "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodeActive"
                          : "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive") +
              confirmez;
    d.Montrer = true;
  } else if (e.AnneeEntiere && e.Clotures) {
    d.Complement = e.PeriodesCloturees.size() == 1
                       ? t("WinAffCoursPeriodeCloturee") + " " + e.PeriodesCloturees.front()
                       : t("WinAffCoursPeriodesCloturees") + " " + depotJoindre(e.PeriodesCloturees);
    d.Complement += fixe;
    d.Texte = t(frequence ? "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesNonCloturees"
                          : "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesNonCloturees") +
              confirmez;
    d.Montrer = true;
  }
  return d;
}

// Shares the calendar and week refusals with DeciderDepot, but tests neither the length of the
// week nor closed courses at the target.
TDecisionDepot DeciderPlacerEtAmenager(const TEntreeDepot& e, const TTraductionDepot& t) {
  if (std::optional<TDecisionDepot> erreur = depotErreurCalendrierOuSemaines(e, t)) return *erreur;
  if (e.StatutNormal && e.NePasDepositionnerVerrouilles && e.VerrouillesALaCible)
    return depotErreur(t("WinGrillPresenceCoursVerrCettePlageHoraire"));
  TDecisionDepot d{TIssueDepot::Question, {}, {}, false};
  if (e.PereMalUtilise) d.Avertissement = t("WinGrillCoursPereMalUtilise");
  return d;
}

TQuestionPoseSubstitut QuestionPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, bool nePasAnnulerCoursGenants,
                                             const std::string& titre, const std::string& date,
                                             const TTraductionDepot& t) {
  TQuestionPoseSubstitut q;
  // Fills the q of the enclosing function and returns a copy, so each refusal below is a single
  // return.
  const auto erreur = [&](std::string texte) {
    q.Genre = TQuestionPoseSubstitut::EGenre::Erreur;
    q.Texte = std::move(texte);
    q.Titre = titre;
    return q;
  };
  // The first flag found decides: a holiday on which the resource is also absent is told as a
  // holiday.
  if (drapeaux & GS_JourFerie) return erreur(t("WinGrillPlacementImpossibleSurJourFerie"));
  if (drapeaux & GS_Calendrier) return erreur(t("WinGrillModificationImpossible") + "\r\n" + t("WinGrillPresenceCoursClotures"));
  if (drapeaux & GS_Bloquant) return erreur(t("WinGrillPlacementImpossibleCarSaturationGroupeSalles"));
  if (drapeaux & GS_Absence) return erreur(t("WinGrillPlacementImpossibleRessourceAbsente"));
  const bool normaux = (drapeaux & GS_PlaceNormalement) != 0, substituts = (drapeaux & GS_Substitut) != 0;
  if (normaux && nePasAnnulerCoursGenants) return erreur(t("WinGrillPlacementImpossibleCoursNormaux"));
  // Without GS_Collision the kind stays Aucune, even if normal courses or substitutes are flagged.
  if (!(drapeaux & GS_Collision)) return q;
  if (avecChoix) {
    q.Genre = TQuestionPoseSubstitut::EGenre::Choix;
    q.Titre = t("WinGrillConfirmationPlacementSubstitutAvecChoix");
    q.Texte = t(normaux ? "WinGrillRemplacantDejaCours" : "WinGrillRemplacantDejaSeance");
    // Normal courses take precedence over substitutes; with neither flag both labels stay empty.
    if (normaux) {
      q.LibelleSupprimer = t("WinGrillEnAnnulantCours");
      q.LibelleAjouter = t("EnAjoutantElevesDansCours");
    } else if (substituts) {
      q.LibelleSupprimer = t("WinGrillEnSupprimantSubstitut");
      q.LibelleAjouter = t("EnAjoutantElevesDansSubstitut");
    }
    return q;
  }
  q.Genre = TQuestionPoseSubstitut::EGenre::OuiNon;
  q.Titre = t("WinGrillConfirmationPlacementSubstitut");
  if (normaux) {
    q.Texte = t("WinGrillCoursNormauxDuXXSerontAnnules");
    // A translation without the placeholder is kept as it is, and the date is then not shown.
    if (const std::size_t s = q.Texte.find("%s"); s != std::string::npos) q.Texte.replace(s, 2, date);
  }
  // Replaces the dated text when substitutes are met too, so the date appears only for normal
  // courses alone.
  if (substituts)
    q.Texte = t(normaux ? "WinGrillCoursNormauxAnnulesSubstitutsSupprimes" : "WinGrillSubstitutsSerontSupprimes");
  // Reached with a collision flag but neither kind of course flagged, so the question is never
  // left without a key.
  if (q.Texte.empty()) q.Texte = t("WinGrillCoursNormauxSerontAnnules");
  return q;
}

// The check box counts only for a choice. An error or an empty question gives 0 even when
// confirmed.
int ReponsePoseSubstitut(const TQuestionPoseSubstitut& q, bool confirme, bool ajouterCoche) {
  if (!confirme) return 0;
  switch (q.Genre) {
    case TQuestionPoseSubstitut::EGenre::OuiNon: return 1;
    case TQuestionPoseSubstitut::EGenre::Choix: return ajouterCoche ? 2 : 1;
    default: return 0;
  }
}

std::string TexteDatePlace(TNetBase* base, std::uint32_t place, std::int32_t semaine) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // The cast gives null for a null base or one of another type. Weeks are counted from 1.
  if (zok == nullptr || zok->Contexte() == nullptr || semaine < 1) return {};
  TContexteApplication& contexte = *zok->Contexte();
  const std::uint32_t indice = TJoursOuvres::IndiceJourDePlace(contexte, place);
  if (indice >= 7) return {};
  const auto jour = static_cast<int>(TJoursOuvres::NumeroJourSemaine(contexte, zok->GetNumero(), indice));
  // Drops any fraction of the start day, then moves to the first day of the week: week 3 starts 14
  // days later.
  const double debut = std::floor(zok->InfosLues().DebutAnnee()) + 7.0 * (semaine - 1);
  // Seven days in a row hold each weekday once, so the search works whatever weekday the year
  // starts on. If it starts on a Wednesday, a Monday is found at k = 5.
  for (int k = 0; k < 7; ++k)
    if (platform::JourDeLaSemaine(debut + k) == jour) return platform::FormaterDate("ddd dd/mm", debut + k);
  return {};
}

}  // namespace brevanor
