// The cousins of a placed school whose courses were given other statuses after the source had
// kept their readings: the walks through the base's source (a course's status read where its
// table holds the course) are those of another source of the base that takes each status from
// the course's whole reading, and the collision analyses over them give the same answers.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/OutilsMoteurSurBase.h"
#include "engine/OutilsSourceRelais.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParcoursCousins.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/search/PiloteCalcul.h"
#include "model/courses/Cours.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {
namespace {

class CousinsStatutsSourceBase : public essai::TPetiteEcoleAvecPeresEssai {
 protected:
  // A new course record (a copy of the fourth) takes the deleted record's free number.
  void PrendreLeNumeroLibre() {
    TypeCours nouveau;
    ASSERT_TRUE(TypeQo::LireArticle(Table(GenreCours.Nom), ecole.Cours[3], &nouveau));
    nouveau.Ident = 900101;
    ASSERT_EQ(TypeQo::AjouterDepuisTampon(Table(GenreCours.Nom), &nouveau), supprime);
  }
  // The small school with fathers, fortnights and a room group, placed, a course record deleted
  // with its relations left, and its statuses and states given as below.
  void SetUp() override {
    essai::TPetiteEcoleAvecPeresEssai::SetUp();
    if (HasFatalFailure()) return;
    ExtraireTousLesCours(contexte, 0);
    LancerPlacementAutomatique(contexte, 0, nullptr, 0);
    ASSERT_TRUE(LireParametresMoteur(contexte, 0, parametres));
    ASSERT_GE(ecole.Cours.size(), 20u);
    ASSERT_FALSE(ecole.Peres.empty());
    source = std::make_unique<TSourceCoursBase>(base);
    autre = std::make_unique<TSourceCoursBase>(base);
    supprime = ecole.Cours[7];
    ASSERT_TRUE(TypeQo::Supprimer(Table(GenreCours.Nom), supprime));
    ASSERT_NO_FATAL_FAILURE(Rebattre(0));
  }
  // Every course read once through the source, so that it keeps their readings; then statuses
  // written over them (each of the engine's five, and one beyond the status sets, in turn from
  // the shift given), courses made not placed or failed, a father's child among them.
  void Rebattre(std::size_t decalage) {
    for (const std::uint32_t c : ecole.Cours) {
      TCoursMoteur lu;
      EXPECT_EQ(source->LireCours(c, lu), c != supprime);
    }
    const std::uint8_t statuts[] = {SC_Remplacement, SC_EnseignementNormal, SC_Annule, SC_ConseilDeClasse,
                                    SC_Permanence, SC_EnseignementNormal, 9};
    for (std::size_t i = 0; i < ecole.Cours.size(); ++i)
      if (ecole.Cours[i] != supprime)
        Reecrire<TypeCours>(GenreCours.Nom, ecole.Cours[i], [&](TypeCours& c) {
          c.StatutCours = statuts[(i + decalage) % std::size(statuts)];
          if (i % 5 == 4) c.Etat = i % 10 == 4 ? EC_NonPlace : EC_EnEchec;
        });
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, ecole.Peres[0]);
    ASSERT_FALSE(fils.empty());
    Reecrire<TypeCours>(GenreCours.Nom, fils[0], [](TypeCours& c) { c.Etat = EC_NonPlace; });
  }

  TParametresGrilleMoteur parametres;
  // The source walked, and another of the same base that keeps its own readings.
  std::unique_ptr<TSourceCoursBase> source, autre;
  std::uint32_t supprime = 0;
};

// A cousin's fields, the record and table it carries last (nil where the walk is told to drop
// them, a source that takes each status from the whole reading giving none).
using TCousinVu =
    std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, TMotSemaines, const void*, const void*>;

// The walk's callback that notes each cousin's fields in liste and goes on.
auto cousinVu(std::vector<TCousinVu>& liste) {
  return [&liste](const TCousin& c) {
    liste.emplace_back(c.Genre, c.Ressource, c.Relation, c.Cours, c.Semaines, c.Article, c.TableArticle);
    return false;
  };
}

