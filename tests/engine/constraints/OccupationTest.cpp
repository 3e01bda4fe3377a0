#include <gtest/gtest.h>

#include "engine/OutilsEcole.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ZoKAnnuel.h"

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace brevanor;

namespace {
TCoursMoteur occupationCours(std::uint32_t place, std::uint32_t duree, std::uint8_t statut = StatutEnseignement) {
  TCoursMoteur c;
  c.Place = place;
  c.Duree = duree;
  c.Etat = EtatPose;
  c.Periode = PeriodeSemaineAB;
  c.StatutCours = statut;
  c.DomaineCours = MotAnnee;
  return c;
}
// Availabilities by owner.
struct TDisposEssai : ISourceDisponibilites {
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TDisponibiliteMoteur>> Par;
  void Disponibilites(std::uint8_t genre, std::uint32_t numero, std::vector<TDisponibiliteMoteur>& liste) override {
    const auto it = Par.find({genre, numero});
    if (it != Par.end()) liste.insert(liste.end(), it->second.begin(), it->second.end());
  }
};
}  // namespace

TEST(OccupationFractions, SimplifierEtOperations) {
  struct {
    std::int64_t N, D, AttenduN, AttenduD;
  } const cas[] = {{4, -6, -2, 3}, {0, 5, 0, 1}, {6, 0, 1, 0}, {9, 3, 3, 1}, {7, 5, 7, 5}};
  for (const auto& c : cas) EXPECT_EQ(Simplifier({c.N, c.D}), (TypeFraction{c.AttenduN, c.AttenduD})) << c.N << "/" << c.D;
  EXPECT_EQ(AjouterFractions({1, 2}, {1, 3}), (TypeFraction{5, 6}));
  EXPECT_EQ(DiviserFractions({1, 2}, {3, 4}), (TypeFraction{2, 3}));
  EXPECT_EQ(PGCD(0, 5), 5);
}

TEST(OccupationStatistiques, DureesEtScore) {
  TypeStatistiquesRessource s;
  AjouterDuree(s, 0, 2);
  EXPECT_EQ(s, TypeStatistiquesRessource{});
  AjouterDuree(s, 1, 2);
  EXPECT_EQ(s.NombreAuPlusDemiHeure, 1u);
  AjouterDuree(s, 2, 2);
  EXPECT_EQ(s.NombreAuPlusUneHeure, 1u);
  EXPECT_EQ(s.NombrePlusDemiHeure, 1u);
  ViderStatistiques(s);
  AjouterDuree(s, 3, 2);
  EXPECT_EQ(s.NombrePlusUneHeure, 1u);
  EXPECT_EQ(s.NombrePlusDemiHeure, 1u);
  EXPECT_EQ(s.TotalHeuresEntieres, 2u);
  EXPECT_EQ(s.TotalReste, 1u);
  s.MesureC = 4;
  s.NombreSemaines = 2;
  s.MesureE = 5;
  // (3 x 1 + 2 x 4) x 100 / 3 = 366, then (5 div 2) x 20 = 40.
  EXPECT_EQ(ScoreStatistiques(s, {2, 1, 0, 0, true, false}, 10, 20), 366u + 40u);
  EXPECT_EQ(ScoreStatistiques(s, {}, 10, 20), 0u);
}

TEST(OccupationCousins, StatutsEtGroupes) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.AjouterPartie(classe);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurClasse, classe);
  const std::uint32_t normal = e.AjouterCours(occupationCours(1, 1));
  e.Lier(normal, GenreMoteurClasse, classe);
  const std::uint32_t annule = e.AjouterCours(occupationCours(2, 1, StatutAnnule));
  e.Lier(annule, GenreMoteurPartie, partie);
  const std::uint32_t conseil = e.AjouterCours(occupationCours(3, 1, StatutConseil));
  e.Lier(conseil, GenreMoteurPartie, partie);
  const std::uint32_t deGroupe = e.AjouterCours(occupationCours(4, 1));
  e.Lier(deGroupe, GenreMoteurGroupe, groupe);
  for (auto [statuts, attendus] : {std::pair{StatutsEnseignement, std::vector<std::uint32_t>{normal}},
                                   {StatutsParSemaine, std::vector<std::uint32_t>{normal, annule}}}) {
    std::vector<std::uint32_t> cours;
    CollecterCousinsDeRessource(e, GenreMoteurClasse, classe, statuts, MotAnnee, nullptr, cours, false, false);
    EXPECT_EQ(cours, attendus) << int(statuts);
  }
  // From the group: its component class is walked, never the group itself.
  std::vector<std::uint32_t> cours;
  CollecterCousinsDeRessource(e, GenreMoteurGroupe, groupe, StatutsParSemaine, MotAnnee, nullptr, cours, false, false);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{normal}));
  // Over 2 weeks, a course of 1 step every week loads 2 x 2 x 1 over 2 x 2: 1. The class
  // counts each of its three courses once (its own, then its part's with the part's single
  // simultaneity); the part, its own and its class's.
  EXPECT_EQ(ChargeRessource(e, MotSemaine(3) | MotSemaine(4), GenreMoteurClasse, classe, false), (TypeFraction{3, 1}));
  EXPECT_EQ(ChargeRessource(e, MotSemaine(3) | MotSemaine(4), GenreMoteurPartie, partie, true), (TypeFraction{3, 1}));
}

