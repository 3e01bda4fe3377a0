#include "engine/placement/AnalyseurSuperposition.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParcoursCousins.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
bool superpositionPlace(std::uint8_t etat) { return etat >= EC_Impose && etat <= EC_Pose; }
bool superpositionSubstitut(std::uint8_t statut) { return statut >= SC_Remplacement && statut <= SC_Permanence; }
// The thread's spare list of courses met: an analysis holds it while it lives, so that the next
// one reuses its room (an analysis made while another lives finds it taken and uses its own).
struct TSuperpositionReserve {
  std::vector<std::uint32_t> Liste;
  bool Prise = false;
};
TSuperpositionReserve& superpositionReserve() {
  thread_local TSuperpositionReserve reserve;
  return reserve;
}
}  // namespace

TAnalyseurSuperposition::TAnalyseurSuperposition(ISourceCours& source, TNetBase* base,
                                                 const TParametresGrilleMoteur& parametres, std::uint8_t options)
    : TAnalyseurSuperposition(source, base, parametres, options, TCours::NonPlace(base)) {}

TAnalyseurSuperposition::TAnalyseurSuperposition(ISourceCours& source, TNetBase* base,
                                                 const TParametresGrilleMoteur& parametres, std::uint8_t options,
                                                 std::uint32_t nonPlace)
    : Source(source),
      Base(base),
      TableCours(TCours::Table(base)),
      Parametres(parametres),
      Options(options),
      NonPlace(nonPlace) {
  TSuperpositionReserve& reserve = superpositionReserve();
  if (!reserve.Prise) {
    reserve.Prise = true;
    ReserveTenue = true;
    Collisions.swap(reserve.Liste);
    Collisions.clear();
  }
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() {
  if (!ReserveTenue) return;
  TSuperpositionReserve& reserve = superpositionReserve();
  Collisions.swap(reserve.Liste);
  reserve.Prise = false;
}

const TypeCours* TAnalyseurSuperposition::ArticleCours(std::uint32_t cours) const {
  return CoursEnPlace(TableCours, cours);
}

// Built into the noting of a cousin (NoterCollision), where every cousin placed and not of the
// family asks it: the sum and the bound made in line, as TCours::PlaceAvecPere makes them (a
// child's offset and its father's place, the father read where the course table holds it, none
// without a father's record; a normal teaching course's place held to the no-place, another's
// the sum cut to 32 bits), without a call for each cousin.
[[gnu::always_inline]] inline std::uint32_t TAnalyseurSuperposition::PlaceDe(const TypeCours& m) const {
  std::uint64_t place = m.Place;
  if (m.Parente == PC_CoursFils)
    if (const TypeCours* pere = ArticleCours(m.CoursPere)) place += pere->Place;
  if (m.StatutCours == SC_EnseignementNormal) place = std::min<std::uint64_t>(place, NonPlace);
  return static_cast<std::uint32_t>(place);
}

TMotSemaines TAnalyseurSuperposition::SemainesDePeriode(std::uint8_t periode) const {
  return Parametres.Frequences[periode == PS_SemaineA ? 1 : (periode == PS_SemaineB ? 2 : 0)];
}

bool TAnalyseurSuperposition::EstFilsDe(const TypeCours& m, std::uint32_t pere) const {
  return pere != 0 && m.Parente == PC_CoursFils && m.CoursPere == pere;
}

TypeGenes TAnalyseurSuperposition::Analyser(std::uint32_t cours, const TypeOccupation& occupation,
                                            TypeGenes masqueArret) {
  Collisions.clear();
  CoursModifies.clear();
  TableLue = TableCours != nullptr ? TableCours->Curseur() : nullptr;
  Resultat = 0;
  Arret = masqueArret;
  const TMotSemaines semaines = MotDe(occupation.Domaine) & SemainesDePeriode(occupation.Periode);
  const std::uint32_t pas = std::max<std::uint32_t>(1, Parametres.Dimensions.PlacesParJour);
  const std::uint64_t fin = std::uint64_t{occupation.Place} + occupation.Duree;
  if (fin > Parametres.Dimensions.NombrePlaces ||
      (occupation.Duree != 0 && occupation.Place / pas != (fin - 1) / pas)) {
    Resultat = GS_FinDeJour;
    if ((masqueArret & GS_FinDeJour) != 0) return Resultat;
  }
  const TypeCours* lu = ArticleCours(cours);
  if (lu == nullptr) return Resultat;
  const TypeCours& c = *lu;
  StatutAnalyse = c.StatutCours;
  if (c.Parente == PC_CoursPere) {
    AnalyserFils(cours, occupation.Place, occupation.Periode, semaines);
  } else if (c.Parente == PC_CoursFils && (Options & 1) != 0 && c.CoursPere != CoursPereIgnore) {
    const TypeCours* pere = ArticleCours(c.CoursPere);
    if (pere == nullptr || occupation.Place < c.Place) return Resultat | GS_FinDeJour;
    std::uint8_t periode = occupation.Periode;
    TMotSemaines w = semaines;
    if (pere->Periode == PS_SemaineAB) {
      periode = PS_SemaineAB;
      w = MotDe(SemainesDansPeriodes(Base, DomaineDe(w), pere->Calendrier));
    }
    AnalyserFils(c.CoursPere, occupation.Place - c.Place, periode, w);
  } else {
    CoursPereAnalyse = 0;
    PlacePere = NonPlace;
    AnalyserCours(cours, occupation.Place, occupation.Duree, semaines);
  }
  return Resultat;
}

std::vector<TRelationMoteur> RelationsSubstituees(ISourceCours& source, const TSubstitutionRessources& substitution,
                                                  std::uint32_t cours, std::uint8_t genre, TMotSemaines semaines) {
  std::vector<TRelationMoteur> sortie;
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return sortie;
  const TMotSemaines w = semaines & c.DomainePotentiel & MotAnnee;
  const TMotSemaines domaine = MotDe(substitution.Domaine);
  const std::span<const std::uint32_t> relations = source.RelationsDuCours(cours);
  for (const std::uint32_t numero : std::vector<std::uint32_t>(relations.begin(), relations.end())) {
    TRelationMoteur r;
    if (!source.LireRelation(numero, r) || (genre != GenresSubstitues && r.Genre != genre)) continue;
    const auto it = substitution.ParRelation.find(numero);
    if (it == substitution.ParRelation.end()) {
      if ((r.Domaine & w) != 0) sortie.push_back(TRelationMoteur{r.Numero, r.Cours, r.Genre, r.Ressource, r.Domaine & w, r.Matiere});
      continue;
    }
    // Outside the substitution's weeks the relation stays itself.
    if (const TMotSemaines hors = r.Domaine & w & ~domaine; hors != 0)
      sortie.push_back(TRelationMoteur{r.Numero, r.Cours, r.Genre, r.Ressource, hors, r.Matiere});
    // Each value with all the weeks that carry it, taken from the first week.
    TMotSemaines reste = w & domaine;
    for (std::int32_t s = 1; s <= 52 && reste != 0; ++s) {
      if ((reste >> s & 1) == 0) continue;
      const std::uint32_t v = it->second[static_cast<std::size_t>(s - 1)];
      TMotSemaines semainesV = 0;
      for (std::int32_t t = s; t <= 52; ++t)
        if ((reste >> t & 1) != 0 && it->second[static_cast<std::size_t>(t - 1)] == v) semainesV |= TMotSemaines{1} << t;
      reste &= ~semainesV;
      const TMotSemaines prises = v != 0 ? semainesV : semainesV & r.Domaine;
      if (prises != 0)
        sortie.push_back(TRelationMoteur{r.Numero, r.Cours, r.Genre, v != 0 ? v : r.Ressource, prises, r.Matiere});
    }
  }
  return sortie;
}

bool PourChaqueRessourceDuCoursSubstituee(ISourceCours& source, const TSubstitutionRessources& substitution,
                                          std::uint32_t cours, std::uint8_t genre, TMotSemaines semaines,
                                          const std::function<bool(const TRelationMoteur&)>& visite) {
  for (const TRelationMoteur& r : RelationsSubstituees(source, substitution, cours, genre, semaines))
    if (visite(r)) return true;
  return false;
}

bool PourChaqueCoursDeRessourceSubstituee(ISourceCours& source, const TSubstitutionRessources& substitution,
                                          std::uint8_t genre, std::uint32_t ressource, std::uint32_t statuts,
                                          TMotSemaines semaines,
                                          const std::function<bool(const TRelationMoteur&, TMotSemaines)>& visite) {
  // The relations of the resource and those whose vector may name it.
  std::vector<std::uint32_t> relations;
  const std::span<const std::uint32_t> propres = source.RelationsDeRessource(genre, ressource);
  relations.assign(propres.begin(), propres.end());
  for (const auto& [numero, valeurs] : substitution.ParRelation) relations.push_back(numero);
  std::ranges::sort(relations);
  relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
  for (const std::uint32_t numero : relations) {
    TRelationMoteur r;
    TCoursMoteur c;
    if (!source.LireRelation(numero, r) || r.Genre != genre || !source.LireCours(r.Cours, c)) continue;
    if (c.StatutCours >= 32 || (statuts >> c.StatutCours & 1) == 0) continue;
    TMotSemaines w = 0;
    for (const TRelationMoteur& x : RelationsSubstituees(source, substitution, r.Cours, genre, semaines))
      if (x.Numero == numero && x.Ressource == ressource) w |= x.Domaine;
    if (w != 0 && visite(r, w)) return true;
  }
  return false;
}

TMotSemaines DomaineRessourceDansCours(ISourceCours& source, const TSubstitutionRessources& substitution,
                                       std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return 0;
  const TMotSemaines domaine = MotDe(substitution.Domaine) & c.DomainePotentiel & MotAnnee;
  TMotSemaines sortie = 0;
  for (const TRelationMoteur& r : RelationsSubstituees(source, substitution, cours, genre, domaine))
    if (r.Ressource == ressource) sortie |= r.Domaine;
  return sortie & domaine;
}

std::int32_t TAnalyseurSuperposition::NombreSallesLibres(std::uint32_t cours, std::uint32_t groupe, TMotSemaines semaines,
                                                         bool plusGrand) {
  constexpr std::int32_t plusGrandEntier = std::numeric_limits<std::int32_t>::max();
  TCoursMoteur c;
  if (!Source.LireCours(cours, c)) return 0;
  const auto nombreSalles = static_cast<std::int32_t>(Source.NombreSimultane(GenreMoteurSalle, groupe));
  if (c.Parente == ParentePere) {
    std::int32_t v = plusGrand ? 0 : plusGrandEntier;
    const std::span<const std::uint32_t> fils = Source.CoursFils(cours);
    for (const std::uint32_t f : std::vector<std::uint32_t>(fils.begin(), fils.end())) {
      TCoursMoteur lu;
      // A damaged base's father among its children is not walked again.
      if (f == cours || !Source.LireCours(f, lu) || lu.Parente == ParentePere) continue;
      const std::int32_t n = NombreSallesLibres(f, groupe, semaines, false);
      if (plusGrand) {
        v = std::max(v, n);
        if (v >= nombreSalles) break;
      } else {
        v = std::min(v, n);
        if (v <= 0) break;
      }
    }
    return v;
  }
  // The course's place on the grid (a child's after its father's).
  std::uint64_t place = c.Place;
  if (c.Parente == ParenteFils) {
    TCoursMoteur pere;
    if (c.CoursPere == cours || !Source.LireCours(c.CoursPere, pere)) return nombreSalles;
    place += pere.Place;
  }
  const TMotSemaines w = semaines & c.DomaineCours & MotAnnee;
  if (w == 0 || c.Duree == 0) return std::max(nombreSalles, 0);
  std::int32_t resultat = plusGrandEntier;
  std::set<std::uint32_t> groupesVus;
  for (std::uint32_t g = groupe; g != 0 && groupesVus.insert(g).second; g = Source.GroupeDeSalle(g)) {
    const auto n = static_cast<std::int32_t>(Source.NombreSimultane(GenreMoteurSalle, g));
    // The group and the rooms under it, groups of groups walked once each.
    std::vector<std::uint32_t> salles{g};
    std::set<std::uint32_t> vues{g};
    for (std::size_t i = 0; i < salles.size(); ++i) {
      const std::span<const std::uint32_t> dessous = Source.SallesDuGroupe(salles[i]);
      for (const std::uint32_t x : std::vector<std::uint32_t>(dessous.begin(), dessous.end()))
        if (vues.insert(x).second) salles.push_back(x);
    }
    // Per step of the course and week, the rooms of the group the placed courses take.
    std::vector<std::array<std::int32_t, 53>> comptes(c.Duree, std::array<std::int32_t, 53>{});
    for (const std::uint32_t salle : salles) {
      const std::span<const std::uint32_t> relations = Source.RelationsDeRessource(GenreMoteurSalle, salle);
      for (const std::uint32_t numero : std::vector<std::uint32_t>(relations.begin(), relations.end())) {
        TRelationMoteur r;
        TCoursMoteur m;
        if (!Source.LireRelation(numero, r) || !Source.LireCours(r.Cours, m) || m.Parente == ParentePere) continue;
        std::uint64_t debut = m.Place;
        if (m.Parente == ParenteFils) {
          TCoursMoteur pere;
          if (m.CoursPere == r.Cours || !Source.LireCours(m.CoursPere, pere) || !pere.EstPlace()) continue;
          debut += pere.Place;
        } else if (!m.EstPlace()) {
          continue;
        }
        TMotSemaines semainesM = r.Domaine & m.DomaineCours & w;
        if (m.Periode <= PeriodeSemaineB) semainesM &= SemainesDePeriode(m.Periode);
        if (semainesM == 0) continue;
        const std::uint64_t a = std::max(debut, place), b = std::min(debut + m.Duree, place + c.Duree);
        for (std::uint64_t k = a; k < b; ++k)
          PourChaqueSemaine(semainesM, [&](std::int32_t s) { ++comptes[k - place][static_cast<std::size_t>(s)]; });
      }
    }
    for (std::uint32_t k = 0; k < c.Duree; ++k)
      PourChaqueSemaine(w, [&](std::int32_t s) { resultat = std::min(resultat, n - comptes[k][static_cast<std::size_t>(s)]); });
    if (resultat <= 0) return 0;
  }
  return resultat == plusGrandEntier ? std::max(nombreSalles, 0) : resultat;
}

void TAnalyseurSuperposition::AnalyserFils(std::uint32_t pere, std::uint32_t place, std::uint8_t periode,
                                           TMotSemaines semaines) {
  CoursPereAnalyse = pere;
  PlacePere = place;
  for (std::uint32_t fils : Source.CoursFils(pere)) {
    const TypeCours* f = ArticleCours(fils);
    if (f == nullptr) continue;
    const std::uint8_t p = periode == PS_SemaineAB ? f->Periode : periode;
    AnalyserCours(fils, place + f->Place, f->Duree, semaines & SemainesDePeriode(p));
    if ((Resultat & Arret) != 0) return;
  }
  // The resources of the father that none of its children holds, over its whole length.
  if (const TypeCours* p = ArticleCours(pere)) AnalyserCours(pere, place, p->Duree, semaines, true);
}

void TAnalyseurSuperposition::AnalyserCours(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                            TMotSemaines semaines, bool propresDuPere) {
  TCoursMoteur c;
  Source.LireCours(cours, c);
  Cours = cours;
  PereDuCours = c.CoursPere;
  Place = place;
  Duree = duree;
  FinOccupation = std::uint64_t{place} + duree;
  Domaine = semaines;
  DomaineNouveau = semaines & ~c.DomaineCours;
  Groupes.clear();
  if (semaines == 0 || duree == 0) return;
  // With a substitution, the course's resources as it gives them (none read otherwise: no
  // allocation on the analysis's ordinary path).
  std::vector<TRelationMoteur> substituees;
  if (Substitution != nullptr) substituees = RelationsSubstituees(Source, *Substitution, cours, GenresSubstitues, semaines);
  // The room groups of several rooms above the course's rooms.
  const auto noterGroupes = [&](const TRelationMoteur& r) {
    if (r.Genre != GenreMoteurSalle || (r.Domaine & semaines) == 0) return;
    if (propresDuPere && RessourceTenueParUnFils(Source, cours, r.Genre, r.Ressource)) return;
    std::uint32_t g = r.Ressource;
    for (int niveau = 0; g != 0 && niveau < 16; ++niveau, g = Source.GroupeDeSalle(g)) {
      const std::uint32_t n = Source.NombreSimultane(GenreMoteurSalle, g);
      if (n <= 1 || std::any_of(Groupes.begin(), Groupes.end(), [&](const auto& x) { return x.Groupe == g; })) continue;
      Groupes.push_back({g, n, {}});
    }
  };
  if (Substitution != nullptr) {
    for (const TRelationMoteur& r : substituees) noterGroupes(r);
  } else {
    for (std::uint32_t numero : Source.RelationsDuCours(cours)) {
      TRelationMoteur r;
      if (Source.LireRelation(numero, r)) noterGroupes(r);
    }
  }
  // The cousins of the course's resources (a father's own ones only), walked with the noting
  // in line; the noting writes no table. Where the walk takes the records from the cell of the
  // analysis's own table, every cousin's record is found there (the cell is not written while
  // the walk lasts), and the noting takes it without testing its table.
  TOccupationsEnReserve occupations;
  if (Substitution != nullptr)
    OccupationsDesRelations(Source, cours, semaines, !Groupes.empty(), substituees, occupations.Occupations(),
                            propresDuPere);
  else if (OccupationsGardees != nullptr && !propresDuPere)
    OccupationsGardees->Lire(Source, cours, semaines, !Groupes.empty(), occupations.Occupations());
  else
    OccupationsDuCours(Source, cours, semaines, !Groupes.empty(), occupations.Occupations(), propresDuPere);
  const ISourceCours::TStatutsEnPlace enPlace = Source.StatutsEnPlace();
  const bool arrete =
      enPlace.Cellule != nullptr && *enPlace.Cellule == TableLue
          ? ParcourirCousinsDesOccupations<true>(Source, cours, semaines, occupations.Occupations(), Options,
                                                 [this](const TCousin& cousin) { return NoterCollision<true>(cousin); })
          : ParcourirCousinsDesOccupations<true>(Source, cours, semaines, occupations.Occupations(), Options,
                                                 [this](const TCousin& cousin) { return NoterCollision<false>(cousin); });
  if (arrete) return;
  for (std::size_t g = 0; g < Groupes.size(); ++g) {
    Resultat |= VerifierGroupe(g);
    if ((Resultat & Arret) != 0) return;
  }
}

void TAnalyseurSuperposition::NoterOccupationGroupe(std::uint32_t numero, const TypeCours& m, std::uint32_t place,
                                                    std::uint32_t salle, TMotSemaines semaines) {
  const std::uint32_t cle = m.Parente == PC_CoursFils ? m.CoursPere : numero;
  for (TGroupeSalles& groupe : Groupes) {
    bool tient = false;
    std::uint32_t g = salle;
    for (int niveau = 0; g != 0 && niveau < 16 && !tient; ++niveau, g = Source.GroupeDeSalle(g)) tient = g == groupe.Groupe;
    if (!tient) continue;
    auto it = std::find_if(groupe.Occurrences.begin(), groupe.Occurrences.end(),
                           [&](const TOccurrences& o) { return o.Cours == cle; });
    if (it == groupe.Occurrences.end()) {
      groupe.Occurrences.push_back({cle, 0, superpositionSubstitut(m.StatutCours),
                                    std::vector<std::array<std::uint16_t, 53>>(Duree, std::array<std::uint16_t, 53>{})});
      it = groupe.Occurrences.end() - 1;
    }
    it->Genes |= GenesDuCours(m, semaines);
    const std::uint64_t debut = std::max<std::uint64_t>(place, Place);
    const std::uint64_t fin = std::min<std::uint64_t>(std::uint64_t{place} + m.Duree, std::uint64_t{Place} + Duree);
    for (std::uint64_t k = debut; k < fin; ++k)
      PourChaqueSemaine(semaines, [&](std::int32_t s) { ++it->ParPas[k - Place][static_cast<std::size_t>(s)]; });
  }
}

// The group stays within its rooms when the courses that may give way leave it: the fixed
// ones (a kind of the stop set, the analysed course and its father) count whole, and each
// other course keeps its rooms while they remain, else it is to be moved.
TypeGenes TAnalyseurSuperposition::VerifierGroupe(std::size_t indice) {
  TGroupeSalles& groupe = Groupes[indice];
  const auto enCollision = [&](std::uint32_t c) { return std::binary_search(Collisions.begin(), Collisions.end(), c); };
  std::vector<std::array<std::int32_t, 53>> total(Duree, std::array<std::int32_t, 53>{});
  for (const TOccurrences& o : groupe.Occurrences)
    if (!enCollision(o.Cours))
      for (std::uint32_t k = 0; k < Duree; ++k)
        for (std::size_t s = 1; s <= 52; ++s) total[k][s] += o.ParPas[k][s];
  const auto depasse = [&](const std::vector<std::array<std::int32_t, 53>>& v, std::int32_t n) {
    for (std::uint32_t k = 0; k < Duree; ++k)
      for (std::size_t s = 1; s <= 52; ++s)
        if (v[k][s] > n) return true;
    return false;
  };
  const auto n = static_cast<std::int32_t>(groupe.NombreSalles);
  if (!depasse(total, n)) return 0;
  TCoursMoteur analyse;
  Source.LireCours(Cours, analyse);
  const auto fixe = [&](const TOccurrences& o) {
    return (o.Genes & Arret) != 0 || o.Cours == Cours || o.Cours == CoursPereAnalyse ||
           (analyse.CoursPere != 0 && o.Cours == analyse.CoursPere);
  };
  std::vector<std::array<std::int32_t, 53>> reste(Duree, std::array<std::int32_t, 53>{});
  TypeGenes k = 0;
  for (const TOccurrences& o : groupe.Occurrences) {
    if (!fixe(o)) continue;
    k |= o.Genes;
    for (std::uint32_t p = 0; p < Duree; ++p)
      for (std::size_t s = 1; s <= 52; ++s) reste[p][s] += o.ParPas[p][s];
  }
  if (depasse(reste, n)) return k | GS_Bloquant;
  TypeGenes reponse = 0;
  std::vector<std::uint32_t> aDeplacer;
  for (const TOccurrences& o : groupe.Occurrences) {
    if (fixe(o)) continue;
    bool tient = !(o.Substitut && StatutAnalyse == SC_EnseignementNormal);
    for (std::uint32_t p = 0; p < Duree && tient; ++p)
      for (std::size_t s = 1; s <= 52 && tient; ++s) tient = reste[p][s] + o.ParPas[p][s] <= n;
    if (tient) {
      for (std::uint32_t p = 0; p < Duree; ++p)
        for (std::size_t s = 1; s <= 52; ++s) reste[p][s] += o.ParPas[p][s];
      continue;
    }
    aDeplacer.push_back(o.Cours);
    reponse |= o.Genes | (o.Substitut ? GS_Substitut : GS_PlaceNormalement);
  }
  for (std::uint32_t c : aDeplacer) {
    const auto it = std::lower_bound(Collisions.begin(), Collisions.end(), c);
    if (it == Collisions.end() || *it != c) Collisions.insert(it, c);
  }
  return reponse;
}

// Built into the walk of the cousins (AnalyserCours), its one caller.
template <bool MemeTable>
[[gnu::always_inline]] inline bool TAnalyseurSuperposition::NoterCollision(const TCousin& cousin) {
  // The record the walk found where the analyser's course table holds it, else looked up (no
  // table on either side: no record either way).
  const TypeCours* lu = MemeTable || cousin.TableArticle == TableLue ? static_cast<const TypeCours*>(cousin.Article)
                                                                     : ArticleCours(cousin.Cours);
  if (lu == nullptr) return false;
  const TypeCours& m = *lu;
  // A simple course other than the analysed one (its father field names itself) is of no
  // family: placed, it is met where its own place (held to the no-place for a normal teaching
  // course) crosses the occupation's, as the tests below find it; not placed, never.
  if (m.Parente == PC_CoursSimple && m.CoursPere != Cours) {
    if (!superpositionPlace(m.Etat) || cousin.Cours == CoursIgnore) return false;
    const std::uint32_t p = m.StatutCours == SC_EnseignementNormal ? std::min(m.Place, NonPlace) : m.Place;
    if (p >= FinOccupation || std::uint64_t{Place} >= std::uint64_t{p} + m.Duree) return false;
    return NoterCollisionSurPlace({cousin.Genre, cousin.Ressource, cousin.Cours, cousin.Semaines}, m, p, false);
  }
  // A course not placed that is no child and whose father field is not the analysed course is
  // of no family: every test below leaves it without a note, so it leaves first (the course
  // borrowed from as well, which leaves without a note either way).
  if (!superpositionPlace(m.Etat) && m.Parente != PC_CoursFils && m.CoursPere != Cours) return false;
  if (cousin.Cours == CoursIgnore) return false;
  std::uint32_t p = 0;
  bool famille = false;
  if (EstFilsDe(m, CoursPereAnalyse)) {
    p = m.Place + PlacePere;
    famille = true;
  } else if (m.CoursPere == Cours) {
    p = Place;
    famille = true;
  } else if (superpositionPlace(m.Etat) || !EstFilsDe(m, CoursPereIgnore)) {
    if (!superpositionPlace(m.Etat)) return false;
    if (EstFilsDe(m, CoursPereIgnore) && !superpositionPlace(TCours::GetEtat(Base, CoursPereIgnore))) return false;
    p = PlaceDe(m);
  } else {
    p = m.Place;
    famille = true;
  }
  if (std::uint64_t{p} >= FinOccupation || std::uint64_t{Place} >= std::uint64_t{p} + m.Duree) return false;
  return NoterCollisionSurPlace({cousin.Genre, cousin.Ressource, cousin.Cours, cousin.Semaines}, m, p, famille);
}

bool TAnalyseurSuperposition::NoterCollisionSurPlace(const TCousinSurPlace& cousin, const TypeCours& m,
                                                     std::uint32_t p, bool famille) {
  // A father stands in the way only through its own resources; its children hold the others
  // (asked once the father is found over the place, as any answer above leaves it out).
  if (m.Parente == PC_CoursPere &&
      (cousin.Cours == CoursPereAnalyse || cousin.Cours == CoursPereIgnore || cousin.Cours == Cours ||
       cousin.Cours == PereDuCours ||
       RessourceTenueParUnFils(Source, cousin.Cours, cousin.Genre, cousin.Ressource)))
    return false;
  TMotSemaines w = cousin.Semaines & Domaine;
  if (superpositionSubstitut(StatutAnalyse) && m.StatutCours == SC_EnseignementNormal && Base->Contexte() != nullptr) {
    const TMotSemaines modifiees =
        w & MotDe(TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero()).DomaineModifieCours(cousin.Cours));
    w &= ~modifiees;
    if (modifiees != 0) {
      auto it = std::find_if(CoursModifies.begin(), CoursModifies.end(),
                             [&](const auto& e) { return e.first == cousin.Cours; });
      if (it == CoursModifies.end())
        CoursModifies.emplace_back(cousin.Cours, DomaineDe(modifiees));
      else
        it->second = it->second | DomaineDe(modifiees);
    }
    if (w == 0) return false;
  }
  w &= famille ? MotDe(m.DomainePotentiel) : MotDe(m.DomaineCours);
  if (m.Periode <= PS_SemaineB) w &= SemainesDePeriode(m.Periode);
  if (w == 0) return false;
  bool compte = true;
  if (cousin.Genre == GenreMoteurProfesseur) {
    compte = cousin.Ressource != 0;
  } else if (cousin.Genre == GenreMoteurSalle) {
    compte = Source.NombreSimultane(GenreMoteurSalle, cousin.Ressource) <= 1;
    if (compte) {
      // Only a room the analysed course itself has on those weeks.
      const TMotSemaines voulues = (w & DomaineNouveau) != 0 ? MotAnnee : w;
      compte = false;
      if (Substitution != nullptr) {
        compte = (DomaineRessourceDansCours(Source, *Substitution, GenreMoteurSalle, cousin.Ressource, Cours) & voulues) != 0;
      } else {
        for (std::uint32_t numero : Source.RelationsDuCours(Cours)) {
          TRelationMoteur r;
          if (Source.LireRelation(numero, r) && r.Genre == GenreMoteurSalle && r.Ressource == cousin.Ressource &&
              (r.Domaine & voulues) != 0) {
            compte = true;
            break;
          }
        }
      }
    }
  }
  if ((!famille || EstFilsDe(m, CoursPereIgnore)) && compte)
    NoterCoursEnCollision(cousin.Cours, m, w);
  else if (cousin.Genre == GenreMoteurSalle && !Groupes.empty())
    NoterOccupationGroupe(cousin.Cours, m, p, cousin.Ressource, w);
  return (Resultat & Arret) != 0;
}

