#include "engine/constraints/SourceCoursBase.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/services/Qo.h"
#include "engine/constraints/SourceReglesBase.h"
#include "engine/verifier/PausesGrille.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/courses/ServicesClasses.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {
constexpr std::array<const char*, NombreGenresMoteur> sourceBaseTablesRessources{"PROFESSEUR", "GROUPE", "CLASSE",
                                                                               "PARTIEDECLASSE", "SALLE"};

// The kind of availability owner of a resource kind: teacher, class, room; none for another.
constexpr std::uint8_t sourceBaseSansProprietaire = 0xFF;
std::uint8_t sourceBaseProprietaire(std::uint8_t genre) {
  switch (genre) {
    case GenreMoteurProfesseur: return GA_Professeur;
    case GenreMoteurClasse: return GA_Classe;
    case GenreMoteurSalle: return GA_Salle;
    default: return sourceBaseSansProprietaire;
  }
}

// A record read where its table holds it (nil for no table, record 0 or a missing record):
// the engine reads a few fields of it, never a copy of the whole record.
template <typename Article>
const Article* sourceBaseEnPlace(const void* table, std::uint32_t numero) {
  if (table == nullptr || numero == 0) return nullptr;
  return static_cast<const Article*>(TypeQo::ArticleEnPlace(table, numero));
}
// A week set of a course record (the set at offset Decalage) as MotDe gives it: on a
// little-endian processor the set's 7 bytes and the record's byte after them read as one word,
// that byte masked off (the record holds it: the read stays inside the record); elsewhere
// MotDe's walk of the bytes.
template <std::size_t Decalage>
TMotSemaines sourceBaseMotDuCours(const TypeCours& c, const TypeDomaineHebdomadaire& d) {
  static_assert(sizeof(d.Octets) == 7 && Decalage + 8 <= sizeof(TypeCours));
  if constexpr (std::endian::native == std::endian::little) {
    TMotSemaines m;
    std::memcpy(&m, reinterpret_cast<const std::uint8_t*>(&c) + Decalage, sizeof m);
    return m & MotDomaineComplet;
  } else {
    return MotDe(d);
  }
}
static_assert(std::is_standard_layout_v<TypeCours>);

// The course record c of number cours as the engine reads it, into each reading given: every
// field is read from the record once and written into each, so that no reading is copied
// from another one just written (a copy of bytes just stored, wider than the stores, waits
// for them to reach the cache).
template <typename... Lus>
void sourceBaseCours(const TypeCours& c, std::uint32_t cours, Lus&... lus) {
  const std::uint8_t etat = c.Etat, periode = c.Periode, parente = c.Parente, statut = c.StatutCours;
  const std::uint8_t homogeneite = c.IndicateursContraintes, choixSemaine = c.ChoixSemaine;
  const bool extrait = c.EstExtrait != 0, dansDomaine = c.DansDomaine != 0;
  const std::uint32_t place = c.Place, duree = c.Duree;
  // The record names a course that is not a child as its own father: the engine reads none.
  const std::uint32_t pere = parente == PC_CoursFils ? c.CoursPere : 0;
  const std::uint32_t matiere = c.Matiere, site = c.Site, calendrier = c.Calendrier;
  const TMotSemaines domaine = sourceBaseMotDuCours<offsetof(TypeCours, DomaineCours)>(c, c.DomaineCours);
  const TMotSemaines potentiel = sourceBaseMotDuCours<offsetof(TypeCours, DomainePotentiel)>(c, c.DomainePotentiel);
  const auto ecrire = [&](TCoursMoteur& lu) {
    lu.Numero = cours;
    lu.Etat = etat;
    lu.Periode = periode;
    lu.Parente = parente;
    lu.StatutCours = statut;
    lu.Homogeneite = homogeneite;
    lu.ChoixSemaine = choixSemaine;
    lu.EstExtrait = extrait;
    lu.DansDomaine = dansDomaine;
    lu.Place = place;
    lu.Duree = duree;
    lu.CoursPere = pere;
    lu.Matiere = matiere;
    lu.Site = site;
    lu.Calendrier = calendrier;
    lu.DomaineCours = domaine;
    lu.DomainePotentiel = potentiel;
  };
  (ecrire(lus), ...);
}
}  // namespace

void TEstampillesTables::Suivre(std::span<void** const> cellules) {
  Suivies.clear();
  // No table has the stamp ~0: the first call finds them changed.
  for (void** c : cellules) Suivies.push_back({c, ~std::uint64_t{0}});
}

