#include "ui/resources/courses/models/RessourcesFicheCoursTextes.h"

#include "core/objects/Format.h"

namespace brevanor {

namespace {

const char* const NouvelleLigne = "\r\n";

std::string joindre(const std::string& a, const std::string& b) { return a + NouvelleLigne + b; }

enum class TCasPeriodes : std::uint8_t { Active, Cloturees, Autre };

TCasPeriodes casPeriodes(const TPeriodesModification& p) {
  if (p.PeriodeActiveRestreinte) return TCasPeriodes::Active;
  if (p.NombrePeriodesCloturees > 0) return TCasPeriodes::Cloturees;
  return TCasPeriodes::Autre;
}

// The title of the sheet's edits: the active period, the closed periods, or none.
std::string titreEdition(TCasPeriodes c, const TPeriodesModification& p, const TTraductionAction& tr) {
  switch (c) {
    case TCasPeriodes::Active:
      return tr("WinEditePeriodeActive") + " " + p.NomPeriodeActive;
    case TCasPeriodes::Cloturees:
      return tr(p.NombrePeriodesCloturees == 1 ? "WinEditePeriodeCloturee" : "WinEditePeriodesCloturees") + " " +
             p.NomsPeriodesCloturees;
    case TCasPeriodes::Autre:
      break;
  }
  return {};
}

// The same titles in the course list's words, with the fixed-course warning.
std::string titreListe(TCasPeriodes c, const TPeriodesModification& p, bool fixe, bool plusieurs,
                       const TTraductionAction& tr) {
  std::string t;
  if (c == TCasPeriodes::Active)
    t = tr("WinAffCoursPeriodeActive") + " " + p.NomPeriodeActive;
  else if (c == TCasPeriodes::Cloturees)
    t = tr(p.NombrePeriodesCloturees == 1 ? "WinAffCoursPeriodeCloturee" : "WinAffCoursPeriodesCloturees") + " " +
        p.NomsPeriodesCloturees;
  if (fixe && !t.empty())
    t = joindre(t, tr(plusieurs ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe"));
  return t;
}

struct TTextesCas {
  const char* Active;
  const char* Cloturees1;
  const char* Cloturees2;  // nil: the fixed text of the single-course addition
  const char* Autre;
};

}  // namespace

TQuestionAction QuestionModificationRessource(TGesteRessource geste, bool plusieursCours,
                                              const TPeriodesModification& p, bool afficherConfirmations,
                                              const TTraductionAction& tr) {
  TTextesCas t{};
  switch (geste) {
    case TGesteRessource::Remplacer:
      t = plusieursCours
              ? TTextesCas{"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
                           "WinEditeRemplacementRessourceAutresPeriodesCours", "WinEditeRemplacementRessourceSelection"}
              : TTextesCas{"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
                           "WinEditeRemplacementRessourceAutresPeriodes", "WinEditeRemplacementRessource"};
      break;
    case TGesteRessource::AjouterPlusieurs:
      t = {"WinEditeAjoutRessourcesperiodeActive", "WinEditeRessourcesAjouteesPeriodeCloturee",
           "WinEditeAjoutRessourcesPeriodesCours", "WinEditeConfirmezAjoutRessources"};
      break;
    case TGesteRessource::AjouterUne:
      t = plusieursCours ? TTextesCas{"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee",
                                      "WinEditeAjoutRessourcesAutresPeriodes", "WinEditeAjoutRessourceSelection"}
                         : TTextesCas{"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee",
                                      "WinEditeAjoutRessourceAutresPeriodesDuCours", "WinEditeAjoutRessource"};
      break;
  }
  const TCasPeriodes c = casPeriodes(p);
  TQuestionAction q;
  q.Titre = titreEdition(c, p, tr);
  q.Restreinte = c != TCasPeriodes::Autre;
  q.Demander = afficherConfirmations;
  switch (c) {
    case TCasPeriodes::Active:
      q.Texte = tr(t.Active);
      break;
    case TCasPeriodes::Cloturees:
      q.Texte = joindre(tr(t.Cloturees1), tr(t.Cloturees2));
      break;
    case TCasPeriodes::Autre:
      q.Texte = tr(t.Autre);
      break;
  }
  return q;
}

TQuestionAction QuestionRetraitRessource(bool plusieursCours, const TPeriodesModification& p,
                                         const TTraductionAction& tr) {
  const TCasPeriodes c = casPeriodes(p);
  TQuestionAction q;
  q.Titre = titreEdition(c, p, tr);
  q.Restreinte = c != TCasPeriodes::Autre;
  q.Demander = true;
  switch (c) {
    case TCasPeriodes::Active:
      q.Texte = tr("WinEditeEnleverRessourcePeriodeActive");
      break;
    case TCasPeriodes::Cloturees:
      q.Texte = joindre(tr("WinEditeRessourceEnleveePeriodeCloturee"),
                        tr(plusieursCours ? "WinEditeEnleverRessourceAutrePeriodeCours"
                                          : "WinEditeRessourceEnleveeAutrePeriode"));
      break;
    case TCasPeriodes::Autre:
      q.Texte = tr(plusieursCours ? "WinEditeEnleverRessourceCoursSelectionnes" : "WinEditeEnleverRessourceCours");
      break;
  }
  return q;
}

std::optional<TQuestionAction> RefusRetraitCoEnseignement(bool coEnseignement, std::uint32_t professeurs,
                                                          const TTraductionAction& tr) {
  if (!coEnseignement || professeurs > MinimumProfesseursCoEnseignement) return std::nullopt;
  TQuestionAction q;
  q.Titre = tr("WinEditeRetraitImpossible");
  q.Texte = Formater(tr("WinEditeCoEnseignementMinprofs"), {static_cast<int>(MinimumProfesseursCoEnseignement)});
  q.Demander = true;
  return q;
}

std::optional<TQuestionAction> RefusAjoutCoEnseignement(bool coEnseignement, bool remplacement,
                                                        std::uint32_t professeurs, const TTraductionAction& tr) {
  if (!coEnseignement || remplacement || professeurs < MaximumProfesseursCoEnseignement) return std::nullopt;
  TQuestionAction q;
  q.Titre = tr("WinEditeAjoutImpossible");
  q.Texte = Formater(tr("WinEditeCoEnseignementMaxprofs"), {static_cast<int>(MaximumProfesseursCoEnseignement)});
  q.Demander = true;
  return q;
}

TQuestionAction RefusRetraitRessourceUnique(bool nommerPeriode, const std::string& nomPeriode,
                                            const TTraductionAction& tr) {
  TQuestionAction q;
  q.Titre = tr("WinEditeRetraitImpossible");
  q.Texte = nommerPeriode ? Formater(tr("WinEditeImpossibleSupprimerUniqueRessourceSurPeriode"), {nomPeriode})
                          : tr("WinEditeImpossibleSupprimerUniqueRessource");
  q.Demander = true;
  return q;
}

std::optional<TQuestionAction> QuestionRetraitRessourcesGenre(const TSituationRetraitGenre& s,
                                                              const TTraductionAction& tr) {
  const TCasPeriodes c = casPeriodes(s.Periodes);
  const bool plusieurs = s.Nombre > 1;
  TQuestionAction q;
  if (c == TCasPeriodes::Active && !s.TousDansPeriodeActive) {
    q.Titre = titreListe(c, s.Periodes, s.ContientFixe, plusieurs, tr);
    q.Texte = joindre(tr(plusieurs ? "WinAffCoursLesCoursSontModifiésSurPeriodeActive"
                                   : "WinAffCoursLeCoursEstModifieSurPeriodeActive"),
                      tr("WinAffCoursConfirmezModification"));
  } else if (c == TCasPeriodes::Cloturees) {
    q.Titre = titreListe(c, s.Periodes, s.ContientFixe, plusieurs, tr);
    q.Texte = joindre(tr(plusieurs ? "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees"
                                   : "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees"),
                      tr("WinAffCoursConfirmezModification"));
  } else {
    // One course asks nothing; several ask per the confirmation option.
    if (!plusieurs) return std::nullopt;
    q.Texte = tr("WinAffCoursConfirmezModificationTouteLaSelection");
    q.Demander = s.AfficherConfirmations;
    return q;
  }
  q.Restreinte = true;
  q.Demander = true;
  return q;
}

std::optional<TQuestionAction> CompteRenduRetraitRessourcesGenre(std::uint32_t modifies, std::uint32_t nombre,
                                                                 const TTraductionAction& tr) {
  if (modifies >= nombre) return std::nullopt;
  TQuestionAction q;
  q.Demander = true;
  q.Texte = modifies == 0 ? tr("WinAffCoursAucunCoursModifie")
                          : tr("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(nombre - modifies) + "/" +
                                std::to_string(nombre) + ")";
  return q;
}

}  // namespace brevanor
