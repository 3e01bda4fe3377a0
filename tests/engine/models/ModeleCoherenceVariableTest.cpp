// The coherence checker's editors: the lists offered, the maxima columns and their weekly
// total, which column or row shows which resource, the routing of each box to its teacher or
// class order, the course box and the courses handed to the unavailability grid.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/models/ModeleCoherenceVariable.h"

using namespace brevanor;

namespace {

// A base of five days of ten places (lunch after place 4, afternoon from place 5), whose
// orders are recorded: (genre, number, field, value).
class TSourceCohVarEssai : public ISourceCoherenceVariable {
 public:
  std::map<std::pair<int, std::uint32_t>, TContraintesHoraires> Contraintes;
  std::set<std::uint32_t> CoursExistants;
  std::map<std::uint32_t, std::uint32_t> Peres;
  std::map<std::uint32_t, TDureesCoursCoherence> Durees;
  std::vector<std::tuple<int, std::uint32_t, TChampContrainteHoraire, std::int32_t>> Ordres;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> DureesModifiees;
  std::vector<std::pair<std::uint32_t, bool>> Recreations;
  std::uint32_t DureeApres = 0;

  TContraintesHoraires ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) override {
    auto i = Contraintes.find({genre, numero});
    if (i != Contraintes.end()) return i->second;
    TContraintesHoraires c;
    c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
    return c;
  }
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override {
    return (genre == 0 ? "P" : "C") + std::to_string(numero);
  }
  std::string TexteHeurePlace(std::uint32_t place) override { return "h" + std::to_string(place); }
  std::string TexteDuree(std::uint32_t pas) override { return std::to_string(pas) + "p"; }
  bool AvecInterClasse() override { return true; }
  bool CoursExiste(std::uint32_t c) override { return CoursExistants.count(c) != 0; }
  std::uint32_t CoursPrincipal(std::uint32_t c) override {
    auto i = Peres.find(c);
    return i != Peres.end() ? i->second : c;
  }
  TDureesCoursCoherence DureesCours(std::uint32_t c) override { return Durees[c]; }
  void ModifierContrainte(std::uint8_t genre, std::uint32_t numero, TChampContrainteHoraire champ,
                          std::int32_t valeur) override {
    Ordres.emplace_back(genre, numero, champ, valeur);
  }
  std::uint32_t ModifierDureeCours(std::uint32_t c, std::uint32_t duree) override {
    DureesModifiees.emplace_back(c, duree);
    return DureeApres;
  }
  void ModifierRecreationsCours(std::uint32_t c, bool respecter) override { Recreations.emplace_back(c, respecter); }
};

TParametresGrilleMoteur cohVarEssaiGrille() {
  TParametresGrilleMoteur g;
  g.Dimensions.NombreJours = 5;
  g.Dimensions.PlacesParJour = 10;
  g.FinMatin = 4;
  g.DebutApresMidi = 5;
  return g;
}

TContraintesHoraires cohVarEssaiEcourtes() {
  TContraintesHoraires c;
  c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
  c.JoursEcourtesMatin = 2;
  c.HeuresEcourteesMatin = 1;
  return c;
}

using Ordre = std::tuple<int, std::uint32_t, TChampContrainteHoraire, std::int32_t>;

}  // namespace

