#include "engine/constraints/MasqueCours.h"

#include <algorithm>
#include <array>
#include <limits>
#include <typeinfo>

#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/SourceCoursBase.h"

namespace brevanor {

namespace {
// Calls f(i) with i = s - 1 for each week s from 1 to 52 of the set: a straight loop over the
// whole year when the set holds it, the weeks walked one by one otherwise. The callers' lambdas
// take by value what they read and write through a pointer of their own: an element written
// then cannot be a value read, and the straight loop is vectorised.
template <class F>
void masquePourChaqueSemaine(TMotSemaines semaines, F&& f) {
  if ((semaines & MotAnnee) == MotAnnee) {
    for (std::uint32_t i = 0; i < 52; ++i) f(i);
    return;
  }
  PourChaqueSemaine(semaines, [&](std::int32_t s) { f(static_cast<std::uint32_t>(s - 1)); });
}

bool masqueComposante(ISourceCours& source, std::uint32_t groupe, std::uint8_t genre, std::uint32_t n) {
  for (const TGenreNumeroMoteur& c : source.ComposantesGroupe(groupe))
    if (c.Genre == genre && c.Numero == n) return true;
  return false;
}

std::uint32_t masqueGroupeRacine(ISourceCours& source, std::uint32_t salle) {
  std::uint32_t racine = 0;
  // A corrupt chain of groups ends after as many steps as a chain can hold.
  for (std::uint32_t g = source.GroupeDeSalle(salle), n = 0; g != 0 && n < 64; g = source.GroupeDeSalle(g), ++n)
    racine = g;
  return racine;
}
}  // namespace

bool RessourcesLiees(ISourceCours& source, std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB,
                     std::uint32_t b) {
  if (genreA == genreB && a == b) return true;
  if (genreA > genreB) {
    std::swap(genreA, genreB);
    std::swap(a, b);
  }
  switch (genreA) {
    case GenreMoteurGroupe:
      return (genreB == GenreMoteurClasse || genreB == GenreMoteurPartie) && masqueComposante(source, a, genreB, b);
    case GenreMoteurClasse:
      return genreB == GenreMoteurPartie && source.ClasseDePartie(b) == a;
    case GenreMoteurPartie:
      return genreB == GenreMoteurPartie && source.PartiesLieesEntre(a, b);
    case GenreMoteurSalle: {
      if (genreB != GenreMoteurSalle) return false;
      const std::uint32_t ra = masqueGroupeRacine(source, a), rb = masqueGroupeRacine(source, b);
      return (ra != 0 && ra == rb) || ra == b || rb == a;
    }
    default:
      return false;
  }
}

[[gnu::always_inline]] inline bool TMasqueCours::TablesDescription(ISourceCours& source, TTablesLues& tables) {
  // A kind derived from the base's source may read its courses or relations elsewhere.
  if (typeid(source) != typeid(TSourceCoursBase)) return false;
  const std::array<const void*, 4> t = static_cast<const TSourceCoursBase&>(source).TablesDescriptionCours();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == nullptr) return false;
    tables[i] = {t[i], TypeQo::EstampilleDe(t[i])};
  }
  return true;
}

