// The course transformation's reads and writes over the forecast services and courses.
#include "forecast/windows/models/DistributionPrevision.h"

#include <algorithm>

#include "core/objects/Duree.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsServiceMatiereMEF.h"
#include "model/forecast/RoutinesCoursPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Clamps to 0 so that a negative conversion cannot wrap into a huge unsigned count. A null base or
// one without a context also gives 0, which reads the same as a duration of zero.
std::uint32_t dpPas(TNetBase* base, double duree) {
  return base != nullptr && base->Contexte() != nullptr
             ? static_cast<std::uint32_t>(std::max(0, TOutilDuree::DureeVersPas(*base->Contexte(), TDuree(duree))))
             : 0;
}

// The relations the service stands for.
std::vector<std::uint32_t> dpRelations(TNetBase* base, std::uint32_t service) {
  // The links are read through their own table's cursor. One that cannot be read is skipped, and a
  // missing table leaves the list empty.
  std::vector<std::uint32_t> relations;
  TNetGenre* liens = TableDuGenre(base, GenreRelationServiceMatiereMEF.Nom);
  for (const std::uint32_t lien : RelationsServiceMatiereMEFDuService(base, service)) {
    TypeLienPrevision l;
    if (liens != nullptr && TypeQo::LireArticle(liens->Curseur(), lien, &l)) relations.push_back(l.Second);
  }
  return relations;
}

}  // namespace

// A stored duration of 1.0 stands for one day here, so the steps per day come from the same
// conversion as the service durations.
std::uint32_t TPrevisionDistributionBase::PasParJour() const { return dpPas(Base, 1.0); }

// An unreadable service answers three zeros, not an error, so a caller cannot tell it from a
// service without hours.
TDureesServicePrevision TPrevisionDistributionBase::Durees(std::uint32_t service) {
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(Base, service, s)) return {};
  return {dpPas(Base, s.DureeClasse), dpPas(Base, s.DureeDedoublee), dpPas(Base, s.DureeReduite)};
}

// Goes from the service to its relations, then from each relation back to its services. With three
// relations of two services each, six candidates are tested at most.
std::vector<std::uint32_t> TPrevisionDistributionBase::ServicesSemblablesDuMEF(std::uint32_t service) {
  std::vector<std::uint32_t> semblables;
  TypeServicePrevisionnel s;
  if (!LireServicePrevisionnel(Base, service, s)) return semblables;
  // Durations are floating values, so they are compared through TDuree::Egal and not with ==.
  const auto egal = [](double a, double b) { return TDuree::Egal(TDuree(a), b); };
  for (const std::uint32_t relation : dpRelations(Base, service))
    for (const std::uint32_t autre : ServicesPrevisionnelsDeRelationMatiereMEF(Base, relation)) {
      TypeServicePrevisionnel a;
      // Leaves out the service itself, unreadable services, those of its own class and those with
      // a different duration. The last test keeps a service once when two relations lead to it.
      if (autre == service || !LireServicePrevisionnel(Base, autre, a) || a.Classe == s.Classe ||
          !egal(a.DureeClasse, s.DureeClasse) || !egal(a.DureeDedoublee, s.DureeDedoublee) ||
          !egal(a.DureeReduite, s.DureeReduite) ||
          std::find(semblables.begin(), semblables.end(), autre) != semblables.end())
        continue;
      semblables.push_back(autre);
    }
  return semblables;
}

// On false the caller's distribution is left as it was, since it is cleared only after the course
// has been read.
bool TPrevisionDistributionBase::LireDistribution(std::uint32_t service, TDistributionService& distribution) {
  TypeCoursPrevisionnel c;
  const std::uint32_t cours = ChercherCoursPrevisionnelDuService(Base, service);
  if (cours == 0 || !LireCoursPrevisionnel(Base, cours, c)) return false;
  distribution = {};
  // The loop is bounded by both sizes, so neither the slots nor the course lines are overrun if
  // one constant changes.
  for (std::size_t i = 0; i < CasesDistribution && i < LignesCoursPrevisionnel; ++i) {
    TCaseDistribution& d = distribution[i];
    d.Duree = dpPas(Base, c.Lignes.Duree[i]);
    d.Nombre = static_cast<std::int32_t>(c.Lignes.Nombre[i]);
    d.Periode = static_cast<std::uint8_t>(c.Lignes.Periode[i]);
    // Only kind 1 is read as split; other kinds become 0, and Ecrire puts back only 0 or 1.
    d.Dedoublee = c.Lignes.Genre[i] == 1 ? 1 : 0;
  }
  return true;
}

// Reads the course first so that the fields other than its lines are kept when the whole record is
// handed back. Course 0, the answer when no course is found, is refused here for the callers.
bool TPrevisionDistributionBase::Ecrire(std::uint32_t cours, const TDistributionService& distribution) {
  TypeCoursPrevisionnel c;
  if (cours == 0 || !LireCoursPrevisionnel(Base, cours, c) || Base->Contexte() == nullptr) return false;
  c.Lignes = {};
  std::size_t k = 0;
  for (const TCaseDistribution& d : distribution) {
    if (d.Nombre <= 0 || d.Duree == 0 || k >= LignesCoursPrevisionnel) continue;
    c.Lignes.Duree[k] = TOutilDuree::PasVersDuree(*Base->Contexte(), d.Duree).Valeur();
    c.Lignes.Nombre[k] = static_cast<std::uint32_t>(d.Nombre);
    c.Lignes.Periode[k] = d.Periode;
    c.Lignes.Genre[k] = d.Dedoublee != 0 ? 1 : 0;
    ++k;
  }
  TResultatParCode* r = nullptr;
  const bool fait = ModifierCoursPrevisionnelSurModele(Base, cours, c, &r, 0);
  Liberer(r);
  return fait;
}

bool TPrevisionDistributionBase::ModifierDistribution(std::uint32_t service, const TDistributionService& distribution) {
  return Ecrire(ChercherCoursPrevisionnelDuService(Base, service), distribution);
}

bool TPrevisionDistributionBase::CreerDistribution(std::uint32_t service, const TDistributionService& distribution) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreCoursPrevisionnel, Base, "TOrdreCreerCoursPrevisionnelPourService", 0);
  if (o == nullptr) return false;
  o->SetCardinal(0, service);
  o->SetCardinal(1, 0);
  TResultatParCode* r = nullptr;
  const bool cree = ExecuterCreationGenre(o, &r);
  Liberer(r);
  // Looks up with the same 0 given to the order as its second value, to reach the course just
  // made; the lookup used by ModifierDistribution can lead to the alignment's course.
  return cree && Ecrire(ChercherCoursPrevisionnel(Base, service, 0), distribution);
}

}  // namespace brevanor