// Each case of a course's walk: both status sets, without and with the room groups, the whole
// year and two weeks, every course and, for a father, its own resources too; cas takes them with
// their description.
template <typename Cas>
void pourChaqueMarche(TSourceCoursBase& source, const std::vector<std::uint32_t>& lesCours, Cas&& cas) {
  for (const std::uint8_t statuts : {StatutsEnseignement, StatutsParSemaine})
    for (const bool groupes : {false, true})
      for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(30)})
        for (const std::uint32_t cours : lesCours) {
          TCoursMoteur c;
          source.LireCours(cours, c);
          for (const bool propres : {false, c.Parente == ParentePere}) {
            const std::string ou = "statuses " + std::to_string(statuts) + (groupes ? ", room groups" : "") +
                                   ", weeks " + std::to_string(semaines) + ", course " + std::to_string(cours) +
                                   (propres ? ", own resources" : "");
            cas(statuts, groupes, semaines, cours, propres, ou);
          }
        }
}

// Every course's and every resource's walk, for both status sets, with and without the room
// groups, each pair after the statuses were written again: through the base's source, and
// through a relay of it forwarding the status reads, the cousins in the order and with the
// fields of a relay over the other source taking each status from the whole reading of the
// course (its relations read again); each cousin the course of its relation. The base's source
// (whose walk reads the statuses where the table holds them) hands each cousin with the record
// and table the relay's reads through its status reading give: the course's record in place
// in the course table. The school meets every status the sets keep, and none they leave.
TEST_F(CousinsStatutsSourceBase, LesCousinsSontCeuxDesStatutsLusDuCoursEntier) {
  essai::TSourceRelaisEssai relaye(*source), entier(*autre, false);
  std::set<std::pair<std::uint8_t, std::uint8_t>> statutsVus;  // (set, status) of the cousins
  std::size_t vus = 0, decalage = 0;
  for (const std::uint8_t statuts : {StatutsEnseignement, StatutsParSemaine})
    for (const bool groupes : {false, true}) {
      ASSERT_NO_FATAL_FAILURE(Rebattre(++decalage));
      const auto marche = [&](ISourceCours& s, auto&& parcours, bool adresses) {
        std::vector<TCousinVu> liste;
        parcours(s, [&](const TCousin& c) {
          liste.emplace_back(c.Genre, c.Ressource, c.Relation, c.Cours, c.Semaines,
                             adresses ? c.Article : nullptr, adresses ? c.TableArticle : nullptr);
          return false;
        });
        return liste;
      };
      const void* tableCours = Table(GenreCours.Nom);
      const auto comparer = [&](auto&& parcours, const std::string& ou) {
        const std::vector<TCousinVu> direct = marche(*source, parcours, true), relais = marche(relaye, parcours, true),
                                     attendu = marche(entier, parcours, false);
        EXPECT_EQ(direct, relais) << ou;
        EXPECT_EQ(marche(*source, parcours, false), attendu) << ou;
        EXPECT_EQ(marche(relaye, parcours, false), attendu) << ou;
        for (const TCousinVu& c : direct) {
          EXPECT_EQ(std::get<5>(c), TypeQo::ArticleEnPlace(tableCours, std::get<3>(c))) << ou;
          EXPECT_EQ(std::get<6>(c), tableCours) << ou;
        }
        // Each cousin the course of its relation, of a status of the set.
        for (const TCousinVu& c : attendu) {
          TRelationMoteur rel;
          TCoursMoteur lu;
          EXPECT_TRUE(autre->LireRelation(std::get<2>(c), rel)) << ou;
          EXPECT_EQ(rel.Cours, std::get<3>(c)) << ou;
          EXPECT_TRUE(autre->LireCours(std::get<3>(c), lu)) << ou;
          EXPECT_TRUE(lu.StatutCours <= 7 && (statuts >> lu.StatutCours & 1) != 0) << ou;
          statutsVus.emplace(statuts, lu.StatutCours);
        }
        vus += attendu.size();
      };
      const std::string ensemble = "statuses " + std::to_string(statuts) + (groupes ? ", room groups" : "");
      for (const std::uint32_t cours : ecole.Cours)
        comparer(
            [&](ISourceCours& s, auto&& f) { return ParcourirCousinsDuCours(s, cours, MotAnnee, statuts, groupes, f); },
            ensemble + ", course " + std::to_string(cours));
      for (const auto& [genre, numero] : essai::RessourcesMoteur(ecole))
        comparer(
            [&](ISourceCours& s, auto&& f) {
              const TMotSemaines semaines = MotSemaine(3) | MotSemaine(30);
              return ParcourirCousins(s, genre, numero, statuts, semaines, ecole.Cours[0], groupes, f);
            },
            ensemble + ", kind " + std::to_string(genre) + " number " + std::to_string(numero));
    }
  const std::set<std::pair<std::uint8_t, std::uint8_t>> attendus = {
      {StatutsEnseignement, SC_EnseignementNormal},
      {StatutsParSemaine, SC_EnseignementNormal},
      {StatutsParSemaine, SC_Remplacement},
      {StatutsParSemaine, SC_Annule},
      {StatutsParSemaine, SC_Permanence}};
  EXPECT_EQ(statutsVus, attendus);
  EXPECT_GT(vus, 1000u);
}

