#include "ui/resources/courses/models/EtatsCoursQuestions.h"

namespace brevanor {

namespace {

constexpr const char* RetourLigneEtats = "\r\n";

std::string titrePeriodeEtats(const std::string& nom, const TTraductionAction& tr) {
  return tr("WinAffCoursPeriodeActive") + " " + nom;
}

// " (n/N)" after a key.
std::string compteEtats(std::uint32_t n, std::uint32_t total) {
  return " (" + std::to_string(n) + "/" + std::to_string(total) + ")";
}

// A notice, always shown, or only when the confirmations are on.
TQuestionAction avisEtats(std::string titre, std::string texte, bool toujours = true) {
  TQuestionAction q{std::move(titre), std::move(texte), false, false};
  q.Avis = true;
  q.Toujours = toujours;
  return q;
}

TQuestionAction questionEtats(std::string titre, std::string texte, bool restreinte) {
  return {std::move(titre), std::move(texte), true, restreinte};
}

// Two lines joined, the first left out when empty.
std::string joindreEtats(const std::string& avant, const std::string& apres) {
  return avant.empty() ? apres : avant + RetourLigneEtats + apres;
}

std::string verrouUniqueEtats(const TTraductionAction& tr) {
  return tr("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
}

}  // namespace

const TClesDeverrouillage ClesDeverrouillageToujoursPlace{"WinAffCoursCoursPasVerrouilleToujoursPlace",
                                                          "WinAffCoursCesCoursNeSontPasVerrouillesToujoursPlaces",
                                                          "WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles"};
const TClesDeverrouillage ClesDeverrouillageMemePlace{"WinAffCoursCeCoursNEstPasVerrouilleAMemePlace",
                                                      "WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace",
                                                      "WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles"};

TQuestionAction QuestionVerrouillerMemePlace(const TComptesVerrouillage& c, const TTraductionAction& tr) {
  const std::uint32_t nonPlaces = c.Restants - c.Places;
  if (c.Total == 0 || c.Restants == 0) return {};
  if (c.Total == 1) {
    if (nonPlaces == 1) return avisEtats(tr("WinAffCoursCoursNonPlace"), tr("WinAffCoursVerrouillageAMemePlaceImpossible"));
    if (!c.Restreinte) return questionEtats("", tr("WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours"), false);
    return questionEtats(titrePeriodeEtats(c.NomPeriode, tr),
                    joindreEtats(verrouUniqueEtats(tr), tr("WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours")),
                    true);
  }
  if (c.Places == 0) return avisEtats(tr("WinAffCoursCoursNonPlaces"), tr("WinAffCoursVerrouillageAMemePlaceImpossible"));
  std::string m;
  if (nonPlaces > 0) m = tr("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace") + compteEtats(nonPlaces, c.Total);
  if (!c.Restreinte) {
    if (nonPlaces > 0) return questionEtats("", joindreEtats(m, tr("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours")), false);
    return questionEtats("", tr(c.ToutSelection ? "WinAffCoursConfirmezVerrouillageAMemePlaceDeTouteLaSelection"
                                           : "WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits"),
                    false);
  }
  const std::string fin = nonPlaces > 0 ? "WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes"
                                        : "WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDesCours";
  return questionEtats(titrePeriodeEtats(c.NomPeriode, tr), joindreEtats(joindreEtats(m, verrouUniqueEtats(tr)), tr(fin)), true);
}

TQuestionAction QuestionVerrouillerToujoursPlace(const TComptesVerrouillage& c, const TTraductionAction& tr) {
  const std::uint32_t nonPlaces = c.Restants - c.Places;
  if (c.Total == 0 || c.Restants == 0) return {};
  if (c.Total == 1) {
    if (nonPlaces == 1) return avisEtats(tr("WinAffCoursCoursNonPlace"), tr("WinAffCoursVerrouillageToujoursPlaceImpossible"));
    const std::string titre = c.Imposes == 1 ? tr("WinAffCoursTitreCoursVerrouille") : std::string();
    if (!c.Restreinte) return questionEtats(titre, tr("WinAffCoursConfirmezVerrouillageToujoursPlaceDeCeCours"), false);
    return questionEtats(joindreEtats(titre, titrePeriodeEtats(c.NomPeriode, tr)),
                    joindreEtats(verrouUniqueEtats(tr), tr("WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDuCours")),
                    true);
  }
  if (c.Restants == nonPlaces)
    return avisEtats(tr("WinAffCoursCoursNonPlaces"), tr("WinAffCoursVerrouillageToujoursPlaceImpossible"));
  std::string m;
  if (nonPlaces > 0)
    m = tr("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace") + compteEtats(nonPlaces, c.Total);
  if (c.Imposes > 0)
    m = joindreEtats(m, tr("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces") +
                       compteEtats(c.Imposes, c.Total));
  if (c.Restants == nonPlaces + c.Imposes) return avisEtats("", m);
  const bool refus = nonPlaces > 0 || c.Imposes > 0;
  if (!c.Restreinte) {
    if (refus) return questionEtats("", joindreEtats(m, tr("WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours")), false);
    return questionEtats("", tr(c.ToutSelection ? "WinAffCoursConfirmezVerrouillageToujoursPlaceDeTouteLaSelection"
                                           : "WinAffCoursConfirmezVerrouillageToujoursPlaceDesCoursExtraits"),
                    false);
  }
  const std::string fin = refus ? "WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCoursSurToutesLeursPeriodes"
                                : "WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDesCours";
  return questionEtats(titrePeriodeEtats(c.NomPeriode, tr), joindreEtats(joindreEtats(refus ? m : std::string(), verrouUniqueEtats(tr)), tr(fin)),
                  true);
}

TQuestionAction QuestionDeverrouiller(const TComptesDeverrouillage& c, const TClesDeverrouillage& cles,
                                      const TTraductionAction& tr) {
  // The period's words only when the unlock is meant for every period.
  const bool restreinte = c.Restreinte && c.ToutesPeriodes;
  const std::uint32_t n = c.Total, k = c.AvecVerrou;
  if (n == 0) return avisEtats("", tr("WinAffCoursAucunCoursModifie"));
  if (n == 1) {
    if (k == 1) {
      if (restreinte)
        return questionEtats(titrePeriodeEtats(c.NomPeriode, tr),
                        joindreEtats(verrouUniqueEtats(tr), tr("WinAffCoursDeverrouillageToutePeriodesDuCours")), true);
      // Restricted to the active period: nothing to add to the preference's question.
      if (c.Restreinte) return questionEtats("", "", false);
      return questionEtats("", tr("WinAffCoursConfirmezDeverrouillageDeCeCours"), false);
    }
    return avisEtats(tr("WinAffCoursDeverrouillageImpossible"),
                tr(c.AutreVerrou == 1 ? cles.CoursAutreVerrou : "WinAffCoursCoursPasVerrouille"));
  }
  const std::string titre = restreinte ? titrePeriodeEtats(c.NomPeriode, tr) : tr("WinAffCoursDeverrouillageImpossible");
  if (c.AutreVerrou == n) return avisEtats(titre, tr(cles.TousAutreVerrou));
  if (k == 0) return avisEtats(titre, tr("WinAffCoursCoursNeSontPasVerrouilles"));
  std::string m;
  if (k < n) m = tr(cles.SeulsVerrouilles) + compteEtats(k, n) + " ?";
  if (restreinte) {
    const char* fin = k < n ? "WinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes"
                            : "WinAffCoursConfirmezVousDeverrouillageSurToutesPeriodes";
    return questionEtats(titre, joindreEtats(joindreEtats(m, verrouUniqueEtats(tr)), tr(fin)), true);
  }
  if (k < n) return questionEtats("", m, true);
  return questionEtats("", tr(c.ToutSelection ? "WinAffCoursConfirmezDeverrouillageTouteLaSelection"
                                         : "WinAffCoursConfirmezDeverrouillageCoursExtraits"),
                  false);
}

TQuestionAction QuestionModifierFractionnable(const TComptesFractionnable& c, const TTraductionAction& tr) {
  // Its questions are asked whatever the confirmations.
  const auto questionEtats = [](std::string titre, std::string texte, bool restreinte) {
    TQuestionAction q{std::move(titre), std::move(texte), true, restreinte};
    q.Toujours = true;
    return q;
  };
  if (c.Total == 0) return avisEtats("", tr("WinAffCoursAucunCoursModifie"), false);
  const std::string variabilite = tr("WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre");
  if (c.Total == 1) {
    if (!c.Restreinte) return {};
    return questionEtats(titrePeriodeEtats(c.NomPeriode, tr),
                    joindreEtats(variabilite, tr("WinAffCoursConfirmezModificationToutesPeriodesCours")), true);
  }
  if (!c.Restreinte)
    return questionEtats("", tr(c.ToutSelection ? "WinAffCoursConfirmezModificationTouteLaSelection"
                                           : "WinAffCoursConfirmezModificationCoursExtraits"),
                    false);
  return questionEtats(titrePeriodeEtats(c.NomPeriode, tr),
                  joindreEtats(variabilite, tr(c.ToutSelection ? "WinAffCoursConfirmezModificationToutesPeriodesDesCoursSelectionnes"
                                                          : "WinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits")),
                  true);
}

}  // namespace brevanor
