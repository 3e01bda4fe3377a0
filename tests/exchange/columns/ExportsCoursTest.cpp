// The column export of the courses over a school built by the product's orders: the names of
// the teachers and of the classes' groups, the lines of a complex course, the weeks of a chosen
// period, the separators and quoting of a hostile text, and the saved base byte-identical after
// every run.
#include "exchange/columns/ExportsCours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/EssaisExports.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// The calendars the displays give: none, the periods read from the base.
class TCalendriersEssai : public ICalendriersAffiches {
 public:
  explicit TCalendriersEssai(TNetBase* base) : base_(base) {}
  std::int32_t NombreCalendriers() override { return 0; }
  std::uint32_t CalendrierDeRang(std::int32_t) override { return 0; }
  std::int32_t RangCalendrierDeRessource(std::uint8_t, std::uint32_t) override { return 0; }
  std::array<TypeDomaineHebdomadaire, 3> SemainesCloturees() override { return {}; }
  TypeDomaineHebdomadaire SemainesDeLAnnee() override { return TypeDomaineHebdomadaire::AnneeEntiere(); }
  // An unknown number gives false and leaves the weeks untouched. The existence test comes before
  // the read, and the test with period 999 depends on this answer.
  bool SemainesDePeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines) override {
    if (!TPeriode::Existe(base_, periode)) return false;
    semaines = TPeriode::GetDomaine(base_, periode);
    return true;
  }
  std::uint32_t PeriodeAnneeComplete() override { return TPeriode::NumeroAnneeComplete(base_); }
  bool CalendrierAdmetPeriode(std::uint32_t, std::uint32_t) override { return true; }
  void RecalculerDonneesSemainesGrille() override {}

 private:
  TNetBase* base_;
};

class ExportsCours : public essai::TEssaiExports {
 protected:
  void SetUp() override {
    essai::TEssaiExports::SetUp();
    // The base class must run first, since it provides the base this object is built on. The
    // services then hold only a plain pointer to it, while the fixture stays the owner.
    calendriers = std::make_unique<TCalendriersEssai>(base);
    ServicesRemplacement(contexte, base->GetNumero()).Calendriers = calendriers.get();
  }
  void TearDown() override {
    // The pointer is withdrawn while the context and the base still exist to reach the services;
    // left in place, it would outlive the object it points to.
    ServicesRemplacement(contexte, base->GetNumero()).Calendriers = nullptr;
    essai::TEssaiExports::TearDown();
  }
  std::unique_ptr<TCalendriersEssai> calendriers;
  std::uint32_t Professeur(const char* nom, const char* prenom) {
    TypeProfesseur p;
    // The order matters: the record is zeroed, then given its initial values, and the names are
    // written last so that neither step overwrites them. The numbers passed with the names are
    // their size limits.
    essai::detail::ecoleOrdresZero(p);
    TAccesProfesseurs::InitialiserArticle(base, p);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, prenom);
    return Creer("PROFESSEUR", "TOrdreCreerProfesseurSurModele", p);
  }
  std::uint32_t Classe(const char* nom) {
    TypeClasse c;
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    return Creer("CLASSE", "TOrdreCreerClasseSurModele", c);
  }
  TEmploiDuTemps& Edt() { return *TEmploiDuTemps::Instance(contexte, base->GetNumero()); }
  // A weekly course of two steps of the first subject with those teachers.
  std::uint32_t Cours(std::vector<std::uint32_t> professeurs) {
    // A creation that is refused returns 0, which fails the test at this point rather than later
    // in a comparison of files.
    const std::uint32_t c = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), 2,
                                               ecole.Matieres[0], 0, GenreProfesseur, professeurs);
    EXPECT_NE(c, 0u);
    return c;
  }
  // Adds resources without removing one: the empty list stands in the place of those to take away.
  // With narrower weeks the resource belongs to the course for those weeks only. A refusal is
  // reported as a test failure.
  void Ajouter(std::uint32_t cours, std::uint8_t genre, std::vector<std::uint32_t> ressources,
               const TypeDomaineHebdomadaire& semaines = TypeDomaineHebdomadaire::AnneeEntiere()) {
    const std::uint32_t cible[] = {cours};
    const TypeRefusMultiple refus = ModifierRessourcesCours(Edt(), cible, genre, {}, ressources, semaines);
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(refus));
  }
  std::string Fichier(std::initializer_list<const char*> cles, bool complets = false, std::uint32_t periode = 0,
                      int format = 0) {
    // The extraction is redone on each call, so courses created since the previous one are
    // included. The two options enter the bag only when asked for; a period of 0 means no limit.
    // Format 0 gives the delimited text and 1 the fixed widths.
    ExtraireTousLesCours(base, true, false);
    auto colonnes = Colonnes(cles);
    if (complets) colonnes->Ajouter("NOMSCOMPLETS", ValeurPropBooleen(1));
    if (periode != 0) colonnes->Ajouter("NUMEROPERIODE", ValeurPropCardinal(periode));
    TExportEnColonnesCours e(base, &services, colonnes.get());
    return ExporterEnTexte(e, format);
  }
  // A fixture is built anew for each test, so a feature switched on in one test does not carry
  // over into another.
  TServicesExportRessources services;
};

