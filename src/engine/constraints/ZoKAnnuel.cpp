/*
 * Builds occupancy grids in which a cell packs a course number, or a count of courses, with
 * availability flags. The yearly grid keeps one row per week plus row 0, which gathers all the
 * weeks noted; filling walks a resource and its linked resources, notes courses and
 * availabilities, and adds to what is already there, so a fresh grid needs Vider first. The merge
 * methods then fold weekly rows into one table or two fortnight halves, following the counting
 * mode left by the last fill. The free functions build the same kind of halves straight from the
 * source, and combine or mask their cells.
 */
#include "engine/constraints/ZoKAnnuel.h"

#include <algorithm>
#include <cstring>

#include "engine/constraints/Diagnostics.h"

namespace brevanor {

// The 53 rows lie end to end in one vector: row 0 for the year's summary, then weeks 1 to 52.
TZoKAnnuel::TZoKAnnuel(std::uint32_t nombreCases) : Cases(nombreCases), Lignes(std::size_t{53} * nombreCases, 0) {}
TZoKAnnuel::~TZoKAnnuel() = default;

// Week -1 clears every row, row 0 included. Clearing a single week leaves row 0 as it was, so the
// summary may still reflect courses no longer in that week. Other numbers are ignored.
void TZoKAnnuel::Vider(std::int32_t semaine) {
  if (semaine == -1)
    std::ranges::fill(Lignes, 0u);
  else if (semaine >= 0 && semaine <= 52)
    std::fill_n(Lignes.begin() + static_cast<std::ptrdiff_t>(Index(semaine, 0)), Cases, 0u);
}

// The block index counts in units of n cells: bloc 2 with n 10 reads cells 20 to 29. A block that
// would pass the end of the row is not copied at all, not even in part, and the destination stays
// untouched.
void TZoKAnnuel::CopierBloc(std::int32_t semaine, std::uint32_t bloc, std::uint32_t* destination,
                            std::uint32_t n) const {
  // The product is taken in 64 bits so that a large block index cannot wrap round and pass the
  // test.
  if (destination == nullptr || semaine < 0 || semaine > 52 || std::uint64_t{bloc} * n + n > Cases) return;
  std::memcpy(destination, Lignes.data() + Index(semaine, bloc * n), std::size_t{n} * sizeof(std::uint32_t));
}

TZoKAnnuelRessource::TZoKAnnuelRessource(ISourceCours& source, bool parSemaine, std::uint32_t nombreCases,
                                         ISourceDisponibilites* disponibilites)
    : TZoKAnnuel(nombreCases), Source(source), SourceDisponibilites(disponibilites), ParSemaine(parSemaine) {}

// Even when one week is cleared, the state of the whole fill is reset. Comptage falls back to
// false, so a counting grid must be merged before this call, otherwise its counts would be merged
// as course numbers.
void TZoKAnnuelRessource::Vider(std::int32_t semaine) {
  TZoKAnnuel::Vider(semaine);
  if (semaine < -1 || semaine > 52) return;
  Nombre = 0;
  Comptage = false;
  NumeroRessource = 0;
}

// Chooses what the cells will hold for this fill: counts when Toujours is set or when a room
// admits more than one simultaneous course, course numbers otherwise. Cells already written are
// not converted, so successive fills without Vider should share the same mode.
void TZoKAnnuelRessource::Commencer(std::uint8_t genre, std::uint32_t ressource) {
  ++Nombre;
  NumeroRessource = ressource;
  Genre = genre;
  Comptage = Toujours || (genre == GenreMoteurSalle && Source.NombreSimultane(genre, ressource) > 1);
}

void TZoKAnnuelRessource::Remplir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                                  std::uint32_t coursExclu, bool extraitsSeuls) {
  Parcourir(genre, ressource, avecMembres, semaines, coursExclu, extraitsSeuls, true, true);
}
void TZoKAnnuelRessource::RemplirCourante(std::uint8_t genre, bool avecMembres, TMotSemaines semaines,
                                          std::uint32_t coursExclu) {
  Remplir(genre, Source.RessourceCourante(genre), avecMembres, semaines, coursExclu, false);
}
void TZoKAnnuelRessource::RemplirCours(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                       TMotSemaines semaines, std::uint32_t coursExclu, bool extraitsSeuls) {
  Parcourir(genre, ressource, avecMembres, semaines, coursExclu, extraitsSeuls, true, false);
}
void TZoKAnnuelRessource::RemplirDisponibilites(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                                TMotSemaines semaines) {
  Parcourir(genre, ressource, avecMembres, semaines, 0, false, false, true);
}

