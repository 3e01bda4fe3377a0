/*
 * Builds a base's teaching-service lines, per teacher or per class, from its courses and their
 * resource relations. CalculerService drives it: the tables are emptied, lines are gathered that
 * refer to table lines by number (from 1, 0 for none), those numbers are turned into sorted ranks,
 * and totals are added. AjouterOuFusionner merges lines of equal key during the gathering, while
 * Total finds or makes totals by rank and so needs the numbering done first. Tables and installed
 * services are kept together per base number; without a base or context, De and Services hand out
 * empty stand-alone objects.
 */
#include "model/timetable/relations/HeuresService.h"

#include <algorithm>
#include <compare>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {
struct TEtatHeuresBase {
  TServicesHeures Services;
  TTablesService Tables;
};
using TExtensionHeuresService = TEtatsParBase<TEtatHeuresBase>;
// Only the address is used, as the key of this state in the context; the value plays no part.
const char cleHeuresService = 0;

TEtatHeuresBase& heuresEtat(TContexteApplication& contexte, std::int32_t numero) {
  return TExtensionHeuresService::Obtenir(contexte, &cleHeuresService, numero);
}

std::string heuresTexte(std::string_view texte, std::size_t largeur) { return platform::PremiersCaracteres(texte, largeur); }

// The ranks (from 1) of lines 1..N in the order of the comparison given.
template <typename TLigne, typename TAvant>
std::vector<std::int32_t> heuresRangs(const std::vector<TLigne>& lignes, TAvant avant) {
  // ordre lists line indexes in sorted order and rangs is its inverse. Names C, A, B give ordre
  // {1, 2, 0}, then rangs {3, 1, 2}: the first line, C, ranks third. Lines that compare equal
  // still get distinct ranks, in their order of creation.
  std::vector<std::uint32_t> ordre(lignes.size());
  std::iota(ordre.begin(), ordre.end(), 0u);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return avant(lignes[a], lignes[b]); });
  std::vector<std::int32_t> rangs(lignes.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) rangs[ordre[i]] = static_cast<std::int32_t>(i + 1);
  return rangs;
}

std::int32_t heuresPosition(const std::vector<std::int32_t>& positions, std::uint32_t ligne) {
  return ligne >= 1 && ligne <= positions.size() ? positions[ligne - 1] : 0;
}

// The vector must already be sorted. Keeping it sorted and free of duplicates lets two sets be
// compared and hashed element by element, whatever order their members arrived in.
void heuresInserer(std::vector<std::uint32_t>& ensemble, std::uint32_t valeur) {
  const auto it = std::lower_bound(ensemble.begin(), ensemble.end(), valeur);
  if (it == ensemble.end() || *it != valeur) ensemble.insert(it, valeur);
}
}  // namespace

TServicesHeures& ServicesHeures(TContexteApplication& contexte, std::int32_t numeroBase) {
  return heuresEtat(contexte, numeroBase).Services;
}

// The state is looked up by base number, so the base pointer is set again on each call. Without a
// base or context the per-thread object is emptied at each call: whatever was written through an
// earlier reference is lost.
TTablesService& TTablesService::De(TNetBase* base) {
  static thread_local TTablesService sansBase;  // a base without context: always empty
  if (base == nullptr || base->Contexte() == nullptr) {
    sansBase = TTablesService{};
    return sansBase;
  }
  TTablesService& t = heuresEtat(*base->Contexte(), base->GetNumero()).Tables;
  t.Base = base;
  return t;
}

// Without a base or context this gives a freshly reset set of services, so callers test each
// service pointer before using it.
TServicesHeures& TTablesService::Services() const {
  static thread_local TServicesHeures aucun;
  if (Base == nullptr || Base->Contexte() == nullptr) {
    aucun = {};
    return aucun;
  }
  return ServicesHeures(*Base->Contexte(), Base->GetNumero());
}

// ---- Tables

void TTablesService::CreerTablesService() {
  LibererTablesService();
}

void TTablesService::LibererTablesService() {
  Professeurs = {};
  Classes = {};
  Matieres = {};
  Disciplines = {};
  PositionsProfesseurs = {};
  PositionsClasses = {};
  PositionsMatieres = {};
  PositionsDisciplines = {};
}

void TTablesService::CreerLignesService() {
  LibererLignesService();
}

