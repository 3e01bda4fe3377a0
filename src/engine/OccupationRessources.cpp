/*
 * Works out which courses share a resource and how loaded that resource is. The cousin walk and
 * the load both gather the resources linked to the one asked about, then read their relations and
 * the courses behind them. Loads are fractions kept in lowest terms, and a class also draws on the
 * loads of its parts. Course durations are sorted separately into statistics, which a weighted
 * score sums up.
 */
#include "engine/OccupationRessources.h"

#include <algorithm>

namespace brevanor {

// Has the signature of the filter taken by CollecterCousinsDeRessource. It looks at the weeks the
// course holds (DomaineCours), where the next two look at the weeks it could hold.
bool CoursPlaceSurSemaines(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParentePere && c.EstPlace() && (c.DomaineCours & semaines) != 0;
}
bool CoursNonPereSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParentePere && (c.DomainePotentiel & semaines) != 0;
}
// Sons are left out here instead of fathers, so a family shows up through its father.
bool CoursNonFilsSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParenteFils && (c.DomainePotentiel & semaines) != 0;
}

// Returns true as soon as the callback does, which ends the walk, and false once everything has
// been seen. A course reached through several relations is reported once for each.
bool ParcourirCoursCousins(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource, std::uint8_t statuts,
                           TMotSemaines semaines, std::uint32_t coursDepart, bool avecGroupeDeSalles,
                           TRappelCousin rappel, void* donnees) {
  TCoursMoteur depart;
  source.LireCours(coursDepart, depart);
  // Asked weeks the starting course cannot take; they are added to the weeks of each cousin. With
  // weeks 1111, a starting course on 0011 and a relation on 0001, the cousin is reported on 1101.
  const TMotSemaines horsCours = semaines & ~depart.DomainePotentiel;
  TypeEnsemblesParGenre liees;
  // A room follows either its members or, on request, its room group instead; the other kinds
  // follow members and class links together.
  std::uint8_t liens = LiensMembres;
  if (genre == GenreMoteurSalle && avecGroupeDeSalles)
    liens = LiensGroupeDeSalles;
  else if (genre != GenreMoteurSalle)
    liens |= LiensClasse;
  ParcourirRessourcesLiees(source, genre, ressource, liens, [&](const TRessourceLiee& r) {
    liees.Ajouter(r.Genre, r.Numero);
    return false;
  });
  for (std::uint8_t g : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurPartie, GenreMoteurSalle})
    for (std::uint32_t n : liees.Ensembles[g])
      for (std::uint32_t r : source.RelationsDeRessource(g, n)) {
        TRelationMoteur rel;
        TCoursMoteur c;
        if (!source.LireRelation(r, rel) || (rel.Domaine & semaines) == 0 || !source.LireCours(rel.Cours, c)) continue;
        // The statuses form an 8-bit mask, so a status above 7 has no bit and is skipped. A mask
        // of 5 keeps statuses 0 and 2.
        if (c.StatutCours > 7 || (statuts >> c.StatutCours & 1) == 0) continue;
        const TCousin cousin{g, n, r, c.Numero, horsCours | (semaines & rel.Domaine)};
        if (rappel(donnees, cousin)) return true;
      }
  return false;
}

// Adds to the list without clearing it, so several resources can be collected in turn. The list
// must already be in ascending order; an unknown resource leaves it as it was.
void CollecterCousinsDeRessource(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource,
                                 std::uint8_t statuts, TMotSemaines semaines,
                                 bool (*filtre)(const TCoursMoteur&, TMotSemaines), std::vector<std::uint32_t>& liste,
                                 bool dansRelations, bool avecGroupeDeSalles) {
  if (!source.ExisteRessource(genre, ressource)) return;
  ParcourirCousins(source, genre, ressource, statuts, semaines, 0, avecGroupeDeSalles, [&](const TCousin& c) {
    TCoursMoteur cours;
    source.LireCours(c.Cours, cours);
    if (filtre != nullptr && !filtre(cours, c.Semaines)) return false;
    const std::uint32_t v = dansRelations ? c.Relation : c.Cours;
    // The binary search gives the place that keeps the order and shows at once whether the number
    // is already there.
    const auto it = std::ranges::lower_bound(liste, v);
    if (it == liste.end() || *it != v) liste.insert(it, v);
    return false;
  });
}

