// The column import of students with their guardians over a school built by the product's
// orders in a base file: what a few lines create and change (read back through the base), a
// guardian shared by two students made once, the mail rule of the second guardian, the
// options of a year replaced, the guardians left without a student by the run deleted, the
// preview that leaves the saved base byte-identical, and the refused switch of student
// management that cancels the run.
#include "exchange/columns/ImportsEleves.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/OutilsEcoleImport.h"
#include "exchange/columns/SourcesTexte.h"
#include "model/administration/Civilites.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/reference/Matieres.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {
namespace {

const std::vector<std::string> ieColonnes = {
    "NOM",           "PRENOM",       "SEXE",           "CLASSE",         "OPTION1",
    "OPTION2",       "R1.CIVR1",     "R1.NOMR1",       "R1.PRENOMR1",    "R1.ADRESSE1R1",
    "R1.CODEPOSTALR1", "R2.CIVR2",   "R2.NOMR2",       "R2.PRENOMR2",    "R2.ADRESSE1R2",
    "R2.CODEPOSTALR2"};

// Léa and Hugo share their first guardian; Léa's second lives with the first, Zoé's does not.
constexpr const char* ieEcole =
    "MARTIN;Léa;F;6A;Anglais;;Mme;MARTIN;Anne;1 rue des Lilas;75001;M.;MARTIN;Paul;1 RUE DES LILAS ;75001\r\n"
    "MARTIN;Hugo;M;6B;;Espagnol;Mme;MARTIN;Anne;1 rue des Lilas;75001;;;;;\r\n"
    "PETIT;Zoé;F;6A;;;M.;PETIT;Marc;3 place Nette;69000;Mme;PETIT;Julie;8 avenue Loin;69100\r\n";

// The kind keeping its counts when its report is shown (the report forgets them).
class TImportElevesBilan : public TImportEnColonnesEleve {
 public:
  using TImportEnColonnesEleve::TImportEnColonnesEleve;
  void Terminer(const TCorrespondanceImport& correspondance) override {
    Compte = Bilan();
    TImportEnColonnesEleve::Terminer(correspondance);
  }
  std::map<std::string, TImportationEnColonnes::TCompteBilan> Compte;
};

class ImportsEleves : public essai::TEcoleImportEssai {
 protected:
  ImportsEleves() : TEcoleImportEssai("brevanor-eleves-", essai::DescriptionEcoleSimple(0, 1, 1, 1, 1)) {}
  void SetUp() override {
    TEcoleImportEssai::SetUp();
    if (HasFatalFailure()) return;
    for (const char* libelle : {"Mme", "M."}) {
      if (ChercherCiviliteParLibelle(base, libelle)) continue;
      TypeCivilite c;
      EcrireTexteCourt(&c.Libelle, 5, libelle);
      TResultatParCode* r = nullptr;
      const bool cree = CreerCiviliteSurModele(base, c, &r, 0);
      EXPECT_TRUE(cree) << (r != nullptr ? r->Message() : std::string());
      Liberer(r);
      ASSERT_TRUE(cree);
    }
    cibles = std::make_unique<TCiblesImportBase>(base);
    cibles->DefinirActivationGestionEleves([this] {
      ++Questions;
      return Accepter;
    });
  }
  void TearDown() override {
    cibles.reset();
    TEcoleImportEssai::TearDown();
  }
  static std::unique_ptr<TCorrespondanceImport> Correspondance(const TImportationEnColonnes& import,
                                                               const std::vector<std::string>& colonnes) {
    return essai::CorrespondanceDesColonnes(import, colonnes);
  }
  // A run in one transaction; the refused lines kept.
  void Importer(std::string_view texte, const std::vector<std::string>& colonnes = ieColonnes) {
    TImportElevesBilan import(cibles.get());
    Refus = essai::ImporterEnTransaction(*cibles, import, colonnes, texte);
    Compte = import.Compte;
  }
  std::uint32_t Eleve(std::string_view nom, std::string_view prenom) {
    return TEleve::ChercherNomPrenomDate(base, nom, prenom, 0);
  }
  std::uint32_t Responsable(std::string_view nom, std::string_view prenom, std::string_view adresse,
                            std::string_view civilite) {
    std::uint32_t c = TAccesResponsables::CiviliteVide(base);
    if (!civilite.empty()) {
      if (!ChercherCiviliteParLibelle(base, civilite)) return 0;
      c = NumeroCourantTable(TableCivilite(base));
    }
    return TAccesResponsables::ChercherParCle(base, nom, prenom, adresse, c)
               ? NumeroCourantTable(TAccesResponsables::Table(base))
               : 0;
  }
  std::string Classe(std::uint32_t eleve) {
    return TAccesClasses::GetNom(base, TRelationRessourceEleve::ClasseDEleve(base, eleve));
  }
  std::vector<std::string> Options(std::uint32_t eleve) {
    std::vector<std::string> libelles;
    for (const auto& [rang, matiere] : TRelationMatiereEleve::MatieresParOrdre(base, eleve, 0))
      libelles.push_back(std::to_string(rang) + " " + TMatiere::LibelleDe(base, matiere));
    return libelles;
  }