// The indexes hold line numbers into Service, so they must be emptied with it; a stale entry would
// point to a line that is gone.
void TTablesService::LibererLignesService() {
  Service = {};
  Globaux = {};
  IndexFusion = {};
  IndexTotaux = {};
  IndexTotauxAJour = false;
}

// Lines are matched by the shortened name, not by the teacher's number: a second teacher with the
// same shortened name gets the first one's line, and that line keeps the first one's civility,
// quotas and number. Returns 0 when there is no teacher or no service for teachers.
std::uint32_t TTablesService::LigneProfesseurService(std::uint32_t professeur) {
  IProfesseursService* p = Services().Professeurs;
  if (p == nullptr || professeur == 0) return 0;
  const std::string nom = heuresTexte(p->NomFormate(professeur), LongueurNomLigneService);
  for (std::size_t i = 0; i < Professeurs.size(); ++i)
    if (Professeurs[i].Nom == nom) return static_cast<std::uint32_t>(i + 1);
  TLigneProfesseurService l;
  l.Nom = nom;
  l.Civilite = p->Civilite(professeur);
  l.AutreDuree = p->AutreDuree(professeur);
  l.QuotiteAnnuelle = p->QuotiteAnnuelle(professeur);
  l.QuotiteService = p->QuotiteService(professeur);
  l.Professeur = professeur;
  Professeurs.push_back(std::move(l));
  return static_cast<std::uint32_t>(Professeurs.size());
}

void TTablesService::CiviliteProfesseurService(std::uint32_t professeur, std::uint8_t civilite) {
  for (TLigneProfesseurService& l : Professeurs)
    if (l.Professeur == professeur) l.Civilite = civilite;
}

// Lines are matched by kind and number, so two resources of the same name keep separate lines.
// Returns 0 for another kind or a resource that cannot be read.
std::uint32_t TTablesService::LigneClasseService(std::uint8_t genre, std::uint32_t ressource) {
  if (genre != LC_Groupe && genre != LC_Classe && genre != LC_Partie) return 0;
  for (std::size_t i = 0; i < Classes.size(); ++i)
    if (Classes[i].Genre == genre && Classes[i].Article == ressource) return static_cast<std::uint32_t>(i + 1);
  std::string nom;
  std::uint32_t classe = 0;
  bool horsEnseignement = false;
  if (!LireRessourceClasse(genre, ressource, nom, classe, horsEnseignement)) return 0;
  TLigneClasseService l;
  l.Nom = heuresTexte(nom, LongueurNomLigneService);
  l.Nom2 = l.Nom;
  // A part takes its class's name as second name, which is the first sort criterion of the class
  // lines, so parts are ranked next to their class. If the class cannot be read, the part's own
  // name stays.
  if (genre == LC_Partie) {
    std::string nomClasse;
    std::uint32_t rien = 0;
    bool horsClasse = false;
    if (LireRessourceClasse(LC_Classe, classe, nomClasse, rien, horsClasse))
      l.Nom2 = heuresTexte(nomClasse, LongueurNomLigneService);
  }
  l.Genre = genre;
  l.Article = ressource;
  Classes.push_back(std::move(l));
  return static_cast<std::uint32_t>(Classes.size());
}

std::uint32_t TTablesService::LigneMatiereService(std::uint32_t matiere) {
  IReferencesService* r = Services().References;
  if (r == nullptr) return 0;
  // The search by number comes before the read, so a subject already in the table is not read
  // again.
  for (std::size_t i = 0; i < Matieres.size(); ++i)
    if (Matieres[i].Matiere == matiere) return static_cast<std::uint32_t>(i + 1);
  std::string code, libelle;
  if (!r->LireMatiere(matiere, code, libelle)) return 0;
  TLigneMatiereService l;
  l.Code = heuresTexte(code, LongueurCodeMatiereService);
  l.Libelle = heuresTexte(libelle, LongueurLibelleMatiereService);
  l.Matiere = matiere;
  Matieres.push_back(std::move(l));
  return static_cast<std::uint32_t>(Matieres.size());
}

