/*
 * Fills a grid of cells by week that tells which courses occupy a resource and which
 * availabilities mark it. Row 0 gathers what the weeks bring. The filling methods share one walk
 * over the resource and those linked to it, noting availabilities as flag bits and courses as cell
 * values. Each filling adds to what the grid holds, so a fresh one starts with Vider.
 * FusionnerSemaineSimple then folds chosen weeks into two patterns without changing the grid.
 */
#include "engine/ZoKAnnuel.h"

#include <algorithm>
#include <cstring>

#include "engine/Diagnostics.h"

namespace brevanor {

TZoKAnnuel::TZoKAnnuel(std::uint32_t nombreCases) : Cases(nombreCases), Lignes(std::size_t{53} * nombreCases, 0) {}
TZoKAnnuel::~TZoKAnnuel() = default;

// -1 clears the whole grid, 0 to 52 a single row, and any other value nothing. Clearing one week
// leaves row 0 as it was.
void TZoKAnnuel::Vider(std::int32_t semaine) {
  if (semaine == -1)
    std::ranges::fill(Lignes, 0u);
  else if (semaine >= 0 && semaine <= 52)
    std::fill_n(Lignes.begin() + static_cast<std::ptrdiff_t>(Index(semaine, 0)), Cases, 0u);
}

void TZoKAnnuel::CopierBloc(std::int32_t semaine, std::uint32_t bloc, std::uint32_t* destination,
                            std::uint32_t n) const {
  // The product is taken in 64 bits so that a large block number cannot wrap past the test. With
  // 100 cells and blocks of 30, block 2 covers 60 to 89 and is copied; block 3 would need 120
  // cells and leaves the destination untouched.
  if (destination == nullptr || semaine < 0 || semaine > 52 || std::uint64_t{bloc} * n + n > Cases) return;
  std::memcpy(destination, Lignes.data() + Index(semaine, bloc * n), std::size_t{n} * sizeof(std::uint32_t));
}

TZoKAnnuelRessource::TZoKAnnuelRessource(ISourceCours& source, bool parSemaine, std::uint32_t nombreCases,
                                         ISourceDisponibilites* disponibilites)
    : TZoKAnnuel(nombreCases), Source(source), SourceDisponibilites(disponibilites), ParSemaine(parSemaine) {}

void TZoKAnnuelRessource::Vider(std::int32_t semaine) {
  TZoKAnnuel::Vider(semaine);
  if (semaine < -1 || semaine > 52) return;
  Nombre = 0;
  Comptage = false;
  NumeroRessource = 0;
}

void TZoKAnnuelRessource::Commencer(std::uint8_t genre, std::uint32_t ressource) {
  ++Nombre;
  NumeroRessource = ressource;
  Genre = genre;
  // Only a room that takes several courses at once is counted: its cells then hold how many
  // courses occupy them instead of a course number.
  Comptage = genre == GenreMoteurSalle && Source.NombreSimultane(genre, ressource) > 1;
}

void TZoKAnnuelRessource::Remplir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                                  std::uint32_t coursExclu, bool extraitsSeuls) {
  Parcourir(genre, ressource, avecMembres, semaines, coursExclu, extraitsSeuls, true, true);
}
void TZoKAnnuelRessource::RemplirCours(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                       TMotSemaines semaines, std::uint32_t coursExclu, bool extraitsSeuls) {
  Parcourir(genre, ressource, avecMembres, semaines, coursExclu, extraitsSeuls, true, false);
}
void TZoKAnnuelRessource::RemplirDisponibilites(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                                TMotSemaines semaines) {
  Parcourir(genre, ressource, avecMembres, semaines, 0, false, false, true);
}