  std::unique_ptr<TCiblesImportBase> cibles;
  std::vector<std::string> Refus;
  std::map<std::string, TImportationEnColonnes::TCompteBilan> Compte;
  int Questions = 0;
  bool Accepter = true;
};

TEST_F(ImportsEleves, ElevesResponsablesEtDestinatairesDuCourrier) {
  ASSERT_FALSE(cibles->GestionEleves());
  Importer(ieEcole);
  EXPECT_TRUE(Refus.empty());
  EXPECT_EQ(Questions, 1);
  EXPECT_TRUE(cibles->GestionEleves());
  const std::uint32_t lea = Eleve("MARTIN", "Léa"), hugo = Eleve("MARTIN", "Hugo"), zoe = Eleve("PETIT", "Zoé");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(hugo, 0u);
  ASSERT_NE(zoe, 0u);
  TypeEleve fiche;
  ASSERT_TRUE(TEleve::LireArticle(base, lea, fiche));
  EXPECT_EQ(fiche.Sexe, 1);
  ASSERT_TRUE(TEleve::LireArticle(base, hugo, fiche));
  EXPECT_EQ(fiche.Sexe, 0);
  EXPECT_NE(fiche.EstExtrait, 0);
  EXPECT_EQ(Classe(lea), "6A");
  EXPECT_EQ(Classe(hugo), "6B");
  EXPECT_EQ(Classe(zoe), "6A");
  EXPECT_EQ(Options(lea), std::vector<std::string>{"1 Anglais"});
  EXPECT_EQ(Options(hugo), std::vector<std::string>{"2 Espagnol"});

  // One guardian for both children of Anne MARTIN.
  const std::uint32_t anne = Responsable("MARTIN", "Anne", "1 rue des Lilas", "Mme");
  const std::uint32_t paul = Responsable("MARTIN", "Paul", "1 RUE DES LILAS", "M.");
  const std::uint32_t julie = Responsable("PETIT", "Julie", "8 avenue Loin", "Mme");
  ASSERT_NE(anne, 0u);
  ASSERT_NE(paul, 0u);
  ASSERT_NE(julie, 0u);
  EXPECT_EQ(TAccesResponsables::Nombre(base), 4u);
  EXPECT_EQ(TResponsablesEleve::ElevesDeResponsable(base, anne), (std::vector<std::uint32_t>{lea, hugo}));
  TypeResponsablesEleve liens;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, lea, &liens), 0u);
  EXPECT_EQ(liens.Responsable1, anne);
  EXPECT_EQ(liens.Responsable1Convoque, 1);
  EXPECT_EQ(liens.Responsable2, paul);
  EXPECT_EQ(liens.Responsable2Convoque, 0);  // at the first one's address
  ASSERT_NE(TResponsablesEleve::PourEleve(base, zoe, &liens), 0u);
  EXPECT_EQ(liens.Responsable2, julie);
  EXPECT_EQ(liens.Responsable2Convoque, 1);  // elsewhere

  // The report counts the students and the guardians created.
  EXPECT_EQ(Compte[TexteTraduit("WinImportationEnColonnesDataImportEleve")].Crees, 3u);
  EXPECT_EQ(Compte[TexteTraduit("WinImportationEnColonnesDataResponsables")].Crees, 4u);
  ASSERT_FALSE(Messages.empty());
  EXPECT_NE(Messages.back().find(TexteTraduit("WinImportationEnColonnesDataResponsables")), std::string::npos);
}

