#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/services/Resultat.h"
#include "engine/constraints/MoteurBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/courses/Cours.h"
#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisExports.h"
#include "exchange/dbase/FichiersDBase.h"
#include "exchange/gradebook/CatalogueNotes.h"
#include "exchange/gradebook/DossierNotes.h"
#include "exchange/gradebook/ExportNotes.h"
#include "exchange/gradebook/ValeursNotes.h"
#include "model/administration/Civilites.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/establishment/GroupesCours.h"
#include "model/reference/Etablissements.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace {

// A folder whose fifth file cannot be written.
class TDossierPlein : public TDossierNotes {
 public:
  using TDossierNotes::TDossierNotes;

 protected:
  bool EcrireTemporaire(const std::string& chemin, std::string_view contenu, int& erreur) override {
    if (++Ecritures == 5) {
      erreur = ENOSPC;
      return false;
    }
    return TDossierNotes::EcrireTemporaire(chemin, contenu, erreur);
  }

 private:
  int Ecritures = 0;
};

// The school: two subjects, five classes (C1 to C5) each with a partition of two parts, and a
// second establishment that holds C2 and C3.
class ExportNotesTest : public essai::TEssaiExports {
 protected:
  essai::TDescriptionEcole Description() override {
    auto d = essai::DescriptionEcoleSimple(0, 2, 1, 5, 1);
    d.Groupes = 0;
    return d;
  }
  void SetUp() override {
    TEssaiExports::SetUp();
    InitialiserDBase();
    Sortie = Dossier / "notes";
    std::filesystem::create_directories(Sortie);
  }
  void TearDown() override {
    FinaliserDBase();
    TEssaiExports::TearDown();
  }
  // The second establishment, the classes C2 and C3 moved to it.
  std::uint32_t SecondEtablissement() {
    const std::uint32_t n = TEssaiExports::SecondEtablissement();
    for (const std::uint32_t c : {ecole.Classes[1], ecole.Classes[2]}) {
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(ExecuterSurArticleGenre(TableDuGenre(base, "CLASSE")->Genre(), base,
                                          "TOrdreModifierEtablissementClasse", c, &r, 0,
                                          [n](TOrdreDBReseauModal* o) { o->SetCardinal(0, n); }))
          << essai::detail::ecoleOrdresTexte(r);
    }
    return n;
  }
  TResultat* Exporter(bool restriction, TDossierNotes* dossier = nullptr) {
    if (dossier != nullptr) return ExporterBaseVersDBase(contexte, *dossier, restriction, Date);
    return ExporterBaseVersDBase(contexte, Sortie.string(), restriction, Date);
  }
  std::string Fichier(const std::string& nom) const {
    std::ifstream f(Sortie / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::map<std::string, std::string> Sorties() const {
    std::map<std::string, std::string> fichiers;
    for (const auto& f : std::filesystem::directory_iterator(Sortie)) {
      std::ifstream lu(f.path(), std::ios::binary);
      fichiers[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(lu), {});
    }
    return fichiers;
  }
  // The text of field k of each record of a written file.
  std::vector<std::string> Colonne(const std::string& nom, std::size_t k) const {
    const auto lu = essai::LireDBase(Fichier(nom));
    std::size_t debut = 0;
    for (std::size_t i = 0; i < k; ++i) debut += static_cast<std::size_t>(lu.Champs[i].second);
    std::vector<std::string> valeurs;
    for (const auto& e : lu.Enregistrements) {
      std::string v = e.substr(debut, static_cast<std::size_t>(lu.Champs[k].second));
      v.erase(0, v.find_first_not_of(' '));
      v.erase(v.find_last_not_of(' ') + 1);
      valeurs.push_back(v);
    }
    return valeurs;
  }

  std::filesystem::path Sortie;
  double Date = platform::EncoderDate(2009, 3, 14);
};

}  // namespace

// Every table of the catalogue is written, each a whole dBase file; the guardian's password
// never leaves the base.
TEST_F(ExportNotesTest, WritesEveryTable) {
  TResultat* r = Exporter(false);
  ASSERT_EQ(r, nullptr) << r->Message();
  const auto fichiers = Sorties();
  EXPECT_EQ(fichiers.size(), 66u);
  EXPECT_EQ(CatalogueNotes().size(), 66u);
  for (const TTableNotes* t : CatalogueNotes()) {
    const auto it = fichiers.find(t->Fichier);
    ASSERT_NE(it, fichiers.end()) << t->Fichier;
    EXPECT_EQ(it->second.back(), '\x1A') << t->Fichier;
  }
  // Classes ranked by name (the empty class first), their partitions naming them by the same
  // rank.
  EXPECT_EQ(Colonne("ZOK_CLASSE.DBF", 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Colonne("ZOK_CLASSE.DBF", 1), (std::vector<std::string>{"", "C1", "C2", "C3", "C4", "C5"}));
  EXPECT_EQ(Colonne("ZOK_PARTITION.DBF", 2), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  // One settings record; the week table's 52 weeks; the export date.
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_CONSTANTE.DBF")).Enregistrements.size(), 1u);
  EXPECT_EQ(Colonne("ZOK_CONSTANTE.DBF", 21), (std::vector<std::string>{"20090314"}));
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_PERIODE.DBF")).Enregistrements.size(), 52u);
  // The levels: the seven standard ones every base holds.
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_NIVEAU.DBF")).Enregistrements.size(), 7u);
  const auto heures = essai::LireDBase(Fichier("ZOK_LIBELLEHEURE.DBF"));
  EXPECT_EQ(heures.Enregistrements.size(), InfosBases(contexte, base->GetNumero())->PasParJour);
  for (const std::string& h : Colonne("ZOK_LIBELLEHEURE.DBF", 0)) EXPECT_EQ(h.find(':'), 2u) << h;
}

// The students' file has 20 group columns at least (67 fields: header 2178, record 784); a
// teacher without information record has blank address fields, 0 for the list idents, and
// neither a login nor a password.
TEST_F(ExportNotesTest, StudentsAndTeachers) {
  ASSERT_EQ(Exporter(false), nullptr);
  const std::string eleves = Fichier("ZOK_ELEVE.DBF");
  const auto lu = essai::LireDBase(eleves);
  ASSERT_EQ(lu.Champs.size(), 67u);
  EXPECT_EQ(lu.Champs[24].first, "IG1");
  EXPECT_EQ(lu.Champs[43].first, "IG20");
  EXPECT_EQ(lu.Champs[66].first, "CLASSE_1");
  EXPECT_EQ(static_cast<unsigned char>(eleves[8]) | (static_cast<unsigned char>(eleves[9]) << 8), 2178);
  EXPECT_EQ(static_cast<unsigned char>(eleves[10]) | (static_cast<unsigned char>(eleves[11]) << 8), 784);

  const auto profs = essai::LireDBase(Fichier("ZOK_PROFESSEUR.DBF"));
  std::map<std::string, std::size_t> rang;
  for (std::size_t i = 0; i < profs.Champs.size(); ++i) rang[profs.Champs[i].first] = i;
  const auto valeur = [&](const std::string& champ) {
    const std::vector<std::string> noms = Colonne("ZOK_PROFESSEUR.DBF", rang.at("NOM"));
    const std::vector<std::string> c = Colonne("ZOK_PROFESSEUR.DBF", rang.at(champ));
    const auto i = std::find(noms.begin(), noms.end(), "Professeur 1") - noms.begin();
    return static_cast<std::size_t>(i) < c.size() ? c[static_cast<std::size_t>(i)] : std::string("?");
  };
  for (const char* champ : {"ADRESSE1", "CODEPOSTAL", "NUMEROTEL1", "LOGINCRYPT", "MDPINTERNT", "SUPPORT", "DATEGRADE"})
    EXPECT_EQ(valeur(champ), "") << champ;
  for (const char* champ : {"IVILLE", "IPAYS", "IGRADE", "IMODAFFECT", "IDISCRECRU", "MASQUERMDP"})
    EXPECT_EQ(valeur(champ), "0") << champ;
}

// Two civilities left of the defaults, the empty one (which stands for none) and "Mme": the
// file byte for byte.
TEST_F(ExportNotesTest, CivilitiesByteForByte) {
  TNetGenre* t = TableDuGenre(base, "CIVILITE");
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    const std::string libelle = LireTexteCourt(
        static_cast<const std::uint8_t*>(TypeQo::ArticleEnPlace(t->Curseur(), n)) + offsetof(TypeCivilite, Libelle));
    if (libelle.empty() || libelle == "Mme") continue;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(t->Genre(), base, "TOrdreSupprimerCivilite", n, &r, 0,
                                        [](TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }))
        << essai::detail::ecoleOrdresTexte(r);
  }
  ASSERT_EQ(Exporter(false), nullptr);
  std::string attendu("\x03\x5F\x04\x1C\x02\x00\x00\x00\x62\x00\x0C\x00", 12);
  attendu += std::string(20, '\0');
  attendu += std::string("IDENT") + std::string(6, '\0') + "N" + std::string(4, '\0') + "\x06" + std::string(15, '\0');
  attendu += std::string("NOM") + std::string(8, '\0') + "C" + std::string(4, '\0') + "\x05" + std::string(15, '\0');
  attendu += std::string("\x0D\x00", 2) + "      1     " + "      2Mme  " + "\x1A";
  EXPECT_EQ(Fichier("ZOK_CIVILITE.DBF"), attendu);
}

// With the restriction, the classes of the current establishment keep their ranks among all
// classes (the empty class, C1, C4 and C5: 1, 2, 5, 6), the partitions left are theirs and
// name them by those ranks, and the establishment file holds the current one only.
TEST_F(ExportNotesTest, RestrictionKeepsRanks) {
  const std::uint32_t principal = TEtablissement::NumeroCourant(base);
  ASSERT_NE(principal, 0u);
  (void)SecondEtablissement();
  ASSERT_TRUE(TEtablissement::AllerA(base, principal));
  TResultat* r = Exporter(true);
  ASSERT_EQ(r, nullptr) << r->Message();
  EXPECT_EQ(Colonne("ZOK_CLASSE.DBF", 0), (std::vector<std::string>{"1", "2", "5", "6"}));
  EXPECT_EQ(Colonne("ZOK_PARTITION.DBF", 2), (std::vector<std::string>{"2", "5", "6"}));
  EXPECT_EQ(Colonne("ZOK_PARTIE.DBF", 0).size(), 6u);
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_ETAB.DBF")).Enregistrements.size(), 1u);
  ASSERT_EQ(Exporter(false), nullptr);
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_ETAB.DBF")).Enregistrements.size(), 2u);
  EXPECT_EQ(TEtablissement::NumeroCourant(base), principal);
}

namespace {
// One student in each class.
class ExportNotesElevesTest : public ExportNotesTest {
 protected:
  essai::TDescriptionEcole Description() override {
    auto d = ExportNotesTest::Description();
    d.ElevesParClasse = 1;
    return d;
  }
};
}  // namespace

// With the restriction, only the students of the current establishment's classes are written.
TEST_F(ExportNotesElevesTest, RestrictionKeepsTheEstablishmentsStudents) {
  ASSERT_EQ(ecole.Eleves.size(), 5u);
  const std::uint32_t principal = TEtablissement::NumeroCourant(base);
  (void)SecondEtablissement();
  ASSERT_TRUE(TEtablissement::AllerA(base, principal));
  ASSERT_EQ(Exporter(false), nullptr);
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_ELEVE.DBF")).Enregistrements.size(), 5u);
  TResultat* r = Exporter(true);
  ASSERT_EQ(r, nullptr) << r->Message();
  EXPECT_EQ(essai::LireDBase(Fichier("ZOK_ELEVE.DBF")).Enregistrements.size(), 3u) << "C2 and C3 are the annex's";
}

// A student without class goes by his default establishment: written for his own, left out for
// the other, written for every establishment while none is set.
TEST_F(ExportNotesElevesTest, AStudentWithoutClassGoesByHisDefaultEstablishment) {
  const std::uint32_t principal = TEtablissement::NumeroCourant(base);
  const std::uint32_t annexe = SecondEtablissement();
  ASSERT_TRUE(TEtablissement::AllerA(base, principal));
  TypeEleve el = TEleve::Vierge(base);
  EcrireTexteCourt(&el.Nom, LongueurNomEleve, "SANSCLASSE");
  const std::uint32_t eleve = Creer("ELEVE", "TOrdreCreerEleveSurModele", el);
  for (const auto& [defaut, attendus] : {std::pair{0u, 4u}, std::pair{annexe, 3u}, std::pair{principal, 4u}}) {
    ASSERT_TRUE(TEleve::ModifierNumeroDefautEtablissementSur(base, eleve, defaut));
    ASSERT_TRUE(TEtablissement::AllerA(base, principal));
    TResultat* r = Exporter(true);
    ASSERT_EQ(r, nullptr) << r->Message();
    EXPECT_EQ(essai::LireDBase(Fichier("ZOK_ELEVE.DBF")).Enregistrements.size(), attendus) << defaut;
  }
}

// A write failure at the fifth file: the error names it and no file of the folder changed; a
// second run that succeeds leaves each previous file as its ".BAK".
TEST_F(ExportNotesTest, FailureLeavesTheFolder) {
  ASSERT_EQ(Exporter(false), nullptr);
  const auto avant = Sorties();
  {
    TDossierPlein plein(Sortie.string());
    TResultat* r = Exporter(false, &plein);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->Message().find(CatalogueNotes()[4]->Fichier), std::string::npos) << r->Message();
    Liberer(r);
  }
  EXPECT_EQ(Sorties(), avant);
  Date += 1;
  ASSERT_EQ(Exporter(false), nullptr);
  const auto apres = Sorties();
  EXPECT_EQ(apres.at("ZOK_CONSTANTE.BAK"), avant.at("ZOK_CONSTANTE.DBF"));
  EXPECT_NE(apres.at("ZOK_CONSTANTE.DBF"), avant.at("ZOK_CONSTANTE.DBF"));
}

