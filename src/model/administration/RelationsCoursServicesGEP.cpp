// The course/GEP-service link kind: its declaration (cascading references, checks that delete,
// dump, order rows, merge by key), the deletion that clears a group service's teacher
// precision, the accessors and the procedures.
#include "model/administration/RelationsCoursServicesGEP.h"

#include <array>
#include <cstddef>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRcs = TypeRelationCoursServiceGEP;
using F = FormeOrdre;

// These values are positions in rcsChamps and must follow its order. The keys, the checks, the
// dump and the creation parameters all name a field by this position, so a field inserted in one
// place only would make them point at its neighbour.
enum : std::uint8_t { rcsIdent, rcsCours, rcsService };

// One constant serves the checks, the order rows and the deletion procedure, so that all of them
// reach the same order, the one handled by rcsSupprimer.
constexpr const char* rcsSuppression = "TOrdreSupprimerRelationCoursServiceGEP";
constexpr const char* rcsSuppressionTableau = "TOrdreSupprimerTableauDeRelationsCoursServiceGEP";

// The network offsets 0, 4 and 8 of three 4-byte values fill the 12 bytes of
// TailleReseauRelationCoursServiceGEP. Position has no entry here, which is why the record in
// memory is 4 bytes longer.
constexpr std::array rcsChamps{
    ChampEntier("Ident", offsetof(TRcs, Ident), 0),
    EnCascade(
        ChampReference("NumeroCoursZok", offsetof(TRcs, Cours), 4, "COURS", "Cours référencé inexistant", 30, true),
        rcsSuppressionTableau),
    ChampReference("NumeroServiceGEP", offsetof(TRcs, ServiceGEP), 8, "SERVICEGEP", "ServiceGEP référencé inexistant",
                   45, true),
};
// Keys 3 and 4 hold the same pair in opposite orders: the links of one course stand together in
// index 3, those of one service in index 4.
constexpr std::array<std::uint8_t, 2> rcsCle3{rcsCours, rcsService};
constexpr std::array<std::uint8_t, 2> rcsCle4{rcsService, rcsCours};
// Index 3 alone is marked unique. That is enough for both, since a pair that is unique one way
// round is unique the other way too.
constexpr std::array rcsIndex{TIndexGenre{3, rcsCle3, true}, TIndexGenre{4, rcsCle4, false}};

// ChampsImbriques is a bit mask of the items shown for the referenced article: 1 << 12 asks for
// item 12 of the course, and 0x398 (512 + 256 + 128 + 16 + 8) for items 3, 4, 7, 8 and 9 of the
// service.
constexpr std::array rcsDump{
    TElementDump{.Format = "Cours = %d;", .Champ = rcsCours, .ChampsImbriques = 1ull << 12},
    TElementDump{.Format = "ServiceGEP = %d;", .Champ = rcsService, .ChampsImbriques = 0x398},
};

constexpr std::array rcsVerificateurs{
    TVerificateurGenre{rcsCours, "NumeroCoursZok", rcsSuppression, true},
    TVerificateurGenre{rcsService, "NumeroServiceGEP", rcsSuppression, true},
};

// After the link (course, service) went: a group service's course that is a normal teaching
// course, not a child, with one teacher over the year whose relation carries the group's name
// as its precision, loses that precision. Nothing changes when a condition fails.
void rcsEffacerPrecision(TNetBase* base, const TRcs& lien) {
  // The link is already deleted here, so its course and service come from the caller's copy. Each
  // test leaves early, and a service or course that can't be read counts as a failed condition.
  TypeServiceGEP s;
  TypeCours c;
  if (!TServiceGEP::LireArticle(base, lien.ServiceGEP, s) || s.TypeGroupe == 0) return;
  if (!TCours::Lire(base, lien.Cours, c) || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils) return;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // These are numbers of relations, not of teachers, so professeurs[0] can go straight to
  // GetNomGroupe and to the change below. With two teachers over the year nothing is cleared.
  const std::vector<std::uint32_t> professeurs =
      TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, lien.Cours, 0, annee);
  if (professeurs.size() != 1) return;
  // An empty group name must stop here, as it would otherwise equal the empty precision of a
  // relation that has none.
  const std::string nom = NomGroupeGEP(base, s.GroupeOuDivision);
  if (nom.empty() || TRelationCoursRessource::GetNomGroupe(base, professeurs[0]) != nom) return;
  TResultat* r = nullptr;
  (void)ModifierPrecisionRelationCoursRessource(base->Contexte(), base->GetNumero(), professeurs[0], MPNomGroupe, "", 0,
                                                0, 0, &r);
  Liberer(r);  // the clearing never fails the deletion
}