std::uint32_t TTablesService::LigneDisciplineService(std::uint32_t discipline) {
  IReferencesService* r = Services().References;
  if (r == nullptr) return 0;
  std::string nom, libelle;
  // The read must come first, because lines are matched by shortened name. Disciplines of the same
  // shortened name share a line, which keeps the first one's number but takes the latest label.
  if (!r->LireDiscipline(discipline, nom, libelle)) return 0;
  nom = heuresTexte(nom, LongueurNomDisciplineService);
  for (std::size_t i = 0; i < Disciplines.size(); ++i)
    if (Disciplines[i].Nom == nom) {
      if (Disciplines[i].Libelle != libelle) Disciplines[i].Libelle = libelle;
      return static_cast<std::uint32_t>(i + 1);
    }
  Disciplines.push_back({nom, libelle, discipline});
  return static_cast<std::uint32_t>(Disciplines.size());
}

// classe receives the class of a part, the resource itself for a class and 0 for a group;
// horsEnseignement can be true only for a part. On false the output arguments are left untouched.
bool TTablesService::LireRessourceClasse(std::uint8_t genre, std::uint32_t ressource, std::string& nom,
                                         std::uint32_t& classe, bool& horsEnseignement) const {
  IRessourcesClasses* rc = RessourcesClasses(Base);
  if (rc == nullptr || !rc->Existe(genre, ressource)) return false;
  nom = rc->Nom(genre, ressource);
  classe = genre == LC_Partie ? rc->ClasseDePartie(ressource) : genre == LC_Classe ? ressource : 0;
  horsEnseignement = genre == LC_Partie && rc->PartieHorsEnseignement(ressource);
  return true;
}

// ---- Service lines and their indexes

struct TTablesService::TCleLigne {
  // The defaulted comparison follows the order of declaration, so moving a field changes the sort
  // order of the lines. The mark weighs most, then the ranks of discipline, owners and subject;
  // the table line numbers only separate lines that are equal on all the rest.
  std::uint8_t Marque = 0;
  std::int32_t Discipline = 0, Proprietaire = 0, Proprietaire2 = 0, Matiere = 0;
  std::vector<std::uint32_t> Ensemble;
  std::uint32_t Modalite = 0;
  std::int32_t NumeroBase = 0;
  std::uint32_t LigneDiscipline = 0, LigneProprietaire = 0, LigneProprietaire2 = 0, LigneMatiere = 0;
  auto operator<=>(const TCleLigne&) const = default;
};

// The course is data of the line (the first course merged into it), not a part of its key:
// the lines of one owner, subject, set and modality merge whatever their course.
TTablesService::TCleLigne TTablesService::Cle(const TLigneService& l) const {
  return {l.MarqueTotal,  l.PositionDiscipline, l.PositionProprietaire, l.PositionProprietaire2,
          l.PositionMatiere, l.Ensemble,       l.Modalite,             l.NumeroBase,
          l.LigneDiscipline, l.LigneProprietaire, l.LigneProprietaire2, l.LigneMatiere};
}

namespace {
// The unsigned product wraps by definition, and the result depends on the order of the values, so
// every hash must feed its fields in one fixed order.
std::uint64_t heuresMelanger(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }

// The hash of a total's key: positions, set and modality.
std::uint64_t heuresHachageTotal(const TLigneService& l) {
  // Mark, base number and table line numbers are left out, so a detail line and its total can have
  // the same hash. The fields must stay those compared by heuresMemeTotal: hashing one more would
  // hide equal totals from each other.
  std::uint64_t h = 14695981039346656037ull;
  for (const std::int64_t v : {std::int64_t{l.PositionDiscipline}, std::int64_t{l.PositionProprietaire},
                               std::int64_t{l.PositionProprietaire2}, std::int64_t{l.PositionMatiere},
                               std::int64_t{l.Modalite}})
    h = heuresMelanger(h, static_cast<std::uint64_t>(v));
  for (const std::uint32_t e : l.Ensemble) h = heuresMelanger(h, e);
  return h;
}

// Covers the same fields as TCleLigne, so lines with equal keys have equal hashes. A field added
// to the key may be left out here at the cost of more collisions, but one hashed here and absent
// from the key would stop merges.
std::uint64_t heuresHachageFusion(const TLigneService& l) {
  std::uint64_t h = heuresHachageTotal(l);
  for (const std::uint64_t v : {std::uint64_t{l.MarqueTotal}, static_cast<std::uint64_t>(l.NumeroBase),
                                std::uint64_t{l.LigneDiscipline}, std::uint64_t{l.LigneProprietaire},
                                std::uint64_t{l.LigneProprietaire2}, std::uint64_t{l.LigneMatiere}})
    h = heuresMelanger(h, v);
  return h;
}

bool heuresMemeTotal(const TLigneService& a, const TLigneService& b) {
  return a.PositionDiscipline == b.PositionDiscipline && a.PositionProprietaire == b.PositionProprietaire &&
         a.PositionProprietaire2 == b.PositionProprietaire2 && a.PositionMatiere == b.PositionMatiere &&
         a.Ensemble == b.Ensemble && a.Modalite == b.Modalite;
}
}  // namespace