// The walk over a course's occupations with its callback in line, as the collision analysis
// makes it (the occupations in the thread's spare set, a father's own ones for a father, the
// weeks asked outside the course's potential weeks): for every course, both status sets,
// without and with the room groups, on the whole year and on two weeks, the cousins of the
// course's walk over the same occupations, in the same order with the same fields; stopped at
// each cousin in turn, it says so and has handed the cousins up to that one alone. A holder of
// the spare set made while another lives walks its own set to the same cousins.
TEST_F(CousinsStatutsSourceBase, LaMarcheEnLigneDesOccupationsEstCelleDuCours) {
  std::size_t vus = 0, arrets = 0;
  pourChaqueMarche(*source, ecole.Cours, [&](std::uint8_t statuts, bool groupes, TMotSemaines semaines,
                                              std::uint32_t cours, bool propres, const std::string& ou) {
    TOccupationsCousins donnees;
    OccupationsDuCours(*source, cours, semaines, groupes, donnees, propres);
    std::vector<TCousinVu> attendu, enLigne, imbrique;
    EXPECT_FALSE(ParcourirCousinsDuCours(*source, cours, semaines, statuts, groupes, cousinVu(attendu),
                                         propres ? &donnees : nullptr))
        << ou;
    TOccupationsEnReserve occupations;
    OccupationsDuCours(*source, cours, semaines, groupes, occupations.Occupations(), propres);
    EXPECT_FALSE(ParcourirCousinsDesOccupations(*source, cours, semaines, occupations.Occupations(), statuts,
                                                cousinVu(enLigne)))
        << ou;
    EXPECT_EQ(enLigne, attendu) << ou;
    {
      TOccupationsEnReserve autres;
      OccupationsDuCours(*source, cours, semaines, groupes, autres.Occupations(), propres);
      ParcourirCousinsDesOccupations(*source, cours, semaines, autres.Occupations(), statuts, cousinVu(imbrique));
      EXPECT_EQ(imbrique, attendu) << ou;
    }
    for (std::size_t k = 0; k < attendu.size(); ++k) {
      std::vector<TCousinVu> avant;
      const bool arrete = ParcourirCousinsDesOccupations(
          *source, cours, semaines, occupations.Occupations(), statuts, [&](const TCousin& x) {
            cousinVu(avant)(x);
            return avant.size() == k + 1;
          });
      EXPECT_TRUE(arrete) << ou << ", stopped at " << k;
      const std::vector<TCousinVu> debut(attendu.begin(),
                                         attendu.begin() + static_cast<std::ptrdiff_t>(k + 1));
      EXPECT_EQ(avant, debut) << ou << ", stopped at " << k;
      ++arrets;
    }
    vus += attendu.size();
  });
  EXPECT_GT(vus, 1000u);
  EXPECT_GT(arrets, 1000u);
}