void TMasqueCours::Construire(ISourceCours& source, std::uint32_t cours, std::uint8_t genre2, std::uint32_t ressource2,
                              std::uint8_t genre1, std::uint32_t ressource1, bool pasUnique, TMotSemaines semaines) {
  NumeroCours = cours;
  Genre1 = genre1;
  Ressource1 = ressource1;
  Genre2 = genre2;
  Ressource2 = ressource2;
  GenresLiables2 = genre2 < NombreGenresMoteur ? GenresLiablesMoteur[genre2] : 0;
  RacineLue2 = false;
  GroupesLus2 = false;
  // The description depends on filter 1 but not on filter 2. Nothing is written while a mask
  // is built: the tables' stamps taken before the description is read hold for all it reads.
  TTablesLues tables;
  const bool suivies = TablesDescription(source, tables);
  if (!(suivies && DescriptionGardee && &source == SourceDecrite && cours == CoursDecrit &&
        pasUnique == PasUniqueDecrit && semaines == SemainesDecrites && genre1 == Genre1Decrit &&
        ressource1 == Ressource1Decrit && Frequences[0] == FrequencesDecrites[0] &&
        Frequences[1] == FrequencesDecrites[1] && Frequences[2] == FrequencesDecrites[2] &&
        tables == TablesDecrites))
    DecrireDeNouveau(source, cours, genre1, ressource1, pasUnique, semaines, suivies, tables);
  // Filter 2: the relations of its resource, and of those linked to it.
  Remplissages.clear();
  // Over a base's own source, filter 2 on a part: the parts' tables looked at once for every
  // other part asked (nothing is written while a mask is built).
  TSourceCoursBase* parties = nullptr;
  if (suivies && Genre2 == GenreMoteurPartie && Ressource2 != 0) {
    parties = &static_cast<TSourceCoursBase&>(source);
    parties->SuivreParties();
  }
  // Each class's fill is taken once: a fill taken again changes no table (each step's weeks,
  // courses and bounds are those of the set of fills, whatever their order). The relations of
  // filter 2's own resource come first; a relation whose class is kept already is then not
  // asked whether it is linked to filter 2.
  if (ClassesGardees.size() < NombreClasses) ClassesGardees.resize(NombreClasses, 0);
  if (++TourClasses == 0) {
    std::ranges::fill(ClassesGardees, 0);
    TourClasses = 1;
  }
  const std::uint32_t tour = TourClasses;
  std::uint32_t* const gardees = ClassesGardees.data();
  const TCandidat* const candidats = Candidats.data();
  const auto nombre = static_cast<std::uint32_t>(Candidats.size());
  const std::uint32_t* const fins = FinsClasses.data();
  if (Ressource2 == 0) {
    // Every class once, in the candidates' order: a row's first candidate keeps its class or
    // finds it kept, and the rest of the row finds it kept.
    for (std::uint32_t i = 0; i < nombre; i = fins[i]) {
      const TCandidat& k = candidats[i];
      if (gardees[k.Classe] != tour) {
        gardees[k.Classe] = tour;
        Remplissages.push_back(k.Remplissage);
      }
    }
  } else {
    const std::uint32_t* const suivants = SuivantsMemeCle.data();
    for (std::uint32_t i = PremierCandidatDe(CleCandidat(Genre2, Ressource2)); i != AucunCandidat; i = suivants[i]) {
      const TCandidat& k = candidats[i];
      if (gardees[k.Classe] != tour) {
        gardees[k.Classe] = tour;
        Remplissages.push_back(k.Remplissage);
      }
    }
    for (std::uint32_t i = 0; i < nombre;) {
      const TCandidat& k = candidats[i];
      // A class kept is kept for the rest of its row.
      if (gardees[k.Classe] == tour) {
        i = fins[i];
        continue;
      }
      ++i;
      // Another resource: one of a kind that cannot be linked to filter 2's is not, unasked.
      if (k.Genre >= NombreGenresMoteur || (GenresLiables2 >> k.Genre & 1U) == 0) continue;
      if (parties != nullptr && k.Genre == GenreMoteurPartie) {
        if (!parties->PartiesLieesSuivies(k.Ressource, Ressource2)) continue;
      } else if (!LieeAuFiltre2(source, k.Genre, k.Ressource)) {
        continue;
      }
      gardees[k.Classe] = tour;
      Remplissages.push_back(k.Remplissage);
    }
  }
  Vide = Remplissages.empty();
  // The tables hold what the same steps, weeks asked and fills, in the same order, wrote last:
  // writing them again would give each entry the value it holds. Checked here, so that the
  // writing's call and its saved registers are made only for tables to write.
  if (TablesEcrites && Pas == PasEcrits && semaines == SemainesEcrites && Remplissages == RemplissagesEcrits) return;
  Ecrire(semaines);
}