// Euclid's algorithm on absolute values: 12 and -18 go through (18, 12), (12, 6) and (6, 0) to
// give 6. Two zeros give 0.
std::int64_t PGCD(std::int64_t a, std::int64_t b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// Moves the sign to the numerator and then reduces: 6/-4 becomes -6/4, then -3/2. The test on g
// also avoids dividing by zero for 0/0.
TypeFraction Simplifier(TypeFraction f) {
  if (f.Denominateur < 0) {
    f.Numerateur = -f.Numerateur;
    f.Denominateur = -f.Denominateur;
  }
  const std::int64_t g = PGCD(f.Numerateur, f.Denominateur);
  if (g >= 2) {
    f.Numerateur /= g;
    f.Denominateur /= g;
  }
  return f;
}

TypeFraction CreerFraction(std::int64_t numerateur, std::int64_t denominateur) {
  return Simplifier({numerateur, denominateur});
}
TypeFraction AjouterFractions(const TypeFraction& a, const TypeFraction& b) {
  return Simplifier({a.Numerateur * b.Denominateur + b.Numerateur * a.Denominateur, a.Denominateur * b.Denominateur});
}
// Multiplies by the inverse, so b must not be zero. A negative b leaves a negative denominator,
// which Simplifier turns round.
TypeFraction DiviserFractions(const TypeFraction& a, const TypeFraction& b) {
  return Simplifier({a.Numerateur * b.Denominateur, a.Denominateur * b.Numerateur});
}

// Gives, for each part and in the same order, the size of a group of parts without links among
// them that contains it. With A, B and C where B and C are linked to each other, each part gets 2.
std::vector<std::uint32_t> SimultaneitesParties(ISourceCours& source, std::span<const std::uint32_t> parties) {
  auto lie = [&](std::uint32_t a, std::uint32_t b) {
    const auto la = source.PartiesLiees(a);
    return std::ranges::find(la, b) != la.end();
  };
  std::vector<std::uint32_t> comptes;
  for (std::uint32_t k : parties) {
    std::vector<std::uint32_t> restes;
    for (std::uint32_t p : parties)
      if (p != k && !lie(k, p)) restes.push_back(p);
    // Greedy removal: the part with the most links goes first, the earliest one on a tie, until no
    // two remaining parts are linked.
    for (;;) {
      std::size_t meilleur = 0, liensMax = 0;
      for (std::size_t i = 0; i < restes.size(); ++i) {
        std::size_t n = 0;
        for (std::size_t j = 0; j < restes.size(); ++j)
          if (i != j && (lie(restes[i], restes[j]) || lie(restes[j], restes[i]))) ++n;
        if (n > liensMax) {
          liensMax = n;
          meilleur = i;
        }
      }
      if (liensMax == 0) break;
      restes.erase(restes.begin() + static_cast<std::ptrdiff_t>(meilleur));
    }
    comptes.push_back(1 + static_cast<std::uint32_t>(restes.size()));
  }
  return comptes;
}

TypeFraction ChargeRessource(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre, std::uint32_t ressource,
                             bool placesSeules) {
  const std::int32_t nombreSemaines = NombreSemainesMot(semaines);
  std::int64_t total = 0;
  TypeEnsemblesParGenre liees;
  ParcourirRessourcesLiees(source, genre, ressource,
                           genre == GenreMoteurSalle ? std::uint8_t{LiensGroupeDeSalles}
                                                     : std::uint8_t{LiensMembres | LiensClasse},
                           [&](const TRessourceLiee& r) {
                             liees.Ajouter(r.Genre, r.Numero);
                             return false;
                           });
  // Courses already counted: a course can be reached through several linked resources but must
  // weigh only once.
  std::vector<std::uint32_t> vus;
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
    for (std::uint32_t n : liees.Ensembles[g])
      for (std::uint32_t r : source.RelationsDeRessource(g, n)) {
        TRelationMoteur rel;
        TCoursMoteur c;
        if (!source.LireRelation(r, rel) || (rel.Domaine & semaines) == 0 || !source.LireCours(rel.Cours, c)) continue;
        if (c.Parente == ParentePere || (placesSeules && !c.EstPlace())) continue;
        if (std::ranges::find(vus, c.Numero) != vus.end()) continue;
        vus.push_back(c.Numero);
        std::int64_t w = NombreSemainesMot(c.DomainePotentiel & semaines);
        if (c.Periode == PeriodeSemaineAB || w == 1) w *= 2;
        total += w * c.Duree;
      }
  TypeFraction charge = CreerFraction(total, 2 * std::int64_t{nombreSemaines});
  // Only a class calls this function again, and it does so for parts, so the recursion stops after
  // one level.
  if (genre == GenreMoteurClasse) {
    const auto parties = source.PartiesDeClasse(ressource);
    const std::vector<std::uint32_t> comptes = SimultaneitesParties(source, parties);
    for (std::size_t i = 0; i < parties.size(); ++i) {
      TypeFraction p = ChargeRessource(source, semaines, GenreMoteurPartie, parties[i], placesSeules);
      p.Numerateur *= comptes[i];
      charge = AjouterFractions(charge, p);
    }
  }
  return charge;
}

// Here u is the number of places in an hour. With u = 4, a duration of 2 counts as at most half an
// hour, 3 as more than half but at most an hour, and 6 as more than an hour, adding 4 to the whole
// hours and 2 to the remainder. Zero durations are not counted.
void AjouterDuree(TypeStatistiquesRessource& s, std::uint32_t d, std::uint32_t u) {
  if (d == 0) return;
  if (d <= u / 2) {
    ++s.NombreAuPlusDemiHeure;
  } else {
    ++s.NombrePlusDemiHeure;
    if (d <= u)
      ++s.NombreAuPlusUneHeure;
    else
      ++s.NombrePlusUneHeure;
  }
  ++s.Nombre;
  if (u != 0) {
    s.TotalHeuresEntieres += u * (d / u);
    s.TotalReste += d % u;
  } else {
    // Without an hour length nothing can be split, so the whole duration goes to the remainder.
    s.TotalReste += d;
  }
}

std::uint32_t ScoreStatistiques(const TypeStatistiquesRessource& s, const TypePoidsStatistiques& p,
                                std::uint32_t placesParJour, std::uint32_t nombrePlaces) {
  std::uint32_t score = DureeTotale(s) * p.PoidsB + p.PoidsD * s.MesureF * s.NombreSemaines + p.PoidsC * s.NombreDemiJournees;
  if (p.MesureDParJour)
    score += (p.PoidsA * s.MesureD * placesParJour) / 2;
  else
    score += p.PoidsA * s.MesureC;
  // The sum is brought back to a scale of 100 by the total of the weights. When they are all zero
  // the score is already 0, and the divisor of 1 only prevents a division by zero.
  std::uint32_t d = p.PoidsA + p.PoidsB + p.PoidsC + p.PoidsD;
  if (d == 0) d = 1;
  score = (score * 100) / d;
  // Added after the scaling, so the weights do not dampen it. The quotient is whole: 7 over 3
  // weeks adds twice nombrePlaces, while 3 over 3 weeks adds nothing.
  if (p.AvecMesureE && s.NombreSemaines > 0 && s.MesureE > s.NombreSemaines)
    score += (s.MesureE / s.NombreSemaines) * nombrePlaces;
  return score;
}

}  // namespace brevanor
