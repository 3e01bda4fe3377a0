#include "model/timetable/EmploiDuTemps.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/ListeNumerosCourte.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/CompteursDiagnostic.h"
#include "model/timetable/OrdreCalendrierCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/Transactions.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TEmploiDuTemps, TAPIEmploiDuTemps)

// The four facade slots of a context. Freeing them empties each slot before freeing its
// facade, so that a facade freed here touches nothing else of the context being freed.
struct TEmplacementsFacades : TContexteApplication::IExtension {
  std::array<TEmploiDuTemps*, 4> Facades{};
  ~TEmplacementsFacades() override {
    for (TEmploiDuTemps*& f : Facades)
      if (TEmploiDuTemps* facade = std::exchange(f, nullptr)) facade->Free();
  }
};

namespace {

const char facadeCleEmplacements = 0;

// Runs when leaving a scope, also when an exception passes.
template <class F>
class TFacadeAuRevoir {
 public:
  explicit TFacadeAuRevoir(F f) : Fin(std::move(f)) {}
  ~TFacadeAuRevoir() { Fin(); }
  TFacadeAuRevoir(const TFacadeAuRevoir&) = delete;
  TFacadeAuRevoir& operator=(const TFacadeAuRevoir&) = delete;

 private:
  F Fin;
};

// True when the transaction is still open on the base (the innermost or one enclosing it).
bool facadeTransactionOuverte(TNetBaseZoK* base, TNetTransaction* transaction) {
  for (TNetTransaction* t = base != nullptr ? base->GetTransactionCourante() : nullptr; t != nullptr;
       t = t->GetTransactionEnglobante())
    if (t == transaction) return true;
  return false;
}

}  // namespace

TEmploiDuTemps::TEmploiDuTemps(TContexteApplication* contexte, std::uint8_t option)
    : TAPIEmploiDuTemps(contexte != nullptr ? TAccesEmploiDuTemps::Instance(*contexte, contexte->NumeroBaseCourante())
                                            : nullptr),
      ContexteFacade(contexte),
      NumeroBaseFacade(contexte != nullptr ? contexte->NumeroBaseCourante() : 0) {
  if (option == 1)
    if (TNetBaseZoK* base = NetBase()) Transaction = base->DebuterTransaction(true);
}

TEmploiDuTemps::~TEmploiDuTemps() {
  // A transaction still held is rolled back (nothing when its base or it has gone).
  if (Transaction != nullptr && facadeTransactionOuverte(NetBase(), Transaction)) Transaction->Annuler();
  Transaction = nullptr;
  // Freed by the base's owner: the slot and the base's services forget it.
  if (Emplacement != nullptr && *Emplacement == this) {
    *Emplacement = nullptr;
    if (ContexteFacade != nullptr) {
      TServicesEmploiDuTemps& s = ServicesEmploiDuTemps(*ContexteFacade, NumeroBaseFacade);
      if (s.Facade == this) s.Facade = nullptr;
    }
  }
}

TEmploiDuTemps* TEmploiDuTemps::Instance(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (numeroBase < 0 || numeroBase > 3) return nullptr;
  auto* emplacements = static_cast<TEmplacementsFacades*>(contexte.Extension(&facadeCleEmplacements));
  if (emplacements == nullptr) {
    auto nouveaux = std::make_unique<TEmplacementsFacades>();
    emplacements = nouveaux.get();
    contexte.DefinirExtension(&facadeCleEmplacements, std::move(nouveaux));
  }
  TEmploiDuTemps*& emplacement = emplacements->Facades[static_cast<std::size_t>(numeroBase)];
  if (emplacement == nullptr) {
    TPossede<TEmploiDuTemps> facade = CreerPossede<TEmploiDuTemps>();
    facade->Acces = TAccesEmploiDuTemps::Instance(contexte, numeroBase);
    facade->ContexteFacade = &contexte;
    facade->NumeroBaseFacade = numeroBase;
    facade->Emplacement = &emplacement;
    emplacement = facade.release();
  }
  TServicesEmploiDuTemps& s = ServicesEmploiDuTemps(contexte, numeroBase);
  if (s.Facade == nullptr) s.Facade = emplacement;
  InstallerFacadeRessourcesCours(contexte, numeroBase);
  if (emplacement->Acces == nullptr) emplacement->Acces = s.Acces;  // the course table came later
  return emplacement;
}