void TMasqueCours::DecrireDeNouveau(ISourceCours& source, std::uint32_t cours, std::uint8_t genre1,
                                    std::uint32_t ressource1, bool pasUnique, TMotSemaines semaines, bool suivies,
                                    const TTablesLues& tables) {
  Relations.Suivre(source);
  Pere = false;
  PereAB = false;
  DomaineMasque = 0;
  TCoursMoteur c;
  const bool existe = source.LireCours(cours, c);
  Pas = pasUnique ? 1 : c.Duree;
  Presents.clear();
  Candidats.clear();
  NombreClasses = 0;
  if (existe) {
    DomaineMasque = semaines & c.DomainePotentiel;
    if (DomaineMasque != 0) DecrireCours(source, cours, c);
  }
  DescriptionGardee = suivies;
  SourceDecrite = &source;
  CoursDecrit = cours;
  PasUniqueDecrit = pasUnique;
  SemainesDecrites = semaines;
  Genre1Decrit = genre1;
  Ressource1Decrit = ressource1;
  FrequencesDecrites = Frequences;
  TablesDecrites = tables;
  IndexerCandidats();
}

void TMasqueCours::IndexerCandidats() {
  const std::size_t nombre = Candidats.size();
  std::uint32_t bits = 4;
  while ((std::size_t{1} << bits) < 2 * nombre) ++bits;
  BitsTableCles = bits;
  TableCles.assign(std::size_t{1} << bits, TEntreeCle{});
  const std::size_t masque = TableCles.size() - 1;
  FinsClasses.resize(nombre);
  SuivantsMemeCle.resize(nombre);
  // From the last candidate to the first: each one put ahead of those after it.
  for (std::size_t i = nombre; i-- > 0;) {
    const TCandidat& k = Candidats[i];
    FinsClasses[i] = i + 1 < nombre && Candidats[i + 1].Classe == k.Classe ? FinsClasses[i + 1]
                                                                            : static_cast<std::uint32_t>(i + 1);
    const std::uint64_t cle = CleCandidat(k.Genre, k.Ressource);
    std::size_t h = PositionCle(cle, bits);
    while (TableCles[h].Premier != AucunCandidat && TableCles[h].Cle != cle) h = (h + 1) & masque;
    SuivantsMemeCle[i] = TableCles[h].Premier;
    TableCles[h] = {cle, static_cast<std::uint32_t>(i)};
  }
}

std::uint32_t TMasqueCours::PremierCandidatDe(std::uint64_t cle) const {
  if (TableCles.empty()) return AucunCandidat;
  const std::size_t masque = TableCles.size() - 1;
  for (std::size_t h = PositionCle(cle, BitsTableCles);; h = (h + 1) & masque) {
    const TEntreeCle& e = TableCles[h];
    if (e.Premier == AucunCandidat || e.Cle == cle) return e.Premier;
  }
}

void TMasqueCours::DecrireCours(ISourceCours& source, std::uint32_t cours, const TCoursMoteur& c) {
  if (c.Parente == ParentePere) {
    Pere = true;
    PereAB = c.Periode == PeriodeSemaineAB;
    Tenues.clear();
    FilsNonLus.clear();
    for (std::uint32_t fils : source.CoursFils(cours)) {
      TCoursMoteur f;
      if (source.LireCours(fils, f))
        Decrire(source, fils, f, true);
      else
        FilsNonLus.push_back(fils);
    }
    Decrire(source, cours, c, false, true);
  } else {
    if (c.Parente == ParenteFils) {
      TCoursMoteur pere;
      source.LireCours(c.CoursPere, pere);
      PereAB = pere.Periode == PeriodeSemaineAB;
    }
    Decrire(source, cours, c, false);
  }
}