// Common path of the public fills; the two last flags select courses, availabilities or both. The
// mode is set once from the resource asked for, and the linked resources are noted in that same
// mode.
void TZoKAnnuelRessource::Parcourir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                    TMotSemaines semaines, std::uint32_t coursExclu, bool extraitsSeuls, bool cours,
                                    bool disponibilites) {
  Commencer(genre, ressource);
  std::uint8_t liens = avecMembres ? LiensMembres : 0;
  if (genre != GenreMoteurSalle) liens |= LiensClasse;
  // Replacement, cancelled and supervision courses count only in a per-week grid and when
  // availabilities are filled too. RemplirCours therefore keeps to teaching courses even if
  // ParSemaine is set.
  const bool toutStatut = ParSemaine && !(cours && !disponibilites);
  ParcourirRessourcesLiees(Source, genre, ressource, liens, [&](const TRessourceLiee& r) {
    if (FiltreRessources && !FiltreRessources(r.Genre, r.Numero)) return false;
    if (disponibilites && r.Genre != GenreMoteurGroupe) NoterDisponibilites(r.Genre, r.Numero, semaines);
    if (!cours) return false;
    for (std::uint32_t numero : Source.RelationsDeRessource(r.Genre, r.Numero)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!Source.LireRelation(numero, rel) || (rel.Domaine & semaines) == 0 || !Source.LireCours(rel.Cours, c)) continue;
      const bool statut = c.StatutCours == StatutEnseignement ||
                          (toutStatut && (c.StatutCours == StatutRemplacement || c.StatutCours == StatutAnnule ||
                                          c.StatutCours == StatutPermanence));
      if (statut) NoterCours(c, rel.Domaine, semaines, coursExclu, extraitsSeuls);
    }
    return false;
  });
}

// Writes one course in the weeks common to its own domain, its relation's domain and the weeks
// asked. Father courses are skipped, since their sons are noted at their own places.
void TZoKAnnuelRessource::NoterCours(const TCoursMoteur& c, TMotSemaines semainesRelation, TMotSemaines semaines,
                                     std::uint32_t exclu, bool extraitsSeuls) {
  if (extraitsSeuls && !c.EstExtrait) return;
  TMotSemaines w = c.DomaineCours;
  // In a per-week grid, a teaching course leaves the weeks in which it has been modified; its
  // other weeks remain.
  if (ParSemaine && c.StatutCours == StatutEnseignement)
    PourChaqueSemaine(w, [&](std::int32_t s) {
      if (Source.CoursModifieSurDomaine(c.Numero, MotSemaine(s))) w &= ~MotSemaine(s);
    });
  std::uint32_t p = c.Place;
  // A son's place is an offset from its father's: a father at 40 and a son at 3 give cell 43.
  if (c.Parente == ParenteFils) {
    TCoursMoteur pere;
    Source.LireCours(c.CoursPere, pere);
    p = pere.Place + c.Place;
  }
  const std::uint32_t n = NombreCases();
  // The last cell must exist too: with 100 cells, a course at 98 lasting 2 ends at 99 and is kept,
  // while lasting 3 it is dropped whole rather than cut short. The 64-bit sum keeps a huge place
  // from wrapping.
  if (p >= n || std::uint64_t{p} + c.Duree - 1 >= n || c.Parente == ParentePere || c.Numero == exclu || c.Duree == 0)
    return;
  w &= semainesRelation & semaines;
  PourChaqueSemaine(w, [&](std::int32_t s) {
    for (std::uint32_t x = p; x < p + c.Duree; ++x) {
      std::uint32_t v = ValeurCase(s, x);
      // Counts saturate at MasqueValeurCase so they never spill into the flag bits. In number mode
      // any cell already occupied becomes CoursMultiplesCase, without comparing the numbers.
      if (Comptage)
        v = std::min(v + 1, MasqueValeurCase);
      else
        v = v == 0 ? c.Numero : CoursMultiplesCase;
      EcrireValeurCase(s, x, v);
      // Row 0 keeps the greatest value met in any week, not a sum: counts of 2 in week 3 and 1 in
      // week 5 leave 2. In number mode it tells that the cell is used, but courses 12 and 40 in
      // different weeks leave just 40.
      if (ValeurCase(0, x) < v) EcrireValeurCase(0, x, v);
    }
  });
}