TEST_F(ExportsCours, ProfesseursEtClassesDuCours) {
  const std::uint32_t dupont = Professeur("DUPONT", "Jean");
  const std::uint32_t martin = Professeur("MARTIN", "Paul");
  const std::uint32_t d = Classe("D");
  const std::uint32_t cours = Cours({dupont, martin});
  // The group G1 holds C1 and C2: C1 is named through it, D on its own.
  Ajouter(cours, GenreClasse, {ecole.Classes[0], d});
  Ajouter(cours, GenreGroupe, {ecole.Groupes[0]});
  Ajouter(cours, GenreSalle, {ecole.Salles[1]});
  // Both teachers share one cell, joined by "+". The day and the hour stay empty because the
  // course was given no place in the week, and their separators are written all the same.
  EXPECT_EQ(Fichier({"NUMERO", "PROFESSEUR", "CLASSE", "SALLE", "CODEMAT", "LIBELLEMAT", "JOUR", "HEURE"}),
            "NUMERO;PROFESSEUR;CLASSE;SALLE;CODE MATIERE;MATIERE;JOUR;HEURE\r\n1;DUPONT/Jean+MARTIN/Paul;G1+D;S2;" +
                TMatiere::LibelleDe(base, ecole.Matieres[0]) + ";" + TMatiere::GetCode(base, ecole.Matieres[0]) + ";;");
  // With full names, a group is followed by its classes in braces, while D, attached directly,
  // stays as it is. The next call shows that the option does not persist.
  EXPECT_EQ(Fichier({"CLASSE"}, true), "CLASSE\r\nG1{C1+C2}+D");
  EXPECT_EQ(Fichier({"CLASSE"}), "CLASSE\r\nG1+D");
}

TEST_F(ExportsCours, UnCoursComplexeDonneUneLigneParFils) {
  const std::uint32_t seul = Cours({ecole.Professeurs[0]});
  const std::uint32_t pere = Cours({ecole.Professeurs[0]});
  std::vector<std::uint32_t> fils;
  // One child for week A, one for week B and one for both, each given its own room below so that
  // its line can be recognised.
  for (std::int32_t p : {PS_SemaineA, PS_SemaineB, PS_SemaineAB}) {
    fils.push_back(CreerCoursFils(Edt(), pere, p, 0, 0));
    ASSERT_NE(fils.back(), 0u);
  }
  const std::uint32_t salles[] = {ecole.Salles[0], ecole.Salles[1], ecole.Salles[2]};
  for (std::size_t i = 0; i < fils.size(); ++i) Ajouter(fils[i], GenreSalle, {salles[i]});
  // The separate course shares room S3 with the third child. Five courses exist, but only four
  // lines are expected, numbered from 1 without a gap. The separate course may come before or
  // after the children, hence the two accepted texts.
  Ajouter(seul, GenreSalle, {ecole.Salles[2]});
  const std::string texte = Fichier({"NUMERO", "SALLE"});
  // The children's lines follow each other, and the father has none.
  EXPECT_TRUE(texte == "NUMERO;SALLE\r\n1;S3\r\n2;S1\r\n3;S2\r\n4;S3" ||
              texte == "NUMERO;SALLE\r\n1;S1\r\n2;S2\r\n3;S3\r\n4;S3")
      << texte;
}