void TMasqueCours::Ecrire(TMotSemaines semaines) {
  if (SemainesPas.size() < Pas) {
    SemainesPas.resize(Pas);
    SeulParPas.resize(Pas);
    CoursParPas.resize(std::size_t{Pas} * 52);
  }
  BornesSemaines = 0;
  if (Remplissages.empty()) {
    std::fill_n(SemainesPas.begin(), Pas, TMotSemaines{0});
    std::fill_n(SeulParPas.begin(), Pas, 0);
    std::fill_n(CoursParPas.begin(), std::size_t{Pas} * 52, 0);
    std::ranges::fill(Occupes, 0);
    std::ranges::fill(Derniers, 0);
    // Each week asked starts with no first step (the number of steps), every other with 0.
    const auto pas = static_cast<std::int32_t>(Pas);
    std::int32_t* const premiers = Premiers.data();
    if ((semaines & MotAnnee) == MotAnnee)
      std::fill_n(premiers, 52, pas);
    else
      for (std::uint32_t i = 0; i < 52; ++i) premiers[i] = (semaines >> (i + 1) & 1) != 0 ? pas : 0;
  } else {
    RemplirLePremier(Remplissages.front(), semaines);
    for (std::size_t n = 1; n < Remplissages.size(); ++n) Remplir(Remplissages[n]);
  }
  // The fills written kept; the list of the next construction starts from the other one.
  std::swap(Remplissages, RemplissagesEcrits);
  TablesEcrites = true;
  PasEcrits = Pas;
  SemainesEcrites = semaines;
}

void TMasqueCours::RemplirLePremier(const TRemplissage& f, TMotSemaines semaines) {
  // Each entry written once with what clearing the tables and filling them with f would leave:
  // on f's steps its weeks and its course, on each of its weeks (f has some) its number of
  // steps and its bounds, on every other entry 0, a week asked outside f's with no first step.
  const std::uint32_t premier = f.Premier, dernier = f.Dernier;
  const TMotSemaines v = f.Semaines;
  const std::int32_t numeroCours = f.Cours;
  for (std::uint32_t k = 0; k < Pas; ++k) {
    const bool rempli = premier <= k && k <= dernier;
    SemainesPas[k] = rempli ? v : 0;
    SeulParPas[k] = rempli ? numeroCours : 0;
  }
  const auto pas = static_cast<std::int32_t>(Pas);
  const auto debut = static_cast<std::int32_t>(premier), fin = static_cast<std::int32_t>(dernier);
  const std::int32_t nombre = fin - debut + 1;
  std::int32_t* const occupes = Occupes.data();
  std::int32_t* const premiers = Premiers.data();
  std::int32_t* const derniers = Derniers.data();
  std::int32_t* const cours = CoursParPas.data();
  std::fill_n(cours, std::size_t{premier} * 52, 0);
  if ((v & MotAnnee) == MotAnnee) {
    std::fill_n(occupes, 52, nombre);
    std::fill_n(premiers, 52, debut);
    std::fill_n(derniers, 52, fin);
    // Step by step: a row of known length is written as it stands.
    for (std::uint32_t k = premier; k <= dernier; ++k) std::fill_n(cours + std::size_t{k} * 52, 52, numeroCours);
  } else {
    for (std::uint32_t i = 0; i < 52; ++i) {
      const bool dans = (v >> (i + 1) & 1) != 0;
      occupes[i] = dans ? nombre : 0;
      derniers[i] = dans ? fin : 0;
      premiers[i] = dans ? debut : (semaines >> (i + 1) & 1) != 0 ? pas : 0;
    }
    for (std::uint32_t k = premier; k <= dernier; ++k) {
      std::int32_t* const coursDuPas = cours + std::size_t{k} * 52;
      for (std::uint32_t i = 0; i < 52; ++i) coursDuPas[i] = (v >> (i + 1) & 1) != 0 ? numeroCours : 0;
    }
  }
  std::fill_n(cours + std::size_t{dernier + 1} * 52, std::size_t{Pas - dernier - 1} * 52, 0);
  BornesSemaines = v;
  BornesDebut = debut;
  BornesFin = fin;
}