// Finds whose availabilities apply to a resource: a part uses its class, a room its outermost
// group, other kinds themselves. Groups have none. False also when the owner found is 0, such as a
// part without a class; the outputs are written even then, so test the result first.
bool ProprietaireDisponibilites(ISourceCours& source, std::uint8_t genre, std::uint32_t numero,
                                std::uint8_t& genreProprietaire, std::uint32_t& proprietaire) {
  genreProprietaire = genre;
  proprietaire = numero;
  if (genre == GenreMoteurGroupe || genre >= NombreGenresMoteur) return false;
  if (genre == GenreMoteurPartie) {
    genreProprietaire = GenreMoteurClasse;
    proprietaire = source.ClasseDePartie(numero);
  } else if (genre == GenreMoteurSalle) {
    // The outermost room group's availabilities stand for a member room.
    for (std::uint32_t g = source.GroupeDeSalle(numero), k = 0; g != 0 && k < 64; g = source.GroupeDeSalle(g), ++k)
      proprietaire = g;
  }
  return proprietaire != 0;
}

// Adds the owner's availability flags to the week rows and to row 0. Flags accumulate, so a cell
// may carry several kinds at once.
void TZoKAnnuelRessource::NoterDisponibilites(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines) {
  std::uint8_t proprietaireGenre = 0;
  std::uint32_t proprietaire = 0;
  if (SourceDisponibilites == nullptr || !ProprietaireDisponibilites(Source, genre, numero, proprietaireGenre, proprietaire))
    return;
  // Tampon is a member reused from one resource to the next; it must be emptied here or the
  // previous owner's records would be marked again.
  Tampon.clear();
  SourceDisponibilites->Disponibilites(proprietaireGenre, proprietaire, Tampon);
  for (const TDisponibiliteMoteur& d : Tampon) {
    if (d.Genre > 2) continue;
    // Kinds 0, 1 and 2 take bits 28, 29 and 30; higher kinds are left out above.
    const std::uint32_t drapeau = 1u << (28 + d.Genre);
    PourChaqueSemaine(d.Semaines & semaines, [&](std::int32_t s) {
      for (std::uint32_t x = d.PremierePlace; x <= d.DernierePlace && x < NombreCases(); ++x)
        for (std::int32_t ligne : {s, 0})
          EcrireIndicateursCase(ligne, x, (IndicateursCase(ligne, x) | drapeau) & ~CaseUniforme);
    });
  }
}

// Folds one week into a table. Counts keep the maximum, as courses in different weeks do not add
// up; numbers keep a course shared by both sides and turn two different ones into
// CoursMultiplesCase.
void TZoKAnnuelRessource::FusionnerUneSemaine(TypeSimpleZOKRessource& moitie, std::int32_t semaine, bool premiere) const {
  const std::uint32_t n = std::min<std::uint32_t>(NombreCases(), static_cast<std::uint32_t>(moitie.size()));
  for (std::uint32_t x = 0; x < n; ++x) {
    const std::uint32_t v = ValeurCase(semaine, x), pv = moitie[x] & MasqueValeurCase;
    std::uint32_t f = IndicateursCase(semaine, x);
    const std::uint32_t pf = moitie[x] & MasqueIndicateursCase;
    std::uint32_t nv;
    if (Comptage)
      nv = std::max(v, pv);
    else
      nv = v == 0 ? pv : pv == 0 ? v : pv == v ? pv : CoursMultiplesCase;
    if (f != 0) f |= CaseUniforme;
    // CaseUniforme survives while every week brings the same flags. Week 1 with kind 1 gives kind
    // 1 plus the marker; a week 2 without flags differs, so kind 1 stays and the marker goes, and
    // no later week restores it. The first week must be taken as is: compared with the zeroed
    // table, any flag would lose its marker at once.
    const std::uint32_t nf = premiere ? f : f == pf ? pf : (f | pf) & ~CaseUniforme;
    moitie[x] = nf | nv;
  }
}

