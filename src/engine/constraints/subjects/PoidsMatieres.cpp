/*
 * Works out which subjects a course brings to a resource, turns them into weights through the
 * class-subject relations, and sums those weights over weeks, half-days and days. Subjects are
 * gathered from the course's relations and kept per resource kind until a followed table's stamp
 * moves; the weight of a course is the highest weight among its subjects. The load methods walk a
 * class's courses and add weight times duration for each week. The upkeep methods build the
 * relations the courses call for, delete those no course justifies, then drop the cached course
 * weights, which would otherwise reflect the old relations.
 */
#include "engine/constraints/subjects/PoidsMatieres.h"

#include <algorithm>
#include <typeinfo>

#include "core/services/Qo.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
// Keeps the array sorted and free of duplicates, so adding 5 to {3, 5, 9} changes nothing and
// adding 4 gives {3, 4, 5, 9}. The binary search in RelationClasseMatiereJustifiee and the direct
// copy in MatieresGardees depend on that order.
void poidsAjouterTrie(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto it = std::ranges::lower_bound(v, n);
  if (it == v.end() || *it != n) v.insert(it, n);
}

// A linear search, because the lists of excluded courses passed in carry no promise of being
// sorted.
bool poidsContient(std::span<const std::uint32_t> v, std::uint32_t n) { return std::ranges::find(v, n) != v.end(); }

// Weeks are numbered from 1 while the table is indexed from 0, so week 1 lands in slot 0. The sum
// saturates, so a very heavy week stays at the limit instead of wrapping to a negative load.
void poidsAjouterSurSemaines(TTableauSemaines& t, TMotSemaines semaines, std::int32_t montant) {
  PourChaqueSemaine(semaines, [&](std::int32_t w) {
    auto& v = t[static_cast<std::size_t>(w - 1)];
    v = AjouterSature(v, montant);
  });
}

constexpr const char* poidsClePatience = "WinRelationClasseMatiereTraitementEnCours";
// The comparison with this threshold is strict: at exactly 700 courses the clean-up still runs
// directly, and from 701 it goes through the window's patience when there is a window.
constexpr std::size_t poidsCoursPatience = 700;
}  // namespace

TPoidsMatieres::TPoidsMatieres(ISourceCours& source, const TParametresGrilleMoteur& parametres,
                               ISourceMatieresMoteur& matieres, ISourceRegles* regles, std::uint32_t matiereVide)
    : Source(source), Parametres(parametres), SourceMatieres(matieres), Regles(regles), MatiereVide(matiereVide) {
  // The cache is an array sorted by course then class; each search and insertion in PoidsDuCours
  // uses that same order.
  Cache.reserve(64);
}
TPoidsMatieres::~TPoidsMatieres() = default;

// ---- Subjects.

void TPoidsMatieres::AjouterMatiere(std::vector<std::uint32_t>& matieres, std::uint32_t m) const {
  // Subject 0 means no subject and is dropped here, so the gathered lists never hold it.
  if (m != 0) poidsAjouterTrie(matieres, m);
}

// Finds the relation through which the resource takes part in the course, directly or by a linked
// resource. The outer walk follows the linked resources, so their order, not that of the
// relations, decides which one is returned when several match. A match also needs a week in common
// between the relation and the link. On false, trouvee is left as it was.
bool TPoidsMatieres::RelationLiee(std::span<const TRelationLueMatiere> relations, std::uint8_t genre,
                                  std::uint32_t ressource, TRelationLueMatiere& trouvee) {
  return ParcourirRessourcesLiees(Source, genre, ressource, LiensMembres | LiensClasse | LiensSansNombreSimultane,
                                  [&](const TRessourceLiee& lie) {
                                    for (const TRelationLueMatiere& rel : relations) {
                                      if (rel.Genre == lie.Genre && rel.Ressource == lie.Numero &&
                                          (rel.Domaine & lie.Semaines) != 0) {
                                        trouvee = rel;
                                        return true;
                                      }
                                    }
                                    return false;
                                  });
}

void TPoidsMatieres::MatieresDuCoursSurSemaines(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                bool forcer, TMotSemaines semaines,
                                                std::vector<std::uint32_t>& matieres) {
  // The relations read at the relation table's stamp: those kept from the last call hold while
  // it stays the same, and nothing is written while the subjects are gathered.
  RelationsLues.Suivre(Source);
  // The readings are brought up to date once, before the recursion: MatieresSurSemaines may go
  // through many children and shares the same readings among them.
  MatieresSurSemaines(cours, genre, ressource, forcer, semaines, matieres);
}