TEST(OccupationCharge, PartiesSimultanees) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(classe), b = e.AjouterPartie(classe);
  for (auto [genre, numero] : {std::pair{GenreMoteurClasse, classe}, {GenreMoteurPartie, a}, {GenreMoteurPartie, b}})
    e.Lier(e.AjouterCours(occupationCours(numero, 1)), genre, numero);
  TCoursMoteur pere = occupationCours(8, 3);
  pere.Parente = ParentePere;
  e.Lier(e.AjouterCours(pere), GenreMoteurClasse, classe);  // a father course loads nothing
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(4);
  // Two parts that may run together share the class's time: 1 + 1 / 2 + 1 / 2.
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurClasse, classe, false), (TypeFraction{2, 1}));
  // A part: its own course and its class's, never the other part's.
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurPartie, a, false), (TypeFraction{2, 1}));
  // Linked (sharing pupils), each part weighs once; part a now walks b's course too.
  e.LierParties(a, b);
  e.LierParties(b, a);
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurClasse, classe, false), (TypeFraction{3, 1}));
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurPartie, a, false), (TypeFraction{3, 1}));
}

// Each part counts the parts not linked from it that may run beside it: among them, the one
// linked (either way) to the most others is taken out until none is linked. Five parts, 0 linked
// to 1 one way only, 2, 3 and 4 a chain linked both ways.
TEST(OccupationCharge, SimultaneitesDesPartiesRetireLesPlusLiees) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  std::vector<std::uint32_t> p;
  for (int k = 0; k < 5; ++k) p.push_back(e.AjouterPartie(classe));
  e.LierParties(p[0], p[1]);
  for (auto [a, b] : {std::pair{2, 3}, {3, 2}, {3, 4}, {4, 3}}) e.LierParties(p[a], p[b]);
  // 0: {2, 3, 4} less 3; 1: {0, 2, 3, 4} less 3; 2: {0, 1, 4} less 0; 3: {0, 1} less 0;
  // 4: {0, 1, 2} less 0.
  EXPECT_EQ(SimultaneitesParties(e, p), (std::vector<std::uint32_t>{3, 4, 3, 2, 3}));
  // Asked in the other order, each part keeps its count.
  const std::vector<std::uint32_t> inverse(p.rbegin(), p.rend());
  EXPECT_EQ(SimultaneitesParties(e, inverse), (std::vector<std::uint32_t>{3, 2, 3, 4, 3}));
}

// On random links among up to eleven parts, many with equal numbers of links, each count is
// the one the taking out above gives, counted again after each part taken out.
TEST(OccupationCharge, SimultaneitesDesPartiesCommeLeRetraitRecompteAChaqueFois) {
  std::mt19937 aleatoire(7);
  for (int essai = 0; essai < 60; ++essai) {
    essai::TEcole e;
    const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
    const std::size_t n = 1 + aleatoire() % 11;
    std::vector<std::uint32_t> p;
    for (std::size_t k = 0; k < n; ++k) p.push_back(e.AjouterPartie(classe));
    std::vector<std::vector<bool>> lie(n, std::vector<bool>(n, false));
    const unsigned densite = 1 + aleatoire() % 4;  // in eight
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b)
        if (a != b && aleatoire() % 8 < densite) {
          e.LierParties(p[a], p[b]);
          lie[a][b] = true;
        }
    std::vector<std::uint32_t> attendus;
    for (std::size_t k = 0; k < n; ++k) {
      std::vector<std::size_t> restes;
      for (std::size_t q = 0; q < n; ++q)
        if (q != k && !lie[k][q]) restes.push_back(q);
      for (;;) {
        std::size_t meilleur = 0, liensMax = 0;
        for (std::size_t i = 0; i < restes.size(); ++i) {
          std::size_t liens = 0;
          for (std::size_t j = 0; j < restes.size(); ++j)
            if (i != j && (lie[restes[i]][restes[j]] || lie[restes[j]][restes[i]])) ++liens;
          if (liens > liensMax) {
            liensMax = liens;
            meilleur = i;
          }
        }
        if (liensMax == 0) break;
        restes.erase(restes.begin() + static_cast<std::ptrdiff_t>(meilleur));
      }
      attendus.push_back(1 + static_cast<std::uint32_t>(restes.size()));
    }
    EXPECT_EQ(SimultaneitesParties(e, p), attendus) << "essai " << essai << ", " << n << " parties";
  }
}

// A group of two parts of a class, a third part of another class and the other class itself:
// its own course, then each component's own courses (the group's counted once) over the
// components that may run beside it. The parts of one class share no pupils unless linked; a
// class shares them with its parts.
TEST(OccupationCharge, ComposantesSimultaneesDUnGroupe) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(classe), b = e.AjouterPartie(classe);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurPartie, a);
  e.AjouterComposante(groupe, GenreMoteurPartie, b);
  // The group's course holds its parts too, as the timetable gives it.
  const std::uint32_t duGroupe = e.AjouterCours(occupationCours(0, 1));
  for (auto [genre, numero] : {std::pair{GenreMoteurGroupe, groupe}, {GenreMoteurPartie, a}, {GenreMoteurPartie, b}})
    e.Lier(duGroupe, genre, numero);
  e.Lier(e.AjouterCours(occupationCours(1, 2)), GenreMoteurPartie, a);
  e.Lier(e.AjouterCours(occupationCours(1, 2)), GenreMoteurPartie, b);
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(4);
  // 1 + 2 / 2 + 2 / 2, where the parts' loads added up would give 5.
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurGroupe, groupe, false), (TypeFraction{3, 1}));
  // Linked parts never run together: each weighs whole.
  e.LierParties(a, b);
  e.LierParties(b, a);
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurGroupe, groupe, false), (TypeFraction{5, 1}));
  // The parts' class joins the group: it shares pupils with both parts and has no course of
  // its own, so nothing changes.
  e.AjouterComposante(groupe, GenreMoteurClasse, classe);
  EXPECT_EQ(ChargeRessource(e, semaines, GenreMoteurGroupe, groupe, false), (TypeFraction{5, 1}));
}