void TZoKAnnuelRessource::FusionnerSemaineSimple(TypeZOKRessource& simple, TMotSemaines semaines,
                                                 const std::array<TMotSemaines, 3>& frequences) const {
  std::array<bool, 2> premiere{true, true};
  for (auto& moitie : simple) moitie.assign(NombreCases(), 0);
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    // frequences[1] feeds half 0 and frequences[2] half 1; a week in neither is skipped, and one
    // in both goes to half 0. Each half has its own first week, since the two start at different
    // weeks.
    const int c = MotContient(frequences[1], s) ? 0 : MotContient(frequences[2], s) ? 1 : -1;
    if (c < 0) return;
    FusionnerUneSemaine(simple[static_cast<std::size_t>(c)], s, premiere[static_cast<std::size_t>(c)]);
    premiere[static_cast<std::size_t>(c)] = false;
  });
}

void TZoKAnnuelRessource::FusionnerSemaine(TypeSimpleZOKRessource& tableau, TMotSemaines semaines,
                                           TMotSemaines feriees) const {
  // If the holidays cover all the weeks asked, the table is left sized and zeroed.
  tableau.assign(NombreCases(), 0);
  bool premiere = true;
  // Weeks 53 to 55 of the set have no row: the walk stops at week 52.
  PourChaqueSemaine(semaines & ~feriees, [&](std::int32_t s) {
    FusionnerUneSemaine(tableau, s, premiere);
    premiere = false;
  });
}

// ---- Simple weeks, blocks and cells.

void InitialiserSemaineSimple(TypeZOKRessource& semaine, std::uint32_t n) {
  for (auto& t : semaine) InitialiserTableauSimple(t, n);
}
void LibererSemaineSimple(TypeZOKRessource& semaine) {
  for (auto& t : semaine) LibererTableauSimple(t);
}
void InitialiserTableauSimple(TypeSimpleZOKRessource& tableau, std::uint32_t n) { tableau.assign(n, 0); }
// Swapping with an empty vector gives the storage back, which clear() would not do.
void LibererTableauSimple(TypeSimpleZOKRessource& tableau) { TypeSimpleZOKRessource().swap(tableau); }
void ViderSemaineSimple(TypeZOKRessource& semaine, std::uint32_t n) {
  for (auto& t : semaine) t.assign(n, 0);
}
// A table never allocated stays empty, unlike with ViderSemaineSimple, which sizes the halves
// whatever their state.
void ViderTableauSimple(TypeSimpleZOKRessource& tableau, std::uint32_t n) {
  if (!tableau.empty()) tableau.assign(n, 0);
}
void CopierSemaineSimple(const TypeZOKRessource& source, TypeZOKRessource& destination) { destination = source; }

TypeBlocZOK AllouerBloc(std::size_t octets) { return TypeBlocZOK(octets, 0); }
void LibererBloc(TypeBlocZOK& bloc) { TypeBlocZOK().swap(bloc); }
// Clears at most what remains after the offset: offset 6 and count 10 on a block of 8 bytes clear
// bytes 6 and 7. Comparing with the remainder avoids adding offset and count, which could
// overflow.
void ViderBloc(std::size_t decalage, std::size_t nombre, TypeBlocZOK& bloc) {
  if (decalage >= bloc.size()) return;
  const std::size_t fin = decalage + std::min(nombre, bloc.size() - decalage);
  std::fill(bloc.begin() + static_cast<std::ptrdiff_t>(decalage), bloc.begin() + static_cast<std::ptrdiff_t>(fin),
            std::uint8_t{0});
}

void AllouerSemaineBloc(TypeZOKRessource& blocs, std::uint32_t n) { InitialiserSemaineSimple(blocs, n); }
void LibererSemaineBloc(TypeZOKRessource& blocs) { LibererSemaineSimple(blocs); }
void ViderSemaineBloc(TypeZOKRessource& blocs) {
  for (auto& b : blocs) std::ranges::fill(b, 0u);
}
// Copies the cells both sides have, up to n, and never resizes the destination; its further cells
// keep their content. CopierSemaineSimple replaces sizes and content alike.
void CopierSemaineBloc(const TypeZOKRessource& source, TypeZOKRessource& destination, std::uint32_t n) {
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t k = std::min<std::size_t>({n, source[i].size(), destination[i].size()});
    std::copy_n(source[i].begin(), k, destination[i].begin());
  }
}
void AllouerSemaineBlocTaille(TypeZOKRessource& blocs, std::uint32_t cases) { InitialiserSemaineSimple(blocs, cases); }
void LibererSemaineBlocTaille(TypeZOKRessource& blocs) { LibererSemaineSimple(blocs); }
void AllouerSemaineBits(TypeBitsSemaineSimple& bits, std::uint32_t mots) {
  for (auto& b : bits) b.assign(mots, 0);
}
void LibererSemaineBits(TypeBitsSemaineSimple& bits) {
  for (auto& b : bits) std::vector<std::uint32_t>().swap(b);
}

