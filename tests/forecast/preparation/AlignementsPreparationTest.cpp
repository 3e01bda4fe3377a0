// The alignment grid and its procedures on preparation services that the transfer from the
// forecast made, on product bases built through the orders: the grid's cells and colours, the
// teachers given to a service, the alignment built from the dialog's rows, the alignments of
// classes dissolved, and each procedure undone whole on a refusal.
#include "forecast/preparation/AlignementsPreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "model/OutilsFusion.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/AlignementsPrevisionnels.h"
#include "model/forecast/CouleursAlignements.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RelationsAlignementMatiere.h"
#include "model/forecast/RelationsServicesPrevisionnels.h"
#include "model/forecast/ServicesPrevisionnels.h"

namespace brevanor::test {
namespace {

class AlignementsPreparation : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    Mef1 = MefNiveau("M1");
    Maths = Matiere("MATHS");
  }
  // Forecast classes with one service each of these hours (whole class, split), transferred.
  std::map<std::string, std::uint32_t> Transferer(const std::vector<std::string>& noms, double classe, double dedoublee) {
    const std::uint32_t relation = RelationDe(Mef1, Maths, classe);
    for (const std::string& nom : noms) {
      const std::uint32_t c = ClassePrev(nom, {relation});
      if (dedoublee > 0) DureeService(ServiceClasse(c, Maths), "TOrdreModifierDureeDedoubleeServiceClassePrev", dedoublee);
    }
    const TRapportRecuperationClasses rapport =
        RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; });
    EXPECT_TRUE(rapport.Faite) << rapport.Erreur;
    std::map<std::string, std::uint32_t> services;  // class name -> its father service
    for (const std::uint32_t n : NumerosSelonIndex(TableServicesPrevisionnels(Base), 0)) {
      const TypeServicePrevisionnel s = Lu(n);
      TypeClasse c;
      if (s.EstPere != 0 && TAccesClasses::LireArticle(Base, s.Classe, c)) services[LireTexteCourt(&c.Nom)] = n;
    }
    return services;
  }
  std::uint32_t Prof(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseur(Base, nom, "", false, &r)) << Texte(r);
    return TAccesProfesseurs::NumeroCourant(Base);
  }
  TypeServicePrevisionnel Lu(std::uint32_t service) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(Base, service, s)) << service;
    return s;
  }
  std::uint32_t Alignement(std::uint32_t service) {
    const std::uint32_t am = Lu(service).AlignementMatierePrevisionnel;
    return am != 0 ? AlignementDeAlignementMatiere(Base, am) : 0;
  }
  std::vector<std::uint32_t> Profs(std::uint32_t service) {
    std::vector<std::uint32_t> p = ProfesseursDuServicePreparation(Base, service);
    std::sort(p.begin(), p.end());
    return p;
  }
  std::size_t Nombre(TNetGenre* table) { return NumerosSelonIndex(table, 0).size(); }

  std::uint32_t Mef1 = 0, Maths = 0;
};

// Two teachers on an unaligned service of 2 h whole class and 1 h split: one alignment per
// kind, split first, each with both teachers and its own course in place of the service's.
// Taking the teachers away keeps the service aligned with its course.
TEST_F(AlignementsPreparation, TeachersGiveAnUnalignedServiceOneAlignmentPerKind) {
  const std::uint32_t service = Transferer({"6A"}, 2 * Heure, Heure).at("6A");
  ASSERT_NE(ChercherCoursPrevisionnel(Base, service, 0), 0u);
  const std::uint32_t dupont = Prof("DUPONT"), martin = Prof("MARTIN");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(AffecterProfesseursAuService(Base, service, {martin, dupont}, &r)) << Texte(r);

  const std::vector<std::uint32_t> fils = ServicesPrevisionnelsFils(Base, service);
  ASSERT_EQ(fils.size(), 2u);
  std::vector<std::uint32_t> parGenre;  // the children in creation order
  for (const std::uint32_t f : NumerosSelonIndex(TableServicesPrevisionnels(Base), 0))
    if (std::find(fils.begin(), fils.end(), f) != fils.end()) parGenre.push_back(f);
  EXPECT_DOUBLE_EQ(Lu(parGenre[0]).DureeDedoublee, Heure);  // split first
  EXPECT_DOUBLE_EQ(Lu(parGenre[1]).DureeClasse, 2 * Heure);
  EXPECT_EQ(ChercherCoursPrevisionnel(Base, service, 0), 0u);
  EXPECT_EQ(Lu(service).AlignementMatierePrevisionnel, 0u);
  for (const std::uint32_t f : fils) {
    SCOPED_TRACE(f);
    ASSERT_NE(Alignement(f), 0u);
    EXPECT_EQ(Profs(f), (std::vector<std::uint32_t>{dupont, martin}));
    EXPECT_NE(ChercherCoursPrevisionnel(Base, 0, Alignement(f)), 0u);
  }
  EXPECT_NE(Alignement(fils[0]), Alignement(fils[1]));
  EXPECT_EQ(Nombre(TableAlignementsPrevisionnels(Base)), 2u);
  EXPECT_EQ(Nombre(TableCoursPrevisionnels(Base)), 2u);

  // The teachers leave; the alignment, the course and the grid stay.
  const std::uint32_t alignement = Alignement(fils[0]);
  ASSERT_TRUE(EnleverProfesseursDesServices(Base, {fils[0]}, &r)) << Texte(r);
  EXPECT_TRUE(Profs(fils[0]).empty());
  EXPECT_EQ(Alignement(fils[0]), alignement);
  EXPECT_NE(ChercherCoursPrevisionnel(Base, 0, alignement), 0u);
  EXPECT_EQ(Profs(fils[1]).size(), 2u);
  // The same set again changes nothing.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  ASSERT_TRUE(AffecterProfesseursAuService(Base, fils[1], {dupont, martin}, &r)) << Texte(r);
  EXPECT_EQ(InstantaneGenres(Base), avant);
}