// Adds to matieres without clearing it, so that the children of a father pile their subjects into
// one list. An unreadable course, or one the resource is not linked to, adds nothing.
void TPoidsMatieres::MatieresSurSemaines(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool forcer,
                                         TMotSemaines semaines, std::vector<std::uint32_t>& matieres) {
  TCoursMoteur c;
  if (!Source.LireCours(cours, c)) return;
  if (c.Parente == ParentePere) {
    // The children are gathered unforced even when the father is forced: forcing a father adds
    // only its own subject to what its children bring.
    for (std::uint32_t fils : Source.CoursFils(cours)) MatieresSurSemaines(fils, genre, ressource, false, semaines, matieres);
    if (forcer) AjouterMatiere(matieres, c.Matiere);
    return;
  }
  // The course's relations in the source's order, those that cannot be read left out, as each
  // walk below read them; the readings do not grow before they are walked here.
  const std::span<const TRelationLueMatiere> relations =
      RelationsLues.Liste(RelationsLues.DuCours(Source, c.Numero, [](const TRelationMoteur& r) {
        return TRelationLueMatiere{r.Genre, r.Ressource, r.Domaine, r.Matiere};
      }));
  TRelationLueMatiere propre;
  if (!RelationLiee(relations, genre, ressource, propre)) return;
  if (c.Parente == ParenteFils) {
    // A child is tested against the weeks of the relation just found, then brings its own subject
    // directly; the teachers' subjects are not looked at for it.
    if ((semaines & propre.Domaine) == 0) return;
    AjouterMatiere(matieres, c.Matiere);
    if (forcer) {
      TCoursMoteur pere;
      if (Source.LireCours(c.CoursPere, pere)) AjouterMatiere(matieres, pere.Matiere);
    }
    return;
  }
  bool aucuneMatiereProfesseur = true;
  if (genre != GenreMoteurProfesseur) {
    // The teachers' subjects count when a linked resource other than a room is in the course:
    // looked for at the first teacher relation whose subject would count, once.
    std::int8_t liee = -1;
    // The answer is worked out at most once: -1 is not yet looked for, 0 is no, 1 is yes. Unlike
    // RelationLiee, this search passes over rooms and does not compare weeks, since the weeks are
    // tested on the teacher's relation itself.
    const auto estLiee = [&] {
      if (liee < 0)
        liee = ParcourirRessourcesLiees(Source, genre, ressource, LiensMembres | LiensClasse | LiensSansNombreSimultane,
                                        [&](const TRessourceLiee& lie) {
                                          if (lie.Genre == GenreMoteurSalle) return false;
                                          for (const TRelationLueMatiere& rel : relations)
                                            if (rel.Genre == lie.Genre && rel.Ressource == lie.Numero) return true;
                                          return false;
                                        })
                   ? 1
                   : 0;
      return liee == 1;
    };
    for (const TRelationLueMatiere& rel : relations) {
      if (rel.Genre != GenreMoteurProfesseur) continue;
      // The cheap tests come first and estLiee last, so the walk of the linked resources is
      // avoided when no teacher relation carries a usable subject in these weeks.
      if (rel.Matiere == MatiereVide || rel.Matiere == 0 || (rel.Domaine & semaines) == 0 || !estLiee()) continue;
      AjouterMatiere(matieres, rel.Matiere);
      aucuneMatiereProfesseur = false;
    }
  } else if (propre.Matiere != MatiereVide && propre.Matiere != 0) {
    AjouterMatiere(matieres, propre.Matiere);
    aucuneMatiereProfesseur = false;
  }
  // The course's own subject stands in when no teacher brings one, and is added to theirs when
  // forced. With course subject 12 and a linked teacher relation on subject 7, the result is {7}
  // unforced and {7, 12} forced; if that relation holds MatiereVide, it is {12} both ways.
  if (forcer || aucuneMatiereProfesseur) AjouterMatiere(matieres, c.Matiere);
}

// Empties the entries, the copies and the subject list together, because an entry points into
// Liste by position and would read other subjects if it outlived it. The tables keep their size,
// ready to be filled again.
void IPoidsMatieres::TParcoursMatieres::Vider() {
  for (std::vector<TEntree>& t : Tables) std::ranges::fill(t, TEntree{});
  for (auto& [cle, copies] : Copies) copies.clear();
  Prises = {};
  Liste.clear();
}

// Gives a fresh entry for the key, one table for forced gatherings and one for the others. A table
// of 64 slots takes 32 entries; the 33rd gives 33 * 2 = 66 > 64 and doubles it to 128. Growth
// moves the entries, so a returned reference must not be used after another call on the same
// table. The key of all ones marks an empty slot and cannot serve as a real key.
IPoidsMatieres::TParcoursMatieres::TEntree& IPoidsMatieres::TParcoursMatieres::Ajouter(bool forcer, std::uint64_t cle) {
  std::vector<TEntree>& t = Tables[forcer ? 1 : 0];
  std::size_t& prises = Prises[forcer ? 1 : 0];
  // The table doubled first when it would be more than half full.
  if ((prises + 1) * 2 > t.size()) {
    std::vector<TEntree> plus(std::max<std::size_t>(64, t.size() * 2));
    for (const TEntree& e : t)
      if (e.Cle != ~std::uint64_t{0}) Case(plus, e.Cle) = e;
    t.swap(plus);
  }
  TEntree& e = Case(t, cle);
  e = TEntree{};
  e.Cle = cle;
  e.Nombre = ~std::uint32_t{0};
  ++prises;
  return e;
}

// Returns the kept subjects of a resource kind, emptied first if a followed table has changed, or
// null when the changes cannot be followed; callers then gather afresh. The object belongs to
// GardesMatieres and stays at the same address once created, so a pointer to it remains good while
// its content is renewed.
IPoidsMatieres::TParcoursMatieres* TPoidsMatieres::GardeMatieres(std::uint8_t genre) {
  if (genre >= NombreGenresMoteur) return nullptr;
  if (!CellulesMatieresLues) {
    // Set before the checks, so a refusal is remembered too: later calls see
    // CellulesMatieresValides still false and return null without looking up the tables again.
    CellulesMatieresLues = true;
    // A kind derived from the base's source may read its relations or resources elsewhere (the
    // source's kind is that of its construction: asked once).
    if (typeid(Source) != typeid(TSourceCoursBase)) return nullptr;
    TNetBase* base = static_cast<TSourceCoursBase&>(Source).Base();
    if (base == nullptr) return nullptr;
    // The tables the walk of the resources linked to one of each kind reads through the
    // source, the kind's resources first (a kind with fewer repeats its first).
    const auto cellule = [&](const char* nom) { return base->CelluleTable(nom); };
    void** const parties = cellule("PARTIEDECLASSE");
    void** const liensParties = cellule(GenreRelationPartiesDeClasse.Nom);
    void** const classes = cellule("CLASSE");
    void** const professeurs = cellule("PROFESSEUR");
    void** const groupes = cellule("GROUPE");
    void** const salles = cellule("SALLE");
    CellulesMatieres[GenreMoteurProfesseur] = {professeurs, professeurs, professeurs};
    CellulesMatieres[GenreMoteurGroupe] = {groupes, cellule(GenreRelationGroupeComposante.Nom), groupes};
    CellulesMatieres[GenreMoteurClasse] = {classes, parties, liensParties};
    CellulesMatieres[GenreMoteurPartie] = {parties, liensParties, classes};
    CellulesMatieres[GenreMoteurSalle] = {salles, cellule(GenreRelationSalles.Nom), salles};
    CellulesMatieresValides = true;
  }
  if (!CellulesMatieresValides) return nullptr;
  static_assert(std::tuple_size_v<decltype(TParcoursMatieres::Estampilles)> == TablesParGenreMatieres + 1);
  // Slot 0 takes the stamp of the course relations, the next ones those of the tables the kind's
  // links are read from. One differing stamp is enough to drop everything kept for the kind.
  std::array<std::uint64_t, TablesParGenreMatieres + 1> e{};
  // The base's source's own stamp, asked in line (the source is of that very kind).
  if (!static_cast<TSourceCoursBase&>(Source).TSourceCoursBase::EstampilleRelations(e[0])) return nullptr;
  for (std::size_t i = 0; i < TablesParGenreMatieres; ++i) {
    // The cells are kept, not the tables they point to, so the table is read from its cell at each
    // call and one replaced or not loaded is noticed here.
    void** const c = CellulesMatieres[genre][i];
    if (c == nullptr || *c == nullptr) return nullptr;
    e[i + 1] = TypeQo::EstampilleDe(*c);
  }
  std::unique_ptr<TParcoursMatieres>& g = GardesMatieres[genre];
  if (g == nullptr) {
    g = std::make_unique<TParcoursMatieres>();
    g->Genre = genre;
    g->Estampilles = e;
  } else if (e != g->Estampilles) {
    g->Estampilles = e;
    g->Vider();
  }
  return g.get();
}