void TEstampillesTables::Suivre(TNetBase* base, std::initializer_list<const char*> tables) {
  std::vector<void**> cellules;
  for (const char* nom : tables) cellules.push_back(base != nullptr ? base->CelluleTable(nom) : nullptr);
  Suivre(cellules);
}

TSourceCoursBase::TSourceCoursBase(TNetBase* base)
    : BaseSource(base),
      CelluleCours(CelluleOuAucune(Cellule(GenreCours.Nom))),
      CelluleRelations(CelluleOuAucune(Cellule(GenreRelationCoursRessource.Nom))),
      CelluleParties(Cellule("PARTIEDECLASSE")),
      CelluleDisponibilites(Cellule(GenreDisponibilite.Nom)),
      CelluleLiensCours(Cellule(GenreRelationCours.Nom)) {
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g) CellulesRessources[g] = Cellule(sourceBaseTablesRessources[g]);
  // Every list is derived at its first read.
  DeriveesCours.Suivre({CelluleCours});
  DeriveesRelationsCours.Suivre({Cellule(GenreRelationCours.Nom)});
  DeriveesRelations.Suivre({CelluleRelations});
  DeriveesParties.Suivre({CelluleParties, Cellule("RELATIONPARTIESDECLASSE")});
  DeriveesGroupes.Suivre({Cellule("RELATIONGROUPECOMPOSANTE")});
  DeriveesSalles.Suivre({Cellule(GenreRelationSalles.Nom)});
  DeriveesRessources.Suivre(CellulesRessources);
  if (base != nullptr && base->Contexte() != nullptr)
    ParSemaine = &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
}

TSourceCoursBase::~TSourceCoursBase() = default;

void** TSourceCoursBase::Cellule(const char* nom) {
  return BaseSource != nullptr ? BaseSource->CelluleTable(nom) : nullptr;
}

// ---- Courses.

bool TSourceCoursBase::LireCours(std::uint32_t cours, TCoursMoteur& lu) {
  // A reading kept is the record as it is while the record was not written since: the course
  // table's record of the records written tells which were, at each new stamp of the table
  // (the source's own write of the homogeneity byte is one of them).
  const std::uint64_t e = TypeQo::EstampilleDe(*CelluleCours);
  if (e == CoursGardesA && cours < NombreCoursGardes) {
    const TCoursGarde& g = CoursGardes[cours];
    if (g.Generation == GenerationCoursGardes) {
      lu = g.Cours;
      return g.Cours.Numero != 0;
    }
  }
  return LireCoursSuivi(cours, lu, e);
}

bool TSourceCoursBase::LireCoursSuivi(std::uint32_t cours, TCoursMoteur& lu, std::uint64_t e) {
  if (e != CoursGardesA) {
    SuivreEcritsCours(e);
    if (cours < NombreCoursGardes) {
      const TCoursGarde& g = CoursGardes[cours];
      if (g.Generation == GenerationCoursGardes) {
        lu = g.Cours;
        return g.Cours.Numero != 0;
      }
    }
  }
  return LireCoursDeLaTable(cours, lu);
}

void TSourceCoursBase::SuivreEcritsCours(std::uint64_t e) {
  void* t = *CelluleCours;
  std::span<const TEcritQo> ecrits;
  if (t != nullptr && t == TableCoursGardes && TypeQo::EcritsDepuis(t, CoursGardesA, ecrits)) {
    // The readings of the records written since are read again; the others are kept.
    for (const TEcritQo& x : ecrits)
      if (x.Numero < NombreCoursGardes) CoursGardes[x.Numero].Generation = 0;
  } else {
    // Another table, or one that does not know what was written since: every reading is read
    // again, and the table keeps its record from now on.
    if (t != nullptr) TypeQo::GarderEcrits(t);
    ++GenerationCoursGardes;
  }
  TableCoursGardes = t;
  CoursGardesA = e;
}