TEST(ModeleCoherenceVariable, LesListesOffertesSuiventLaGrille) {
  TSourceCohVarEssai source;
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);
  EXPECT_EQ(m.ListeJoursLibres, (std::vector<std::string>{"-", "1", "2", "3", "4"}));
  EXPECT_EQ(m.ListeJoursEcourtes, m.ListeJoursLibres);
  EXPECT_EQ(m.ListeDemiJoursLibres.size(), 10u);
  EXPECT_EQ(m.ListeDemiJoursLibres.back(), "9");
  EXPECT_EQ(m.ListeDemiJourneesTravaillees, (std::vector<std::string>{"-", "0", "1", "2", "3", "4"}));
  EXPECT_EQ(m.ListeDebuts.front(), "h0");
  EXPECT_EQ(m.ListeDebuts.back(), "h9");
  EXPECT_EQ(m.ListeFins.front(), "h10");
  EXPECT_EQ(m.ListeFins.back(), "h1");
  EXPECT_EQ(m.ListeFins.size(), 10u);
  EXPECT_EQ(m.ListeMaxJour.size(), 10u);
  EXPECT_EQ(m.ListeMaxJour.back(), "9p");
  EXPECT_TRUE(m.RecreationVisible);
  EXPECT_EQ(m.TypeIndisponibilite, 2);
  EXPECT_EQ(m.Quinzaine, 2);
  EXPECT_EQ(m.ModeIndisponibiliteEchec, 0);
}

TEST(ModeleCoherenceVariable, LesColonnesDeMaximaEtLeurTotal) {
  TSourceCohVarEssai source;
  TContraintesHoraires classe;
  classe.MaxHeuresParJour = 6;
  classe.MaxHeuresMatin = 4;
  classe.MaxMatinsTravailles = classe.MaxApresMidisTravailles = 8;
  source.Contraintes[{2, 3}] = classe;
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);
  m.PreparerResolution(2, 0, 1, 2, 3, {3}, {}, {});
  // A teacher without day maximum on a 10-place day: maxima up to 9 steps.
  const TColonneMaxima& prof = m.Maxima(0);
  ASSERT_TRUE(prof.Remplie);
  EXPECT_EQ(prof.ListeMatin.size(), 10u);
  EXPECT_EQ(prof.ListeMatin.back(), "9p");
  EXPECT_EQ(prof.ListeApresMidi, prof.ListeMatin);
  EXPECT_EQ(prof.IndexJour, 0);
  EXPECT_EQ(prof.Total, "45p");  // five days of 9 steps
  const TColonneMaxima& c = m.Maxima(1);
  ASSERT_TRUE(c.Remplie);
  EXPECT_EQ(c.ListeMatin.size(), 7u);
  EXPECT_EQ(c.IndexJour, 6);
  EXPECT_EQ(c.IndexMatin, 4);
  EXPECT_EQ(c.Total, "30p");  // 4 + 6 a day, cut at 6
  EXPECT_TRUE(m.AvecGrilleIndisponibilites());

  // A room fills no maxima and writes nothing.
  m.PreparerResolution(0, 4, 2, 4, 0, {}, {}, {});
  EXPECT_FALSE(m.Maxima(0).Remplie);
  EXPECT_FALSE(m.AvecGrilleIndisponibilites());
  for (TControleContrainte ctl : {TControleContrainte::MaxHj1, TControleContrainte::PLGj, TControleContrainte::DJTm1})
    m.ChangerContrainte(ctl, 2);
  m.ChangerUneDemiJourneeParJour(1, true);
  EXPECT_TRUE(source.Ordres.empty());
}