// The walk over a course's occupations whose callback changes no table (the course table read
// once for each resource), as the collision analysis makes it: for every course, both status
// sets, without and with the room groups, on the whole year and on two weeks, a father's own
// resources too, the cousins of the course's walk, with the course table holding a free number
// (the deleted record's) and then none (a new course taking it).
TEST_F(CousinsStatutsSourceBase, LaMarcheAuxTablesFixesEstCelleDuCours) {
  std::size_t vus = 0;
  for (const bool libre : {true, false}) {
    if (!libre) ASSERT_NO_FATAL_FAILURE(PrendreLeNumeroLibre());
    ASSERT_EQ(TypeQo::Etat(Table(GenreCours.Nom))->Libres.Nombre() != 0, libre);
    pourChaqueMarche(*source, ecole.Cours, [&](std::uint8_t statuts, bool groupes, TMotSemaines semaines,
                                                std::uint32_t cours, bool propres, const std::string& cas) {
      const std::string ou = std::string(libre ? "a free number" : "no free number") + ", " + cas;
      TOccupationsCousins donnees;
      OccupationsDuCours(*source, cours, semaines, groupes, donnees, propres);
      std::vector<TCousinVu> attendu, fixes;
      EXPECT_FALSE(ParcourirCousinsDuCours(*source, cours, semaines, statuts, groupes, cousinVu(attendu),
                                           propres ? &donnees : nullptr))
          << ou;
      EXPECT_FALSE(ParcourirCousinsDesOccupations<true>(*source, cours, semaines, donnees, statuts, cousinVu(fixes)))
          << ou;
      EXPECT_EQ(fixes, attendu) << ou;
      vus += attendu.size();
    });
  }
  EXPECT_GT(vus, 2000u);
}

// The places held that a resource's placed courses give back (CapaciteSelonCours, the bits set
// as its walk meets the cousins): for every resource, on the whole year and on two weeks, with
// no place held, every place held and one in three, the count made from the cousin search's
// sorted list of the placed taught courses, each course read once (a child at its father's
// offset), through the base's source and through the relay over the other source taking each
// status from the whole reading, the course table holding a free number and then none. The
// courses that are no child are moved first to the day's first three places, so that each
// resource has courses on one place.
TEST_F(CousinsStatutsSourceBase, LesPlacesRenduesSontCellesDeLaListeDesCousins) {
  essai::TSourceRelaisEssai entier(*autre, false);
  const std::uint32_t n = parametres.Dimensions.NombrePlaces, nonPlace = TCours::NonPlace(base);
  for (std::size_t i = 0; i < ecole.Cours.size(); ++i)
    if (ecole.Cours[i] != supprime)
      Reecrire<TypeCours>(GenreCours.Nom, ecole.Cours[i], [&](TypeCours& c) {
        if (c.Parente != PC_CoursFils && c.Place < nonPlace) c.Place = static_cast<std::uint32_t>(i % 3);
      });
  std::int64_t rendues = 0;
  for (const bool libre : {true, false}) {
    if (!libre) ASSERT_NO_FATAL_FAILURE(PrendreLeNumeroLibre());
    for (const auto& [genre, numero] : essai::RessourcesMoteur(ecole))
      for (const TMotSemaines semaines : {MotAnnee, MotSemaine(3) | MotSemaine(30)})
        for (const std::uint32_t pas : {0u, 1u, 3u}) {
          TCapaciteHorsCours horsCours{2, 40, n, std::vector<std::uint64_t>((n + 63) / 64, 0)};
          for (std::uint32_t x = 0; pas != 0 && x < n; x += pas) horsCours.Tenues[x / 64] |= std::uint64_t{1} << (x % 64);
          std::vector<std::uint32_t> liste;
          CollecterCousinsDeRessource(*autre, genre, numero, StatutsEnseignement, semaines, CoursPlaceSurSemaines, liste,
                                      false, false);
          std::vector<std::uint64_t> tenues(horsCours.Tenues.size(), 0);
          for (const std::uint32_t cours : liste) {
            TCoursMoteur c, pere;
            autre->LireCours(cours, c);
            std::uint32_t p = c.Place;
            if (c.Parente == ParenteFils && autre->LireCours(c.CoursPere, pere)) p += pere.Place;
            for (std::uint32_t x = p; x < std::uint64_t{p} + c.Duree && x < n; ++x)
              tenues[x / 64] |= horsCours.Tenues[x / 64] & (std::uint64_t{1} << (x % 64));
          }
          std::int64_t places = 0;
          for (const std::uint64_t mot : tenues) places += std::popcount(mot);
          const TypeFraction attendue = CreerFraction(40 + 2 * places, 2);
          const std::string ou = std::string(libre ? "a free number" : "no free number") + ", kind " +
                                 std::to_string(genre) + " number " + std::to_string(numero) + ", weeks " +
                                 std::to_string(semaines) + ", held one in " + std::to_string(pas);
          EXPECT_EQ(CapaciteSelonCours(*source, semaines, genre, numero, CapaciteAvecPlacesDesCours, horsCours), attendue)
              << ou;
          EXPECT_EQ(CapaciteSelonCours(entier, semaines, genre, numero, CapaciteAvecPlacesDesCours, horsCours), attendue)
              << ou;
          rendues += places;
        }
  }
  EXPECT_GT(rendues, 100);
}

