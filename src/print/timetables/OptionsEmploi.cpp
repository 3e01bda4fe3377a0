/*
 * Fills and exchanges the option sets of the timetable prints, builds teacher names from a set of
 * format bits, and runs study-hall computations. Each Echanger override first calls its parent's,
 * then passes its own keys through the same property bag, with the direction argument deciding
 * between reading and writing. Study-hall factories are kept per base in the application context.
 * The study-hall options borrow a factory as a raw pointer and own the computation it creates,
 * which stays readable through Permanences() until the next computation starts.
 */
#include "print/timetables/OptionsEmploi.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "model/courses/Professeurs.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsImprimableEmploi, TOptionsImprimableGrilleZOK)
BV_DEFINIR_CLASSE(TOptionsImprimablePermanence, TOptionsImprimableEmploi)
BV_DEFINIR_CLASSE(TOptionsImprimableConseils, TOptionsImprimableEmploi)
BV_DEFINIR_CLASSE(TOptionsImprimableIndisponibilites, TOptionsImprimableEmploi)

std::int32_t FormatNomProfesseurImp(std::uint8_t formatNom) {
  // The abbreviation and name bits have no effect on the number returned. The default set,
  // civility plus name, is 0x06 and gives 7.
  const auto avec = [&](TypeFormatNomImp b) { return (formatNom & BitImp(b)) != 0; };
  const bool civilite = avec(impNomCivilite), prenom = avec(impNomPrenom), initiale = avec(impNomInitialePrenom);
  // The initial bit counts only together with the first-name bit: civility plus initial still
  // gives 7, and the initial alone falls through to 0.
  if (civilite) return prenom && initiale ? 6 : prenom ? 5 : 7;
  if (prenom) return initiale ? 3 : 2;
  return 0;
}

std::string NomProfesseurImp(TNetBase* base, std::uint32_t professeur, std::uint8_t formatNom) {
  // The null test must come first, so that the lookup is not made without a base.
  if (base == nullptr || !TAccesProfesseurs::Existe(base, professeur)) return {};
  if ((formatNom & BitImp(impNomAbreviation)) != 0) {
    std::string abreviation = TAccesProfesseurs::Texte(base, professeur, TexteProfesseur::AbreviationNom);
    // An abbreviation that is empty or made only of spaces is passed over, and the formatted name
    // below is used instead.
    if (std::ranges::any_of(abreviation, [](char c) { return c != ' '; })) return abreviation;
  }
  return TAccesProfesseurs::GetNomFormate(base, professeur, FormatNomProfesseurImp(formatNom));
}

TOptionsImprimableEmploi::TOptionsImprimableEmploi(const TReglagesGrilleEcole& reglages)
    : TOptionsImprimableGrilleZOK(reglages) {}

void TOptionsImprimableEmploi::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableGrilleZOK::Echanger(sac, sens);
  EchangerEntierBorne(sac, "GrilleAImprimer", GrilleAImprimer, 0, 1, sens);
  // The key is NombreGrilleX but the field is NombreGrilleXOption, because the plain name is
  // already taken by the overriding accessor.
  EchangerEntierBorne(sac, "NombreGrilleX", NombreGrilleXOption, 1, 8, sens);
  EchangerEntierBorne(sac, "NombreGrilleY", NombreGrilleYOption, 1, 8, sens);
  // Each set goes with the mask of its known bits, so a new enumerator needs a wider mask too:
  // 0x07 covers values 0 to 2.
  EchangerEnsembleConnu<std::uint8_t>(sac, "ContenuTitre", ContenuTitre, ContenuTitreConnu, sens);
  EchangerEnsembleConnu<std::uint8_t>(sac, "ComplementTitre", ComplementTitre, ComplementTitreConnu, sens);
  EchangerNoeudOptions(sac, "InfosComplementaires", sens);
  EchangerEnsembleConnu<std::uint16_t>(sac, "InfosComplementaires.Infos", InfosComplementaires.Infos,
                                       InfosComplementairesConnues, sens);
  EchangerEnsembleConnu<std::uint8_t>(sac, "InfosComplementaires.FormatNomProf", InfosComplementaires.FormatNomProf,
                                      FormatNomConnu, sens);
  EchangerEnsembleConnu<std::uint8_t>(sac, "InfosComplementaires.FormatNomEqPed",
                                      InfosComplementaires.FormatNomEqPed, FormatNomConnu, sens);
  sac.EchangerBooleen("ImprimerEmploisModifies", ImprimerEmploisModifies, sens);
  sac.EchangerBooleen("AvecCoursAnnules", AvecCoursAnnules, sens);
  EchangerEnsembleConnu<std::uint8_t>(sac, "SubstitutionFichiers", SubstitutionFichiers, SubstitutionFichiersConnue,
                                      sens);
}

