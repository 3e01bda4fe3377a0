#include "model/timetable/FractionnementCours.h"

#include <map>
#include <memory>
#include <vector>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/CoursFractionne.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresDomainesCours.h"
#include "model/timetable/OrdresDuplicationCours.h"
#include "model/timetable/OrdresFractionnerCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_FractionnementDeposeRefusee{"FractionnementCours_RS_DeposeRefusee", "Opération de dépose refusée"};

// The split marks of the open bases: the depth of the splits running on each.
using TExtensionFractionnement = TEtatsParBase<std::int32_t>;
const char cleFractionnement = 0;

std::int32_t& fractionnementProfondeur(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionFractionnement::Obtenir(contexte, &cleFractionnement, numeroBase);
}

// The compaction lock and the split mark, held for the time of a split.
class TGardeFractionnement {
 public:
  TGardeFractionnement(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {
    (void)ModifierVerrouCompactage(Contexte, 1, NumeroBase);
    ++fractionnementProfondeur(Contexte, NumeroBase);
  }
  ~TGardeFractionnement() {
    --fractionnementProfondeur(Contexte, NumeroBase);
    // Released without compacting: the parts just made must stay apart.
    (void)ModifierVerrouCompactage(Contexte, -1, NumeroBase);
  }
  TGardeFractionnement(const TGardeFractionnement&) = delete;
  TGardeFractionnement& operator=(const TGardeFractionnement&) = delete;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

TEmploiDuTemps* fractionnementFacade(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  return contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
}

// A part placed on none of its weeks is taken off the grid (written straight through the
// timetable access); false when the write-back failed.
bool fractionnementDeposerSansSemaine(TNetBase* base, std::uint32_t cours) {
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Acces;
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || !c.DomaineCours.EstVide() || c.Etat == EC_NonPlace) return true;
  if (acces == nullptr || !table->AllerA(cours)) return false;
  auto* article = reinterpret_cast<TypeCours*>(table->Article());
  article->Etat = EC_NonPlace;
  article->Place = TCours::NonPlace(base);
  article->RaisonEchec = 0;
  TResultat* r = acces->EnregistrerCoursCourant();
  const bool succes = r == nullptr;
  Liberer(r);
  return succes;
}

// The week-by-week state of the weeks that go to the copy moves with them (cancellations
// and substitution links, TEmploiDuTempsParSemaine::ReporterModificationsCours): the course's
// own, then each child's onto the copy's child of the same IdentifiantCours (a child with no
// such copy keeps its state). False when a move failed (nothing of it stays).
bool fractionnementReporterSemaines(TNetBase* base, std::uint32_t source, std::uint32_t copie,
                                    const TypeDomaineHebdomadaire& dehors) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  if (!edt.ReporterModificationsCours(source, copie, dehors)) return false;
  if (TCours::GetParente(base, source) != PC_CoursPere) return true;
  const std::vector<std::uint32_t> filsCopie = TCours::GetCoursFils(base, copie);
  for (std::uint32_t fils : TCours::GetCoursFils(base, source)) {
    TypeCours f;
    if (!TCours::Lire(base, fils, f) || f.IdentifiantCours == 0) continue;
    for (std::uint32_t k : filsCopie) {
      TypeCours c;
      if (!TCours::Lire(base, k, c) || c.IdentifiantCours != f.IdentifiantCours) continue;
      if (!edt.ReporterModificationsCours(fils, k, dehors)) return false;
      break;
    }
  }
  return true;
}