TEST_F(ImportsEleves, UneSecondeImportationCompleteSansEcraser) {
  Importer(ieEcole);
  const std::uint32_t lea = Eleve("MARTIN", "Léa"), zoe = Eleve("PETIT", "Zoé");
  const std::uint32_t julie = Responsable("PETIT", "Julie", "8 avenue Loin", "Mme");
  ASSERT_NE(julie, 0u);
  // A student without first name, and a guardian orphaned before the run.
  TypeEleve bernard = TEleve::Vierge(base);
  EcrireTexteCourt(&bernard.Nom, 25, "BERNARD");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleve::CreerSurModele(base, bernard, &r, 0));
  Liberer(r);
  const std::uint32_t sansPrenom = Eleve("BERNARD", "");
  ASSERT_TRUE(CreerResponsable(base, "SEUL", "Jean", "", TAccesResponsables::CiviliteVide(base), &r, 0));
  Liberer(r);
  const std::uint32_t orphelin = Responsable("SEUL", "Jean", "", "");
  ASSERT_NE(orphelin, 0u);

  const std::vector<std::string> colonnes = {"NOM",          "PRENOM",      "SEXE",          "CLASSE",
                                             "OPTION1",      "R2.CIVR2",    "R2.NOMR2",      "R2.PRENOMR2",
                                             "R2.ADRESSE1R2", "R2.CODEPOSTALR2"};
  Importer("MARTIN;Léa;H;6B;Allemand;;;;;\r\n"
           "PETIT;Zoé;G;;;Mme;DUBOIS;Claire;9 rue Neuve;69100\r\n"
           "BERNARD;Tom;;;;;;;;\r\n"
           ";Sans nom;;;;;;;;\r\n",
           colonnes);
  // The line without the mandatory name is refused and reported; the others go through.
  ASSERT_EQ(Refus.size(), 1u);
  EXPECT_FALSE(Refus[0].empty());
  EXPECT_EQ(Eleve("", "Sans nom"), 0u);
  TypeEleve fiche;
  // "H" keeps the sex; the class moves; one option replaces the year's options.
  ASSERT_TRUE(TEleve::LireArticle(base, lea, fiche));
  EXPECT_EQ(fiche.Sexe, 1);
  EXPECT_EQ(Classe(lea), "6B");
  EXPECT_EQ(Options(lea), std::vector<std::string>{"1 Allemand"});
  ASSERT_TRUE(TEleve::LireArticle(base, zoe, fiche));
  EXPECT_EQ(fiche.Sexe, 0);
  // A student without first name takes the line's.
  ASSERT_TRUE(TEleve::LireArticle(base, sansPrenom, fiche));
  EXPECT_EQ(LireTexteCourt(&fiche.Prenom), "Tom");
  EXPECT_EQ(TEleve::Nombre(base), 4u);
  // Julie lost her only student in this run: deleted; Jean was alone before: kept.
  const std::uint32_t claire = Responsable("DUBOIS", "Claire", "9 rue Neuve", "Mme");
  ASSERT_NE(claire, 0u);
  TypeResponsablesEleve liens;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, zoe, &liens), 0u);
  EXPECT_EQ(liens.Responsable2, claire);
  EXPECT_FALSE(TAccesResponsables::Existe(base, julie));
  EXPECT_TRUE(TAccesResponsables::Existe(base, orphelin));
  // Léa (class, options) and Zoé (a girl made a boy by "G") changed; Bernard took a first name;
  // Claire is new.
  EXPECT_EQ(Compte[TexteTraduit("WinImportationEnColonnesDataImportEleve")].Modifies, 3u);
  EXPECT_EQ(Compte[TexteTraduit("WinImportationEnColonnesDataResponsables")].Crees, 1u);
}