TEST(OccupationCousins, ParLesRessourcesDuCours) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur, 2);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(classe), b = e.AjouterPartie(classe);
  TCoursMoteur evalue = occupationCours(0, 1);
  evalue.DomainePotentiel = evalue.DomaineCours = MotAnnee & ((TMotSemaines{1} << 11) - 1);  // weeks 1 to 10
  const std::uint32_t cours = e.AjouterCours(evalue);
  e.Lier(cours, GenreMoteurProfesseur, prof);
  e.Lier(cours, GenreMoteurPartie, a);
  const std::uint32_t duProf = e.AjouterCours(occupationCours(2, 1));
  e.Lier(duProf, GenreMoteurProfesseur, prof);
  const std::uint32_t deLaClasse = e.AjouterCours(occupationCours(3, 1));
  e.Lier(deLaClasse, GenreMoteurClasse, classe);
  e.Lier(e.AjouterCours(occupationCours(4, 1)), GenreMoteurPartie, b);
  const std::uint32_t annule = e.AjouterCours(occupationCours(5, 1, StatutAnnule));
  e.Lier(annule, GenreMoteurPartie, a);
  const TMotSemaines semaines = MotAnnee & ((TMotSemaines{1} << 21) - 1);  // weeks 1 to 20
  for (auto [statuts, attendus] : {std::pair{StatutsEnseignement, std::vector{cours, duProf, deLaClasse}},
                                   {StatutsParSemaine, std::vector{cours, duProf, deLaClasse, annule}}}) {
    std::vector<std::uint32_t> liste;
    CollecterCousinsDuCours(e, cours, statuts, semaines, nullptr, liste, false, false);
    EXPECT_EQ(liste, attendus) << int(statuts);
  }
  std::vector<std::uint32_t> places;
  CollecterCousinsDuCours(e, cours, StatutsEnseignement, semaines, CoursNonPereSurSemainesPotentielles, places, false,
                          false);
  EXPECT_EQ(places.size(), 3u);
  // The resources met, with their weeks and simultaneous counts; the walk's weeks are those
  // outside the course's potential weeks joined with the relation's weeks asked.
  TOccupationsCousins occupations;
  OccupationsDuCours(e, cours, semaines, false, occupations);
  EXPECT_EQ(occupations[GenreMoteurProfesseur].at(prof).NombreSimultane, 2u);
  EXPECT_EQ(occupations[GenreMoteurClasse].at(classe).Semaines, semaines);
  EXPECT_EQ(occupations[GenreMoteurPartie].count(b), 0u);
  bool arrete = false;
  EXPECT_TRUE(ParcourirCousinsDuCours(e, cours, semaines, StatutsEnseignement, false, [&](const TCousin& c) {
    EXPECT_EQ(c.Semaines, semaines);
    arrete = c.Cours == duProf;
    return arrete;
  }));
  EXPECT_TRUE(arrete);
}

// The occupations of a course are those its relations' links walks give: each resource met
// with the weeks of every relation that reaches it and its simultaneous count (a teacher's or
// room's, else 1). The course holds a teacher of two at once through two relations on weeks of
// their own, another teacher, a teacher number that does not exist, a part of a class with a
// linked part, a group of a part and a teacher, and a room of a room group; for the whole year
// and two weeks, without and with the room groups.
TEST(OccupationCousins, LesOccupationsSontCellesDesParcoursDesLiens) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur, 2);
  const std::uint32_t autreProf = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(classe), b = e.AjouterPartie(classe);
  e.LierParties(a, b);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurPartie, b);
  e.AjouterComposante(groupe, GenreMoteurProfesseur, autreProf);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle), voisine = e.AjouterRessource(GenreMoteurSalle);
  const std::uint32_t salles = e.AjouterRessource(GenreMoteurSalle, 2);
  e.MettreDansGroupe(salle, salles);
  e.MettreDansGroupe(voisine, salles);
  TCoursMoteur evalue = occupationCours(0, 1);
  evalue.DomainePotentiel = evalue.DomaineCours = essai::SemainesDe(1, 10);
  const std::uint32_t cours = e.AjouterCours(evalue);
  e.Lier(cours, GenreMoteurProfesseur, prof, essai::SemainesDe(1, 4));
  e.Lier(cours, GenreMoteurProfesseur, prof, essai::SemainesDe(7, 10));
  e.Lier(cours, GenreMoteurProfesseur, autreProf, essai::SemainesDe(3, 3));
  e.Lier(cours, GenreMoteurProfesseur, 9);
  e.Lier(cours, GenreMoteurPartie, a);
  e.Lier(cours, GenreMoteurGroupe, groupe, essai::SemainesDe(8, 8));
  e.Lier(cours, GenreMoteurSalle, salle);
  using TVues = std::vector<std::tuple<std::uint8_t, std::uint32_t, TMotSemaines, std::uint32_t>>;
  for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(8)})
    for (const bool groupes : {false, true}) {
      std::map<std::pair<std::uint8_t, std::uint32_t>, TOccupationCousin> attendues;
      for (const std::uint32_t numero : e.RelationsDuCours(cours)) {
        TRelationMoteur rel;
        ASSERT_TRUE(e.LireRelation(numero, rel));
        if ((rel.Domaine & semaines) == 0) continue;
        const TMotSemaines w = (semaines & ~evalue.DomainePotentiel) | (rel.Domaine & semaines);
        const std::uint8_t liens = rel.Genre != GenreMoteurSalle ? std::uint8_t{LiensMembres | LiensClasse}
                                   : groupes                    ? std::uint8_t{LiensGroupeDeSalles}
                                                                : std::uint8_t{LiensMembres};
        ParcourirRessourcesLiees(e, rel.Genre, rel.Ressource, liens, [&](const TRessourceLiee& r) {
          TOccupationCousin& o = attendues[{r.Genre, r.Numero}];
          o.Semaines |= w;
          o.NombreSimultane =
              r.Genre == GenreMoteurProfesseur || r.Genre == GenreMoteurSalle ? r.NombreSimultane : 1;
          return false;
        });
      }
      TVues attendu, vues;
      for (const auto& [cle, o] : attendues) attendu.emplace_back(cle.first, cle.second, o.Semaines, o.NombreSimultane);
      TOccupationsCousins occupations;
      OccupationsDuCours(e, cours, semaines, groupes, occupations);
      for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
        for (const auto& [n, o] : occupations[g]) vues.emplace_back(g, n, o.Semaines, o.NombreSimultane);
      const std::string ou = std::string(semaines == MotAnnee ? "the year" : "two weeks") +
                             (groupes ? ", room groups" : "");
      EXPECT_EQ(vues, attendu) << ou;
      EXPECT_EQ(occupations[GenreMoteurProfesseur].count(9), 0u) << ou;
      EXPECT_EQ(occupations[GenreMoteurProfesseur].count(autreProf), 1u) << ou;
    }
}