// On a merge only the four durations are added up. The course, alternation, weighting and lists of
// resources stay those of the first line, even when the merged line has others.
void TTablesService::AjouterOuFusionner(TLigneService ligne) {
  const std::uint64_t h = heuresHachageFusion(ligne);
  const TCleLigne cle = Cle(ligne);
  const auto [debut, fin] = IndexFusion.equal_range(h);
  for (auto it = debut; it != fin; ++it) {
    TLigneService& l = Service[it->second - 1];
    // Different keys can share a hash, so the full key decides.
    if (Cle(l) != cle) continue;
    l.Hebdomadaire.Ajouter(ligne.Hebdomadaire);
    l.NonAssure.Ajouter(ligne.NonAssure);
    l.Pondere.Ajouter(ligne.Pondere);
    l.PondereMoinsReel.Ajouter(ligne.PondereMoinsReel);
    return;
  }
  Service.push_back(std::move(ligne));
  IndexFusion.emplace(h, static_cast<std::uint32_t>(Service.size()));
  // The new line may itself be a total, so Total must rebuild its index. A merge changes no key
  // and leaves that index valid.
  IndexTotauxAJour = false;
}

// A rank left at 0 in cle matches only totals with 0 there; it is no wildcard. marque is used only
// when the total is created and is not compared in the search. Creating one appends to Service, so
// do not keep the returned reference across another call that can add lines.
TLigneService& TTablesService::Total(const TLigneService& cle, std::uint8_t marque) {
  if (!IndexTotauxAJour) {
    IndexTotaux.clear();
    for (std::size_t i = 0; i < Service.size(); ++i)
      if (Service[i].EstTotal()) IndexTotaux.emplace(heuresHachageTotal(Service[i]), static_cast<std::uint32_t>(i + 1));
    IndexTotauxAJour = true;
  }
  const std::uint64_t h = heuresHachageTotal(cle);
  const auto [debut, fin] = IndexTotaux.equal_range(h);
  for (auto it = debut; it != fin; ++it)
    if (heuresMemeTotal(Service[it->second - 1], cle)) return Service[it->second - 1];
  TLigneService t;
  // The owner and subject line numbers are not copied. PositionnerLigne therefore leaves those
  // ranks as they are when lines are numbered again, while the discipline rank follows
  // LigneDiscipline.
  t.MarqueTotal = marque;
  t.LigneDiscipline = cle.LigneDiscipline;
  t.PositionDiscipline = cle.PositionDiscipline;
  t.PositionProprietaire = cle.PositionProprietaire;
  t.PositionProprietaire2 = cle.PositionProprietaire2;
  t.PositionMatiere = cle.PositionMatiere;
  t.Ensemble = cle.Ensemble;
  t.Modalite = cle.Modalite;
  Service.push_back(std::move(t));
  IndexTotaux.emplace(h, static_cast<std::uint32_t>(Service.size()));
  return Service.back();
}

// Gives line numbers from 1 and leaves Service itself unsorted, because the indexes refer to lines
// by their place in it.
std::vector<std::uint32_t> TTablesService::OrdreIndex1() const {
  std::vector<std::uint32_t> ordre(Service.size());
  std::iota(ordre.begin(), ordre.end(), 1u);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return Cle(Service[a - 1]) < Cle(Service[b - 1]); });
  return ordre;
}

// Looks for the line whose whole key has default values. The result is a place in the sorted order
// counted from 0, not a line number from 1; the number of lines means there is none.
std::uint32_t TTablesService::PremiereLigneTotal() const {
  const std::vector<std::uint32_t> ordre = OrdreIndex1();
  const TCleLigne zero;
  for (std::size_t i = 0; i < ordre.size(); ++i)
    if (Cle(Service[ordre[i] - 1]) == zero) return static_cast<std::uint32_t>(i);
  return static_cast<std::uint32_t>(Service.size());
}