TEST_F(ImportsEleves, UnEleveRetrouveSansOptionGardeLesSiennes) {
  Importer(ieEcole);
  const std::uint32_t lea = Eleve("MARTIN", "Léa");
  const std::uint32_t nombre = TEleve::Nombre(base);
  // The same student found again by name, first name and birth date: nothing to change.
  Importer("MARTIN;Léa;F;6A;;;;;;;;;;;;\r\n");
  EXPECT_EQ(TEleve::Nombre(base), nombre);
  TypeEleve fiche;
  ASSERT_TRUE(TEleve::LireArticle(base, lea, fiche));
  EXPECT_EQ(LireTexteCourt(&fiche.Prenom), "Léa");
  EXPECT_EQ(Options(lea), std::vector<std::string>{"1 Anglais"});  // no option given: kept
}

// The guardian's fields through their orders, the kinship found or created, the mail flag
// of a mapped column, and a regime created for the student.
TEST_F(ImportsEleves, ChampsDuResponsableParenteEtRegime) {
  cibles->DefinirFonctionnalite("GestionPermanence", true);
  const std::vector<std::string> colonnes = {
      "NOM",         "PRENOM",        "REGIME",          "R1.NOMR1",          "R1.PRENOMR1",    "R1.TELR1",
      "R1.VILLER1",  "R1.EMAILR1",    "R1.DESTCONVOR1",  "R1.SMSR1",          "R1.LIENPARENTER1",
      "R1.CODELIENPARENTER1",         "R1.PROFESSIONR1", "R1.ADRESSE2R1"};
  Importer("DURAND;Max;Interne du soir;DURAND;Eve;0102030405;Lyon;eve@x.fr;0;1;Mère;M;Cadre;Bâtiment B\r\n", colonnes);
  EXPECT_TRUE(Refus.empty());
  const std::uint32_t max = Eleve("DURAND", "Max");
  ASSERT_NE(max, 0u);
  TypeEleve fiche;
  ASSERT_TRUE(TEleve::LireArticle(base, max, fiche));
  EXPECT_NE(fiche.InfosScolarite[0].Regime, TEleve::Vierge(base).InfosScolarite[0].Regime);
  const std::uint32_t eve = Responsable("DURAND", "Eve", "", "");
  ASSERT_NE(eve, 0u);
  TypeResponsable r;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, eve, r));
  EXPECT_FALSE(LireTexteCourt(&r.Telephone).empty());
  EXPECT_EQ(LireTexteCourt(&r.EMail), "eve@x.fr");
  EXPECT_EQ(LireTexteCourt(&r.Adresse2), "Bâtiment B");
  EXPECT_NE(r.Ville, 0u);
  EXPECT_NE(r.Profession, 0u);
  EXPECT_EQ(r.AvecSMS, 1);
  TypeResponsablesEleve liens;
  ASSERT_NE(TResponsablesEleve::PourEleve(base, max, &liens), 0u);
  EXPECT_EQ(liens.Responsable1, eve);
  EXPECT_EQ(liens.Responsable1Convoque, 0);
  EXPECT_NE(liens.LienParente1, 0u);
}

TEST_F(ImportsEleves, LApercuNEcritRienEtDonneLesStatuts) {
  const std::string avant = Enregistree();
  TImportEnColonnesEleve import(cibles.get());
  const std::vector<std::string> colonnes = {"NOM", "PRENOM", "R1.NOMR1", "R1.PRENOMR1"};
  auto correspondance = Correspondance(import, colonnes);
  TImportSimulation simulation(&import, correspondance.get());
  auto flux = essai::FluxDe(platform::VersAnsi("MARTIN;Léa;MARTIN;Anne\r\n;Paul;;\r\n"
                                               "UNNOMDEFAMILLEBIENTROPLONGPOURLECHAMP;Jo;;\r\n"));
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = colonnes;
  ASSERT_EQ(simulation.Simuler(source), 3);
  EXPECT_EQ(Enregistree(), avant);
  EXPECT_EQ(Questions, 0);  // a preview never switches student management on
  EXPECT_EQ(TEleve::Nombre(base), 0u);
  std::string texte;
  std::uint8_t statut = 0;
  ASSERT_TRUE(simulation.InfosCellule("NOM", 1, nullptr, statut, texte));
  EXPECT_EQ(statut, 0);
  ASSERT_TRUE(simulation.InfosCellule("NOM", 2, nullptr, statut, texte));
  EXPECT_EQ(statut, 4);  // the mandatory name is empty
  EXPECT_EQ(simulation.Lignes[1].Cellules[0].Statut, 4);
  EXPECT_EQ(simulation.Lignes[2].Cellules[0].Statut, 0);
  ASSERT_TRUE(simulation.InfosCellule("NOM", 3, nullptr, statut, texte));
  EXPECT_EQ(statut, 1);  // cut to 25 characters

  // A correspondence without the name refuses every line.
  TImportEnColonnesEleve sansNom(cibles.get());
  auto partielle = Correspondance(sansNom, {"PRENOM"});
  TImportSimulation refusee(&sansNom, partielle.get());
  auto flux2 = essai::FluxDe("Jo\r\nLou\r\n");
  TSourceImportTxt source2(&flux2, ';', 0);
  source2.Colonnes = {"PRENOM"};
  ASSERT_EQ(refusee.Simuler(source2), 2);
  EXPECT_EQ(refusee.Lignes[0].Cellules[0].Statut, 5);
  EXPECT_EQ(refusee.Lignes[1].Cellules[0].Statut, 5);
  EXPECT_EQ(Enregistree(), avant);
}