// Adds the course's subjects for the resource over the whole year, from the kept entry when it
// still matches the course and by a new gathering otherwise. False means only that the entry's
// bits have nothing in common with parmi, and then matieres is untouched. True is no proof of a
// common subject: the path that keeps nothing returns it without testing parmi.
[[gnu::always_inline]] inline bool TPoidsMatieres::MatieresGardees(TParcoursMatieres* garde, std::uint32_t cours,
                                                                   std::uint8_t genre, std::uint32_t ressource,
                                                                   bool forcer, std::vector<std::uint32_t>& matieres,
                                                                   std::uint64_t parmi) {
  // Beyond the tables followed, the gathering for a course that is not a father reads the
  // course's parentage and subject alone (a child's father too when forced: a forced child is
  // gathered afresh): read again here from the record in place, as LireCours gives them, the
  // subjects kept with the same two are those it would gather.
  const void* const table = garde != nullptr ? static_cast<TSourceCoursBase&>(Source).TableCours() : nullptr;
  const void* const article = table != nullptr && cours != 0 ? TypeQo::ArticleEnPlace(table, cours) : nullptr;
  const TypeCours* const c = static_cast<const TypeCours*>(article);
  // A father is gathered each time because its subjects come from its children, whose own subjects
  // an entry for the father would not compare.
  if (c == nullptr || c->Parente == ParentePere || (forcer && c->Parente == ParenteFils)) {
    MatieresDuCoursSurSemaines(cours, genre, ressource, forcer, MotAnnee, matieres);
    return true;
  }
  TParcoursMatieres::TEntree& g = garde->Entree(forcer, std::uint64_t{cours} << 32 | ressource);
  if (!TParcoursMatieres::AJour(g, c->Parente, c->Matiere)) {
    // The entry is about to change, so a copy held for the same course, resource and forcing has
    // its key reset first; otherwise it could still be matched with the subjects from before.
    if (!garde->Copies.empty())
      if (const auto it = garde->Copies.find(std::uint64_t{forcer ? 1u : 0u} << 32 | ressource);
          it != garde->Copies.end() && cours < it->second.size())
        it->second[cours].Cle = IPoidsMatieres::TParcoursMatieres::AucuneCopie;
    // A buffer of its own is needed here: matieres may already hold subjects from other courses,
    // which must not be stored as this course's.
    TamponGarde.clear();
    MatieresDuCoursSurSemaines(cours, genre, ressource, forcer, MotAnnee, TamponGarde);
    g.Parente = c->Parente;
    g.Matiere = c->Matiere;
    // The subjects go at the end of the shared list: with 10 already there and 3 gathered, Debut
    // is 10 and Nombre is 3. An entry gathered again gets a new stretch, and its old one stays
    // unused until Vider.
    g.Debut = static_cast<std::uint32_t>(garde->Liste.size());
    g.Nombre = static_cast<std::uint32_t>(TamponGarde.size());
    g.Bits = 0;
    for (const std::uint32_t m : TamponGarde) g.Bits |= BitMatiere(m);
    garde->Liste.insert(garde->Liste.end(), TamponGarde.begin(), TamponGarde.end());
  }
  // A parmi of all ones means no filter, and the second test lets it through even for a course
  // without subjects, whose bits are 0 and would otherwise return false.
  if ((g.Bits & parmi) == 0 && parmi != ~std::uint64_t{0}) return false;
  // The subjects kept are sorted, different and none 0, as their gathering added them: an empty
  // array takes them in their order, any other one by one into its order.
  const std::uint32_t* const gardees = garde->Liste.data() + g.Debut;
  if (matieres.empty()) {
    matieres.insert(matieres.end(), gardees, gardees + g.Nombre);
    return true;
  }
  for (std::uint32_t k = 0; k < g.Nombre; ++k) AjouterMatiere(matieres, gardees[k]);
  return true;
}

// The stamps are compared here, at the opening. MatieresDuParcours then uses the pointer for the
// same kind without comparing them again, so the followed tables must not change during the walk;
// only the course's parentage and subject are checked at each call. Null is a valid result and
// makes the walk ask for the keeping itself.
IPoidsMatieres::TParcoursMatieres* TPoidsMatieres::OuvrirParcoursMatieres(std::uint8_t genre) {
  return GardeMatieres(genre);
}