// A source field the kind lacks fails the table, naming the file and the field, instead of
// writing blanks.
TEST_F(ExportNotesTest, UnknownSourceFieldsFail) {
  static constexpr std::array bons{TexteN("NOM", 5, "Nom"), IdentN("V", 6, "Civilite"),
                                   TexteN("T", 5, "Civilite>Libelle")};
  static constexpr std::array mauvais{TexteN("NOM", 5, "Libel")};
  static constexpr std::array chemin{TexteN("T", 5, "Civilite>Nom")};
  TExportNotes e;
  e.Base = base;
  platform::TFluxMemoire flux;
  EXPECT_NO_THROW(EcrireTableNotes({.Fichier = "X.DBF", .Source = "RESPONSABLE", .Champs = bons}, e, flux));
  for (const auto champs : {std::span<const TChampNotes>(mauvais), std::span<const TChampNotes>(chemin)}) {
    try {
      EcrireTableNotes({.Fichier = "X.DBF", .Source = "RESPONSABLE", .Champs = champs}, e, flux);
      ADD_FAILURE() << champs[0].Source;
    } catch (const EExportNotes& x) {
      EXPECT_NE(std::string(x.what()).find("X.DBF"), std::string::npos) << x.what();
      EXPECT_NE(std::string(x.what()).find(champs[0].Source), std::string::npos) << x.what();
    }
  }
}

