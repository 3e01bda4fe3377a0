// The column exports of the teaching services over a school built by the product's orders:
// the rows of a services list (a stand-in of the list's contents) written in the three
// formats, the walk ending at the first row that is not a service, the co-teaching of each
// row's course, the refusal outside the kind's displays, and the saved base byte-identical
// after every run.
#include "exchange/columns/ExportsServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/EssaisExports.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {
namespace {

using essai::Col;
using essai::LireDBase;
using essai::TDBaseLu;
using TL = TTexteListeService;

// A services list: its rows in the list's order, each with its texts and course.
class TListeServicesEssai : public IContenuListeServices {
 public:
  // A column left out of Textes reads as an empty text, and Cours stays 0 for a row with no
  // course, whose co-teaching cell comes out empty.
  struct TLigne {
    bool Service = true;
    std::map<TL, std::string> Textes;
    std::uint32_t Cours = 0;
  };
  std::int64_t NombreLignes() override { return static_cast<std::int64_t>(Lignes.size()); }
  // Rewinds to the first row, which lets several runs walk the same list one after another. On an
  // empty list it returns false, and the row accessors must then not be called, since their at()
  // would throw.
  bool Premiere() override {
    courante_ = 0;
    return !Lignes.empty();
  }
  // Moves first, then tests: with three rows it returns true, true, false. After the false, the
  // position is past the end and only Premiere makes the row accessors usable again.
  bool Suivante() override { return ++courante_ < Lignes.size(); }
  bool EstService() override { return Lignes.at(courante_).Service; }
  // Uses find on a const reference, so asking for a missing column does not add an entry to the
  // row.
  std::string Texte(TL colonne) override {
    const auto& t = Lignes.at(courante_).Textes;
    const auto i = t.find(colonne);
    return i == t.end() ? std::string() : i->second;
  }
  std::uint32_t Cours() override { return Lignes.at(courante_).Cours; }

  std::vector<TLigne> Lignes;

 private:
  std::size_t courante_ = 0;
};

// The display the user is looking at, and its services list.
class TServicesAffichage : public TServicesExportRessources {
 public:
  // All three parts must match the current display exactly. They are views, so the comparison is
  // on the characters and not on the pointers.
  bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) override {
    return std::tie(groupe, onglet, affichage) == std::tie(Groupe, Onglet, Affichage);
  }
  // The list stays owned by this object; the pointer is good only as long as the fixture's
  // services member lives.
  IContenuListeServices* ContenuListeServices() override { return &Liste; }
  // These are views, not copies, so a test may only assign text that outlives the runs, such as
  // string literals. The starting values name a display where the by-discipline kind is accepted.
  std::string_view Groupe = "SERV", Onglet = "DISCIPLINE", Affichage = "LISTE";
  TListeServicesEssai Liste;
};

// Keeps only the announced maximum. The initial -1 tells a maximum that was never set from one set
// to 0 for an empty list.
struct TProgressionServices : IProgressionEchange {
  void DefinirMaximum(std::int64_t m) override { maximum = m; }
  void DefinirValeur(std::int64_t) override {}
  void Avancer(std::int64_t) override {}
  std::int64_t maximum = -1;
};