// The split of a normal teaching course that is not a child: the extraction copy takes the
// weeks outside, with the placed weeks among them and their week-by-week state; the course
// loses them; each part placed on none of its weeks is un-placed.
std::uint32_t fractionnementDecouper(TNetBase* base, std::uint32_t source, const TypeDomaineHebdomadaire& dehors) {
  TContexteApplication* contexte = base->Contexte();
  const auto numero = static_cast<std::uint32_t>(base->GetNumero());
  // Placed on none of the weeks it keeps: the course itself is un-placed once narrowed (the
  // change of weeks keeps a placement on every week left).
  TypeCours avant;
  const bool horsDomaine = TCours::Lire(base, source, avant) && avant.Etat >= EC_Impose && avant.Etat <= EC_Pose &&
                           (avant.DomaineCours - dehors).EstVide();
  auto* copier = CreerOrdre<TOrdreDupliquerCours>(ReserveOrdres(contexte), contexte, numero,
                                                  std::vector<std::uint32_t>{source}, dehors, 0u, DC_Extraction);
  std::uint32_t copie = 0;
  {
    TPossede<TOrdreDupliquerCours> possede(copier);
    TResultat* r = possede->Executer();
    const bool erreur = r != nullptr && r->EstErreur();
    if (r != nullptr) Liberer(r);
    if (!erreur && possede->CoursCopies.size() == 1) copie = possede->CoursCopies.front();
  }
  if (copie == 0) return FractionnementCopieRefusee;
  if (!fractionnementReporterSemaines(base, source, copie, dehors)) return FractionnementCopieRefusee;

  auto* retirer = CreerOrdre<TOrdreModifierDomaineCours>(
      ReserveOrdres(contexte), contexte, numero, std::vector<std::uint32_t>{source}, TypeDomaineHebdomadaire{}, dehors);
  retirer->Souple = true;
  TPossede<TOrdreModifierDomaineCours> possede(retirer);
  TResultat* r = possede->Executer();
  const bool erreur = r != nullptr && r->EstErreur();
  if (r != nullptr) Liberer(r);
  if (erreur) return FractionnementDomaineRefuse;
  if (!possede->Refus.empty()) {
    const std::uint8_t raison = possede->Refus.front().Raison;
    return raison < 32 ? 1u << raison : FractionnementDomaineRefuse;
  }
  if (horsDomaine) {
    TEmploiDuTemps* facade = fractionnementFacade(base);
    if (facade == nullptr || DeposerUnCours(*facade, source, TypeDomaineHebdomadaire::AnneeEntiere(), 1) != 0)
      return FractionnementDomaineRefuse;
  }
  if (!fractionnementDeposerSansSemaine(base, copie) || !fractionnementDeposerSansSemaine(base, source))
    return FractionnementDomaineRefuse;
  return 0;
}

}  // namespace

bool FractionnementEnCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::int32_t* enCours = TExtensionFractionnement::Trouver(contexte, &cleFractionnement, numeroBase);
  return enCours != nullptr && *enCours > 0;
}

void DeposerCoursSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            bool drapeau) {
  TEmploiDuTemps* facade = fractionnementFacade(base);
  if (facade == nullptr || TCours::EstFils(base, cours)) return;
  if (DeposerUnCours(*facade, cours, semaines, drapeau ? 3 : 1) != 0)
    (void)AfficherMessageDonnees(base->Contexte(), TexteRessource(RS_FractionnementDeposeRefusee));
}

bool FractionnerCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* facade = fractionnementFacade(base);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TNetGenre* table = TCours::Table(base);
  const std::uint32_t cours = TCours::Courant(base);
  if (facade == nullptr || zok == nullptr || table == nullptr || cours == 0) return false;
  bool succes = false;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    succes = FractionnerCours(*facade, cours, semaines) == 0;
    if (succes) {
      if (TErreur* erreur = transaction.Valider()) {
        Liberer(erreur);
        succes = false;
      }
    } else {
      transaction.Annuler();
    }
  }
  (void)table->AllerA(cours);
  return succes;
}

std::uint32_t FractionnerCoursSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = fractionnementFacade(base);
  if (contexte == nullptr || facade == nullptr) return FractionnementCopieRefusee;
  // A child is split through its father.
  const std::uint32_t source = TCours::NumeroPere(base, cours);
  // Nothing to split when the weeks outside are all holiday weeks.
  if (!SeraitFractionne(base, source, semaines)) return 0;
  TypeCours article;
  (void)TCours::Lire(base, source, article);
  const TypeDomaineHebdomadaire dehors = article.DomainePotentiel - semaines;

  TGardeFractionnement garde(*contexte, base->GetNumero());
  TPositionGardee position(TCours::Table(base));
  return fractionnementDecouper(base, source, dehors);
}

void TServicesMoteurCours::DeposerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                  bool drapeau) {
  ::brevanor::DeposerCoursSurDomaine(BaseMoteur(), cours, semaines, drapeau);
}

bool TServicesMoteurCours::FractionnerCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  return ::brevanor::FractionnerCoursCourant(BaseMoteur(), semaines);
}

std::uint32_t TServicesMoteurCours::FractionnerCoursSurDomaine(std::uint32_t cours,
                                                               const TypeDomaineHebdomadaire& semaines) {
  return ::brevanor::FractionnerCoursSurDomaine(BaseMoteur(), cours, semaines);
}

}  // namespace brevanor