namespace {
// The same school with three placed courses.
class ExportNotesCoursTest : public ExportNotesTest {
 protected:
  essai::TDescriptionEcole Description() override {
    auto d = essai::DescriptionEcoleSimple(3, 2, 1, 5, 1);
    d.Groupes = 0;
    return d;
  }
  // The courses in the displayed weeks, as the program marks them once a base is shown.
  void SetUp() override {
    ExportNotesTest::SetUp();
    RecalculerDansDomaineDesCours(contexte, base->GetNumero());
  }
};
}  // namespace

// Courses are numbered by their rank in index 7, the resources of the courses name them by it,
// and each course has its 52 week columns.
TEST_F(ExportNotesCoursTest, CoursesAndTheirResources) {
  ASSERT_EQ(Exporter(false), nullptr);
  const auto cours = essai::LireDBase(Fichier("ZOK_COURS.DBF"));
  ASSERT_EQ(cours.Champs.size(), 25u + 52);
  EXPECT_EQ(cours.Champs.back().first, "D_52");
  ASSERT_FALSE(cours.Enregistrements.empty());
  const std::vector<std::string> idents = Colonne("ZOK_COURS.DBF", 0);
  for (const std::string& statut : Colonne("ZOK_COURS.DBF", 1)) EXPECT_NE(statut, "") << "status text";
  for (std::size_t w = 25; w < cours.Champs.size(); ++w)
    for (const std::string& bit : Colonne("ZOK_COURS.DBF", w)) EXPECT_TRUE(bit == "0" || bit == "1") << bit;
  const std::vector<std::string> references = Colonne("ZOK_RELATIONCOURS.DBF", 3);
  ASSERT_FALSE(references.empty());
  for (const std::string& c : references) EXPECT_NE(std::find(idents.begin(), idents.end(), c), idents.end()) << c;
  for (const std::string& g : Colonne("ZOK_RELATIONCOURS.DBF", 2))
    EXPECT_TRUE(g == "Professeur" || g == "Classe" || g == "Salle" || g == "Groupe" || g == "PartieDivision") << g;
}