// Every course analysed at each place where a course lies, on its own length and every week, with
// both status sets and without or with a stop set, each pair after the statuses were written
// again, through the base's source and through the relay over the other source taking each
// status from the whole reading: the same kinds, courses met and normal courses covered.
TEST_F(CousinsStatutsSourceBase, LesAnalysesSontCellesDesStatutsLusDuCoursEntier) {
  essai::TSourceRelaisEssai entier(*autre, false);
  TNetBase* b = base;
  // The places where courses lie, so that analyses there meet them.
  std::set<std::uint32_t> places;
  for (const std::uint32_t cours : ecole.Cours) {
    TCoursMoteur c;
    if (autre->LireCours(cours, c) && c.Parente == ParenteSimple && c.EstPlace()) places.insert(c.Place);
  }
  std::size_t rencontres = 0, decalage = 0;
  for (const std::uint8_t options : {std::uint8_t{StatutsEnseignement}, std::uint8_t{StatutsParSemaine}})
    for (const TypeGenes arret : {TypeGenes{0}, TypeGenes{GS_Impose | GS_ToujoursPose | GS_Bloquant}}) {
      ASSERT_NO_FATAL_FAILURE(Rebattre(++decalage));
      TAnalyseurSuperposition direct(*source, b, parametres, options), vu(entier, b, parametres, options);
      for (const std::uint32_t cours : ecole.Cours) {
        if (cours == supprime) continue;
        TCoursMoteur c;
        ASSERT_TRUE(autre->LireCours(cours, c));
        for (const std::uint32_t place : places) {
          const TypeOccupation occupation{place, c.Duree, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()};
          const std::string ou = "options " + std::to_string(options) + ", stop " + std::to_string(arret) +
                                 ", course " + std::to_string(cours) + " at " + std::to_string(place);
          const TypeGenes g = direct.Analyser(cours, occupation, arret);
          EXPECT_EQ(g, vu.Analyser(cours, occupation, arret)) << ou;
          EXPECT_EQ(direct.CoursEnCollision(), vu.CoursEnCollision()) << ou;
          EXPECT_EQ(direct.CoursNormauxCouverts(), vu.CoursNormauxCouverts()) << ou;
          rencontres += vu.Collision().size();
        }
      }
    }
  EXPECT_GT(rencontres, 500u);
}

}  // namespace
}  // namespace brevanor