void TPoidsMatieres::MatieresDuParcours(TParcoursMatieres* parcours, std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource, bool forcer, std::vector<std::uint32_t>& matieres) {
  // A walk opened on another kind keeps nothing for this one.
  if (parcours != nullptr && (genre >= NombreGenresMoteur || parcours != GardesMatieres[genre].get()))
    parcours = GardeMatieres(genre);
  if (parcours == nullptr) {
    MatieresDuCoursPourRessource(cours, genre, ressource, forcer, matieres);
    return;
  }
  MatieresGardees(parcours, cours, genre, ressource, forcer, matieres);
}

bool TPoidsMatieres::MatieresDuParcoursParmi(TParcoursMatieres* parcours, std::uint32_t cours, std::uint8_t genre,
                                             std::uint32_t ressource, bool forcer, std::uint64_t parmi,
                                             std::vector<std::uint32_t>& matieres) {
  // The keeping MatieresDuParcours asks, looked at as often (a walk of no keeping asks the
  // kind's, as MatieresDuCoursPourRessource does).
  if (parcours != nullptr && (genre >= NombreGenresMoteur || parcours != GardesMatieres[genre].get()))
    parcours = GardeMatieres(genre);
  if (parcours == nullptr) parcours = GardeMatieres(genre);
  return MatieresGardees(parcours, cours, genre, ressource, forcer, matieres, parmi);
}

void TPoidsMatieres::MatieresDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                     std::vector<std::uint32_t>& matieres) {
  MatieresGardees(GardeMatieres(genre), cours, genre, ressource, false, matieres);
}

void TPoidsMatieres::MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                                  bool forcer, std::vector<std::uint32_t>& matieres) {
  MatieresGardees(GardeMatieres(genre), cours, genre, ressource, forcer, matieres);
}

// ---- Weights.

std::uint32_t TPoidsMatieres::PoidsMaximal(std::uint32_t classe, std::span<const std::uint32_t> matieres) {
  // A pair without a relation counts like a weight of 0, so 0 means either no relation or none
  // with a weight.
  std::uint32_t plus = 0;
  for (std::uint32_t s : matieres) {
    std::uint32_t poids = 0;
    if (SourceMatieres.PoidsRelation(classe, s, poids)) plus = std::max(plus, poids);
  }
  return plus;
}

// Gives the weight of a course for the class behind the resource, a class part being brought back
// to its class. Any other kind of resource, a part without class or an unreadable course gives 0.
std::uint32_t TPoidsMatieres::PoidsDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                           bool memoriser) {
  TCoursMoteur c;
  if (!Source.LireCours(cours, c)) return 0;
  std::uint32_t classe = 0;
  if (genre == GenreMoteurClasse) classe = ressource;
  if (genre == GenreMoteurPartie) classe = Source.ClasseDePartie(ressource);
  if (classe == 0) return 0;
  auto cle = [](const TEntreeCache& e, std::pair<std::uint32_t, std::uint32_t> k) {
    return std::pair(e.Cours, e.Classe) < k;
  };
  if (c.Parente == ParentePere) {
    // A father has no weight of its own and returns 0, but asking for it renews its children's.
    // Each old entry is erased first, since the call below would otherwise find it and return it
    // unchanged.
    for (std::uint32_t fils : Source.CoursFils(cours)) {
      const auto it = std::lower_bound(Cache.begin(), Cache.end(), std::pair(fils, classe), cle);
      if (it != Cache.end() && it->Cours == fils && it->Classe == classe) Cache.erase(it);
      (void)PoidsDuCours(GenreMoteurClasse, classe, fils, true);  // caches the child's weight again
    }
    return 0;
  }
  const auto it = std::lower_bound(Cache.begin(), Cache.end(), std::pair(cours, classe), cle);
  if (it != Cache.end() && it->Cours == cours && it->Classe == classe) return it->Poids;
  Tampon.clear();
  MatieresDuCoursPourRessource(cours, genre, ressource, false, Tampon);
  // Without memorising, the course's own subject competes as well and the result is at least 1.
  // With a teacher's subject weighing 3 and the course's weighing 5, memorising gives 3 and not
  // memorising gives 5; with no weighted relation they give 0 and 1.
  if (!memoriser) AjouterMatiere(Tampon, c.Matiere);
  const std::uint32_t poids = PoidsMaximal(classe, Tampon);
  if (!memoriser) return poids == 0 ? 1 : poids;
  // A weight of 0 is not kept and is worked out again at the next call. Inserting at the lower
  // bound preserves the order the searches rely on.
  if (poids != 0) Cache.insert(std::lower_bound(Cache.begin(), Cache.end(), std::pair(cours, classe), cle), {cours, classe, poids});
  return poids;
}

// Gives the end of the morning and the start of the afternoon as places within the day. Without
// half board both are the midpoint: limits 8 and 11 give (8 + 11) / 2 = 9, so the halves meet
// without overlapping.
void TPoidsMatieres::BornesDemiJournees(std::uint32_t jour, std::uint32_t, std::uint32_t& finMatin,
                                        std::uint32_t& debutApresMidi) const {
  const std::uint32_t em = Parametres.FinMatin, sa = Parametres.DebutApresMidi;
  if (!Parametres.AvecDemiPension) {
    finMatin = debutApresMidi = (em + sa) / 2;
    return;
  }
  // Days from 7 up have no entry in the table and take the same path as a day whose four bounds
  // are all 0.
  std::array<std::uint32_t, 4> b = jour < 7 ? Parametres.Regles.BornesDemiPension[jour] : std::array<std::uint32_t, 4>{};
  if (b == std::array<std::uint32_t, 4>{}) {
    std::uint32_t fin = 0, debut = ~0u;
    for (const TServiceDemiPensionMoteur& s : Parametres.ServicesDemiPension)
      if (s.Utilise) {
        fin = std::max(fin, s.Fin);
        debut = std::min(debut, s.Debut);
      }
    // With no service in use, limits 8 and 11 give a morning ending at 11 and an afternoon
    // starting at 8. The halves then overlap, and a place between them counts in both.
    if (debut == ~0u) {
      fin = sa;
      debut = em;
    }
    b = {fin, fin, debut, debut};
  }
  finMatin = std::min(b[0], b[1]);
  debutApresMidi = std::max(b[2], b[3]);
}

