// The services lists' layout on rows made by hand (hours written as "<n>h"): the cell texts by
// row depth, a discipline without code, a teacher short of or above his contribution, the
// weighting column's two choices; the columns each display declares under the features; the
// rows an expansion to a level shows.
#include "forecast/servicedisplays/models/TextesListeServices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

constexpr double H = 1.0 / 24;

std::string heures(TDuree d) {
  const double h = d.Valeur() * 24;
  return (h < 0 ? "-" : "") + std::to_string(static_cast<int>(std::lround(std::fabs(h)))) + "h";
}

TLigneServices discipline() {
  TLigneServices l;
  l.AvecDiscipline = true;
  l.CodeDiscipline = "L0422";
  l.LibelleDiscipline = "LETTRES";
  l.Apport = TDuree(18 * H), l.HSAPositives = TDuree(2 * H), l.HSANegatives = TDuree(-3 * H), l.AHE = TDuree(0.0);
  l.BesoinsRepartition = TDuree(30 * H);
  return l;
}
TLigneServices professeur(double ponderee, double ahe, double apport) {
  TLigneServices l = discipline();
  l.AvecNiveau2 = true;
  l.Niveau2 = "MARTIN Jean";
  l.Ponderee = TDuree(ponderee * H), l.AHE = TDuree(ahe * H), l.Apport = TDuree(apport * H);
  l.HSAPositives = TDuree(std::max(0.0, ponderee + ahe - apport) * H);
  return l;
}
TLigneServices cours() {
  TLigneServices l = professeur(3, 0, 0);
  l.AvecMatiere = true;
  l.Cours = 7;
  l.Matiere = "FRANCAIS";
  l.Liees = "6A,6B";
  l.AutresRessources = "SALLE 1";
  l.NomPonderation = "Labo";
  l.Ecart = TDuree(-1 * H);
  l.Occupation = TDuree(4 * H);
  return l;
}

}  // namespace

TEST(TextesListeServices, CellsFollowTheRowsDepth) {
  using C = TColonneServices;
  struct TCas {
    const char* Nom;
    TLigneServices Ligne;
    C Colonne;
    bool NomsPonderations;
    std::string Attendu;
  };
  TLigneServices sansCode = discipline();
  sansCode.CodeDiscipline.clear();
  TLigneServices sansDiscipline = discipline();
  sansDiscipline.AvecDiscipline = false;
  const std::string sans = TraduireOuCle("FicServiSansDiscipline");
  const TCas cas[] = {
      {"discipline", discipline(), C::Discipline, false, "L0422 LETTRES"},
      {"empty code", sansCode, C::Discipline, false, sans},
      {"no discipline", sansDiscipline, C::Discipline, false, sans},
      {"discipline AHE even 0", discipline(), C::AHE, false, "0h"},
      {"discipline negative overtime", discipline(), C::HSAMoins, false, "-3h"},
      {"real needs", discipline(), C::BesoinsReels, false, "20h"},
      {"distribution needs", discipline(), C::BesoinsRepartition, false, "30h"},
      {"no needs without discipline", sansDiscipline, C::BesoinsReels, false, ""},
      {"teacher short of his service", professeur(15, 1, 18), C::HSAMoins, false, "-2h"},
      {"teacher short: no overtime", professeur(15, 1, 18), C::HSAPlus, false, ""},
      {"teacher above his service", professeur(19, 1, 18), C::HSAPlus, false, "+2h"},
      {"teacher above: no shortfall", professeur(19, 1, 18), C::HSAMoins, false, ""},
      {"teacher contribution", professeur(19, 1, 18), C::Apport, false, "18h"},
      {"teacher: no subject", professeur(19, 1, 18), C::Matiere, false, ""},
      {"teacher: no needs", professeur(19, 1, 18), C::BesoinsReels, false, ""},
      {"course subject", cours(), C::Matiere, false, "FRANCAIS"},
      {"course classes", cours(), C::Liees, false, "6A,6B"},
      {"course other resources", cours(), C::AutresRessources, false, "SALLE 1"},
      {"course: no contribution", cours(), C::Apport, false, ""},
      {"course: no AHE", cours(), C::AHE, false, ""},
      {"negative difference shown", cours(), C::Ponderation, false, "-1h"},
      {"weighting's name", cours(), C::Ponderation, true, "Labo"},
      {"occupation", cours(), C::Occupation, false, "4h"},
      {"weighted hours", cours(), C::Ponderee, false, "3h"},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TexteCelluleServices(c.Ligne, c.Colonne, c.NomsPonderations, true, &heures), c.Attendu) << c.Nom;
  // With the weightings' names, group rows are empty, and so is every row in class mode.
  EXPECT_EQ(TexteCelluleServices(professeur(19, 1, 18), C::Ponderation, true, true, &heures), "");
  EXPECT_EQ(TexteCelluleServices(cours(), C::Ponderation, true, false, &heures), "");
  EXPECT_EQ(NiveauColonneServices(C::Discipline), 1);
  EXPECT_EQ(NiveauColonneServices(C::Partie), 2);
  EXPECT_EQ(NiveauColonneServices(C::Modalite), 3);
  EXPECT_EQ(NiveauColonneServices(C::HSAPlus), 4);
}