// Gives each test a fresh school whose first course is co-taught and whose second is not, plus a
// services object that the exports reach by pointer and read while they run.
class ExportsServices : public essai::TEssaiExports {
 protected:
  // Two courses of two teachers' school, so that one may be taught together.
  essai::TDescriptionEcole Description() override { return essai::DescriptionEcoleSimple(2, 2, 2, 2, 2); }
  void SetUp() override {
    essai::TEssaiExports::SetUp();
    // A fatal failure in the parent's SetUp only leaves that function, so it has to be tested here
    // before base and ecole are used.
    if (HasFatalFailure()) return;
    services.DefinirFonctionnalite("GestionCoEnseignement", 1);
    // The first course taught by both teachers together.
    TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, base->GetNumero());
    const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
    coEnseigne = ecole.Cours[0];
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, coEnseigne, c));
    // The teachers already on the course are read first, so that the loop adds just the missing
    // ones and does not ask for a teacher twice.
    const auto deja = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, coEnseigne, GenreProfesseur, annee);
    for (std::uint32_t p : ecole.Professeurs)
      if (std::find(deja.begin(), deja.end(), p) == deja.end())
        ASSERT_EQ(ModifierRessourcesUnCours(edt, coEnseigne, GenreProfesseur, {}, {p}, annee), 0u);
    // Both teachers are on the course by now; the flag is set for the whole year, the same domain
    // used to add them.
    ASSERT_EQ(ModifierCoEnseignementUnCours(edt, coEnseigne, true, annee), 0u);
    // The two checks fix the contrast the exports rely on: the first course must give 1 in the
    // CO-ENS column and the second 0.
    ASSERT_TRUE(TCours::EstCoEnseignement(base, coEnseigne));
    ASSERT_FALSE(TCours::EstCoEnseignement(base, ecole.Cours[1]));
  }
  // The linked resources also fill CoursAvec, which is why the by-class export below shows the
  // same names under PROFESSEUR and COURS AVEC. HSA and Parties are the same for every row built
  // here.
  static TListeServicesEssai::TLigne Ligne(const char* discipline, const char* ressource, const char* matiere,
                                           const char* liees, std::uint32_t cours) {
    return {true,
            {{TL::Discipline, discipline}, {TL::Ressource, ressource}, {TL::Matiere, matiere},
             {TL::RessourcesLiees, liees}, {TL::HSA, "+ 1h30"}, {TL::Parties, "Demi 1"}, {TL::CoursAvec, liees}},
            cours};
  }
  TServicesAffichage services;
  std::uint32_t coEnseigne = 0;
};

TEST_F(ExportsServices, LesLignesDeServiceDeLaListeParDiscipline) {
  // The three leading rows cover the three co-teaching cases: a co-taught course gives 1, an
  // ordinary course 0, and no course an empty cell.
  services.Liste.Lignes = {Ligne("L0201 Lettres", "DUPONT Jean", "Français", "C1, C2", coEnseigne),
                           Ligne("L0201 Lettres", "MARTIN Paul", "Latin", "C2", ecole.Cours[1]),
                           Ligne("Sans discipline", "PETIT Luc", "Aide", "C1", 0),
                           // A total row ends the service rows: what follows is not written.
                           {false, {{TL::Ressource, "Total"}}, 0},
                           Ligne("L1300 Maths", "ROUX Anne", "Maths", "C1", 0)};
  auto colonnes = Colonnes({"NUMERO", "DISC", "PROF", "MATIERE", "CLASSE", "COENS", "HSA"});
  TExportEnColonnesServicesParDiscipline e(base, &services, colonnes.get());
  // Format 0 is separated text with a title line. NUMERO counts the written rows from 1, and the
  // last row has no line end after it.
  EXPECT_EQ(ExporterEnTexte(e, 0),
            "NUMERO;DISCIPLINE;PROFESSEUR;Matière;Classe;CO-ENS;HSA\r\n"
            "1;L0201 Lettres;DUPONT Jean;Français;C1, C2;1;+ 1h30\r\n"
            "2;L0201 Lettres;MARTIN Paul;Latin;C2;0;+ 1h30\r\n"
            "3;Sans discipline;PETIT Luc;Aide;C1;;+ 1h30");
  // Builds a fixed-width record of 7 + 25 + 31 + 31 + 17 + 1 + 8 = 120 characters. The co-teaching
  // cell is a single character, so it is joined without Col.
  const auto ligne = [](const char* n, const char* d, const char* p, const char* m, const char* c, const char* co) {
    return Col(n, 7) + Col(d, 25) + Col(p, 31) + Col(m, 31) + Col(c, 17) + co + Col("+ 1h30", 8);
  };
  // Format 1 has no title line. The row without a course needs a space in the co-teaching
  // position, or the HSA column after it would shift by one.
  EXPECT_EQ(ExporterEnTexte(e, 1), ligne("1", "L0201 Lettres", "DUPONT Jean", "Français", "C1, C2", "1") + "\r\n" +
                                       ligne("2", "L0201 Lettres", "MARTIN Paul", "Latin", "C2", "0") + "\r\n" +
                                       ligne("3", "Sans discipline", "PETIT Luc", "Aide", "C1", " "));
  // Format 2 is read back as dBase, so the test compares field names, widths and records instead
  // of raw bytes. The accented title is expected in the ANSI code page, hence the conversion.
  const TDBaseLu lu = LireDBase(Exporter(e, 2));
  EXPECT_EQ(lu.Champs, (std::vector<std::pair<std::string, int>>{{"NUMERO", 7},
                                                                  {"DISCIPLINE", 25},
                                                                  {"PROFESSEUR", 31},
                                                                  {platform::VersAnsi("Matière"), 31},
                                                                  {"Classe", 17},
                                                                  {"CO-ENS", 1},
                                                                  {"HSA", 8}}));
  ASSERT_EQ(lu.Enregistrements.size(), 3u);
  EXPECT_EQ(lu.Enregistrements[1], Col("2", 7) + Col("L0201 Lettres", 25) + Col("MARTIN Paul", 31) + Col("Latin", 31) +
                                       Col("C2", 17) + "0" + Col("+ 1h30", 8));
  // The progress runs over every row of the list.
  platform::TFluxMemoire sortie;
  // The run is made directly here, because the return value and the progress are what is checked
  // and not the text.
  TPossede<TSourceExportTxtConfigurationExterne> sink(
      brevanor::Creer<TSourceExportTxtConfigurationExterne>(&sortie, ';'));
  TProgressionServices progression;
  // The result is the number of rows written, 3, while the maximum is the list's own count, 5,
  // with the total row and the row behind it included.
  EXPECT_EQ(ExporterSansModifierBase(base, e, *sink, &progression, nullptr), 3);
  EXPECT_EQ(progression.maximum, 5);
}