// Adds the course's load to each week of tableau without clearing it, so a caller can total
// several courses. The load is the highest subject weight times the duration, restricted to the
// current weeks of the relation.
void TPoidsMatieres::PoidsParSemaineDuCours(const TCoursMoteur& c, const TRelationMoteur& relation,
                                            TTableauSemaines& tableau) {
  if (c.Parente == ParentePere) return;
  const TMotSemaines w = relation.Domaine & DomaineCourant;
  std::uint32_t classe = 0;
  if (relation.Genre == GenreMoteurClasse) classe = relation.Ressource;
  if (relation.Genre == GenreMoteurPartie) classe = Source.ClasseDePartie(relation.Ressource);
  Tampon.clear();
  MatieresDuCoursPourRessource(c.Numero, relation.Genre, relation.Ressource, false, Tampon);
  const std::int32_t p = static_cast<std::int32_t>(PoidsMaximal(classe, Tampon));
  // Only PoidsClasseParJour turns this mode on, to hand the window the duration per subject. The
  // duration is averaged over the current weeks: 10 weeks out of 40 give 0.25, halved to 0.125 for
  // a period other than PeriodeSemaineAB, so a duration of 4 counts as 0.5.
  if (ModeDurees && Fenetre != nullptr) {
    const std::int32_t courantes = NombreSemainesMot(DomaineCourant);
    double f = courantes == 0 ? 0.0 : static_cast<double>(NombreSemainesMot(w)) / courantes;
    if (c.Periode != PeriodeSemaineAB) f /= 2;
    for (std::uint32_t s : Tampon) {
      std::uint32_t poids = 0;
      if (SourceMatieres.PoidsRelation(classe, s, poids)) Fenetre->AjouterDuree(classe, s, c.Duree * f);
    }
  }
  const std::int32_t d = static_cast<std::int32_t>(c.Duree);
  const auto& f = Parametres.Frequences;
  if (c.EstPlace()) {
    poidsAjouterSurSemaines(tableau, w & c.DomaineCours, p * d);
  } else if (c.Periode == PeriodeSemaineAB) {
    poidsAjouterSurSemaines(tableau, w & f[0], p * d);
  } else {
    // An unplaced course that is not in PeriodeSemaineAB has no known week yet, so its duration is
    // shared between the two other frequencies. Taking d - d / 2 for the second keeps the odd
    // unit: duration 5 and weight 3 give 6 and 9, 15 in all.
    poidsAjouterSurSemaines(tableau, w & f[1], p * (d / 2));
    poidsAjouterSurSemaines(tableau, w & f[2], p * (d - d / 2));
  }
}

// Calls f for each teaching relation of the class and its linked resources that falls in the
// current weeks. Groups are skipped. The call is per relation, not per course: a course tied to
// two of these resources is passed twice, each time with its own relation. Returning false keeps
// the walk going to the end.
template <class F>
void TPoidsMatieres::PourChaqueCoursDeClasse(std::uint32_t classe, F&& f) {
  ParcourirRessourcesLiees(Source, GenreMoteurClasse, classe, LiensMembres, [&](const TRessourceLiee& lie) {
    if (lie.Genre == GenreMoteurGroupe) return false;
    for (std::uint32_t r : Source.RelationsDeRessource(lie.Genre, lie.Numero)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!Source.LireRelation(r, rel) || (rel.Domaine & DomaineCourant) == 0 || !Source.LireCours(rel.Cours, c)) continue;
      if (c.StatutCours == StatutEnseignement) f(c, rel);
    }
    return false;
  });
}

// Totals per week the load of the class's placed courses that falls between debut and fin, both
// counted from the start of the day. Excluded courses, fathers and unplaced courses are left out.
void TPoidsMatieres::PoidsClasseSurFenetre(std::uint32_t classe, std::uint32_t debut, std::uint32_t fin,
                                           TTableauSemaines& tableau, std::span<const std::uint32_t> coursExclus,
                                           std::uint32_t jour) {
  tableau.fill(0);
  const std::int64_t pj = Parametres.Dimensions.PlacesParJour, s0 = std::int64_t{jour} * pj;
  PourChaqueCoursDeClasse(classe, [&](const TCoursMoteur& c, const TRelationMoteur& rel) {
    if (poidsContient(coursExclus, c.Numero) || c.Parente == ParentePere || !c.EstPlace()) return;
    std::int64_t p = c.Place;
    // A child's place is relative to its father's, so the two are added before being compared with
    // the day.
    if (c.Parente == ParenteFils) {
      TCoursMoteur pere;
      Source.LireCours(c.CoursPere, pere);
      p += pere.Place;
    }
    if (p < s0 || p > s0 + pj - 1) return;
    const std::int64_t d = c.Duree;
    // A course of no duration brings nothing.
    if (d == 0) return;
    // The overlap is the smallest of what remains before the window's end, what lies after its
    // start, and the duration. With a day starting at 20, a window from 0 to 8 and a course at 26
    // lasting 4, that is min(2, 10, 4) = 2.
    const std::int64_t o = p < s0 + fin && s0 + debut < p + d ? std::min({s0 + fin - p, p + d - s0 - debut, d}) : 0;
    if (o == 0) return;
    TTableauSemaines v{};
    PoidsParSemaineDuCours(c, rel, v);
    // For a placed course v holds weight times duration, so v / d gives the weight back, then
    // multiplied by the overlap: weight 3 and duration 4 give 12 / 4 = 3, and an overlap of 2
    // brings 6. The 64-bit product is clamped before the saturating addition.
    for (std::size_t w = 0; w < 52; ++w)
      tableau[w] = AjouterSature(tableau[w], static_cast<std::int32_t>(std::clamp<std::int64_t>(o * (v[w] / d), -2147483647, 2147483647)));
  });
}