TEST(TextesListeServices, TheNeedsColumnsFollowTheFeaturesAndTheDistributionData) {
  const auto identifiants = [](const std::vector<TColonneServicesDeclaree>& c) {
    std::vector<std::string> r;
    for (const TColonneServicesDeclaree& d : c) r.push_back(d.Identifiant);
    return r;
  };
  const auto contient = [&](const std::vector<TColonneServicesDeclaree>& c, const std::string& id) {
    const std::vector<std::string> ids = identifiants(c);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  TFonctionnalitesServices f;
  f.BesoinsRepartition = true;
  const auto sans = ColonnesServiceProfesseur(f);
  EXPECT_FALSE(contient(sans, "ColServProfBesoinsReel"));
  EXPECT_FALSE(contient(sans, "ColServProfBesoinTRMD"));
  EXPECT_FALSE(contient(sans, "ColServProfHSANeg"));
  EXPECT_EQ(sans.size(), 11u);
  f.PrevisionServices = true;
  f.BesoinsRepartition = false;
  const auto reels = ColonnesServiceProfesseur(f);
  ASSERT_TRUE(contient(reels, "ColServProfBesoinsReel"));
  EXPECT_FALSE(contient(reels, "ColServProfBesoinTRMD"));
  EXPECT_EQ(reels.back().ClesEntete,
            (std::vector<std::string>{"FicAffServiceProfesseurBesoins", "\r\n", "FicAffServiceProfesseurBesoinsReels"}));
  f.BesoinsRepartition = f.HSAnegatif = f.GestionModalite = f.ServiceCoursNonAssure = true;
  const auto tout = ColonnesServiceProfesseur(f);
  EXPECT_EQ(identifiants(tout).back(), "ColServProfBesoinTRMD");
  EXPECT_EQ(tout.size(), 16u);
  EXPECT_EQ(tout[tout.size() - 2].ClesEntete, std::vector<std::string>{"FicAffServiceProfesseurBesoinsReels"});
  EXPECT_EQ(ColonnesServiceClasse({}).size(), 8u);
  EXPECT_EQ(ColonnesServiceClasse(f).size(), 10u);
  EXPECT_EQ(std::string(ColonnesServiceClasse(f)[4].Identifiant), "ColServiceClasseMod");
}

// The teacher display's widths rise with the width class, each column from its own table, the
// figures wider with annual quotas; a class outside 1 to 10 reads as the nearest.
TEST(TextesListeServices, TheTeacherWidthsFollowTheWidthClass) {
  using C = TColonneServices;
  const auto l = [](C c, int classe, bool annuelle = false) { return LargeurColonneServiceProfesseur(c, classe, annuelle); };
  for (const C c : {C::Niveau2, C::Modalite, C::Occupation, C::HSAPlus, C::BesoinsReels}) {
    EXPECT_LT(l(c, 1), l(c, 10)) << static_cast<int>(c);
    EXPECT_EQ(l(c, 0), l(c, 1)) << static_cast<int>(c);
    EXPECT_EQ(l(c, 11), l(c, 10)) << static_cast<int>(c);
  }
  EXPECT_GT(l(C::Occupation, 5, true), l(C::Occupation, 5));
  EXPECT_EQ(l(C::HSAPlus, 5, true), l(C::HSAPlus, 5)) << "overtime has a table of its own";
  EXPECT_EQ(l(C::Discipline, 4), l(C::Liees, 4));
  EXPECT_GT(l(C::Modalite, 4), l(C::Niveau2, 4));
  EXPECT_EQ(l(C::NonAssure, 4), l(C::BesoinsRepartition, 4));
  EXPECT_EQ(l(C::Apport, 4), l(C::Ponderee, 4));
}

TEST(TextesListeServices, AnExpansionShowsTheRowsOfItsLevel) {
  const TLigneServices lignes[] = {discipline(), professeur(1, 0, 0), [] {
                                     TLigneServices m = cours();
                                     m.Cours = 0;
                                     return m;
                                   }(),
                                   cours()};
  const auto visibles = [&](int niveau, bool professeurs) {
    std::string s;
    for (const TLigneServices& l : lignes) s += LigneVisibleAuNiveau(l, niveau, professeurs) ? 'V' : '.';
    return s;
  };
  // Teacher display: discipline, teacher, subject, course.
  EXPECT_EQ(visibles(1, true), "V...");
  EXPECT_EQ(visibles(2, true), "VV..");
  EXPECT_EQ(visibles(3, true), "VVV.");
  EXPECT_EQ(visibles(4, true), "VVVV");
  // Class display (no discipline rows there): classes, subjects, courses.
  EXPECT_EQ(visibles(1, false).substr(1), "V..");
  EXPECT_EQ(visibles(2, false).substr(1), "VV.");
  EXPECT_EQ(visibles(3, false).substr(1), "VVV");
}

// The discipline cell: code and label when both fit, else the code alone (never a cut text);
// a row without discipline, or whose discipline has no code, shows the missing-discipline text.
TEST(TextesListeServices, TheDisciplineCellShowsItsCodeAloneWhenTheLabelDoesNotFit) {
  const auto largeur = [](const std::string& t) { return static_cast<int>(t.size()) * 7; };
  TLigneServices sansLibelle = discipline(), sansCode = discipline(), sans = discipline();
  sansLibelle.LibelleDiscipline.clear();
  sansCode.CodeDiscipline.clear();
  sans.AvecDiscipline = false;
  const std::string manque = TraduireOuCle("FicServiSansDiscipline");
  const struct {
    TLigneServices Ligne;
    int Largeur;
    std::string Attendu;
  } cas[] = {
      {discipline(), 13 * 7, "L0422 LETTRES"},  // just fits
      {discipline(), 13 * 7 - 1, "L0422"},      // one pixel short
      {discipline(), 10, "L0422"},              // not even the code: still the code
      {sansLibelle, 5 * 7, "L0422"},
      {sansCode, 500, manque},
      {sans, 500, manque},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDisciplineCellule(c.Ligne, c.Largeur, largeur), c.Attendu) << c.Largeur;
}

}  // namespace brevanor::test