TEST(OccupationCapacite, IndisponibilitesDemiJourneesEtDemiPension) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  TParametresGrilleMoteur p;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, p.Dimensions));
  p.FinMatin = p.DebutApresMidi = 5;
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(4);
  TDisposEssai dispos;
  auto capacite = [&](std::uint8_t options) {
    return CapaciteRessource(e, &dispos, p, semaines, GenreMoteurProfesseur, prof, options);
  };
  EXPECT_EQ(capacite(0), (TypeFraction{20, 1}));
  // A hard unavailability of places 0 and 1 on both weeks, a soft one of place 2 on week 3, a
  // wish that takes nothing.
  auto& liste = dispos.Par[{GenreMoteurProfesseur, prof}];
  liste = {{0, 1, 2, semaines}, {2, 2, 1, MotSemaine(3)}, {3, 3, 0, semaines}};
  EXPECT_EQ(capacite(0), (TypeFraction{35, 2}));
  EXPECT_EQ(capacite(CapaciteIndisponibilitesDures), (TypeFraction{18, 1}));
  // A free afternoon (places 15 to 19) is not capacity; an unavailability there is not taken
  // twice.
  liste = {{16, 16, 2, MotSemaine(3)}};
  p.DemiJourneeLibre[1][1] = true;
  EXPECT_EQ(capacite(0), (TypeFraction{15, 1}));
  // The places of a placed course lying there come back.
  TCoursMoteur c = occupationCours(15, 2);
  e.Lier(e.AjouterCours(c), GenreMoteurProfesseur, prof);
  EXPECT_EQ(capacite(CapaciteAvecPlacesDesCours), (TypeFraction{17, 1}));
  // Half-board on day 0 with a shortest service of 2 places: the lunch is kept, the midday
  // window's unavailable places counting towards it.
  p.DemiJourneeLibre[1][1] = false;
  p.AvecDemiPension = true;
  p.JourDemiPension[0] = true;
  p.ServicesDemiPension[0] = {true, 4, 6};
  p.ServicesDemiPension[1] = {true, 2, 7};
  liste = {{5, 5, 2, MotSemaine(3)}};
  EXPECT_EQ(capacite(0), (TypeFraction{18, 1}));  // 40 - 1 - (2 - 1) - 2
  // No week asked: no capacity.
  EXPECT_EQ(CapaciteRessource(e, &dispos, p, 0, GenreMoteurProfesseur, prof, 0).Denominateur, 0);
}

// The places a part's placed courses give back where its class's unavailability or a free
// half-day holds them: each held place once, whatever the courses lying on it, a course met
// through both the part and its class, or a child at its father's place.
TEST(OccupationCapacite, PlacesTenuesRenduesUneFoisChacune) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.AjouterPartie(classe);
  TParametresGrilleMoteur p;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, p.Dimensions));
  p.FinMatin = p.DebutApresMidi = 5;
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(4);
  TDisposEssai dispos;
  const auto capacite = [&] {
    return CapaciteRessource(e, &dispos, p, semaines, GenreMoteurPartie, partie, CapaciteAvecPlacesDesCours);
  };
  const auto placer = [&](TCoursMoteur c, std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> liens) {
    const std::uint32_t n = e.AjouterCours(c);
    for (auto [genre, numero] : liens) e.Lier(n, genre, numero);
    return n;
  };
  // Places 15 and 16 of the class and its part, 16 and 17 of the part; nothing is held yet, so
  // nothing comes back: 40 places over 2 weeks.
  placer(occupationCours(15, 2), {{GenreMoteurClasse, classe}, {GenreMoteurPartie, partie}});
  placer(occupationCours(16, 2), {{GenreMoteurPartie, partie}});
  EXPECT_EQ(capacite(), (TypeFraction{20, 1}));
  // A free afternoon (15 to 19) keeps 30 of the 40; 15, 16 and 17 come back once each, on
  // both weeks.
  p.DemiJourneeLibre[1][1] = true;
  EXPECT_EQ(capacite(), (TypeFraction{18, 1}));
  // None comes back from a course not placed, not taught, off the weeks or a father (which
  // covers the whole afternoon); its child at offset 3 gives back 18.
  TCoursMoteur libre = occupationCours(18, 1);
  libre.Etat = EtatNonPlace;
  placer(libre, {{GenreMoteurPartie, partie}});
  placer(occupationCours(18, 2, StatutAnnule), {{GenreMoteurPartie, partie}});
  TCoursMoteur ailleurs = occupationCours(19, 1);
  ailleurs.DomaineCours = ailleurs.DomainePotentiel = MotSemaine(9);
  placer(ailleurs, {{GenreMoteurPartie, partie}});
  TCoursMoteur pere = occupationCours(15, 5);
  pere.Parente = ParentePere;
  const std::uint32_t numeroPere = placer(pere, {{GenreMoteurClasse, classe}});
  EXPECT_EQ(capacite(), (TypeFraction{18, 1}));
  TCoursMoteur fils = occupationCours(3, 1);
  fils.Parente = ParenteFils;
  fils.CoursPere = numeroPere;
  placer(fils, {{GenreMoteurPartie, partie}});
  EXPECT_EQ(capacite(), (TypeFraction{19, 1}));
  // The class's unavailability of places 4 and 5 on week 3 (28 left) holds them, and a course
  // of the class lies there: both come back.
  placer(occupationCours(4, 2), {{GenreMoteurClasse, classe}});
  dispos.Par[{GenreMoteurClasse, classe}] = {{4, 5, 2, MotSemaine(3)}};
  EXPECT_EQ(capacite(), (TypeFraction{20, 1}));
  // Without the option no place comes back.
  EXPECT_EQ(CapaciteRessource(e, &dispos, p, semaines, GenreMoteurPartie, partie, 0), (TypeFraction{14, 1}));
}