// A service with its own teacher and one kind of hours: its course moves onto its new
// alignment, and a refused link (a teacher that does not exist) undoes everything.
TEST_F(AlignementsPreparation, AssigningTeachersIsAllOrNothing) {
  const std::uint32_t service = Transferer({"6A"}, 3 * Heure, 0).at("6A");
  const std::uint32_t cours = ChercherCoursPrevisionnel(Base, service, 0);
  const std::uint32_t dupont = Prof("DUPONT");
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(AffecterProfesseursAuService(Base, service, {dupont, 99999}, &r));
  EXPECT_NE(r, nullptr);
  Liberer(r);
  r = nullptr;
  EXPECT_EQ(InstantaneGenres(Base), avant);
  EXPECT_FALSE(AffecterProfesseursAuxServices(Base, {{service, {dupont}}, {service + 999, {dupont}}}, nullptr));
  EXPECT_EQ(InstantaneGenres(Base), avant);

  ASSERT_TRUE(AffecterProfesseursAuService(Base, service, {dupont}, &r)) << Texte(r);
  const std::uint32_t fils = ServicesPrevisionnelsFils(Base, service).front();
  TypeCoursPrevisionnel c;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, cours, c));  // the same course, now the alignment's
  EXPECT_EQ(c.ServicePrevisionnel, 0u);
  EXPECT_EQ(c.AlignementPrevisionnel, Alignement(fils));
  EXPECT_EQ(Profs(fils), std::vector<std::uint32_t>{dupont});
}

// The grid: a father with children shows its children; a structure's alignment gives its
// colour to its services; an unaligned service has no colour; cells follow the classes.
TEST_F(AlignementsPreparation, TheGridShowsCountedServicesWithTheirAlignmentColours) {
  const std::uint32_t relation = RelationDe(Mef1, Maths, 3 * Heure);
  const std::uint32_t a = ClassePrev("6A", {relation}), b = ClassePrev("6B", {relation});
  ClassePrev("6C", {relation});
  RegrouperStructuresClassePrev(Base, {StructureDuService(ServiceClasse(a, Maths), 0),
                                       StructureDuService(ServiceClasse(b, Maths), 0)},
                                nullptr, 0);
  ASSERT_TRUE(RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }).Faite);
  std::map<std::string, std::uint32_t> classes;
  for (const std::uint32_t n : NumerosSelonIndex(TableClasse(Base), 0)) {
    TypeClasse l;
    if (TAccesClasses::LireArticle(Base, n, l) && !LireTexteCourt(&l.Nom).empty()) classes[LireTexteCourt(&l.Nom)] = n;
  }
  ASSERT_EQ(classes.size(), 3u);
  const TGrilleAlignement grille =
      ConstruireTableAlignement(Base, {classes.at("6C"), classes.at("6A"), 99999, classes.at("6B")});
  ASSERT_EQ(grille.Classes, (std::vector<std::uint32_t>{classes.at("6C"), classes.at("6A"), classes.at("6B")}));
  ASSERT_EQ(grille.Lignes.size(), 1u);
  const TLigneGrilleAlignement& l = grille.Lignes.front();
  EXPECT_EQ(l.Matiere, Maths);
  ASSERT_EQ(l.Cellules.size(), 3u);
  ASSERT_EQ(l.Couleurs.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(l.Cellules[i].size(), 1u);
    const TypeServicePrevisionnel s = Lu(l.Cellules[i][0]);
    EXPECT_EQ(s.Classe, grille.Classes[i]);
    EXPECT_EQ(s.EstPere, i == 0 ? 1 : 0);  // 6C alone stays a father without child
    EXPECT_EQ(l.Couleurs[i][0], i == 0 ? CouleurAucuneAlignementPrevisionnel : PaletteAlignementsPrevisionnels[0]);
  }
  EXPECT_EQ(ServicesDeLaGrille(grille).size(), 3u);

  // The alignments of the classes dissolved: no colour left, each service with its own course.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerAlignementsDesClasses(Base, grille.Classes, &r)) << Texte(r);
  EXPECT_EQ(Nombre(TableAlignementsPrevisionnels(Base)), 0u);
  const TGrilleAlignement apres = ConstruireTableAlignement(Base, grille.Classes);
  for (const auto& couleurs : apres.Lignes.front().Couleurs)
    for (const std::uint32_t c : couleurs) EXPECT_EQ(c, CouleurAucuneAlignementPrevisionnel);
  for (const std::uint32_t s : ServicesDeLaGrille(apres)) EXPECT_NE(ChercherCoursPrevisionnel(Base, s, 0), 0u) << s;
}