// Walks a copy of the order taken at the start: lines the routine adds are not visited, and the
// size test covers lines it removes. The routine stops the walk by returning true, which is then
// the result.
bool TTablesService::PourChaqueLigneService(const std::function<bool(TLigneService& ligne)>& routine) {
  for (const std::uint32_t n : OrdreIndex1())
    if (n <= Service.size() && routine(Service[n - 1])) return true;
  return false;
}

// ---- Numbering

std::uint32_t TTablesService::LigneDeRang(const std::vector<std::int32_t>& positions, std::int32_t rang) {
  if (rang <= 0) return 0;
  const auto it = std::find(positions.begin(), positions.end(), rang);
  return it == positions.end() ? 0 : static_cast<std::uint32_t>(it - positions.begin() + 1);
}

void TTablesService::NumeroterTables() {
  PositionsProfesseurs = heuresRangs(Professeurs, [](const TLigneProfesseurService& a, const TLigneProfesseurService& b) {
    return platform::ComparerTexteLocale(a.Nom, b.Nom) < 0;
  });
  PositionsDisciplines = heuresRangs(Disciplines, [](const TLigneDisciplineService& a, const TLigneDisciplineService& b) {
    return platform::ComparerTexteLocale(a.Nom, b.Nom) < 0;
  });
  PositionsMatieres = heuresRangs(Matieres, [](const TLigneMatiereService& a, const TLigneMatiereService& b) {
    const int l = platform::ComparerTexteLocale(a.Libelle, b.Libelle);
    return l != 0 ? l < 0 : platform::ComparerTexteLocale(a.Code, b.Code) < 0;
  });
  // Index 1 of the class lines: (second name, kind, name).
  PositionsClasses = heuresRangs(Classes, [](const TLigneClasseService& a, const TLigneClasseService& b) {
    const int n2 = platform::ComparerTexteLocale(a.Nom2, b.Nom2);
    if (n2 != 0) return n2 < 0;
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    return platform::ComparerTexteLocale(a.Nom, b.Nom) < 0;
  });
}

// The positions of a line's discipline, owners and subject; a total keeps the owner
// positions of its key.
void TTablesService::PositionnerLigne(TLigneService& l, bool modeClasses) const {
  // In class mode the discipline rank is left to the caller, which sets one value for all lines.
  if (!modeClasses && l.LigneDiscipline != 0) l.PositionDiscipline = heuresPosition(PositionsDisciplines, l.LigneDiscipline);
  if (l.LigneMatiere != 0) l.PositionMatiere = heuresPosition(PositionsMatieres, l.LigneMatiere);
  if (l.LigneProprietaire == 0) return;
  if (modeClasses) {
    // The two are crossed on purpose: LigneProprietaire is the class or part and
    // LigneProprietaire2 its class, but the class must sort first. With a class ranked 3 and its
    // part ranked 4, the class's line gets (3, 3) and the part's (3, 4), so both stay together.
    l.PositionProprietaire = heuresPosition(PositionsClasses, l.LigneProprietaire2);
    l.PositionProprietaire2 = heuresPosition(PositionsClasses, l.LigneProprietaire);
  } else {
    l.PositionProprietaire = l.PositionProprietaire2 = heuresPosition(PositionsProfesseurs, l.LigneProprietaire);
  }
}

void TTablesService::NumeroterLignesProfesseurs(const TOptionsService& options) {
  NumeroterTables();
  // Numbering changes the keys, so the hashes stored while gathering no longer fit. The index is
  // not rebuilt: a line added later does not merge with those already numbered.
  IndexFusion.clear();
  IndexTotauxAJour = false;
  for (TLigneService& l : Service) {
    PositionnerLigne(l, false);
    // The set goes from class line numbers to class ranks and is sorted anew. This may be done
    // only once per gathering, since a second pass would read ranks as line numbers.
    std::vector<std::uint32_t> positions;
    for (const std::uint32_t c : l.Ensemble)
      heuresInserer(positions, static_cast<std::uint32_t>(heuresPosition(PositionsClasses, c)));
    l.Ensemble = std::move(positions);
    // The mark is compared first, so marked detail lines sort after every line of mark 0.
    if (options.NiveauxTotaux >= 4) l.MarqueTotal = 1;
  }
}