TEST_F(ExportsServices, ParClasseSeulementDepuisLesServicesDesClasses) {
  // Here the resource is the class and the linked resources are the teachers, the reverse of the
  // rows by discipline.
  services.Liste.Lignes = {Ligne("", "C1", "Français", "DUPONT Jean, MARTIN Paul", coEnseigne)};
  auto colonnes = Colonnes({"CLASSE", "PARTIES", "PROF", "COURSAVEC", "COENS"});
  TExportEnColonnesServicesParClasse e(base, &services, colonnes.get());
  // From the teachers' services the by-class kind is refused with its reason, before any row.
  std::string message;
  EXPECT_FALSE(e.PeutExporter(message));
  EXPECT_EQ(message, TexteTraduit("FicExporImpossibleExporterSevicesClasses"));
  // Without this check the comparison above would also pass if both texts were empty.
  ASSERT_FALSE(message.empty());
  platform::TFluxMemoire sortie;
  TPossede<TSourceExportTxtConfigurationExterne> sink(
      brevanor::Creer<TSourceExportTxtConfigurationExterne>(&sortie, ';'));
  // With the title line asked for, an output that is still empty proves that the refusal comes
  // before the titles as well as before the rows.
  sink->AvecEntete = true;
  try {
    ExporterSansModifierBase(base, e, *sink, nullptr, nullptr);
    // ADD_FAILURE records the failure and goes on, so the checks after the try block still run.
    ADD_FAILURE() << "the run was not refused";
  } catch (const EExceptionImportExport& refus) {
    EXPECT_EQ(std::string(refus.what()), message);
  }
  EXPECT_TRUE(sortie.Octets().empty());
  // The by-discipline kind is the one of this display.
  TExportEnColonnesServicesParDiscipline discipline(base, &services);
  EXPECT_TRUE(discipline.PeutExporter(message));
  // An accepted export clears the message: it still held the refusal of the other kind before this
  // call.
  EXPECT_TRUE(message.empty());

  // Only the first element has to name the tuple type; the braced one converts to it. The same two
  // export objects serve both displays, so their answer must follow the current display at each
  // call and not the one at construction.
  for (const auto& [groupe, onglet, affichage] : {std::tuple{"SERV", "CLA", "LISTE"}, {"ZOKANNUEL", "CLA", "SERV"}}) {
    services.Groupe = groupe;
    services.Onglet = onglet;
    services.Affichage = affichage;
    EXPECT_TRUE(e.PeutExporter(message)) << groupe;
    EXPECT_FALSE(discipline.PeutExporter(message)) << groupe;
    EXPECT_EQ(message, TexteTraduit("FicExporImpossibleExporterSevicesProfesseurs"));
    EXPECT_EQ(ExporterEnTexte(e, 0), "Classe;PARTIES;PROFESSEUR;COURS AVEC;CO-ENS\r\n"
                                     "C1;Demi 1;DUPONT Jean, MARTIN Paul;DUPONT Jean, MARTIN Paul;1");
  }
}