void TSourceCoursBase::SuivreEcritsRessourcesA(std::uint64_t e) {
  void* t = *CelluleCours;
  std::span<const TEcritQo> ecrits;
  if (t != nullptr && t == TableRessourcesSuivie && TypeQo::EcritsDepuis(t, RessourcesSuiviesA, ecrits)) {
    // Each course written gives the stamp of its change to the resources its relations name.
    for (const TEcritQo& x : ecrits)
      for (const std::uint32_t r : RelationsDuCours(x.Numero)) {
        TRelationMoteur rel;
        if (!LireRelation(r, rel) || rel.Genre >= NombreGenresMoteur) continue;
        if (rel.Ressource >= PorteeEcritsParRessource) {
          RessourcesToutesDepuis = std::max(RessourcesToutesDepuis, x.Estampille);
          continue;
        }
        std::vector<std::uint64_t>& v = EcritsParRessource[rel.Genre];
        if (rel.Ressource >= v.size()) v.resize(std::size_t{rel.Ressource} + 1, 0);
        v[rel.Ressource] = std::max(v[rel.Ressource], x.Estampille);
        std::vector<TDerniersEcrits>& derniers = DerniersEcritsParRessource[rel.Genre];
        if (rel.Ressource >= derniers.size()) derniers.resize(std::size_t{rel.Ressource} + 1);
        TDerniersEcrits& d = derniers[rel.Ressource];
        if (d.Nombre != 0 && x.Estampille < d.Ecrits[(d.Suivante - 1) & (TDerniersEcrits::Places - 1)].Estampille)
          d.Desordonnes = true;
        TEcritQo& place = d.Ecrits[d.Suivante];
        if (d.Nombre == TDerniersEcrits::Places)
          d.Oublies = std::max(d.Oublies, place.Estampille);
        else
          ++d.Nombre;
        place = x;
        d.Suivante = (d.Suivante + 1) % TDerniersEcrits::Places;
      }
  } else {
    // Another table, or one that does not know what was written since: nothing is known
    // before this stamp, and the table keeps its record from now on.
    if (t != nullptr) TypeQo::GarderEcrits(t);
    RessourcesToutesDepuis = e;
  }
  TableRessourcesSuivie = t;
  RessourcesSuiviesA = e;
}

bool TSourceCoursBase::LireCoursDeLaTable(std::uint32_t cours, TCoursMoteur& lu) {
  const TypeCours* enPlace = sourceBaseEnPlace<TypeCours>(Table(CelluleCours), cours);
  // A number without its kept reading yet, or beyond reach, out of the path of the others.
  if (cours >= CoursGardes.size()) return LireCoursSansGarde(cours, enPlace, lu);
  // Read into the kept reading and the caller's at once.
  TCoursGarde& g = CoursGardes[cours];
  g.Generation = GenerationCoursGardes;
  if (enPlace == nullptr) {
    g.Cours = {};
    lu = {};
    return false;
  }
  sourceBaseCours(*enPlace, cours, g.Cours, lu);
  return true;
}

bool TSourceCoursBase::LireCoursSansGarde(std::uint32_t cours, const TypeCours* enPlace, TCoursMoteur& lu) {
  if (cours >= PorteeCoursGardes) {
    lu = {};
    if (enPlace == nullptr) return false;
    sourceBaseCours(*enPlace, cours, lu);
    return true;
  }
  CoursGardes.resize(std::size_t{cours} + 1);
  NombreCoursGardes = CoursGardes.size();
  return LireCoursDeLaTable(cours, lu);
}

bool TSourceCoursBase::LireStatutCours(std::uint32_t cours, TStatutCoursLu& lu) {
  // The cell is never missing (a base without the table gives one holding none).
  const void* table = *CelluleCours;
  const TypeCours* c = sourceBaseEnPlace<TypeCours>(table, cours);
  if (c == nullptr) {
    lu = {};
    return false;
  }
  lu.Numero = cours;
  lu.StatutCours = c->StatutCours;
  lu.Article = c;
  lu.Table = table;
  return true;
}

bool TSourceCoursBase::ExisteCours(std::uint32_t cours) {
  void* t = Table(CelluleCours);
  return t != nullptr && cours != 0 && TypeQo::Existe(t, cours);
}

std::span<const std::uint32_t> TSourceCoursBase::CoursFils(std::uint32_t pere) {
  if (pere < Fils.size() && DeriveesCours.Inchangees() && DeriveesRelationsCours.Inchangees()) {
    const TFilsDuPere& f = Fils[pere];
    if (f.GenerationRelations == GenerationRelationsCours && f.GenerationCours == GenerationCours) return f.Existants;
  }
  return CoursFilsDerives(pere);
}

std::span<const std::uint32_t> TSourceCoursBase::CoursFilsDerives(std::uint32_t pere) {
  if (pere == 0) return {};
  SuivreCours();
  if (!DeriveesRelationsCours.AJour()) {
    ++GenerationRelationsCours;
    AutresFils.clear();
  }
  TFilsDuPere* f = nullptr;
  if (pere < PorteeFils) {
    if (pere >= Fils.size()) Fils.resize(std::size_t{pere} + 1);
    f = &Fils[pere];
  } else {
    f = &AutresFils[pere];
  }
  if (f->GenerationRelations != GenerationRelationsCours) {
    f->GenerationRelations = GenerationRelationsCours;
    f->GenerationCours = 0;
    f->Inscrits = CoursFilsDesRelations(BaseSource, pere);
  }
  if (f->GenerationCours != GenerationCours) {
    f->GenerationCours = GenerationCours;
    // A child is a course that exists among those its father's relations name.
    f->Existants.clear();
    if (const void* t = Table(CelluleCours))
      for (const std::uint32_t c : f->Inscrits)
        if (TypeQo::Existe(t, c)) f->Existants.push_back(c);
  }
  return f->Existants;
}