// Missing 3; unless checking only, the link goes (9), then the precision is cleared.
TResultat* rcsSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationCoursServiceGEP, 9, n, [&] {
    o->AllerAExistant(n);
    // A check without writing ends here, once the link is known to exist.
    if (!o->AvecEcriture()) return;
    // The table is set on the link again after AvecEcriture, so that the buffer read next is that
    // of record n.
    o->AllerAExistant(n);
    // The copy must be taken before EcrireSuppression, because the clearing needs the course and
    // the service once the record is gone.
    const TRcs lien = *reinterpret_cast<const TRcs*>(o->Tampon());
    o->EcrireSuppression(n);
    rcsEffacerPrecision(o->Base(), lien);
  });
}

// No link exists by default, so the order creates nothing and has no result to give.
TResultat* rcsParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> rcsC{rcsChamps};
// Parameter 0 of the creation is the course and parameter 1 the service, the same positions that
// Creer fills with SetCardinal.
constexpr std::array<std::uint8_t, 2> rcsCreation{rcsCours, rcsService};
// The rows point at the kind defined below, which in turn points back at them. Both are constinit,
// so these addresses are in place before any dynamic initialisation runs. The array deletion names
// rcsSuppression as its order for one link, so deleting many also goes through the clearing of the
// precision.
constinit const TClasseOrdreGenre rcsOrdres[] = {
    {"TOrdreCreerRelationsCoursServiceGEPParDefaut",
     &GenreRelationCoursServiceGEP,
     rcsC,
     F::ParDefaut,
     -1,
     nullptr,
     nullptr,
     {},
     &rcsParDefaut},
    {"TOrdreCreerRelationCoursServiceGEPSurModele", &GenreRelationCoursServiceGEP, rcsC, F::CreerSurModele},
    {"TOrdreCreerRelationCoursServiceGEP", &GenreRelationCoursServiceGEP, rcsC, F::Creer, -1, nullptr, nullptr,
     rcsCreation},
    {rcsSuppression, &GenreRelationCoursServiceGEP, rcsC, F::Supprimer, -1, nullptr, nullptr, {}, &rcsSupprimer},
    {rcsSuppressionTableau, &GenreRelationCoursServiceGEP, rcsC, F::SupprimerTableau, -1, nullptr, rcsSuppression},
};

}  // namespace

// Merging by key suits a link: the pair (course, service) identifies it, whatever its number in
// either base.
constinit const TGenreTable GenreRelationCoursServiceGEP{
    .Nom = "RELATIONCOURSSERVICEGEP",
    .ClasseTable = "TNetRelationCoursServiceGEP",
    .Module = ModuleRelationCoursServiceGEP,
    .TailleMemoire = sizeof(TRcs),
    .TailleReseau = TailleReseauRelationCoursServiceGEP,
    .Champs = rcsChamps,
    .Index = rcsIndex,
    .Verificateurs = rcsVerificateurs,
    .Dump = rcsDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rcsOrdres,
    .GarderSurReferenceInvalide = true,
};

void InitialiserRelationsCoursServicesGEP() { (void)EnregistrerGenre(GenreRelationCoursServiceGEP); }

TNetGenre* TRelationCoursServiceGEP::Table(TNetBase* base) {
  return TableDuGenre(base, GenreRelationCoursServiceGEP.Nom);
}