void TMasqueCours::Remplir(const TRemplissage& f) {
  const std::uint32_t premier = f.Premier, dernier = f.Dernier;
  const TMotSemaines v = f.Semaines;
  const std::int32_t numeroCours = f.Cours;
  std::int32_t* const occupes = Occupes.data();
  for (std::uint32_t k = premier; k <= dernier; ++k) {
    const TMotSemaines nouvelles = v & ~SemainesPas[k];
    masquePourChaqueSemaine(nouvelles, [occupes](std::uint32_t i) { ++occupes[i]; });
    SemainesPas[k] |= v;
    std::int32_t* const coursDuPas = CoursParPas.data() + std::size_t{k} * 52;
    std::int32_t& seul = SeulParPas[k];
    if (seul == 0 || seul == numeroCours) {
      // Each week of the step holds this course or none, the weeks filled before holding it
      // already: the course fills the step's new weeks only.
      seul = numeroCours;
      if (nouvelles != 0)
        masquePourChaqueSemaine(nouvelles, [coursDuPas, numeroCours](std::uint32_t i) { coursDuPas[i] = numeroCours; });
    } else {
      seul = CoursMultiples;
      masquePourChaqueSemaine(v, [coursDuPas, numeroCours](std::uint32_t i) {
        std::int32_t& cp = coursDuPas[i];
        cp = cp == 0 || cp == numeroCours ? numeroCours : CoursMultiples;
      });
    }
  }
  // The fill takes its weeks from its first step to its last: each week's first and last
  // filled steps take those bounds once (taken again, the same bounds change nothing).
  const auto debut = static_cast<std::int32_t>(premier), fin = static_cast<std::int32_t>(dernier);
  if (v == BornesSemaines && debut == BornesDebut && fin == BornesFin) return;
  // No bounds taken yet in this writing: each of the fill's weeks, all weeks asked, still holds
  // no first step (the number of steps, above the fill's first) and no last one (0, at most the
  // fill's last), so the fill's bounds are written as they are.
  const bool premieres = BornesSemaines == 0;
  BornesSemaines = v;
  BornesDebut = debut;
  BornesFin = fin;
  std::int32_t* const premiers = Premiers.data();
  std::int32_t* const derniers = Derniers.data();
  if (premieres) {
    masquePourChaqueSemaine(v, [premiers, debut](std::uint32_t i) { premiers[i] = debut; });
    masquePourChaqueSemaine(v, [derniers, fin](std::uint32_t i) { derniers[i] = fin; });
    return;
  }
  masquePourChaqueSemaine(v, [premiers, debut](std::uint32_t i) { premiers[i] = std::min(premiers[i], debut); });
  masquePourChaqueSemaine(v, [derniers, fin](std::uint32_t i) { derniers[i] = std::max(derniers[i], fin); });
}

std::bitset<256> TMasqueCours::PlacesOccupees(std::int32_t semaine, std::uint32_t premierePlace) const {
  std::bitset<256> places;
  if (semaine < 1 || semaine > 52) return places;
  for (std::uint32_t k = 0; k < Pas && premierePlace + k < 256; ++k)
    if ((SemainesPas[k] >> semaine & 1) != 0) places.set(premierePlace + k);
  return places;
}