TEST(OccupationCapacite, TauxDOccupation) {
  essai::TEcole e;
  const std::uint32_t simple = e.AjouterRessource(GenreMoteurSalle), double_ = e.AjouterRessource(GenreMoteurSalle, 2);
  TParametresGrilleMoteur p;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, p.Dimensions));
  for (std::uint32_t salle : {simple, double_}) e.Lier(e.AjouterCours(occupationCours(3, 2)), GenreMoteurSalle, salle);
  // Two places a week over a capacity of 20 (40 for the room of two occurrences).
  EXPECT_EQ(TauxOccupation(e, nullptr, p, GenreMoteurSalle, simple, 0, 0), 10);
  EXPECT_EQ(TauxOccupation(e, nullptr, p, GenreMoteurSalle, double_, 0, 0), 5);
  p.SemainesExclues = MotAnnee & ~MotSemaine(7);
  EXPECT_EQ(TauxOccupation(e, nullptr, p, GenreMoteurSalle, simple, 0, MotSemaine(7) | MotSemaine(8)), 10);
  // No week left, or every place unavailable: no capacity, the largest rate.
  EXPECT_EQ(TauxOccupation(e, nullptr, p, GenreMoteurSalle, simple, 0, MotSemaine(8)), 2147483647);
  TDisposEssai dispos;
  dispos.Par[{GenreMoteurSalle, simple}] = {{0, 19, 2, MotAnnee}};
  p.SemainesExclues = 0;
  EXPECT_EQ(TauxOccupation(e, &dispos, p, GenreMoteurSalle, simple, 0, 0), 2147483647);
}

TEST(OccupationCapacite, OccupationMaximaleDUneSalle) {
  essai::TEcole e;
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle), autre = e.AjouterRessource(GenreMoteurSalle);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurSalle, 2);
  e.MettreDansGroupe(salle, groupe);
  e.MettreDansGroupe(autre, groupe);
  // Two courses of the room at one place on other weeks: one course at a time, however they
  // are numbered.
  TCoursMoteur a = occupationCours(4, 1), b = occupationCours(4, 1);
  a.DomaineCours = a.DomainePotentiel = MotSemaine(3);
  b.DomaineCours = b.DomainePotentiel = MotSemaine(5);
  for (std::uint32_t i = 0; i < 5; ++i) e.AjouterCours(occupationCours(8, 1, StatutConseil));
  e.Lier(e.AjouterCours(a), GenreMoteurSalle, salle);
  e.Lier(e.AjouterCours(b), GenreMoteurSalle, salle);
  EXPECT_EQ(OccupationMaxSalle(e, 20, salle, MotAnnee), 1u);
  // The group holds its rooms' courses: two at place 4 of week 3.
  TCoursMoteur c = occupationCours(4, 1);
  c.DomaineCours = c.DomainePotentiel = MotSemaine(3);
  e.Lier(e.AjouterCours(c), GenreMoteurSalle, autre);
  EXPECT_EQ(OccupationMaxSalle(e, 20, groupe, MotAnnee), 2u);
  EXPECT_EQ(OccupationMaxSalle(e, 20, groupe, MotSemaine(5)), 1u);
}

TEST(OccupationAnnuelle, ValeursEtComptage) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle, 2);
  const std::uint32_t a = e.AjouterCours(occupationCours(3, 2)), b = e.AjouterCours(occupationCours(4, 1));
  const std::uint32_t horsGrille = e.AjouterCours(occupationCours(19, 2));
  for (std::uint32_t c : {a, b, horsGrille}) {
    e.Lier(c, GenreMoteurProfesseur, prof);
    e.Lier(c, GenreMoteurSalle, salle);
  }
  TZoKAnnuelRessource z(e, false, 20);
  z.Remplir(GenreMoteurProfesseur, prof, true, MotSemaine(6), 0, false);
  EXPECT_EQ(z.ValeurCase(6, 3), a);
  EXPECT_EQ(z.ValeurCase(6, 4), 16777215u);
  EXPECT_EQ(z.ValeurCase(0, 4), 16777215u);
  EXPECT_EQ(z.ValeurCase(7, 3), 0u);
  EXPECT_EQ(z.ValeurCase(6, 19), 0u);  // reaching the not-placed value: not marked
  z.Vider(53);
  z.Vider(-2);
  EXPECT_EQ(z.ValeurCase(6, 3), a);
  z.Vider(-1);
  EXPECT_EQ(z.NombreRessources(), 0u);
  z.Remplir(GenreMoteurSalle, salle, false, MotSemaine(6) | MotSemaine(8), 0, false);
  EXPECT_TRUE(z.ModeComptage());
  EXPECT_EQ(z.ValeurCase(6, 3), 1u);
  EXPECT_EQ(z.ValeurCase(6, 4), 2u);
  EXPECT_EQ(z.ValeurCase(0, 4), 2u);  // the highest count of the year
  EXPECT_EQ(z.LireCase(60, 4), 0u);
}

namespace {
// Weeks 1 to 52: odd weeks the first fortnight, even ones the second.
constexpr std::array<TMotSemaines, 3> occupationFrequences{MotAnnee, MotAnnee & 0xAAAAAAAAAAAAAAAAull,
                                                           MotAnnee & 0x5555555555555554ull};
}  // namespace

