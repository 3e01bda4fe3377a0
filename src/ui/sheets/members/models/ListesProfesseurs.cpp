/*
 * Builds the column tables of two teacher lists and settles a few small decisions around them.
 * Both tables go through lpCol, which turns a column identifier into its number in the Professeurs
 * table, so the two lists share the same numbering. The sort holder keeps one saved criterion
 * between Installer and Quitter, which must be called in that order to give anything back. The
 * last function edits a stored catalogue row in place by reading it, changing two option bits and
 * writing it back.
 */
#include "ui/sheets/members/models/ListesProfesseurs.h"

#include <initializer_list>

#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {

using TColLp = TColonneListeMembre;

// The identifier is a lookup key, so it must be spelled exactly as the column table spells it, odd
// spellings included. The title is stored as a key or plain text and is not translated here.
TColLp lpCol(const char* identifiant, int largeur, const char* titre) {
  return {static_cast<std::int32_t>(NumeroColonne(TTableColonnes::Professeurs, identifiant)), largeur, {titre}};
}

// The career columns of the career edits and the support column, in their order.
constexpr std::initializer_list<const char*> lpCarriere{
    "ColProfCodeGrade",       "ColProfDateGrade",     "ColProfEchelonGrade",   "ColProfDateEchelon",
    "ColProfModAffectatuin",  "ColProfDateAffectation", "ColProfModService",   "ColProfDateInspection",
    "ColProfFonction",        "ColProfNatureSupport", "ColProfSupport",        "ColProfCDS"};

}  // namespace

// The order of the entries is the order of the columns. Only three titles depend on the step: the
// half-hour, one-hour and n-hour gap columns. Their identifiers and widths stay the same, so the
// choice changes wording and nothing else.
std::vector<TColonneListeMembre> ColonnesListeProfesseurs(bool pasDUneHeure) {
  const bool h = pasDUneHeure;
  std::vector<TColLp> r{
      lpCol("ColProfCiv", 42, "FicListeProfesseurHintCivilite"),
      lpCol("ColProfNom", 92, "FicListeProfesseurHintNom"),
      lpCol("ColProfFamille", 92, "FicListeProfesseurHintFamille"),
      lpCol("ColProfPrenom", 92, "FicListeProfesseurHintPrenom"),
      lpCol("ColProfDemiPension", 42, "FicListeProfesseurHintDemiPension"),
      lpCol("ColProfAbreviation", 92, "FicListeProfesseurHintAbreviation"),
      lpCol("ColProfApp", 42, "FicListeProfesseurHintQuotite"),
      lpCol("ColProfQuotiteAnnuelle", 42, "FicListeProfesseurHintQuotiteAnnuelle"),
      lpCol("ColProfOcc", 42, "FicListeProfesseurHintOccupation"),
      lpCol("ColProfEvaluationZOK", 42, "FicListeProfesseurHintEvaluationZOK"),
      lpCol("ColProfCritere1AvOptim", 42, "Valeur du premier critère avant l'optimisation"),
      lpCol("ColProfCritere2AvOptim", 42, "Valeur du deuxième critère avant l'optimisation"),
      lpCol("ColProfTrouGlobal", 42, "FicListeProfesseurHintTrousGlobal"),
      lpCol("ColProfTrouCumul", 42, "FicListeProfesseurHintTrousCumul"),
      lpCol("ColProfTrouDemiHeure", 42, h ? "FicListeProfesseurHintTousDemiHeure" : "FicListeProfesseurHintTousDemiSeq"),
      lpCol("ColProfTrou1h", 42, h ? "FicListeProfesseurHintTrous1h" : "FicListeProfesseurHintTrous1Seq"),
      lpCol("ColProfTrouNh", 42, h ? "FicListeProfesseurHintTrousNh" : "FicListeProfesseurHintTrousNSeq"),
      lpCol("ColProfCoursIsoles", 42, "FicListeProfesseurHintCoursIsoles"),
      lpCol("ColProfDemiJour", 42, "FicListeProfesseurHintDemiJour"),
      lpCol("ColProfPond", 42, "FicListeProfesseurHintOccupationPonderee"),
      lpCol("ColProfAHE", 42, "FicListeProfesseurHintAHE"),
      lpCol("ColProfDecharge", 42, "FicListeProfesseurHintDecharge"),
      lpCol("ColProfHSA", 42, "FicListeProfesseurHintHSA"),
      lpCol("ColProfDisci", 92, "FicListeProfesseurHintDiscipline"),
      lpCol("ColProfMh", 42, "FicListeProfesseurHintMH"),
      lpCol("ColProfJEG", 82, "FicListeProfesseurHintJEG"),
      lpCol("ColProfPLG", 42, "FicListeProfesseurHintPLG"),
      lpCol("ColProfDJT", 42, "FicListeProfesseurHintDJT"),
      lpCol("ColProfTravDemi", 15, "FicListeProfesseurHintTravDemi"),
      lpCol("ColProfSta", 42, "FicListeProfesseurHintStatut"),
      lpCol("ColProfAbs", 42, "FicListeProfesseurHintDJLibre"),
      lpCol("ColProfCns", 42, "FicListeProfesseurHintCNS"),
      lpCol("ColInfosProf", 42, "FicListeProfesseurHintInfos"),
      lpCol("ColProfHSMax", 42, "FicListeProfesseurHintHSMax"),
      lpCol("ColProfRempPotentiel", 42, "FicListeProfesseurHintStatutRemplacant"),
      lpCol("ColProfClasses", 42, "FicListeProfesseurHintClasses"),
      lpCol("ColProfMatierePref", 42, "FicListeProfesseurHintMatierePref"),
      lpCol("ColProfPublicationImp", 42, "FicListeRessourceHintPublicationImp"),
      lpCol("ColProfEmail", 42, "FicListeProfesseurHintEmail"),
  };
  // Kept only so that the catalogue knows them: two blanks as title.
  for (const char* c : lpCarriere) r.push_back(lpCol(c, 42, "  "));
  // Pushed after the career columns, so it closes the list.
  r.push_back(lpCol("ColProfTOP", 42, "FicListeProfesseurHintTOP"));
  return r;
}