void TZoKAnnuelRessource::Parcourir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres,
                                    TMotSemaines semaines, std::uint32_t coursExclu, bool extraitsSeuls, bool cours,
                                    bool disponibilites) {
  Commencer(genre, ressource);
  std::uint8_t liens = avecMembres ? LiensMembres : 0;
  if (genre != GenreMoteurSalle) liens |= LiensClasse;
  // A grid by week also takes replacements, cancelled courses and permanences, except when courses
  // are filled without availabilities, as RemplirCours does.
  const bool toutStatut = ParSemaine && !(cours && !disponibilites);
  ParcourirRessourcesLiees(Source, genre, ressource, liens, [&](const TRessourceLiee& r) {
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

void TZoKAnnuelRessource::NoterCours(const TCoursMoteur& c, TMotSemaines semainesRelation, TMotSemaines semaines,
                                     std::uint32_t exclu, bool extraitsSeuls) {
  if (extraitsSeuls && !c.EstExtrait) return;
  TMotSemaines w = c.DomaineCours;
  if (ParSemaine && c.StatutCours == StatutEnseignement)
    PourChaqueSemaine(w, [&](std::int32_t s) {
      if (Source.CoursModifieSurDomaine(c.Numero, MotSemaine(s))) w &= ~MotSemaine(s);
    });
  // A son's place is relative to its father: a father at 40 and a son at 2 give cell 42. Fathers
  // themselves are turned away below.
  std::uint32_t p = c.Place;
  if (c.Parente == ParenteFils) {
    TCoursMoteur pere;
    Source.LireCours(c.CoursPere, pere);
    p = pere.Place + c.Place;
  }
  const std::uint32_t n = NombreCases();
  // A course that runs past the grid is rejected whole, not cut: with 100 cells, place 98 and
  // duration 3 would need cell 100.
  if (p >= n || std::uint64_t{p} + c.Duree - 1 >= n || c.Parente == ParentePere || c.Numero == exclu || c.Duree == 0)
    return;
  w &= semainesRelation & semaines;
  PourChaqueSemaine(w, [&](std::int32_t s) {
    for (std::uint32_t x = p; x < p + c.Duree; ++x) {
      std::uint32_t v = ValeurCase(s, x);
      if (Comptage)
        v = std::min(v + 1, MasqueValeurCase);
      else
        v = v == 0 ? c.Numero : CoursMultiplesCase;
      EcrireValeurCase(s, x, v);
      // Row 0 keeps the largest value of the weeks noted: course 120 in one week and 95 in another
      // leave 120, and counts leave their peak.
      if (ValeurCase(0, x) < v) EcrireValeurCase(0, x, v);
    }
  });
}

void TZoKAnnuelRessource::NoterDisponibilites(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines) {
  if (SourceDisponibilites == nullptr) return;
  std::uint8_t proprietaireGenre = genre;
  std::uint32_t proprietaire = numero;
  if (genre == GenreMoteurPartie) {
    proprietaireGenre = GenreMoteurClasse;
    proprietaire = Source.ClasseDePartie(numero);
  } else if (genre == GenreMoteurSalle && Source.GroupeDeSalle(numero) > 0) {
    // The outermost room group's availabilities stand for a member room.
    for (std::uint32_t g = Source.GroupeDeSalle(numero), k = 0; g != 0 && k < 64; g = Source.GroupeDeSalle(g), ++k)
      proprietaire = g;
  }
  Tampon.clear();
  SourceDisponibilites->Disponibilites(proprietaireGenre, proprietaire, Tampon);
  for (const TDisponibiliteMoteur& d : Tampon) {
    if (d.Genre > 2) continue;
    // Genres 0 to 2 set bits 28 to 30, so genre 1 gives bit 29. Bit 27 is cleared here, as
    // FusionnerSemaineSimple sets it in its own result.
    const std::uint32_t drapeau = 1u << (28 + d.Genre);
    PourChaqueSemaine(d.Semaines & semaines, [&](std::int32_t s) {
      for (std::uint32_t x = d.PremierePlace; x <= d.DernierePlace && x < NombreCases(); ++x)
        for (std::int32_t ligne : {s, 0})
          EcrireIndicateursCase(ligne, x, (IndicateursCase(ligne, x) | drapeau) & ~(1u << 27));
    });
  }
}

void TZoKAnnuelRessource::FusionnerSemaineSimple(std::array<std::vector<std::uint32_t>, 2>& simple,
                                                 TMotSemaines semaines, const std::array<TMotSemaines, 3>& frequences) const {
  const std::uint32_t n = NombreCases();
  std::array<bool, 2> premiere{true, true};
  for (auto& moitie : simple) moitie.assign(n, 0);
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    // frequences[1] feeds half 0 and frequences[2] half 1; a week in both goes to half 0, and a
    // week in neither is ignored.
    const int c = MotContient(frequences[1], s) ? 0 : MotContient(frequences[2], s) ? 1 : -1;
    if (c < 0) return;
    std::vector<std::uint32_t>& moitie = simple[static_cast<std::size_t>(c)];
    for (std::uint32_t x = 0; x < n; ++x) {
      const std::uint32_t v = ValeurCase(s, x), pv = moitie[x] & MasqueValeurCase;
      std::uint32_t f = IndicateursCase(s, x);
      const std::uint32_t pf = moitie[x] & MasqueIndicateursCase;
      std::uint32_t nv;
      if (Comptage)
        nv = std::max(v, pv);
      else
        nv = v == 0 ? pv : pv == 0 ? v : pv == v ? pv : CoursMultiplesCase;
      if (f != 0) f |= 1u << 27;
      // Bit 27 marks flags shared by the weeks of the half. Bit 28 in the first week is stored
      // with bit 27; a second week without flags leaves bit 28 alone, and a third week with bit 28
      // does not bring bit 27 back.
      const std::uint32_t nf = premiere[static_cast<std::size_t>(c)] ? f : f == pf ? pf : (f | pf) & ~(1u << 27);
      moitie[x] = nf | nv;
    }
    premiere[static_cast<std::size_t>(c)] = false;
  });
}

}  // namespace brevanor