namespace {
// Only the address of this constant matters: it is the key of the registry, so installing,
// removing and finding must all pass the same one.
const char fabriquesPermanencesCle = 0;
using TFabriquesPermanences = TEtatsParBase<std::shared_ptr<IFabriquePermanences>>;
}  // namespace

void InstallerFabriquePermanences(TContexteApplication& contexte, std::int32_t numeroBase,
                                  std::shared_ptr<IFabriquePermanences> fabrique) {
  // A null factory uninstalls the base's entry instead of storing an empty pointer.
  if (fabrique == nullptr) {
    TFabriquesPermanences::Retirer(contexte, &fabriquesPermanencesCle, numeroBase);
    return;
  }
  TFabriquesPermanences::Obtenir(contexte, &fabriquesPermanencesCle, numeroBase) = std::move(fabrique);
}

IFabriquePermanences* FabriquePermanences(TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::shared_ptr<IFabriquePermanences>* f =
      TFabriquesPermanences::Trouver(contexte, &fabriquesPermanencesCle, numeroBase);
  // The pointer is borrowed from the shared owner in the registry; installing another factory or
  // removing this one can end its life.
  return f != nullptr ? f->get() : nullptr;
}

bool TOptionsImprimablePermanence::CalculerPermanences(const TParametresPermanences& parametres) {
  // Dropping the old result first means a failed call leaves Permanences() null, not stale.
  // Pointers obtained from it earlier become invalid here.
  calcul_.reset();
  if (fabrique_ == nullptr) return false;
  calcul_ = fabrique_->CreerToutesSemaines();
  // The factory may yield no computation, which is reported like a missing factory.
  if (!calcul_) return false;
  calcul_->Calculer(parametres);
  return true;
}

bool TOptionsImprimablePermanence::CalculerPermanencesSemaine(std::int32_t semaine,
                                                              const TParametresPermanences& parametres,
                                                              const std::vector<std::uint32_t>& selectionCours) {
  // Shares the single result slot with the all-weeks variant, so whichever ran last is what
  // Permanences() shows.
  calcul_.reset();
  if (fabrique_ == nullptr) return false;
  calcul_ = fabrique_->CreerSemaine(semaine, selectionCours);
  if (!calcul_) return false;
  calcul_->Calculer(parametres);
  return true;
}

TOptionsImprimableConseils::TOptionsImprimableConseils(const TReglagesGrilleEcole& reglages)
    : TOptionsImprimableEmploi(reglages),
      LegendeDate(TraduireOuCle("WinOptionsImpressionEmploi_RS_LegendeDateConseils")) {}

void TOptionsImprimableConseils::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableEmploi::Echanger(sac, sens);
  EchangerEntierBorne(sac, "NombreJoursParGrille", NombreJoursParGrille, 1, 999, sens);
  sac.EchangerChaine("LegendeDate", LegendeDate, sens);
  sac.EchangerBooleen("OptimiserJoursSurPage", OptimiserJoursSurPage, sens);
}

void TOptionsImprimableIndisponibilites::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableEmploi::Echanger(sac, sens);
  sac.EchangerBooleen("AvecProfesseursLibres", AvecProfesseursLibres, sens);
}

}  // namespace brevanor