// Estimates the greatest load the class can carry by counting its usable mornings, afternoons and
// days. With 5 mornings, 4 afternoons, 5 days, a step factor of 2, a morning limit of 6, no
// afternoon limit and a general one of 5, the halves give 60 + 40 = 100; a daily limit of 8 brings
// this down to 5 * 2 * 8 = 80.
std::int64_t TPoidsMatieres::CapaciteClasse(std::uint32_t classe) const {
  const TParametresRegles& r = Parametres.Regles;
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  const std::span<const TDisponibiliteMoteur> dispos =
      Regles != nullptr ? Regles->Disponibilites(ProprietaireClasse, classe) : std::span<const TDisponibiliteMoteur>{};
  std::int64_t m = 0, a = 0, jours = 0;
  for (std::uint32_t jour = 0; jour < Parametres.Dimensions.NombreJours; ++jour) {
    if (JourOuvreNumeroRegles(r, jour) > 6) continue;
    std::uint32_t fm = 0, da = 0;
    BornesDemiJournees(jour, classe, fm, da);
    bool matin = false, apresMidi = false, un = false;
    for (std::uint32_t x = 0; x < pj; ++x) {
      const std::uint32_t place = jour * pj + x;
      bool libre = true;
      for (const TDisponibiliteMoteur& d : dispos)
        if (d.Genre >= 2 && d.Genre <= 4 && (d.Semaines & DomaineCourant) != 0 && d.PremierePlace <= place &&
            place <= d.DernierePlace)
          libre = false;
      if (!libre) continue;
      // One free place is enough for the half-day or the day to count in full, and a place lying
      // in both halves makes both usable.
      un = true;
      matin = matin || x < fm;
      apresMidi = apresMidi || x >= da;
    }
    m += matin;
    a += apresMidi;
    jours += un;
  }
  const std::int64_t h = Parametres.Dimensions.FacteursPas[1];
  std::int64_t capacite = m * h * (r.LimiteMatin != 0 ? r.LimiteMatin : r.LimiteMaximale) +
                          a * h * (r.LimiteApMidi != 0 ? r.LimiteApMidi : r.LimiteMaximale);
  if (r.LimiteJournee != 0)
    capacite = std::min(capacite, jours * h * r.LimiteJournee);
  else
    capacite = std::min(capacite, jours * h * 2 * r.LimiteMaximale);
  return capacite;
}

// Fills resultat in two different ways. For half-day kinds 1 to 3 it holds a load per week for the
// morning, the afternoon or the whole day. For kind 0 it is no longer indexed by week: slot 0 is
// the load of the heaviest week and slot 1 tells whether that exceeds the class's capacity. Other
// kinds leave it at zero.
void TPoidsMatieres::PoidsClasseParJour(std::uint32_t classe, std::uint32_t jour, std::uint8_t genreDemiJournee,
                                        TTableauSemaines& resultat, std::span<const std::uint32_t> coursExclus,
                                        std::uint8_t mode) {
  resultat.fill(0);
  const std::uint32_t pj = Parametres.Dimensions.PlacesParJour;
  if (genreDemiJournee >= 1 && genreDemiJournee <= 3) {
    if (JourOuvreNumeroRegles(Parametres.Regles, jour) > 6) return;
    std::uint32_t fm = 0, da = 0;
    BornesDemiJournees(jour, classe, fm, da);
    if (genreDemiJournee == 1) PoidsClasseSurFenetre(classe, 0, fm, resultat, coursExclus, jour);
    if (genreDemiJournee == 2) PoidsClasseSurFenetre(classe, da, pj, resultat, coursExclus, jour);
    if (genreDemiJournee == 3) PoidsClasseSurFenetre(classe, 0, pj, resultat, coursExclus, jour);
    return;
  }
  if (genreDemiJournee != 0) return;
  std::uint32_t charge = 0;
  if (mode == 1 || mode == 4) {
    // These modes reuse the load the window already shows; without a window or a shown load, the
    // result stays at zero.
    if (Fenetre == nullptr || !Fenetre->ChargeAffichee(classe, charge)) return;
  } else {
    ModeDurees = true;
    // Switches the duration mode off however the block is left, even by an exception; left on, it
    // would make later load readings add durations to the window again.
    struct TFin {
      bool& M;
      ~TFin() { M = false; }
    } fin{ModeDurees};
    if (Fenetre != nullptr) Fenetre->ViderDurees(classe);
    TTableauSemaines parSemaine{};
    PourChaqueCoursDeClasse(classe, [&](const TCoursMoteur& c, const TRelationMoteur& rel) {
      PoidsParSemaineDuCours(c, rel, parSemaine);
    });
    std::int32_t plus = 0;
    PourChaqueSemaine(DomaineCourant, [&](std::int32_t w) { plus = std::max(plus, parSemaine[static_cast<std::size_t>(w - 1)]); });
    charge = static_cast<std::uint32_t>(plus);
  }
  resultat[0] = static_cast<std::int32_t>(charge);
  resultat[1] = CapaciteClasse(classe) < std::int64_t{charge} ? 1 : 0;
}