// Reduces each cell to five flags, so course values and the other flags are lost. A cell carrying
// all five at once becomes 0.
void EffacerIndicateursVides(TypeZOKRessource& semaine) {
  constexpr std::uint32_t cinq =
      CaseUniformeRemplacement | CaseDispoGenre4 | CaseDispoGenre3 | CaseDispoGenre1 | CaseDispoGenre2;
  for (auto& t : semaine)
    for (std::uint32_t& c : t) c = (c & cinq) == cinq ? 0 : c & cinq;
}

// Two cells clash when both are occupied by different values; an empty cell agrees with anything,
// and flags are not compared. Cells beyond the shorter table are ignored.
bool SemainesSimplesCompatibles(const TypeZOKRessource& a, const TypeZOKRessource& b) {
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t x = 0; x < std::min(a[i].size(), b[i].size()); ++x) {
      const std::uint32_t va = a[i][x] & MasqueValeurCase, vb = b[i][x] & MasqueValeurCase;
      if (va != 0 && vb != 0 && va != vb) return false;
    }
  return true;
}

// Flags are united whatever the mode. With somme, values 2 and 1 give 3, capped at the value mask;
// without it, 7 and 7 stay 7 while 7 and 9 become CoursMultiplesCase.
void FusionnerSemainesSimples(bool somme, const TypeZOKRessource& source, TypeZOKRessource& cible) {
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t x = 0; x < std::min(source[i].size(), cible[i].size()); ++x) {
      const std::uint32_t vs = source[i][x] & MasqueValeurCase;
      std::uint32_t vt = cible[i][x] & MasqueValeurCase;
      if (vs != 0) {
        if (somme)
          vt = std::min(vt + vs, MasqueValeurCase);
        else
          vt = vt == 0 ? vs : vt == vs ? vt : CoursMultiplesCase;
      }
      cible[i][x] = ((source[i][x] | cible[i][x]) & MasqueIndicateursCase) | vt;
    }
}

// The target's own value is lost in both modes: it is replaced by the source's with avecValeurs,
// and dropped otherwise, leaving flags alone.
void CombinerIndicateurs(const TypeZOKRessource& source, TypeZOKRessource& cible, bool avecValeurs,
                         bool genre1EnGenre2) {
  for (std::size_t i = 0; i < 2; ++i)
    for (std::size_t x = 0; x < std::min(source[i].size(), cible[i].size()); ++x) {
      std::uint32_t fs = source[i][x] & MasqueIndicateursCase;
      // The conversion is made on a local copy before the comparison, so the source is not changed
      // and kind 1 is matched against the target's kind 2.
      if (genre1EnGenre2 && (fs & CaseDispoGenre1) != 0) fs = (fs & ~CaseDispoGenre1) | CaseDispoGenre2;
      const std::uint32_t ft = cible[i][x] & MasqueIndicateursCase;
      if (avecValeurs)
        cible[i][x] = fs | (source[i][x] & MasqueValeurCase) | ft;
      else
        cible[i][x] = (fs & CaseUniforme) != 0 && (fs & ~ft) == 0 ? ft : (ft | fs) & ~CaseUniforme;
    }
}

namespace {
// The availability marks of a simple week: for each half whose weeks (the weeks asked within
// its fortnight) meet the record's weeks, its cells gain the kind's flag, and the half's
// uniform marker when the record covers every week asked of that half.
void zokMarquerDisponibilite(const TDisponibiliteMoteur& d, TMotSemaines semaines,
                             const std::array<TMotSemaines, 3>& frequences, TypeZOKRessource& semaine) {
  static constexpr std::uint32_t drapeaux[] = {CaseDispoGenre0, CaseDispoGenre1, CaseDispoGenre2, CaseDispoGenre3,
                                               CaseDispoGenre4};
  if (d.Genre > 4) return;
  // Kinds 0 to 2 and kinds 3 and 4 have separate uniform markers, so one family can cover all the
  // weeks while the other covers some.
  const std::uint32_t marque = d.Genre <= 2 ? CaseUniforme : CaseUniformeRemplacement;
  for (std::size_t h = 0; h < 2; ++h) {
    const TMotSemaines moitie = semaines & frequences[h + 1] & MotAnnee;
    if ((moitie & d.Semaines) == 0) continue;
    // For asked weeks 1, 3 and 5 in this half, a record on weeks 1 to 10 earns the marker; one on
    // weeks 1 to 3 gives the flag alone.
    const std::uint32_t f = drapeaux[d.Genre] | ((moitie & ~d.Semaines) == 0 ? marque : 0u);
    for (std::uint32_t x = d.PremierePlace; x <= d.DernierePlace && x < semaine[h].size(); ++x) semaine[h][x] |= f;
  }
}
}  // namespace