TNetBaseZoK* TEmploiDuTemps::NetBase() const {
  return ContexteFacade != nullptr ? ConversionDynamique<TNetBaseZoK>(ContexteFacade->BaseExistante(NumeroBaseFacade))
                                   : nullptr;
}

// ---------------------------------------------------------------------------
// Refusals

bool TEmploiDuTemps::EstRefuse(const TypeRefusPlacement& refus) {
  return refus.Refuse != 0 || (refus.Raison != 0 && refus.CoursGenants.empty());
}

void TEmploiDuTemps::InitialiserRefusPlacement(TypeRefusPlacement& refus) { refus = TypeRefusPlacement{}; }

void TEmploiDuTemps::AjouterRefus(TypeRefusMultiple& refus, std::uint8_t raison) {
  for (TypeElementRefusMultiple& e : refus)
    if (e.Raison == raison) {
      ++e.Nombre;
      return;
    }
  refus.push_back({raison, 1});
}

void TEmploiDuTemps::AjouterRaisons(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons) {
  for (std::uint8_t bit = 0; bit < 32; ++bit)
    if ((raisons >> bit & 1u) != 0) AjouterRefus(refus, bit);
}

void TEmploiDuTemps::FusionnerRefus(TypeRefusMultiple& refus, const TypeRefusMultiple& autres) {
  for (const TypeElementRefusMultiple& a : autres) {
    bool trouve = false;
    for (TypeElementRefusMultiple& e : refus)
      if (e.Raison == a.Raison) {
        e.Nombre += a.Nombre;
        trouve = true;
        break;
      }
    if (!trouve) refus.push_back(a);
  }
}

TypeEnsembleRaisonsRefus TEmploiDuTemps::EnsembleRaisons(const TypeRefusMultiple& refus) {
  TypeEnsembleRaisonsRefus ensemble = 0;
  for (const TypeElementRefusMultiple& e : refus)
    if (e.Raison < 32) ensemble |= 1u << e.Raison;
  return ensemble;
}

const TypeRefusMultiple& TEmploiDuTemps::RefusParDefaut() {
  static const TypeRefusMultiple defaut{{RaisonEchecOrdre, 1}};
  return defaut;
}

void TEmploiDuTemps::FusionnerRefus(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons) {
  AjouterRaisons(refus, raisons);
}

// ---------------------------------------------------------------------------
// Running orders

bool TEmploiDuTemps::ExecuterOrdre(TOrdreReseau* ordre) {
  TRef<IResultat> resultat;
  if (TResultat* r = ordre->Executer()) resultat = TRef<IResultat>(static_cast<IResultat*>(r));
  const bool succes = !resultat || !resultat->EstErreur();
  if (!succes && LeverErreurs)
    if (auto* erreur = dynamic_cast<TResultat*>(resultat.Get())) erreur->Lever();
  NoterResultat(resultat);
  return succes;
}

namespace {

// What the announcements of one list find once: the base's publisher, the facade's class name,
// the course table (each course read from it) and the relations' table, the two tables whose
// positions each publication keeps.
struct TAnnoncesCours {
  TPublisherStd* Publieur;
  std::string Nom;
  TNetGenre* TableCours;
  TNetGenre* TableRelations;
};

void facadePublierCours(const TAnnoncesCours& a, std::uint32_t cours, std::int32_t annonce) {
  TypeCours article{};
  // As TCours::Lire reads it, through the course table found once.
  const bool existe = a.TableCours != nullptr && a.TableCours->Curseur() != nullptr && cours != 0 &&
                      TypeQo::LireArticle(a.TableCours->Curseur(), cours, &article);
  std::int32_t genre = annonce;
  if (!existe) {
    // A course gone during a modification is announced as deleted; only deletions are
    // announced for a missing course.
    if (genre == ES_ApresModification) genre = ES_ApresSuppression;
    if (genre != ES_ApresSuppression) return;
  }
  TPositionGardee gardeCours(a.TableCours);
  TPositionGardee gardeRelations(a.TableRelations);
  a.Publieur->PublierAPI(a.Nom, genre, existe ? &article : nullptr, cours);
}

}  // namespace