namespace {
// Three placed courses of two teachers; a teacher added and the course statuses set by each test.
class ExportNotesStatutsTest : public ExportNotesCoursTest {
 protected:
  essai::TDescriptionEcole Description() override {
    auto d = essai::DescriptionEcoleSimple(3, 2, 2, 5, 1);
    d.Groupes = 0;
    return d;
  }
  void SetUp() override {
    ExportNotesCoursTest::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    ExportNotesCoursTest::TearDown();
  }
  // The status written into the course's record: no order makes replacement or council
  // courses before their subsystems exist.
  void Statut(std::uint32_t cours, std::uint8_t statut) {
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, cours, c));
    c.StatutCours = statut;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
  }
  // The texts of the fields of a course's record in "ZOK_COURS.DBF", by field name.
  std::map<std::string, std::string> Enregistrement(std::uint32_t cours) const {
    const std::string ident = std::to_string(TypeQo::PositionDeArticle(TCours::Table(base)->Curseur(), cours, 7));
    const auto lu = essai::LireDBase(Fichier("ZOK_COURS.DBF"));
    const std::vector<std::string> idents = Colonne("ZOK_COURS.DBF", 0);
    std::map<std::string, std::string> champs;
    for (std::size_t r = 0; r < idents.size(); ++r) {
      if (idents[r] != ident) continue;
      for (std::size_t k = 0; k < lu.Champs.size(); ++k) champs[lu.Champs[k].first] = Colonne("ZOK_COURS.DBF", k)[r];
    }
    return champs;
  }
};
}  // namespace