void TTablesService::NumeroterLignesClasses(const TOptionsService& options) {
  NumeroterTables();
  IndexFusion.clear();
  IndexTotauxAJour = false;
  for (TLigneService& l : Service) {
    PositionnerLigne(l, true);
    // One discipline rank for all lines keeps disciplines from splitting the lines or totals in
    // this mode.
    l.PositionDiscipline = 1;
    std::vector<std::uint32_t> positions;
    for (const std::uint32_t p : l.Ensemble)
      heuresInserer(positions, static_cast<std::uint32_t>(heuresPosition(PositionsProfesseurs, p)));
    l.Ensemble = std::move(positions);
    if (options.NiveauxTotaux >= 3) l.MarqueTotal = 1;
  }
}

// Refreshes the ranks after table lines were added. The sets are left alone because they already
// hold ranks, and the marks are kept.
void TTablesService::NumeroterLignes() {
  NumeroterTables();
  IndexFusion.clear();
  IndexTotauxAJour = false;
  for (TLigneService& l : Service) PositionnerLigne(l, false);
}

// ---- Computation

TDuree TTablesService::DureeDeBase(std::uint32_t cours, const TOptionsService& options) const {
  IDureesService* d = Services().Durees;
  if (d == nullptr) return TDuree{};
  TDuree duree = d->DureeStockee(cours);
  if (!options.ServiceAnnuel) return duree;
  TypeCours c;
  std::int32_t semaines = d->SemainesDeLAnnee();
  // For a course in a placed state, each holiday counted for it takes off one week: 36 weeks and 2
  // holidays multiply the stored duration by 34. A course that is not placed or cannot be read
  // counts the full 36.
  if (TCours::Lire(Base, cours, c) && c.Etat >= EC_Impose && c.Etat <= EC_Pose) semaines -= d->JoursFeriesDuCours(cours);
  return TDuree::Multiplier(duree, semaines);
}

std::vector<std::uint32_t> TTablesService::CoursDuCalcul(const TOptionsService& options) const {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TCours::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  std::vector<std::uint32_t> peres;
  {
    TPositionGardee garde(t);
    constexpr std::int32_t indexStatutParente = 7;
    for (bool ok = TypeQo::Premier(t->Curseur(), indexStatutParente); ok;
         ok = TypeQo::Suivant(t->Curseur(), indexStatutParente)) {
      const auto* c = reinterpret_cast<const TypeCours*>(t->Article());
      // Stops at the first other status instead of skipping it, which relies on the courses of
      // normal teaching coming first in this index.
      if (c->StatutCours != SC_EnseignementNormal) break;
      // Children are skipped here because they come in through their father below; taking them
      // here too would count them twice.
      if (c->DansDomaine == 0 || (options.CoursExtraitsSeuls && c->EstExtrait == 0) || c->Parente == PC_CoursFils)
        continue;
      const std::uint32_t numero = TypeQo::ArticleCourant(t->Curseur());
      liste.push_back(numero);
      if (c->Parente == PC_CoursPere) peres.push_back(numero);
    }
  }
  // A father gives its children in its place.
  std::vector<std::uint32_t> resultat;
  // With courses 3, 5 and 7, where 5 is the father of 8 and 9, the result is 3, 8, 9, 7. Children
  // are added without the domain and extraction tests of the walk, and a father without children
  // adds nothing.
  for (const std::uint32_t c : liste) {
    if (std::find(peres.begin(), peres.end(), c) == peres.end()) {
      resultat.push_back(c);
      continue;
    }
    for (const std::uint32_t f : CoursFilsRelation(Base, c)) resultat.push_back(f);
  }
  return resultat;
}