// Works out what the course would add per week if it were put at place: table 0 for the morning, 1
// for the afternoon, 2 for the whole day. They stay at zero for a father, an unreadable course or
// a place outside the day.
void TPoidsMatieres::ContributionPoidsCours(std::uint32_t cours, std::uint32_t classe, std::uint32_t place,
                                            std::array<TTableauSemaines, 3>& tableaux, std::uint32_t jour,
                                            std::uint8_t periode) {
  for (TTableauSemaines& t : tableaux) t.fill(0);
  TCoursMoteur c;
  if (!Source.LireCours(cours, c) || c.Parente == ParentePere) return;
  Tampon.clear();
  MatieresDuCoursPourRessource(cours, GenreMoteurClasse, classe, false, Tampon);
  const std::int64_t p = PoidsMaximal(classe, Tampon), d = c.Duree;
  const std::size_t frequence = periode == PeriodeSemaineAB ? 0 : periode == PeriodeSemaineA ? 1 : 2;
  const TMotSemaines w = c.DomainePotentiel & Parametres.Frequences[frequence];
  const std::int64_t pj = Parametres.Dimensions.PlacesParJour, s0 = std::int64_t{jour} * pj, x = place;
  if (x < s0 || x >= s0 + pj) return;
  std::uint32_t fm = 0, da = 0;
  BornesDemiJournees(jour, classe, fm, da);
  // With a day starting at 0, both bounds at 8, a place of 6, duration 4 and weight 3, the morning
  // gets 3 * min(4, 2) = 6, the afternoon 3 * min(4, 2) = 6, and the whole day 12.
  const std::int64_t matin = x < s0 + fm ? p * std::min(d, s0 + fm - x) : 0;
  const std::int64_t apresMidi = s0 + da < x + d ? p * std::min(d, x + d - s0 - da) : 0;
  PourChaqueSemaine(w, [&](std::int32_t s) {
    const std::size_t i = static_cast<std::size_t>(s - 1);
    tableaux[0][i] = static_cast<std::int32_t>(matin);
    tableaux[1][i] = static_cast<std::int32_t>(apresMidi);
    tableaux[2][i] = static_cast<std::int32_t>(p * d);
  });
}

// Gives the class's load for the day as it would be with the course in hand placed at place. At
// most one excluded course is accepted; with more, or for a resource that is neither a class nor a
// part, resultat is left untouched.
void TPoidsMatieres::PoidsDemiJourneesClasse(std::uint8_t genre, std::uint32_t ressource, std::uint32_t jour,
                                             std::array<std::uint32_t, 4>& resultat, TMotSemaines semaines,
                                             std::uint8_t periodeCours, std::uint32_t place,
                                             std::span<const std::uint32_t> coursExclus) {
  if (coursExclus.size() > 1) return;
  std::uint32_t classe = 0;
  if (genre == GenreMoteurClasse) classe = ressource;
  if (genre == GenreMoteurPartie) classe = Source.ClasseDePartie(ressource);
  if (genre != GenreMoteurClasse && genre != GenreMoteurPartie) return;
  const std::uint32_t enMain = coursExclus.empty() ? 0 : coursExclus[0];
  std::array<TTableauSemaines, 3> contribution{};
  // The course in hand is excluded from the existing load, and its children too when it is a
  // father, because their contribution is added separately and would count twice if they were
  // already placed.
  TamponFils.assign(coursExclus.begin(), coursExclus.end());
  TCoursMoteur c;
  if (Source.LireCours(enMain, c) && c.Parente == ParentePere) {
    for (std::uint32_t fils : Source.CoursFils(enMain)) {
      TCoursMoteur f;
      if (!Source.LireCours(fils, f)) continue;
      std::array<TTableauSemaines, 3> t{};
      // A child is tried at its offset from the father's place. It keeps its own period when the
      // father is tried in PeriodeSemaineAB and takes the father's otherwise.
      ContributionPoidsCours(fils, classe, place + f.Place, t, jour,
                             periodeCours == PeriodeSemaineAB ? f.Periode : periodeCours);
      for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t w = 0; w < 52; ++w) contribution[k][w] = AjouterSature(contribution[k][w], t[k][w]);
      TamponFils.push_back(fils);
    }
  } else if (enMain != 0) {
    ContributionPoidsCours(enMain, classe, place, contribution, jour, periodeCours);
  }
  // At least 1, as this value divides below.
  const std::int64_t h = std::max<std::uint32_t>(Parametres.Dimensions.FacteursPas[1], 1);
  std::array<std::uint32_t, 3> heures{};
  const std::vector<std::uint32_t> exclus = TamponFils;
  for (std::uint8_t k = 1; k <= 3; ++k) {
    TTableauSemaines base{};
    PoidsClasseParJour(classe, jour, k, base, exclus, 4);
    std::int64_t plus = 0;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      const std::size_t i = static_cast<std::size_t>(w - 1);
      plus = std::max<std::int64_t>(plus, AjouterSature(base[i], contribution[k - 1][i]));
    });
    // Rounded up, so a started unit counts whole: a load of 13 with a factor of 4 gives (13 + 3) /
    // 4 = 4.
    heures[k - 1] = static_cast<std::uint32_t>((plus + h - 1) / h);
  }
  // The order changes here: slot 1 is the morning, slot 2 the whole day and slot 3 the afternoon,
  // while heures holds morning, afternoon, whole day.
  resultat = {0, heures[0], heures[2], heures[1]};
}

// ---- Upkeep.

void TPoidsMatieres::ClassesDuCours(std::uint32_t cours, std::vector<std::uint32_t>& classes) {
  // Lists the classes a course touches, sorted and without duplicates. Groups are opened into
  // their components and parts are brought back to their class; other kinds of resource are
  // ignored.
  classes.clear();
  auto ajouter = [&](std::uint8_t genre, std::uint32_t numero) {
    if (genre == GenreMoteurClasse) poidsAjouterTrie(classes, numero);
    if (genre == GenreMoteurPartie)
      if (const std::uint32_t c = Source.ClasseDePartie(numero)) poidsAjouterTrie(classes, c);
  };
  for (std::uint32_t r : Source.RelationsDuCours(cours)) {
    TRelationMoteur rel;
    if (!Source.LireRelation(r, rel)) continue;
    if (rel.Genre == GenreMoteurGroupe)
      for (const TGenreNumeroMoteur& g : Source.ComposantesGroupe(rel.Ressource)) ajouter(g.Genre, g.Numero);
    else
      ajouter(rel.Genre, rel.Ressource);
  }
}