TEST(ModeleCoherenceVariable, LeTotalHebdomadaireSuitLesDemiJourneesLibres) {
  TSourceCohVarEssai source;
  TParametresGrilleMoteur g = cohVarEssaiGrille();
  g.DemiJourneeLibre[2] = {true, true};   // nothing that day
  g.DemiJourneeLibre[3] = {true, false};  // afternoon only
  g.DemiJourneeLibre[4] = {false, true};  // morning only
  TModeleCoherenceVariable m(g, source);
  struct Cas {
    std::uint32_t j, matin, apresMidi, total;
  } cas[] = {
      {8, 0, 0, 8 + 8 + 0 + 5 + 5},
      {9, 3, 0, 9 + 9 + 0 + 5 + 3},  // 3 + (10 - 4) a day
      {9, 0, 4, 9 + 9 + 0 + 4 + 5},  // 4 + min(5, 10 - 4)
      {6, 4, 4, 6 + 6 + 0 + 4 + 4},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(m.TotalHebdomadaireMaxima(c.j, c.matin, c.apresMidi), c.total) << c.j << " " << c.matin << " " << c.apresMidi;

  // With half-board, the services bound the half-days.
  g = cohVarEssaiGrille();
  g.AvecDemiPension = true;
  g.DebutApresMidi = 6;
  g.ServicesDemiPension[0] = {true, 4, 5, 0};
  g.ServicesDemiPension[1] = {true, 5, 6, 0};
  g.ServicesDemiPension[2] = {false, 7, 8, 0};
  TModeleCoherenceVariable dp(g, source);
  EXPECT_EQ(dp.LongueurMatinMaximale(0), 5u);
  EXPECT_EQ(dp.LongueurMatinMaximale(5), 4u);
  EXPECT_EQ(dp.LongueurApresMidiMaximale(0), 5u);
  EXPECT_EQ(dp.LongueurApresMidiMaximale(5), 4u);
  EXPECT_EQ(m.LongueurMatinMaximale(7), 3u);
  EXPECT_EQ(m.LongueurApresMidiMaximale(0), 6u);
  EXPECT_EQ(m.LongueurApresMidiMaximale(12), 0u);
}

TEST(ModeleCoherenceVariable, QuelleColonneMontreQuelleRessourceEtOuElleEcrit) {
  using C = TControleContrainte;
  using F = TChampContrainteHoraire;
  TSourceCohVarEssai source;
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);

  // A class and a teacher where only the teacher has shortened days: one row, the teacher's.
  source.Contraintes[{0, 7}] = cohVarEssaiEcourtes();
  m.PreparerResolution(0, 2, 3, 0, 7, {7}, {}, {});
  TDispositionColonnes d = m.DispositionHorairesAmenages();
  EXPECT_EQ(d.Nombre, 1);
  EXPECT_TRUE(d.TitresVisibles);
  EXPECT_EQ(d.Ressources[0].Genre, 0);
  EXPECT_EQ(d.Ressources[0].Numero, 7u);
  EXPECT_TRUE(m.ColonneSecondaireEnPremier());
  m.ChangerContrainte(C::JoursEcourtesMatin1, 3);
  m.ChangerContrainte(C::MaxHj1, 5);  // the maxima's column 1 is the class
  m.ChangerContrainte(C::PLGdj, 2);   // free slots: the teacher
  EXPECT_EQ(source.Ordres, (std::vector<Ordre>{{0, 7, F::JoursEcourtesMatin, 3}, {2, 3, F::MaxHeuresParJour, 5},
                                               {0, 7, F::DemiJoursLibresGarantis, 2}}));

  // When the class has shortened days too: two rows, the class first.
  source.Ordres.clear();
  source.Contraintes[{2, 3}] = cohVarEssaiEcourtes();
  d = m.DispositionHorairesAmenages();
  EXPECT_EQ(d.Nombre, 2);
  EXPECT_EQ(d.Ressources[0].Genre, 2);
  EXPECT_EQ(d.Ressources[1].Genre, 0);
  EXPECT_FALSE(m.ColonneSecondaireEnPremier());
  m.ChangerContrainte(C::HeuresEcourteesApresMidi1, 2);
  m.ChangerContrainte(C::HeuresEcourteesApresMidi2, 1);
  EXPECT_EQ(source.Ordres,
            (std::vector<Ordre>{{2, 3, F::HeuresEcourteesApresMidi, 2}, {0, 7, F::HeuresEcourteesApresMidi, 1}}));

  // A teacher with a class: column 1 the teacher, column 2 the class; without a secondary
  // resource one column and no title.
  source.Ordres.clear();
  m.PreparerResolution(0, 0, 7, 2, 3, {3}, {}, {});
  d = m.DispositionHorairesAmenages();
  EXPECT_EQ(d.Nombre, 2);
  EXPECT_EQ(d.Ressources[0].Numero, 7u);
  m.ChangerContrainte(C::MaxHm2, 4);
  m.ChangerContrainte(C::PLGj, 1);
  EXPECT_EQ(source.Ordres, (std::vector<Ordre>{{2, 3, F::MaxHeuresMatin, 4}, {0, 7, F::JoursLibresGarantis, 1}}));
  m.PreparerResolution(0, 0, 7, 0, 0, {}, {}, {});
  d = m.DispositionDemiJournees();
  EXPECT_EQ(d.Nombre, 1);
  EXPECT_FALSE(d.TitresVisibles);
  EXPECT_FALSE(m.TitrePlagesLibresVisible());
  EXPECT_EQ(m.RessourcePlagesLibres().Numero, 7u);
  m.PreparerResolution(0, 2, 3, 2, 0, {}, {}, {});
  EXPECT_EQ(m.RessourcePlagesLibres().Numero, 0u) << "free slots belong to teachers";
}