// Chooses the links to walk: classes and rooms bring their members even without avecLiees, other
// kinds only with it; groups are reached only with avecLiees.
void RemplirSemaineSimple(ISourceCours& source, ISourceDisponibilites* disponibilites,
                          const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                          std::uint8_t genre, std::uint32_t ressource, bool avecLiees, TMotSemaines semaines,
                          bool parSemaine, TypeZOKRessource& semaine) {
  std::uint8_t liens = 0;
  if (genre == GenreMoteurClasse || genre == GenreMoteurSalle || avecLiees) liens |= LiensMembres;
  if (genre != GenreMoteurSalle) liens |= LiensClasse;
  if (avecLiees) liens |= LiensGroupes;
  RemplirSemaineSimpleParLiens(source, disponibilites, frequences, nombrePlaces, genre, ressource, liens, semaines,
                               parSemaine, semaine);
}

// Builds each linked resource alone in a temporary week, then merges it into the result. Merging
// apart lets each resource choose between counting and numbers, and lets a course shared by two
// resources in number mode keep its number.
void RemplirSemaineSimpleParLiens(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                  const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                                  std::uint8_t genre, std::uint32_t ressource, std::uint8_t liens,
                                  TMotSemaines semaines, bool parSemaine, TypeZOKRessource& semaine) {
  ViderSemaineSimple(semaine, nombrePlaces);
  TypeZOKRessource temporaire;
  std::vector<TDisponibiliteMoteur> liste;
  ParcourirRessourcesLiees(source, genre, ressource, liens, [&](const TRessourceLiee& r) {
    // The rooms of a room group walked from the group count their courses.
    const bool dansGroupe = genre == GenreMoteurSalle && r.Genre == GenreMoteurSalle && r.Numero != ressource;
    const bool comptage = r.NombreSimultane > 1 || dansGroupe;
    // Needed at each turn, or the previous resource's cells would be merged a second time; the
    // first call also gives the halves their size.
    ViderSemaineSimple(temporaire, nombrePlaces);
    for (std::uint32_t numero : source.RelationsDeRessource(r.Genre, r.Numero)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(numero, rel) || (rel.Domaine & semaines) == 0 || !source.LireCours(rel.Cours, c)) continue;
      const bool statut = c.StatutCours == StatutEnseignement ||
                          (parSemaine && (c.StatutCours == StatutRemplacement || c.StatutCours == StatutAnnule ||
                                          c.StatutCours == StatutPermanence));
      if (!statut || c.Parente == ParentePere || c.Duree == 0) continue;
      // One modification anywhere in the weeks asked removes the whole course here, whereas
      // NoterCours removes it week by week.
      if (parSemaine && source.CoursModifieSurDomaine(c.Numero, semaines)) continue;
      std::uint32_t p = c.Place;
      TCoursMoteur pere;
      if (c.Parente == ParenteFils) {
        source.LireCours(c.CoursPere, pere);
        p = pere.Place + c.Place;
      }
      // A son counts as placed when its father is, since its own place is just an offset.
      const bool place = (c.Parente == ParenteFils ? pere : c).EstPlace();
      if (!place || p >= nombrePlaces || std::uint64_t{p} + c.Duree - 1 >= nombrePlaces) continue;
      for (std::size_t h = 0; h < 2; ++h) {
        // A course of one fortnight fills its own half; any other period fills both.
        if ((h == 0 && c.Periode == PeriodeSemaineB) || (h == 1 && c.Periode == PeriodeSemaineA)) continue;
        for (std::uint32_t x = p; x < p + c.Duree; ++x) {
          std::uint32_t& cellule = temporaire[h][x];
          // Within one resource and in number mode, a later course overwrites the earlier one;
          // CoursMultiplesCase arises when resources are merged.
          const std::uint32_t v =
              comptage ? std::min((cellule & MasqueValeurCase) + 1, MasqueValeurCase) : c.Numero & MasqueValeurCase;
          cellule = (cellule & MasqueIndicateursCase) | v;
        }
      }
    }
    std::uint8_t genreProprietaire = 0;
    std::uint32_t proprietaire = 0;
    if (disponibilites != nullptr &&
        ProprietaireDisponibilites(source, r.Genre, r.Numero, genreProprietaire, proprietaire)) {
      liste.clear();
      disponibilites->Disponibilites(genreProprietaire, proprietaire, liste);
      for (const TDisponibiliteMoteur& d : liste) zokMarquerDisponibilite(d, semaines, frequences, temporaire);
    }
    // Comes after the availabilities are marked, because this merge is what carries their flags
    // into the result.
    FusionnerSemainesSimples(comptage, temporaire, semaine);
    return false;
  });
}