TEST(OccupationAnnuelle, FusionDesSemaines) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  TDisposEssai dispos;
  // A wish on weeks 1 and 3 at places 0 to 1, and on week 3 only at place 2.
  dispos.Par[{GenreMoteurProfesseur, prof}] = {{0, 1, 0, MotSemaine(1) | MotSemaine(3)}, {2, 2, 0, MotSemaine(3)}};
  TCoursMoteur c = occupationCours(5, 1);
  c.DomaineCours = MotSemaine(1);
  e.Lier(e.AjouterCours(c), GenreMoteurProfesseur, prof);
  TZoKAnnuelRessource z(e, false, 10, &dispos);
  z.Remplir(GenreMoteurProfesseur, prof, false, MotAnnee, 0, false);
  // Weeks 1 and 3 fall in week A: bit 27 stays where both weeks had the same flags.
  TypeZOKRessource simple;
  z.FusionnerSemaineSimple(simple, MotSemaine(1) | MotSemaine(3), occupationFrequences);
  EXPECT_EQ(simple[0][0], CaseDispoGenre0 | CaseUniforme);
  EXPECT_EQ(simple[0][2], CaseDispoGenre0);
  EXPECT_EQ(simple[0][5], 1u);
  EXPECT_EQ(simple[1], TypeSimpleZOKRessource(10, 0));
  // One array: holiday week 3 and weeks past 52 left out.
  TypeSimpleZOKRessource tableau;
  z.FusionnerSemaine(tableau, MotSemaine(1) | MotSemaine(3) | MotSemaine(53) | MotSemaine(55), MotSemaine(3));
  EXPECT_EQ(tableau[0], CaseDispoGenre0 | CaseUniforme);
  EXPECT_EQ(tableau[2], 0u);
  EXPECT_EQ(tableau[5], 1u);
  z.FusionnerSemaine(tableau, MotSemaine(53) | MotSemaine(55), 0);
  EXPECT_EQ(tableau, TypeSimpleZOKRessource(10, 0));
}

TEST(OccupationSemaineSimple, RemplissageParPeriodesGroupesEtDisponibilites) {
  essai::TEcole e;
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle), autre = e.AjouterRessource(GenreMoteurSalle);
  // A room group takes as many courses at once as its rooms.
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurSalle, 2);
  e.MettreDansGroupe(salle, groupe);
  e.MettreDansGroupe(autre, groupe);
  TCoursMoteur q = occupationCours(1, 2);
  q.Periode = PeriodeSemaineQ;
  TCoursMoteur a = occupationCours(4, 1);
  a.Periode = PeriodeSemaineA;
  TCoursMoteur nonPlace = occupationCours(6, 1);
  nonPlace.Etat = EtatNonPlace;
  const std::uint32_t cq = e.AjouterCours(q), ca = e.AjouterCours(a), cn = e.AjouterCours(nonPlace);
  e.Lier(cq, GenreMoteurSalle, salle);
  e.Lier(ca, GenreMoteurSalle, salle);
  e.Lier(ca, GenreMoteurSalle, autre);
  e.Lier(cn, GenreMoteurSalle, salle);
  TDisposEssai dispos;
  // The group's hard unavailability over every week asked of week A, one week only of B; a
  // replacement range of kind 3.
  dispos.Par[{GenreMoteurSalle, groupe}] = {{8, 9, 2, MotSemaine(1) | MotSemaine(3) | MotSemaine(2)},
                                            {0, 0, 3, MotSemaine(2) | MotSemaine(4)}};
  const TMotSemaines semaines = MotSemaine(1) | MotSemaine(2) | MotSemaine(3) | MotSemaine(4);
  TypeZOKRessource s;
  // The room alone: a course of kind Q is in both weeks, a course of week A in A only.
  RemplirSemaineSimple(e, &dispos, occupationFrequences, 10, GenreMoteurSalle, salle, false, semaines, false, s);
  EXPECT_EQ(s[0][1], cq);
  EXPECT_EQ(s[1][2], cq);
  EXPECT_EQ(s[0][4], ca);
  EXPECT_EQ(s[1][4], 0u);
  EXPECT_EQ(s[0][6], 0u);  // not placed
  EXPECT_EQ(s[0][8], CaseDispoGenre2 | CaseUniforme);
  EXPECT_EQ(s[1][8], CaseDispoGenre2);
  EXPECT_EQ(s[0][0], 0u);
  EXPECT_EQ(s[1][0], CaseDispoGenre3 | CaseUniformeRemplacement);
  // From the group: its rooms count the courses they hold at the same place.
  RemplirSemaineSimple(e, &dispos, occupationFrequences, 10, GenreMoteurSalle, groupe, false, semaines, false, s);
  EXPECT_EQ(s[0][4] & MasqueValeurCase, 2u);
  EXPECT_EQ(s[0][1] & MasqueValeurCase, 1u);
}