std::vector<std::int32_t> TMasqueCours::Poids(ISourceCours& source, IPoidsMatieres& poids) const {
  std::vector<std::int64_t> sommes(52, 0);
  for (const TCandidat& k : Candidats) {
    if (k.Genre != GenreMoteurClasse && k.Genre != GenreMoteurPartie) continue;
    // Filter 2 as the construction applies it.
    if (Ressource2 != 0 && !RessourcesLiees(source, k.Genre, k.Ressource, Genre2, Ressource2)) continue;
    const auto pas = static_cast<std::int64_t>(k.Remplissage.Dernier - k.Remplissage.Premier + 1);
    const auto p = static_cast<std::int64_t>(
        poids.PoidsDuCours(k.Genre, k.Ressource, static_cast<std::uint32_t>(k.Remplissage.Cours), false));
    PourChaqueSemaine(k.Remplissage.Semaines & MotAnnee, [&](std::int32_t w) {
      std::int64_t& v = sommes[static_cast<std::size_t>(w - 1)];
      v = std::clamp<std::int64_t>(v + p * pas, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    });
  }
  return std::vector<std::int32_t>(sommes.begin(), sommes.end());
}

namespace {
// The resources sharing a timetable with one of the resources listed, added after them once each.
void masqueAjouterLiees(ISourceCours& source, std::vector<TGenreNumeroMoteur>& ressources) {
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t n) {
    if (n == 0) return;
    for (const TGenreNumeroMoteur& r : ressources)
      if (r.Genre == genre && r.Numero == n) return;
    ressources.push_back({genre, n});
  };
  const std::size_t propres = ressources.size();
  for (std::size_t i = 0; i < propres; ++i) {
    const TGenreNumeroMoteur r = ressources[i];
    std::vector<std::uint32_t> groupes;
    if (r.Genre == GenreMoteurClasse || r.Genre == GenreMoteurPartie) {
      const std::span<const std::uint32_t> g = source.GroupesDeComposante(r.Genre, r.Numero);
      groupes.assign(g.begin(), g.end());
    }
    switch (r.Genre) {
      case GenreMoteurClasse: {
        const std::span<const std::uint32_t> p = source.PartiesDeClasse(r.Numero);
        for (const std::uint32_t n : std::vector<std::uint32_t>(p.begin(), p.end())) ajouter(GenreMoteurPartie, n);
        break;
      }
      case GenreMoteurPartie: {
        ajouter(GenreMoteurClasse, source.ClasseDePartie(r.Numero));
        const std::span<const std::uint32_t> l = source.PartiesLiees(r.Numero);
        for (const std::uint32_t n : std::vector<std::uint32_t>(l.begin(), l.end())) ajouter(GenreMoteurPartie, n);
        break;
      }
      case GenreMoteurGroupe: {
        const std::span<const TGenreNumeroMoteur> c = source.ComposantesGroupe(r.Numero);
        for (const TGenreNumeroMoteur x : std::vector<TGenreNumeroMoteur>(c.begin(), c.end())) ajouter(x.Genre, x.Numero);
        break;
      }
      default:
        break;
    }
    for (const std::uint32_t g : groupes) ajouter(GenreMoteurGroupe, g);
  }
}

bool masqueTientRessource(ISourceCours& source, std::uint32_t cours, std::uint8_t genre, std::uint32_t n) {
  const std::span<const std::uint32_t> relations = source.RelationsDuCours(cours);
  for (const std::uint32_t rel : std::vector<std::uint32_t>(relations.begin(), relations.end())) {
    TRelationMoteur r;
    if (source.LireRelation(rel, r) && r.Genre == genre && r.Ressource == n) return true;
  }
  return false;
}
}  // namespace