std::span<const std::uint32_t> TSourceCoursBase::TousLesCours() {
  SuivreCours();
  void* t = Table(CelluleCours);
  if (Tous.empty() && t != nullptr) {
    // Index 0 holds the record numbers in increasing order.
    const std::uint32_t n = TypeQo::NombreArticles(t);
    for (std::uint32_t p = 1; p <= n; ++p) Tous.push_back(TypeQo::ArticleALaPosition(t, p, 0));
  }
  return Tous;
}

void TSourceCoursBase::EcrireHomogeneite(std::uint32_t cours, std::uint8_t homogeneite) {
  void* t = Table(CelluleCours);
  TypeCours c;
  if (t == nullptr || cours == 0 || !TypeQo::LireArticle(t, cours, &c)) return;
  SuivreCours();
  c.IndicateursContraintes = homogeneite;
  (void)TypeQo::Modifier(t, cours, &c);
  // A working byte: the children and the courses are what they were.
  DeriveesCours.Reprendre();
}

// ---- Relations.

bool TSourceCoursBase::LireRelation(std::uint32_t relation, TRelationMoteur& lue) {
  // Every change of the table's records, a rollback included, gives it a new stamp: a reading
  // kept at the table's stamp is the record as it is.
  const std::uint64_t e = TypeQo::EstampilleDe(*CelluleRelations);
  if (relation < NombreRelationsGardees) {
    const TRelationGardee& g = RelationsGardees[relation];
    if (g.Estampille == e) {
      if (g.Relation.Numero == 0) return false;
      lue = g.Relation;
      return true;
    }
  }
  return LireRelationDeLaTable(relation, lue, e);
}

bool TSourceCoursBase::LireRelationDeLaTable(std::uint32_t relation, TRelationMoteur& lue, std::uint64_t e) {
  const TypeRelationCoursRessource* enPlace = sourceBaseEnPlace<TypeRelationCoursRessource>(Table(CelluleRelations), relation);
  TRelationMoteur lu;
  if (enPlace != nullptr) {
    const TypeRelationCoursRessource& r = *enPlace;
    lu.Numero = relation;
    lu.Cours = r.Cours;
    lu.Genre = r.GenreRessource;
    lu.Ressource = r.Ressource;
    lu.Domaine = MotDe(r.DomaineRelation);
    lu.Matiere = r.Matiere;
  }
  if (relation < PorteeRelationsGardees) {
    if (relation >= RelationsGardees.size()) {
      RelationsGardees.resize(std::size_t{relation} + 1);
      NombreRelationsGardees = RelationsGardees.size();
    }
    RelationsGardees[relation] = {e, lu};
  }
  // A missing relation leaves the reading as it was.
  if (enPlace == nullptr) return false;
  lue = lu;
  return true;
}

void TSourceCoursBase::ViderRelationsDerivees() {
  ParCours.clear();
  for (TListesParNumero& l : ParRessource) l.clear();
  for (TListesParNumeroDe<TRelationLue>& l : RelationsLues) l.clear();
  AutresParRessource.clear();
}

std::span<const std::uint32_t> TSourceCoursBase::RelationsDuCours(std::uint32_t cours) {
  if (DeriveesRelations.Inchangees())
    if (const std::vector<std::uint32_t>* l = ParCours.Trouver(cours)) return *l;
  return RelationsDuCoursDerivees(cours);
}

std::span<const std::uint32_t> TSourceCoursBase::RelationsDuCoursDerivees(std::uint32_t cours) {
  if (!DeriveesRelations.AJour()) ViderRelationsDerivees();
  auto [liste, nouveau] = ParCours.Obtenir(cours);
  if (nouveau) *liste = TRelationCoursRessource::RelationsDuCours(BaseSource, cours);
  return *liste;
}

std::span<const std::uint32_t> TSourceCoursBase::RelationsDeRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (genre < NombreGenresMoteur && DeriveesRelations.Inchangees())
    if (const std::vector<std::uint32_t>* l = ParRessource[genre].Trouver(ressource)) return *l;
  return RelationsDeRessourceDerivees(genre, ressource);
}