TEST(ModeleCoherenceVariable, LesDemiJourneesTravailleesEcriventIndexMoinsUnOuHuit) {
  using C = TControleContrainte;
  using F = TChampContrainteHoraire;
  TSourceCohVarEssai source;
  TContraintesHoraires classe;
  classe.MaxMatinsTravailles = 8;
  classe.MaxApresMidisTravailles = 3;
  source.Contraintes[{2, 3}] = classe;
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);
  m.PreparerResolution(0, 2, 3, 0, 7, {7}, {}, {});
  const TDispositionColonnes d = m.DispositionDemiJournees();
  EXPECT_EQ(d.Nombre, 2);
  m.ChangerContrainte(C::DJTm1, 0);
  m.ChangerContrainte(C::DJTs1, 3);
  m.ChangerContrainte(C::DJTm2, 1);
  m.ChangerUneDemiJourneeParJour(2, true);
  EXPECT_EQ(source.Ordres, (std::vector<Ordre>{{2, 3, F::MaxMatinsTravailles, 8}, {2, 3, F::MaxApresMidisTravailles, 2},
                                               {0, 7, F::MaxMatinsTravailles, 0}, {0, 7, F::TravailEnDemiJournee, 1}}));
  EXPECT_EQ(m.IndexDemiJournees(8), 0);
  EXPECT_EQ(m.IndexDemiJournees(2), 3);
  EXPECT_EQ(m.IndexDemiJournees(7), 5) << "at most the last item";

  // A class without limits of half-days: column 1 shows and writes to the teacher.
  source.Ordres.clear();
  source.Contraintes.erase({2, 3});
  EXPECT_EQ(m.DispositionDemiJournees().Ressources[0].Numero, 7u);
  m.ChangerUneDemiJourneeParJour(1, false);
  EXPECT_EQ(source.Ordres, (std::vector<Ordre>{{0, 7, F::TravailEnDemiJournee, 0}}));
}