TEST(OccupationSemaineSimple, FusionsEtCombinaisons) {
  const std::uint32_t v28 = CaseDispoGenre0, v29 = CaseDispoGenre1, v30 = CaseDispoGenre2, u = CaseUniforme;
  TypeZOKRessource source{TypeSimpleZOKRessource{5, 7 | v28, 0, 3}, TypeSimpleZOKRessource{0, v29 | u, 2, 0}};
  TypeZOKRessource cible{TypeSimpleZOKRessource{5, 7, 4, 0}, TypeSimpleZOKRessource{9, v28, 2, v30}};
  // Where both hold a course it is the same one.
  EXPECT_TRUE(SemainesSimplesCompatibles(source, cible));
  EXPECT_FALSE(SemainesSimplesCompatibles({TypeSimpleZOKRessource{}, TypeSimpleZOKRessource{0, 3 | v28}},
                                          {TypeSimpleZOKRessource{}, TypeSimpleZOKRessource{8, 4}}));
  TypeZOKRessource somme = cible, union_ = cible;
  FusionnerSemainesSimples(true, source, somme);
  EXPECT_EQ(somme[0], (TypeSimpleZOKRessource{10, 14 | v28, 4, 3}));
  FusionnerSemainesSimples(false, source, union_);
  EXPECT_EQ(union_[0], (TypeSimpleZOKRessource{5, 7 | v28, 4, 3}));
  EXPECT_EQ(union_[1], (TypeSimpleZOKRessource{9, v28 | v29 | u, 2, v30}));
  union_[0][0] = 6;
  FusionnerSemainesSimples(false, source, union_);
  EXPECT_EQ(union_[0][0], CoursMultiplesCase);

  // Flags only: the uniform marker of S stays where S's flags all lie in T's; bit 29 read as 30.
  TypeZOKRessource t{TypeSimpleZOKRessource{v28 | v29 | 5, v30}, TypeSimpleZOKRessource{v28, 0}};
  const TypeZOKRessource s{TypeSimpleZOKRessource{v28 | u | 3, v29 | u}, TypeSimpleZOKRessource{v29 | u, 0}};
  TypeZOKRessource sansValeurs = t;
  CombinerIndicateurs(s, sansValeurs, false, false);
  EXPECT_EQ(sansValeurs[0], (TypeSimpleZOKRessource{v28 | v29, v29 | v30}));
  EXPECT_EQ(sansValeurs[1][0], v28 | v29);
  sansValeurs = t;
  CombinerIndicateurs(s, sansValeurs, false, true);
  EXPECT_EQ(sansValeurs[0][1], v30);
  TypeZOKRessource avecValeurs = t;
  CombinerIndicateurs(s, avecValeurs, true, false);
  EXPECT_EQ(avecValeurs[0][0], v28 | v29 | u | 3);

  constexpr std::uint32_t cinq = CaseUniformeRemplacement | CaseDispoGenre4 | CaseDispoGenre3 | v29 | v30;
  TypeZOKRessource vides{TypeSimpleZOKRessource{cinq | u | 4, v28 | v30 | u | 4}, TypeSimpleZOKRessource{}};
  EffacerIndicateursVides(vides);
  EXPECT_EQ(vides[0], (TypeSimpleZOKRessource{0, v30}));
  EXPECT_TRUE(SemainesSimplesCompatibles({TypeSimpleZOKRessource{3, 0, v28 | 4}}, {TypeSimpleZOKRessource{3, 8, 0}}));
}