std::span<const std::uint32_t> TSourceCoursBase::RelationsDeRessourceDerivees(std::uint8_t genre,
                                                                              std::uint32_t ressource) {
  if (!DeriveesRelations.AJour()) ViderRelationsDerivees();
  if (genre >= NombreGenresMoteur) {
    auto [it, nouveau] = AutresParRessource.try_emplace(std::pair(genre, ressource));
    if (nouveau) it->second = TRelationCoursRessource::RelationsDeRessource(BaseSource, genre, ressource);
    return it->second;
  }
  auto [liste, nouveau] = ParRessource[genre].Obtenir(ressource);
  if (nouveau) *liste = TRelationCoursRessource::RelationsDeRessource(BaseSource, genre, ressource);
  return *liste;
}

std::span<const ISourceCours::TRelationLue> TSourceCoursBase::RelationsLuesDeRessource(std::uint8_t genre,
                                                                                      std::uint32_t ressource,
                                                                                      std::vector<TRelationLue>& tampon) {
  if (genre >= NombreGenresMoteur) return ISourceCours::RelationsLuesDeRessource(genre, ressource, tampon);
  // Readings of this generation stand for relations of this generation.
  if (DeriveesRelations.Inchangees())
    if (const std::vector<TRelationLue>* l = RelationsLues[genre].Trouver(ressource)) return *l;
  return RelationsLuesDerivees(genre, ressource);
}

std::span<const ISourceCours::TRelationLue> TSourceCoursBase::RelationsLuesDerivees(std::uint8_t genre,
                                                                                   std::uint32_t ressource) {
  // The relations first: a change of their table empties the readings with them.
  const std::span<const std::uint32_t> relations = RelationsDeRessource(genre, ressource);
  auto [lues, nouveau] = RelationsLues[genre].Obtenir(ressource);
  if (nouveau)
    for (const std::uint32_t r : relations) {
      TRelationLue& l = lues->emplace_back();
      l.Numero = r;
      l.Lue = LireRelation(r, l.Relation);
    }
  return *lues;
}

// ---- Resources.

bool TSourceCoursBase::ExisteRessource(std::uint8_t genre, std::uint32_t ressource) {
  if (genre >= NombreGenresMoteur || ressource == 0) return false;
  if (void* t = Table(CellulesRessources[genre])) return TypeQo::Existe(t, ressource);
  return brevanor::ExisteRessource(BaseSource, genre, ressource);
}

std::span<const std::uint32_t> TSourceCoursBase::RessourcesDuGenre(std::uint8_t genre) {
  if (genre >= NombreGenresMoteur) return {};
  if (!DeriveesRessources.AJour()) ParGenreLu.fill(false);
  std::vector<std::uint32_t>& liste = ParGenre[genre];
  if (!ParGenreLu[genre]) {
    ParGenreLu[genre] = true;
    liste.clear();
    if (void* t = Table(CellulesRessources[genre])) {
      const std::uint32_t n = TypeQo::NombreArticles(t);
      for (std::uint32_t p = 1; p <= n; ++p) liste.push_back(TypeQo::ArticleALaPosition(t, p, 0));
    } else if (IRessourcesClasses* c = RessourcesClasses(BaseSource)) {
      liste = c->ListeRessources(genre);
      std::ranges::sort(liste);
    }
  }
  return liste;
}

std::uint32_t TSourceCoursBase::NombreSimultane(std::uint8_t genre, std::uint32_t ressource) {
  if (genre != GenreMoteurProfesseur && genre != GenreMoteurSalle) return 1;
  // A count read at its table's present stamp is answered here; any other goes to the reading.
  if (const void* t = Table(CellulesRessources[genre])) {
    const std::vector<TSimultane>& v = SimultanesParNumero[genre == GenreMoteurSalle ? 1 : 0];
    if (ressource < v.size() && v[ressource].Estampille == TypeQo::Etat(t)->Estampille) return v[ressource].Nombre;
  }
  return NombreSimultaneLu(genre, ressource);
}