// No column appears in both vectors. Masked entries have an empty title but keep a real width,
// grouped in loops by width: 92, then 42, then 15 for ColProfTravDemi alone, then 42 again, which
// keeps that column between ColProfDJT and ColProfAbs.
TColonnesListeVSProfesseurs ColonnesListeVSProfesseurs() {
  TColonnesListeVSProfesseurs r;
  for (const char* c : {"ColProfFamille", "ColProfAbreviation"}) r.Masquees.push_back(lpCol(c, 92, ""));
  for (const char* c :
       {"ColProfQuotiteAnnuelle", "ColProfOcc", "ColProfEvaluationZOK", "ColProfCritere1AvOptim", "ColProfCritere2AvOptim",
        "ColProfTrouGlobal", "ColProfTrouCumul", "ColProfTrouDemiHeure", "ColProfTrou1h", "ColProfTrouNh",
        "ColProfCoursIsoles", "ColProfDemiJour", "ColProfPond", "ColProfHSA", "ColProfMh", "ColProfPLG", "ColProfDJT"})
    r.Masquees.push_back(lpCol(c, 42, ""));
  r.Masquees.push_back(lpCol("ColProfTravDemi", 15, ""));
  for (const char* c : {"ColProfAbs", "ColProfCns", "ColInfosProf", "ColProfHSMax", "ColProfRempPotentiel", "ColProfClasses"})
    r.Masquees.push_back(lpCol(c, 42, ""));
  // The career columns take their titles from the career columns' own table (empty here).
  r.Affichees = {
      lpCol("ColProfCiv", 42, "FicListeVSProfesseurHintCivilite"),
      lpCol("ColProfNom", 92, "FicListeVSProfesseurHintNom"),
      lpCol("ColProfPrenom", 92, "FicListeVSProfesseurHintPrénom"),
      lpCol("ColProfCodeGrade", 42, ""),
      lpCol("ColProfDateGrade", 42, ""),
      lpCol("ColProfEchelonGrade", 42, ""),
      lpCol("ColProfDateEchelon", 42, ""),
      lpCol("ColProfDisci", 92, "FicListeVSProfesseurHintDiscipline"),
      lpCol("ColProfModAffectatuin", 42, ""),
      lpCol("ColProfDateAffectation", 42, ""),
      lpCol("ColProfModService", 42, ""),
      lpCol("ColProfDateInspection", 42, ""),
      lpCol("ColProfApp", 42, "FicListeVSProfesseurHintApport"),
      lpCol("ColProfAHE", 42, "FicListeProfesseurHintAHE"),
      lpCol("ColProfDecharge", 42, "FicListeProfesseurHintDecharge"),
      lpCol("ColProfFonction", 42, ""),
      lpCol("ColProfSta", 42, "FicListeVSProfesseurHintStatut"),
      lpCol("ColProfNatureSupport", 42, ""),
      lpCol("ColProfSupport", 42, ""),
      lpCol("ColProfCDS", 42, "FicListeVSProfesseurCDS"),
  };
  return r;
}