void RemplirSemaineSimpleCourante(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                  const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                                  std::uint8_t genre, bool avecLiees, TMotSemaines semaines, bool parSemaine,
                                  TypeZOKRessource& semaine) {
  RemplirSemaineSimple(source, disponibilites, frequences, nombrePlaces, genre, source.RessourceCourante(genre),
                       avecLiees, semaines, parSemaine, semaine);
}

// Applies availability flag a to cell c, keeping the course value. Kind 2 outranks kind 1, and
// both outrank kind 0: kind 2 over kind 1 replaces it, while kind 1 over kind 2 changes nothing,
// unless m is set and the cell is not uniform; then both flags are kept without the marker.
std::uint32_t AppliquerMasque(std::uint32_t a, std::uint32_t c, bool m) {
  const bool marque = m && (c & CaseUniforme) == 0;
  if (a == CaseDispoGenre0) {
    if ((c & (CaseDispoGenre1 | CaseDispoGenre2)) != 0) return marque ? c | a : c;
    return c | a | (m ? CaseUniforme : 0u);
  }
  if (a == CaseDispoGenre1 && (c & CaseDispoGenre2) != 0) return marque ? c | a : c;
  return (c & ~MasqueIndicateursCase) | a | (m ? CaseUniforme : 0u);
}

std::uint32_t RetirerMasque(std::uint32_t a, std::uint32_t c, bool m) {
  // Masking a to the flag bits protects the course value. The test below reads the cell before the
  // removal, so m adds the marker to a cell that had no flag at the start.
  std::uint32_t r = c & ~(a & MasqueIndicateursCase);
  if (m && (c & MasqueIndicateursCase) == 0) r |= CaseUniforme;
  return r;
}

// Same principle for the second family, where kind 2 outranks kind 4 and kind 4 outranks kind 1;
// CaseDispoGenre3 plays the marker's part. Applying kind 4 to a cell with kind 1 leaves kind 4.
// Any other flag returns the cell unchanged.
std::uint32_t AppliquerMasqueSecondaire(std::uint32_t a, std::uint32_t c, bool m) {
  const bool marque = m && (c & CaseDispoGenre3) == 0;
  const std::uint32_t secondaire = m ? CaseDispoGenre3 : 0u;
  switch (a) {
    case CaseDispoGenre1:
      if ((c & (CaseDispoGenre2 | CaseDispoGenre4)) != 0) return marque ? c | a : c;
      return c | a | secondaire;
    case CaseDispoGenre4:
      if ((c & CaseDispoGenre2) != 0) return marque ? c | a : c;
      return ((c | a) & ~CaseDispoGenre1) | secondaire;
    case CaseDispoGenre2:
      return ((c | a) & ~(CaseDispoGenre4 | CaseDispoGenre1)) | secondaire;
    default:
      return c;
  }
}

// Without m, CaseDispoGenre3 goes along with the flag. With m, a cell left with nothing but
// CaseUniformeRemplacement becomes CaseDispoGenre3 alone; a remaining course value or other flag
// prevents this.
std::uint32_t RetirerMasqueSecondaire(std::uint32_t a, std::uint32_t c, bool m) {
  std::uint32_t r = c & ~a;
  if (!m)
    r &= ~CaseDispoGenre3;
  else if ((r & ~CaseUniformeRemplacement) == 0)
    r = CaseDispoGenre3;
  return r;
}

}  // namespace brevanor