// A replacement course is co-taught when two teachers share one of its periods, whatever its
// own flag; a council course writes only the council's fields: its teaching fields are blank,
// its president names nothing while the base holds no council president, and without the
// council record its place and duration are blank.
TEST_F(ExportNotesStatutsTest, ReplacementAndCouncilCoursesWriteTheirOwnFields) {
  const std::uint32_t normal = ecole.Cours[0], remplacement = ecole.Cours[1], conseil = ecole.Cours[2];
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  const std::uint32_t cible[] = {remplacement};
  const auto professeurs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(
      base, remplacement, GenreProfesseur, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_EQ(professeurs.size(), 1u);
  const std::uint32_t second = professeurs[0] == ecole.Professeurs[0] ? ecole.Professeurs[1] : ecole.Professeurs[0];
  ASSERT_TRUE(ModifierRessourcesCours(edt, cible, GenreProfesseur, {}, {second}, TypeDomaineHebdomadaire::AnneeEntiere())
                  .empty());
  ASSERT_EQ(Exporter(false), nullptr);
  EXPECT_EQ(Enregistrement(remplacement).at("COENS"), "0") << "a normal course with two teachers, not co-taught";
  Statut(remplacement, SC_Remplacement);
  Statut(conseil, SC_ConseilDeClasse);
  ASSERT_EQ(Exporter(false), nullptr);
  const auto n = Enregistrement(normal), r = Enregistrement(remplacement), c = Enregistrement(conseil);
  ASSERT_FALSE(n.empty());
  ASSERT_FALSE(r.empty());
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(n.at("COENS"), "0");
  EXPECT_EQ(r.at("COENS"), "1");
  ASSERT_TRUE(ModifierRessourcesCours(edt, cible, GenreProfesseur, {second}, {}, TypeDomaineHebdomadaire::AnneeEntiere())
                  .empty());
  ASSERT_EQ(Exporter(false), nullptr);
  EXPECT_EQ(Enregistrement(remplacement).at("COENS"), "0");
  for (const char* champ : {"PERIODE", "MATIERE", "DISCIPLINE", "COENS", "COURSPERE", "PLACEMN", "DUREEMN"}) {
    EXPECT_EQ(c.at(champ), "") << champ;
    EXPECT_NE(n.at(champ), "") << champ;
  }
  EXPECT_EQ(c.at("PRESIDENT"), "0");
  EXPECT_EQ(n.at("PRESIDENT"), "");
  EXPECT_EQ(c.at("DUREE"), "");
  EXPECT_EQ(c.at("PLACE"), "") << "without its council record a council course has no session to count in";
  EXPECT_NE(n.at("DUREE"), "");
}

// A council course names its president by the president's rank in "ZOK_PRESIDENT.DBF" (by
// name, not by record number); another course leaves the field blank.
TEST_F(ExportNotesStatutsTest, CouncilCoursesNameTheirPresidentsRank) {
  TResultatParCode* r = nullptr;
  std::uint32_t zola = 0, adam = 0;
  ASSERT_TRUE(CreerPresidentConseil(base, "Zola", &r, 0, &zola)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerPresidentConseil(base, "Adam", &r, 0, &adam)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_LT(zola, adam);
  const std::uint32_t conseil = ecole.Cours[2], normal = ecole.Cours[0];
  Statut(conseil, SC_ConseilDeClasse);
  ASSERT_TRUE(ModifierPresidentConseilCoursConseil(base, conseil, zola, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_EQ(Exporter(false), nullptr);
  const std::vector<std::string> idents = Colonne("ZOK_PRESIDENT.DBF", 0), noms = Colonne("ZOK_PRESIDENT.DBF", 2);
  ASSERT_EQ(noms, (std::vector<std::string>{"Adam", "Zola"}));
  EXPECT_EQ(idents, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Enregistrement(conseil).at("PRESIDENT"), "2");
  EXPECT_EQ(Enregistrement(normal).at("PRESIDENT"), "");
}

// A council course is written in minutes of its council's session: its place from the
// session's first day (closed days skipped) and its time slot 0, its duration in session
// places of a sequence over the session's places per sequence. The council, its session and
// the courses that hinder the session name the same ranks as their own files.
TEST_F(ExportNotesStatutsTest, CouncilCoursesCountInMinutesOfTheirSession) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  ASSERT_EQ(grille.PremierJourSemaine, 2u);
  ASSERT_TRUE(grille.JoursOuvres[0] && grille.JoursOuvres[4] && !grille.JoursOuvres[6]);
  const auto minutesParPas = static_cast<std::int32_t>(std::lround(grille.LongueurPas * 1440));
  const std::int32_t sequence = static_cast<std::int32_t>(grille.PasParHeure) * minutesParPas;
  double vendredi = std::floor(grille.DebutAnnee) + 7;
  while (platform::JourDeLaSemaine(vendredi) != 6) vendredi += 1;
  // From Friday, session day 1 is the next open day.
  const double jour1 = vendredi + (grille.JoursOuvres[5] ? 1 : 3);

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(base, &r)) << essai::detail::ecoleOrdresTexte(r);
  const TValeursSessionConseil v{.DateDebut = vendredi, .DateFin = vendredi + 10, .PlaceRelativeAZoZ = 0,
                                 .PlacesParSequence = 4, .DureeParJour = 8, .JoursDansSession = 7,
                                 .PlacesDansSession = 56};
  std::uint32_t session = 0, conseil = 0;
  ASSERT_TRUE(CreerSessionConseil(base, "Hiver", v, &r, 0, &session)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerHoraireSession(base, session, 0, 0, 17.0 / 24, &r)) << essai::detail::ecoleOrdresTexte(r);
  const std::uint32_t cours = ecole.Cours[2], normal = ecole.Cours[0];
  Statut(cours, SC_ConseilDeClasse);
  ASSERT_TRUE(CreerConseilDeClasse(base, session, cours, &r, 0, &conseil)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(ModifierClotureNotesConseilDeClasse(base, conseil, vendredi - 2, &r)) << essai::detail::ecoleOrdresTexte(r);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  c.Place = 8 + 3;  // session day 1, place 3
  c.Duree = 2;
  c.Etat = EC_Pose;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c));
  ASSERT_TRUE(CreerCoursGenantSession(base, session, normal, false, &r)) << essai::detail::ecoleOrdresTexte(r);

  ASSERT_EQ(Exporter(false), nullptr);
  const auto e = Enregistrement(cours);
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.at("PLACE"), std::to_string(static_cast<std::int32_t>(jour1 - vendredi) * 1440 + 3 * sequence / 4 + 1020));
  EXPECT_EQ(e.at("DUREE"), std::to_string(2 * sequence / 4));
  EXPECT_EQ(Colonne("ZOK_CONSEILDECLASSE.DBF", 1), Colonne("ZOK_SESSIONCONSEIL.DBF", 0));
  EXPECT_EQ(Colonne("ZOK_CONSEILDECLASSE.DBF", 2), std::vector<std::string>{e.at("IDENT")});
  EXPECT_EQ(Colonne("ZOK_CONSEILDECLASSE.DBF", 3),
            std::vector<std::string>{platform::FormaterDate("yyyymmdd", vendredi - 2)});
  EXPECT_EQ(Colonne("ZOK_COURSGENANTSESSION.DBF", 1), Colonne("ZOK_SESSIONCONSEIL.DBF", 0));
  EXPECT_EQ(Colonne("ZOK_COURSGENANTSESSION.DBF", 2), std::vector<std::string>{Enregistrement(normal).at("IDENT")});
  EXPECT_EQ(Colonne("ZOK_COURSGENANTSESSION.DBF", 3), std::vector<std::string>{"0"});

  // Not placed: no minute of the session.
  ASSERT_TRUE(ModifierEtatConseilCoursConseil(base, cours, EC_NonPlace, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_EQ(Exporter(false), nullptr);
  EXPECT_EQ(Enregistrement(cours).at("PLACE"), "-1");
}

// A convocation names its council, the convoked person's genre and rank; a council's and a
// participant's unavailabilities name their council or session and participant, their first
// and last places in minutes of the session.
TEST_F(ExportNotesStatutsTest, ConvocationsAndUnavailabilitiesOfCouncils) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  const auto minutesParPas = static_cast<std::int32_t>(std::lround(grille.LongueurPas * 1440));
  const std::int32_t place = static_cast<std::int32_t>(grille.PasParHeure) * minutesParPas / 4;
  double lundi = std::floor(grille.DebutAnnee) + 7;
  while (platform::JourDeLaSemaine(lundi) != 2) lundi += 1;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(base, &r)) << essai::detail::ecoleOrdresTexte(r);
  const TValeursSessionConseil v{.DateDebut = lundi, .DateFin = lundi + 4, .PlaceRelativeAZoZ = 0,
                                 .PlacesParSequence = 4, .DureeParJour = 6, .JoursDansSession = 5,
                                 .PlacesDansSession = 30};
  std::uint32_t session = 0, conseil = 0, autre = 0;
  ASSERT_TRUE(CreerSessionConseil(base, "Hiver", v, &r, 0, &session)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerHoraireSession(base, session, 0, 0, 17.5 / 24, &r)) << essai::detail::ecoleOrdresTexte(r);
  Statut(ecole.Cours[2], SC_ConseilDeClasse);
  ASSERT_TRUE(CreerConseilDeClasse(base, session, ecole.Cours[2], &r, 0, &conseil))
      << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerAutreParticipantConseil(base, "Lefort", "Ana", &r, 0, &autre)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerConvocationConseil(base, conseil, GPC_Autre, autre, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(AjouterIndisponibiliteConseil(base, conseil, 2, 5, &r)) << essai::detail::ecoleOrdresTexte(r);
  // Tuesday's second and third places.
  ASSERT_TRUE(AjouterIndisponibiliteAuParticipantConseil(base, session, GPC_Autre, autre, 7, 8, &r))
      << essai::detail::ecoleOrdresTexte(r);

  ASSERT_EQ(Exporter(false), nullptr);
  const std::vector<std::string> conseils = Colonne("ZOK_CONSEILDECLASSE.DBF", 0);
  const std::vector<std::string> autres = Colonne("ZOK_AUTREPARTICIPANTCONSEIL.DBF", 0);
  ASSERT_EQ(conseils.size(), 1u);
  ASSERT_EQ(autres.size(), 1u);
  const std::string convocation = "ZOK_CONVOCATION.DBF";
  EXPECT_EQ(Colonne(convocation, 1), conseils);
  EXPECT_EQ(Colonne(convocation, 2), std::vector<std::string>{"Autre"});
  EXPECT_EQ(Colonne(convocation, 3), autres);

  const std::string duConseil = "ZOK_INDISPONIBILITECONSEIL.DBF";
  EXPECT_EQ(Colonne(duConseil, 1), conseils);
  EXPECT_EQ(Colonne(duConseil, 2), std::vector<std::string>{std::to_string(1050 + 2 * place)});
  EXPECT_EQ(Colonne(duConseil, 3), std::vector<std::string>{std::to_string(1050 + 5 * place)});

  const std::string duParticipant = "ZOK_INDISPONIBILITEPARTICIPANT.DBF";
  EXPECT_EQ(Colonne(duParticipant, 1), Colonne("ZOK_SESSIONCONSEIL.DBF", 0));
  EXPECT_EQ(Colonne(duParticipant, 2), autres);
  EXPECT_EQ(Colonne(duParticipant, 3), std::vector<std::string>{"Autre"});
  EXPECT_EQ(Colonne(duParticipant, 4), std::vector<std::string>{std::to_string(1440 + 1050 + place)});
  EXPECT_EQ(Colonne(duParticipant, 5), std::vector<std::string>{std::to_string(1440 + 1050 + 2 * place)});
}

namespace {
// Course services whose establishment test keeps the courses given.
struct TCoursDUnEtablissement final : IServicesGroupesCours {
  std::vector<std::uint32_t> Gardes;
  bool ConfirmerIdentificationGroupes(std::uint32_t&, std::uint32_t&) override { return false; }
  void ActualiserSelections() override {}
  std::uint32_t GroupeDeCoursComplexe(std::uint32_t, const TypeDomaineHebdomadaire&) override { return 0; }
  bool AccepterCoEnseignement(std::uint32_t, bool) override { return false; }
  bool DansEtablissementCourant(std::uint32_t cours) override {
    return std::find(Gardes.begin(), Gardes.end(), cours) != Gardes.end();
  }
  bool AjouterRessourceParSemaine(std::uint32_t, std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire&) override {
    return false;
  }
  bool RetirerRessourceParSemaine(std::uint32_t, std::uint8_t, std::uint32_t, const TypeDomaineHebdomadaire&) override {
    return false;
  }
  std::string SaisirNomGroupe(const std::string&) override { return {}; }
  void Bip() override {}
  void LibererSelectionGrille() override {}
  void SelectionnerCoursGrille(const std::vector<std::uint32_t>&) override {}
  std::vector<std::uint32_t> CoursDeLaFiche() override { return {}; }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>&) override {}
  void ActualiserFicheCours() override {}
  bool MarquerGroupe(std::uint32_t, std::uint8_t) override { return false; }
  void VerifierLienGEP(std::uint32_t, bool) override {}
};
}  // namespace