// Only the two key fields are filled, since index 3 compares nothing else. A link found becomes
// the table's current one; when the key is absent, AllerA isn't called.
bool TRelationCoursServiceGEP::Chercher(TNetBase* base, std::uint32_t cours, std::uint32_t service) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TRcs cle;
  cle.Cours = cours;
  cle.ServiceGEP = service;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

// No index is asked for here, so a caller that needs the links in key order should use
// ParcourirServicesGEPDeCours.
std::vector<std::uint32_t> TRelationCoursServiceGEP::RelationsDeCours(TNetBase* base, std::uint32_t cours) {
  return ArticlesReferencant(Table(base), "NumeroCoursZok", cours);
}

std::vector<std::uint32_t> TRelationCoursServiceGEP::RelationsDeServiceGEP(TNetBase* base, std::uint32_t service) {
  return ArticlesReferencant(Table(base), "NumeroServiceGEP", service);
}

std::string TRelationCoursServiceGEP::NomGroupeGEPDeCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return {};
  // The whole index is read until the course turns up. With links (5, 2), (7, 4) and (7, 9) in
  // that order, course 7 skips the first and stops at the second; (7, 9) is never looked at, even
  // if service 4 has no group.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    TRcs l;
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 3);
    if (n == 0 || !TypeQo::LireArticle(t->Curseur(), n, &l) || l.Cours != cours) continue;
    TypeServiceGEP s;
    // This returns rather than continues: only the first link decides, and a service without a
    // group gives an empty name.
    if (!TServiceGEP::LireArticle(base, l.ServiceGEP, s) || s.TypeGroupe == 0) return {};
    return NomGroupeGEP(base, s.GroupeOuDivision);
  }
  return {};
}

// A null order is not handled here but passed on to ExecuterCreationGenre, so the parameters are
// set only when there is an order.
bool TRelationCoursServiceGEP::Creer(TNetBase* base, std::uint32_t cours, std::uint32_t service,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationCoursServiceGEP, base, "TOrdreCreerRelationCoursServiceGEP", mode);
  if (o != nullptr) {
    o->SetCardinal(0, cours);
    o->SetCardinal(1, service);
  }
  return ExecuterCreationGenre(o, resultat);
}

// This runs rcsSupprimer, so the teacher relation of the course can change along with the link.
bool TRelationCoursServiceGEP::Supprimer(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationCoursServiceGEP, base, rcsSuppression, relation, resultat, mode);
}

bool TRelationCoursServiceGEP::ParcourirServicesGEPDeCours(TNetBase* base, std::uint32_t cours,
                                                           const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroCoursZok", cours),
                                visiteur, TServiceGEP::Table(base), "NumeroServiceGEP");
}

// The mirror of the walk above: index 4 starts with the service, and the table moved along is that
// of the courses.
bool TRelationCoursServiceGEP::ParcourirCoursDeServiceGEP(TNetBase* base, std::uint32_t service,
                                                          const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base),
                                ArticlesReferencantSelonIndex(Table(base), 4, "NumeroServiceGEP", service), visiteur,
                                TableDuGenre(base, "COURS"), "NumeroCoursZok");
}

std::string TRelationCoursServiceGEP::Decrire(TNetBase* base, std::uint32_t relation, std::uint64_t champs,
                                              std::string_view suffixe, std::int32_t retrait) {
  return DecrireArticle(Table(base), relation, champs, suffixe, retrait);
}

// The link deleted is the one the table stands on, so a search or a walk must have set it first.
bool TRelationCoursServiceGEP::SupprimerCourante(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return Supprimer(base, NumeroCourantGenre(GenreRelationCoursServiceGEP, base), resultat, mode);
}

// The model is handed over by its bare address, so it has to be a whole record in the memory
// layout of the kind.
bool TRelationCoursServiceGEP::CreerSurModele(TNetBase* base, const TypeRelationCoursServiceGEP& modele, TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationCoursServiceGEP, base, "TOrdreCreerRelationCoursServiceGEPSurModele", &modele, resultat, mode);
}

}  // namespace brevanor