void TTablesService::LignesServiceProfesseurs(const TOptionsService& options) {
  const TServicesHeures& s = Services();
  // The items of a resource in a course: the installed gathering, else the base's own.
  const auto collecter = [&](std::uint8_t type, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& e) {
    if (s.Elements != nullptr) s.Elements->Collecter(type, cours, genre, ressource, semaines, e);
    else CollecterElementsDesCours(Base, type, cours, ressource, false, e, semaines, genre);
  };
  if (s.Professeurs == nullptr) return;
  for (const std::uint32_t cours : CoursDuCalcul(options)) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) continue;
    const TDuree d = DureeDeBase(cours, options);
    for (const std::uint32_t relation :
         TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(Base, cours, GenreProfesseur, options.Semaines)) {
      const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(Base, relation);
      TLigneService l;
      // The teacher's table line is made before the tests below, so a teacher whose lines are all
      // left out still appears in Professeurs and takes a rank.
      l.LigneProprietaire = LigneProfesseurService(professeur);
      if (l.LigneProprietaire == 0) continue;
      l.Ponderation = TRelationCoursRessource::PonderationDeRelation(Base, relation);
      const double coefficient = s.References != nullptr ? s.References->Coefficient(l.Ponderation) : 1.0;
      // A relation of zero weight counts for nothing and is dropped unless all lines are asked
      // for.
      if (coefficient == 0.0 && !options.ToutesLesLignes) continue;
      l.LigneMatiere = LigneMatiereService(TRelationCoursRessource::MatiereDeRelation(Base, relation));
      // Without the References service no subject line can be made, so no service line is added
      // either. A missing discipline, by contrast, leaves 0 and keeps the line.
      if (l.LigneMatiere == 0) continue;
      l.LigneDiscipline = LigneDisciplineService(s.Professeurs->Discipline(professeur));
      {
        // The set holds line numbers of the class table, not resource numbers;
        // NumeroterLignesProfesseurs later turns them into ranks.
        TypeElementsDesCours e;
        collecter(ECGroupes, cours, GenreProfesseur, professeur, options.Semaines, e);
        collecter(ECClassesEtParties, cours, GenreProfesseur, professeur, options.Semaines, e);
        for (const std::uint8_t genre : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
          for (const std::uint32_t r : e.RessourcesParGenre[genre])
            if (const std::uint32_t lc = LigneClasseService(genre, r)) heuresInserer(l.Ensemble, lc);
      }
      l.Alternance = TRelationCoursRessource::AlternanceDeRelation(Base, relation);
      l.Modalite = c.Modalite;
      l.Cours = cours;
      l.NumeroBase = Base->GetNumero();
      l.Hebdomadaire = s.Durees != nullptr ? s.Durees->DureeHebdomadaireRelation(cours, relation, d) : d;
      if (options.AvecNonAssure && s.NonAssure != nullptr)
        l.NonAssure = s.NonAssure->DureeNonAssureeProfesseur(cours, professeur);
      // A weekly 2 hours with coefficient 1.5 gives 3 hours weighted and a difference of 1 hour.
      // The part not taught is not weighted.
      l.Pondere = TDuree::Multiplier(l.Hebdomadaire, coefficient);
      l.PondereMoinsReel = l.Pondere - l.Hebdomadaire;
      AjouterOuFusionner(std::move(l));
    }
  }
}