std::uint32_t TSourceCoursBase::NombreSimultaneLu(std::uint8_t genre, std::uint32_t ressource) {
  const auto lire = [&] { return std::max<std::uint32_t>(NombreSimultaneRessource(BaseSource, genre, ressource), 1); };
  // Without the kind's table the count comes from the class services, read each time.
  const void* t = Table(CellulesRessources[genre]);
  if (t == nullptr) return lire();
  TSimultane* e = nullptr;
  if (ressource >= PorteeSimultanes) {
    e = &Simultanes[std::pair(genre, ressource)];
  } else {
    std::vector<TSimultane>& v = SimultanesParNumero[genre == GenreMoteurSalle ? 1 : 0];
    if (ressource >= v.size()) v.resize(std::size_t{ressource} + 1);
    e = &v[ressource];
  }
  const std::uint64_t estampille = TypeQo::EstampilleDe(t);
  if (e->Estampille != estampille) {
    e->Estampille = estampille;
    e->Nombre = lire();
  }
  return e->Nombre;
}

void TSourceCoursBase::ActualiserParties() {
  if (DeriveesParties.AJour()) return;
  Parties.clear();
  Liees.clear();
  SoeursNonLiees.clear();
}

std::span<const std::uint32_t> TSourceCoursBase::PartiesDeClasse(std::uint32_t classe) {
  ActualiserParties();
  auto [it, nouveau] = Parties.try_emplace(classe);
  if (nouveau && classe != 0) {
    it->second = TAccesPartiesDeClasse::PartiesDeClasse(BaseSource, classe);
    std::ranges::sort(it->second);
  }
  return it->second;
}

std::uint32_t TSourceCoursBase::ClasseDePartie(std::uint32_t partie) {
  if (void* t = Table(CelluleParties)) {
    const TypePartieDeClasse* p = sourceBaseEnPlace<TypePartieDeClasse>(t, partie);
    return p != nullptr ? p->Classe : 0;
  }
  IRessourcesClasses* c = RessourcesClasses(BaseSource);
  return c != nullptr ? c->ClasseDePartie(partie) : 0;
}

const std::vector<std::uint32_t>& TSourceCoursBase::LieesActualisees(std::uint32_t partie) {
  const auto [liste, nouveau] = Liees.Obtenir(partie);
  if (nouveau && partie != 0) *liste = TAccesPartiesDeClasse::PartiesLiees(BaseSource, partie);
  return *liste;
}

std::span<const std::uint32_t> TSourceCoursBase::PartiesLiees(std::uint32_t partie) {
  ActualiserParties();
  return LieesActualisees(partie);
}

bool TSourceCoursBase::PartiesLieesEntre(std::uint32_t a, std::uint32_t b) {
  ActualiserParties();
  // A list derived already is read where it is held, in line; one to derive is made by
  // LieesActualisees.
  return PartiesLieesSuivies(a, b);
}

std::span<const std::uint32_t> TSourceCoursBase::PartiesSoeursNonLiees(std::uint32_t partie,
                                                                       std::vector<std::uint32_t>& tampon) {
  ActualiserParties();
  if (const auto it = SoeursNonLiees.find(partie); it != SoeursNonLiees.end()) return it->second;
  // Derived before the slot is made: the derivation reads the other lists of the parts.
  const std::span<const std::uint32_t> soeurs = ISourceCours::PartiesSoeursNonLiees(partie, tampon);
  return SoeursNonLiees.insert_or_assign(partie, std::vector<std::uint32_t>(soeurs.begin(), soeurs.end())).first->second;
}

bool TSourceCoursBase::EstClasseParDefaut(std::uint32_t partie) {
  // The empty part, and a part of the base's empty class, stand for the default class.
  if (TAccesPartiesDeClasse::EstVide(BaseSource, partie)) return true;
  const std::uint32_t classe = ClasseDePartie(partie);
  return classe != 0 && classe == TAccesClasses::NumeroVide(BaseSource);
}

void TSourceCoursBase::EcrireMarqueCalcul(std::uint32_t partie, std::uint8_t verdict) {
  ActualiserParties();
  (void)TAccesPartiesDeClasse::ModifierMarque(BaseSource, partie, verdict);
  // A working byte: the parts and their links are what they were.
  DeriveesParties.Reprendre();
}

std::uint8_t TSourceCoursBase::MarqueCalcul(std::uint32_t partie) {
  const TypePartieDeClasse* p = sourceBaseEnPlace<TypePartieDeClasse>(Table(CelluleParties), partie);
  return p != nullptr ? p->MarqueContraintes : 0;
}

std::span<const TGenreNumeroMoteur> TSourceCoursBase::ComposantesGroupe(std::uint32_t groupe) {
  if (!DeriveesGroupes.AJour()) {
    Composantes.clear();
    GroupesDe.clear();
  }
  auto [it, nouveau] = Composantes.try_emplace(groupe);
  if (nouveau && groupe != 0)
    for (const auto& [genre, numero] : TAccesGroupes::ComposantesDeGroupe(BaseSource, groupe))
      it->second.push_back({genre, numero});
  return it->second;
}