bool AvecBoutonStatistiquesProfesseurs(std::uint8_t groupeCreation) { return groupeCreation != 1 && groupeCreation != 2; }

std::uint8_t TTriListeVSProfesseurs::Installer(std::uint8_t critereCourant) {
  // Only the first call saves. If criterion 7 is in force, Installer(7) keeps 7; a second call,
  // now receiving the name column, must not overwrite it, or Quitter would give back the name
  // column instead of 7.
  if (!Sauve) Sauve = critereCourant;
  return NumeroColonne(TTableColonnes::Professeurs, "ColProfNom");
}

std::optional<std::uint8_t> TTriListeVSProfesseurs::Quitter() {
  // Copied before the reset, so a second Quitter without a new Installer returns an empty optional
  // and the caller has nothing to restore.
  const std::optional<std::uint8_t> r = Sauve;
  Sauve.reset();
  return r;
}

bool BoutonFicheVisible(bool affichageInfosProfesseur, bool panneauInfosMasque) {
  return affichageInfosProfesseur && panneauInfosMasque;
}

// The row is found in two steps, first the list's member entry by its form name, then the row
// number for the group and column. Failure of either step ends as number 0, which means no row,
// and nothing is written.
void AutoriserColonneDemiPensionProfesseurs(ICatalogueColonnes& catalogue, std::uint8_t groupe, bool autorisee) {
  const TMembreFicheListe* professeurs = MembreFicheListe("TFicheListeProfesseurs");
  const std::uint32_t numero =
      professeurs != nullptr ? NumeroLigneCatalogue(catalogue, groupe, *professeurs, "ColProfDemiPension") : 0;
  if (numero == 0) return;
  // The whole row is read and written back, so its other fields and option bits survive the
  // change.
  TLigneCatalogueColonne ligne = catalogue.Lire(numero);
  // The shown bit is set in both cases; only the allowed bit follows autorisee. A call with false
  // therefore leaves the row marked shown but not allowed, and a later call with true needs to add
  // just the allowed bit.
  ligne.Options = static_cast<std::uint8_t>(ligne.Options | OptionColonneAffichee);
  ligne.Options = autorisee ? static_cast<std::uint8_t>(ligne.Options | OptionColonneAffichable)
                            : static_cast<std::uint8_t>(ligne.Options & ~OptionColonneAffichable);
  catalogue.Ecrire(numero, ligne);
}

}  // namespace brevanor