void TTablesService::LignesServiceClasses(const TOptionsService& options) {
  const TServicesHeures& s = Services();
  // The items of a resource in a course: the installed gathering, else the base's own.
  const auto collecter = [&](std::uint8_t type, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& e) {
    if (s.Elements != nullptr) s.Elements->Collecter(type, cours, genre, ressource, semaines, e);
    else CollecterElementsDesCours(Base, type, cours, ressource, false, e, semaines, genre);
  };
  for (const std::uint32_t cours : CoursDuCalcul(options)) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) continue;
    const TDuree d = DureeDeBase(cours, options);
    for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse}) {
      std::vector<std::uint32_t> ressources =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre, options.Semaines);
      // A resource listed more than once for the course must give one line only, otherwise its
      // hours would be added again by the merge.
      std::sort(ressources.begin(), ressources.end());
      ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
      for (const std::uint32_t r : ressources) {
        TLigneService l;
        l.LigneProprietaire = LigneClasseService(genre, r);
        if (l.LigneProprietaire == 0) continue;
        // A class is its own second owner. For a part this is replaced by its class's line, and
        // stays the part's own if that line cannot be made.
        l.LigneProprietaire2 = l.LigneProprietaire;
        if (genre == GenrePartieDeClasse) {
          std::string nom;
          std::uint32_t classe = 0;
          bool horsEnseignement = false;
          if (LireRessourceClasse(genre, r, nom, classe, horsEnseignement)) {
            l.HorsEnseignement = horsEnseignement ? 1 : 0;
            if (const std::uint32_t lc = LigneClasseService(GenreClasse, classe)) l.LigneProprietaire2 = lc;
          }
        }
        TypeElementsDesCours e;
        {
          collecter(ECMatieres, cours, genre, r, options.Semaines, e);
          collecter(ECPonderations, cours, genre, r, options.Semaines, e);
          collecter(ECProfesseurs, cours, genre, r, options.Semaines, e);
        }
        // The resource's own subject in the course comes first and the course's subject is the
        // fallback; the weighting below follows the same rule.
        l.LigneMatiere = LigneMatiereService(e.Matieres.empty() ? c.Matiere : *e.Matieres.begin());
        if (l.LigneMatiere == 0) continue;
        const auto& professeurs = e.RessourcesParGenre[GenreProfesseur];
        for (const std::uint32_t p : professeurs)
          if (const std::uint32_t lp = LigneProfesseurService(p)) heuresInserer(l.Ensemble, lp);
        l.Modalite = c.Modalite;
        l.Ponderation = e.Ponderations.empty() ? c.Ponderation : *e.Ponderations.begin();
        // Unlike in teacher mode, a zero coefficient does not leave the line out.
        const double coefficient = s.References != nullptr ? s.References->Coefficient(l.Ponderation) : 1.0;
        // Only the resource's first relation in the chosen weeks gives the alternation and weekly
        // duration. With none, the alternation is the course's and the line is still added, with
        // its durations as initialised.
        std::uint32_t relation = 0;
        if (TRelationCoursRessource::AllerANiemeRelation(Base, genre, r, cours, options.Semaines, 1))
          relation = TRelationCoursRessource::Courante(Base);
        l.Alternance = relation != 0 ? TRelationCoursRessource::AlternanceDeRelation(Base, relation) : c.Alternance;
        if (relation != 0) {
          l.Hebdomadaire = s.Durees != nullptr ? s.Durees->DureeHebdomadaireRelation(cours, relation, d) : d;
          const bool place = c.Etat >= EC_Impose && c.Etat <= EC_Pose;
          if (options.AvecNonAssure && s.NonAssure != nullptr && place && c.StatutCours == SC_EnseignementNormal &&
              c.Parente != PC_CoursPere)
            l.NonAssure = s.NonAssure->DureeNonAssureeRessource(cours, genre, r);
        }
        l.Pondere = TDuree::Multiplier(l.Hebdomadaire, coefficient);
        l.PondereMoinsReel = l.Pondere - l.Hebdomadaire;
        // What the course's teachers for the resource teach in the course (with no teacher,
        // every class and class part of the course), the resource itself left out.
        if (professeurs.empty()) {
          for (const std::uint8_t g : {GenreClasse, GenrePartieDeClasse})
            for (const std::uint32_t n :
                 TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, g, options.Semaines))
              heuresInserer(l.RessourcesParGenre[g - 1], n);
        } else {
          for (const std::uint32_t p : professeurs) {
            // Gathered apart from e, because professeurs refers into e and must not change during
            // this loop.
            TypeElementsDesCours ep;
            collecter(ECGroupes, cours, GenreProfesseur, p, options.Semaines, ep);
            collecter(ECClassesEtParties, cours, GenreProfesseur, p, options.Semaines, ep);
            for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
              for (const std::uint32_t n : ep.RessourcesParGenre[g]) heuresInserer(l.RessourcesParGenre[g - 1], n);
          }
        }
        // The line's lists start at kind 1, hence the - 1, while the gathered lists are indexed by
        // the kind itself.
        std::vector<std::uint32_t>& memeGenre = l.RessourcesParGenre[genre - 1];
        memeGenre.erase(std::remove(memeGenre.begin(), memeGenre.end(), r), memeGenre.end());
        l.Cours = cours;
        l.NumeroBase = Base->GetNumero();
        AjouterOuFusionner(std::move(l));
      }
    }
  }
}

// The order matters: lines are merged on table line numbers, numbering then sets the ranks, and
// totals are looked up by those ranks.
void TTablesService::CalculerService(const TOptionsService& options) {
  CreerTablesService();
  CreerLignesService();
  if (options.ModeClasses) {
    LignesServiceClasses(options);
    NumeroterLignesClasses(options);
    TotauxServiceClasses(options);
  } else {
    LignesServiceProfesseurs(options);
    NumeroterLignesProfesseurs(options);
    TotauxServiceProfesseurs(options);
    LignesDisciplinesSansCours();
    // Disciplines added to the table after the first numbering shift the ranks of the others, so
    // the lines are positioned again.
    NumeroterLignes();
  }
}

}  // namespace brevanor