// With the restriction, only the courses of the current establishment and their resources are
// written, each keeping its rank among all courses.
TEST_F(ExportNotesCoursTest, RestrictionKeepsTheEstablishmentsCourses) {
  ASSERT_EQ(Exporter(false), nullptr);
  const std::vector<std::string> tous = Colonne("ZOK_COURS.DBF", 0);
  ASSERT_GE(tous.size(), 2u);
  const std::vector<std::string> professeurs = Colonne("ZOK_PROFESSEUR.DBF", 0);
  TCoursDUnEtablissement services;
  services.Gardes = {ecole.Cours.back()};
  InstallerServicesGroupesCours(contexte, base->GetNumero(), &services);
  const TResultat* r = Exporter(true);
  InstallerServicesGroupesCours(contexte, base->GetNumero(), nullptr);
  ASSERT_EQ(r, nullptr);
  const std::vector<std::string> gardes = Colonne("ZOK_COURS.DBF", 0);
  ASSERT_EQ(gardes.size(), 1u);
  for (const std::string& c : Colonne("ZOK_RELATIONCOURS.DBF", 3)) EXPECT_EQ(c, gardes[0]);
  // Only the teachers of the courses kept, each keeping its rank.
  const std::size_t deCours =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, ecole.Cours.back(), GenreProfesseur,
                                                                  TypeDomaineHebdomadaire::AnneeEntiere())
          .size();
  ASSERT_GT(professeurs.size(), deCours) << "the no-teacher record has no course";
  const std::vector<std::string> professeursGardes = Colonne("ZOK_PROFESSEUR.DBF", 0);
  EXPECT_EQ(professeursGardes.size(), deCours);
  for (const std::string& p : professeursGardes)
    EXPECT_NE(std::find(professeurs.begin(), professeurs.end(), p), professeurs.end()) << p;
}