void OccupationRessourcesDuFils(ISourceCours& source, std::uint32_t fils, std::vector<std::uint32_t>& semaineA,
                                std::vector<std::uint32_t>& semaineB) {
  TCoursMoteur c, pere;
  if (!source.LireCours(fils, c) || c.Parente != ParenteFils || c.CoursPere == fils ||
      !source.LireCours(c.CoursPere, pere))
    return;
  const std::uint32_t duree = pere.Duree;
  semaineA.assign(duree, 0);
  semaineB.assign(duree, 0);
  if (duree == 0) return;
  const bool perePlace = pere.EstPlace();
  // The child's resources with the units it takes of each, then those sharing their timetable.
  std::vector<TGenreNumeroMoteur> ressources;
  std::vector<std::uint32_t> unites;
  {
    const std::span<const std::uint32_t> relations = source.RelationsDuCours(fils);
    for (const std::uint32_t rel : std::vector<std::uint32_t>(relations.begin(), relations.end())) {
      TRelationMoteur r;
      if (!source.LireRelation(rel, r) || r.Ressource == 0) continue;
      std::size_t i = 0;
      while (i < ressources.size() && !(ressources[i].Genre == r.Genre && ressources[i].Numero == r.Ressource)) ++i;
      if (i == ressources.size()) {
        ressources.push_back({r.Genre, r.Ressource});
        unites.push_back(0);
      }
      ++unites[i];
    }
  }
  masqueAjouterLiees(source, ressources);
  unites.resize(ressources.size(), 1);

  std::vector<std::uint32_t> sommeA(duree), sommeB(duree);
  for (std::size_t i = 0; i < ressources.size(); ++i) {
    const TGenreNumeroMoteur r = ressources[i];
    const std::uint32_t capacite = source.NombreSimultane(r.Genre, r.Numero);
    // The courses to look at: the father's children while it is off the grid (at their offsets
    // in it), else every course of the resource.
    std::vector<std::uint32_t> cours;
    if (!perePlace) {
      const std::span<const std::uint32_t> f = source.CoursFils(c.CoursPere);
      for (const std::uint32_t n : f) cours.push_back(n);
    } else {
      const std::span<const std::uint32_t> rels = source.RelationsDeRessource(r.Genre, r.Numero);
      for (const std::uint32_t rel : std::vector<std::uint32_t>(rels.begin(), rels.end())) {
        TRelationMoteur x;
        if (source.LireRelation(rel, x) && std::ranges::find(cours, x.Cours) == cours.end()) cours.push_back(x.Cours);
      }
    }
    std::ranges::fill(sommeA, 0);
    std::ranges::fill(sommeB, 0);
    for (const std::uint32_t n : cours) {
      TCoursMoteur m;
      if (n == fils || !source.LireCours(n, m) || m.StatutCours != StatutEnseignement || m.Parente == ParentePere)
        continue;
      // Where m stands, counted from the father's first step.
      std::int64_t decalage = 0;
      if (!perePlace) {
        if (m.Parente != ParenteFils || m.CoursPere != c.CoursPere || !masqueTientRessource(source, n, r.Genre, r.Numero))
          continue;
        decalage = m.Place;
      } else if (m.Parente == ParenteFils) {
        TCoursMoteur sonPere;
        if (m.CoursPere == n || !source.LireCours(m.CoursPere, sonPere) || !sonPere.EstPlace()) continue;
        if ((sonPere.DomaineCours & pere.DomaineCours) == 0) continue;
        decalage = static_cast<std::int64_t>(sonPere.Place) + m.Place - pere.Place;
      } else {
        if (!m.EstPlace() || (m.DomaineCours & pere.DomaineCours) == 0) continue;
        decalage = static_cast<std::int64_t>(m.Place) - pere.Place;
      }
      for (std::int64_t k = std::max<std::int64_t>(decalage, 0);
           k < decalage + static_cast<std::int64_t>(m.Duree) && k < static_cast<std::int64_t>(duree); ++k) {
        const auto j = static_cast<std::size_t>(k);
        if (m.Periode != PeriodeSemaineB) ++sommeA[j];
        if (m.Periode != PeriodeSemaineA) ++sommeB[j];
      }
    }
    for (std::size_t j = 0; j < duree; ++j) {
      if (capacite < 2) {
        // One course at a time: every course there takes the resource.
        semaineA[j] += sommeA[j];
        semaineB[j] += sommeB[j];
      } else {
        semaineA[j] += sommeA[j] + unites[i] > capacite ? 1 : 0;
        semaineB[j] += sommeB[j] + unites[i] > capacite ? 1 : 0;
      }
    }
  }
}

void TMasqueCours::LireFilsNonLus(ISourceCours& source) {
  for (std::uint32_t fils : FilsNonLus) {
    const auto [debut, nombre] = RelationsLues(source, fils);
    for (std::uint32_t i = debut; i < debut + nombre; ++i)
      Tenues.push_back({Relations.Lues[i].Genre, false, Relations.Lues[i].Ressource, 0});
  }
  FilsNonLus.clear();
}

std::uint32_t TMasqueCours::LireClasse(ISourceCours& source, TTenue& t) {
  t.ClasseLue = true;
  t.Classe = source.ClasseDePartie(t.Ressource);
  return t.Classe;
}

// Asked for each of a father's own relations on its weeks: read in line in the description,
// the left-out children's relations and a part's class read out of line, once each.
[[gnu::always_inline]] inline bool TMasqueCours::TenueParUnFils(ISourceCours& source, std::uint8_t genre,
                                                                std::uint32_t ressource) {
  // Nothing is written while the mask is built: what the children's descriptions read of their
  // relations holds, and the others' relations are read once.
  if (!FilsNonLus.empty()) LireFilsNonLus(source);
  if (genre != GenreMoteurClasse) {
    for (const TTenue& t : Tenues)
      if (t.Genre == genre && t.Ressource == ressource) return true;
    return false;
  }
  // A class: held by a child holding it or one of its parts, the resources walked in order.
  for (TTenue& t : Tenues) {
    if (t.Genre == GenreMoteurClasse && t.Ressource == ressource) return true;
    if (t.Genre == GenreMoteurPartie && (t.ClasseLue ? t.Classe : LireClasse(source, t)) == ressource) return true;
  }
  return false;
}