TEST_F(ExportsCours, LaPeriodeChoisieLimiteLesCoursEtLesRessources) {
  const std::uint32_t dupont = Professeur("DUPONT", "Jean");
  const std::uint32_t martin = Professeur("MARTIN", "Paul");
  const std::uint32_t cours = Cours({dupont});
  TypeDomaineHebdomadaire automne, printemps;
  for (std::int32_t s = 1; s <= 20; ++s) automne.Inclure(s);
  for (std::int32_t s = 30; s <= 40; ++s) printemps.Inclure(s);
  // Martin is attached for weeks 30 to 40 only, while Dupont has the course all year. The autumn
  // period, weeks 1 to 20, must therefore show Dupont alone, and the spring one both.
  Ajouter(cours, GenreProfesseur, {martin}, printemps);
  std::uint32_t p1 = 0, p2 = 0;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriode(base, "Automne", automne, &r, 0, &p1));
  ASSERT_TRUE(CreerPeriode(base, "Printemps", printemps, &r, 0, &p2));
  EXPECT_EQ(Fichier({"PROFESSEUR"}), "PROFESSEUR\r\nDUPONT/Jean+MARTIN/Paul");
  EXPECT_EQ(Fichier({"PROFESSEUR"}, false, p1), "PROFESSEUR\r\nDUPONT/Jean");
  EXPECT_EQ(Fichier({"PROFESSEUR"}, false, p2), "PROFESSEUR\r\nDUPONT/Jean+MARTIN/Paul");
  // A course outside the period is left out.
  const std::uint32_t hiver = CreerUnCoursSimple(Edt(), 1, FC_Hebdomadaire, printemps, 1, ecole.Matieres[1], 0,
                                                 GenreProfesseur, std::vector<std::uint32_t>{martin});
  ASSERT_NE(hiver, 0u);
  // Martin teaches this second course, but only in the spring weeks, so the autumn file is the
  // same as before it was created.
  EXPECT_EQ(Fichier({"PROFESSEUR"}, false, p1), "PROFESSEUR\r\nDUPONT/Jean");
  // A period that does not exist holds no course of the domain.
  EXPECT_EQ(Fichier({"PROFESSEUR"}, false, 999), "PROFESSEUR");
}

TEST_F(ExportsCours, SeparateursEtTexteHostile) {
  // The name contains both the quote and the column separator, the two characters that force a
  // cell to be quoted in the delimited text.
  const std::uint32_t hostile = Professeur("O\"Neil;X", "Ann");
  Cours({hostile});
  auto colonnes = Colonnes({"NUMERO", "PROFESSEUR"});
  colonnes->Ajouter("SEPARATEURRESSOURCE", ValeurPropChaine(" & "));
  ExtraireTousLesCours(base, true, false);
  TExportEnColonnesCours e(base, &services, colonnes.get());
  const std::string texte = ExporterEnTexte(e, 0);
  // The header takes 17 characters (6 + 1 + 10); the eighteenth is the start of the line break,
  // which proves that no other column follows.
  EXPECT_EQ(texte.substr(0, 18), "NUMERO;PROFESSEUR\r");
  // The whole cell is enclosed in quotes and the quote inside it is doubled, so that the semicolon
  // is not taken for the start of a new column.
  EXPECT_NE(texte.find("\"O\"\"Neil;X/Ann\""), std::string::npos) << texte;
  // Fixed width: the cell as wide as the column, the text as it is.
  EXPECT_EQ(ExporterEnTexte(e, 1), essai::Col("1", 7) + essai::Col("O\"Neil;X/Ann", 255));
}

TEST_F(ExportsCours, ColonnesEtFichiersAttendus) {
  // Built while the feature is off, this export does not know the COENS column at all: its class
  // is null.
  TExportEnColonnesCours sans(base, &services);
  EXPECT_EQ(sans.ClasseDeCle("COENS"), nullptr);
  EXPECT_EQ(sans.LargeurDeCle("CODEMAT"), 8);
  EXPECT_EQ(sans.LargeurDeCle("LIBELLEMAT"), 31);
  // The feature is switched on before the second export is built, because the columns are settled
  // at construction. COENS then appears between MODALITE and PONDERATION.
  services.DefinirFonctionnalite("GestionCoEnseignement", 1);
  TExportEnColonnesCours avec(base, &services);
  EXPECT_EQ(avec.ColonnesChoisies,
            (std::vector<std::string>{"NUMERO", "DUREE", "PERIODE", "PROFESSEUR", "CODEMAT", "LIBELLEMAT", "CLASSE",
                                      "SALLE", "DISC", "ALT", "MODALITE", "COENS", "PONDERATION", "JOUR", "HEURE"}));
  std::string nom;
  avec.NomFichierParDefaut(nom);
  EXPECT_EQ(nom, "EXP_CRS");
  const std::uint32_t cours = Cours({ecole.Professeurs[0]});
  Ajouter(cours, GenreClasse, {ecole.Classes[0]});
  Ajouter(cours, GenreSalle, {ecole.Salles[0]});
  // The comparison does not go through Fichier, so the courses have to be extracted here, after
  // the class and the room have been added.
  ExtraireTousLesCours(base, true, false);
  ComparerAuxFichiersAttendus(avec, "EXP_CRS");
}

}  // namespace
}  // namespace brevanor
