/*
 * Turns the facts of a course swap into what its dialog displays: question keys, line texts,
 * colours, marks and heights. The functions keep no state and work from their arguments and the
 * constant tables below. For the questions, a key is chosen first and QuestionPermutation then
 * makes a question of it. For the sheets, LigneFichePermutation assembles a line from
 * EtatLignePermutation and MarquesPermutation, which both treat list 0, the subjects, apart from
 * the resource lists. The two height functions are plain arithmetic on the sheets' limits.
 */
#include "ui/grid/models/PermutationCoursModele.h"

#include <algorithm>

namespace brevanor {

namespace {
using TD = TypeDiagnostics;

// The first question's keys by lock row (both, only the course to permute, only the
// permutable course, none) and split column (both, only the course to permute, only the
// permutable course, none).
constexpr std::string_view permutationCles[4][4] = {
    {"FicPermutationCoursConfirmerPermutationCoursVerrouillesEtFractionnes",
     "FicPermutationCoursConfirmerPermutationCoursVerrouillesCoursPermuteFractionne",
     "FicPermutationCoursConfirmerPermutationCoursVerrouillesCoursPermutableFractionne",
     "FicPermutationCoursConfirmerPermutationCoursVerrouilles"},
    {"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleEtCoursFractionnes",
     "FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleCoursPermuteFractionne",
     "FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleCoursPermutableFractionne",
     "FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouille"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleEtCoursFractionnes",
     "FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleCoursPermuteFractionne",
     "FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleCoursPermutableFractionne",
     "FicPermutationCoursConfirmerPermutationCoursPermutableVerrouille"},
    {"FicPermutationCoursConfirmerPermutationCoursFractionnes",
     "FicPermutationCoursConfirmerPermutationCoursPermuteFractionne",
     "FicPermutationCoursConfirmerPermutationCoursPermutableFractionne", ""},
};

// Cause 20 is left out on purpose of both ranges: it does not redden the subject's text, but
// MarquesPermutation gives it a picture of its own.
constexpr TD permutationCausesSuccessionMatieres = TD::Intervalle(14, 19) | TD::Intervalle(21, 28);
constexpr TD permutationCausesOccupation = TD::Intervalle(47, 49);

// The pictures of a resource line, in their order: causes, picture, x offset.
struct TImageCauses {
  TD Causes;
  std::string_view Image;
  int X;
};
// Offsets advance by 8 from 13 to 53, so the pictures added after this table start at 61. Cause 14
// and causes 15 to 19 share offset 45; when both are present, two entries are produced there, in
// table order.
constexpr TImageCauses permutationImagesRessource[] = {
    {TD::De({12}), "DiagFicheCoursOrangeGaranti", 13},   {TD::De({13}), "DiagFicheCoursViolet", 21},
    {TD::Intervalle(4, 11), "DiagFicheCoursJaune", 29},  {TD::De({54}), "DiagFicheCoursOrange", 37},
    {TD::De({14}), "DiagFicheCoursBleuClairSucc", 45},   {TD::Intervalle(15, 19), "DiagFicheCoursBleuClairIncomp", 45},
    {TD::Intervalle(21, 28), "DiagFicheCoursBleuClairMHM", 53},
};
}  // namespace

// The two indexes must follow the row and column order of permutationCles. For example, only the
// course to permute locked and only the permutable course split give row 1, column 2. The returned
// view points to a literal, so it needs no owner.
std::string_view CleConfirmationPermutation(const TEtatConfirmationPermutation& e) {
  const int ligne = e.APermuterVerrouille ? (e.PermutableVerrouille ? 0 : 1) : (e.PermutableVerrouille ? 2 : 3);
  const int colonne =
      e.APermuterFractionne ? (e.PermutableFractionne ? 0 : 1) : (e.PermutableFractionne ? 2 : 3);
  return permutationCles[ligne][colonne];
}

std::string_view CleSuppressionSallesPermutation(bool sallesAPermuter, bool sallesPermutable) {
  // The double case must be tested first, or the next test would catch it and give the key for a
  // single course.
  if (sallesAPermuter && sallesPermutable) return "FicPermutationCoursConfirmerSuppressionSallesCoursAPermuter";
  if (sallesAPermuter) return "FicPermutationCoursConfirmerSuppressionSallesCoursOrigine";
  if (sallesPermutable) return "FicPermutationCoursConfirmerSuppressionSallesCoursCible";
  return {};
}

TQuestionAction QuestionPermutation(std::string_view cle, const TTraductionAction& traduire) {
  TQuestionAction q;
  if (cle.empty()) return q;
  // Without a translation function the key itself becomes the text, so the question is still
  // asked.
  q.Texte = traduire ? traduire(cle) : std::string(cle);
  q.Demander = true;
  return q;
}

std::string_view SuffixeModalitePermutation(std::uint8_t modalite) {
  switch (modalite) {
    case 1: return " (S)";
    case 2: return " (O)";
    case 3: return " (F)";
    case 4: return " (N)";
    // 0 and values above 4 add nothing, so callers can append the result without testing the
    // modality.
    default: return {};
  }
}

TEtatLignePermutation EtatLignePermutation(std::uint8_t liste, TypeDiagnostics causes) {
  TEtatLignePermutation e;
  // The subject line returns here and so never gets a lock picture, whatever its causes.
  if (liste == 0) {
    e.Rouge = causes.Rencontre(permutationCausesSuccessionMatieres);
    return e;
  }
  e.Rouge = causes.Rencontre(permutationCausesOccupation);
  // The hard lock is tested first and hides the soft one when both causes are present.
  if (causes.Contient(DiagOccupeVerrouilleDure))
    e.Verrou = "VerrouRougePetit";
  else if (causes.Contient(DiagOccupeVerrouilleSouple))
    e.Verrou = "VerrouVertPetit";
  return e;
}

TCouleurPermutation CouleurCarreMatiere(TypeDiagnostics causes) {
  // The order of the tests is the priority: causes 43 and 32 together give red, and a wish shows
  // only when none of the earlier causes is present.
  return causes.Rencontre(TD::De({42, 43}))  ? TCouleurPermutation::Rouge
         : causes.Contient(32)              ? TCouleurPermutation::Troisieme
         : causes.Contient(DiagVoeuCours)   ? TCouleurPermutation::Vert
                                            : TCouleurPermutation::Aucune;
}

TCouleurPermutation CouleurCarreRessource(TypeDiagnostics causes) {
  // Same priority as for the subject, on resource causes. 29 to 31 are the class, teacher and room
  // unavailabilities; the course one, 32, is tested only for the subject's square.
  return causes.Contient(44)                     ? TCouleurPermutation::Rouge
         : causes.Rencontre(TD::Intervalle(29, 31)) ? TCouleurPermutation::Troisieme
         : causes.Contient(DiagVoeuRessource)    ? TCouleurPermutation::Vert
                                                 : TCouleurPermutation::Aucune;
}

TMarquesPermutation MarquesPermutation(std::uint8_t liste, TypeDiagnostics causes, std::uint8_t periode,
                                       bool demiPension, bool sites) {
  TMarquesPermutation m;
  if (liste == 0) {
    // Both weeks get the same colour because the subject line ignores `periode`.
    m.Carres[0] = m.Carres[1] = CouleurCarreMatiere(causes);
    if (causes.Contient(20)) m.Images.push_back({13, "DiagFicheCoursMarron"});
    return m;
  }
  const TCouleurPermutation c = CouleurCarreRessource(causes);
  // Kind 0 skips the second square, kind 1 skips the first, and any other kind fills both.
  if (periode != 1) m.Carres[0] = c;
  if (periode != 0) m.Carres[1] = c;
  for (const TImageCauses& i : permutationImagesRessource)
    if (causes.Rencontre(i.Causes)) m.Images.push_back({i.X, i.Image});
  // The half-board picture shifts the next two only when it is really added. With it they stand at
  // 61, 69 and 77; without it the green one is at 61 and the pink one at 69. The pink offset stays
  // the same when the green picture is absent, which leaves a gap.
  int x = 61;
  if (demiPension && causes.Rencontre(TD::De({40, 41}))) {
    m.Images.push_back({x, "DiagFicheCoursMarronDemiPension"});
    x += 8;
  }
  if (causes.Rencontre(TD::Intervalle(33, 36))) m.Images.push_back({x, "DiagFicheCoursVert"});
  if (sites && causes.Rencontre(TD::Intervalle(37, 39))) m.Images.push_back({x + 8, "DiagFicheCoursRose"});
  return m;
}

TLigneFichePermutation LigneFichePermutation(std::uint8_t liste, std::uint32_t ressource, std::string texte,
                                             TypeDiagnostics causesTexte, TypeDiagnostics causesMarques,
                                             std::uint8_t periode, bool demiPension, bool sites) {
  // Nombre keeps its default of 1; a caller that counts repeated resources has to set it
  // afterwards.
  TLigneFichePermutation l;
  l.Liste = liste;
  l.Ressource = ressource;
  l.Texte = std::move(texte);
  l.Etat = EtatLignePermutation(liste, causesTexte);
  l.Marques = MarquesPermutation(liste, causesMarques, periode, demiPension, sites);
  return l;
}

std::string TexteMatierePermutation(bool vide, std::string_view code, std::string_view nom, bool afficherCodes,
                                    std::uint8_t modalite, const TTraductionAction& traduire) {
  std::string t;
  if (vide) {
    constexpr std::string_view cle = "WinConstMatiereNonEncoreDesignee";
    t = traduire ? traduire(cle) : std::string(cle);
  } else if (afficherCodes) {
    t = std::string(code) + " - " + std::string(nom);
  } else {
    t = std::string(nom);
  }
  // The suffix is added in all three cases, the no-subject text included. Code "MA", name "Maths"
  // and modality 2 with codes shown give "MA - Maths (O)".
  return t + std::string(SuffixeModalitePermutation(modalite));
}

int HauteurHautPermutation(int disponible, int minHaut, int maxHaut, int minBas, int maxBas) {
  const int etendue = maxHaut + maxBas - minHaut - minBas;
  // Also keeps the division below from dividing by zero when neither sheet has any range.
  if (etendue <= 0) return minHaut;
  const int supplement = std::max(0, disponible - minHaut - minBas);
  // Multiplying before dividing keeps the precision, and long long gives the product room. With
  // 350 available, a top of 100 to 300 and a bottom of 100 to 200, the extra 150 gives 150 * 200 /
  // 300 = 100, so the top gets 200 and the bottom 150. The result stays within maxHaut as long as
  // `disponible` does not exceed the sum of the maxima.
  const long long part = static_cast<long long>(supplement) * (maxHaut - minHaut) / etendue;
  return minHaut + static_cast<int>(part);
}

THauteursPermutation HauteursClientPermutation(int minHaut, int maxHaut, int minBas, int maxBas, int boutons,
                                               int ecranDisponible) {
  THauteursPermutation h;
  h.Min = minHaut + minBas + boutons;
  // The outer max wins over the screen limit. With minima of 100 each, maxima of 300 and 200 and a
  // panel of 40, a screen of 500 gives 240 to 500, while a screen of 200 gives 240 for both.
  h.Max = std::max(h.Min, std::min(maxHaut + maxBas + boutons, ecranDisponible));
  return h;
}

}  // namespace brevanor