TEST(ModeleCoherenceVariable, LaBoiteDuCoursEtLesCoursDeLaGrille) {
  TSourceCohVarEssai source;
  source.CoursExistants = {10, 11, 12, 20};
  source.Peres = {{11, 10}, {12, 10}};
  source.Durees[10] = {4, 3, 6, false};
  source.Durees[11] = {2, 2, 2, true};
  source.Durees[20] = {2, 3, 3, false};
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);

  // A child course shows its father's duration, from the smaller of its duration and minimum
  // to the larger of its maximum and duration.
  m.PreparerResolution(1, 1, 11, 0, 0, {}, {12, 11, 20, 30}, {});
  const TBoiteCoursCoherence& b = m.BoiteCours();
  EXPECT_TRUE(b.EstPere);
  EXPECT_EQ(b.Libelle, "Durée du père");
  EXPECT_FALSE(b.Conseil.empty());
  EXPECT_EQ(b.Durees, (std::vector<std::string>{"3p", "4p", "5p", "6p"}));
  EXPECT_EQ(b.Etiquette, 3u);
  EXPECT_EQ(b.Index, 1);
  EXPECT_TRUE(b.Recreations);
  source.DureeApres = 5;
  m.ChangerDureeCours(3);
  EXPECT_EQ(source.DureesModifiees, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{10, 6}}));
  EXPECT_EQ(m.BoiteCours().Index, 2) << "the duration the course has after the change";
  m.ChangerRecreations(false);
  EXPECT_EQ(source.Recreations, (std::vector<std::pair<std::uint32_t, bool>>{{11, false}}));

  // The courses of the grid: each main course once, those that still exist.
  EXPECT_EQ(m.Cours(), (std::vector<std::uint32_t>{10, 20}));
  EXPECT_EQ(m.NombreCours(), 2);
  source.CoursExistants.erase(10);
  std::int32_t curseur = -1;
  std::uint32_t cours = 0;
  ASSERT_TRUE(m.CoursSuivant(curseur, cours));
  EXPECT_EQ(cours, 20u);
  EXPECT_EQ(curseur, 1);
  EXPECT_FALSE(m.CoursSuivant(curseur, cours));
  EXPECT_EQ(curseur, -1);
  EXPECT_EQ(cours, 0u);

  m.PreparerResolution(0, 1, 20, 0, 0, {}, {20}, {});
  EXPECT_EQ(m.BoiteCours().Libelle, "Durée");
  EXPECT_TRUE(m.BoiteCours().Conseil.empty());
  EXPECT_EQ(m.BoiteCours().Durees, (std::vector<std::string>{"2p", "3p"}));
  EXPECT_EQ(m.BoiteCours().Index, 0);
}

// What the boxes show of the columns' resources: the names in the titles, the free slots at
// most their list's last index (none without a teacher), the shortened days and half-days
// worked as read, and the captions.
TEST(ModeleCoherenceVariable, LesValeursEtTitresMontresParLesBoites) {
  TSourceCohVarEssai source;
  TContraintesHoraires prof = cohVarEssaiEcourtes();
  prof.JoursLibresGarantis = 9;  // more than the 4 offered
  prof.DemiJoursLibresGarantis = 3;
  prof.MaxApresMidisTravailles = 2;
  prof.TravailEnDemiJournee = true;
  source.Contraintes[{0, 7}] = prof;
  TModeleCoherenceVariable m(cohVarEssaiGrille(), source);
  EXPECT_EQ(m.Libelles["MaximaHoraires"], "Maxima horaires");
  EXPECT_EQ(m.Libelles["JEGHApresMidi"], "terminer au plus tard à");

  m.PreparerResolution(0, 0, 7, 2, 3, {3}, {}, {});
  const TDispositionColonnes maxima = m.DispositionMaxima();
  EXPECT_EQ(maxima.Nombre, 2);
  EXPECT_EQ(m.Titres(maxima), (std::array<std::string, 2>{"P7", "C3"}));
  EXPECT_EQ(m.IndexJoursLibres(), 4);
  EXPECT_EQ(m.IndexDemiJoursLibres(), 3);
  const auto rangee = m.RangeeHorairesAmenages({0, 7});
  EXPECT_EQ(rangee.JoursMatin, 2);
  EXPECT_EQ(rangee.HeureMatin, 1);
  const auto dj = m.ColonneDemiJournees({0, 7});
  EXPECT_EQ(dj.IndexMatin, 0) << "8: no limit, shown as -";
  EXPECT_EQ(dj.IndexApresMidi, 3);
  EXPECT_TRUE(dj.UneDemiJourneeParJour);

  // A class alone: one maxima column without titles, no free slots.
  m.PreparerResolution(0, 2, 3, 0, 0, {}, {}, {});
  EXPECT_EQ(m.DispositionMaxima().Nombre, 1);
  EXPECT_FALSE(m.DispositionMaxima().TitresVisibles);
  EXPECT_EQ(m.IndexJoursLibres(), -1);
  EXPECT_EQ(m.Titres(m.DispositionMaxima())[1], "");
}