void TAnalyseurSuperposition::NoterCoursEnCollision(std::uint32_t numero, const TypeCours& m,
                                                    TMotSemaines semaines) {
  if (EstFilsDe(m, CoursPereAnalyse) || EstFilsDe(m, Cours) || numero == Cours) return;
  const auto it = std::lower_bound(Collisions.begin(), Collisions.end(), numero);
  if (it == Collisions.end() || *it != numero) Collisions.insert(it, numero);
  Resultat |= GS_Collision | GenesDuCours(m, semaines);
}

TypeGenes TAnalyseurSuperposition::GenesDuCours(const TypeCours& m, TMotSemaines semaines) {
  TypeGenes g = 0;
  if (m.Etat == EC_Impose) g |= GS_Impose;
  if (m.Etat == EC_ToujoursPose) g |= GS_ToujoursPose;
  const TMotSemaines clotures = MotDe(TCours::SemainesCloturees(Base, m));
  if ((semaines & clotures) != 0 || (m.Fractionnable == 0 && (MotDe(m.DomaineCours) & clotures) != 0))
    g |= GS_Calendrier;
  if (ResteInvalide(m, semaines)) g |= GS_HorsPotentiel;
  if (superpositionSubstitut(m.StatutCours)) {
    g |= GS_Substitut;
  } else if (m.StatutCours == SC_EnseignementNormal) {
    if (superpositionPlace(m.Etat)) g |= GS_PlaceNormalement;
    if (EstFilsDe(m, CoursPereIgnore)) g |= GS_Fils;
  }
  return g;
}

bool TAnalyseurSuperposition::ResteInvalide(const TypeCours& m, TMotSemaines semaines) {
  // The father placed every week whose fortnight children would keep weeks of one fortnight
  // only, opposite to one of them.
  const TypeCours* pere = m.Parente == PC_CoursFils ? ArticleCours(m.CoursPere) : nullptr;
  if (pere == nullptr) return false;
  if (pere->Periode != PS_SemaineAB || !superpositionPlace(pere->Etat)) return false;
  const TMotSemaines reste = MotDe(pere->DomainePotentiel) & ~semaines & MotAnnee;
  if (reste == 0) return false;
  for (std::uint32_t fils : Source.CoursFils(m.CoursPere)) {
    const TypeCours* f = ArticleCours(fils);
    if (f == nullptr || f->Periode > PS_SemaineB) continue;
    if ((reste & SemainesDePeriode(f->Periode)) == 0) return true;
  }
  return false;
}

}  // namespace brevanor