void TEmploiDuTemps::NotifierAvant(std::span<const std::uint32_t> cours, std::int32_t retenue, std::int32_t annonce) {
  TNetBaseZoK* base = NetBase();
  if (base == nullptr || base->PublicationSuspendue() || base->Publisher() == nullptr) return;
  TPublisherStd* publieur = base->Publisher();
  publieur->Retenue = retenue != 0;
  if (cours.empty()) return;
  if (publieur->SansAbonneNiRetenue()) {
    // Nothing is delivered nor held: a course's announcement only reads the course and gives
    // both tables their positions back (the current record read again into the buffer, no
    // current index). The first announcement that reaches them does it; each one after finds
    // the positions it leaves and leaves them the same. A missing course reaches them only as
    // a deletion (a modification's announcement becomes one).
    const bool rendues = annonce == ES_ApresModification || annonce == ES_ApresSuppression ||
                         std::any_of(cours.begin(), cours.end(), [table = TCours::Table(base)](std::uint32_t c) {
                           return table != nullptr && table->Curseur() != nullptr && c != 0 &&
                                  TypeQo::Existe(table->Curseur(), c);
                         });
    if (rendues) {
      TPositionGardee gardeCours(TCours::Table(base));
      TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
    }
    return;
  }
  const TAnnoncesCours annonces{publieur, std::string(NomClasse()), TCours::Table(base),
                                TRelationCoursRessource::Table(base)};
  for (std::uint32_t c : cours) {
    facadePublierCours(annonces, c, annonce);
    if (retenue != 0) publieur->RetenirAPI(annonces.Nom, retenue, c);
  }
}

void TEmploiDuTemps::NotifierApres(std::span<const std::uint32_t> cours, std::int32_t annonce) {
  TNetBaseZoK* base = NetBase();
  if (base == nullptr || base->PublicationSuspendue() || base->Publisher() == nullptr) return;
  TPublisherStd* publieur = base->Publisher();
  if (!publieur->SansAbonneNiRetenue())
    for (std::uint32_t c : cours) publieur->RelacherAPI(NomClasse(), annonce, c);
  NotifierAvant(cours, 0, annonce);
}

void TEmploiDuTemps::NotifierRessources(std::int32_t genre, std::span<const std::uint32_t> ressources) {
  TNetBaseZoK* base = NetBase();
  if (base == nullptr || base->PublicationSuspendue() || base->Publisher() == nullptr) return;
  // With nobody subscribed, the publication reaches nobody: its topic (the genre's label) and
  // its list are not made.
  if (base->Publisher()->NombreAbonnements() == 0) return;
  TSujet sujet;
  base->Publisher()->SujetAPIMots(
      {"ressource", LibelleGenreRessource(genre >= 0 && genre <= 255 ? static_cast<std::uint8_t>(genre) : 255)}, sujet);
  const std::vector<std::uint32_t> liste(ressources.begin(), ressources.end());
  base->Publisher()->Publier(sujet, &liste);
}

bool TEmploiDuTemps::ExecuterAnnonce(TOrdreEmploiDuTemps* ordre, std::span<const std::uint32_t> cours,
                                     std::int32_t avant, std::int32_t apres,
                                     const std::function<void(bool succes)>& recuperer,
                                     const std::function<std::vector<std::uint32_t>()>& coursApres) {
  TPossede<TOrdreEmploiDuTemps> possede(ordre);
  const bool annoncer = avant != SansAnnonce && apres != SansAnnonce;
  // The courses announced are copied (the list may be the order's own).
  const TListeNumerosCourte<> annonces(annoncer ? cours : std::span<const std::uint32_t>{});
  const std::span<const std::uint32_t> copie = annonces.Liste();
  if (annoncer) NotifierAvant(copie, apres, avant);
  // In every case: the courses after (the created ones when asked), then the order freed.
  TFacadeAuRevoir fin([&] {
    if (annoncer && coursApres) {
      std::vector<std::uint32_t> liste(copie.begin(), copie.end());
      try {
        liste = coursApres();
      } catch (...) {
        // The courses of an order that raised are those announced before.
      }
      NotifierApres(liste, apres);
    } else if (annoncer) {
      NotifierApres(copie, apres);
    }
    possede.reset();
  });
  const bool succes = ExecuterOrdre(possede.get());
  if (recuperer) recuperer(succes);
  return succes;
}

TypeRefusMultiple TEmploiDuTemps::ExecuterLot(TOrdreEmploiDuTemps* ordre, std::span<const std::uint32_t> cours,
                                              std::int32_t avant, std::int32_t apres,
                                              const std::function<const TypeRefusMultiple&()>& refus) {
  TypeRefusMultiple sortie;
  const bool succes = ExecuterAnnonce(ordre, cours, avant, apres, [&](bool reussi) {  // the refusals tell the outcome
    if (reussi) sortie = refus();
  });
  if (!succes) sortie = RefusParDefaut();
  return sortie;
}