bool TPoidsMatieres::RelationClasseMatiereJustifiee(std::uint32_t classe, std::uint32_t matiere) {
  // A relation with no class or no subject is reported as justified, so the clean-up leaves it in
  // place.
  if (classe == 0 || matiere == 0) return true;
  return ParcourirRessourcesLiees(Source, GenreMoteurClasse, classe, LiensMembres, [&](const TRessourceLiee& lie) {
    if (lie.Genre == GenreMoteurGroupe) return false;
    for (std::uint32_t r : Source.RelationsDeRessource(lie.Genre, lie.Numero)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!Source.LireRelation(r, rel) || !Source.LireCours(rel.Cours, c) || c.StatutCours != StatutEnseignement) continue;
      std::vector<std::uint32_t> m;
      // Gathered forced, as MettreAJourRelationsDesCours does when it builds relations. An
      // unforced gathering here would find fewer subjects and delete relations that had just been
      // built.
      MatieresDuCoursSurSemaines(c.Numero, lie.Genre, lie.Numero, true, MotAnnee, m);
      if (std::ranges::binary_search(m, matiere)) return true;
    }
    return false;
  });
}

void TPoidsMatieres::SupprimerInjustifiees(std::span<const TRelationClasseMatiereMoteur> relations) {
  std::vector<std::uint32_t> numeros;
  std::vector<std::uint32_t> classes;
  for (const TRelationClasseMatiereMoteur& r : relations)
    if (!RelationClasseMatiereJustifiee(r.Classe, r.Matiere)) {
      numeros.push_back(r.Numero);
      classes.push_back(r.Classe);
    }
  // The classes are noted before the deletion and whatever its result, but only once
  // MettreAJourRelationsDesCours has started the list.
  for (std::uint32_t c : classes)
    if (ToucheesExiste) poidsAjouterTrie(Touchees, c);
  // Suppression records whether rows were really deleted; it is false when there was nothing to
  // delete, no relation table, or a failed order. MettreAJourRelationsDesCours reads it to decide
  // on a refresh.
  Suppression = !numeros.empty() && Relations != nullptr && Relations->SupprimerRelations(numeros);
}

void TPoidsMatieres::SupprimerRelationsInjustifiees() {
  if (Relations == nullptr) return;
  const std::span<const TRelationClasseMatiereMoteur> toutes = Relations->Relations();
  // Works on a copy, so the list no longer depends on the relation table's storage while rows are
  // checked and deleted.
  const std::vector<TRelationClasseMatiereMoteur> copie(toutes.begin(), toutes.end());
  SupprimerInjustifiees(copie);
}

void TPoidsMatieres::SupprimerRelationsInjustifieesDesClasses(std::span<const std::uint32_t> classes) {
  if (Relations == nullptr) return;
  std::vector<TRelationClasseMatiereMoteur> relations;
  for (std::uint32_t classe : classes) {
    if (!Source.ExisteRessource(GenreMoteurClasse, classe)) continue;
    const auto de = Relations->RelationsDeClasse(classe);
    // Copied out before the next class is asked for, since the span belongs to the relation
    // table's object and may not survive another reading.
    relations.insert(relations.end(), de.begin(), de.end());
  }
  SupprimerInjustifiees(relations);
}

void TPoidsMatieres::MettreAJourRelationsClasseMatiere(bool avecPatience) {
  if (avecPatience && Fenetre != nullptr && Source.TousLesCours().size() > poidsCoursPatience)
    Fenetre->ExecuterAvecPatience(poidsClePatience, [this] { SupprimerRelationsInjustifiees(); });
  else
    SupprimerRelationsInjustifiees();
  if (Relations != nullptr) (void)Relations->CreerRelationsSelonCours();  // upkeep keeps no result
  // Comes after both the deletions and the creations, so no weight cached from the earlier
  // relations is read by what the refresh sets off.
  ReinitialiserCachePoidsCours();
  if (Fenetre != nullptr) Fenetre->Rafraichir(3);
}

// Builds first the relations the given courses need, then removes the unjustified ones, from the
// whole table when toutes is set and otherwise from the given classes. An empty list of courses
// ends the call at once, even when toutes or classes is given.
void TPoidsMatieres::MettreAJourRelationsDesCours(std::span<const std::uint32_t> cours, bool toutes,
                                                  std::span<const std::uint32_t> classes) {
  if (cours.empty()) return;
  Touchees.clear();
  ToucheesExiste = true;
  std::vector<std::uint32_t> faites, classesCours, matieres;
  bool changement = false;
  for (std::uint32_t k : cours) {
    // Courses that no longer exist are passed over; the relations they leave behind are handled by
    // the removal step.
    if (!Source.ExisteCours(k)) continue;
    ClassesDuCours(k, classesCours);
    for (std::uint32_t classe : classesCours) {
      matieres.clear();
      MatieresDuCoursSurSemaines(k, GenreMoteurClasse, classe, true, MotAnnee, matieres);
      if (Relations != nullptr && Relations->ConstruireRelations(classe, matieres)) {
        poidsAjouterTrie(faites, classe);
        changement = true;
      }
    }
  }
  if (toutes) {
    if (Fenetre != nullptr && Source.TousLesCours().size() > poidsCoursPatience)
      Fenetre->ExecuterAvecPatience(poidsClePatience, [this] { SupprimerRelationsInjustifiees(); });
    else
      SupprimerRelationsInjustifiees();
  } else if (!classes.empty()) {
    SupprimerRelationsInjustifieesDesClasses(classes);
    changement = changement || Suppression;
  }
  // Added last, so Touchees ends as the sorted union of the classes that lost relations and those
  // whose relations were built.
  for (std::uint32_t c : faites) poidsAjouterTrie(Touchees, c);
  ReinitialiserCachePoidsCours();
  if (changement && Fenetre != nullptr) Fenetre->Rafraichir(2);
}

// Sets the same weight on each existing relation between the given classes and subjects. A pair
// without a relation has number 0 and is skipped, not created. The cached course weights are then
// dropped, as they were worked out from the former values.
void TPoidsMatieres::AffecterPoids(std::uint32_t poids, std::span<const std::uint32_t> classes,
                                   std::span<const std::uint32_t> matieres) {
  if (Relations != nullptr)
    for (std::uint32_t classe : classes)
      for (std::uint32_t matiere : matieres)
        if (const std::uint32_t n = Relations->NumeroRelation(classe, matiere)) (void)Relations->ModifierPoids(n, poids);
  ReinitialiserCachePoidsCours();
}

}  // namespace brevanor