TEST_F(ImportsEleves, UnRefusDeLaGestionDesElevesAnnuleTout) {
  Accepter = false;
  const std::string avant = Enregistree();
  TImportEnColonnesEleve import(cibles.get());
  auto correspondance = Correspondance(import, ieColonnes);
  auto flux = essai::FluxDe(platform::VersAnsi(ieEcole));
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = ieColonnes;
  EXPECT_THROW((void)cibles->ExecuterEnTransaction([&] { (void)import.Importer(source, *correspondance); }),
               ZOKExceptionAnnulation);
  EXPECT_EQ(Questions, 1);
  EXPECT_FALSE(cibles->GestionEleves());
  EXPECT_EQ(TEleve::Nombre(base), 0u);
  EXPECT_EQ(Enregistree(), avant);
}

TEST_F(ImportsEleves, ChampsSelonLesFonctionnalites) {
  {
    TImportEnColonnesEleve import(cibles.get());
    std::string titre;
    import.Titre(titre);
    EXPECT_EQ(titre, TexteTraduit("FicImporEleves"));
    EXPECT_NE(import.ChampParNom("OPTION12"), nullptr);
    EXPECT_EQ(import.ChampParNom("OPTIONPREC1"), nullptr);
    EXPECT_EQ(import.ChampParNom("REGIME"), nullptr);
    EXPECT_EQ(import.ChampParNom("R1.ADDPRIVEER1"), nullptr);
    ASSERT_NE(import.ChampParNom("R2.CODEPROFESSIONR2"), nullptr);
    EXPECT_EQ(import.ChampParNom("R2.CODEPROFESSIONR2")->Libelle, TexteTraduit("WinImportExportProfessionCodee"));
    EXPECT_EQ(import.ChampParNom("OPTION3")->Libelle, Formater(TexteTraduit("WinImportExportOptionxEleve"), {3}));
  }
  cibles->DefinirFonctionnalite("AnneePrecedente", true);
  cibles->DefinirFonctionnalite("InfosSortieEleves", true);
  TImportEnColonnesEleve import(cibles.get());
  EXPECT_NE(import.ChampParNom("OPTIONPREC12"), nullptr);
  EXPECT_NE(import.ChampParNom("DATEFINSCOLARITEPRECEDENTE"), nullptr);
  EXPECT_EQ(import.ChampParNom("REGIMEPRECEDENTE"), nullptr);  // also needs the regimes
  EXPECT_NE(import.ChampParNom("R1.ADDPRIVEER1"), nullptr);
}

TEST(TextesDifferentsEleves, CompareSansEspacesNiCasseNiAccents) {
  struct TCas {
    const char *A, *B;
    bool Differents;
  } cas[] = {{"1 rue des Lilas", " 1 RUE DES LILAS ", false}, {"Élise", "elise", false}, {"", "", false},
             {"1 rue", "2 rue", true},                         {"", "x", true}};
  for (const TCas& c : cas) EXPECT_EQ(TImportEnColonnesEleve::TextesDifferents(c.A, c.B), c.Differents) << c.A << c.B;
}

}  // namespace
}  // namespace brevanor