// ---------------------------------------------------------------------------
// Operations on the orders of the compaction lock

void TEmploiDuTemps::BloquerCompactage() {
  (void)ExecuterAnnonce(
      CreerOrdre<TOrdreVerrouCompactage>(ReserveOrdres(ContexteFacade), ContexteFacade, NumeroDeBase(), 1), {},
      SansAnnonce, SansAnnonce);  // nothing is answered
}

void TEmploiDuTemps::DebloquerCompactage(std::span<const std::uint32_t> cours) {
  TReserveOrdres* reserve = ReserveOrdres(ContexteFacade);
  (void)ExecuterAnnonce(
      CreerOrdre<TOrdreVerrouCompactage>(reserve, ContexteFacade, NumeroDeBase(), -1, NumerosOrdre(reserve, cours)), {},
      SansAnnonce, SansAnnonce);  // nothing is answered
}

TCompactageBloque::TCompactageBloque(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours)
    : Facade(facade), Cours(cours) {
  Facade.BloquerCompactage();
}

TCompactageBloque::~TCompactageBloque() {
  try {
    Facade.DebloquerCompactage(Cours);
  } catch (...) {
    // A compaction that fails leaves the courses as they are; a release that raises while
    // another exception passes must not end the program.
  }
}

void TEmploiDuTemps::CompacterCours(std::span<const std::uint32_t> cours) {
  TReserveOrdres* reserve = ReserveOrdres(ContexteFacade);
  (void)ExecuterAnnonce(
      CreerOrdre<TOrdreVerrouCompactage>(reserve, ContexteFacade, NumeroDeBase(), 0, NumerosOrdre(reserve, cours)), {},
      SansAnnonce, SansAnnonce);  // nothing is answered
}

// ---------------------------------------------------------------------------
// What the record orders ask

TypeRefusMultiple TEmploiDuTemps::CalendrierCours(std::span<const std::uint32_t> cours, std::uint32_t calendrier) {
  auto* ordre = CreerOrdre<TOrdreCalendrierCours>(ReserveOrdres(ContexteFacade), ContexteFacade, NumeroDeBase(),
                                                  std::vector<std::uint32_t>(cours.begin(), cours.end()), calendrier);
  return ExecuterLot(ordre, cours, ES_AvantModification, ES_ApresModification,
                     [ordre]() -> const TypeRefusMultiple& { return ordre->Refus; });
}

TypeRefusMultiple TEmploiDuTemps::RemplacerCalendrierCours(std::int64_t ancien, std::uint32_t nouveau) {
  std::vector<std::uint32_t> cours;
  const auto noter = [&](std::uint32_t n) {
    cours.push_back(n);
    return false;
  };
  if (ancien == -1)
    (void)TCours::PourChaqueSelon(NetBase(), [](const TypeCours&) { return true; }, noter);
  else
    (void)TCours::PourChaqueDuCalendrier(NetBase(), static_cast<std::uint32_t>(ancien), noter);
  return CalendrierCours(cours, nouveau);
}

std::uint32_t TEmploiDuTemps::CalendrierCours(TOrdreDBReseauModal* ordre, std::uint32_t cours,
                                              std::uint32_t calendrier) {
  TBaseCouranteTemporaire courante(ContexteFacade, NumeroBaseFacade);
  TPossede<TEmploiDuTemps> facade =
      CreerPossede<TEmploiDuTemps>(ContexteFacade, ordre != nullptr ? ordre->GetMode() : std::uint8_t{0});
  const TypeRefusMultiple refus = facade->CalendrierCours(std::vector<std::uint32_t>{cours}, calendrier);
  return refus.empty() ? 0 : refus.front().Raison;
}

TypeEnsembleRaisonsRefus TEmploiDuTemps::DomaineRelationCoursRessource(std::uint8_t mode, std::uint32_t relation,
                                                                       const TypeDomaineHebdomadaire& semaines) {
  TBaseCouranteTemporaire courante(ContexteFacade, NumeroBaseFacade);
  TPossede<TEmploiDuTemps> facade = CreerPossede<TEmploiDuTemps>(ContexteFacade, mode);
  return SetDomaineRelationCoursRessource(*facade, relation, semaines, {});
}

void InitialiserEmploiDuTemps() { EnregistrerClasse(TEmploiDuTemps::ClasseStatique()); }

}  // namespace brevanor