// An other council participant is written with its civility's rank, its names, function,
// address lines, e-mail and telephones, and its text-message flag.
TEST_F(ExportNotesTest, OtherCouncilParticipants) {
  TypeAutreParticipantConseil m = TAutreParticipantConseil::ArticleVierge(base);
  EcrireTexteCourt(&m.Nom, 30, "Lefort");
  EcrireTexteCourt(&m.Prenom, 30, "Ana");
  EcrireTexteCourt(&m.Fonction, 16, "Maire");
  EcrireTexteCourt(&m.Email, 50, "ana@example.org");
  EcrireTexteCourt(&m.Tel, 20, "0100000000");
  EcrireTexteCourt(&m.TelPort, 20, "0600000000");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerAutreParticipantConseilSurModele(base, m, &r, 0)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_EQ(Exporter(false), nullptr);
  const std::string fichier = "ZOK_AUTREPARTICIPANTCONSEIL.DBF";
  EXPECT_EQ(Colonne(fichier, 2), std::vector<std::string>{"Lefort"});
  EXPECT_EQ(Colonne(fichier, 4), std::vector<std::string>{"Maire"});
  EXPECT_EQ(Colonne(fichier, 11), std::vector<std::string>{"ana@example.org"});
  EXPECT_EQ(Colonne(fichier, 12), std::vector<std::string>{"0100000000"});
  EXPECT_EQ(Colonne(fichier, 13), std::vector<std::string>{"0600000000"});
}

