/*
 * Turns counts, names and sets of reference kinds into the texts and question records shown around
 * a teacher deletion. A refusal is built in two stages: three templates, one per number of
 * reasons, are translated and formatted, then joined by ComposerChaine with the reasons taken from
 * the bits of the set. The multi-deletion record carries its translated templates unformatted, so
 * InitialiserTextesMultiEdition has to run before the question or the error notice is built from
 * it. Two small converters for list cells close the code.
 */
#include "ui/resources/models/EditionProfesseursTextes.h"

#include <string_view>

#include "core/objects/Format.h"
#include "model/settings/ChaineComposee.h"

namespace brevanor {

namespace {

// The size test comes first because a shorter text would make the subtraction wrap and substr
// throw.
bool eptFinitPar(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// The translated key formatted by its suffix: a name for "_S", one count for "_D", two for "_DD".
std::string eptFormaterCle(const char* cle, const std::string& nom, std::int64_t compte1, std::int64_t compte2,
                        const TTraductionAction& tr) {
  const std::string modele = tr(cle);
  try {
    const std::string_view c(cle);
    // The suffix of the key, not of its translation, picks the arguments. A key with none of the
    // three suffixes falls through and its translation is returned unformatted.
    if (eptFinitPar(c, "_S")) return Formater(modele, {nom});
    if (eptFinitPar(c, "_DD")) return Formater(modele, {compte1, compte2});
    if (eptFinitPar(c, "_D")) return Formater(modele, {compte1});
  } catch (const EErreurFormat&) {
    // A translation that does not fit its arguments reads as it stands.
  }
  return modele;
}

}  // namespace

std::string RaisonRefusProfesseur(std::uint8_t genre, const TTraductionAction& tr) {
  switch (genre) {
    case RefProfesseurCours:
      return tr("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours");
    case RefProfesseurConseils:
      return tr("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeConseilDeClasse");
    case RefProfesseurServiceRepartition:
      return tr("WinAffProfesseurRefProfesseurParServiceRepartition");
    case RefProfesseurRencontres:
      return tr("WinAffProfesseurRefProfesseurParRencontre");
    default:
      // The composition still adds this empty string to its reasons: the set {0, 10} gives two
      // entries, an empty one and the course reason.
      return {};
  }
}

std::string RefusComposeProfesseurs(const std::array<const char*, 3>& cles, TReferencesProfesseur references,
                                    const std::string& nom, std::int64_t compte1, std::int64_t compte2,
                                    const TTraductionAction& tr) {
  std::array<std::string, 3> modeles;
  for (std::size_t i = 0; i < 3; ++i) modeles[i] = eptFormaterCle(cles[i], nom, compte1, compte2, tr);
  std::vector<std::string> raisons;
  // The 64-bit constant is needed because kind 32 lies beyond a 32-bit shift. Bits above 32 are
  // ignored.
  for (std::uint8_t genre = 0; genre <= 32; ++genre)
    if ((references & (1ull << genre)) != 0) raisons.push_back(RaisonRefusProfesseur(genre, tr));
  return ComposerChaine(modeles, raisons);
}

std::string RefusSuppressionUnProfesseur(const std::string& nom, TReferencesProfesseur references,
                                         const TTraductionAction& tr) {
  return RefusComposeProfesseurs({"WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S",
                                  "WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S",
                                  "WinAffProfesseurSuppressionImpossibleUnProfesseurTroisReferencements_S"},
                                 references, nom, 0, 0, tr);
}

void InitialiserTextesMultiEdition(TypeMultiEditionListeProfesseurs& m, const TTraductionAction& tr) {
  m.Titre = tr("WinAffProfesseurSuppressionImpossible");
  m.ConfirmationUn = tr("WinAffProfesseurConfirmationSuppressionUnProfesseur_S");
  m.ConfirmationPlusieurs = tr("WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D");
  m.ConfirmationAutres = tr("WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D");
  m.ErreurUn = tr("WinAffProfesseurErreurSuppressionUnProfesseur_S");
  m.ErreurPlusieurs = tr("WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D");
}

// The counted form takes the refused and the total: 2 refused with 3 remaining formats 2 and 5.
// Widening before the addition keeps the total from wrapping at 32 bits.
std::string RefusSuppressionProfesseurs(std::uint32_t refuses, std::uint32_t restants, const std::string& nomRefuse,
                                        TReferencesProfesseur references, const TTraductionAction& tr) {
  if (refuses == 0) return {};
  if (refuses == 1) return RefusSuppressionUnProfesseur(nomRefuse, references, tr);
  if (restants > 0)
    return RefusComposeProfesseurs({"WinAffProfesseurSuppressionImpossiblePlusieursProfesseursUnReferencement_DD",
                                    "WinAffProfesseurSuppressionImpossiblePlusieursProfesseursDeuxReferencements_DD",
                                    "WinAffProfesseurSuppressionImpossiblePlusieursProfesseursTroisReferencements_DD"},
                                   references, {}, refuses, static_cast<std::int64_t>(refuses) + restants, tr);
  // These keys carry no suffix, so the empty name and the two zeros are not formatted into the
  // text.
  return RefusComposeProfesseurs({"WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement",
                                  "WinAffProfesseurSuppressionImpossibleTousLesProfesseursDeuxReferencements",
                                  "WinAffProfesseurSuppressionImpossibleTousLesProfesseursTroisReferencements"},
                                 references, {}, 0, 0, tr);
}

namespace {

// Counterpart of eptFormaterCle for a template already translated in the record; one that does not
// fit its argument is returned as it stands.
std::string eptFormaterTexte(const std::string& modele, const TArgFormat& argument) {
  try {
    return Formater(modele, {argument});
  } catch (const EErreurFormat&) {
    return modele;
  }
}

}  // namespace

TQuestionAction QuestionSuppressionProfesseurs(const TypeMultiEditionListeProfesseurs& m, const std::string& nomUnique) {
  TQuestionAction q;
  q.Toujours = true;
  if (m.Professeurs.empty()) {
    q.Titre = m.Titre;
    q.Texte = m.Refus;
    q.Avis = true;
    return q;
  }
  const std::int64_t nombre = static_cast<std::int64_t>(m.Professeurs.size());
  std::string confirmation;
  // A single teacher left is tested before the refusal, so it is named even when others were
  // refused.
  if (nombre == 1)
    confirmation = eptFormaterTexte(m.ConfirmationUn, nomUnique);
  else if (!m.Refus.empty())
    confirmation = eptFormaterTexte(m.ConfirmationAutres, nombre);
  else
    confirmation = eptFormaterTexte(m.ConfirmationPlusieurs, nombre);
  q.Demander = true;
  q.Texte = m.Refus.empty() ? confirmation : m.Refus + "\r\n" + confirmation;
  return q;
}

TQuestionAction AvisErreurSuppressionProfesseurs(const TypeMultiEditionListeProfesseurs& m,
                                                 const std::string& nomUnique) {
  TQuestionAction q;
  q.Avis = true;
  q.Toujours = true;
  const std::int64_t nombre = static_cast<std::int64_t>(m.Professeurs.size());
  q.Texte = nombre == 1 ? eptFormaterTexte(m.ErreurUn, nomUnique) : eptFormaterTexte(m.ErreurPlusieurs, nombre);
  return q;
}

// Row 1 gives 0 minutes and row 21 gives 600.
std::int32_t MinutesChoixMaxHeuresServices(std::int32_t ligne) {
  if (ligne < 1 || ligne > NombreChoixMaxHeuresServices) return -1;
  return (ligne - 1) * 30;
}

// The output is written only on success, so a refused text such as "12a" leaves the caller's value
// untouched. Leading zeros are accepted: "007" reads as 7.
bool LireHeuresPremierePeriode(const std::string& texte, std::uint32_t& heures) {
  if (texte.size() > 3) return false;
  std::uint32_t v = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
  }
  heures = v;
  return true;
}

}  // namespace brevanor
