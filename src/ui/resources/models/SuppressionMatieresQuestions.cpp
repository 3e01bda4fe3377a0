/*
 * Sorts the selected subjects by usage and words the notices and questions of their deletion.
 * CompterUsageMatiere must first be called once for each selected subject; the text functions then
 * read only the totals it left in TUsagesSuppressionMatieres. The remaining functions tidy typed
 * values and share no state with the rest.
 */
#include "ui/resources/models/SuppressionMatieresQuestions.h"

#include <string>

#include "platform/Texte.h"

namespace brevanor {

TUsageSuppressionMatiere CompterUsageMatiere(TUsagesSuppressionMatieres& u, std::uint32_t drapeaux) {
  ++u.Selectionnees;
  // Usage bits outside the mask do not hold back a deletion: a subject carrying only such bits
  // counts as free.
  drapeaux &= UMat_MasqueSuppression;
  if (drapeaux == 0) {
    ++u.Libres;
    return TUsageSuppressionMatiere::Libre;
  }
  // Use in courses wins over the rest. Flags 0x210 (courses and MEF) count as in courses and leave
  // u.Mef alone, so the second question lists only groups of subjects it is about.
  if ((drapeaux & (UMat_Cours | UMat_CoursBis)) != 0) {
    ++u.DansCours;
    return TUsageSuppressionMatiere::DansCours;
  }
  // These flags accumulate over the whole selection, so one subject is enough to have its group
  // listed.
  u.Mef = u.Mef || (drapeaux & UMat_Mef) != 0;
  u.OptionsEleves = u.OptionsEleves || (drapeaux & UMat_OptionsEleves) != 0;
  u.StructuresPrevision = u.StructuresPrevision || (drapeaux & UMat_StructuresPrevision) != 0;
  u.ServicesPrevision = u.ServicesPrevision || (drapeaux & UMat_ServicesPrevision) != 0;
  ++u.Ailleurs;
  return TUsageSuppressionMatiere::Ailleurs;
}

TQuestionAction AvisMatieresToutesUtilisees(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr) {
  TQuestionAction q;
  q.Avis = true;
  q.Toujours = true;
  q.Texte = u.DansCours == 1
                ? tr("FicMatieUtiliseeDansCours") + "\r\n" + tr("FicMatiereElleNeSeraPasSuprimee")
                : tr("FicMAtiereToutesLesMatieresSontUtilisees") + "\r\n" + tr("FicMAtiereEllesNeSerontPasSuprimees");
  return q;
}

TQuestionAction QuestionSuppressionMatieres(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr) {
  TQuestionAction q;
  q.Demander = true;
  q.Toujours = true;
  if (u.DansCours == 0) {
    q.Texte = tr("FicMatieVoulezVousSupprimerSelection");
    return q;
  }
  const std::string c = std::to_string(u.DansCours);
  q.Texte = u.DansCours == 1 ? c + " " + tr("FicMatieMatiere") + " " + tr("FicMatieUtiliseeNeSeraPasSupprimee")
                             : c + " " + tr("FicMatieMatieres") + " " + tr("FicMatieUtiliseesNeSerontPasSupprimees");
  q.Texte += "\r\n" + tr("FicMatiereVVSupprimerAutres");
  return q;
}

TQuestionAction QuestionMatieresUtiliseesAilleurs(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr) {
  TQuestionAction q;
  q.Demander = true;
  q.Toujours = true;
  q.Texte = u.Ailleurs == 1 ? tr("FicMatieUneMatiereEstUtilisee")
                            : std::to_string(u.Ailleurs) + " " + tr("FicMatieXMatieresUtilisees");
  q.Texte += "\r\n";
  const auto groupe = [&](bool present, const char* cle) {
    if (present) q.Texte += "\t- " + tr(cle) + "\r\n";
  };
  // The order of these calls is the order of the lines shown; an absent group leaves no line.
  groupe(u.Mef, "FicMatieLesMefs");
  groupe(u.StructuresPrevision, "FicMatieStructuresPrv");
  groupe(u.ServicesPrevision, "FicMatieServicesPrv");
  groupe(u.OptionsEleves, "FicMatieOptionsEleve");
  q.Texte += tr(u.Ailleurs == 1 ? "FicMatieVoulezVousLaSupprimer" : "FicMatieVoulezVousLesSupprimer");
  return q;
}

std::string TexteMatiereRogne(std::string_view texte) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

std::string CodeDuLibelleMatiere(std::string_view libelle) {
  const std::string capitales = platform::DepuisUtf32(platform::Majuscules(platform::VersUtf32(libelle)));
  // The cut comes before the trim, so a blank in sixth place disappears: "Latin grec" gives
  // "LATIN". A leading blank uses up one of the six places: " Anglais" gives "ANGLA".
  return TexteMatiereRogne(platform::PremiersCaracteres(capitales, 6));
}

std::uint32_t EffectifParGroupeSaisi(std::int64_t valeur) {
  const std::int64_t absolue = valeur < 0 ? -valeur : valeur;
  // Large values are held at the 32-bit maximum instead of wrapping in the cast, which would turn
  // 0x100000005 into 5. A typed -30 gives 30.
  return static_cast<std::uint32_t>(absolue > 0xFFFFFFFFLL ? 0xFFFFFFFFLL : absolue);
}

}  // namespace brevanor