std::span<const std::uint32_t> TSourceCoursBase::GroupesDeComposante(std::uint8_t genre, std::uint32_t ressource) {
  if (!DeriveesGroupes.AJour()) {
    Composantes.clear();
    GroupesDe.clear();
  }
  auto [it, nouveau] = GroupesDe.try_emplace(std::pair(genre, ressource));
  if (nouveau && ressource != 0) {
    it->second = TAccesGroupes::GroupesDeComposante(BaseSource, genre, ressource);
    std::ranges::sort(it->second);
  }
  return it->second;
}

std::uint32_t TSourceCoursBase::GroupeDeSalle(std::uint32_t salle) {
  // A group of the relations' generation is answered here; any other goes to the reading.
  const bool ajour = DeriveesSalles.AJour();
  if (ajour && salle < GroupesParSalle.size()) {
    const TGroupeDeSalle& g = GroupesParSalle[salle];
    if (g.Generation == GenerationGroupesSalles) return g.Groupe;
  }
  return GroupeDeSalleLu(salle, !ajour);
}

std::uint32_t TSourceCoursBase::GroupeDeSalleLu(std::uint32_t salle, bool change) {
  if (change) ViderSalles();
  if (salle < PorteeGroupesSalles) {
    if (salle >= GroupesParSalle.size()) GroupesParSalle.resize(std::size_t{salle} + 1);
    TGroupeDeSalle& g = GroupesParSalle[salle];
    if (g.Generation != GenerationGroupesSalles) {
      g.Generation = GenerationGroupesSalles;
      g.Groupe = salle != 0 ? TRelationSalles::GroupeDeSalle(BaseSource, salle) : 0;
    }
    return g.Groupe;
  }
  auto [it, nouveau] = GroupeSalle.try_emplace(salle, 0);
  if (nouveau) it->second = TRelationSalles::GroupeDeSalle(BaseSource, salle);
  return it->second;
}

std::span<const std::uint32_t> TSourceCoursBase::SallesDuGroupe(std::uint32_t groupe) {
  // The rooms of a group of the relations' generation are answered here; any other goes to the
  // lists.
  const bool ajour = DeriveesSalles.AJour();
  if (ajour && groupe < SallesParGroupe.size()) {
    const TSallesDuGroupe& g = SallesParGroupe[groupe];
    if (g.Generation == GenerationGroupesSalles) return g.Salles;
  }
  return SallesDuGroupeLues(groupe, !ajour);
}

std::span<const std::uint32_t> TSourceCoursBase::SallesDuGroupeLues(std::uint32_t groupe, bool change) {
  if (change) ViderSalles();
  auto [it, nouveau] = Salles.try_emplace(groupe);
  if (nouveau && groupe != 0)
    for (std::uint32_t relation : TRelationSalles::RelationsDuGroupe(BaseSource, groupe)) {
      TypeRelationSalles r;
      if (TRelationSalles::Lire(BaseSource, relation, r)) it->second.push_back(r.NumeroSalle);
    }
  // The list stays where it is until the lists are emptied, which raises the generation.
  if (groupe < PorteeGroupesSalles) {
    if (groupe >= SallesParGroupe.size()) SallesParGroupe.resize(std::size_t{groupe} + 1);
    SallesParGroupe[groupe] = {GenerationGroupesSalles, it->second};
  }
  return it->second;
}

std::uint32_t TSourceCoursBase::SiteDeSalle(std::uint32_t salle) {
  IRessourcesClasses* c = RessourcesClasses(BaseSource);
  return c != nullptr ? c->SiteDeSalle(salle) : 0;
}

std::uint32_t TSourceCoursBase::RessourceCourante(std::uint8_t genre) {
  return genre < NombreGenresMoteur ? NumeroRessourceCourante(BaseSource, genre) : 0;
}

// ---- The week-by-week layer and the calendars.

bool TSourceCoursBase::CoursModifieSurDomaine(std::uint32_t cours, TMotSemaines semaines) {
  return ParSemaine != nullptr && (semaines & MotDomaineComplet) != 0 &&
         ParSemaine->CoursModifieSurDomaine(cours, DomaineDe(semaines & MotDomaineComplet));
}

TMotSemaines TSourceCoursBase::SemainesDansCalendrier(std::uint32_t cours, TMotSemaines semaines) {
  const TypeCours* c = sourceBaseEnPlace<TypeCours>(Table(CelluleCours), cours);
  if (c == nullptr) return semaines;
  return MotDe(TCours::SemainesDansDomaineDe(BaseSource, *c, DomaineDe(semaines & MotDomaineComplet), false, false));
}