// The services of a small base with every column: the files in the three formats as checked
// in.
TEST_F(ExportsServices, FichiersAttendusDUnePetiteBase) {
  // The second row leaves out Modalite, Apport, Ponderation, AHE and HSA and has no course, so the
  // expected files also cover empty cells.
  services.Liste.Lignes = {
      {true,
       {{TL::Discipline, "L0201 Lettres"}, {TL::Ressource, "DUPONT Jean"}, {TL::Matiere, "Français"},
        {TL::RessourcesLiees, "C1, C2"}, {TL::Modalite, "CG"}, {TL::Alternance, "H"}, {TL::Apport, "18h00"},
        {TL::Occupation, "4h00"}, {TL::Ponderation, "1.00"}, {TL::TotalEffectif, "4h00"}, {TL::AHE, "0h00"},
        {TL::HSA, "- 14h00"}},
       coEnseigne},
      {true,
       {{TL::Discipline, "Sans discipline"}, {TL::Ressource, "MARTIN Paul"}, {TL::Matiere, "Latin"},
        {TL::RessourcesLiees, "C2"}, {TL::Alternance, "Q1"}, {TL::Occupation, "1h00"}, {TL::TotalEffectif, "0h30"}},
       0},
  };
  TExportEnColonnesServicesParDiscipline discipline(base, &services);
  ComparerAuxFichiersAttendus(discipline, "EXP_S_E");
  // Changing the tab alone gives SERV, CLA, LISTE, one of the displays where the by-class kind is
  // accepted.
  services.Onglet = "CLA";
  for (auto& l : services.Liste.Lignes) {
    // Turns each row round for the by-class view: the first one now has "C1, C2" as its resource
    // and "DUPONT Jean" as its linked resource.
    std::swap(l.Textes[TL::Ressource], l.Textes[TL::RessourcesLiees]);
    l.Textes[TL::Parties] = "Demi 1";
    // Must follow the swap, since it reads the teacher's name: the first row gets "DUPONT Jean,
    // S1". Before the swap it would get "C1, C2, S1".
    l.Textes[TL::CoursAvec] = l.Textes[TL::RessourcesLiees] + ", S1";
  }
  TExportEnColonnesServicesParClasse classe(base, &services);
  ComparerAuxFichiersAttendus(classe, "EXP_S_C");
}

TEST_F(ExportsServices, ColonnesTitresEtListeVide) {
  // Turned off before the exports are built, because their chosen columns are read straight after
  // construction. With the feature off, COENS is in neither default set.
  services.DefinirFonctionnalite("GestionCoEnseignement", 0);
  services.Groupe = "ZOKANNUEL";
  services.Onglet = "PROF";
  services.Affichage = "SERV";
  TExportEnColonnesServicesParDiscipline discipline(base, &services);
  EXPECT_EQ(discipline.ColonnesChoisies,
            (std::vector<std::string>{"NUMERO", "DISC", "PROF", "MATIERE", "CLASSE", "MODALITE", "ALT", "APPORT",
                                      "OCCUP", "POND", "TOTALEFF", "AHE", "HSA"}));
  // An empty list is not an error: the title line is written alone, with no line end.
  EXPECT_EQ(ExporterEnTexte(discipline, 0),
            "NUMERO;DISCIPLINE;PROFESSEUR;Matière;Classe;MOD;ALT;APPORT;OCCUPATION;PONDERATION;TOTAL;AHE;HSA");
  // Built while a teachers' display is current: the refusal concerns the run, and the columns and
  // the default file name can still be asked for.
  TExportEnColonnesServicesParClasse classe(base, &services);
  EXPECT_EQ(classe.ColonnesChoisies, (std::vector<std::string>{"NUMERO", "CLASSE", "PARTIES", "MATIERE", "PROF",
                                                               "MODALITE", "COURSAVEC", "ALT", "OCCUP", "TOTALEFF"}));
  std::string texte;
  discipline.Titre(texte);
  EXPECT_EQ(texte, TexteTraduit("FicExporServicesParEnseignant"));
  classe.NomFichierParDefaut(texte);
  EXPECT_EQ(texte, "EXP_S_C");
  discipline.NomFichierParDefaut(texte);
  EXPECT_EQ(texte, "EXP_S_E");
}

}  // namespace
}  // namespace brevanor