TEST(OccupationSemaineSimple, EditionDesIndisponibilites) {
  constexpr std::uint32_t b24 = 1u << 24, b25 = 1u << 25, b26 = 1u << 26, b27 = 1u << 27, b28 = 1u << 28,
                          b29 = 1u << 29, b30 = 1u << 30;
  struct {
    std::uint32_t (*Edition)(std::uint32_t, std::uint32_t, bool);
    std::uint32_t A, C;
    bool M;
    std::uint32_t Attendu;
  } const cas[] = {
      // 30 outranks 29, 29 outranks 28; the mark sets bit 27 when the cell had it not.
      {AppliquerMasque, b28, 5 | b29, true, 5 | b29 | b28},
      {AppliquerMasque, b28, b30 | b27, true, b30 | b27},
      {AppliquerMasque, b28, b30, false, b30},
      {AppliquerMasque, b28, 5, true, 5 | b28 | b27},
      {AppliquerMasque, b29, b30, true, b30 | b29},
      {AppliquerMasque, b29, b28 | b25, false, b29},
      {AppliquerMasque, b30, 7 | b28 | b29, true, 7 | b30 | b27},
      {RetirerMasque, b29, b28 | b29 | 3, true, b28 | 3},
      {RetirerMasque, b29, 3, true, 3 | b27},
      {RetirerMasque, b29 | 4, 4, false, 4},
      // 30 outranks 25, 25 outranks 29; the mark there is bit 26.
      {AppliquerMasqueSecondaire, b29, b30, true, b30 | b29},
      {AppliquerMasqueSecondaire, b29, b25 | b26, true, b25 | b26},
      {AppliquerMasqueSecondaire, b29, 0, true, b29 | b26},
      {AppliquerMasqueSecondaire, b25, b30, false, b30},
      {AppliquerMasqueSecondaire, b25, b29, true, b25 | b26},
      {AppliquerMasqueSecondaire, b30, b25 | b29 | 2, false, b30 | 2},
      {AppliquerMasqueSecondaire, b28, 1, true, 1},
      {RetirerMasqueSecondaire, b29, b29 | b26 | 1, false, 1},
      {RetirerMasqueSecondaire, b29, b29 | b24, true, b26},
      {RetirerMasqueSecondaire, b29, b29 | b25, true, b25},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(cas[i].Edition(cas[i].A, cas[i].C, cas[i].M), cas[i].Attendu) << i;
  EXPECT_EQ(ConserverValeur(b28, 9 | b30), b28 | 9);
  EXPECT_EQ(ConserverValeur(0, 9 | b30), 9 | b30);
  std::uint32_t valeur = 0, drapeaux = 0;
  bool genre0 = false;
  DecomposerCaseSemaineSimple(ComposerCase(b29, 12), valeur, drapeaux);
  EXPECT_EQ(std::pair(valeur, drapeaux), std::pair(12u, b29));
  EXPECT_TRUE(DecomposerCaseDispo(ComposerCaseDispo(3, true, b30), drapeaux, genre0, valeur));
  EXPECT_EQ(drapeaux, b28 | b30);
}

TEST(OccupationSemaineSimple, TableauxEtBlocs) {
  TypeSimpleZOKRessource tableau;
  ViderTableauSimple(tableau, 4);
  EXPECT_TRUE(tableau.empty());  // not allocated: left so
  InitialiserTableauSimple(tableau, 4);
  tableau[1] = 7;
  ViderTableauSimple(tableau, 6);
  EXPECT_EQ(tableau, TypeSimpleZOKRessource(6, 0));
  TypeBlocZOK bloc = AllouerBloc(8);
  std::ranges::fill(bloc, std::uint8_t{1});
  ViderBloc(6, 10, bloc);  // within the block
  EXPECT_EQ(bloc, (TypeBlocZOK{1, 1, 1, 1, 1, 1, 0, 0}));
  ViderBloc(9, 1, bloc);
  LibererBloc(bloc);
  EXPECT_TRUE(bloc.empty());
  TypeZOKRessource a, b;
  AllouerSemaineBloc(a, 3);
  AllouerSemaineBlocTaille(b, 5);
  a[0] = {1, 2, 3};
  a[1] = {4, 5, 6};
  CopierSemaineBloc(a, b, 3);
  EXPECT_EQ(b[1], (TypeSimpleZOKRessource{4, 5, 6, 0, 0}));
  ViderSemaineBloc(b);
  EXPECT_EQ(b[0], TypeSimpleZOKRessource(5, 0));
  CopierSemaineSimple(a, b);
  EXPECT_EQ(b, a);
  LibererSemaineBloc(a);
  EXPECT_TRUE(a[0].empty() && a[1].empty());
  TypeBitsSemaineSimple bits;
  AllouerSemaineBits(bits, 3);
  EXPECT_EQ(bits[1].size(), 3u);
}

TEST(OccupationCourante, FormesDeLEnregistrementCourant) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle, 2), autre = e.AjouterRessource(GenreMoteurSalle);
  TCoursMoteur a = occupationCours(3, 2);
  a.Periode = PeriodeSemaineA;
  const std::uint32_t ca = e.AjouterCours(a), cb = e.AjouterCours(occupationCours(4, 1));
  for (std::uint32_t c : {ca, cb}) {
    e.Lier(c, GenreMoteurProfesseur, prof);
    e.Lier(c, GenreMoteurSalle, salle);
  }
  TParametresGrilleMoteur p;
  ASSERT_TRUE(DimensionsGrille(2, 10, 2, p.Dimensions));
  e.Courantes[GenreMoteurProfesseur] = prof;
  e.Courantes[GenreMoteurSalle] = salle;
  // Each form reads as its number form on the current record.
  TZoKAnnuelRessource courante(e, false, 20), parNumero(e, false, 20);
  courante.RemplirCourante(GenreMoteurSalle, true, MotAnnee, cb);
  parNumero.Remplir(GenreMoteurSalle, salle, true, MotAnnee, cb, false);
  EXPECT_EQ(courante.Ressource(), salle);
  for (std::uint32_t x = 0; x < 20; ++x) EXPECT_EQ(courante.LireCase(0, x), parNumero.LireCase(0, x)) << x;
  EXPECT_EQ(courante.ValeurCase(0, 4), 1u);  // the excluded course left out
  TypeZOKRessource simple, attendue;
  RemplirSemaineSimpleCourante(e, nullptr, occupationFrequences, 20, GenreMoteurProfesseur, false, MotAnnee, false,
                               simple);
  RemplirSemaineSimple(e, nullptr, occupationFrequences, 20, GenreMoteurProfesseur, prof, false, MotAnnee, false,
                       attendue);
  EXPECT_EQ(simple, attendue);
  EXPECT_EQ(simple[0][3], ca);
  // The teacher's rate: two places a week (the course of week A counting half) over twenty.
  EXPECT_EQ(TauxOccupationCourant(e, nullptr, p, GenreMoteurProfesseur), 10);
  EXPECT_EQ(OccupationMaxSalleCourante(e, 20, MotAnnee), 2u);
  // The course in the current room, placed, on weeks the relation gives.
  EXPECT_TRUE(CoursPlaceDansSalle(e, ca));
  e.Courantes[GenreMoteurSalle] = autre;
  EXPECT_FALSE(CoursPlaceDansSalle(e, ca));
  EXPECT_EQ(OccupationMaxSalleCourante(e, 20, MotAnnee), 0u);

  // A child course is in its room while its father is placed; a relation on weeks the course
  // does not run gives no room; an unplaced course is in none.
  TCoursMoteur pere = occupationCours(10, 2);
  pere.Parente = ParentePere;
  const std::uint32_t cp = e.AjouterCours(pere);
  TCoursMoteur fils = occupationCours(0, 1);
  fils.Parente = ParenteFils;
  fils.CoursPere = cp;
  fils.Etat = EtatNonPlace;
  const std::uint32_t cf = e.AjouterCours(fils);
  e.Lier(cf, GenreMoteurSalle, autre);
  TCoursMoteur hors = occupationCours(6, 1);
  hors.DomaineCours = MotSemaine(3);
  hors.DomainePotentiel = MotSemaine(3) | MotSemaine(4);
  const std::uint32_t ch = e.AjouterCours(hors);
  e.Lier(ch, GenreMoteurSalle, autre, MotSemaine(4));
  TCoursMoteur attente = occupationCours(20, 1);
  attente.Etat = EtatNonPlace;
  const std::uint32_t cn = e.AjouterCours(attente);
  e.Lier(cn, GenreMoteurSalle, autre);
  EXPECT_TRUE(CoursPlaceDansSalle(e, cf));
  e.Un(cp).Etat = EtatNonPlace;
  EXPECT_FALSE(CoursPlaceDansSalle(e, cf));
  EXPECT_FALSE(CoursPlaceDansSalle(e, ch));
  EXPECT_FALSE(CoursPlaceDansSalle(e, cn));
  EXPECT_FALSE(CoursPlaceDansSalle(e, 99));
  // No current record: nothing is read.
  e.Courantes = {};
  TZoKAnnuelRessource vide(e, false, 20);
  vide.RemplirCourante(GenreMoteurProfesseur, true, MotAnnee, 0);
  for (std::uint32_t x = 0; x < 20; ++x) EXPECT_EQ(vide.LireCase(0, x), 0u) << x;
  EXPECT_FALSE(CoursPlaceDansSalle(e, ca));
}