void TSourceCoursBase::Disponibilites(std::uint8_t genre, std::uint32_t numero,
                                      std::vector<TDisponibiliteMoteur>& liste) {
  const std::uint8_t proprietaire = sourceBaseProprietaire(genre);
  void* t = Table(CelluleDisponibilites);
  if (proprietaire == sourceBaseSansProprietaire || t == nullptr) return;
  for (std::uint32_t n : DisponibilitesDeArticle(BaseSource, proprietaire, numero, DomaineDe(MotDomaineComplet))) {
    TypeDisponibilite d;
    if (TypeQo::LireArticle(t, n, &d))
      liste.push_back({d.PlaceDebut, d.PlaceFin, d.GenreDisponibilite, MotDe(d.DomaineDisponibilite)});
  }
}

// ---- Settings.

void LireLimitesPoids(const std::array<std::uint8_t, 16>& bloc, TParametresRegles& regles) {
  std::array<std::int32_t, 4> v{};
  std::memcpy(v.data(), bloc.data(), bloc.size());
  regles.LimiteMaximale = v[0];
  regles.LimiteMatin = v[1];
  regles.LimiteJournee = v[2];
  regles.LimiteApMidi = v[3];
}

bool LireParametresMoteur(TContexteApplication& contexte, std::int32_t numeroBase, TParametresGrilleMoteur& parametres,
                          std::string* erreur) {
  const TGrilleSemaine g = GrilleDeNumero(contexte, numeroBase);
  TParametresGrilleMoteur p;
  if (!LireDimensionsGrille(g, p.Dimensions, erreur)) return false;
  // A base that holds no fortnight keeps every week in each frequency.
  std::array<TMotSemaines, 3> frequences{};
  for (std::uint32_t f = 0; f < 3; ++f) frequences[f] = MotDe(DomaineFrequence(g, f));
  if (frequences != std::array<TMotSemaines, 3>{}) {
    p.Frequences = frequences;
    if (p.Frequences[0] == 0) p.Frequences[0] = MotAnnee;
  }
  p.FinMatin = g.FinMatin;
  p.DebutApresMidi = g.DebutApresMidi;
  if (TNetBaseZoK* zok = NetBaseDeNumero(contexte, numeroBase)) LireLimitesPoids(zok->Infos().InfoPoids, p.Regles);
  // The open days of the school week: the rules that look at a day's neighbours (the subjects
  // kept two days apart, the weights by day) know which days the grid holds.
  p.Regles.JoursOuvres = g.JoursOuvres;
  p.SemainesFeriees = MotDe(g.SemainesFeriees) & MotAnnee;
  p.SemainesExclues = p.SemainesFeriees;
  for (std::uint32_t jour = 0; jour < p.Dimensions.NombreJours; ++jour) {
    const std::uint32_t j = JourOuvreNumero(g, jour);
    if (j >= TGrilleSemaine::MaxJours) continue;
    p.DemiJourneeLibre[jour] = {!g.Ouvree(j, 0), !g.Ouvree(j, 1)};
    p.JourDemiPension[jour] = g.JourConcerneParDemiPension[j];
  }
  IGrilleParSemaine* grille = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).Services().Grille;
  if (grille != nullptr) {
    const TParametresDemiPension dp = grille->DemiPension();
    p.AvecDemiPension = dp.Utilises;
    // The mid-day break of a managed half-board, when it lies within the day.
    if (dp.Utilises && dp.DebutPause > 0 && dp.DebutPause <= dp.FinPause && dp.FinPause <= p.Dimensions.PlacesParJour) {
      p.FinMatin = dp.DebutPause;
      p.DebutApresMidi = dp.FinPause;
    }
    for (std::size_t s = 0; s < p.ServicesDemiPension.size(); ++s)
      p.ServicesDemiPension[s] = {dp.Services[s].Utilise, dp.Services[s].Debut, dp.Services[s].Fin};
  }
  // The half-board block and the inter-class breaks of the base's settings: the placement and
  // the checks read the same ones.
  if (TNetBaseZoK* zok = NetBaseDeNumero(contexte, numeroBase))
    LireDemiPensionBase(zok->Infos().DemiPension, grille != nullptr, p);
  const TPausesGrille pauses = PausesGrille(contexte, numeroBase);
  p.Regles.AvecInterClasse = pauses.AvecInterClasse;
  p.Regles.PlaceInterClasse = pauses.PlaceInterClasse;
  parametres = p;
  return true;
}

}  // namespace brevanor