// The dialog's validation: two kept rows make one alignment of the chosen subject and colour
// with the template's course; one kept row dissolves it and gives every row its own course.
TEST_F(AlignementsPreparation, TheDialogAlignsTheKeptRowsAndOneKeptRowDissolves) {
  const auto services = Transferer({"6A", "6B"}, 3 * Heure, 0);
  const std::uint32_t a = services.at("6A"), b = services.at("6B");
  const std::uint32_t dupont = Prof("DUPONT");
  TypeCoursPrevisionnel modele;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, ChercherCoursPrevisionnel(Base, a, 0), modele));
  const std::uint32_t couleur = PaletteAlignementsPrevisionnels[4];
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ConstruireAlignementDepuisDialogue(Base, {{a, true}, {b, true}}, Maths, couleur, modele, {},
                                                 {{Maths, {dupont}}}, &r))
      << Texte(r);
  const std::vector<std::uint32_t> fa = ServicesPrevisionnelsFils(Base, a), fb = ServicesPrevisionnelsFils(Base, b);
  ASSERT_EQ(fa.size(), 1u);
  ASSERT_EQ(fb.size(), 1u);
  const std::uint32_t alignement = Alignement(fa[0]);
  ASSERT_NE(alignement, 0u);
  EXPECT_EQ(Alignement(fb[0]), alignement);
  EXPECT_EQ(Lu(fa[0]).AlignementMatierePrevisionnel, Lu(fb[0]).AlignementMatierePrevisionnel);
  TypeAlignementPrevisionnel al;
  ASSERT_TRUE(LireAlignementPrevisionnel(Base, alignement, al));
  EXPECT_EQ(al.Matiere, Maths);
  EXPECT_EQ(al.Couleur, couleur);
  EXPECT_EQ(Profs(fb[0]), std::vector<std::uint32_t>{dupont});
  EXPECT_EQ(ChercherCoursPrevisionnel(Base, a, 0), 0u);
  EXPECT_EQ(ChercherCoursPrevisionnel(Base, b, 0), 0u);
  TypeCoursPrevisionnel c;
  ASSERT_TRUE(LireCoursPrevisionnel(Base, ChercherCoursPrevisionnel(Base, 0, alignement), c));
  EXPECT_EQ(c.Niveau, Niveau1);
  EXPECT_EQ(MatiereCommuneDesServices(Base, {fa[0], fb[0]}), Maths);

  // A refusal (a former alignment that does not exist) changes nothing.
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_FALSE(ConstruireAlignementDepuisDialogue(Base, {{fa[0], true}, {fb[0], false}}, Maths, couleur, modele,
                                                  {alignement, 99999}, {}, nullptr));
  EXPECT_EQ(InstantaneGenres(Base), avant);

  // One row kept: the alignment goes and both services get their own course.
  ASSERT_TRUE(ConstruireAlignementDepuisDialogue(Base, {{fa[0], true}, {fb[0], false}}, Maths, couleur, modele,
                                                 {alignement}, {}, &r))
      << Texte(r);
  EXPECT_EQ(Nombre(TableAlignementsPrevisionnels(Base)), 0u);
  for (const std::uint32_t s : {fa[0], fb[0]}) {
    EXPECT_EQ(Lu(s).AlignementMatierePrevisionnel, 0u) << s;
    EXPECT_NE(ChercherCoursPrevisionnel(Base, s, 0), 0u) << s;
  }
}

}  // namespace
}  // namespace brevanor::test