bool TMasqueCours::LieeAuFiltre2(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource) {
  // Filter 2 on a class or a part: a group is linked to it when it is one of the groups the
  // class or part is a component of (the same records of the components' table), read once for
  // every group asked (nothing is written while a mask is built).
  if (genre == GenreMoteurGroupe && (Genre2 == GenreMoteurClasse || Genre2 == GenreMoteurPartie)) {
    if (!GroupesLus2) {
      GroupesLus2 = true;
      const std::span<const std::uint32_t> groupes = source.GroupesDeComposante(Genre2, Ressource2);
      Groupes2.assign(groupes.begin(), groupes.end());
    }
    return std::ranges::find(Groupes2, ressource) != Groupes2.end();
  }
  if (genre != GenreMoteurSalle) return RessourcesLiees(source, genre, ressource, Genre2, Ressource2);
  if (!RacineLue2) {
    RacineLue2 = true;
    Racine2 = masqueGroupeRacine(source, Ressource2);
  }
  const std::uint32_t racine = masqueGroupeRacine(source, ressource);
  return (racine != 0 && racine == Racine2) || racine == Ressource2 || Racine2 == ressource;
}

void TMasqueCours::Decrire(ISourceCours& source, std::uint32_t cours, const TCoursMoteur& c, bool parFils,
                           bool propresDuPere) {
  TMotSemaines w = DomaineMasque & c.DomainePotentiel;
  if (PereAB && (parFils || c.Parente == ParenteFils)) {
    // A child of a father placed every week keeps the weeks of its own week kind.
    switch (c.Periode) {
      case PeriodeSemaineA: w &= Frequences[1]; break;
      case PeriodeSemaineB: w &= Frequences[2]; break;
      case PeriodeSemaineAB: w &= Frequences[0]; break;
      default: w = 0; break;
    }
  }
  const std::uint32_t premier = parFils ? c.Place : 0;
  if (w == 0 || premier >= Pas) {
    // A child left out: its relations, which the father's own leave out, are read if asked.
    if (parFils) FilsNonLus.push_back(cours);
    return;
  }
  const std::uint32_t dernier = std::min(premier + c.Duree, Pas) - 1;
  const auto [premiereLue, nombreLues] = RelationsLues(source, cours);
  const std::size_t premierCandidat = Candidats.size();
  for (std::uint32_t i = premiereLue; i < premiereLue + nombreLues; ++i) {
    // A copy: the father's questions may read a left-out child's relations into the readings.
    const TRelationLueMasque r = Relations.Lues[i];
    if (parFils) Tenues.push_back({r.Genre, false, r.Ressource, 0});
    const TMotSemaines v = r.Domaine & w;
    if (v == 0 || (propresDuPere && TenueParUnFils(source, r.Genre, r.Ressource))) continue;
    const bool present = Ressource1 == 0 || (r.Genre == Genre1 && r.Ressource == Ressource1) ||
                         (Genre1 == GenreMoteurClasse && r.Genre == GenreMoteurPartie &&
                          source.ClasseDePartie(r.Ressource) == Ressource1);
    if (present && premier <= dernier) Presents.push_back({premier, dernier, v});
    // The relation fills its weeks from its first step to its last if filter 2 keeps it,
    // written with the others once the course is read.
    if (r.Cours != 0 && premier <= dernier) {
      // Its class: that of an earlier relation of the same course with the same fill (the
      // fills of two courses differ by their course), a new one otherwise.
      const TRemplissage f{premier, dernier, static_cast<std::int32_t>(r.Cours), v};
      std::uint32_t classe = NombreClasses;
      for (std::size_t j = premierCandidat; j < Candidats.size(); ++j)
        if (Candidats[j].Remplissage == f) {
          classe = Candidats[j].Classe;
          break;
        }
      if (classe == NombreClasses) ++NombreClasses;
      Candidats.push_back({f, r.Genre, r.Ressource, classe});
    }
  }
}

}  // namespace brevanor