// A council session is written from its own fields and the grid: its first place as a time of
// the school week, its day's length in minutes (a place is a sequence over the session's
// places per sequence), its stored counts and its period's rank; its time slot 0 starts the
// minutes of its slots.
TEST_F(ExportNotesTest, CouncilSessions) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriodesSessionConseilParDefaut(base, &r)) << essai::detail::ecoleOrdresTexte(r);
  const TGrilleSemaine grille = GrilleDeBase(base);
  const auto minutesParPas = static_cast<std::int32_t>(std::lround(grille.LongueurPas * 1440));
  const std::int32_t sequence = static_cast<std::int32_t>(grille.PasParHeure) * minutesParPas;
  const double lundi = platform::EncoderDate(2009, 3, 9);
  const TValeursSessionConseil v{.DateDebut = lundi, .DateFin = lundi + 4, .PlaceRelativeAZoZ = 1,
                                 .PlacesParSequence = 4, .DureeParJour = 6, .JoursDansSession = 5,
                                 .PlacesDansSession = 30};
  std::uint32_t session = 0;
  ASSERT_TRUE(CreerSessionConseil(base, "Hiver", v, &r, 0, &session)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerHoraireSession(base, session, 0, 0, 17.5 / 24, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_TRUE(CreerHoraireSession(base, session, 3, 0, 18.0 / 24, &r)) << essai::detail::ecoleOrdresTexte(r);
  ASSERT_EQ(Exporter(false), nullptr);
  const std::string fichier = "ZOK_SESSIONCONSEIL.DBF";
  const auto debut = Colonne(fichier, 4);
  ASSERT_EQ(debut.size(), 1u);
  EXPECT_EQ(std::stoi(debut[0]) % 1440, MinutesDeTexteHeure(Colonne("ZOK_LIBELLEHEURE.DBF", 0)[0]) + minutesParPas)
      << "one step after the first place of the timetable day";
  EXPECT_EQ(Colonne(fichier, 5), std::vector<std::string>{"4"});
  EXPECT_EQ(Colonne(fichier, 6), std::vector<std::string>{std::to_string(6 * sequence / 4)});
  EXPECT_EQ(Colonne(fichier, 7), std::vector<std::string>{"5"});
  EXPECT_EQ(Colonne(fichier, 8), std::vector<std::string>{"30"});
  const TNetGenre* periodes = TPeriodeSessionConseil::Table(base);
  EXPECT_EQ(Colonne(fichier, 9),
            std::vector<std::string>{std::to_string(TypeQo::PositionDeArticle(
                periodes->Curseur(), TPeriodeSessionConseil::PeriodeParDefaut(base), 3))});
  // Slot 3 of the session: 17:30 plus three places.
  EXPECT_EQ(Colonne("ZOK_HORAIRESESSION.DBF", 3),
            (std::vector<std::string>{"1050", std::to_string(1050 + 3 * sequence / 4)}));
}
